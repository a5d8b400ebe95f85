// Our own explanations of name characters in data/dictionary. Every character the classic, high-score
// and star runs can draw must have one: the score report's "名一/名二/名三" buttons show its page, and a
// proposed name whose page is blank leaves the parent with nothing to read.
#include "core/text/Gbk.h"
#include "core/text/Utf8.h"
#include "tools/refdb/RecordFile.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

using namespace refdb;

namespace {

// The four drawing pools of the generation runs, character for character as the runs use them.
constexpr std::string_view kMalePool =
    "耀镇浚卓立咏麟霆柏正楠青峰涛子星雷驰智斌启华力宏城武畅贤齐文瑄家玮朝亦儒建景渝春杰绍洋恩俊驹志靖伦秋凯卫健"
    "铭顺国荣业嘉良元廷格润辉同祥中信炫基达百强亚纶宗泽安海翰航豪浩恒弘鸿佳坚剑江金京敬军钧康乐磊利凌亮龙茂民明"
    "鸣宁鹏平谦清庆仁榕善盛世松泰腾天维伟翔新光广彬波博才昌超琛辰晨成承诚德东栋飞风刚兴熙雄旭学毅永勇友裕哲振政"
    "希锋郴钢罡翦朗梁林朋若树思锡曦言岩炎宸纯霏枫烽桂寒汉瀚杭皓衡虹桦慧锦君骏峻隽杉鑫锌霖阳帆滨森源权西禹羲楚河"
    "仲兆克勤彪威廉贯键品坤狄少颂颖侨震岳云心冠皇司伊聪协尊尧彦圣宥澄生灿杜群义佑宇崴大秦道晏经钟以雨升劲然逸臣"
    "蓝喜田山奕迅奇隆祖传有富申行孝全可意唯任冰彰满钦诗馨崇月惜琦如白川乾冬肖叶语晖晓曜泉敏捷锐桐益煦勋玄瑞惟奋"
    "穆多坦龄灵路遥衷宵真仪雪忆澜夏翎昆书澈柳霄霜翼斯杨豫慈欧凡轩沛芹普庭睿乔啸欣笑楷欢依颀淳鸥鹰谨颜侠英誉肃励"
    "翱笛御韬竹纪怡艾尼苏酥巍莜栩溪昊陆沈帅唱琤程岑迪丞佐则劭宙宣宰庚晁暠珺珹琒琩琮琸瑎璟璥瑜竣绪莱铎铖铠铸铿骥"
    "诤慕冀骞勰涵淏澎澔濮濯灏韩飒飙飚儋喆弛弢旲旻昮晟晸滕炅炜煜煊墨和蔚悦允羽洁峯丽爽韵赫霁昱涤映采焱恺纳歆瑾赋"
    "亘纬焕铄琪萌定名植曙征潇译琥弦彤丹远张忠贝围觉米辛嵩醒丰梓骁虎轮玉为洲声峥粤菲艺泳吴赵烨陈觅琳栎挺予歌苗连"
    "宽易溢巴甲邵方圆红秀";
constexpr std::string_view kFemalePool =
    "爱白宝贝蓓碧璧冰采彩婵初春纯聪翠代黛丹蝶冬娥儿尔凡梵芳飞菲芬风枫凤芙馥桂海含涵寒菡荷红华骅桦欢卉惠慧姬佳嘉"
    "姣娇洁婕金锦瑾菁晶静娟筠苛可兰岚蓝澜乐蕾莉丽荔怜琳灵玲凌菱柳露璐玛曼眉梅美媚梦觅妙茗慕娜南妮念凝盼沛佩飘平"
    "萍琦琪绮千茜倩巧芹琴勤青卿清晴琼安荣容蓉融柔如蕊瑞睿若莎珊诗书淑舒双霜爽水烁丝思松素桃婷彤宛婉琬薇苇文雯希"
    "惜霞夏贤娴香向霄小晓笑欣新馨秀萱旋雪雅娅妍琰彦艳雁燕阳洋瑶叶伊依仪宜怡以忆艺亦易逸英莺迎滢颖影映咏友幼宇羽"
    "雨语玉毓元园苑媛瑗月悦阅云芸韵昭贞珍真之芝芷竹紫茵桐嫒葆范斐扉郡萌孟楠屏苹情铃庆苏棠璇瑜盈莹樱瑛兴沁圆杏姿"
    "花敏皎幽一芊子心鸣天悠翔宁令昕润帆玫迪茹恬柯笛任蛟葵卓林絮泽豆辰缦普仙霏姗晨朵湘玥蕙葶咪丁蜜轩茱蔓靓冉楚艾"
    "芩漫淇绵苗草钰亚粟东靖路灿盛淼淮赐单宣知航相旖颜滨明窍顺研荃信筱筌曦凯胜乃戴鸿亮诺涛琍泉黎奇甜显彭赵潘珞尹"
    "阿幂维嫣倪俐宋旭唯奕畅函岑韦君意志懿乔恩伦德韶童萃棋家玮熙颂庭祖洛莲恭泳玟利智歆蔚虹柏基瑄玹颐纶施镁谨慈丞"
    "蔷圣星轶梓斯俪";
constexpr std::string_view kStarMalePool =
    "耀扬镇浚卓立咏麟霆柏正楠青峰涛子星雷驰智斌启华力宏城武畅贤齐文瑄家玮朝亦儒建景渝春杰绍洋恩俊驹志靖伦秋凯卫"
    "健铭顺国荣业嘉良元廷格润辉同祥中信炫基达百强亚纶宗泽禹哲羲楚河伟广仲兆克勤浩彪威廉贯键品超霖坤狄少世颂颖松"
    "仁侨震岳豪云心冠希皇明司翰伊维聪栋梁乐协尊尧民学彦圣宥澄庆生灿森杜群义佑康永军翔宇崴承旭大东秦敬腾道晏经天"
    "宁钟以雨升劲然逸臣蓝喜鸿田山奕迅奇德龙隆祖传雄兴有朋富安申行孝全定纬名航晓植汉峻曙光征潇肃译勇晨钧琥思成鸣"
    "弦淳晟彤亮丹远张忠贝京寒围睿泉磊波觉米辛博嵩灏昊谦帆凡轩君源醒毅丰梓骁陆虎友啸涵依轮炜玉为洲笑夏声任振诚平"
    "树峥粤坦菲可锋艺泳辰茂剑吴飞赵雪阳烨陈觅和琳栎鑫挺海冰佳弘予歌苗连洁誉滕炅鹏宽迪唯易枫溢巴甲刚邵栩方圆红秀";
constexpr std::string_view kStarFemalePool =
    "思琦凯琪岚雅芝心如倩文碧卓妍敏之若琳胜美雪诗曼小乃瑾璐戴含鸿一巧亮诺涛靓伊琍惜亦菲艺莹泉圆帆黎澜艾苏宇映冉"
    "奇楠雨莎甜显萌彭赵柯潘姬阳珞尹阿冬丁白幂勤维湘娅嫣清念沁婕咪晴悦倪俐笑爽庆新宋旭妙梦舒唯柳朵元筱奕畅蕾黛冰"
    "函岑彤妮韦君静雯韵子淇颖意涵志玲懿辰萱乔恩秀娜采洁怡仪玉慧伦依婷希德容迎紫丽欣韶童真萃纯绮莉棋金燕家茹芸以"
    "轩芳茜璇钰语晨凌芹晓玮熙宝馨姿颂娴毓芬嘉珍庭苇祖贤宁洛施瑶棠莲凤娇咏书茵恭泳贞玟亚蕙利智林蓉歆惠忆蔚佩安媛"
    "虹青柏基英海媚瑄可盈云玹珊颐纶镁琴谨华慈沛丞兰薇蔷彩桦菁昕晶乐圣芊羽初星轶佳凝梓儿卿斯春俪桃艳丹";

std::set<std::string> PoolCharacters() {
    std::set<std::string> all;
    for (auto pool : {kMalePool, kFemalePool, kStarMalePool, kStarFemalePool})
        for (auto& c : seldora::Utf8Characters(pool)) all.insert(c);
    return all;
}

const std::vector<Record>& Explanations() {
    static const std::vector<Record> records =
        ReadRecordFolder(std::string(SELDORA_SOURCE_DIR) + "/data/dictionary");
    return records;
}

bool IsTonedVowel(char32_t cp) {
    static const std::u32string toned = U"āáǎàēéěèīíǐìōóǒòūúǔùǖǘǚǜńňǹḿ";
    return toned.find(cp) != std::u32string::npos;
}

// A reading line: pinyin syllables separated by commas, at least one carrying a tone mark (a neutral-tone
// reading such as "zi" may stand beside a toned one, never alone).
bool IsReadingLine(std::string_view line) {
    bool toned = false, plain = true;
    seldora::ForEachCodePoint(line, [&](char32_t cp) {
        if (IsTonedVowel(cp)) toned = true;
        else if (!((cp >= U'a' && cp <= U'z') || cp == U'ü' || cp == U' ' || cp == U',' || cp == U'，')) plain = false;
    });
    return toned && plain;
}

// Every character is ASCII or two bytes in GBK: the page is stored and shown as GBK, and a character outside
// it would turn into a four-byte GB18030 sequence that a gb2312 page shows as garbage.
bool FitsGbk(const std::string& text) {
    return static_cast<int>(seldora::ToGbk(text).size()) == seldora::GbkLength(text);
}

// What is wrong with one record, in words; empty when it can go into the dictionary as it is.
std::vector<std::string> Problems(const Record& r) {
    std::vector<std::string> out;
    const std::string zi = r.first("zi");
    if (seldora::Utf8Characters(zi).size() != 1) out.push_back("@zi is not one character");
    for (const char* field : {"jijie", "xiangjie"})
        if (r.joined(field, "").find_first_not_of(" \t") == std::string::npos) out.push_back(std::string("empty @") + field);
    if (!r.first("jijie").empty() && !IsReadingLine(r.first("jijie")))
        out.push_back("first line of @jijie is not a toned reading");
    for (const auto& [name, lines] : r.fields)
        for (const auto& line : lines) {
            // The loader joins the lines itself; markup typed into the text would be shown as literal tags.
            if (line.find('<') != std::string::npos) out.push_back("'<' in @" + name);
            if (!FitsGbk(line)) out.push_back("character outside GBK in @" + name);
        }
    return out;
}

std::string Describe(const Record& r, const std::vector<std::string>& problems) {
    std::string s = "record at line " + std::to_string(r.line) + " (" + r.first("zi") + "):";
    for (const auto& p : problems) s += " " + p + ";";
    return s;
}

} // namespace

