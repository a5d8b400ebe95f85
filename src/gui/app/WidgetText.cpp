#include "gui/app/WidgetText.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace seldora::gui {

QStringList NumberItems(int first, int last, int width, const QStringList& extra) {
    QStringList items;
    for (int i = first; i <= last; ++i)
        items << QStringLiteral("%1").arg(i, width, 10, QLatin1Char('0'));
    return items + extra;
}

bool SetComboText(QComboBox* combo, const QString& text) {
    const int index = combo->findText(text, Qt::MatchExactly);
    if (index >= 0) {
        combo->setCurrentIndex(index);
        return true;
    }
    if (!combo->isEditable()) return false;
    combo->setEditText(text);
    return true;
}

void SetWidgetText(QWidget* widget, const QString& text) {
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) edit->setText(text);
    else if (auto* combo = qobject_cast<QComboBox*>(widget)) SetComboText(combo, text);
    else if (auto* label = qobject_cast<QLabel*>(widget)) label->setText(text);
    else if (auto* button = qobject_cast<QAbstractButton*>(widget)) button->setText(text);
}

void SetNamedText(QWidget* root, const QString& objectName, const QString& text) {
    if (auto* widget = root->findChild<QWidget*>(objectName)) SetWidgetText(widget, text);
}

} // namespace seldora::gui
