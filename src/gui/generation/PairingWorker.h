#pragma once
// Runs combination and poetry runs on a thread of their own and hands their rows to the window batch by
// batch. Each batch holds the database lock only while it is made, so the window's own lookups and the
// other runs take turns with it; the window stays usable throughout.
#include "core/generation/PairingRun.h"
#include "core/numerology/NumerologyTables.h"
#include "gui/app/AppContext.h"

#include <QObject>
#include <atomic>
#include <memory>
#include <thread>
#include <vector>

namespace seldora::gui {

class PairingWorker : public QObject {
    Q_OBJECT
public:
    explicit PairingWorker(AppContext& context, QObject* parent = nullptr);
    // Stops a run still going and waits for its thread.
    ~PairingWorker() override;

    // A run of every pair of `characters` after the surname of the live profile, read now, which also
    // becomes the current surname. Null, after telling the user why, when no name can be made with it.
    std::unique_ptr<PairingRun> prepare(const std::string& characters, GenerationMode mode);
    // Starts `run` on a new thread. With `sharedStop` the run clears WorkerStopFlag when it starts, ends
    // when the flag is set and sets it when it ends. Refused while a run of this worker is going and once
    // shutdown has begun.
    bool start(std::unique_ptr<PairingRun> run, bool sharedStop);
    bool running() const { return m_running; }
    // Ends the running run after its current name; its rows so far stay listed and stored.
    void stop();

signals:
    void rowsReady(const std::vector<seldora::PairingRow>& rows);
    void progress(int done, int total);
    void finished();

private:
    void join();

    AppContext& m_context;
    // Shared with the shutdown of the program, which stops and joins the thread while the windows exist.
    std::shared_ptr<std::jthread> m_thread;
    NumerologyTables m_tables;
    CandidateJudge m_judge;
    bool m_running = false;
};

} // namespace seldora::gui
