// refdb: builds the reference database image and the surname index page from data/ and the packages.
// Usage: refdb --data DIR --deps DIR --out DIR
#include "core/app/Files.h"
#include "core/db/NameDatabase.h"
#include "core/text/PackedBlob.h"
#include "tools/refdb/SurnameIndexPage.h"

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>

namespace fs = std::filesystem;
using namespace seldora;

namespace {

std::map<std::string, std::string> ParseArgs(int argc, char** argv) {
    std::map<std::string, std::string> args;
    for (int i = 1; i + 1 < argc; i += 2) args[argv[i]] = argv[i + 1];
    return args;
}

bool BuildDatabase(const fs::path& dbPath) {
    std::error_code ec;
    fs::remove(dbPath, ec);
    SqliteConnection db;
    if (!db.open(dbPath, true)) return false;
    db.executeScript("PRAGMA page_size=4096; PRAGMA journal_mode=OFF;");
    if (!db.executeScript(NameDatabaseSchema())) return false;
    db.executeScript("VACUUM;");
    return true;
}

} // namespace

int main(int argc, char** argv) {
    auto args = ParseArgs(argc, argv);
    if (!args.count("--out")) {
        std::fprintf(stderr, "usage: refdb --data DIR --deps DIR --out DIR\n");
        return 2;
    }
    const fs::path out = args["--out"];
    fs::create_directories(out);
    const fs::path dbPath = out / "newdata.db";
    if (!BuildDatabase(dbPath)) {
        std::fprintf(stderr, "refdb: cannot build %s\n", dbPath.c_str());
        return 1;
    }
    auto image = ReadFileBytes(dbPath);
    if (!image || !WriteFileAtomically(out / "newdata.pack", PackBlob(*image))) return 1;

    SqliteConnection db;
    db.open(dbPath);
    if (!WriteFileAtomically(out / "surname-index.htm", BuildSurnameIndexPage(db))) return 1;
    return 0;
}
