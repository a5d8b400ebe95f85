#pragma once
// The yearly-fortune page of the fun tools: choose an animal, read its fortune for the year.
#include <QWidget>

class QComboBox;
class QPlainTextEdit;

namespace seldora::gui {

class ZodiacFortunePage : public QWidget {
    Q_OBJECT
public:
    explicit ZodiacFortunePage(QWidget* parent = nullptr);

    // Shows the fortune of the animal whose item the combo's text is; any other text leaves the box as it is.
    void showChosenFortune();

    QComboBox* animalBox() const { return m_animal; }
    QPlainTextEdit* textBox() const { return m_text; }

signals:
    // "星座运程": the star-sign fortunes live in the fortune group of the main window.
    void starSignFortuneRequested();

private:
    QComboBox* m_animal = nullptr;
    QPlainTextEdit* m_text = nullptr;
};

} // namespace seldora::gui
