#pragma once
// The shipped database for a benchmark, unpacked into a private temporary file that goes with it, and the
// profile the generation benchmarks share.
#include "core/app/EmbeddedData.h"
#include "core/app/Files.h"
#include "core/db/NameDatabase.h"
#include "core/generation/GenerationRun.h"
#include "core/text/PackedBlob.h"

#include <filesystem>
#include <string>
#include <unistd.h>

namespace seldora {

class BenchDatabase {
public:
    BenchDatabase() {
        m_path = std::filesystem::temp_directory_path() / ("seldora-bench-" + std::to_string(getpid()) + ".dll");
        WriteFileAtomically(m_path, UnpackBlob(EmbeddedDatabaseImage()));
        m_db.open(m_path);
    }
    ~BenchDatabase() {
        m_db.close();
        std::error_code ec;
        for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(m_path.string() + suffix, ec);
    }
    NameDatabase& db() { return m_db; }

private:
    std::filesystem::path m_path;
    NameDatabase m_db;
};

// A boy's three-character name after 李.
inline GenerationSettings LiBoyThreeCharacters() {
    GenerationSettings settings;
    settings.surname = "李";
    settings.shape = NameShape::Boy3;
    settings.nameLength = "三字";
    return settings;
}

} // namespace seldora
