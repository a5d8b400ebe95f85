#include "gui/generation/ResultList.h"

#include "core/lists/ListExport.h"
#include "core/text/Utf8.h"
#include "gui/lists/NameRowModel.h"

#include <QHeaderView>

namespace seldora::gui {

namespace {
constexpr int kCellPadding = 16;

QStringList Titles(const QString& gridTitle) {
    QStringList titles;
    for (const std::string& title : ListTitles(false)) titles << QString::fromStdString(title);
    titles[6] = gridTitle;
    return titles;
}
} // namespace

ResultList::ResultList(const QString& objectName, const QString& gridTitle, QWidget* parent) : QTreeView(parent) {
    setObjectName(objectName);
    m_model = new NameRowModel(Titles(gridTitle), this);
    setModel(m_model);
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setAlternatingRowColors(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setAllColumnsShowFocus(true);
    // Rows come in storing order until a header click sorts them.
    header()->setSortIndicator(-1, Qt::AscendingOrder);
    setSortingEnabled(true);
    // Columns start at their titles' width and grow with their widest text (fitToContent).
    header()->setStretchLastSection(false);
    for (int i = 0; i < m_model->columnCount(); ++i)
        setColumnWidth(i, header()->fontMetrics().horizontalAdvance(m_model->headerData(i, Qt::Horizontal).toString()) +
                              2 * kCellPadding);
}

int ResultList::textWidth(const std::string& text) {
    const QFontMetrics metrics(font());
    int width = 0;
    ForEachCodePoint(text, [&](char32_t cp) {
        auto found = m_advances.constFind(cp);
        if (found == m_advances.cend())
            found = m_advances.insert(cp, metrics.horizontalAdvance(QString::fromUcs4(&cp, 1)));
        width += *found;
    });
    return width;
}

void ResultList::fitToContent(const std::vector<NameRecord>& records, int firstNumber) {
    if (records.empty()) return;
    std::vector<int> widths(static_cast<size_t>(m_model->columnCount()));
    for (size_t c = 0; c < widths.size(); ++c) widths[c] = columnWidth(static_cast<int>(c));
    int number = firstNumber;
    for (const NameRecord& r : records) {
        const std::vector<std::string> cells = ListRow(number++, r);
        for (size_t c = 0; c < widths.size() && c < cells.size(); ++c)
            widths[c] = std::max(widths[c], textWidth(cells[c]) + kCellPadding);
    }
    for (size_t c = 0; c < widths.size(); ++c) setColumnWidth(static_cast<int>(c), widths[c]);
}

void ResultList::appendRecords(std::vector<NameRecord> records, bool scroll) {
    if (records.empty()) return;
    fitToContent(records, rowCount() + 1);
    m_model->appendRecords(std::move(records));
    if (scroll) scrollToBottom();
}

void ResultList::clear() { m_model->clear(); }

NameRecord ResultList::recordAt(int row) const {
    if (row < 0 || row >= rowCount()) return {};
    return m_model->rows().record(static_cast<size_t>(row));
}

int ResultList::rowCount() const { return m_model->rowCount(); }

QString ResultList::text(int row, int column) const {
    return m_model->index(row, column).data().toString();
}

QString ResultList::toolTip(int row, int column) const {
    return m_model->index(row, column).data(Qt::ToolTipRole).toString();
}

void ResultList::setNameToolTip(int row, const QString& tip) { m_model->setNote(row, tip); }

void ResultList::setCurrentRow(int row) { setCurrentIndex(m_model->index(row, 0)); }

int ResultList::currentRow() const { return currentIndex().isValid() ? currentIndex().row() : -1; }

} // namespace seldora::gui
