#pragma once
// The files that the program carries inside itself and writes out on the first start.
#include <string_view>

namespace seldora {

// The database image, a PackedBlob.
std::string_view EmbeddedDatabaseImage();
// The surname index page, GBK HTML.
std::string_view EmbeddedSurnameIndexPage();

} // namespace seldora
