#pragma once
#include "core/db/Sqlite.h"

#include <string>

// The surname index page: every surname of 姓氏起源 as a link, in the table's order; GBK HTML.
std::string BuildSurnameIndexPage(seldora::SqliteConnection& db);
