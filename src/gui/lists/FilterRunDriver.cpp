#include "gui/lists/FilterRunDriver.h"

#include "gui/app/AppContext.h"
#include "gui/generation/ResultList.h"

namespace seldora::gui {

FilterRunDriver::FilterRunDriver(AppContext& context, ResultList& list, QObject* parent)
    : QObject(parent), m_context(context), m_list(list) {
    connect(&m_timer, &QTimer::timeout, this, &FilterRunDriver::step);
}

void FilterRunDriver::start(FilterRun run) {
    m_list.clear();
    m_context.workerStop = false;
    m_run.emplace(std::move(run));
    emit progressed(0, m_run->total());
    m_timer.start(0);
}

void FilterRunDriver::stop() {
    if (!m_timer.isActive()) return;
    m_timer.stop();
    m_run.reset();
    emit finished();
}

void FilterRunDriver::step() {
    if (!m_run || m_context.workerStop) {
        stop();
        return;
    }
    std::vector<NameRecord> kept = m_run->step(kRowsPerStep);
    if (!kept.empty()) m_list.appendRecords(std::move(kept), false);
    emit progressed(m_run->examined(), m_run->total());
    if (m_run->finished()) stop();
}

} // namespace seldora::gui
