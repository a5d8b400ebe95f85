#pragma once
// Form values as the services expect them: GBK bytes written as %XX.
#include <string>
#include <string_view>

namespace seldora {

// Every byte of the GBK form of the UTF-8 `text` as "%" and two upper-case hex digits, ASCII included.
std::string PercentBytes(std::string_view text);

// The GBK form of `text` with ASCII letters and digits kept as typed and every other byte as %XX, so a
// typed "&", "=" or space cannot split the form into other fields.
std::string PercentExceptAlnum(std::string_view text);

} // namespace seldora
