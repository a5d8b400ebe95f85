/*
 * Runs one PairingRun at a time on a jthread that is reused for each run. The thread runs batches
 * of kPairingBatch and posts each batch's rows and progress to the worker's own thread as queued
 * calls; the last post clears m_running, reports any write error and emits finished.
 */
#include "gui/generation/PairingWorker.h"

#include "core/generation/CharacterPairs.h"
#include "core/text/Utf8.h"

#include <QMetaObject>

namespace seldora::gui {

PairingWorker::PairingWorker(AppContext& context, QObject* parent)
    : QObject(parent), m_context(context), m_thread(std::make_shared<std::jthread>()), m_tables(*context.database),
      m_judge(CandidateJudgeFor(m_tables)) {
    // Only a weak pointer is captured, so after the worker is destroyed the shutdown callback
    // finds nothing and does nothing.
    m_context.workers.add([weak = std::weak_ptr(m_thread)] {
        if (auto thread = weak.lock()) {
            thread->request_stop();
            if (thread->joinable()) thread->join();
        }
    });
}

PairingWorker::~PairingWorker() {
    m_thread->request_stop();
    join();
}

void PairingWorker::stop() {
    if (m_running) m_thread->request_stop();
}

void PairingWorker::join() {
    if (m_thread->joinable()) m_thread->join();
}

std::unique_ptr<PairingRun> PairingWorker::prepare(const std::string& characters, GenerationMode mode) {
    // An empty surname when no profile is loaded; the run's refusal decides whether that can make
    // names.
    const std::string surname = m_context.currentProfile ? RemoveSpaces(m_context.currentProfile().surname) : "";
    auto run = std::make_unique<PairingRun>(surname, PairedGivenNames(characters), mode, m_judge, m_context.database);
    if (run->refusal()) {
        m_context.dialogs->message(*run->refusal());
        return nullptr;
    }
    m_context.currentSurname = surname;
    return run;
}

bool PairingWorker::start(std::unique_ptr<PairingRun> run, bool sharedStop) {
    if (m_running || m_context.workers.stopping()) return false;
    join(); // the previous run's thread has ended its loop; only its last post may be under way
    if (sharedStop) m_context.workerStop = false;
    // m_running is changed only on the worker's thread: set here and cleared by the final queued
    // call, so running() stays true until finished is emitted.
    m_running = true;
    *m_thread = std::jthread([this, run = std::shared_ptr<PairingRun>(std::move(run)), sharedStop](std::stop_token stop) {
        // With sharedStop the run also ends when any other window sets workerStop.
        auto stopRequested = [&] { return stop.stop_requested() || (sharedStop && m_context.workerStop.load()); };
        while (!run->finished()) {
            std::vector<PairingRow> rows = run->runBatch(kPairingBatch, stopRequested);
            const int done = run->done(), total = run->total();
            QMetaObject::invokeMethod(
                this,
                [this, rows = std::move(rows), done, total] {
                    if (!rows.empty()) emit rowsReady(rows);
                    emit progress(done, total);
                },
                Qt::QueuedConnection);
        }
        // Raised before the final post, so a new run cannot find the flag cleared by this one.
        if (sharedStop) m_context.workerStop = true;
        QMetaObject::invokeMethod(
            this,
            [this, writeError = run->writeError()] {
                m_running = false;
                if (!writeError.empty()) m_context.dialogs->message(writeError);
                emit finished();
            },
            Qt::QueuedConnection);
    });
    return true;
}

} // namespace seldora::gui
