// seldora-cli names, export and favourites: the stored names of a surname, their export files, and the
// favourites with their frozen reports.
#include "cli/CliContext.h"
#include "cli/NameRows.h"
#include "core/app/DataFolder.h"
#include "core/app/SettingsFile.h"
#include "core/chars/Dictionary.h"
#include "core/db/NameDatabase.h"
#include "core/generation/CandidateJudge.h"
#include "core/lists/Favourites.h"
#include "core/lists/ListExport.h"
#include "core/numerology/NumerologyTables.h"
#include "core/text/Utf8.h"

#include <algorithm>

namespace seldora::cli {

namespace {

std::string ModeOption(const CliContext& ctx) {
    const std::string mode = ctx.option("--mode").value_or("");
    if (!mode.empty() && std::find(kStoredModes.begin(), kStoredModes.end(), mode) == kStoredModes.end())
        throw CliError{"--mode 应为 经典、高分、组合、明星 或 诗词"};
    return mode;
}

NameDatabase::Order OrderOption(const CliContext& ctx) {
    const auto sort = ctx.option("--sort");
    if (!sort) return NameDatabase::Order::Stored;
    if (*sort != "score") throw CliError{"--sort 只能是 score"};
    return NameDatabase::Order::ByScore;
}

std::vector<NameRecord> StoredNames(CliContext& ctx) {
    const std::string surname = SurnameOption(ctx, true);
    const std::string mode = ModeOption(ctx);
    const NameDatabase::Order order = OrderOption(ctx);
    return ctx.database().namesOfSurname(surname, mode, order);
}

int Names(CliContext& ctx) {
    PrintNameRows(ctx, StoredNames(ctx));
    return 0;
}

int Export(CliContext& ctx) {
    const std::string format = ctx.option("--format").value_or("");
    if (format != "csv" && format != "txt") throw CliError{"--format 应为 csv 或 txt"};
    const std::string out = ctx.option("--out").value_or("");
    if (out.empty()) throw CliError{"请用 --out 指定导出文件"};
    const std::vector<NameRecord> records = StoredNames(ctx);
    const ListContents list = ListOfRecords(records, ctx.option("--mode") == "高分");
    const ExportOutcome outcome =
        WriteExport(out, list, format == "csv" ? ExportFormat::Csv : ExportFormat::Text);
    if (!outcome.problem.empty()) throw CliError{"导出失败：" + outcome.problem};
    const std::string file = outcome.file.string();
    if (outcome.leftOut > 0) ctx.err() << ExportDoneMessage(outcome) << "\n";
    ctx.print({{"file", file},
               {"rows", records.size() - static_cast<size_t>(outcome.leftOut)},
               {"left_out", outcome.leftOut}},
              "导出成功：" + file);
    return 0;
}

// The surname a favourite was scored with is not stored: take the filter or the saved profile's surname
// when the name starts with it, else its first character.
std::string SurnameOfFavourite(const std::string& name, const std::string& filter,
                               const std::string& profile) {
    for (const std::string& candidate : {filter, profile})
        if (!candidate.empty() && name.size() > candidate.size() && name.rfind(candidate, 0) == 0)
            return candidate;
    const auto chars = Utf8Characters(name);
    return chars.empty() ? std::string() : chars[0];
}

int FavouritesList(CliContext& ctx) {
    // The filter is used as typed, like the favourites window's surname box.
    const std::string filter = ctx.option("--surname").value_or("");
    NameDatabase& db = ctx.database();
    FavouriteStore store(db, ctx.dataDir());
    const auto profile = ReadStoredProfile(ctx.dataDir() / kSettingsFileName);
    NumerologyTables tables(db);
    const CandidateJudge judge = CandidateJudgeFor(tables);
    int n = 0;
    for (const std::string& key : store.keys(filter)) {
        NameRecord r;
        r.name = FavouriteNameOf(key);
        r.surname =
            SurnameOfFavourite(r.name, RemoveSpaces(filter), profile ? RemoveSpaces(profile->surname) : "");
        r.pinyin = key.substr(std::min(key.size(), r.name.size() + 1));
        r.elements = judge.elements(r.name, r.surname);
        r.strokes = judge.strokes(r.name, r.surname);
        r.kangxi = judge.kangxi(r.name, r.surname);
        r.grids = judge.grids(r.name, r.surname);
        r.score = judge.score(r.name, r.surname);
        nlohmann::json row = NameRowJson(++n, r);
        row["key"] = key;
        row["file"] = store.fileOf(key);
        // The frozen report stays as written; where the name scores otherwise today, say so.
        const std::string note = FavouriteScoreNote(store, tables, key, r.surname);
        if (!note.empty()) row["score_note"] = note;
        ctx.print(row, std::to_string(n) + "\t" + key + "\t" + store.fileOf(key) + (note.empty() ? "" : "\t" + note));
    }
    return 0;
}

int FavouritesAdd(CliContext& ctx) {
    const std::string surname = SurnameOption(ctx, true);
    const std::vector<std::string> names = ctx.positional();
    if (names.empty()) throw CliError{"请给出要加入自选的名字"};
    NameDatabase& db = ctx.database();
    FavouriteStore store(db, ctx.dataDir());
    NumerologyTables tables(db);
    const std::string origin = SurnameOrigin(db, surname);
    int added = 0, failed = 0;
    for (const std::string& name : names) {
        // The report is scored with --surname: a name of another family would be frozen with wrong grids.
        if (RemoveSpaces(name).rfind(surname, 0) != 0) {
            ++failed;
            ctx.err() << name << "：名字应以姓氏“" << surname << "”开头\n";
            continue;
        }
        const FavouriteOutcome outcome = AddFavourite(store, tables, ctx.dataDir(), name, surname, origin);
        if (!outcome.ok) {
            ++failed;
            ctx.err() << name << "：" << outcome.error << "\n";
            continue;
        }
        ++added;
        ctx.print({{"name", RemoveSpaces(name)}, {"key", outcome.key}, {"file", outcome.fileName}},
                  FavouriteAddedMessage(RemoveSpaces(name)));
    }
    if (failed > 0) {
        if (names.size() > 1) ctx.err() << BatchAddMessage(added, failed) << "\n";
        return 2;
    }
    return 0;
}

int FavouritesRemove(CliContext& ctx) {
    if (ctx.positional().size() != 1) throw CliError{"请给出一个要删除的自选名字"};
    const std::string name = RemoveSpaces(ctx.positional()[0]);
    FavouriteStore store(ctx.database(), ctx.dataDir());
    const auto keys = store.keysNamed(name, ctx.option("--surname").value_or(""));
    if (keys.empty()) throw CliError{"自选列表中没有名字 " + name};
    for (const std::string& key : keys) {
        const FavouriteOutcome outcome = store.remove(key);
        if (!outcome.ok) throw CliError{"删除失败：" + outcome.error};
        ctx.print({{"key", key}, {"removed", outcome.removed}}, "删除 " + key);
    }
    return 0;
}

int FavouritesRemoveAll(CliContext& ctx) {
    const std::string surname = SurnameOption(ctx, true);
    FavouriteStore store(ctx.database(), ctx.dataDir());
    const FavouriteOutcome outcome = store.removeContaining(surname);
    if (!outcome.ok) throw CliError{"删除失败：" + outcome.error};
    ctx.print({{"surname", surname}, {"removed", outcome.removed}},
              "删除完毕！（" + std::to_string(outcome.removed) + " 条）");
    return 0;
}

} // namespace

void AddListCommands(std::vector<CliCommand>& commands) {
    const std::vector<std::string> listOptions = {"--surname", "--mode", "--sort"};
    commands.push_back(OptionsOnly({{"names"},
                                    "names --surname 张 [--mode 经典|高分|组合|明星|诗词] [--sort score]",
                                    Names,
                                    listOptions}));
    std::vector<std::string> exportOptions = listOptions;
    exportOptions.insert(exportOptions.end(), {"--format", "--out"});
    commands.push_back(
        OptionsOnly({{"export"},
                     "export --surname 张 [--mode …] [--sort score] --format csv|txt --out FILE",
                     Export,
                     exportOptions}));
    commands.push_back(
        {{"favourites", "add"}, "favourites add NAME… --surname 张", FavouritesAdd, {"--surname"}});
    commands.push_back(OptionsOnly(
        {{"favourites", "list"}, "favourites list [--surname 张]", FavouritesList, {"--surname"}}));
    commands.push_back(
        {{"favourites", "remove"}, "favourites remove NAME [--surname 张]", FavouritesRemove, {"--surname"}});
    commands.push_back(OptionsOnly({{"favourites", "remove-all"},
                                    "favourites remove-all --surname 张",
                                    FavouritesRemoveAll,
                                    {"--surname"}}));
}

} // namespace seldora::cli
