#include "core/chars/NamePinyin.h"

namespace seldora {

// The reading tables arrive with the reference data.
std::string NamePinyin(std::string_view, bool) { return {}; }
std::string FullNamePinyin(std::string_view, std::string_view, bool) { return {}; }

} // namespace seldora
