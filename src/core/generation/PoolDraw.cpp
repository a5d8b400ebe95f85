#include "core/generation/PoolDraw.h"

#include "core/text/Utf8.h"

namespace seldora {

CharacterPool::CharacterPool(std::string_view pool) : m_chars(Utf8Characters(pool)) {}

const std::string& DrawPoolCharacter(const CharacterPool& pool, Random& random) {
    const int bytes = static_cast<int>(pool.size()) * 2;
    int r = random.uniform(1, bytes - 2);
    if (r % 2 == 0) ++r;
    return pool[static_cast<size_t>((r - 1) / 2)];
}

GivenNameLayout LayoutOfGivenName(NameShape shape, const FixedCharacter& fixed, bool singleSurname) {
    GivenNameLayout out;
    auto slots = [&](std::initializer_list<bool> drawn) { out.drawn = drawn; };
    auto fail = [&](const char* text) { out.error = std::string(text) + fixed.text; };
    constexpr bool D = true, F = false;
    const std::string& at = fixed.position;
    switch (FullNameLength(shape)) {
    case 2:
        if (!fixed.enabled) slots({D});
        else if (at == "2") slots({F});
        else fail(kErrorTwoCharacterFixed);
        break;
    case 3:
        if (!fixed.enabled) singleSurname ? slots({D, D}) : slots({D});
        else if (at == "2") singleSurname ? slots({F, D}) : fail(kErrorThreeCharacterFixed);
        else singleSurname ? slots({D, F}) : slots({F});
        break;
    case 4:
        if (!fixed.enabled) singleSurname ? slots({D, D, D}) : slots({D, D});
        else if (at == "2") singleSurname ? slots({F, D, D}) : fail(kErrorCompoundSecondFixed);
        else if (at == "3") singleSurname ? slots({D, F, D}) : slots({F, D});
        else singleSurname ? slots({D, D, F}) : slots({D, F});
        break;
    default: break;
    }
    return out;
}

GivenNameDraw DrawGivenName(NameShape shape, const CharacterPool& pool, const FixedCharacter& fixed,
                            bool singleSurname, Random& random) {
    GivenNameDraw out;
    GivenNameLayout layout = LayoutOfGivenName(shape, fixed, singleSurname);
    out.error = std::move(layout.error);
    // Pool characters are drawn in the order of their places, so a seed gives the same names as before.
    for (bool drawn : layout.drawn) out.characters.push_back(drawn ? DrawPoolCharacter(pool, random) : fixed.text);
    return out;
}

} // namespace seldora
