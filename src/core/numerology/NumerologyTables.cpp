#include "core/numerology/NumerologyTables.h"

#include "core/db/NameDatabase.h"
#include "core/numerology/NameScore.h"
#include "core/numerology/NumberElement.h"

namespace seldora {

namespace {

const NumberTexts kNoNumber;
const ThreeTalents kNoTalents;

std::string WithoutBr(std::string text) {
    for (size_t at; (at = text.find("<BR>")) != std::string::npos;) text.erase(at, 4);
    return text;
}

} // namespace

void NumerologyTables::ensureLoaded() const {
    if (m_loaded.load(std::memory_order_acquire)) return;
    std::lock_guard guard(m_loadLock);
    if (m_loaded.load(std::memory_order_relaxed)) return;
    if (!m_db.isOpen()) return;
    load();
    m_loaded.store(true, std::memory_order_release);
}

void NumerologyTables::load() const {
    // Where a key stands twice the first row wins, as a lookup of the first matching row would.
    const QueryResult numbers = m_db.query(R"(SELECT num, yy, jx, "as", content FROM N81 ORDER BY rowid)");
    for (const auto& r : numbers.rows)
        if (r.size() == 5) m_numbers.try_emplace(r[0], NumberTexts{r[1], r[2], r[3], r[4]});

    const QueryResult talents =
        m_db.query("SELECT title, yy, jx, content, jcy, jx1, cgy, jx2, rjgx, jx3, xg FROM SC ORDER BY rowid");
    for (const auto& r : talents.rows)
        if (r.size() == 11)
            m_talents.try_emplace(r[0], ThreeTalents{r[1], r[2], r[3], r[4], r[5], r[6], r[7], r[8], r[9], r[10]});

    for (int h = 0; h < 6; ++h)
        for (int p = 0; p < 6; ++p)
            for (int e = 0; e < 6; ++e) {
                std::string title;
                for (int c : {h, p, e}) title += ElementOfClass(c);
                auto it = m_talents.find(title);
                m_talentsPenalty[(h * 6 + p) * 6 + e] =
                    static_cast<int8_t>(it == m_talents.end() ? 0 : TalentsPenalty(it->second.jx));
            }
}

const NumberTexts& NumerologyTables::number(int n) const {
    ensureLoaded();
    auto it = m_numbers.find(std::to_string(n));
    return it == m_numbers.end() ? kNoNumber : it->second;
}

const ThreeTalents& NumerologyTables::talents(std::string_view title) const {
    ensureLoaded();
    auto it = m_talents.find(std::string(title));
    return it == m_talents.end() ? kNoTalents : it->second;
}

int NumerologyTables::talentsPenalty(const FiveGrids& grids) const {
    if (!grids.valid) return 0;
    return talentsPenalty(ElementClassOfNumber(grids.heaven), ElementClassOfNumber(grids.person),
                          ElementClassOfNumber(grids.earth));
}

std::string N81Text(const NumerologyTables& tables, int number, std::string_view column) {
    const NumberTexts& row = tables.number(number);
    if (column == "yy") return row.yy;
    if (column == "jx") return WithoutBr(row.jx);
    if (column == "as") return row.as;
    if (column == "content") return row.content;
    return {};
}

std::string NumberSummary(const NumerologyTables& tables, int number) {
    if (number < 1 || number > 81) return {};
    return tables.number(number).yy;
}

ThreeTalentsResult ThreeTalentsOf(const NumerologyTables& tables, const FiveGrids& grids) {
    ThreeTalentsResult result;
    result.title = ThreeTalentsTitle(grids);
    result.record = tables.talents(result.title);
    return result;
}

} // namespace seldora
