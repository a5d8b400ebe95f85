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

GivenNameDraw DrawGivenName(NameShape shape, const CharacterPool& pool, const FixedCharacter& fixed,
                            bool singleSurname, Random& random) {
    GivenNameDraw out;
    auto draw = [&] { out.characters.push_back(DrawPoolCharacter(pool, random)); };
    auto pinned = [&] { out.characters.push_back(fixed.text); };
    auto fail = [&](const char* text) {
        out.characters.clear();
        out.error = std::string(text) + fixed.text;
    };
    const std::string& at = fixed.position;
    switch (FullNameLength(shape)) {
    case 2:
        if (!fixed.enabled) draw();
        else if (at == "2") pinned();
        else fail(kErrorTwoCharacterFixed);
        break;
    case 3:
        if (!fixed.enabled) {
            draw();
            if (singleSurname) draw();
        } else if (at == "2") {
            if (!singleSurname) fail(kErrorThreeCharacterFixed);
            else pinned(), draw();
        } else if (singleSurname) {
            draw(), pinned();
        } else {
            pinned();
        }
        break;
    case 4:
        if (!fixed.enabled) {
            draw(), draw();
            if (singleSurname) draw();
        } else if (at == "2") {
            if (!singleSurname) fail(kErrorCompoundSecondFixed);
            else pinned(), draw(), draw();
        } else if (at == "3") {
            if (singleSurname) draw(), pinned(), draw();
            else pinned(), draw();
        } else {
            if (singleSurname) draw(), draw(), pinned();
            else draw(), pinned();
        }
        break;
    default: break;
    }
    return out;
}

} // namespace seldora
