#include "gui/generation/GenerationController.h"

#include "core/text/Utf8.h"

#include <QElapsedTimer>


namespace seldora::gui {

namespace {
// A tick works for a few milliseconds, so the window repaints and takes clicks many times a second,
// and hands its rows over in one piece, so the list lays itself out once per tick and not once per row.
constexpr int kAttemptsPerBatch = 16;
constexpr qint64 kTickMilliseconds = 15;
// Candidates scored, and found names listed and stored, between two looks at the clock.
constexpr uint64_t kCandidatesPerStep = 8192;
constexpr size_t kNamesPerPiece = 100;
} // namespace

GenerationController::GenerationController(AppContext& context, QObject* parent)
    : QObject(parent), m_context(context), m_tables(*context.database), m_judge(CandidateJudgeFor(m_tables)),
      m_random(Random::ClockSeed()) {
    m_timer.setInterval(0);
    connect(&m_timer, &QTimer::timeout, this, &GenerationController::step);
}

GenerationController::~GenerationController() = default;

std::string GenerationController::surnameOfRun(const BabyProfile& profile) const {
    return m_context.currentSurname.empty() ? RemoveSpaces(profile.surname) : m_context.currentSurname;
}

bool GenerationController::startRun(GenerationMode mode, const BabyProfile& profile, RunRouting routing) {
    if (runActive()) {
        if (m_context.dialogs) m_context.dialogs->message("名字生成中……");
        return false;
    }
    GenerationSettings settings = SettingsFrom(profile);
    settings.surname = surnameOfRun(profile);
    m_context.currentSurname = RemoveSpaces(settings.surname);
    settings.star = mode == GenerationMode::Star;
    settings.guard = !m_guardReader || m_guardReader();
    m_guarding = settings.guard;
    m_runMode = mode;
    m_routing = routing;
    m_run = std::make_unique<GenerationRun>(settings, mode, m_generated, m_random, m_judge, m_context.database);

    const RunParameters parameters = RunParametersOf(mode);
    QStringList notes;
    for (const char* note : parameters.notes) notes << QString::fromUtf8(note);
    if (const std::string caution = FixedCharacterCaution(settings); !caution.empty())
        notes << QString::fromStdString(caution);
    emit runStarted(mode, notes, parameters.attempts);
    m_timer.start();
    return true;
}

bool GenerationController::startBestRun(const BabyProfile& profile) {
    if (runActive()) {
        if (m_context.dialogs) m_context.dialogs->message("名字生成中……");
        return false;
    }
    GenerationSettings settings = SettingsFrom(profile);
    settings.surname = surnameOfRun(profile);
    settings.guard = !m_guardReader || m_guardReader();
    m_guarding = settings.guard;
    auto best = std::make_unique<BestRun>(
        BestNameSearch(settings, m_tables, HighScoreMinimum(profile.nameLength, profile.fixedEnabled)));
    if (!best->search.error().empty()) {
        if (m_context.dialogs) m_context.dialogs->message(best->search.error());
        return false;
    }
    m_context.currentSurname = best->search.surname();
    m_best = std::move(best);
    m_runMode = GenerationMode::HighScore;
    m_routing = RunRouting::OwnPage;
    const QString minimum = QString::number(HighScoreMinimum(profile.nameLength, profile.fixedEnabled));
    QStringList notes{QStringLiteral("正在为 %1 个候选名字逐一评分，可随时点停止").arg(m_best->search.total()),
                      QStringLiteral("列出%1分以上的全部名字，分数高的在前").arg(minimum),
                      QStringLiteral("名字分批存入数据库")};
    if (const std::string caution = FixedCharacterCaution(settings); !caution.empty())
        notes << QString::fromStdString(caution);
    emit runStarted(GenerationMode::HighScore, notes, static_cast<int>(m_best->search.total()));
    m_timer.start();
    return true;
}

void GenerationController::stop() {
    if (m_run) m_run->stop();
    if (m_best) m_best->stopped = true;
}

GenerationMode GenerationController::listMode() const {
    if (!m_modeReader || m_routing == RunRouting::OwnPage) return m_runMode;
    // Switching among the three pool modes during a run routes the remaining attempts to the new mode's
    // list; the other modes have no list of this kind, so the run keeps its own then.
    const GenerationMode mode = m_modeReader();
    const bool pool = mode == GenerationMode::Classic || mode == GenerationMode::HighScore || mode == GenerationMode::Star;
    return pool ? mode : m_runMode;
}

void GenerationController::stepBest() {
    BestRun& best = *m_best;
    QElapsedTimer clock;
    clock.start();
    if (!best.search.finished()) {
        while (!best.stopped && !best.search.finished() && clock.elapsed() < kTickMilliseconds)
            best.search.step(kCandidatesPerStep);
        if (best.search.finished()) best.found = best.search.results();
        emit bestProgress(static_cast<int>(50 * best.search.done() / std::max<uint64_t>(1, best.search.total())));
    } else if (!best.stopped && best.listed < best.found.size()) {
        // Listed and stored in small pieces until the tick's time is used, handed to the list in one piece.
        std::vector<NameRecord> rows;
        do {
            const size_t end = std::min(best.found.size(), best.listed + kNamesPerPiece);
            const std::vector<BestName> piece(best.found.begin() + static_cast<std::ptrdiff_t>(best.listed),
                                              best.found.begin() + static_cast<std::ptrdiff_t>(end));
            std::vector<NameRecord> records = BestNameRecords(m_judge, best.search.surname(), piece);
            std::string storeError;
            if (m_context.database) StoreNameRecords(*m_context.database, records, &storeError);
            if (!storeError.empty()) {
                // Nothing of the piece is kept: it is not listed, and the run ends here.
                best.stopped = true;
                if (m_context.dialogs) m_context.dialogs->message(storeError);
                break;
            }
            for (NameRecord& record : records)
                rows.push_back(std::move(record));
            best.listed = end;
        } while (best.listed < best.found.size() && clock.elapsed() < kTickMilliseconds);
        emit rowsAccepted(GenerationMode::HighScore, rows);
        emit bestProgress(static_cast<int>(50 + 50 * best.listed / best.found.size()));
    }
    const bool scored = best.search.finished();
    if (m_guarding) emit guardSkipped(GenerationMode::HighScore, static_cast<int>(best.search.guarded()));
    if (best.stopped || (scored && best.listed >= best.found.size())) {
        const int listed = static_cast<int>(best.listed);
        const int found = static_cast<int>(scored ? best.found.size() : best.search.kept());
        const bool complete = scored && best.listed >= best.found.size();
        finish();
        emit bestRunFinished(listed, found, complete);
    }
}

void GenerationController::step() {
    if (m_best) {
        stepBest();
        return;
    }
    if (!m_run) return;
    const GenerationMode mode = listMode();
    std::vector<NameRecord> rows;
    std::string error;
    QElapsedTimer clock;
    clock.start();
    while (error.empty() && !m_run->finished() && clock.elapsed() < kTickMilliseconds) {
        error = m_run->attemptBatch(kAttemptsPerBatch, mode,
                                    [&](const AttemptOutcome& outcome) { rows.push_back(outcome.record); });
    }
    if (!rows.empty()) emit rowsAccepted(mode, rows);
    if (m_guarding) emit guardSkipped(mode, m_run->guarded());
    emit progress(m_run->done(), m_run->attempts());
    if (!error.empty() && m_context.dialogs) m_context.dialogs->message(error);
    if (m_run->finished()) finish();
}

void GenerationController::finish() {
    m_timer.stop();
    m_run.reset();
    m_best.reset();
    emit runFinished();
}

} // namespace seldora::gui
