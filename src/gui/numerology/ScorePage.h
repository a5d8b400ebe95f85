#pragma once
// Page 11 "11名字评分2": the surname from the profile, the given name to score, and "开始评分".
#include <QWidget>

class QLabel;
class QLineEdit;

namespace seldora::gui {

struct AppContext;
class ScoreReportService;

class ScorePage : public QWidget {
    Q_OBJECT
public:
    static constexpr const char* kNoSurnameMessage = "请先在宝宝信息设置里，设置好宝宝姓氏与生日，再评分！";
    static constexpr const char* kNoGivenNameMessage = "请设置名！";
    static constexpr const char* kNotGriddedMessage = "姓名须为二到四个汉字（含姓氏），无法按五格评分，请修改名！";

    ScorePage(AppContext& context, ScoreReportService& reports, QWidget* parent = nullptr);

    // ScoreNow: checks the boxes, looks up the surname origin and writes and shows the report.
    void scoreNow();

    QLineEdit* surnameBox() const { return m_surname; }
    QLineEdit* givenNameBox() const { return m_given; }

signals:
    // The surname is edited only in the profile: show page 1 and focus its surname box.
    void profileSurnameRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    AppContext& m_context;
    ScoreReportService& m_reports;
    QLineEdit* m_surname = nullptr;
    QLineEdit* m_given = nullptr;
    QLabel* m_note = nullptr;
};

} // namespace seldora::gui
