#include "core/lists/ElementOptions.h"

#include "core/text/GbkOffsets.h"
#include "core/text/Utf8.h"

namespace seldora {

const char* ElementOptionCaption(ElementOptionKind kind) {
    switch (kind) {
    case ElementOptionKind::Second: return "第二个字五行限定";
    case ElementOptionKind::Third: return "第三个字五行限定";
    case ElementOptionKind::All: return "所有的字必须带五行（含姓）";
    case ElementOptionKind::None: return "所有的字不能带五行（含姓）";
    }
    return "";
}

void ElementOptions::setTicked(ElementOptionKind kind, bool ticked, bool tickAllForAll) {
    auto clear = [this](ElementOptionKind k) {
        ElementOption& o = (*this)[k];
        o.ticked = false;
        o.boxes = {};
        o.boxesEnabled = false;
    };
    ElementOption& option = (*this)[kind];
    option.ticked = ticked;
    if (!ticked) {
        clear(kind);
        return;
    }
    option.boxesEnabled = true;
    for (ElementOptionKind other : kElementOptionKinds) {
        if (other == kind) continue;
        const bool keeps = (kind == ElementOptionKind::Second || kind == ElementOptionKind::Third) &&
                           (other == ElementOptionKind::Second || other == ElementOptionKind::Third);
        if (!keeps) clear(other);
    }
    if (kind == ElementOptionKind::All && tickAllForAll) option.boxes.fill(true);
}

bool ElementOptions::passes(std::string_view e, AllElementsRule allRule) const {
    // The element of the second character sits at GBK bytes 3 and 4 ("火-金-水"); of the last, at the end.
    auto oneOf = [](const ElementOption& o, auto&& isAt) {
        for (size_t i = 0; i < kElements.size(); ++i)
            if (o.boxes[i] && isAt(kElements[i])) return true;
        return false;
    };
    auto found = [e](const char* element) { return e.find(element) != std::string_view::npos; };

    const ElementOption& second = (*this)[ElementOptionKind::Second];
    if (second.ticked && !oneOf(second, [e](const char* x) { return TwoBytesAtGbkOffsetAre(e, 3, x); }))
        return false;
    const ElementOption& third = (*this)[ElementOptionKind::Third];
    if (third.ticked && !oneOf(third, [e](const char* x) { return LastTwoGbkBytesAre(e, x); })) return false;
    const ElementOption& all = (*this)[ElementOptionKind::All];
    if (all.ticked) {
        if (allRule == AllElementsRule::Any) {
            if (!oneOf(all, found)) return false;
        } else {
            for (size_t i = 0; i < kElements.size(); ++i)
                if (all.boxes[i] && !found(kElements[i])) return false;
        }
    }
    const ElementOption& none = (*this)[ElementOptionKind::None];
    if (none.ticked && oneOf(none, found)) return false;
    return true;
}

std::optional<std::array<bool, 5>> ElementBoxesOf(std::string_view text) {
    std::array<bool, 5> boxes{};
    for (const std::string& c : Utf8Characters(text)) {
        const int i = ElementIndex(c);
        if (i < 0) return std::nullopt;
        boxes[size_t(i)] = true;
    }
    return boxes;
}

} // namespace seldora
