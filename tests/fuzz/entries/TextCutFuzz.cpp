// Cutting between markers: the input is the text, the start marker and the end marker, split at the
// first two zero bytes.
#include "FuzzEntries.h"
#include "core/divination/TextCut.h"
#include "core/text/ReplaceAll.h"

namespace seldora::fuzz {

namespace {

std::string_view NextPart(std::string_view& rest) {
    const size_t zero = rest.find('\0');
    const std::string_view part = rest.substr(0, zero);
    rest = zero == std::string_view::npos ? std::string_view() : rest.substr(zero + 1);
    return part;
}

bool IsPartOf(std::string_view text, const std::string& piece) {
    return text.find(piece) != std::string_view::npos;
}

} // namespace

void FuzzTextCut(std::string_view bytes) {
    std::string_view rest = bytes;
    const std::string_view start = NextPart(rest), end = NextPart(rest), text = rest;

    const std::string piece = TextBetween(text, start, end);
    if (!piece.empty()) {
        Require(IsPartOf(text, std::string(start) + piece + std::string(end)),
                "a piece stands between its markers");
        Require(piece.find(end) == std::string::npos, "a piece ends at the first end marker");
    }
    for (const std::string& each : TextBetweenAll(text, start, end))
        Require(IsPartOf(text, each), "every piece is a part of the text");
    if (!start.empty()) {
        Require(ReplaceAll(std::string(text), start, start) == text,
                "replacing a text by itself changes nothing");
        if (start.size() == 1)
            Require(!IsPartOf(ReplaceAll(std::string(text), start, ""), std::string(start)),
                    "a removed byte is gone");
    }
}

} // namespace seldora::fuzz
