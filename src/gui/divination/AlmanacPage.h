#pragma once
// The auspicious-days and festivals pages of the fun tools: a year box and the year's list.
#include <QWidget>

class QPlainTextEdit;
class QSpinBox;

namespace seldora::gui {

class AlmanacPage : public QWidget {
    Q_OBJECT
public:
    enum class Kind { WeddingDays, Festivals };

    // The year starts at `year`, kept inside the years the calendar covers.
    AlmanacPage(Kind kind, int year, QWidget* parent = nullptr);

    QSpinBox* yearBox() const { return m_year; }
    QPlainTextEdit* textBox() const { return m_text; }

    // Today's year, or the nearest year the calendar covers.
    static int DefaultYear();

private:
    void refresh();

    Kind m_kind;
    QSpinBox* m_year = nullptr;
    QPlainTextEdit* m_text = nullptr;
};

} // namespace seldora::gui
