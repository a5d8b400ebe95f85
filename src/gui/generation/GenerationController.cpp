#include "gui/generation/GenerationController.h"

#include "core/text/Utf8.h"

#include <QElapsedTimer>


namespace seldora::gui {

namespace {
// A tick works for a few milliseconds, so the window repaints and takes clicks many times a second,
// and hands its rows over in one piece, so the list lays itself out once per tick and not once per row.
constexpr int kAttemptsPerBatch = 16;
constexpr qint64 kTickMilliseconds = 15;
} // namespace

GenerationController::GenerationController(AppContext& context, QObject* parent)
    : QObject(parent), m_context(context), m_tables(*context.database), m_judge(CandidateJudgeFor(m_tables)),
      m_random(Random::ClockSeed()) {
    m_timer.setInterval(0);
    connect(&m_timer, &QTimer::timeout, this, &GenerationController::step);
}

GenerationController::~GenerationController() = default;

bool GenerationController::startRun(GenerationMode mode, const BabyProfile& profile, RunRouting routing) {
    if (runActive()) {
        if (m_context.dialogs) m_context.dialogs->message("名字生成中……");
        return false;
    }
    GenerationSettings settings;
    settings.surname = m_context.currentSurname.empty() ? RemoveSpaces(profile.surname) : m_context.currentSurname;
    m_context.currentSurname = RemoveSpaces(settings.surname);
    settings.shape = NameShapeOf(profile.boy, profile.nameLength);
    settings.nameLength = profile.nameLength;
    settings.fixed = {profile.fixedEnabled, profile.fixedPosition, profile.fixedCharacter};
    settings.elements = profile.elements;
    settings.star = mode == GenerationMode::Star;
    m_runMode = mode;
    m_routing = routing;
    m_run = std::make_unique<GenerationRun>(settings, mode, m_generated, m_random, m_judge, m_context.database);

    const RunParameters parameters = RunParametersOf(mode);
    QStringList notes;
    for (const char* note : parameters.notes) notes << QString::fromUtf8(note);
    emit runStarted(mode, notes, parameters.attempts);
    m_timer.start();
    return true;
}

void GenerationController::stop() {
    if (m_run) m_run->stop();
}

GenerationMode GenerationController::listMode() const {
    if (!m_modeReader || m_routing == RunRouting::OwnPage) return m_runMode;
    // Switching among the three pool modes during a run routes the remaining attempts to the new mode's
    // list; the other modes have no list of this kind, so the run keeps its own then.
    const GenerationMode mode = m_modeReader();
    const bool pool = mode == GenerationMode::Classic || mode == GenerationMode::HighScore || mode == GenerationMode::Star;
    return pool ? mode : m_runMode;
}

void GenerationController::step() {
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
    emit progress(m_run->done(), m_run->attempts());
    if (!error.empty() && m_context.dialogs) m_context.dialogs->message(error);
    if (m_run->finished()) finish();
}

void GenerationController::finish() {
    m_timer.stop();
    m_run.reset();
    emit runFinished();
}

} // namespace seldora::gui
