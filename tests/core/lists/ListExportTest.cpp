// The CSV and text export files byte for byte, and the export's dialog flow.
#include "core/lists/ListExport.h"
#include "core/app/Files.h"
#include "core/text/Gbk.h"
#include "support/FakeDialogs.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

using namespace seldora;

namespace {

const std::vector<std::string> kRow = {"1",     "张三丰",  "zhang san feng ", "火-金-水",
                                       "7-3-4", "11-3-18", "12,14,21,19,32",  "95"};

ListContents OneRow(bool highScore = false) {
    return {ListTitles(highScore), {kRow}};
}

std::string Lines(std::initializer_list<std::string> lines) {
    std::string text;
    for (const auto& l : lines)
        text += l + "\r\n";
    return text;
}

} // namespace

TEST(ListExport, CsvIsGbkWithAFixedHeaderAndBarsOnlyInTheStrokeColumns) {
    const std::string bytes = ExportBytes(OneRow(), ExportFormat::Csv);
    EXPECT_EQ(bytes,
              ToGbk(Lines({"序号,名字,汉字拼音,汉字五行,汉字笔画,康熙笔画,天格,人格,地格,外格,总格,评分",
                           "1,张三丰,zhang san feng ,火-金-水,7―3―4,11―3―18,12,14,21,19,32,95"})));
    EXPECT_NE(bytes.find("7\xA8\x44"
                         "3\xA8\x44"
                         "4"),
              std::string::npos)
        << "U+2015 is A8 44 in GBK";
    EXPECT_NE(bytes.find("\xBB\xF0-\xBD\xF0-\xCB\xAE"), std::string::npos) << "the element dashes stay";
    EXPECT_NE(bytes.substr(0, 3), "\xEF\xBB\xBF") << "no byte-order mark";
}

TEST(ListExport, TextPadsTitlesAndCellsToTheirWidths) {
    const std::string text = ColumnText(OneRow());
    const std::string title = "序号" + std::string(14, ' ') + "名字" + std::string(14, ' ') + "汉字拼音" +
                              std::string(12, ' ') + "汉字五行" + std::string(12, ' ') + "汉字笔画" +
                              std::string(4, ' ') + "康熙笔画" + std::string(12, ' ') + "五格" +
                              std::string(6, ' ') + "评分" + std::string(6, ' ');
    // The pinyin is measured without its spaces, so its column runs wider by them.
    const std::string row = "1" + std::string(15, ' ') + "张三丰" + std::string(13, ' ') + "zhang san feng " +
                            std::string(4, ' ') + "火-金-水" + std::string(11, ' ') + "7-3-4" +
                            std::string(11, ' ') + "11-3-18" + std::string(9, ' ') + "12,14,21,19,32" +
                            std::string(2, ' ') + "95" + std::string(14, ' ');
    EXPECT_EQ(text, Lines({title, row}));
    EXPECT_EQ(ExportBytes(OneRow(), ExportFormat::Text), ToGbk(text));
}

TEST(ListExport, TheHighScoreGridTitleFillsItsColumnAlready) {
    const std::string text = ColumnText({ListTitles(true), {}});
    EXPECT_NE(text.find("五格_天人地外总评分"), std::string::npos);
    EXPECT_EQ(CsvText({ListTitles(true), {}}), CsvText({ListTitles(false), {}})) << "the CSV header is fixed";
}

TEST(ListExport, TextWidthCountsACharacterOfTwoHighBytesOnce) {
    const std::pair<std::string, int> cases[] = {
        {"序号", 2}, {"五格_天人地外总", 8}, {"95", 2}, {"", 0}, {"a张b", 3}, {"\r\n", 1}};
    for (const auto& [text, width] : cases)
        EXPECT_EQ(TextWidth(ToGbk(text)), width) << text;
}

TEST(ListExport, CopiedStarNamesAreOneLinePerRowWithoutPinyinOrNumber) {
    const std::vector<std::vector<std::string>> rows = {
        kRow, {"2", "张明", "zhang ming ", "火-水", "7-8", "11-8", "12,19,9,2,19", "80"}};
    EXPECT_EQ(StarNamesText(rows), "  张三丰  火-金-水  7-3-4  11-3-18  12,14,21,19,32  95\r\n"
                                   "  张明  火-水  7-8  11-8  12,19,9,2,19  80\r\n");
    EXPECT_EQ(StarNamesText({}), "");
}

TEST(ListExport, TheSaveDialogDecidesWhatIsWrittenAndTheMessageSaysWhatHappened) {
    test::TempDir dir;
    test::FakeDialogs dialogs;
    // Cancelled: nothing written, nothing said beyond the dialog itself.
    EXPECT_FALSE(ExportList(dialogs, OneRow(), ExportFormat::Csv));
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].title, "导出资料");

    // A name without extension gets the format's; an existing file is replaced.
    test::WriteText(dir / "names.txt", "old");
    dialogs.saveAnswers = {(dir / "names").string()};
    EXPECT_TRUE(ExportList(dialogs, {ListTitles(false), {}}, ExportFormat::Text));
    EXPECT_EQ(ReadFileBytes(dir / "names.txt"), ToGbk(ColumnText({ListTitles(false), {}})));
    EXPECT_EQ(dialogs.messages.back().text, "导出成功　　");
    EXPECT_EQ(dialogs.messages.back().title, "特别提示");

    // A folder that cannot be written: the failure and its reason, and no file.
    const auto locked = dir / "locked";
    std::filesystem::create_directory(locked);
    ::chmod(locked.c_str(), 0555);
    const bool rootCanWrite = ::access(locked.c_str(), W_OK) == 0;
    dialogs.saveAnswers = {(locked / "a.csv").string()};
    if (!rootCanWrite) {
        EXPECT_FALSE(ExportList(dialogs, OneRow(), ExportFormat::Csv));
        EXPECT_EQ(dialogs.messages.back().text.rfind("导出失败：没有写入权限", 0), 0u)
            << dialogs.messages.back().text;
    }
    // A target that is a folder fails for everybody, root included.
    std::filesystem::create_directory(dir / "taken.csv");
    dialogs.saveAnswers = {(dir / "taken.csv").string()};
    EXPECT_FALSE(ExportList(dialogs, OneRow(), ExportFormat::Csv));
    EXPECT_EQ(dialogs.messages.back().text.rfind("导出失败：同名的文件夹已存在", 0), 0u);
    EXPECT_NE(dialogs.messages.back().text, "导出成功　　");
    ::chmod(locked.c_str(), 0755);
}
