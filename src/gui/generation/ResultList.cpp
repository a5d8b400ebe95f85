#include "gui/generation/ResultList.h"

#include "core/lists/ListExport.h"

#include <QHeaderView>

namespace seldora::gui {

namespace {
QString Q(const std::string& s) { return QString::fromStdString(s); }
constexpr int kCellPadding = 16;
} // namespace

ResultList::ResultList(const QString& objectName, const QString& gridTitle, QWidget* parent) : QTreeWidget(parent) {
    setObjectName(objectName);
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setAlternatingRowColors(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setHeaderLabels({"序号", "名字", "汉字拼音", "汉字五行", "汉字笔画", "康熙笔画", gridTitle, "评分"});
    // Columns start at their titles' width and grow with their widest text (fitToContent).
    header()->setStretchLastSection(false);
    for (int i = 0; i < columnCount(); ++i)
        setColumnWidth(i, header()->fontMetrics().horizontalAdvance(headerItem()->text(i)) + 2 * kCellPadding);
}

void ResultList::fitToContent(const QList<QTreeWidgetItem*>& items) {
    const QFontMetrics metrics(font());
    for (int column = 0; column < columnCount(); ++column) {
        int width = columnWidth(column);
        for (const QTreeWidgetItem* item : items)
            width = std::max(width, metrics.horizontalAdvance(item->text(column)) + kCellPadding);
        setColumnWidth(column, width);
    }
}

void ResultList::appendRecords(const std::vector<NameRecord>& records, bool scroll) {
    QList<QTreeWidgetItem*> items;
    int number = topLevelItemCount();
    for (const NameRecord& r : records) {
        QStringList cells;
        for (const std::string& cell : ListRow(++number, r)) cells << Q(cell);
        items << new QTreeWidgetItem(cells);
    }
    addTopLevelItems(items);
    fitToContent(items);
    if (scroll && !items.isEmpty()) scrollToItem(items.last());
}

NameRecord ResultList::recordAt(int row) const {
    NameRecord r;
    const QTreeWidgetItem* item = topLevelItem(row);
    if (!item) return r;
    r.name = item->text(1).toStdString();
    r.pinyin = item->text(2).toStdString();
    r.elements = item->text(3).toStdString();
    r.strokes = item->text(4).toStdString();
    r.kangxi = item->text(5).toStdString();
    r.grids = item->text(6).toStdString();
    r.score = item->text(7).toInt();
    return r;
}

} // namespace seldora::gui
