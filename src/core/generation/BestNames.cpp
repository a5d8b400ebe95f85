/*
 * Enumerates every high-score candidate for a profile and keeps those that pass. The constructor
 * checks the settings, lays out the drawn and fixed places, and caches each pool character's
 * stroke count and element bits by pool index. step() then decodes a candidate's index into pool
 * characters and scores it from those caches alone. The full name string is built only for
 * candidates that pass the element and score checks, and the bad-name guard runs last. results()
 * sorts a copy, and the kept names can then be turned into records and stored in one transaction.
 */
#include "core/generation/BestNames.h"

#include "core/app/BabyProfile.h"
#include "core/chars/CharElement.h"
#include "core/chars/Strokes.h"
#include "core/db/NameDatabase.h"
#include "core/generation/BadNameGuard.h"
#include "core/numerology/NameScore.h"
#include "core/numerology/NumerologyTables.h"
#include "core/text/Utf8.h"

#include <algorithm>
#include <array>

namespace seldora {

namespace {

// Sets bit i for each character whose element equals kElements[i]. A character whose element
// matches none adds nothing, and repeats set the same bit, so the result only says which elements
// appear.
unsigned ElementBits(std::string_view text) {
    unsigned bits = 0;
    for (const std::string& c : Utf8Characters(text)) {
        const std::string element = CharElement(c);
        for (size_t i = 0; i < kElements.size(); ++i)
            if (element == kElements[i]) bits |= 1u << i;
    }
    return bits;
}

// One Kangxi count per character, in text order, so a fixed place's strokes append in the same
// order step() joins a name.
std::vector<int> StrokesOf(std::string_view text) {
    std::vector<int> out;
    for (const std::string& c : Utf8Characters(text))
        out.push_back(KangxiStrokes(c));
    return out;
}

} // namespace

// Adding one to the mode's threshold means the search keeps only scores strictly above it.
int HighScoreMinimum(const std::string& nameLength, bool fixedEnabled) {
    return ScoreThreshold(GenerationMode::HighScore, nameLength, fixedEnabled) + 1;
}

BestNameSearch::BestNameSearch(const GenerationSettings& settings, const NumerologyTables& tables,
                               int minScore)
    : m_tables(tables), m_surname(RemoveSpaces(settings.surname)), m_minScore(minScore), m_guard(settings.guard),
      m_allowed(GuardAllowed(settings)) {
    // On any error the constructor returns with m_total still 0, so finished() is true at once and
    // step() does nothing.
    m_error = SettingsError(settings);
    if (!m_error.empty()) return;
    m_singleSurname = Utf8Length(m_surname) == 1;
    m_surnameStrokes = FullNameKangxiStrokes(m_surname, m_surname);
    m_surnameElements = ElementBits(m_surname);
    for (size_t i = 0; i < settings.elements.size(); ++i)
        if (settings.elements[i]) m_wanted |= 1u << i;

    GivenNameLayout layout = LayoutOfGivenName(settings.shape, settings.fixed, m_singleSurname);
    m_error = std::move(layout.error);
    if (!m_error.empty()) return;
    const std::string fixedText = RemoveSpaces(settings.fixed.text);
    for (bool drawn : layout.drawn) {
        Place place;
        place.drawn = drawn;
        // A fixed place holds the whole fixed text, which may be several characters; its strokes
        // and element bits are worked out once here so step() only copies them.
        if (!drawn) place = {false, StrokesOf(fixedText), ElementBits(fixedText), fixedText};
        m_drawnPlaces += drawn ? 1 : 0;
        m_places.push_back(std::move(place));
    }
    // Pool strokes and elements are cached by pool index, the same index step() decodes from
    // m_done.
    m_pool = &PoolFor(settings.shape, false);
    for (const std::string& c : m_pool->characters()) {
        m_poolStrokes.push_back(KangxiStrokes(c));
        m_poolElements.push_back(ElementBits(c));
    }
    // The total is the pool size raised to the number of drawn places, checked after each
    // multiplication so it stops before growing further. For example, a pool of 4,000 with two
    // drawn places gives 16,000,000, above kMostCandidates, and is refused. With no drawn place,
    // the fixed text alone makes one candidate.
    m_total = 1;
    for (size_t i = 0; i < m_drawnPlaces; ++i) {
        m_total *= m_pool->size();
        if (m_total > kMostCandidates) {
            m_error = kTooManyCandidates;
            m_total = 0;
            return;
        }
    }
}

void BestNameSearch::step(uint64_t count) {
    const uint64_t end = std::min(m_total, m_done + count);
    const uint64_t poolSize = m_pool ? m_pool->size() : 1;
    const int s1 = m_surnameStrokes.empty() ? 0 : m_surnameStrokes[0];
    const int s2 = m_surnameStrokes.size() > 1 ? m_surnameStrokes[1] : 0;
    std::array<size_t, 4> digits{};
    for (; m_done < end; ++m_done) {
        // The candidate's pool characters, the last drawn place turning fastest.
        uint64_t rest = m_done;
        // m_done is read as a number in base poolSize, with the last drawn place as its lowest
        // digit. With a pool of 3 and two drawn places, index 5 gives digits 1 and 2: the pool's
        // second and third characters.
        for (size_t d = m_drawnPlaces; d-- > 0;) {
            digits[d] = static_cast<size_t>(rest % poolSize);
            rest /= poolSize;
        }
        std::array<int, 8> strokes{};
        size_t length = 0;
        unsigned elements = m_surnameElements;
        // Counts every character but stores only the first eight strokes, so an overlong name is
        // still known by its length and skipped below without writing past the array.
        auto add = [&](int k) {
            if (length < strokes.size()) strokes[length] = k;
            ++length;
        };
        for (int k : m_surnameStrokes)
            add(k);
        size_t d = 0;
        for (const Place& place : m_places) {
            if (place.drawn) {
                add(m_poolStrokes[digits[d]]);
                elements |= m_poolElements[digits[d]];
                ++d;
            } else {
                for (int k : place.strokes)
                    add(k);
                elements |= place.elements;
            }
        }
        // Only two to four characters have a grid layout; a longer fixed text can make a name that has none.
        if (length < 2 || length > 4 || (elements & m_wanted) != m_wanted) continue;
        // s1 and s2 are the surname's first two stroke counts, or 0 where the surname is shorter,
        // passed beside the joined strokes.
        const FiveGrids grids =
            FiveGridsOf(std::span<const int>(strokes.data(), length), m_singleSurname, s1, s2);
        const int score = ScoreOfGrids(grids, m_tables.talentsPenalty(grids));
        if (score < m_minScore) continue;
        std::string name = m_surname;
        d = 0;
        for (const Place& place : m_places)
            name += place.drawn ? (*m_pool)[digits[d++]] : place.text;
        // The guard runs after the score: it judges the few that score well, not every candidate.
        if (m_guard && !BadNameGuard::Shipped().accepts(name, m_surname, m_allowed)) {
            ++m_guarded;
            continue;
        }
        // m_kept stays in pool order; results() sorts a copy, so it can be called between steps.
        m_kept.push_back({std::move(name), score});
    }
}

std::vector<BestName> BestNameSearch::results() const {
    std::vector<BestName> out = m_kept;
    std::stable_sort(out.begin(), out.end(),
                     [](const BestName& a, const BestName& b) { return a.score > b.score; });
    return out;
}

std::vector<NameRecord> BestNameRecords(const CandidateJudge& judge, const std::string& surname,
                                        const std::vector<BestName>& names) {
    std::vector<NameRecord> out;
    out.reserve(names.size());
    // Each name's score is reused rather than recomputed; only the elements and the other texts
    // come from the judge.
    const std::string mode = ModeText(GenerationMode::HighScore);
    for (const BestName& n : names)
        out.push_back(
            JudgedRecord(judge, n.fullName, surname, mode, n.score, judge.elements(n.fullName, surname)));
    return out;
}

std::vector<bool> StoreNameRecords(NameDatabase& database, const std::vector<NameRecord>& records,
                                   std::string* error) {
    std::vector<bool> stored(records.size(), false);
    // A closed database gives all false and leaves error untouched.
    if (!database.isOpen()) return stored;
    std::lock_guard guard(database.lock());
    SqliteTransaction transaction(database.connection());
    std::string failure;
    // The loop stops at the first failed store. A record that was not inserted for any other
    // result stays false without failing the batch.
    for (size_t i = 0; i < records.size() && failure.empty(); ++i) {
        const NameDatabase::StoreResult result = database.store(records[i]);
        stored[i] = result == NameDatabase::StoreResult::Inserted;
        if (result == NameDatabase::StoreResult::Failed) failure = database.lastError();
    }
    if (failure.empty() && !transaction.commit()) failure = transaction.error();
    if (failure.empty()) return stored;
    if (error) *error = StoreFailureMessage(failure);
    // Once a write or the commit has failed, every entry is reported false, since the transaction
    // was never committed.
    return std::vector<bool>(records.size(), false);
}

} // namespace seldora
