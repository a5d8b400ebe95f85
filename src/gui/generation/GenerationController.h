#pragma once
// Drives a classic, high-score or star run from a zero-interval timer in small batches, so the window stays
// responsive, the stop button works between attempts, and rows arrive in attempt order.
#include "core/generation/GenerationRun.h"
#include "core/numerology/NumerologyTables.h"
#include "gui/app/AppContext.h"

#include <QObject>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <memory>
#include <vector>

namespace seldora::gui {

// Where a run's rows go: the main button's run follows the mode choice of page 0 attempt by attempt; a
// result page's "再次生成" runs its own mode into its own page whatever is chosen there.
enum class RunRouting { FollowModeChoice, OwnPage };

class GenerationController : public QObject {
    Q_OBJECT
public:
    explicit GenerationController(AppContext& context, QObject* parent = nullptr);
    ~GenerationController() override;

    // RunActive: a classic, high-score or star run is going.
    bool runActive() const { return m_run != nullptr; }

    // Starts a run of `mode` for the profile. Refused with "名字生成中……" while a run is going.
    bool startRun(GenerationMode mode, const BabyProfile& profile, RunRouting routing = RunRouting::FollowModeChoice);
    // The stop button: the run ends after the attempt in progress.
    void stop();
    // The profile was saved: names produced before may come again.
    void clearGeneratedNames() { m_generated.clear(); }

    // The list the running run's rows go to now: the run's own, or the selected pool mode when it follows
    // the mode choice.
    GenerationMode listMode() const;

    // The mode selected now; read before every batch, it routes the rows and sets the threshold.
    void setModeReader(std::function<GenerationMode()> reader) { m_modeReader = std::move(reader); }
    void setSeed(uint64_t seed) { m_random = Random(seed); }

signals:
    void runStarted(seldora::GenerationMode mode, const QStringList& notes, int attempts);
    // The rows one tick accepted, in attempt order, for the list of `listMode`.
    void rowsAccepted(seldora::GenerationMode listMode, const std::vector<seldora::NameRecord>& records);
    void progress(int done, int attempts);
    void runFinished();

private:
    void step();
    void finish();

    AppContext& m_context;
    NumerologyTables m_tables;
    CandidateJudge m_judge;
    GeneratedNameSet m_generated;
    Random m_random;
    std::unique_ptr<GenerationRun> m_run;
    GenerationMode m_runMode = GenerationMode::Classic;
    RunRouting m_routing = RunRouting::FollowModeChoice;
    std::function<GenerationMode()> m_modeReader;
    QTimer m_timer;
};

} // namespace seldora::gui
