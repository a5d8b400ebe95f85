#include "core/numerology/ReportNotes.h"

// Written from data/numerology/notes.rec by the reference build and carried inside the program.
extern "C" {
extern const char seldora_note_grid_begin[];
extern const char seldora_note_grid_end[];
extern const char seldora_note_nowomen_begin[];
extern const char seldora_note_nowomen_end[];
}

namespace seldora {

std::string_view ScoreReportNote() {
    return {seldora_note_grid_begin, static_cast<size_t>(seldora_note_grid_end - seldora_note_grid_begin)};
}

std::string_view NoWomenNote() {
    return {seldora_note_nowomen_begin, static_cast<size_t>(seldora_note_nowomen_end - seldora_note_nowomen_begin)};
}

} // namespace seldora
