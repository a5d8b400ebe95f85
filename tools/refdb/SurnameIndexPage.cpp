#include "tools/refdb/SurnameIndexPage.h"

#include "core/text/Gbk.h"

std::string BuildSurnameIndexPage(seldora::SqliteConnection& db) {
    auto rows = db.query("SELECT 姓氏 FROM 姓氏起源 ORDER BY ID");
    std::string html = "<html>\r\n<head>\r\n<meta http-equiv=\"Content-Type\" content=\"text/html; charset=gb2312\">\r\n"
                       "<title>姓氏起源</title>\r\n</head>\r\n<body>\r\n<h2>姓氏起源</h2>\r\n<p>\r\n";
    for (size_t i = 0; i < rows.rowCount(); ++i) {
        const std::string surname = rows.field(i, size_t{0});
        html += "<a href=\"#" + surname + "\">" + surname + "</a>&nbsp;\r\n";
    }
    html += "</p>\r\n</body>\r\n</html>\r\n";
    return seldora::ToGbk(html);
}
