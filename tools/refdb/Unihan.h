#pragma once
// The fields of the Unicode Han database that the reference data is built from.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace refdb {

struct UnihanEntry {
    std::string totalStrokes;       // kTotalStrokes: "6" or "9 10" (zh-Hans value first)
    std::string rsKangXi;           // kRSKangXi: "85.3"
    std::string rsUnicode;          // kRSUnicode: "85.3", "120'.3"
    std::string rsAdobe;            // kRSAdobe_Japan1_6: "C+14832+96.4.13" (radical.written strokes.residual)
    std::string mandarin;           // kMandarin: "jiāng"
    std::string tghz2013;           // kTGHZ2013: "166.130:jiāng"
    std::string xhc1983;            // kXHC1983: "0559.040:jiāng"
    std::string hanyuPinyin;        // kHanyuPinyin: "31551.030:jiāng"
    std::string traditionalVariant; // kTraditionalVariant: "U+5F35"
    std::string simplifiedVariant;  // kSimplifiedVariant
    std::string compatibilityVariant; // kCompatibilityVariant: a compatibility ideograph's own character
    std::string semanticVariant;    // kSemanticVariant: "U+528D<kMatthews"
    std::string zVariant;           // kZVariant
    bool gb0 = false;               // kGB0: in GB 2312
    bool gb1 = false;               // kGB1: in GB 12345, the traditional counterpart of GB 2312
    bool tgh = false;               // kTGH: in the 2013 table of general standard characters (8,105)
    int tghNumber = 0;              // kTGH "2013:1234": the place in that table (1–3500 level 1, to 6500 level 2)
};

// A radical and the strokes outside it, parsed from "85.3" / "120'.3" / "96.-1".
struct RadicalStrokes {
    int radical = 0;
    bool simplifiedRadical = false; // the apostrophe: the radical in its simplified shape
    int residual = 0;
};

class UnihanData {
public:
    // Reads Unihan_*.txt.bz2 (or the unpacked .txt) from `dir`; false when a needed file is missing.
    bool load(const std::filesystem::path& dir, std::string* error = nullptr);
    // Adds the lines of one file's text (for tests and for the loader).
    void addText(std::string_view text);

    const UnihanEntry* find(char32_t cp) const;
    const std::unordered_map<char32_t, UnihanEntry>& entries() const { return m_entries; }

private:
    std::unordered_map<char32_t, UnihanEntry> m_entries;
};

// The place of a kTGH value ("2013:1234" -> 1234); 0 when it cannot be read.
int ParseStandardNumber(std::string_view field);
// Where the installed unicode-data package keeps the Unihan files.
std::filesystem::path FindUnihanDir();

// The first value of a space-separated field.
std::string FirstValue(std::string_view field);
// "U+5F35 U+5F20" -> the code points.
std::vector<char32_t> ParseCodePoints(std::string_view field);
// The first radical-stroke value of kRSKangXi / kRSUnicode.
std::optional<RadicalStrokes> ParseRadicalStrokes(std::string_view field);
// A glyph reading of kRSAdobe_Japan1_6: the radical, the strokes it is drawn with in that glyph and the
// strokes outside it. `sameGlyph` is the C kind (the glyph is the character's own, not a variant).
struct GlyphRadicalStrokes {
    bool sameGlyph = false;
    int radical = 0;
    int radicalStrokes = 0;
    int residual = 0;
};
std::vector<GlyphRadicalStrokes> ParseGlyphRadicalStrokes(std::string_view field);
// The first value of kTotalStrokes as a number, 0 when missing.
int ParseStrokeCount(std::string_view field);
// The readings of a kTGHZ2013 / kXHC1983 / kHanyuPinyin / kMandarin field in order, without duplicates:
// "1494.100:zhōng 1501.040:zhòng" -> zhōng, zhòng; "10028.100:zhōng,zhòng" -> zhōng, zhòng.
std::vector<std::string> ParseReadings(std::string_view field);

} // namespace refdb
