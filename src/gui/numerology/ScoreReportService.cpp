#include "gui/numerology/ScoreReportService.h"

#include "core/chars/Dictionary.h"
#include "core/generation/ClassicalSources.h"
#include "core/generation/RecommendedNames.h"
#include "core/numerology/ScoreReport.h"
#include "core/text/Utf8.h"
#include "gui/app/AppContext.h"
#include "gui/numerology/ScoreWindow.h"

#include <QWidget>

namespace seldora::gui {

ScoreReportService::ScoreReportService(AppContext& context, QWidget* windowParent)
    : QObject(windowParent), m_context(context), m_windowParent(windowParent), m_tables(*context.database) {}

ScoreReportService::~ScoreReportService() = default;

ScoreWindow* ScoreReportService::window() const { return m_window; }

bool ScoreReportService::writeScoreReport(const QString& fullName, bool show) {
    const std::string name = RemoveSpaces(fullName.toStdString());
    emit fullNameChanged(QString::fromStdString(name));
    // The report ends with the name's recommendation for the baby of the saved profile, part by part, and
    // where the name comes from: a poetry name's own clauses, else its classical sources.
    const std::string surname = SurnameOfListedName(m_context.database, m_context.currentSurname, name);
    const std::string origins =
        RecommendationSection(RecommendName(*m_context.database, m_tables, name, surname, m_context.favourableText)) +
        NameSourceSection(*m_context.database, name, surname);
    const WrittenScoreReport written = WriteScoreReport(m_tables, m_context.dataDir, name, m_context.currentSurname,
                                                        m_context.surnameOrigin(), origins);
    if (!written.written) {
        if (Utf8Length(name) < 2) emit nameTooShort();
        return false;
    }
    if (show) {
        if (!m_window) {
            m_window = new ScoreWindow(m_context, m_windowParent);
            m_window->setAttribute(Qt::WA_DeleteOnClose, false);
            connect(m_window, &ScoreWindow::addFavouriteRequested, this, &ScoreReportService::addFavouriteRequested);
        }
        m_window->showReport(QString::fromStdString(name));
        m_window->show();
        m_window->raise();
        m_window->activateWindow();
    }
    return true;
}

} // namespace seldora::gui
