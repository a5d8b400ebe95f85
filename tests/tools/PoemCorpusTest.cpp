// The choice of poems on a tiny stand-in for the chinese-poetry package: popularity order, the filters,
// one poem per poet and title, simplified text.
#include "tools/refdb/PoemCorpus.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

using namespace refdb;

namespace {

void WritePackage(const std::filesystem::path& pkg) {
    using seldora::test::WriteText;
    WriteText(pkg / "dist/quantangshi/poet.tang.0.json", R"([
 {"author":"孟浩然","title":"春曉","paragraphs":["春眠不覺曉，處處聞啼鳥。","夜來風雨聲，花落知多少。"]},
 {"author":"李白","title":"句","paragraphs":["床前明月光，疑是地上霜。","舉頭望明月，低頭思故鄉。"]},
 {"author":"王維","title":"相思","paragraphs":["紅豆生南國，春來發幾枝。","願君多采擷，此物最相思。"]},
 {"author":"王維","title":"相思","paragraphs":["同名第二首，只取一首。","同名第二首，只取一首。"]},
 {"author":"無名氏","title":"失題","paragraphs":["甲乙丙丁戊，己庚辛壬癸。","子丑寅卯辰，巳午未申酉。"]},
 {"author":"杜甫","title":"絕句","paragraphs":["兩個黃鸝鳴翠柳，一行白鷺上青天。","窗含西嶺千秋雪，門泊東吳萬里船。"]},
 {"author":"杜甫","title":"殘篇","paragraphs":["□□□□□，一二三四五。","上山打老虎，老虎打不到。"]}
])");
    WriteText(pkg / "dist/rank/poet/poet.tang.rank.0.json", R"([
 {"author":"孟浩然","title":"春曉","baidu":900,"so360":100,"bing":700,"bing_en":800,"google":500},
 {"author":"李白","title":"句","baidu":9000000,"so360":9000000,"bing":9000000,"bing_en":9000000,"google":9000000},
 {"author":"王維","title":"相思","baidu":500,"so360":600,"bing":700,"bing_en":800,"google":900},
 {"author":"王維","title":"相思","baidu":400,"so360":600,"bing":700,"bing_en":800,"google":900},
 {"author":"無名氏","title":"失題","baidu":9000000,"so360":9000000,"bing":9000000,"bing_en":9000000,"google":9000000},
 {"author":"杜甫","title":"絕句","baidu":50,"so360":60,"bing":70,"bing_en":80,"google":90},
 {"author":"杜甫","title":"殘篇","baidu":9000000,"so360":9000000,"bing":9000000,"bing_en":9000000,"google":9000000}
])");
    WriteText(pkg / "dist/shijing/shijing.json", R"([
 {"title":"柏舟","chapter":"国风","section":"邶风","content":["泛彼柏舟，亦泛其流。"]},
 {"title":"柏舟","chapter":"国风","section":"鄘风","content":["泛彼柏舟，在彼中河。"]}
])");
}

} // namespace

TEST(PoemCorpus, ChoosesByPopularityAndConvertsToSimplified) {
    seldora::test::TempDir dir;
    WritePackage(dir.path());
    OpenccData opencc;
    ASSERT_TRUE(opencc.load(FindOpenccDir()));
    PoemTargets targets;
    targets.tang = 3;
    PoemSelectionStats stats;
    const auto poems = SelectPoems(dir.path(), opencc, targets, &stats);

    std::vector<std::string> keys;
    for (const auto& p : poems) keys.push_back(p.dynasty + " " + p.poet + " " + p.title);
    // The Book of Songs whole, one title per poet (the second 柏舟 named by its section); then the Tang
    // poems by their smallest hit count, without fragments (句), anonymous or damaged poems, or a second
    // poem of the same title.
    EXPECT_EQ(keys, (std::vector<std::string>{"先秦 诗经 柏舟", "先秦 诗经 柏舟·鄘风", "唐 王维 相思",
                                              "唐 孟浩然 春晓", "唐 杜甫 绝句"}));
    ASSERT_EQ(poems.size(), 5u);
    EXPECT_EQ(poems[3].text, "春眠不觉晓，处处闻啼鸟。\r\n夜来风雨声，花落知多少。");
    EXPECT_EQ(stats.perDynasty.at("唐"), 3);
    for (const auto& p : poems)
        EXPECT_NE(std::find(kPoemDynasties.begin(), kPoemDynasties.end(), p.dynasty), kPoemDynasties.end());
}

