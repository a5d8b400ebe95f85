#pragma once
// Tones of pinyin syllables and the tone-blind form parents type when they search by sound.
#include <string>
#include <string_view>
#include <vector>

namespace seldora {

// The tone of one syllable: 1 to 4 from its tone mark (or a trailing digit 1-4 as in "li3"); 0 for the
// neutral tone, a syllable without a mark.
int SyllableTone(std::string_view syllable);

// The tones of a reading whose syllables are separated by spaces (the stored 汉字拼音 form).
std::vector<int> ReadingTones(std::string_view spacedReading);

// The tones of a full name, its leading surname read with the surname readings.
std::vector<int> FullNameTones(std::string_view fullName, std::string_view surname);

// "平" for the first and second tone, "仄" for the third and fourth, "轻" for the neutral one, one per tone.
std::string TonePattern(const std::vector<int>& tones);

// The tone numbers joined by "-", such as "3-2-2"; the neutral tone shows as 0.
std::string ToneDigits(const std::vector<int>& tones);

// Whether the tones make a pleasing sequence: for three syllables level and oblique tones mixed (平仄平,
// 仄平仄, 平平仄, 仄平平, 仄仄平, 平仄仄) without three identical tones; for any other length, tones that are
// not all the same.
bool HasPleasingTones(const std::vector<int>& tones);

// Pinyin as typed or stored, made comparable: lower case, without tone marks or tone digits, ü (also
// typed "u:") written v. White space stays as it is.
std::string FoldPinyin(std::string_view pinyin);

// Whether the folded `typed` pinyin equals, or occurs in, the folded `stored` pinyin. A typed u also
// matches a stored v, since ü is often typed as a plain u ("lu" finds 吕 as well as 路).
bool PinyinEquals(std::string_view stored, std::string_view typed);
bool PinyinContains(std::string_view stored, std::string_view typed);

} // namespace seldora