TEST(DictionaryContent, PoolConstantsHoldTheDrawnCharacters) {
    struct Case {
        std::string_view pool;
        size_t distinct;
    };
    for (const Case& c : {Case{kMalePool, 540}, Case{kFemalePool, 431}, Case{kStarMalePool, 318}, Case{kStarFemalePool, 260}}) {
        const auto chars = seldora::Utf8Characters(c.pool);
        EXPECT_EQ(chars.size(), c.distinct);
        EXPECT_EQ(std::set<std::string>(chars.begin(), chars.end()).size(), c.distinct) << "a pool repeats a character";
    }
    EXPECT_EQ(PoolCharacters().size(), 779u);
}

TEST(DictionaryContent, ProblemsNamesEachFault) {
    struct Case {
        const char* text;
        std::vector<std::string> problems;
    };
    const std::vector<Case> cases = {
        {"@zi 浩\n@jijie\nhào\n1. 水势盛大。\n@xiangjie\n寓意胸怀博大。\n", {}},
        {"@zi 子\n@jijie\nzǐ，zi\n1. 儿女。\n@xiangjie\n古雅。\n", {}},
        {"@zi 浩\n@jijie\nhao\n1. 水势盛大。\n@xiangjie\n寓意。\n", {"first line of @jijie is not a toned reading"}},
        {"@zi 浩\n@jijie\n1. 水势盛大。\n@xiangjie\n寓意。\n", {"first line of @jijie is not a toned reading"}},
        {"@zi 浩\n@jijie\nhào\n@xiangjie\n\n", {"empty @xiangjie"}},
        {"@zi 浩然\n@jijie\nhào\n@xiangjie\n寓意。\n", {"@zi is not one character"}},
        {"@zi 浩\n@jijie\nhào<br>1. 水势盛大。\n@xiangjie\n寓意。\n",
         {"first line of @jijie is not a toned reading", "'<' in @jijie"}},
        {"@zi 浩\n@jijie\nhào\n@xiangjie\n寓意 😀\n", {"character outside GBK in @xiangjie"}},
    };
    for (const auto& c : cases) {
        const auto records = ParseRecords(c.text);
        ASSERT_EQ(records.size(), 1u) << c.text;
        EXPECT_EQ(Problems(records[0]), c.problems) << c.text;
    }
}

TEST(DictionaryContent, EveryRecordIsWellFormed) {
    ASSERT_FALSE(Explanations().empty()) << "no records in data/dictionary";
    for (const auto& r : Explanations()) {
        const auto problems = Problems(r);
        EXPECT_TRUE(problems.empty()) << Describe(r, problems);
    }
}

TEST(DictionaryContent, EveryPoolCharacterHasExactlyOneExplanation) {
    std::map<std::string, int> count;
    for (const auto& r : Explanations()) ++count[r.first("zi")];
    std::string missing, repeated;
    for (const auto& c : PoolCharacters()) {
        const int n = count.count(c) ? count.at(c) : 0;
        if (n == 0) missing += c;
        if (n > 1) repeated += c;
    }
    // One line each rather than 779 failures, so a half-written folder says plainly what is left.
    EXPECT_TRUE(missing.empty()) << "no explanation for " << seldora::Utf8Length(missing) << " characters: " << missing;
    EXPECT_TRUE(repeated.empty()) << "more than one record for: " << repeated;
}
