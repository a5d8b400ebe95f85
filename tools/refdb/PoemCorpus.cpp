#include "tools/refdb/PoemCorpus.h"

#include "core/app/Files.h"
#include "core/text/Utf8.h"
#include "tools/refdb/VariantForms.h"

#include <algorithm>
#include <future>
#include <optional>
#include <nlohmann/json.hpp>
#include <set>
#include <unordered_set>

namespace refdb {

const std::vector<std::string>& kPoemDynasties = seldora::PoemDynasties();

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// One object of the corpus files, flattened: its text fields, its lists of texts and its numbers.
// Nested objects are skipped. Reading the files this way, without building a document tree, keeps the
// hundreds of megabytes of the corpus from turning into millions of small allocations.
struct FlatObject {
    std::map<std::string, std::string> texts;
    std::map<std::string, std::vector<std::string>> lists;
    std::map<std::string, double> numbers;
};

class FlatObjectReader : public nlohmann::json_sax<json> {
public:
    std::vector<FlatObject> objects;

    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t v) override { return number(static_cast<double>(v)); }
    bool number_unsigned(number_unsigned_t v) override { return number(static_cast<double>(v)); }
    bool number_float(number_float_t v, const string_t&) override { return number(v); }
    bool binary(binary_t&) override { return true; }
    bool string(string_t& v) override {
        if (m_depth == 2 && m_objectOpen) objects.back().texts[m_key] = std::move(v);
        else if (m_depth == 3 && m_inList) objects.back().lists[m_key].push_back(std::move(v));
        return true;
    }
    bool key(string_t& k) override {
        if (m_depth == 2) m_key = std::move(k);
        return true;
    }
    bool start_object(std::size_t) override {
        ++m_depth;
        // Objects of the top-level array; a file holding one object counts as an array of one.
        if (m_depth == 1 || (m_depth == 2 && m_topArray)) {
            objects.emplace_back();
            m_objectOpen = true;
            m_depth = 2;
        }
        return true;
    }
    bool end_object() override {
        if (m_depth == 2) m_objectOpen = false;
        m_depth = m_depth == 2 ? (m_topArray ? 1 : 0) : m_depth - 1;
        return true;
    }
    bool start_array(std::size_t) override {
        if (m_depth == 0) {
            m_topArray = true;
            m_depth = 1;
            return true;
        }
        ++m_depth;
        m_inList = m_depth == 3;
        return true;
    }
    bool end_array() override {
        --m_depth;
        m_inList = m_depth == 3;
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

private:
    bool number(double v) {
        if (m_depth == 2 && m_objectOpen) objects.back().numbers[m_key] = v;
        return true;
    }
    int m_depth = 0;
    bool m_topArray = false, m_objectOpen = false, m_inList = false;
    std::string m_key;
};

std::vector<FlatObject> ReadObjects(const fs::path& file) {
    auto bytes = seldora::ReadFileBytes(file);
    if (!bytes) return {};
    FlatObjectReader reader;
    if (!json::sax_parse(*bytes, &reader)) return {};
    return std::move(reader.objects);
}

std::string Str(const FlatObject& o, const std::string& key) {
    auto it = o.texts.find(key);
    return it == o.texts.end() ? std::string{} : it->second;
}

std::vector<std::string> Lines(const FlatObject& o) {
    for (const char* key : {"paragraphs", "content", "para"})
        if (auto it = o.lists.find(key); it != o.lists.end()) return it->second;
    return {};
}

// A poem as found, before conversion and the duplicate check.
struct Candidate {
    std::string dynasty, poet, title, source;
    std::vector<std::string> lines;
    double score = 0;
};

// The editors' notes and stage directions in brackets ("(遍 一作：徧)", "[通“事”]", "(云)") are no part
// of the text.
std::string WithoutNotes(const std::string& text) {
    static const std::set<std::string> open = {"（", "(", "[", "〔", "［"}, close = {"）", ")", "]", "〕", "］"};
    const std::vector<std::string> chars = seldora::Utf8Characters(text);
    std::string out;
    for (size_t i = 0; i < chars.size(); ++i) {
        if (!open.count(chars[i])) {
            out += chars[i];
            continue;
        }
        size_t end = i + 1;
        while (end < chars.size() && !close.count(chars[end])) ++end;
        if (end == chars.size()) return text; // an unclosed bracket: leave the text for the damage check
        i = end;
    }
    return out;
}

bool Damaged(const std::string& text) {
    // Gaps and editorial marks of the corpus: □ for a lost character, [ ] and （ ） around variants.
    for (const char* mark : {"□", "[", "]", "〔", "{", "（", "("})
        if (text.find(mark) != std::string::npos) return true;
    return false;
}

size_t Characters(const std::vector<std::string>& lines) {
    size_t n = 0;
    for (const auto& l : lines) n += seldora::Utf8Length(l);
    return n;
}

bool UsableRankedPoem(const Candidate& c) {
    if (c.title.empty() || c.title.rfind("句", 0) == 0 || c.lines.size() < 2) return false;
    if (c.poet.empty() || c.poet == "不詳" || c.poet == "無名氏" || c.poet == "佚名" || c.poet == "无名氏") return false;
    if (Damaged(c.poet) || Damaged(c.title)) return false;
    for (const auto& l : c.lines)
        if (Damaged(l)) return false;
    return Characters(c.lines) <= 300;
}

double Popularity(const FlatObject& rank) {
    double best = -1;
    for (const char* engine : {"baidu", "so360", "bing", "bing_en", "google"}) {
        auto it = rank.numbers.find(engine);
        const double v = it != rank.numbers.end() ? it->second : 0.0;
        best = best < 0 ? v : std::min(best, v);
    }
    return std::max(best, 0.0);
}

// The files "<stem>.<n>.json" of a folder with their numbers, in number order.
std::vector<std::pair<long, fs::path>> NumberedFiles(const fs::path& dir, const std::string& stem) {
    std::vector<std::pair<long, fs::path>> files;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(dir, ec)) {
        const std::string name = e.path().filename().string();
        if (name.rfind(stem + ".", 0) != 0 || e.path().extension() != ".json") continue;
        const std::string number = name.substr(stem.size() + 1, name.size() - stem.size() - 6);
        if (number.empty() || !std::all_of(number.begin(), number.end(), ::isdigit)) continue;
        files.emplace_back(std::stol(number), e.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

// Poems of a ranked collection with the popularity of each; `titleKey` is "title" or "rhythmic".
std::vector<Candidate> RankedCollection(const fs::path& dir, const std::string& stem, const fs::path& rankDir,
                                        const std::string& rankStem, const std::string& titleKey,
                                        const std::string& dynasty, const std::string& source) {
    std::vector<Candidate> out;
    for (const auto& [number, file] : NumberedFiles(dir, stem)) {
        const auto poems = ReadObjects(file);
        const auto ranks = ReadObjects(rankDir / (rankStem + "." + std::to_string(number) + ".json"));
        // The rank files follow the poem files, but not always line for line: match by poet and title.
        std::map<std::pair<std::string, std::string>, std::vector<double>> byKey;
        for (const auto& r : ranks) byKey[{Str(r, "author"), Str(r, titleKey)}].push_back(Popularity(r));
        std::map<std::pair<std::string, std::string>, size_t> used;
        for (const auto& p : poems) {
            Candidate c{dynasty, Str(p, "author"), Str(p, titleKey), source, Lines(p), 0};
            auto it = byKey.find({c.poet, c.title});
            if (it != byKey.end()) {
                size_t& n = used[{c.poet, c.title}];
                if (n < it->second.size()) c.score = it->second[n++];
            }
            out.push_back(std::move(c));
        }
    }
    // Most popular first; the stable sort keeps the file order among equals.
    std::stable_sort(out.begin(), out.end(), [](const Candidate& a, const Candidate& b) { return a.score > b.score; });
    return out;
}

std::vector<Candidate> WholeCollection(const fs::path& file, const std::string& dynasty, const std::string& source,
                                       const std::string& poet = {}) {
    std::vector<Candidate> out;
    for (const auto& p : ReadObjects(file)) {
        Candidate c{dynasty, poet.empty() ? Str(p, "author") : poet, Str(p, "title"), source, Lines(p), 0};
        // Lyrics without a title of their own are named by tune and first clause (菩萨蛮·小山重叠金明灭).
        const std::string tune = Str(p, "rhythmic");
        if (!tune.empty() && c.title.find("·") == std::string::npos && !c.lines.empty())
            c.title = tune + "·" + FirstClause(c.lines.front());
        if (c.title.empty()) c.title = tune;
        if (!Str(p, "section").empty()) c.source += "/" + Str(p, "section");
        out.push_back(std::move(c));
    }
    return out;
}

// One separator between tune and first clause: the corpus writes some titles with "・".
std::string NormalTitle(const std::string& title) {
    std::string t = CollapseSpaces(title);
    for (size_t at; (at = t.find("・")) != std::string::npos;) t.replace(at, std::string("・").size(), "·");
    return t;
}

// The replacement character and private-use code points stand where the corpus lost a character: such a
// text cannot be shown or read as it was written.
bool HasUnreadableCharacter(const std::string& text) {
    size_t pos = 0;
    while (pos < text.size()) {
        const char32_t cp = seldora::DecodeUtf8(text, pos);
        if (cp == 0xFFFD || (cp >= 0xE000 && cp <= 0xF8FF) || cp >= 0xF0000) return true;
    }
    return false;
}

class Collector {
public:
    Collector(const OpenccData& opencc, PoemSelectionStats* stats) : m_opencc(opencc), m_stats(stats) {}

    // Adds the candidate unless its poet already has a poem of that title; returns whether it was added.
    bool add(const Candidate& c, const std::string& alternativeTitle = {}) {
        if (c.lines.empty()) return false;
        Poem p;
        p.dynasty = c.dynasty;
        p.source = c.source.substr(0, c.source.find('/'));
        p.popularity = c.score;
        p.poet = CollapseSpaces(m_opencc.toSimplified(c.poet));
        p.title = NormalTitle(m_opencc.toSimplified(c.title));
        if (p.poet.empty() || p.title.empty()) return false;
        if (m_keys.count({p.poet, p.title})) {
            if (alternativeTitle.empty()) return false;
            p.title = NormalTitle(m_opencc.toSimplified(c.title + "·" + alternativeTitle));
            if (m_keys.count({p.poet, p.title})) return false;
        }
        for (size_t i = 0; i < c.lines.size(); ++i) {
            if (i) p.text += "\r\n";
            p.text += m_opencc.toSimplified(CollapseSpaces(WithoutNotes(c.lines[i])));
        }
        if (HasUnreadableCharacter(p.text) || HasUnreadableCharacter(p.poet) || HasUnreadableCharacter(p.title))
            return false;
        m_keys.insert({p.poet, p.title});
        if (m_stats) {
            ++m_stats->perDynasty[p.dynasty];
            ++m_stats->perSource[c.source.substr(0, c.source.find('/'))];
        }
        m_poems.push_back(std::move(p));
        return true;
    }

    int count(const std::string& dynasty) const {
        return static_cast<int>(std::count_if(m_poems.begin(), m_poems.end(),
                                              [&](const Poem& p) { return p.dynasty == dynasty; }));
    }
    std::vector<Poem> take() { return std::move(m_poems); }

private:
    const OpenccData& m_opencc;
    PoemSelectionStats* m_stats;
    std::set<std::pair<std::string, std::string>> m_keys;
    std::vector<Poem> m_poems;
};

// The prose anthology files each piece under "朝代：作者"; the dynasties the other collections do not reach
// are taken from it.
std::optional<std::string> ProseDynasty(const std::string& dynasty) {
    static const std::map<std::string, std::string> windowDynasty = {
        {"先秦", "先秦"}, {"兩漢", "汉"}, {"魏晉", "魏晋"}, {"南北朝", "南北朝"}, {"明代", "明"}};
    auto it = windowDynasty.find(dynasty);
    if (it == windowDynasty.end()) return std::nullopt;
    return it->second;
}

// "魏晉：西晉·李密 " → 李密, "兩漢：劉向 撰" → 劉向; an anonymous piece goes under its book (《國語》 → 國語).
std::string ProseAuthor(const std::string& author, const std::string& source) {
    std::string name = CollapseSpaces(author);
    if (auto at = name.find("："); at != std::string::npos) name = name.substr(at + std::string("：").size());
    if (auto at = name.rfind("·"); at != std::string::npos) name = name.substr(at + std::string("·").size());
    if (auto at = name.find(' '); at != std::string::npos) name = name.substr(0, at);
    if (name != "佚名") return name;
    std::string book;
    for (const std::string& c : seldora::Utf8Characters(source))
        if (c != "《" && c != "》") book += c;
    return book.empty() ? name : book;
}

// The pieces of a mengxue anthology, filed by volume: {"content": [{"content": [piece, …]}, …]}.
std::vector<json> AnthologyPieces(const fs::path& file) {
    std::vector<json> pieces;
    auto bytes = seldora::ReadFileBytes(file);
    if (!bytes) return pieces;
    const json doc = json::parse(*bytes, nullptr, false);
    if (!doc.is_object() || !doc.contains("content") || !doc["content"].is_array()) return pieces;
    for (const auto& volume : doc["content"]) {
        if (!volume.is_object() || !volume.contains("content") || !volume["content"].is_array()) continue;
        for (const auto& piece : volume["content"])
            if (piece.is_object()) pieces.push_back(piece);
    }
    return pieces;
}

// The mengxue edition of 唐诗三百首: the text every reader knows (床前明月光), its editors' notes in
// brackets ("(顰 一作：蹙)") taken out later with the other notes.
std::vector<Candidate> TangAnthology(const fs::path& file) {
    std::vector<Candidate> out;
    for (const json& piece : AnthologyPieces(file)) {
        Candidate c{"唐", piece.value("author", ""), piece.value("chapter", ""), "唐诗三百首", {}, 0};
        // Some notes run over several lines ("(回乐", "一作：回乐", "）"): they go before the lines are cut.
        std::string text;
        for (const auto& line : piece.value("paragraphs", std::vector<std::string>{})) text += line + "\n";
        text = WithoutNotes(text);
        for (size_t from = 0, at; (at = text.find('\n', from)) != std::string::npos; from = at + 1)
            if (const std::string line = text.substr(from, at - from); !CollapseSpaces(line).empty())
                c.lines.push_back(line);
        if (!c.lines.empty()) out.push_back(std::move(c));
    }
    return out;
}

std::vector<Candidate> ProseAnthology(const fs::path& file) {
    std::vector<Candidate> out;
    for (const json& piece : AnthologyPieces(file)) {
        const std::string author = piece.value("author", "");
        const auto dynasty = ProseDynasty(author.substr(0, author.find("：")));
        if (!dynasty) continue;
        Candidate c{*dynasty, ProseAuthor(author, piece.value("source", "")), piece.value("chapter", ""),
                    "古文观止", {}, 0};
        for (const auto& line : piece.value("paragraphs", std::vector<std::string>{})) {
            if (Damaged(WithoutNotes(line))) {
                c.lines.clear();
                break;
            }
            if (!CollapseSpaces(line).empty()) c.lines.push_back(line);
        }
        if (!c.lines.empty()) out.push_back(std::move(c));
    }
    return out;
}

std::string ChuciDynasty(const std::string& author) {
    // 楚辞 gathers the 战国 poets and the 汉 writers who followed them.
    return author == "屈原" || author == "宋玉" || author == "景差" ? "先秦" : "汉";
}

} // namespace

std::string FirstClause(const std::string& line) {
    std::string out;
    size_t pos = 0;
    while (pos < line.size()) {
        const size_t start = pos;
        const char32_t cp = seldora::DecodeUtf8(line, pos);
        if (!seldora::IsHanCodePoint(cp)) {
            if (!out.empty()) break;
            continue;
        }
        out.append(line, start, pos - start);
    }
    return out;
}

std::string HanSequence(const std::string& text) {
    std::string out;
    size_t pos = 0;
    while (pos < text.size()) {
        const size_t start = pos;
        if (seldora::IsHanCodePoint(seldora::DecodeUtf8(text, pos))) out.append(text, start, pos - start);
    }
    return out;
}

namespace {

bool SameReadingOfOnePoem(const std::u32string& a, const std::u32string& b) {
    if (a.size() != b.size()) return false;
    size_t differ = 0;
    const size_t allowed = std::max<size_t>(2, a.size() / 20);
    for (size_t i = 0; i < a.size() && differ <= allowed; ++i) differ += a[i] != b[i];
    return differ <= allowed;
}

} // namespace

std::vector<Poem> FoldedDistinctPoems(std::vector<Poem> poems, const VariantForms& forms, PoemSelectionStats* stats) {
    std::vector<Poem> out;
    out.reserve(poems.size());
    std::unordered_set<std::string> seen;
    // A poet's poem found again under another title (将进酒 / 鼓吹曲辞 将进酒) often reads a word or two
    // differently (樽 / 尊): the same length with at most one character in twenty changed is the same poem.
    std::map<std::pair<std::string, size_t>, std::vector<std::u32string>> byPoet;
    for (Poem& p : poems) {
        p.text = forms.foldText(p.text);
        const std::string han = HanSequence(p.text);
        std::u32string codes;
        seldora::ForEachCodePoint(han, [&codes](char32_t cp) { codes += cp; });
        auto& kin = byPoet[{p.poet, codes.size()}];
        const bool again = !seen.insert(han).second ||
                           std::any_of(kin.begin(), kin.end(),
                                       [&codes](const std::u32string& k) { return SameReadingOfOnePoem(k, codes); });
        if (again) {
            if (stats) {
                ++stats->duplicates;
                --stats->perDynasty[p.dynasty];
            }
            continue;
        }
        kin.push_back(std::move(codes));
        out.push_back(std::move(p));
    }
    return out;
}

std::string CollapseSpaces(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    bool space = false;
    for (char ch : text) {
        if (ch == ' ' || ch == '\t' || ch == '\n' || ch == '\r') {
            space = !out.empty();
            continue;
        }
        if (space) out += ' ';
        space = false;
        out += ch;
    }
    return out;
}

std::vector<Poem> SelectPoems(const fs::path& pkg, const OpenccData& opencc, const PoemTargets& targets,
                              PoemSelectionStats* stats) {
    const fs::path dist = pkg / "dist";
    if (!fs::exists(dist)) return {};

    // The three ranked collections are the bulk of the reading; they load side by side.
    auto tangShi = std::async(std::launch::async, [&] {
        return RankedCollection(dist / "quantangshi", "poet.tang", dist / "rank/poet", "poet.tang.rank", "title",
                                "唐", "全唐诗");
    });
    auto songShi = std::async(std::launch::async, [&] {
        return RankedCollection(dist / "quantangshi", "poet.song", dist / "rank/poet", "poet.song.rank", "title",
                                "宋", "全宋诗");
    });
    auto songCi = RankedCollection(dist / "songci", "ci.song", dist / "rank/ci", "ci.song.rank", "rhythmic", "宋",
                                   "全宋词");

    Collector poems(opencc, stats);
    // 先秦 and 汉: the two classic anthologies whole.
    for (auto& c : WholeCollection(dist / "shijing/shijing.json", "先秦", "诗经", "诗经"))
        poems.add(c, c.source.substr(c.source.find('/') + 1));
    for (auto c : WholeCollection(dist / "chuci/chuci.json", "", "楚辞")) {
        c.dynasty = ChuciDynasty(c.poet);
        poems.add(c);
    }
    // 曹操's poems open the literature of 建安 and stand with 魏晋, as the anthologies of that age file them.
    for (auto& c : WholeCollection(dist / "caocaoshiji/caocao.json", "魏晋", "曹操诗集", "曹操")) poems.add(c);
    // 先秦, 汉, 魏晋, 南北朝 and 明 pieces of the prose anthology (its 唐 and 宋 pieces are left out: the
    // poems of those dynasties are many).
    for (auto& c : ProseAnthology(dist / "mengxue/guwenguanzhi.json")) poems.add(c);

    // 唐: 唐诗三百首 (the mengxue edition first: where the two editions differ, its text is the known one),
    // the lyrics of the Five Dynasties (花间集, 南唐二主词), then 全唐诗 by rank.
    // The anthology's poems keep the popularity that 全唐诗 records for the same poet and title.
    auto tang = tangShi.get();
    std::map<std::pair<std::string, std::string>, double> tangRanks;
    for (const auto& c : tang) tangRanks.try_emplace({c.poet, c.title}, c.score);
    auto ranked = [&tangRanks](Candidate c) {
        if (auto it = tangRanks.find({c.poet, c.title}); it != tangRanks.end()) c.score = it->second;
        return c;
    };
    for (auto& c : TangAnthology(dist / "mengxue/tangshisanbaishou.json")) poems.add(ranked(c));
    for (auto& c : WholeCollection(dist / "quantangshi/唐诗三百首.json", "唐", "唐诗三百首")) poems.add(ranked(c));
    std::vector<fs::path> huajian;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(dist / "wudaishici/huajianji", ec))
        if (e.path().filename().string().find("-juan") != std::string::npos) huajian.push_back(e.path());
    std::sort(huajian.begin(), huajian.end());
    for (const auto& f : huajian)
        for (auto& c : WholeCollection(f, "唐", "花间集")) poems.add(c, FirstClause(c.lines.front()));
    for (auto& c : WholeCollection(dist / "wudaishici/nantang/poetrys.json", "唐", "南唐二主词"))
        poems.add(c, FirstClause(c.lines.front()));

    // 宋词: 宋词三百首, then 全宋词 by rank.
    int ci = 0;
    for (auto& c : WholeCollection(dist / "songci/宋词三百首.json", "宋", "宋词三百首")) poems.add(c);
    for (auto c : songCi) {
        if (targets.songCi >= 0 && ci >= targets.songCi) break;
        if (c.lines.empty()) continue;
        c.title = c.title + "·" + FirstClause(c.lines.front());
        if (UsableRankedPoem(c) && poems.add(c)) ++ci;
    }

    // 全唐诗 and 全宋诗 taken together, the best ranked first (唐 before 宋 among equals).
    std::vector<Candidate> shi = std::move(tang);
    const size_t tangCount = shi.size();
    for (auto& c : songShi.get()) shi.push_back(std::move(c));
    std::stable_sort(shi.begin(), shi.end(), [](const Candidate& a, const Candidate& b) { return a.score > b.score; });
    int rankedShi = 0;
    for (const auto& c : shi) {
        if (rankedShi >= targets.rankedShi) break;
        if (UsableRankedPoem(c) && poems.add(c)) ++rankedShi;
    }

    // 元: short pieces (小令) of named authors, in the order of the collection.
    for (const auto& c : WholeCollection(dist / "yuanqu/yuanqu.json", "元", "元曲")) {
        if (poems.count("元") >= targets.yuan) break;
        if (c.poet.find("《") != std::string::npos || c.poet == "无名氏") continue;
        if (Characters(c.lines) > 120 || c.lines.size() < 2 || Damaged(c.title)) continue;
        poems.add(c);
    }

    // 清: 纳兰性德.
    for (auto& c : WholeCollection(dist / "nalanxingde/纳兰性德诗集.json", "清", "纳兰性德诗集")) poems.add(c);

    if (stats) stats->rankedCandidates = static_cast<int>(tangCount + songCi.size());
    return poems.take();
}

} // namespace refdb
