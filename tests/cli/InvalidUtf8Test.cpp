// Bytes that are not UTF-8, in an argument, an option's value or a line of standard input: refused with a
// message and exit code 2, never an abort, and nothing printed that is not UTF-8.
#include "CliRun.h"
#include "core/text/Utf8.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <iostream>
#include <sstream>

using namespace seldora;

namespace {

const std::string kCutSurname = "\xe6\xac\xa7\xe9"; // 欧 and the first byte of 阳
const std::string kLoneByte = "\xe9";

// The command over a data root, standard input replaced by `input`.
test::CliRun RunWithInput(const test::TempDir& root, const std::vector<std::string>& args, const std::string& input) {
    std::istringstream in(input);
    std::streambuf* saved = std::cin.rdbuf(in.rdbuf());
    test::CliRun run = test::RunCliIn(root.path(), args);
    std::cin.rdbuf(saved);
    return run;
}

void ExpectOnlyText(const test::CliRun& run, bool json) {
    EXPECT_TRUE(IsValidUtf8(run.out)) << run.out;
    EXPECT_TRUE(IsValidUtf8(run.err)) << run.err;
    if (!json) return;
    std::istringstream lines(run.out);
    for (std::string line; std::getline(lines, line);) EXPECT_TRUE(nlohmann::json::accept(line)) << line;
}

} // namespace

TEST(InvalidUtf8, AnArgumentOrOptionValueIsRefusedBeforeAnyWork) {
    const std::vector<std::vector<std::string>> cases = {
        {"char", kLoneByte},
        {"score", "欧阳明", "--surname", kCutSurname},
        {"lunar", "2000-01-01T12:00", kLoneByte},
        {"profile", "save", "--surname", kCutSurname},
        {kLoneByte},
    };
    for (const bool json : {false, true}) {
        for (auto args : cases) {
            if (json) args.insert(args.begin(), "--json");
            test::TempDir root;
            const test::CliRun run = test::RunCliIn(root.path(), args);
            EXPECT_EQ(run.code, 2) << args.back();
            EXPECT_EQ(run.out, "");
            EXPECT_EQ(run.err.rfind(cli::kNotUtf8, 0), 0u) << run.err;
            EXPECT_NE(run.err.find("\uFFFD"), std::string::npos) << run.err;
            ExpectOnlyText(run, json);
            // Refused before any work: not even the data folder was made.
            EXPECT_FALSE(std::filesystem::exists(root / "seldora")) << args.back();
        }
    }
}

TEST(InvalidUtf8, ABadInputLineIsAnsweredInItsPlaceAndTheBatchGoesOn) {
    struct Case {
        std::vector<std::string> args;
        std::string input;
        std::string goodKey; // a key of the answer to the good line
    };
    const std::vector<Case> cases = {
        {{"score", "-"}, "欧阳\xe9明\n欧阳明\n", "score"},
        {{"char", "-"}, "\xe9\n明\n", "kangxi"},
        {{"lunar", "-"}, "2000-01-01T12:0\xe9\n2000-01-01T12:00\n", "lunar_year"},
    };
    for (const auto& c : cases) {
        test::TempDir root;
        auto args = c.args;
        args.insert(args.begin(), "--json");
        const test::CliRun json = RunWithInput(root, args, c.input);
        EXPECT_EQ(json.code, 2) << c.args[0];
        ExpectOnlyText(json, true);
        const auto objects = json.objects();
        ASSERT_EQ(objects.size(), 2u) << json.out;
        EXPECT_EQ(objects[0]["error"].get<std::string>().rfind(cli::kNotUtf8, 0), 0u) << json.out;
        EXPECT_NE(objects[0]["input"].get<std::string>().find("\uFFFD"), std::string::npos) << json.out;
        EXPECT_TRUE(objects[1].contains(c.goodKey)) << json.out;

        const test::CliRun plain = RunWithInput(root, c.args, c.input);
        EXPECT_EQ(plain.code, 2) << c.args[0];
        ExpectOnlyText(plain, false);
        EXPECT_EQ(plain.err.rfind(cli::kNotUtf8, 0), 0u) << plain.err;
        EXPECT_FALSE(plain.out.empty());
    }
}
