#pragma once
// The files that the reference build makes and the program carries inside itself.
#include <string_view>

namespace seldora {

// The database image, a PackedBlob, which lies beside the programs rather than inside them
// (ReferenceImage.h); empty when it was not found.
std::string_view EmbeddedDatabaseImage();
// The surname index page, GBK HTML.
std::string_view EmbeddedSurnameIndexPage();
// The character tables (strokes, readings, elements) in their compact binary form.
std::string_view EmbeddedCharTables();
// The notes of the score report, UTF-8 HTML fragments.
std::string_view EmbeddedGridNote();
std::string_view EmbeddedNoWomenNote();
// The yearly fortunes of the twelve animals, UTF-8, each text ended by a NUL byte.
std::string_view EmbeddedYearFortunes();
// The help centre page, UTF-8 HTML.
std::string_view EmbeddedHelpPage();
// The English given names for boys and for girls, UTF-8, one entry a line ("Name，译名，来源，含义").
std::string_view EmbeddedMaleEnglishNames();
std::string_view EmbeddedFemaleEnglishNames();
// The characters and full names a name should not be, with the reasons (data/guard/bad-names.tsv).
std::string_view EmbeddedBadNames();
// The words a name must not sound like, with their readings (data/guard/sound-words.tsv).
std::string_view EmbeddedSoundWords();
// The weights of the recommendation of a name (data/recommend/weights.tsv).
std::string_view EmbeddedRecommendWeights();
// The birthplace table: "province\tcity\tkind\tlongitude" lines after '#' comment lines.
std::string_view EmbeddedBirthplaces();

} // namespace seldora
