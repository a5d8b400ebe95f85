#pragma once
// Saving a report list of names as it is shown: a comma-separated file for spreadsheets or a
// column-aligned text file, both GBK without a byte-order mark, lines ended by CR LF.
#include "core/app/Dialogs.h"
#include "core/db/NameRecord.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace seldora {

// What a report list shows: its eight column titles and its rows of eight cells, in list order (UTF-8).
struct ListContents {
    std::vector<std::string> titles;
    std::vector<std::vector<std::string>> rows;
};

// The eight cells a report list shows for a stored name: its row number, then 名字, 汉字拼音, 汉字五行,
// 汉字笔画, 康熙笔画, 五格 and 评分.
std::vector<std::string> ListRow(int number, const NameRecord& record);
// The column titles of a report list; the high-score list titles its grid column "五格_天人地外总".
std::vector<std::string> ListTitles(bool highScoreList);
// A list of stored names numbered from 1, as the list of that mode shows it after a reload.
ListContents ListOfRecords(const std::vector<NameRecord>& records, bool highScoreList);

enum class ExportFormat { Csv, Text };

// The width of GBK bytes as the text layout counts it: a two-byte character and an ASCII character count 1.
int TextWidth(std::string_view gbk);

// The whole file as UTF-8 text. CSV: a fixed header, then the cells joined by ","; every "-" of the two
// stroke columns becomes U+2015 so a spreadsheet does not read 7-8-4 as a date. Text: each title and
// cell followed by spaces up to its column's width.
std::string CsvText(const ListContents& list);
std::string ColumnText(const ListContents& list);

// The file's bytes: the text of the format in GBK.
std::string ExportBytes(const ListContents& list, ExportFormat format);

// The caption of the save dialog and its filter per format.
inline constexpr const char* kExportDialogTitle = "导出资料";
const char* ExportFilter(ExportFormat format);

// The export buttons: asks for the file, writes it through a temporary file and a rename, and reports.
// Returns whether a file was written (a cancelled dialog writes and says nothing).
bool ExportList(Dialogs& dialogs, const ListContents& list, ExportFormat format);

// What writing an export did: the file written, the names left out because GBK (the files' encoding, the
// one their readers open them with) cannot hold one of their characters, and the reason when nothing was
// written.
struct ExportOutcome {
    std::filesystem::path file;
    int leftOut = 0;
    std::string problem;
};

// Writes the export to `path`, the format's extension added when the name has none; a folder is refused.
ExportOutcome WriteExport(const std::string& path, const ListContents& list, ExportFormat format);
// What the user is told after a written export.
std::string ExportDoneMessage(const ExportOutcome& outcome);

// "复制名字": per row two spaces before each of 名字, 汉字五行, 汉字笔画, 康熙笔画, 五格 and 评分, then CR
// LF.
std::string StarNamesText(const std::vector<std::vector<std::string>>& rows);

} // namespace seldora
