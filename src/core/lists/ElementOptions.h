#pragma once
// The four element options of the two filter windows, each with a row of five element boxes 金 木 水 火 土:
// A "第二个字五行限定", B "第三个字五行限定", C "所有的字必须带五行（含姓）", D "所有的字不能带五行（含姓）".
// They read the stored element text of a name (per character, joined with "-") by its GBK bytes.
#include "core/app/BabyProfile.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace seldora {

enum class ElementOptionKind { Second, Third, All, None };
inline constexpr std::array<ElementOptionKind, 4> kElementOptionKinds = {
    ElementOptionKind::Second, ElementOptionKind::Third, ElementOptionKind::All, ElementOptionKind::None};

// The caption of an option.
const char* ElementOptionCaption(ElementOptionKind kind);

struct ElementOption {
    bool ticked = false;
    std::array<bool, 5> boxes{};  // ticked element boxes, in kElements order
    bool boxesEnabled = false;    // whether the boxes can be ticked now
};

// How option C reads its boxes: the super filter needs every ticked element, the numerology filter one
// of them (and there an option without ticked boxes rejects every name).
enum class AllElementsRule { Every, Any };

struct ElementOptions {
    std::array<ElementOption, 4> options{}; // indexed by ElementOptionKind

    ElementOption& operator[](ElementOptionKind kind) { return options[static_cast<size_t>(kind)]; }
    const ElementOption& operator[](ElementOptionKind kind) const { return options[static_cast<size_t>(kind)]; }

    // Ticking or unticking an option, as the window reacts: A and B go together and clear C and D; C and D
    // each clear the other three. A ticked option's boxes are enabled (all ticked for C when
    // `tickAllForAll`), an unticked one's are cleared and disabled, as are those of options it clears.
    void setTicked(ElementOptionKind kind, bool ticked, bool tickAllForAll = false);

    // Whether a name's element text passes the ticked options (A, B, C, D in that order).
    bool passes(std::string_view elementText, AllElementsRule allRule) const;
};

// The element boxes named by a text such as "金水"; nullopt when it holds anything but the five elements.
std::optional<std::array<bool, 5>> ElementBoxesOf(std::string_view text);

} // namespace seldora
