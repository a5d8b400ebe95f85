#include "gui/generation/ResultList.h"

#include <QHeaderView>

namespace seldora::gui {

namespace {
QString Q(const std::string& s) { return QString::fromStdString(s); }
} // namespace

ResultList::ResultList(const QString& objectName, const QString& gridTitle, QWidget* parent) : QTreeWidget(parent) {
    setObjectName(objectName);
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setAlternatingRowColors(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setHeaderLabels({"序号", "名字", "汉字拼音", "汉字五行", "汉字笔画", "康熙笔画", gridTitle, "评分"});
    const int widths[] = {50, 90, 130, 100, 90, 90, 130, 50};
    for (int i = 0; i < 8; ++i) setColumnWidth(i, widths[i]);
    header()->setStretchLastSection(true);
}

void ResultList::appendRecords(const std::vector<NameRecord>& records) {
    QList<QTreeWidgetItem*> items;
    int number = topLevelItemCount();
    for (const NameRecord& r : records)
        items << new QTreeWidgetItem(QStringList{QString::number(++number), Q(r.name), Q(r.pinyin), Q(r.elements),
                                                 Q(r.strokes), Q(r.kangxi), Q(r.grids), QString::number(r.score)});
    addTopLevelItems(items);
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
