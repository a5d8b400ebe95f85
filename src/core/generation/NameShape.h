#pragma once
// What a run draws: the gender and the length of the full name, as one code.
#include <string>

namespace seldora {

// Girls 1 ("二字"), 2 ("三字"), 7 ("四字"); boys 3, 4, 8. 0 for a length that is none of the three.
enum class NameShape { None = 0, Girl2 = 1, Girl3 = 2, Boy2 = 3, Boy3 = 4, Girl4 = 7, Boy4 = 8 };

NameShape NameShapeOf(bool boy, const std::string& nameLength);
bool IsBoyShape(NameShape shape);
// Characters of the full name, surname included: 2, 3 or 4.
int FullNameLength(NameShape shape);

} // namespace seldora
