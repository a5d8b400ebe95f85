#pragma once
// Runs a filter in short steps from a zero-interval timer, so its window repaints, scrolls and takes
// clicks while a long list fills. A run ends when every name is examined, on stop(), or when another
// window sets WorkerStopFlag (closing a list window does).
#include "core/lists/FilterRun.h"

#include <QObject>
#include <QTimer>
#include <optional>

namespace seldora::gui {

struct AppContext;
class ResultList;

class FilterRunDriver : public QObject {
    Q_OBJECT
public:
    static constexpr int kRowsPerStep = 400;

    FilterRunDriver(AppContext& context, ResultList& list, QObject* parent);

    // Empties the list, clears WorkerStopFlag and begins the run.
    void start(FilterRun run);
    void stop();
    bool running() const { return m_timer.isActive(); }

signals:
    void progressed(int examined, int total);
    void finished();

private:
    void step();

    AppContext& m_context;
    ResultList& m_list;
    std::optional<FilterRun> m_run;
    QTimer m_timer;
};

} // namespace seldora::gui
