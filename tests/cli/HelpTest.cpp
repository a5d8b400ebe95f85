#include "cli/CliRun.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace seldora {
namespace {

using Help = test::CliRun;

// Help must come without a data folder: no --data-root is added.
Help Ask(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    const int code = cli::RunCli(args, out, err);
    return {code, out.str(), err.str()};
}

bool HasLine(const std::string& text, const std::string& line) {
    return ("\n" + text).find("\n" + line + "\n") != std::string::npos;
}

TEST(Help, TheWholeListGoesToStandardOutputWithExitZero) {
    for (const auto& args : std::vector<std::vector<std::string>>{{"--help"}, {"-h"}, {"--json", "--help"}}) {
        const Help h = Ask(args);
        EXPECT_EQ(h.code, 0) << args[0];
        EXPECT_EQ(h.err, "");
        EXPECT_EQ(h.out.rfind("用法：seldora-cli ", 0), 0u) << h.out;
        for (const char* command : {"  init ", "  profile save ", "  lookup bazi ", "  favourites remove-all "})
            EXPECT_NE(h.out.find(command), std::string::npos) << command;
    }
}

// Every option a command reads is listed, the global ones too, wherever --help stands among the arguments.
TEST(Help, OneCommandShowsItsUsageAndEveryOption) {
    const std::vector<std::vector<std::string>> cases = {
        {"profile", "save", "--help"},
        {"--help", "profile", "save"},
        {"--data-root", "/nonexistent", "profile", "save", "--surname", "张", "-h"},
    };
    for (const auto& args : cases) {
        const Help h = Ask(args);
        EXPECT_EQ(h.code, 0);
        EXPECT_EQ(h.err, "");
        EXPECT_EQ(h.out.rfind("用法：seldora-cli [--data-root 目录] [--json] profile save ", 0), 0u) << h.out;
        for (const char* line : {"  --surname 值", "  --birth 值", "  --no-fixed", "  --rule23", "  --no-rule23",
                                 "  --data-root 目录", "  --json", "  --help"})
            EXPECT_TRUE(HasLine(h.out, line)) << line << "\n" << h.out;
    }
    const Help score = Ask({"score", "欧阳明", "--help"});
    EXPECT_EQ(score.code, 0);
    EXPECT_TRUE(HasLine(score.out, "  --surname 值")) << score.out;
}

TEST(Help, AFirstWordListsTheCommandsItOpens) {
    const Help h = Ask({"lookup", "--help"});
    EXPECT_EQ(h.code, 0);
    EXPECT_EQ(h.out.rfind("用法：\n", 0), 0u) << h.out;
    for (const char* sub : {"horoscope", "match-stars", "match-zodiac", "match-blood", "fingerprint", "number",
                            "boy-or-girl", "bazi"})
        EXPECT_NE(h.out.find(std::string("  lookup ") + sub + " "), std::string::npos) << sub;
    EXPECT_EQ(h.out.find("  init "), std::string::npos);
}

TEST(Help, AnUnknownCommandIsStillAnError) {
    for (const auto& args : std::vector<std::vector<std::string>>{{"frobnicate", "--help"}, {"lookup", "x", "--help"}}) {
        const Help h = Ask(args);
        EXPECT_EQ(h.code, 2);
        EXPECT_EQ(h.out, "");
        EXPECT_EQ(h.err.rfind("未知命令：", 0), 0u) << h.err;
    }
}

} // namespace
} // namespace seldora
