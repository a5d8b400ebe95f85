#include "core/chars/Dictionary.h"

#include "core/app/Files.h"
#include "core/db/NameDatabase.h"
#include "core/text/Gbk.h"
#include "core/text/Html.h"
#include "core/text/PackedBlob.h"
#include "core/text/Utf8.h"

#include <mutex>

namespace seldora {

std::filesystem::path DictionaryPage(NameDatabase& db, std::string_view character, std::filesystem::path file) {
    const std::string c = RemoveSpaces(character);
    if (!c.empty() && file.empty()) {
        std::error_code ec;
        file = std::filesystem::temp_directory_path(ec) / "temp单字.htm";
    }
    if (file.empty()) return file;
    const QueryResult rows = db.query("SELECT jijie, xiangjie FROM 字典 WHERE zi = ? LIMIT 1", {c});
    // The page declares its encoding so that a browser shows the GBK bytes as Chinese. The text stands in a
    // body: text straight after the head is taken for part of it, and the page's first line went missing.
    const std::string page = "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=gb2312\">"
                             "</head><body>" + rows.field(0, size_t{0}) + "\r\n" + rows.field(0, size_t{1}) +
                             "</body></html>";
    WriteFileAtomically(file, ToGbk(page));
    return file;
}

bool IsKnownSurname(NameDatabase& db, std::string_view surname) {
    std::lock_guard guard(db.lock());
    return db.query("SELECT 1 FROM 姓氏起源 WHERE 姓氏 = ? LIMIT 1", {RemoveSpaces(surname)}).rowCount() > 0;
}

std::string LeadingSurname(NameDatabase& db, std::string_view fullName) {
    const auto chars = Utf8Characters(RemoveSpaces(fullName));
    if (chars.empty()) return {};
    // A compound surname leaves at least one character for the given name.
    if (chars.size() >= 3 && IsKnownSurname(db, chars[0] + chars[1])) return chars[0] + chars[1];
    return chars[0];
}

std::string SurnameOfListedName(NameDatabase* db, std::string_view currentSurname, std::string_view fullName) {
    const std::string name = RemoveSpaces(fullName), current = RemoveSpaces(currentSurname);
    if (!current.empty() && name.rfind(current, 0) == 0) return current;
    if (db && db->isOpen()) return LeadingSurname(*db, name);
    const auto chars = Utf8Characters(name);
    return chars.empty() ? std::string() : chars[0];
}

std::string SurnameOrigin(NameDatabase& db, std::string_view surname) {
    std::lock_guard guard(db.lock());
    const QueryResult rows = db.query("SELECT 内容 FROM 姓氏起源 WHERE 姓氏 = ? LIMIT 1", {RemoveSpaces(surname)});
    if (rows.rowCount() == 0) return {};
    return FromGbk(UnpackBlob(rows.field(0, size_t{0})));
}

std::string SurnameOriginPage(std::string_view surname, std::string_view origin) {
    const std::string name = HtmlEscape(surname);
    const std::string text = origin.empty() ? "<p>本库暂无“" + name + "”姓的起源资料。</p>" : std::string(origin);
    return "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=gb2312\">"
           "<title>" + name + "姓起源</title></head><body><p><a href=\"#\">返回姓氏列表</a></p><h2>" + name +
           "姓起源</h2>" + text + "</body></html>";
}

} // namespace seldora
