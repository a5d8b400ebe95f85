#include "gui/generation/ResultList.h"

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

void ResultList::appendRecords(const std::vector<NameRecord>& records) {
    QList<QTreeWidgetItem*> items;
    int number = topLevelItemCount();
    for (const NameRecord& r : records)
        items << new QTreeWidgetItem(QStringList{QString::number(++number), Q(r.name), Q(r.pinyin), Q(r.elements),
                                                 Q(r.strokes), Q(r.kangxi), Q(r.grids), QString::number(r.score)});
    addTopLevelItems(items);
    fitToContent(items);
    if (!items.isEmpty()) scrollToItem(items.last());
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

QString StarListText(const ResultList& list) {
    QString text;
    for (int row = 0; row < list.topLevelItemCount(); ++row) {
        const QTreeWidgetItem* item = list.topLevelItem(row);
        for (int column : {1, 3, 4, 5, 6, 7}) text += QStringLiteral("  ") + item->text(column);
        text += QStringLiteral("\r\n");
    }
    return text;
}

} // namespace seldora::gui
