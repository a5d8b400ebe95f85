#include "core/lists/GeneratedNames.h"

#include "core/text/Utf8.h"

namespace seldora {

bool DeleteGeneratedNames(Dialogs& dialogs, NameDatabase& database, const std::string& surname,
                          bool announce) {
    const std::string s = RemoveSpaces(surname);
    if (!dialogs.confirm("删除后，姓氏【" + s + "】下已生成的所有名字将清空，建议筛选好后再删除，是否继续？",
                         "特别提示"))
        return false;
    const auto removed = database.isOpen() ? database.deleteNamesOfSurname(s) : std::nullopt;
    if (!removed) {
        // A failure is always said: the user would otherwise think the names are gone.
        dialogs.message("删除失败：" +
                            (database.isOpen() ? database.lastError() : std::string("数据库没有打开")),
                        "特别提示");
        return false;
    }
    if (announce) dialogs.message("删除完毕！", "特别提示");
    return true;
}

} // namespace seldora
