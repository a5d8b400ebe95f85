#pragma once
// The database the program carries, unpacked into a temporary data folder, with its numerology tables.
#include "core/app/DataFolder.h"
#include "core/app/EmbeddedData.h"
#include "core/db/NameDatabase.h"
#include "core/numerology/NumerologyTables.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace seldora::test {

class ShippedDatabase {
public:
    ShippedDatabase() {
        EnsureDataFiles(m_dir.path(), EmbeddedDatabaseImage(), EmbeddedSurnameIndexPage());
        EXPECT_TRUE(m_db.open(m_dir.path() / kDatabaseFileName));
    }
    NameDatabase& db() { return m_db; }
    NumerologyTables& tables() { return m_tables; }

private:
    TempDir m_dir;
    NameDatabase m_db;
    NumerologyTables m_tables{m_db};
};

} // namespace seldora::test
