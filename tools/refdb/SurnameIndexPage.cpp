#include "tools/refdb/SurnameIndexPage.h"

#include "core/text/Gbk.h"
#include "core/text/Html.h"

std::string BuildSurnameIndexPage(seldora::SqliteConnection& db) {
    auto rows = db.query("SELECT 姓氏 FROM 姓氏起源 ORDER BY ID");
    std::string html = "<html>\r\n<head>\r\n<meta http-equiv=\"Content-Type\" content=\"text/html; charset=gb2312\">\r\n"
                       "<title>姓氏起源</title>\r\n</head>\r\n<body>\r\n<h2>姓氏起源</h2>\r\n<p>共收录 " +
                       std::to_string(rows.rowCount()) + " 个姓氏。</p>\r\n"
                       "<table cellpadding=4>\r\n";
    // Ten surnames a row, each a link named after itself.
    constexpr size_t kPerRow = 10;
    for (size_t i = 0; i < rows.rowCount(); ++i) {
        if (i % kPerRow == 0) html += "<tr>";
        const std::string surname = seldora::HtmlEscape(rows.field(i, size_t{0}));
        html += "<td><a name=\"" + surname + "\" href=\"#" + surname + "\">" + surname + "</a></td>";
        if (i % kPerRow == kPerRow - 1 || i + 1 == rows.rowCount()) html += "</tr>\r\n";
    }
    html += "</table>\r\n</body>\r\n</html>\r\n";
    return seldora::ToGbk(html);
}
