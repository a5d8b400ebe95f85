#pragma once
// The favourites: names the user keeps, each with a frozen copy of its score report. A row of 自选列表
// holds the key (full name, "_", the spaced pinyin) and the report's file name in the favourites folder.
#include "core/db/NameDatabase.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace seldora {

class NumerologyTables;

inline constexpr const char* kFavouritesFolderName = "自选列表";
inline constexpr const char* kBlankFavouritePage = "123.htm";

std::filesystem::path FavouritesFolder(const std::filesystem::path& dataDir);

// "张三丰_zhāng sān fēng " from the full name and its pinyin (each syllable followed by one space).
std::string FavouriteKey(std::string_view name, std::string_view pinyin);
// The full name of a key: the text before its first "_" (after the first character).
std::string FavouriteNameOf(std::string_view key);
// The report file of the n-th name that reads `pinyin`: "zhāng sān .htm", then "zhāng sān (2).htm" …
std::string FavouriteFileName(std::string_view pinyin, int n = 1);

struct FavouriteOutcome {
    bool ok = false;
    std::string error;    // why it failed, for the user
    std::string key;      // add: the key stored
    std::string fileName; // add: the report's file name
    int removed = 0;      // removals: rows deleted
};

class FavouriteStore {
public:
    FavouriteStore(NameDatabase& database, std::filesystem::path dataDir);

    std::filesystem::path folder() const { return FavouritesFolder(m_dataDir); }

    // Distinct keys in the order they were first added; with a filter, only keys whose full name contains
    // it anywhere (the filter's "%" and "_" match themselves).
    std::vector<std::string> keys(const std::string& filter = {});
    // The keys whose full name is `name`, narrowed by the filter as above.
    std::vector<std::string> keysNamed(const std::string& name, const std::string& filter = {});
    // The report file name stored for a key; "" when there is none.
    std::string fileOf(const std::string& key);
    // The report file to show for a key, or an empty path when its row names no plain file of the folder.
    std::filesystem::path pageOf(const std::string& key);

    // Stores a favourite with `reportPage` (GBK bytes) as its frozen report. A name that reads like another
    // favourite gets a file of its own; adding the same name again replaces its own row and file. The row
    // and the file are written together: when either fails, neither is kept.
    FavouriteOutcome add(const std::string& name, const std::string& pinyin, std::string_view reportPage);
    // Deletes every row of the key and its report file.
    FavouriteOutcome remove(const std::string& key);
    // Deletes the rows of every key whose full name contains the surname; the report files stay.
    FavouriteOutcome removeContaining(const std::string& surname);

    // The empty page the window shows after a deletion; an empty path when it cannot be written.
    std::filesystem::path writeBlankPage();

private:
    bool ensureFolder(std::string& error);
    std::string chooseFileName(const std::string& key, const std::string& pinyin);

    NameDatabase& m_db;
    std::filesystem::path m_dataDir;
};

// AddFavourite: writes the score report of `name` with the program's surname into the data folder
// ("mzpf.htm") and freezes a copy of it as the favourite's report, under the name's spaced pinyin.
FavouriteOutcome AddFavourite(FavouriteStore& store, const NumerologyTables& tables,
                              const std::filesystem::path& dataDir, const std::string& name,
                              const std::string& surname, const std::string& surnameOrigin);

// The score a frozen report was written with (the number after its "姓名五格评分："); nullopt when the page
// shows none. The page is UTF-8.
std::optional<int> FrozenReportScore(std::string_view page);

// What the favourites window says above a frozen report: the report stays as it was written, and where the
// name scores otherwise today (newer readings or stroke counts) the line says both scores; "" otherwise.
std::string ScoreChangeNote(std::optional<int> frozen, int today);

// The note above the frozen report of `key`: its score today with `surname` against the one written.
std::string FavouriteScoreNote(FavouriteStore& store, const NumerologyTables& tables, const std::string& key,
                               const std::string& surname);

// The message of a favourite that was added: "名字  张三  加入成功！".
std::string FavouriteAddedMessage(std::string_view name);

// The closing message of a batch add: "批量加入自选成功　　", or "已加入 N 个名字，M 个未能加入".
std::string BatchAddMessage(int added, int failed);

} // namespace seldora
