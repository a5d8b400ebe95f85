#pragma once
// The online lookups: the request each form sends, the checks made before sending, and how each answer
// is cut into the texts of the form's boxes. Service answers and requests are GBK on the wire; every
// function here takes and gives UTF-8 (the caller converts at the network edge).
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace seldora {

// The services; their base addresses live in "services.ini".
enum class Service { Horoscope, Divination, Matching, Bazi };

struct LookupRequest {
    Service service;
    std::string path; // starts with "/"
    std::string body; // the form body as sent (ASCII)
};

// What a form shows where a service gave no answer at all (no connection, no reply in time).
inline constexpr const char* kNoAnswerText = "服务无响应，请稍后再试";
// The page a page-showing lookup (horoscope, bazi query) shows in that case.
std::string NoAnswerPage();

// ---- Horoscopes ----
enum class HoroscopePeriod { Today, Tomorrow, Week, Month, Year, LoveYear };
inline constexpr std::array<HoroscopePeriod, 6> kHoroscopePeriods = {
    HoroscopePeriod::Today, HoroscopePeriod::Tomorrow, HoroscopePeriod::Week,
    HoroscopePeriod::Month, HoroscopePeriod::Year,     HoroscopePeriod::LoveYear};
inline constexpr const char* kHoroscopeFileName = "jryc.htm";

const char* HoroscopeCaption(HoroscopePeriod period); // "今日运程" …
const char* HoroscopeKey(HoroscopePeriod period);     // "today", "tomorrow", "week", "month", "year", "love"
std::optional<HoroscopePeriod> HoroscopePeriodOf(std::string_view captionOrKey);
// "/fortune/<English sign>" + "/", "/1.html" … "/5.html". The sign name is kept to letters.
std::string HoroscopePath(std::string_view englishSign, HoroscopePeriod period);
// The page written to "jryc.htm": the fixed head, the cut piece, the fixed tail, images made absolute.
std::string HoroscopePage(std::string_view answer, std::string_view serviceBase, HoroscopePeriod period);

// ---- Matching forms ----
// The choices of the star-sign form, Aries first (the animals of the zodiac form are kZodiacAnimals).
inline constexpr std::array<const char*, 12> kMatchStarSigns = {"白羊座", "金牛座", "双子座", "巨蟹座",
                                                                "狮子座", "处女座", "天秤座", "天蝎座",
                                                                "射手座", "摩羯座", "水瓶座", "双鱼座"};
inline constexpr std::array<const char*, 4> kBloodTypes = {"AB", "A", "B", "O"};
LookupRequest StarMatchRequest(std::string_view mine, std::string_view other);
LookupRequest ZodiacMatchRequest(std::string_view mine, std::string_view other);
LookupRequest BloodMatchRequest(std::string_view mine, std::string_view other);

struct StarMatchTexts {
    std::string result, result1, detail; // the two labels and the box
};
StarMatchTexts CutStarMatch(std::string_view answer);
std::string CutZodiacMatch(std::string_view answer);
std::string CutBloodMatch(std::string_view answer);

// ---- Fingerprint ----
inline constexpr const char* kFingerprintCodeError = "指纹代码出错，请输入5个x或o的字母";
// Only the length counts: a code of more than 4 GBK bytes is sent.
bool FingerprintCodeAccepted(std::string_view code);
LookupRequest FingerprintRequest(std::string_view code);
std::string CutFingerprint(std::string_view answer);

// ---- Number analysis ----
enum class NumberKind { None, QQ, Mobile, Other };
inline constexpr const char* kMobileNumberError = "请输入正确的手机号码!";
std::optional<NumberKind> NumberKindOf(std::string_view caption); // "QQ号", "手机号", "其它号码"
std::string WithoutSpaces(std::string_view text);
// The message to show instead of sending, or nullopt when the number may be sent.
std::optional<std::string> NumberInputError(std::string_view number, NumberKind kind);
LookupRequest NumberRequest(std::string_view number, NumberKind kind);
std::array<std::string, 3> CutNumberAnalysis(std::string_view answer);

// ---- Boy or girl ----
LookupRequest BoyOrGirlRequest(std::string_view name, std::string_view ageText, std::string_view monthText);
std::string CutBoyOrGirl(std::string_view answer);

// ---- Online bazi query ----
enum class BaziButton { Twice, Once }; // "按钮3" sends twice, "按钮_开始算命" once
inline constexpr const char* kBaziFileName = "scbz.htm";
inline constexpr const char* kBaziDisclaimer =
    "重要说明：本结果为系统自动分析，仅供参考，八字缺什么与补什么无关，具体应由专业老师分析！";
inline constexpr const char* kBaziBusyStatus = "正在查询生辰八字，请稍后.....";
inline constexpr const char* kBaziDoneStatus = "已完成";

struct BaziQuery {
    std::string surname, given, gender = "男";
    std::string year = "2015", month = "01", day = "01", hour = "01", minute = "01";
};
enum class BaziField { Surname, Given, Birth };
struct BaziInputError {
    std::string message;
    BaziField focus;
};
// The name checks, then BaziBirthProblem: nothing is sent that the service could only answer with nonsense.
std::optional<BaziInputError> CheckBaziQuery(const BaziQuery& query);
// Why the birth fields name no moment the calendar converts (a field that is no whole number, 02-30,
// hour 24, a year outside the tables); "" when they do. The service answers such a form with the message.
std::string BaziBirthProblem(const BaziQuery& query);
LookupRequest BaziRequest(const BaziQuery& query);
std::string BaziPageHead();
std::string BaziStartMarker(BaziButton button);
std::string BaziEndMarker(BaziButton button);
// Head + the cut piece with each disclaimer replaced by "分数：" + score.
std::string BaziPage(std::string_view answer, BaziButton button, int score);

} // namespace seldora

namespace seldora {
class NumerologyTables;
// The score shown in place of the disclaimer: the full name's score with the saved profile's surname
// (spaces removed) as the surname.
int BaziQueryScore(const NumerologyTables& tables, const BaziQuery& query, std::string_view savedSurname);
} // namespace seldora
