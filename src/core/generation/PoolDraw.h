#pragma once
// Drawing the characters of a given name from a pool, with the fixed-character setting of the profile.
#include "core/generation/NameShape.h"
#include "core/generation/Random.h"

#include <string>
#include <string_view>
#include <vector>

namespace seldora {

// A pool cut into its characters once; draws index into it.
class CharacterPool {
public:
    explicit CharacterPool(std::string_view pool);
    size_t size() const { return m_chars.size(); }
    const std::string& operator[](size_t i) const { return m_chars[i]; }
    const std::vector<std::string>& characters() const { return m_chars; }

private:
    std::vector<std::string> m_chars;
};

// One character of the pool. A byte position r is drawn uniformly from 1 .. L-2 of the pool's L GBK bytes
// and moved to the next odd position when even; the character that starts there is the draw. So the first
// and the last character come up half as often as each of the others.
const std::string& DrawPoolCharacter(const CharacterPool& pool, Random& random);

struct FixedCharacter {
    bool enabled = false;
    std::string position = "2"; // "2", "3" or "4" in the full name, surname included
    std::string text;           // taken as typed, even when it holds more than one character
};

struct GivenNameDraw {
    std::vector<std::string> characters; // in order after the surname
    std::string error;                   // a setting error's message; then no characters
};

inline constexpr const char* kErrorTwoCharacterFixed = "设置错误：取两字名时，不指定第三或第四个字是 ";
inline constexpr const char* kErrorThreeCharacterFixed = "设置错误：取三字名时，不指定第三或第四个字是 ";
inline constexpr const char* kErrorCompoundSecondFixed = "设置错误：复姓时不能限定名字的第二个字为： ";

// Where the characters of a given name come from, in order after the surname: true for a pool character,
// false for the fixed text. A setting error leaves it empty.
struct GivenNameLayout {
    std::vector<bool> drawn;
    std::string error;
};
GivenNameLayout LayoutOfGivenName(NameShape shape, const FixedCharacter& fixed, bool singleSurname);

// The given name for a shape: what is drawn and where the fixed character goes depend on the shape, the
// fixed setting and whether the surname is a single character.
GivenNameDraw DrawGivenName(NameShape shape, const CharacterPool& pool, const FixedCharacter& fixed,
                            bool singleSurname, Random& random);

} // namespace seldora
