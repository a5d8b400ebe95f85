#include "core/lists/ListExport.h"

#include "core/app/Files.h"
#include "core/text/Gbk.h"
#include "core/text/Utf8.h"

#include <filesystem>

namespace seldora {

namespace {

constexpr const char* kCsvHeader =
    "序号,名字,汉字拼音,汉字五行,汉字笔画,康熙笔画,天格,人格,地格,外格,总格,评分";
constexpr const char* kHorizontalBar = "\u2015";
constexpr int kColumns = 8;
// Columns 5 and 6 (from 1) hold the stroke counts.
constexpr bool IsStrokeColumn(size_t i) {
    return i == 4 || i == 5;
}

std::string Cell(const std::vector<std::string>& row, size_t i) {
    return i < row.size() ? row[i] : std::string();
}

std::string ReplaceDashes(std::string text) {
    std::string out;
    for (const char c : text) {
        if (c == '-')
            out += kHorizontalBar;
        else
            out += c;
    }
    return out;
}

// TextWidth of the GBK form of a UTF-8 text; plain ASCII is its own GBK form, which spares the
// conversion for most cells of a list.
int WidthOf(const std::string& text) {
    for (const char c : text)
        if (static_cast<unsigned char>(c) >= 0x80) return TextWidth(ToGbk(text));
    return TextWidth(text);
}

// The text followed by spaces up to width w, measured without its own spaces.
std::string Padded(const std::string& text, int width) {
    const int fill = width - WidthOf(RemoveSpaces(text));
    return fill > 0 ? text + std::string(static_cast<size_t>(fill), ' ') : text;
}

} // namespace

std::vector<std::string> ListRow(int number, const NameRecord& r) {
    return {std::to_string(number), r.name, r.pinyin, r.elements, r.strokes, r.kangxi, r.grids,
            std::to_string(r.score)};
}

std::vector<std::string> ListTitles(bool highScoreList) {
    return {"序号",
            "名字",
            "汉字拼音",
            "汉字五行",
            "汉字笔画",
            "康熙笔画",
            highScoreList ? "五格_天人地外总" : "五格",
            "评分"};
}

ListContents ListOfRecords(const std::vector<NameRecord>& records, bool highScoreList) {
    ListContents list{ListTitles(highScoreList), {}};
    list.rows.reserve(records.size());
    int number = 0;
    for (const NameRecord& r : records)
        list.rows.push_back(ListRow(++number, r));
    return list;
}

int TextWidth(std::string_view gbk) {
    int n = 0;
    bool inside = false; // after the first byte of a two-byte character
    for (const char c : gbk) {
        const auto b = static_cast<unsigned char>(c);
        const bool wide = b >= 0x80 || b == '\r' || b == '\n';
        if (!wide || inside) ++n;
        if (wide) inside = !inside;
    }
    return n;
}

std::string CsvText(const ListContents& list) {
    std::string text = std::string(kCsvHeader) + "\r\n";
    for (const auto& row : list.rows) {
        for (size_t i = 0; i < kColumns; ++i) {
            if (i > 0) text += ',';
            text += IsStrokeColumn(i) ? ReplaceDashes(Cell(row, i)) : Cell(row, i);
        }
        text += "\r\n";
    }
    return text;
}

std::string ColumnText(const ListContents& list) {
    static constexpr int kTitleWidths[kColumns] = {16, 16, 16, 16, 8, 16, 8, 8};
    std::string text;
    for (size_t i = 0; i < kColumns; ++i)
        text += Padded(Cell(list.titles, i), kTitleWidths[i]);
    text += "\r\n";
    for (const auto& row : list.rows) {
        for (size_t i = 0; i < kColumns; ++i)
            text += Padded(Cell(row, i), 16);
        text += "\r\n";
    }
    return text;
}

std::string ExportBytes(const ListContents& list, ExportFormat format) {
    return ToGbk(format == ExportFormat::Csv ? CsvText(list) : ColumnText(list));
}

const char* ExportFilter(ExportFormat format) {
    return format == ExportFormat::Csv ? "*.csv" : "*.txt";
}

ExportOutcome WriteExport(const std::string& path, const ListContents& list, ExportFormat format) {
    ExportOutcome out;
    std::error_code error;
    if (path.empty() || path.back() == '/' || std::filesystem::is_directory(path, error)) {
        out.problem = FileErrorText(std::make_error_code(std::errc::is_a_directory)) + "（" + path + "）";
        return out;
    }
    out.file = path;
    if (out.file.extension().empty()) out.file += format == ExportFormat::Csv ? ".csv" : ".txt";
    ListContents written = list;
    std::erase_if(written.rows, [](const std::vector<std::string>& row) {
        return row.size() > 1 && !GbkHoldsText(row[1]);
    });
    out.leftOut = static_cast<int>(list.rows.size() - written.rows.size());
    if (!WriteFileAtomically(out.file, ExportBytes(written, format), &error))
        out.problem = FileErrorText(error) + "（" + out.file.string() + "）";
    return out;
}

std::string ExportDoneMessage(const ExportOutcome& outcome) {
    if (outcome.leftOut == 0) return "导出成功　　";
    return "导出成功，" + std::to_string(outcome.leftOut) + " 个名字含 GBK 无法表示的字，未导出";
}

bool ExportList(Dialogs& dialogs, const ListContents& list, ExportFormat format) {
    const auto path = dialogs.saveFile(kExportDialogTitle, {}, ExportFilter(format));
    if (!path || path->empty()) return false;
    const ExportOutcome outcome = WriteExport(*path, list, format);
    if (!outcome.problem.empty()) {
        dialogs.message("导出失败：" + outcome.problem, "特别提示");
        return false;
    }
    dialogs.message(ExportDoneMessage(outcome), "特别提示");
    return true;
}

std::string StarNamesText(const std::vector<std::vector<std::string>>& rows) {
    std::string text;
    for (const auto& row : rows) {
        for (size_t column : {1, 3, 4, 5, 6, 7})
            text += "  " + Cell(row, column);
        text += "\r\n";
    }
    return text;
}

} // namespace seldora
