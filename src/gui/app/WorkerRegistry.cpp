#include "gui/app/WorkerRegistry.h"

namespace seldora::gui {

bool WorkerRegistry::start(std::function<void(std::stop_token)> body) {
    std::lock_guard guard(m_lock);
    if (m_stopping) return false;
    m_threads.emplace_back(std::move(body));
    return true;
}

void WorkerRegistry::add(std::function<void()> stopAndJoin) {
    {
        std::lock_guard guard(m_lock);
        if (!m_stopping) {
            m_stoppers.push_back(std::move(stopAndJoin));
            return;
        }
    }
    stopAndJoin(); // registered during shutdown: stop it at once
}

void WorkerRegistry::stopAll() {
    std::list<std::jthread> threads;
    std::vector<std::function<void()>> stoppers;
    {
        std::lock_guard guard(m_lock);
        m_stopping = true;
        threads.swap(m_threads);
        stoppers.swap(m_stoppers);
    }
    // Outside the lock: a worker that is finishing may still call start() or add() and must not deadlock.
    for (auto& t : threads) t.request_stop();
    for (auto it = stoppers.rbegin(); it != stoppers.rend(); ++it) (*it)();
    for (auto& t : threads)
        if (t.joinable()) t.join();
}

bool WorkerRegistry::stopping() const {
    std::lock_guard guard(m_lock);
    return m_stopping;
}

} // namespace seldora::gui
