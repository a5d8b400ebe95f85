#include "core/generation/GenerationRun.h"

#include "core/app/BabyProfile.h"
#include "core/app/ProfileSave.h"
#include "core/db/NameDatabase.h"
#include "core/generation/BadNameGuard.h"
#include "core/generation/Pools.h"
#include "core/text/Gbk.h"
#include "core/text/Utf8.h"

#include <mutex>

namespace seldora {

const CharacterPool& PoolFor(NameShape shape, bool star) {
    static const CharacterPool male(MalePool), female(FemalePool), starMale(StarMalePool),
        starFemale(StarFemalePool);
    if (star) return IsBoyShape(shape) ? starMale : starFemale;
    return IsBoyShape(shape) ? male : female;
}

GenerationSettings SettingsFrom(const BabyProfile& profile) {
    GenerationSettings settings;
    settings.surname = profile.surname;
    settings.nameLength = profile.nameLength;
    settings.shape = NameShapeOf(profile.boy, profile.nameLength);
    settings.fixed = {profile.fixedEnabled, profile.fixedPosition, profile.fixedCharacter};
    settings.elements = profile.elements;
    return settings;
}

std::string SettingsError(const GenerationSettings& settings) {
    BabyProfile names;
    names.surname = RemoveSpaces(settings.surname);
    if (auto refusal = CheckNameCharacters(names)) return refusal->message;
    // The fixed text goes into the name as typed, one character or more, but only Chinese characters.
    if (settings.fixed.enabled && !IsGbkHanziText(RemoveSpaces(settings.fixed.text)))
        return "勾选自定义某字时，请输入一个汉字";
    return {};
}

std::string GuardAllowed(const GenerationSettings& settings) {
    return settings.fixed.enabled ? RemoveSpaces(settings.fixed.text) : std::string();
}

std::string FixedCharacterCaution(const GenerationSettings& settings) {
    if (!settings.guard) return {};
    std::string held;
    const BadNameGuard& guard = BadNameGuard::Shipped();
    ForEachCodePoint(GuardAllowed(settings), [&](char32_t cp) {
        if (const BadNameEntry* entry = guard.characterEntry(cp))
            held += (held.empty() ? "" : "、") + EncodeUtf8(cp) + "（" + entry->reason + "）";
    });
    return held.empty() ? held : "限定的字 " + held + " 不雅，仍按您的选择生成";
}

bool ContainsElements(const std::string& elementText, const std::array<bool, 5>& wanted) {
    for (int i = 0; i < 5; ++i)
        if (wanted[i] && elementText.find(kElements[i]) == std::string::npos) return false;
    return true;
}

GenerationRun::GenerationRun(GenerationSettings settings, GenerationMode mode, GeneratedNameSet& generated,
                             Random& random, const CandidateJudge& judge, NameDatabase* database)
    : m_settings(std::move(settings)), m_mode(mode), m_generated(generated), m_random(random), m_judge(judge),
      m_database(database), m_pool(PoolFor(m_settings.shape, m_settings.star)),
      m_attempts(RunParametersOf(mode).attempts) {
    m_settings.surname = RemoveSpaces(m_settings.surname);
    m_settingError = SettingsError(m_settings);
    m_allowed = GuardAllowed(m_settings);
}

AttemptOutcome GenerationRun::attempt(GenerationMode currentMode) {
    AttemptOutcome out;
    if (finished()) return out;
    ++m_done;
    if (!m_settingError.empty()) {
        out.result = AttemptResult::SettingError;
        out.error = m_settingError;
        m_stopped = true;
        return out;
    }
    const bool singleSurname = GbkLength(m_settings.surname) == 2;
    GivenNameDraw draw = DrawGivenName(m_settings.shape, m_pool, m_settings.fixed, singleSurname, m_random);
    if (!draw.error.empty()) {
        // One message is enough: the same setting would fail every following attempt too.
        out.result = AttemptResult::SettingError;
        out.error = draw.error;
        m_stopped = true;
        return out;
    }
    std::string fullName = m_settings.surname;
    for (const auto& c : draw.characters) fullName += c;
    fullName = RemoveSpaces(fullName);
    const std::string& surname = m_settings.surname;
    // Only two to four characters have a grid layout; a longer fixed text can make a name that has none.
    const size_t length = Utf8Length(fullName);
    if (length < 2 || length > 4) {
        out.result = AttemptResult::NoGridLayout;
        return out;
    }

    const int score = m_judge.score(fullName, surname);
    const int threshold = ScoreThreshold(currentMode, m_settings.nameLength, m_settings.fixed.enabled);
    if (!(score - threshold > 0.0000001)) return out;
    if (m_settings.guard && !BadNameGuard::Shipped().accepts(fullName, surname, m_allowed)) {
        ++m_guarded;
        out.result = AttemptResult::Guarded;
        return out;
    }
    if (!m_generated.insert(fullName).second) {
        out.result = AttemptResult::Repeated;
        return out;
    }
    std::string elements = m_judge.elements(fullName, surname);
    if (!ContainsElements(elements, m_settings.elements)) {
        out.result = AttemptResult::MissingElement;
        return out;
    }
    out.result = AttemptResult::Accepted;
    out.record = JudgedRecord(m_judge, fullName, surname, ModeText(currentMode), score, std::move(elements));
    if (m_database) {
        const NameDatabase::StoreResult stored = m_database->store(out.record);
        out.stored = stored == NameDatabase::StoreResult::Inserted;
        if (stored == NameDatabase::StoreResult::Failed) {
            m_writeError = m_database->lastError();
            m_stopped = true;
        }
    }
    return out;
}

std::string GenerationRun::attemptBatch(int count, GenerationMode currentMode,
                                        const std::function<void(const AttemptOutcome&)>& onAccepted) {
    std::unique_lock<std::recursive_mutex> guard;
    std::optional<SqliteTransaction> transaction;
    if (m_database && m_database->isOpen()) {
        guard = std::unique_lock(m_database->lock());
        transaction.emplace(m_database->connection());
    }
    std::string error;
    std::vector<AttemptOutcome> accepted;
    for (int i = 0; i < count && !finished(); ++i) {
        AttemptOutcome outcome = attempt(currentMode);
        if (outcome.result == AttemptResult::SettingError) error = outcome.error;
        if (outcome.result == AttemptResult::Accepted) accepted.push_back(std::move(outcome));
    }
    if (transaction && m_writeError.empty() && !transaction->commit()) m_writeError = transaction->error();
    if (!m_writeError.empty()) {
        m_stopped = true;
        return StoreFailureMessage(m_writeError);
    }
    if (onAccepted)
        for (const AttemptOutcome& outcome : accepted) onAccepted(outcome);
    return error;
}

} // namespace seldora
