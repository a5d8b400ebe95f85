#include "core/generation/NameShape.h"

namespace seldora {

NameShape NameShapeOf(bool boy, const std::string& nameLength) {
    if (nameLength == "二字") return boy ? NameShape::Boy2 : NameShape::Girl2;
    if (nameLength == "三字") return boy ? NameShape::Boy3 : NameShape::Girl3;
    if (nameLength == "四字") return boy ? NameShape::Boy4 : NameShape::Girl4;
    return NameShape::None;
}

bool IsBoyShape(NameShape shape) {
    return shape == NameShape::Boy2 || shape == NameShape::Boy3 || shape == NameShape::Boy4;
}

int FullNameLength(NameShape shape) {
    switch (shape) {
    case NameShape::Girl2:
    case NameShape::Boy2: return 2;
    case NameShape::Girl3:
    case NameShape::Boy3: return 3;
    case NameShape::Girl4:
    case NameShape::Boy4: return 4;
    case NameShape::None: break;
    }
    return 0;
}

} // namespace seldora
