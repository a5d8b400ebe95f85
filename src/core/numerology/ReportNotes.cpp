#include "core/numerology/ReportNotes.h"

#include "core/app/EmbeddedData.h"

namespace seldora {

// Written from data/numerology/notes.rec by the reference build and carried inside the program.
std::string_view ScoreReportNote() { return EmbeddedGridNote(); }
std::string_view NoWomenNote() { return EmbeddedNoWomenNote(); }

} // namespace seldora
