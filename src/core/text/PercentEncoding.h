#pragma once
// Bytes written into a web address.
#include <string>
#include <string_view>

namespace seldora {

// Every byte except the unreserved ASCII characters (letters, digits, "-", ".", "_", "~") as "%" and two
// upper-case hex digits. The caller chooses the bytes: a GBK address value is ToGbk(text) first.
std::string PercentEncode(std::string_view bytes);

} // namespace seldora
