#include "core/app/EmbeddedData.h"

// Each carried file is a pair of symbols around its bytes, placed by the build's assembler file.
#define SELDORA_EMBEDDED(name)                                                                                   \
    extern "C" const char name##_begin[];                                                                        \
    extern "C" const char name##_end[];                                                                          \
    static std::string_view name##_view() { return {name##_begin, static_cast<size_t>(name##_end - name##_begin)}; }

SELDORA_EMBEDDED(seldora_surname_index)
SELDORA_EMBEDDED(seldora_char_tables)
SELDORA_EMBEDDED(seldora_note_grid)
SELDORA_EMBEDDED(seldora_note_nowomen)
SELDORA_EMBEDDED(seldora_year_fortunes)
SELDORA_EMBEDDED(seldora_help_page)
SELDORA_EMBEDDED(seldora_english_male)
SELDORA_EMBEDDED(seldora_english_female)
SELDORA_EMBEDDED(seldora_bad_names)
SELDORA_EMBEDDED(seldora_sound_words)
SELDORA_EMBEDDED(seldora_recommend_weights)
SELDORA_EMBEDDED(seldora_birthplaces)

namespace seldora {

std::string_view EmbeddedSurnameIndexPage() { return seldora_surname_index_view(); }
std::string_view EmbeddedCharTables() { return seldora_char_tables_view(); }
std::string_view EmbeddedGridNote() { return seldora_note_grid_view(); }
std::string_view EmbeddedNoWomenNote() { return seldora_note_nowomen_view(); }
std::string_view EmbeddedYearFortunes() { return seldora_year_fortunes_view(); }
std::string_view EmbeddedHelpPage() { return seldora_help_page_view(); }
std::string_view EmbeddedMaleEnglishNames() { return seldora_english_male_view(); }
std::string_view EmbeddedFemaleEnglishNames() { return seldora_english_female_view(); }
std::string_view EmbeddedBadNames() { return seldora_bad_names_view(); }
std::string_view EmbeddedSoundWords() { return seldora_sound_words_view(); }
std::string_view EmbeddedRecommendWeights() { return seldora_recommend_weights_view(); }
std::string_view EmbeddedBirthplaces() { return seldora_birthplaces_view(); }

} // namespace seldora
