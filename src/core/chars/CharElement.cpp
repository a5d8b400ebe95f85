#include "core/chars/CharElement.h"

namespace seldora {

// The element tables arrive with the reference data; until then no character has an element.
std::string CharElement(std::string_view) { return {}; }

} // namespace seldora
