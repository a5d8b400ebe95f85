// The online lookups against services that fail: one that refuses, one that accepts and never answers,
// ones that answer garbage and one that answers without end. Every lookup ends within the time-out, the
// boxes and pages show what they show without an answer, and no answer is kept beyond its cut-off.
#include "core/divination/LookupSession.h"
#include "core/divination/OnlineLookups.h"
#include "core/text/Gbk.h"
#include "support/LoopbackServers.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>

using namespace seldora;
using test::SendAll;

namespace {

constexpr long kConnectMs = 300, kTotalMs = 800;

// One request of each lookup, and everything its form shows of an answer, joined into one text.
struct Lookup {
    const char* name;
    std::function<LookupAnswer(LookupSession&)> ask;
    std::function<std::string(const std::string& answer, const std::string& base)> shown;
};

std::vector<Lookup> Lookups() {
    const auto post = [](LookupRequest request) {
        return [request](LookupSession& session) { return session.post(request); };
    };
    return {
        {"star match", post(StarMatchRequest("白羊座", "金牛座")),
         [](const std::string& a, const std::string&) {
             const StarMatchTexts t = CutStarMatch(a);
             return t.result + "|" + t.result1 + "|" + t.detail;
         }},
        {"zodiac match", post(ZodiacMatchRequest("鼠", "牛")),
         [](const std::string& a, const std::string&) { return CutZodiacMatch(a); }},
        {"blood match", post(BloodMatchRequest("A", "O")),
         [](const std::string& a, const std::string&) { return CutBloodMatch(a); }},
        {"fingerprint", post(FingerprintRequest("xoxox")),
         [](const std::string& a, const std::string&) { return CutFingerprint(a); }},
        {"number", post(NumberRequest("13800138000", NumberKind::Mobile)),
         [](const std::string& a, const std::string&) {
             const auto t = CutNumberAnalysis(a);
             return t[0] + "|" + t[1] + "|" + t[2];
         }},
        {"boy or girl", post(BoyOrGirlRequest("张三", "25", "3")),
         [](const std::string& a, const std::string&) { return CutBoyOrGirl(a); }},
        {"bazi", post(BaziRequest(BaziQuery{"张", "三"})),
         [](const std::string& a, const std::string&) { return BaziPage(a, BaziButton::Twice, 80); }},
        {"horoscope",
         [](LookupSession& session) {
             return session.get(Service::Horoscope, HoroscopePath("Aries", HoroscopePeriod::Week));
         },
         [](const std::string& a, const std::string& base) {
             return HoroscopePage(a, base, HoroscopePeriod::Week);
         }},
    };
}

ServicesConfig EveryServiceAt(const std::string& base) {
    ServicesConfig config;
    config.bases.fill(base);
    return config;
}

std::string Base(int port) {
    return "http://127.0.0.1:" + std::to_string(port);
}

std::string NoiseBytes(size_t size) {
    std::string bytes(size, '\0');
    uint32_t x = 12345;
    for (char& c : bytes) {
        x = x * 1103515245 + 12345;
        c = char(x >> 16);
    }
    return bytes;
}

// Runs every lookup against `base`; each must end within the time-out, answered or not as `answered`
// says, and its form must show what it shows without an answer.
void ExpectEmptyResults(const std::string& base, bool answered, const std::vector<Lookup>& lookups) {
    LookupSession session(EveryServiceAt(base), "/nonexistent/stand-in");
    session.client().setTimeouts(kConnectMs, kTotalMs);
    for (const Lookup& lookup : lookups) {
        SCOPED_TRACE(lookup.name);
        const auto started = std::chrono::steady_clock::now();
        const LookupAnswer answer = lookup.ask(session);
        EXPECT_LT(std::chrono::steady_clock::now() - started,
                  std::chrono::milliseconds(kConnectMs + kTotalMs + 2000));
        EXPECT_EQ(answer.answered, answered) << answer.error;
        EXPECT_EQ(answer.error.empty(), answered);
        EXPECT_EQ(lookup.shown(answer.text, base), lookup.shown("", base));
    }
}

} // namespace

TEST(DeadServices, ARefusingServiceGivesNoAnswerAndTheEmptyTexts) {
    ExpectEmptyResults(Base(test::RefusingPort()), false, Lookups());
}

TEST(DeadServices, ASilentServiceEndsAtTheTimeOut) {
    test::SilentListener silent;
    const std::vector<Lookup> all = Lookups();
    // A form and a page: every lookup waits the same way, and each wait costs the whole time-out.
    ExpectEmptyResults(Base(silent.port()), false, {all.front(), all.back()});
}

TEST(DeadServices, GarbageAnswersGiveTheEmptyTexts) {
    struct Case {
        const char* name;
        std::function<void(int)> respond;
        bool answered;
    };
    const Case cases[] = {
        {"not HTTP",
         [](int fd) {
             test::SkipRequest(fd);
             SendAll(fd, NoiseBytes(3000));
         },
         false},
        {"closed at once", [](int fd) { test::SkipRequest(fd); }, false},
        {"server error",
         [](int fd) { test::SendHttpAnswer(fd, "500 Internal Server Error", "<b>error</b>"); }, false},
        {"noise page", [](int fd) { test::SendHttpAnswer(fd, "200 OK", NoiseBytes(20000)); }, true},
        {"markers without ends",
         [](int fd) {
             test::SendHttpAnswer(fd, "200 OK", ToGbk("星座配对结果：<br>配对指数：<TEXTAREA>结果"));
         },
         true},
        {"short body",
         [](int fd) {
             test::SkipRequest(fd);
             SendAll(fd, "HTTP/1.1 200 OK\r\nContent-Length: 100000\r\nConnection: close\r\n\r\npartial");
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::CannedServer server(c.respond);
        ExpectEmptyResults(server.base(), c.answered, Lookups());
    }
}

TEST(DeadServices, AnEndlessAnswerIsCutOffAtItsLimit) {
    test::CannedServer server(test::SendEndlessAnswer);
    WebClient client;
    client.setTimeouts(kConnectMs, 10000);
    const auto answer = client.get(server.base() + "/fortune/Aries/");
    ASSERT_TRUE(answer) << client.lastError();
    EXPECT_EQ(answer->size(), kMaxAnswerBytes);
    EXPECT_EQ(client.lastError(), "");

    std::vector<Lookup> lookups = Lookups();
    LookupSession session(EveryServiceAt(server.base()), "/nonexistent/stand-in");
    session.client().setTimeouts(kConnectMs, 10000);
    for (const Lookup& lookup : lookups) {
        SCOPED_TRACE(lookup.name);
        const LookupAnswer cut = lookup.ask(session);
        EXPECT_TRUE(cut.answered) << cut.error;
        EXPECT_EQ(cut.text.size(), kMaxAnswerBytes);
        EXPECT_EQ(lookup.shown(cut.text, server.base()), lookup.shown("", server.base()));
    }
}
