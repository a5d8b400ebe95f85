// The choice of poems on a tiny stand-in for the chinese-poetry package: popularity order, the filters,
// one poem per poet and title and one per text, simplified text with its variants in standard form.
#include "tools/refdb/PoemCorpus.h"
#include "support/TempDir.h"
#include "tools/refdb/VariantForms.h"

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
    targets.rankedShi = 3;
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

namespace {

// Unihan lines: 緜 the same as 綿 (simplified 绵, a standard character), 劒 the same as 劍 (剑), and 甖
// with two standard candidates.
const char* kVariantLines = "U+7EF5\tkTGH\t2013:3301\nU+5251\tkTGH\t2013:1800\nU+7F42\tkTGH\t2013:6000\n"
                            "U+4CE8\tkTGH\t2013:7000\nU+6708\tkTGH\t2013:0100\n"
                            "U+7DDC\tkSemanticVariant\tU+7DBF<kMatthews\n"
                            "U+5292\tkSemanticVariant\tU+528D<kMatthews\n"
                            "U+7516\tkSemanticVariant\tU+7F42<kMatthews U+4CE8<kMatthews\n"
                            "U+6708\tkZVariant\tU+2F8D3\n";

} // namespace

TEST(PoemCorpus, VariantsTakeTheirStandardFormAndSeveralCandidatesWaitForADecision) {
    OpenccData opencc;
    ASSERT_TRUE(opencc.load(FindOpenccDir()));
    UnihanData unihan;
    unihan.addText(kVariantLines);
    const VariantForms forms(unihan, opencc, {});
    EXPECT_EQ(forms.foldText("緜緜思远道，劒阁峥嵘"), "绵绵思远道，剑阁峥嵘");
    EXPECT_EQ(forms.fold(U'月'), U'月') << "a standard character stays";
    EXPECT_EQ(forms.foldText("甖"), "甖");
    const std::vector<Poem> poems{{"唐", "某", "题", "一甖酒", "全唐诗", 0}};
    EXPECT_EQ(UndecidedVariants(poems, forms), "甖(罂䳨)");

    const VariantForms decided(unihan, opencc, {{"甖", "罂"}});
    EXPECT_EQ(decided.foldText("一甖酒"), "一罂酒");
    EXPECT_EQ(UndecidedVariants(poems, decided), "");
}

TEST(PoemCorpus, TheAnthologyTextWinsAndEachPoemIsStoredOnce) {
    seldora::test::TempDir dir;
    using seldora::test::WriteText;
    WriteText(dir / "dist/mengxue/tangshisanbaishou.json", R"json({"title":"唐詩三百首","content":[
 {"type":"五言絕句","content":[
  {"chapter":"靜夜思","subchapter":null,"author":"李白","paragraphs":["床前明月光，疑是地上霜，","舉頭望明月，低頭思故鄉。"]},
  {"chapter":"怨情","subchapter":null,"author":"李白","paragraphs":["美人卷珠簾，深坐顰蛾眉。(顰 一作：蹙)","但見淚痕溼，不知心恨誰。"]}
 ]}]})json");
    WriteText(dir / "dist/quantangshi/唐诗三百首.json", R"([
 {"author":"李白","title":"靜夜思","paragraphs":["床前看月光，疑是地上霜。","舉頭望山月，低頭思故鄉。"]}
])");
    WriteText(dir / "dist/quantangshi/poet.tang.0.json", R"([
 {"author":"李白","title":"將進酒","paragraphs":["君不見黃河之水天上來，奔流到海不復回。","烹羊宰牛且爲樂，會須一飲三百杯。"]},
 {"author":"李白","title":"鼓吹曲辭 將進酒","paragraphs":["君不見黃河之水天上來，奔流到海不復回。","烹羊宰牛且爲樂，會須一飲三百盃。"]},
 {"author":"杜甫","title":"畫鷹","paragraphs":["素練風霜起，蒼鷹畫作殊。","\uFFFD身思狡兔，側目似愁胡。"]},
 {"author":"戴復古","title":"少算","paragraphs":["一\uE01C二三四，五六七八九。","天地玄黃色，宇宙洪荒時。"]},
 {"author":"王維","title":"送別","paragraphs":["山中相送罷，日暮掩柴扉。","春草年年綠，王孫歸不歸。"]},
 {"author":"王維","title":"送友","paragraphs":["山中相送罷，日暮掩柴扉。","春草年年綠，王孫歸不歸。"]},
 {"author":"王維","title":"相思","paragraphs":["紅豆生南國，春來發幾枝。","願君多采擷，此物最相思。"]}
])");
    WriteText(dir / "dist/rank/poet/poet.tang.rank.0.json", "[]");
    OpenccData opencc;
    ASSERT_TRUE(opencc.load(FindOpenccDir()));
    UnihanData unihan;
    unihan.addText(kVariantLines);
    PoemSelectionStats stats;
    const auto poems = FoldedDistinctPoems(SelectPoems(dir.path(), opencc, {}, &stats), VariantForms(unihan, opencc, {}),
                                           &stats);
    std::vector<std::string> keys;
    for (const auto& p : poems) keys.push_back(p.poet + " " + p.title);
    // The anthology's 静夜思 and its note-free 怨情; the other edition's 静夜思, the second 将进酒 (one
    // character apart), the same text again under another title and the damaged poems are left out.
    EXPECT_EQ(keys, (std::vector<std::string>{"李白 静夜思", "李白 怨情", "李白 将进酒", "王维 送别", "王维 相思"}));
    ASSERT_GE(poems.size(), 2u);
    EXPECT_EQ(poems[0].text, "床前明月光，疑是地上霜，\r\n举头望明月，低头思故乡。");
    EXPECT_EQ(poems[1].text, "美人卷珠帘，深坐颦蛾眉。\r\n但见泪痕湿，不知心恨谁。");
    EXPECT_EQ(stats.duplicates, 2);
    for (const auto& p : poems) {
        EXPECT_EQ(p.text.find("\uFFFD"), std::string::npos);
        EXPECT_EQ(p.text.find("\uE01C"), std::string::npos);
    }
}
