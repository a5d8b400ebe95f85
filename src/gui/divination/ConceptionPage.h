#pragma once
// The boy-or-girl page of the fun tools: the months to conceive a wished boy or girl from the folk chart
// (answered here), and the prediction form that asks the online divination service.
#include <QWidget>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace seldora::gui {

class ConceptionPage : public QWidget {
    Q_OBJECT
public:
    explicit ConceptionPage(QWidget* parent = nullptr);

    // MonthsAdvice: the greeting and the advice of the lower form into the result box.
    void adviseMonths();

    QLineEdit* nameBox() const { return m_name; }
    QComboBox* ageBox() const { return m_age; }
    QComboBox* wishBox() const { return m_wish; }
    QPlainTextEdit* resultBox() const { return m_result; }
    // The upper form, answered by the online service.
    QLineEdit* predictionNameBox() const { return m_predictName; }
    QComboBox* predictionAgeBox() const { return m_predictAge; }
    QComboBox* predictionMonthBox() const { return m_predictMonth; }
    QPushButton* predictButton() const { return m_predict; }

private:
    QLineEdit* m_name = nullptr;
    QComboBox* m_age = nullptr;
    QComboBox* m_wish = nullptr;
    QPlainTextEdit* m_result = nullptr;
    QLineEdit* m_predictName = nullptr;
    QComboBox* m_predictAge = nullptr;
    QComboBox* m_predictMonth = nullptr;
    QPushButton* m_predict = nullptr;
};

} // namespace seldora::gui
