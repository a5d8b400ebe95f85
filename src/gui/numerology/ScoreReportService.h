#pragma once
// Writing and showing the score report of a full name, for the score page and every name list. Holds the
// numerology tables of the program and the one score window.
#include "core/numerology/NumerologyTables.h"

#include <QObject>
#include <QPointer>
#include <QString>

class QWidget;

namespace seldora::gui {

struct AppContext;
class ScoreWindow;

class ScoreReportService : public QObject {
    Q_OBJECT
public:
    // The score window opens over `windowParent` (the main window).
    ScoreReportService(AppContext& context, QWidget* windowParent);
    ~ScoreReportService() override;

    // Writes the report of `fullName` with the current surname into the data folder and, when `show`,
    // opens the score window on it. A name of fewer than two characters writes nothing. Returns whether
    // the pages were written.
    bool writeScoreReport(const QString& fullName, bool show);

    // CurrentReportName: the full name whose report was asked for last.
    QString currentReportName() const { return m_currentReportName; }
    void setCurrentReportName(const QString& name) { m_currentReportName = name; }

    const NumerologyTables& tables() const { return m_tables; }
    // The score window; null until a report was first shown.
    ScoreWindow* window() const;

signals:
    // The caption of the label "完整名字" follows the name of the latest report.
    void fullNameChanged(const QString& fullName);
    // A name too short for a report: the score page focuses its surname box.
    void nameTooShort();
    void addFavouriteRequested(const QString& fullName, const QString& pinyin);

private:
    AppContext& m_context;
    QWidget* m_windowParent;
    NumerologyTables m_tables;
    QString m_currentReportName;
    QPointer<ScoreWindow> m_window;
};

} // namespace seldora::gui
