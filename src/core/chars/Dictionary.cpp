#include "core/chars/Dictionary.h"

namespace seldora {

// Filled with the character knowledge.
std::filesystem::path DictionaryPage(NameDatabase&, std::string_view, std::filesystem::path file) { return file; }
std::string SurnameOrigin(NameDatabase&, std::string_view) { return {}; }

} // namespace seldora
