// seldora-cli char: one result per character of every argument.
#include "cli/CliContext.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>

using namespace seldora;

namespace {

std::vector<nlohmann::json> JsonLines(const std::string& out) {
    std::vector<nlohmann::json> list;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) list.push_back(nlohmann::json::parse(line));
    return list;
}

} // namespace

TEST(CharCommand, OneObjectPerCharacterWithEveryAttribute) {
    std::ostringstream out, err;
    ASSERT_EQ(cli::RunCli({"--json", "char", "张三丰", "A 江"}, out, err), 0) << err.str();
    const auto objects = JsonLines(out.str());
    ASSERT_EQ(objects.size(), 5u);
    EXPECT_EQ(objects[0], (nlohmann::json{{"char", "张"}, {"kangxi", 11}, {"plain", 7}, {"traditional", "張"},
                                          {"element", "火"}, {"pinyin", "zhāng"}}));
    EXPECT_EQ(objects[2]["traditional"], "豐");
    EXPECT_EQ(objects[3]["char"], "A");
    EXPECT_EQ(objects[3]["kangxi"], 0);
    EXPECT_EQ(objects[3]["element"], "");
    EXPECT_EQ(objects[4]["char"], "江");
}

TEST(CharCommand, PlainTextAndMissingArgument) {
    std::ostringstream out, err;
    ASSERT_EQ(cli::RunCli({"char", "江"}, out, err), 0);
    EXPECT_EQ(out.str(), "江  康熙 7  笔画 6  繁体 江  五行 水  拼音 jiāng\n");
    std::ostringstream out2, err2;
    EXPECT_EQ(cli::RunCli({"char"}, out2, err2), 2);
    EXPECT_FALSE(err2.str().empty());
}
