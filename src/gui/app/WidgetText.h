#pragma once
// Putting a text into a control the way the program's pages expect, whatever kind of box it is.
#include <QString>
#include <QStringList>

class QComboBox;
class QWidget;

namespace seldora::gui {

// Selects the item with exactly this text; an editable combo takes any text, a drop-down list keeps its
// selection when it has no such item. Returns whether the combo now shows the text.
bool SetComboText(QComboBox* combo, const QString& text);

// The text of an edit box, combo box or label.
void SetWidgetText(QWidget* widget, const QString& text);

// Zero-padded numbers from `first` to `last` as combo items ("01" … "12"), then `extra` (the "00" that
// follows "23" and "59" in the hour and minute boxes).
QStringList NumberItems(int first, int last, int width, const QStringList& extra = {});

// Sets the text of the control named `objectName` below `root`; nothing happens when there is none
// (the pages that own such controls may not be built).
void SetNamedText(QWidget* root, const QString& objectName, const QString& text);

} // namespace seldora::gui
