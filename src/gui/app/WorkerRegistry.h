#pragma once
// The background work of the running program, so that shutdown can stop and join every worker before the
// database closes. A worker that is still writing finishes its statement; nothing is killed mid-write.
#include <functional>
#include <list>
#include <mutex>
#include <stop_token>
#include <thread>
#include <vector>

namespace seldora::gui {

class WorkerRegistry {
public:
    WorkerRegistry() = default;
    WorkerRegistry(const WorkerRegistry&) = delete;
    WorkerRegistry& operator=(const WorkerRegistry&) = delete;
    ~WorkerRegistry() { stopAll(); }

    // Runs `body` on a thread of its own; at shutdown its stop token is set and the thread joined.
    // Refused (returns false) once shutdown has begun.
    bool start(std::function<void(std::stop_token)> body);

    // For workers that own their thread (a QThread, a run object): a callback that asks the worker to
    // stop and waits for it. Called once at shutdown, latest registration first (at once when shutdown
    // has already begun).
    void add(std::function<void()> stopAndJoin);

    // Asks every worker to stop and waits for all of them. Safe to call more than once.
    void stopAll();

    bool stopping() const;

private:
    mutable std::mutex m_lock;
    bool m_stopping = false;
    std::list<std::jthread> m_threads;
    std::vector<std::function<void()>> m_stoppers;
};

} // namespace seldora::gui
