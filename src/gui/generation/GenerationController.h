#pragma once
// Drives a classic, high-score or star run from a zero-interval timer in small batches, so the window stays
// responsive, the stop button works between attempts, and rows arrive in attempt order.
#include "core/generation/BestNames.h"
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

    // RunActive: a classic, high-score or star run, or the search of every high-score name, is going.
    bool runActive() const { return m_run != nullptr || m_best != nullptr; }
    bool bestRunActive() const { return m_best != nullptr; }

    // Starts a run of `mode` for the profile. Refused with "名字生成中……" while a run is going.
    bool startRun(GenerationMode mode, const BabyProfile& profile, RunRouting routing = RunRouting::FollowModeChoice);
    // "全部高分名字": scores every name the high-score mode could draw for the profile, then hands the
    // ones it keeps to the high-score list best first in batches, storing each batch as "高分". They do not
    // join the generated names: "再次生成" and the star mode still give names after it. Refused while a run is
    // going and for settings no name can be made with.
    bool startBestRun(const BabyProfile& profile);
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
    // Whether runs skip the names the bad-name guard holds something against ("排除不雅字"); read at each start.
    void setGuardReader(std::function<bool()> reader) { m_guardReader = std::move(reader); }

signals:
    void runStarted(seldora::GenerationMode mode, const QStringList& notes, int attempts);
    // The rows one tick accepted, in attempt order, for the list of `listMode`.
    void rowsAccepted(seldora::GenerationMode listMode, const std::vector<seldora::NameRecord>& records);
    void progress(int done, int attempts);
    // The search of every high-score name: how far it is, 0 to 100 (scoring the first half, listing the second).
    void bestProgress(int percent);
    // It ended: the names listed and whether every one found was listed.
    void bestRunFinished(int listed, int found, bool complete);
    void runFinished();
    // How many names the running run's bad-name guard skipped so far, for the page of `listMode`.
    void guardSkipped(seldora::GenerationMode listMode, int skipped);

private:
    // The surname a run works on: the one the pages show, else the profile's.
    std::string surnameOfRun(const BabyProfile& profile) const;
    void step();
    void stepBest();
    void finish();

    struct BestRun {
        explicit BestRun(BestNameSearch s) : search(std::move(s)) {}
        BestNameSearch search;
        std::vector<BestName> found; // filled when the scoring is done
        size_t listed = 0;
        bool stopped = false;
    };

    AppContext& m_context;
    NumerologyTables m_tables;
    CandidateJudge m_judge;
    GeneratedNameSet m_generated;
    Random m_random;
    std::unique_ptr<GenerationRun> m_run;
    std::unique_ptr<BestRun> m_best;
    GenerationMode m_runMode = GenerationMode::Classic;
    RunRouting m_routing = RunRouting::FollowModeChoice;
    bool m_guarding = true; // the running run skips what the bad-name guard holds something against
    std::function<GenerationMode()> m_modeReader;
    std::function<bool()> m_guardReader;
    QTimer m_timer;
};

} // namespace seldora::gui
