#include "tools/refdb/ReportNoteFiles.h"

#include "core/app/Files.h"
#include "core/text/Html.h"

namespace refdb {

std::string ReportNoteHtml(const std::vector<Record>& notes, const std::string& key) {
    for (const Record& note : notes) {
        if (note.first("key") != key) continue;
        std::string html;
        const auto& lines = note.fields.count("text") ? note.fields.at("text") : std::vector<std::string>{};
        for (size_t i = 0; i < lines.size(); ++i) html += (i ? "<br>" : "") + seldora::HtmlEscape(lines[i]);
        return html;
    }
    return {};
}

bool WriteReportNotes(const std::vector<Record>& notes, const std::filesystem::path& out, std::string* error) {
    for (const auto& [key, file] : {std::pair{"grid-note", "note-grid.htm"}, std::pair{"nowomen", "note-nowomen.htm"}}) {
        const std::string html = ReportNoteHtml(notes, key);
        if (html.empty()) {
            *error = std::string("data/numerology/notes.rec has no note '") + key + "'";
            return false;
        }
        if (!seldora::WriteFileAtomically(out / file, html)) {
            *error = "cannot write " + (out / file).string();
            return false;
        }
    }
    return true;
}

} // namespace refdb
