#include "core/chars/Strokes.h"

namespace seldora {

// The stroke tables arrive with the reference data.
int KangxiStrokes(std::string_view) { return 0; }
int PlainStrokes(std::string_view) { return 0; }
std::string ToTraditional(std::string_view text) { return std::string(text); }

} // namespace seldora
