// refdb: builds the reference database image, the character tables and the surname index page from
// data/ and the installed packages (Unihan, OpenCC, ibus-table-wubi, chinese-poetry).
// Usage: refdb --data DIR --deps DIR --out DIR [--unihan DIR] [--opencc DIR] [--wubi FILE]
#include "core/app/Files.h"
#include "core/db/Sqlite.h"
#include "core/text/PackedBlob.h"
#include "tools/refdb/BuildReport.h"
#include "tools/refdb/CharFacts.h"
#include "tools/refdb/CharTablesBlob.h"
#include "tools/refdb/ContentTables.h"
#include "tools/refdb/DictionaryRows.h"
#include "tools/refdb/ImageBuilder.h"
#include "tools/refdb/PoemCorpus.h"
#include "tools/refdb/ReportNoteFiles.h"
#include "tools/refdb/SurnameIndexPage.h"
#include "tools/refdb/VariantForms.h"
#include "tools/refdb/WubiCodes.h"
#include "tools/refdb/YearFortuneFile.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <future>
#include <map>
#include <string>

namespace fs = std::filesystem;
using namespace refdb;

namespace {

std::map<std::string, std::string> ParseArgs(int argc, char** argv) {
    std::map<std::string, std::string> args;
    for (int i = 1; i + 1 < argc; i += 2) args[argv[i]] = argv[i + 1];
    return args;
}

int Fail(const std::string& message) {
    std::fprintf(stderr, "refdb: %s\n", message.c_str());
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    const auto started = std::chrono::steady_clock::now();
    auto args = ParseArgs(argc, argv);
    if (!args.count("--out") || !args.count("--data") || !args.count("--deps")) {
        std::fprintf(stderr, "usage: refdb --data DIR --deps DIR --out DIR [--unihan DIR] [--opencc DIR] [--wubi FILE]\n");
        return 2;
    }
    const fs::path data = args["--data"];
    const fs::path out = args["--out"];
    const fs::path poetry = fs::path(args["--deps"]) / "poetry/node_modules/chinese-poetry";
    fs::create_directories(out);
    std::string error;

    OpenccData opencc;
    if (!opencc.load(args.count("--opencc") ? fs::path(args["--opencc"]) : FindOpenccDir(), &error))
        return Fail(error + " (install the Debian package opencc: scripts/install-deps)");
    if (!fs::exists(poetry / "package.json"))
        return Fail("the poetry corpus is missing in " + poetry.string() + " (run scripts/install-deps)");
    // The poems need only OpenCC; they are chosen while the character tables are built.
    PoemSelectionStats poemStats;
    auto poems = std::async(std::launch::async, [&] { return SelectPoems(poetry, opencc, {}, &poemStats); });

    UnihanData unihan;
    if (!unihan.load(args.count("--unihan") ? fs::path(args["--unihan"]) : FindUnihanDir(), &error))
        return Fail(error + " (install the Debian package unicode-data)");
    const RadicalTable radicals = RadicalTable::load(data / "chars/radicals.tsv");
    if (!radicals.complete()) return Fail("data/chars/radicals.tsv does not hold all 214 radicals");
    KangxiDerivation kangxi(unihan, opencc.simplifiedToTraditional(), radicals);
    kangxi.setFixed(CountsFromRows(ReadTableFile(data / "chars/kangxi-fixed.tsv")));
    kangxi.setSurnameForms(PairsFromRows(ReadTableFile(data / "chars/kangxi-surnames.tsv")));
    const auto countedFormRows = ReadTableFile(data / "chars/counted-forms.tsv");
    kangxi.setDecidedForms(PairsFromRows(countedFormRows));
    if (const std::string open = UndecidedGb2312Forms(unihan, kangxi); !open.empty())
        return Fail("data/chars/counted-forms.tsv decides no counted form for " + open);
    if (const std::string open = HeavierUndecidedForms(unihan, kangxi); !open.empty())
        return Fail("data/chars/counted-forms.tsv: these characters count more than their traditional form "
                    "and need a decision: " + open);

    CharSources sources;
    sources.unihan = &unihan;
    sources.opencc = &opencc;
    sources.radicals = &radicals;
    sources.kangxi = &kangxi;
    const auto nameReadingRows = ReadTableFile(data / "pinyin/name-readings.tsv");
    sources.nameReadings = PairsFromRows(nameReadingRows);
    for (const auto& row : nameReadingRows) sources.nameReadingWhy[Field(row, 0)] = Field(row, 2);
    for (const auto& row : countedFormRows) sources.countedFormWhy[Field(row, 0)] = Field(row, 2);
    const auto standardReadingRows = ReadTableFile(data / "pinyin/standard-readings.tsv");
    sources.standardReadings = PairsFromRows(standardReadingRows);
    for (const auto& row : standardReadingRows) sources.standardReadingWhy[Field(row, 0)] = Field(row, 2);
    sources.curated = CuratedElements(ReadTableFile(data / "elements/curated.tsv"));
    sources.wubi = ReadWubiCodes(args.count("--wubi") ? fs::path(args["--wubi"]) : FindWubiTable());
    if (sources.wubi.empty()) std::fprintf(stderr, "refdb: warning: no Wubi table, 字典.wubi stays empty\n");
    const auto facts = BuildCharFacts(sources);
    if (const std::string open = UndecidedStandardReadings(facts); !open.empty())
        return Fail("data/pinyin/standard-readings.tsv decides no first reading for " + open);
    const auto surnameReadings = PairsFromRows(ReadTableFile(data / "pinyin/surname-readings.tsv"));
    if (!seldora::WriteFileAtomically(out / "chartables.bin",
                                      BuildCharTablesBlob(facts, surnameReadings, unihan)))
        return Fail("cannot write chartables.bin");

    if (!WriteReportNotes(ReadRecordFile(data / "numerology/notes.rec"), out, &error)) return Fail(error);
    if (!WriteYearFortunes(ReadRecordFolder(data / "fortunes"), out, &error)) return Fail(error);

    ImageContent content;
    content.n81 = N81Rows(ReadRecordFile(data / "numerology/n81.rec"));
    content.sc = ScRows(ReadRecordFile(data / "numerology/sc.rec"));
    content.surnames = SurnameOriginRows(ReadRecordFolder(data / "surnames"));
    content.dictionary =
        BuildDictionaryRows(facts, radicals,
                            DictionaryTexts(ReadRecordFolder(data / "dictionary"),
                                            ReadTableFile(data / "dictionary/english-glosses.tsv")));
    const VariantForms variants(unihan, opencc, PairsFromRows(ReadTableFile(data / "poetry/variant-forms.tsv")));
    content.poems = FoldedDistinctPoems(poems.get(), variants, &poemStats);
    if (content.poems.empty()) return Fail("no poems could be read from " + poetry.string());
    if (const std::string open = UndecidedVariants(content.poems, variants); !open.empty())
        return Fail("data/poetry/variant-forms.tsv decides no standard form for " + open);
    content.sources = BuildSourceIndex(content.poems);

    const fs::path dbPath = out / "newdata.db";
    if (!WriteImage(dbPath, content, &error)) return Fail(error);
    auto image = seldora::ReadFileBytes(dbPath);
    if (!image || !seldora::WriteFileAtomically(out / "newdata.pack", seldora::PackBlob(*image)))
        return Fail("cannot write newdata.pack");
    seldora::SqliteConnection db;
    db.open(dbPath);
    if (!seldora::WriteFileAtomically(out / "surname-index.htm", BuildSurnameIndexPage(db)))
        return Fail("cannot write surname-index.htm");

    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    const std::string report = BuildReport(facts, sources, content, poemStats, image->size(), seconds);
    seldora::WriteFileAtomically(out / "refdb-report.txt", report);
    std::printf("refdb: %zu dictionary rows, %zu poems, %zu surnames, %zu N81, %zu SC in %.1f s (%s)\n",
                content.dictionary.size(), content.poems.size(), content.surnames.size(), content.n81.size(),
                content.sc.size(), seconds, (out / "refdb-report.txt").c_str());
    return 0;
}
