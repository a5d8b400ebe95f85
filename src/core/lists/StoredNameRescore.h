#pragma once
// Names stored by an earlier version carry the readings, stroke counts and scores of the character data
// they were judged with. The first start with newer data judges them again, once; the data version lives in
// the database file itself (SQLite's user_version), so a copied or restored file is judged when it needs to be.
#include "core/generation/CandidateJudge.h"

#include <string>

namespace seldora {

class NameDatabase;

struct RescoreOutcome {
    bool ran = false;      // the file was judged with an older version (or never marked)
    int names = 0;         // names judged again
    int changed = 0;       // of them, names whose stored attributes changed
    int scoreChanged = 0;  // of them, names whose score changed
    bool ok = true;        // false when the database refused the update (nothing is changed then)
};

// When the file's data version is older than kNameDataVersion, judges every stored name again with `judge`
// and its own surname, writes what changed and the current version in one transaction; otherwise nothing.
RescoreOutcome RescoreStoredNames(NameDatabase& db, const CandidateJudge& judge);
// The same with the program's own judge over the file's numerology tables.
RescoreOutcome RescoreStoredNames(NameDatabase& db);

// What the user is told after a rescoring that changed scores; "" when none changed.
std::string RescoreMessage(const RescoreOutcome& outcome);

// The data version the file records (0 for a file that records none).
int StoredNameDataVersion(NameDatabase& db);

} // namespace seldora
