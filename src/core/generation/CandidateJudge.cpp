#include "core/generation/CandidateJudge.h"

#include "core/chars/NamePinyin.h"
#include "core/generation/AttributeTexts.h"
#include "core/numerology/NameScore.h"

namespace seldora {

CandidateJudge CandidateJudgeFor(const NumerologyTables& tables) {
    CandidateJudge judge;
    judge.score = [&tables](const std::string& name, const std::string& surname) {
        return NameScore(tables, name, surname);
    };
    judge.pinyin = [](const std::string& name, const std::string& surname) {
        return FullNamePinyin(name, surname, true);
    };
    judge.elements = [](const std::string& name, const std::string&) { return ElementText(name); };
    judge.strokes = [](const std::string& name, const std::string&) { return StrokeText(name); };
    judge.kangxi = [](const std::string& name, const std::string&) { return KangxiText(name); };
    judge.grids = [](const std::string& name, const std::string& surname) { return GridText(name, surname); };
    return judge;
}

} // namespace seldora
