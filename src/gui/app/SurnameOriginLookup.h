#pragma once
// The origin text of the current surname, kept in the shared state for the score report.
#include "gui/app/AppContext.h"

#include <string>

namespace seldora::gui {

// Looks the surname up on this thread under the database lock and stores the text in `context` (the empty
// text when the database is closed or the surname unknown).
void RefreshSurnameOrigin(AppContext& context, const std::string& surname);

// The same on a worker thread of `context.workers`, as at start; shutdown stops and joins it.
void StartSurnameOriginLookup(AppContext& context, std::string surname);

} // namespace seldora::gui
