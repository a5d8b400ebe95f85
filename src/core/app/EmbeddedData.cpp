#include "core/app/EmbeddedData.h"

extern "C" {
extern const char seldora_database_image_begin[];
extern const char seldora_database_image_end[];
extern const char seldora_surname_index_begin[];
extern const char seldora_surname_index_end[];
}

namespace seldora {

std::string_view EmbeddedDatabaseImage() {
    return {seldora_database_image_begin, static_cast<size_t>(seldora_database_image_end - seldora_database_image_begin)};
}

std::string_view EmbeddedSurnameIndexPage() {
    return {seldora_surname_index_begin, static_cast<size_t>(seldora_surname_index_end - seldora_surname_index_begin)};
}

} // namespace seldora
