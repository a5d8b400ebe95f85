#pragma once
// The fixed notes of the score report, written from data/numerology/notes.rec as UTF-8 HTML fragments
// that the program carries: note-grid.htm and note-nowomen.htm.
#include "tools/refdb/RecordFile.h"

#include <filesystem>
#include <string>
#include <vector>

namespace refdb {

// The note of `key` with its lines escaped and joined by "<br>"; "" when there is no such note.
std::string ReportNoteHtml(const std::vector<Record>& notes, const std::string& key);

// Writes both notes into `out`; false with a message when a note is missing or a file cannot be written.
bool WriteReportNotes(const std::vector<Record>& notes, const std::filesystem::path& out, std::string* error);

} // namespace refdb
