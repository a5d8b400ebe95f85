#include "core/lists/NameRows.h"

#include <algorithm>
#include <numeric>
#include <string_view>

namespace seldora {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Negative, zero or positive as `a` sorts before, with or after `b`, runs of digits read as numbers.
int CompareNatural(std::string_view a, std::string_view b) {
    size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (IsDigit(a[i]) && IsDigit(b[j])) {
            size_t ei = i, ej = j;
            while (ei < a.size() && a[ei] == '0') ++ei;
            while (ej < b.size() && b[ej] == '0') ++ej;
            size_t di = ei, dj = ej;
            while (di < a.size() && IsDigit(a[di])) ++di;
            while (dj < b.size() && IsDigit(b[dj])) ++dj;
            if (di - ei != dj - ej) return di - ei < dj - ej ? -1 : 1;
            if (const int c = a.substr(ei, di - ei).compare(b.substr(ej, dj - ej)); c != 0) return c;
            i = di;
            j = dj;
            continue;
        }
        if (a[i] != b[j]) return static_cast<unsigned char>(a[i]) < static_cast<unsigned char>(b[j]) ? -1 : 1;
        ++i;
        ++j;
    }
    return (a.size() - i > 0) - (b.size() - j > 0);
}

const std::string& TextOf(const NameRecord& r, int column) {
    switch (column) {
    case 1: return r.name;
    case 2: return r.pinyin;
    case 3: return r.elements;
    case 4: return r.strokes;
    case 5: return r.kangxi;
    default: return r.grids;
    }
}

} // namespace

void NameRows::append(std::vector<NameRecord> records) {
    // No exact reserve here: lists grow by many small batches, and reserving each batch's size would copy
    // every row again for every batch. The vectors' own doubling keeps appending linear.
    for (NameRecord& r : records) {
        m_order.push_back(static_cast<uint32_t>(m_rows.size()));
        m_rows.push_back({std::move(r), static_cast<int>(m_rows.size()) + 1, {}});
    }
}

void NameRows::clear() {
    m_rows.clear();
    m_order.clear();
}

std::string NameRows::cell(size_t row, int column) const {
    const Row& r = m_rows[m_order[row]];
    if (column == 0) return std::to_string(r.number);
    if (column == 7) return std::to_string(r.record.score);
    return TextOf(r.record, column);
}

void NameRows::sortByKeys(const std::vector<int>& keys, bool ascending) {
    std::iota(m_order.begin(), m_order.end(), 0u);
    if (keys.size() < m_rows.size()) return;
    std::stable_sort(m_order.begin(), m_order.end(), [&keys, ascending](uint32_t a, uint32_t b) {
        return ascending ? keys[a] < keys[b] : keys[b] < keys[a];
    });
}

void NameRows::sort(int column, bool ascending) {
    std::iota(m_order.begin(), m_order.end(), 0u);
    if (column < 0 || column >= kColumns) return;
    const auto sortBy = [this, ascending](auto key) {
        std::stable_sort(m_order.begin(), m_order.end(), [this, ascending, &key](uint32_t a, uint32_t b) {
            return ascending ? key(m_rows[a], m_rows[b]) < 0 : key(m_rows[b], m_rows[a]) < 0;
        });
    };
    if (column == 0) return ascending ? void() : std::reverse(m_order.begin(), m_order.end());
    if (column == 7) return sortBy([](const Row& a, const Row& b) { return a.record.score - b.record.score; });
    if (column <= 3)
        return sortBy([column](const Row& a, const Row& b) {
            return TextOf(a.record, column).compare(TextOf(b.record, column));
        });
    sortBy([column](const Row& a, const Row& b) {
        return CompareNatural(TextOf(a.record, column), TextOf(b.record, column));
    });
}

} // namespace seldora
