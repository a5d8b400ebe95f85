// Every cut of a service's answer, fed what the network edge hands over: any bytes read as GBK. Every
// text that reaches a box, a page or a JSON line is valid UTF-8.
#include "FuzzEntries.h"
#include "core/text/Utf8.h"
#include "core/divination/OnlineLookups.h"
#include "core/text/Gbk.h"

namespace seldora::fuzz {

namespace {

void RequireUtf8(std::string_view text) {
    Require(IsValidUtf8(text), "a cut text is valid UTF-8");
}

} // namespace

void FuzzOnlineAnswers(std::string_view bytes) {
    const std::string answer = FromGbk(bytes);
    const StarMatchTexts star = CutStarMatch(answer);
    for (const std::string* text : {&star.result, &star.result1, &star.detail})
        RequireUtf8(*text);
    RequireUtf8(CutZodiacMatch(answer));
    RequireUtf8(CutBloodMatch(answer));
    RequireUtf8(CutFingerprint(answer));
    for (const std::string& text : CutNumberAnalysis(answer))
        RequireUtf8(text);
    RequireUtf8(CutBoyOrGirl(answer));
    for (HoroscopePeriod period : kHoroscopePeriods) {
        const std::string page = HoroscopePage(answer, "http://127.0.0.1:8080", period);
        RequireUtf8(page);
    }
    for (BaziButton button : {BaziButton::Twice, BaziButton::Once}) {
        const std::string page = BaziPage(answer, button, 88);
        Require(page.starts_with(BaziPageHead()), "a bazi page opens with its head");
        RequireUtf8(page);
    }
}

} // namespace seldora::fuzz
