#pragma once
// "删除已生成名字": clearing the stored names of a surname after the user's confirmation.
#include "core/app/Dialogs.h"
#include "core/db/NameDatabase.h"

#include <string>

namespace seldora {

// Asks "删除后，姓氏【S】下已生成的所有名字将清空…" (S = `surname` without spaces) and deletes on OK.
// With `announce` the outcome is shown: "删除完毕！", or "删除失败：" and the reason. Returns whether the
// names were deleted (false when cancelled or failed).
bool DeleteGeneratedNames(Dialogs& dialogs, NameDatabase& database, const std::string& surname,
                          bool announce);

} // namespace seldora