TEST(PoemCorpus, TheProseAnthologyFillsTheDynastiesTheOtherCollectionsMiss) {
    seldora::test::TempDir dir;
    using seldora::test::WriteText;
    WriteText(dir / "dist/mengxue/guwenguanzhi.json", R"json({"title":"古文觀止","content":[
 {"title":"卷一","content":[
  {"chapter":"曹劌論戰","source":"《左傳》","author":"先秦：左丘明 ","paragraphs":["十年春，齊師伐我。（遍 一作：徧)公將戰。"]},
  {"chapter":"祭公諫徵犬戎","source":"《國語》","author":"先秦：佚名 ","paragraphs":["穆王將征犬戎。"]},
  {"chapter":"鄒忌諷齊王納諫","source":"《戰國策》","author":"兩漢：劉向 撰","paragraphs":["鄒忌修八尺有餘。"]},
  {"chapter":"陳情表","source":"(李密)","author":"魏晉：西晉·李密 ","paragraphs":["臣密言：臣以險釁。",""]},
  {"chapter":"北山移文","source":"(孔稚珪)","author":"南北朝：孔稚珪 ","paragraphs":["鍾山之英。"]},
  {"chapter":"師說","source":"(韓愈)","author":"唐代：韓愈 ","paragraphs":["古之學者必有師。"]},
  {"chapter":"殘篇","source":"(某)","author":"明代：某 ","paragraphs":["□□之文。"]},
  {"chapter":"閱江樓記","source":"(宋濂)","author":"明代：宋濂 ","paragraphs":["金陵爲帝王之州。"]}
 ]}]})json");
    WriteText(dir / "dist/caocaoshiji/caocao.json", R"([{"title":"觀滄海","paragraphs":["東臨碣石，以觀滄海。"]}])");
    OpenccData opencc;
    ASSERT_TRUE(opencc.load(FindOpenccDir()));
    std::vector<std::string> keys;
    for (const auto& p : SelectPoems(dir.path(), opencc)) keys.push_back(p.dynasty + " " + p.poet + " " + p.title + " " + p.text);
    // Dynasty from the author field, the poet after it (the anonymous under their book), the editors'
    // notes gone; 唐 and 宋 pieces and damaged ones left out; 曹操 with 魏晋.
    EXPECT_EQ(keys, (std::vector<std::string>{"魏晋 曹操 观沧海 东临碣石，以观沧海。",
                                              "先秦 左丘明 曹刿论战 十年春，齐师伐我。公将战。",
                                              "先秦 国语 祭公谏征犬戎 穆王将征犬戎。",
                                              "汉 刘向 邹忌讽齐王纳谏 邹忌修八尺有余。",
                                              "魏晋 李密 陈情表 臣密言：臣以险衅。",
                                              "南北朝 孔稚珪 北山移文 钟山之英。",
                                              "明 宋濂 阅江楼记 金陵为帝王之州。"}));
}

TEST(PoemCorpus, MissingPackageGivesNoPoems) {
    OpenccData opencc;
    EXPECT_TRUE(SelectPoems("/nonexistent/chinese-poetry", opencc).empty());
}

TEST(PoemCorpus, TitleHelpers) {
    EXPECT_EQ(FirstClause("小山重叠金明灭，鬓云欲度香腮雪。"), "小山重叠金明灭");
    EXPECT_EQ(FirstClause("“问君”能有几多愁"), "问君");
    EXPECT_EQ(FirstClause(""), "");
    EXPECT_EQ(CollapseSpaces("  夏日十二首  其六 "), "夏日十二首 其六");
}
