#include "core/ziwei/ZiWeiHints.h"

#include "core/calendar/Ganzhi.h"
#include "core/text/Utf8.h"
#include "core/ziwei/ZiWeiTables.h"

#include <array>
#include <set>

namespace seldora {

namespace {

// By the palace's place counted from 命宫 (0 … 11), in the order of PalaceName.
constexpr std::array<const char*, 12> kPalaceMeanings = {
    "看性格、天赋与一生的大方向，是全盘的起点。",
    "看与父母长辈的缘分，也看读书与考试。",
    "看精神生活、兴趣爱好和内心是否安宁。",
    "看居住环境、家宅与不动产。",
    "看学业与事业的走向，适合做什么样的事。",
    "看朋友、同学、同事和合作伙伴。",
    "看外出、远行和在外面的际遇。",
    "看体质强弱，哪些方面要多留意身体。",
    "看理财的能力与方式。",
    "看与子女的缘分，也看晚辈。",
    "看感情与婚姻。",
    "看与兄弟姐妹的关系。"};

struct Meaning {
    const char* mark;
    const char* words;
};

constexpr Meaning kTransformations[] = {
    {"禄", "化禄：顺遂、有收获，这颗星的长处更容易发挥。"},
    {"权", "化权：有主见、能掌控，做事有魄力。"},
    {"科", "化科：名声好、有贵人，读书考试较顺。"},
    {"忌", "化忌：这方面容易有波折，要多用心经营。"}};

constexpr Meaning kBrightness[] = {
    {"庙", "庙：星曜力量最强，长处发挥得最充分。"},
    {"旺", "旺：星曜力量较强。"},
    {"平", "平：星曜力量一般。"},
    {"陷", "陷：星曜力量较弱，长处不易显现。"}};

constexpr Meaning kStages[] = {
    {"长生", "长生：如初生，生机开始萌发。"},  {"沐浴", "沐浴：如婴儿洗浴，尚不稳定。"},
    {"冠带", "冠带：渐渐成形，开始有模样。"},  {"临官", "临官：成熟自立，能担当。"},
    {"帝旺", "帝旺：最旺盛的阶段。"},          {"衰", "衰：由盛转缓，宜守成。"},
    {"病", "病：气力减弱，宜休养。"},          {"死", "死：气势停歇。"},
    {"墓", "墓：收藏积蓄，也主内敛。"},        {"绝", "绝：旧的结束，新的未来。"},
    {"胎", "胎：新的开始在孕育。"},            {"养", "养：在滋养中成长。"}};

std::string Plain(const std::string& text) { return RemoveSpaces(Trim(text)); }

const char* MeaningOf(const Meaning* table, size_t count, const std::string& mark) {
    for (size_t i = 0; i < count; ++i)
        if (mark == table[i].mark) return table[i].words;
    return nullptr;
}

} // namespace

std::string ZiWeiPalaceHint(const ZiWeiChart& c, int branch) {
    if (branch < 1 || branch > 12) return {};
    const PalaceCell& cell = c.cell(branch);
    const int k = WrapBranch(branch - c.mingPalace + 1) - 1;
    const std::string name = Plain(PalaceName(k));
    std::string hint = name + "（" + BranchText(branch) + "）：" + kPalaceMeanings[static_cast<size_t>(k)];
    if (branch == c.mingPalace) hint += "\n命宫：全盘最重要的一宫，代表宝宝自己。";
    if (branch == c.bodyPalace) hint += "\n身宫在此：后天努力的重心，年纪越长作用越明显。";
    const std::string period = Trim(cell.field(3));
    if (!period.empty()) hint += "\n大限 " + period + " 岁：这十年的运势主要看这一宫。";

    std::set<std::string> transformations, brightness;
    std::string stars;
    for (int number : cell.stars) {
        const ZiWeiStar& star = c.star(number);
        stars += (stars.empty() ? "" : "、") + star.name;
        if (!star.transformation.empty()) transformations.insert(star.transformation);
        if (const std::string b = Plain(star.brightness); !b.empty()) brightness.insert(b);
    }
    hint += stars.empty() ? "\n星曜：本宫没有星曜，可参看对面的宫位。" : "\n星曜：" + stars;
    for (const Meaning& m : kTransformations)
        if (transformations.count(m.mark)) hint += std::string("\n") + m.words;
    for (const Meaning& m : kBrightness)
        if (brightness.count(m.mark)) hint += std::string("\n") + m.words;
    if (const char* stage = MeaningOf(kStages, std::size(kStages), Plain(cell.field(15))))
        hint += std::string("\n十二长生 ") + stage;
    return hint;
}

const char* ZiWeiCentreHint() {
    return "盘中央是宝宝的出生资料：阳历、阴历、四柱、五行局，以及命主和身主。\n"
           "把鼠标停在四周的宫位上，可以看到每一宫的说明。";
}

const char* ZiWeiGuideText() {
    return "紫微看盘说明\n\n"
           "1、全盘由十二个宫位围成一圈，每一宫管人生的一个方面，例如命宫看性格，夫妻宫看感情，"
           "财帛宫看理财。浅黄底色的是命宫，宫名后写“身”的是身宫。\n"
           "2、宫内竖排的是星曜：紫色的是十四颗主星，蓝色的是辅星，灰色的是杂曜。星名下的彩色方块是"
           "四化——禄（顺遂）、权（掌控）、科（名声）、忌（波折）；再下面的庙、旺、平、陷表示星曜力量的强弱。\n"
           "3、每一宫下方中间的数字是大限：例如“6-15”表示6岁到15岁这十年主要看这一宫。右上角是十二长生，"
           "说明这一宫的气势处在成长还是休养的阶段。\n"
           "4、盘中央是出生资料和五行局。\n\n"
           "紫微斗数是传统文化中的一种推算方法，结果仅供参考和娱乐，宝宝的未来靠的是陪伴与教育。";
}

} // namespace seldora
