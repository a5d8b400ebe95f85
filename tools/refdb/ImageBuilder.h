#pragma once
// Writes the database image: every table of the name database, the reference tables filled.
#include "tools/refdb/ContentTables.h"
#include "tools/refdb/DictionaryRows.h"
#include "tools/refdb/PoemCorpus.h"
#include "tools/refdb/SourceIndex.h"

#include <filesystem>
#include <string>
#include <vector>

namespace refdb {

struct ImageContent {
    std::vector<N81Row> n81;
    std::vector<ScRow> sc;
    std::vector<DictionaryRow> dictionary;
    std::vector<SurnameOriginRow> surnames;
    std::vector<Poem> poems;
    SourceIndex sources; // of `poems`
};

// Creates `dbPath` afresh; false with a message on failure. The same content gives the same bytes.
bool WriteImage(const std::filesystem::path& dbPath, const ImageContent& content, std::string* error = nullptr);

} // namespace refdb
