#pragma once
// One classic, high-score or star run: a fixed number of attempts, each drawing a given name, judging
// the full name and storing what passes. The caller drives it attempt by attempt (or in batches) so
// that a window stays responsive and can stop it between attempts.
#include "core/db/NameRecord.h"
#include "core/generation/CandidateJudge.h"
#include "core/generation/GenerationMode.h"
#include "core/generation/PoolDraw.h"

#include <array>
#include <functional>
#include <string>
#include <unordered_set>

namespace seldora {

class NameDatabase;

// Full names produced since the last profile save; a name in it is neither shown nor stored again.
using GeneratedNameSet = std::unordered_set<std::string>;

struct GenerationSettings {
    std::string surname; // spaces are removed
    NameShape shape = NameShape::None;
    std::string nameLength; // "二字", "三字", "四字": decides the high-score threshold
    FixedCharacter fixed;
    std::array<bool, 5> elements{}; // 金 木 水 火 土 that every accepted name must contain
    bool star = false;              // draw from the star pools
    bool guard = true;              // skip the names the bad-name guard holds something against
};

enum class AttemptResult {
    Accepted,       // shown; stored unless 生成名字 already had the name
    BelowThreshold, // score too low
    Repeated,       // produced before since the last save
    MissingElement, // lacks a ticked element
    Guarded,        // the bad-name guard holds something against it
    NoGridLayout,   // not two to four characters long: it cannot be scored
    SettingError,   // the fixed-character setting cannot be drawn; the run ends
};

struct AttemptOutcome {
    AttemptResult result = AttemptResult::BelowThreshold;
    NameRecord record;  // filled for Accepted
    bool stored = false; // Accepted and newly written to 生成名字
    std::string error;   // the message of a setting error
};

// Which pool a shape draws from.
const CharacterPool& PoolFor(NameShape shape, bool star);

struct BabyProfile;

// The settings of a run from the profile's name length, gender, fixed character and elements, with the
// profile's surname as it stands (the caller may put the current surname in its place).
GenerationSettings SettingsFrom(const BabyProfile& profile);

// Why no name can be made with the settings: a surname that is not one or two Chinese characters GBK
// holds, or a fixed text of other than Chinese characters. Empty when they are usable.
std::string SettingsError(const GenerationSettings& settings);

// The characters of the fixed text the guard holds against a name, reported once when a run starts: the
// parent chose them, so the run still goes and never holds them against its names. Empty when there are none
// or the guard is off.
std::string FixedCharacterCaution(const GenerationSettings& settings);
// The characters the guard leaves alone in the names of a run: the fixed text's.
std::string GuardAllowed(const GenerationSettings& settings);

// ElementText-style check: every ticked element occurs in the element text.
bool ContainsElements(const std::string& elementText, const std::array<bool, 5>& wanted);

class GenerationRun {
public:
    GenerationRun(GenerationSettings settings, GenerationMode mode, GeneratedNameSet& generated, Random& random,
                  const CandidateJudge& judge, NameDatabase* database);

    // A surname or fixed text no full name can be scored with (not one or two GBK Chinese characters, not
    // Chinese characters) ends the run at its first attempt with a setting error.
    int attempts() const { return m_attempts; }
    int done() const { return m_done; }
    // Names that reached the threshold but were skipped by the bad-name guard.
    int guarded() const { return m_guarded; }
    bool finished() const { return m_stopped || m_done >= m_attempts; }
    void stop() { m_stopped = true; }
    // Fewer (or more) attempts than the mode's own number, for the command line.
    void limitAttempts(int attempts) { m_attempts = attempts; }

    // One attempt. `currentMode` is the mode selected now: it decides the threshold and the mode text.
    AttemptOutcome attempt(GenerationMode currentMode);

    // Up to `count` attempts under the database lock and one transaction; once it has committed, calls
    // `onAccepted` for every accepted row in attempt order. Returns the setting error or the failed write
    // (a full disk) that ended the run; the rows of a batch whose commit failed are not delivered, since
    // none of them is kept.
    std::string attemptBatch(int count, GenerationMode currentMode,
                             const std::function<void(const AttemptOutcome&)>& onAccepted);

private:
    GenerationSettings m_settings;
    GenerationMode m_mode;
    GeneratedNameSet& m_generated;
    Random& m_random;
    const CandidateJudge& m_judge;
    NameDatabase* m_database;
    const CharacterPool& m_pool;
    int m_attempts;
    int m_done = 0;
    int m_guarded = 0;
    bool m_stopped = false;
    std::string m_settingError;
    std::string m_writeError;
    std::string m_allowed;
};

} // namespace seldora
