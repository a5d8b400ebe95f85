#include "tools/refdb/Unihan.h"

#include "core/app/Files.h"

#include <algorithm>
#include <bzlib.h>
#include <charconv>
#include <future>

namespace refdb {

namespace {

// The files and, through addText, the fields that are kept.
const char* const kFiles[] = {"Readings", "RadicalStrokeCounts", "IRGSources", "Variants", "OtherMappings"};

std::string* FieldSlot(UnihanEntry& e, std::string_view key) {
    if (key == "kTotalStrokes") return &e.totalStrokes;
    if (key == "kRSKangXi") return &e.rsKangXi;
    if (key == "kRSUnicode") return &e.rsUnicode;
    if (key == "kRSAdobe_Japan1_6") return &e.rsAdobe;
    if (key == "kMandarin") return &e.mandarin;
    if (key == "kTGHZ2013") return &e.tghz2013;
    if (key == "kXHC1983") return &e.xhc1983;
    if (key == "kHanyuPinyin") return &e.hanyuPinyin;
    if (key == "kTraditionalVariant") return &e.traditionalVariant;
    if (key == "kSimplifiedVariant") return &e.simplifiedVariant;
    if (key == "kCompatibilityVariant") return &e.compatibilityVariant;
    if (key == "kSemanticVariant") return &e.semanticVariant;
    if (key == "kZVariant") return &e.zVariant;
    return nullptr;
}

std::optional<std::string> Bunzip(const std::string& packed) {
    bz_stream bz{};
    if (BZ2_bzDecompressInit(&bz, 0, 0) != BZ_OK) return std::nullopt;
    std::string out;
    out.resize(packed.size() * 6 + 1024);
    bz.next_in = const_cast<char*>(packed.data());
    bz.avail_in = static_cast<unsigned>(packed.size());
    size_t produced = 0;
    int rc = BZ_OK;
    while (rc == BZ_OK) {
        if (produced == out.size()) out.resize(out.size() * 2);
        bz.next_out = out.data() + produced;
        bz.avail_out = static_cast<unsigned>(out.size() - produced);
        rc = BZ2_bzDecompress(&bz);
        produced = out.size() - bz.avail_out;
    }
    BZ2_bzDecompressEnd(&bz);
    if (rc != BZ_STREAM_END) return std::nullopt;
    out.resize(produced);
    return out;
}

std::optional<std::string> ReadUnihanFile(const std::filesystem::path& dir, const std::string& name) {
    const auto plain = dir / ("Unihan_" + name + ".txt");
    if (auto text = seldora::ReadFileBytes(plain)) return text;
    auto packed = seldora::ReadFileBytes(dir / ("Unihan_" + name + ".txt.bz2"));
    if (!packed) return std::nullopt;
    return Bunzip(*packed);
}

} // namespace

std::filesystem::path FindUnihanDir() {
    namespace fs = std::filesystem;
    for (const char* dir : {"/usr/share/unicode", "/usr/share/unicode-data", "/usr/share/unicode/ucd"})
        if (fs::exists(fs::path(dir) / "Unihan_Readings.txt.bz2") || fs::exists(fs::path(dir) / "Unihan_Readings.txt"))
            return dir;
    return "/usr/share/unicode";
}

bool UnihanData::load(const std::filesystem::path& dir, std::string* error) {
    // Unpacking is the slow part: the files unpack side by side, then their lines go in one by one.
    std::vector<std::future<std::optional<std::string>>> texts;
    for (const char* name : kFiles)
        texts.push_back(std::async(std::launch::async, [&dir, name] { return ReadUnihanFile(dir, name); }));
    bool ok = true;
    for (size_t i = 0; i < texts.size(); ++i) {
        auto text = texts[i].get();
        if (!text) {
            if (error) *error = "cannot read Unihan_" + std::string(kFiles[i]) + " in " + dir.string();
            ok = false;
            continue;
        }
        addText(*text);
    }
    return ok;
}

void UnihanData::addText(std::string_view text) {
    size_t pos = 0;
    while (pos < text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        if (line.size() < 3 || line[0] != 'U' || line[1] != '+') continue;
        const size_t tab1 = line.find('\t');
        const size_t tab2 = tab1 == std::string_view::npos ? tab1 : line.find('\t', tab1 + 1);
        if (tab2 == std::string_view::npos) continue;
        const std::string_view key = line.substr(tab1 + 1, tab2 - tab1 - 1);
        std::string_view value = line.substr(tab2 + 1);
        if (!value.empty() && value.back() == '\r') value.remove_suffix(1);
        uint32_t cp = 0;
        std::from_chars(line.data() + 2, line.data() + tab1, cp, 16);
        if (key == "kGB0" || key == "kGB1" || key == "kTGH") {
            UnihanEntry& e = m_entries[cp];
            (key == "kGB0" ? e.gb0 : key == "kGB1" ? e.gb1 : e.tgh) = true;
            if (key == "kTGH") e.tghNumber = ParseStandardNumber(value);
            continue;
        }
        UnihanEntry probe;
        if (!FieldSlot(probe, key)) continue;
        *FieldSlot(m_entries[cp], key) = std::string(value);
    }
}

const UnihanEntry* UnihanData::find(char32_t cp) const {
    auto it = m_entries.find(cp);
    return it == m_entries.end() ? nullptr : &it->second;
}

int ParseStandardNumber(std::string_view field) {
    const size_t colon = field.find(':');
    if (colon == std::string_view::npos) return 0;
    int number = 0;
    const char* end = field.data() + field.size();
    const auto [ptr, ec] = std::from_chars(field.data() + colon + 1, end, number);
    return ec == std::errc() && number > 0 ? number : 0;
}

std::string FirstValue(std::string_view field) {
    const size_t space = field.find(' ');
    return std::string(field.substr(0, space));
}

std::vector<char32_t> ParseCodePoints(std::string_view field) {
    std::vector<char32_t> out;
    size_t pos = 0;
    while ((pos = field.find("U+", pos)) != std::string_view::npos) {
        pos += 2;
        uint32_t cp = 0;
        auto [end, ec] = std::from_chars(field.data() + pos, field.data() + field.size(), cp, 16);
        if (ec == std::errc{}) out.push_back(cp);
        pos = static_cast<size_t>(end - field.data());
    }
    return out;
}

std::optional<RadicalStrokes> ParseRadicalStrokes(std::string_view field) {
    const std::string first = FirstValue(field);
    const size_t dot = first.find('.');
    if (first.empty() || dot == std::string::npos) return std::nullopt;
    RadicalStrokes rs;
    std::string radical = first.substr(0, dot);
    rs.simplifiedRadical = radical.find('\'') != std::string::npos;
    radical.erase(std::remove(radical.begin(), radical.end(), '\''), radical.end());
    const std::string residual = first.substr(dot + 1);
    if (std::from_chars(radical.data(), radical.data() + radical.size(), rs.radical).ec != std::errc{}) return std::nullopt;
    if (std::from_chars(residual.data(), residual.data() + residual.size(), rs.residual).ec != std::errc{})
        return std::nullopt;
    if (rs.radical < 1 || rs.radical > 214) return std::nullopt;
    return rs;
}

std::vector<GlyphRadicalStrokes> ParseGlyphRadicalStrokes(std::string_view field) {
    std::vector<GlyphRadicalStrokes> out;
    size_t pos = 0;
    while (pos < field.size()) {
        size_t end = field.find(' ', pos);
        if (end == std::string_view::npos) end = field.size();
        const std::string_view token = field.substr(pos, end - pos);
        pos = end + 1;
        // "C+14832+96.4.13": kind, glyph number, radical.radical strokes.residual
        const size_t plus = token.rfind('+');
        if (token.size() < 2 || token[1] != '+' || plus == std::string_view::npos) continue;
        GlyphRadicalStrokes g;
        g.sameGlyph = token[0] == 'C';
        const char* p = token.data() + plus + 1;
        const char* last = token.data() + token.size();
        int* slots[] = {&g.radical, &g.radicalStrokes, &g.residual};
        bool ok = true;
        for (int i = 0; i < 3 && ok; ++i) {
            auto [next, ec] = std::from_chars(p, last, *slots[i]);
            ok = ec == std::errc{} && (i == 2 ? next == last : next < last && *next == '.');
            p = next + 1;
        }
        if (ok && g.radical >= 1 && g.radical <= 214) out.push_back(g);
    }
    return out;
}

int ParseStrokeCount(std::string_view field) {
    const std::string first = FirstValue(field);
    int n = 0;
    std::from_chars(first.data(), first.data() + first.size(), n);
    return n;
}

std::vector<std::string> ParseReadings(std::string_view field) {
    std::vector<std::string> out;
    size_t pos = 0;
    while (pos < field.size()) {
        size_t end = field.find(' ', pos);
        if (end == std::string_view::npos) end = field.size();
        std::string_view token = field.substr(pos, end - pos);
        pos = end + 1;
        const size_t colon = token.find(':');
        if (colon != std::string_view::npos) token = token.substr(colon + 1);
        size_t p = 0;
        while (p <= token.size()) {
            size_t comma = token.find(',', p);
            if (comma == std::string_view::npos) comma = token.size();
            std::string reading(token.substr(p, comma - p));
            if (!reading.empty() && std::find(out.begin(), out.end(), reading) == out.end())
                out.push_back(std::move(reading));
            p = comma + 1;
        }
    }
    return out;
}

} // namespace refdb
