/*
 * Builds a name's record from a judge, and wires a judge's functions to the program's own score,
 * pinyin, element, stroke, Kangxi and grid code.
 */
#include "core/generation/CandidateJudge.h"

#include "core/chars/NamePinyin.h"
#include "core/db/NameRecord.h"
#include "core/generation/AttributeTexts.h"
#include "core/numerology/NameScore.h"

namespace seldora {

NameRecord JudgedRecord(const CandidateJudge& judge, const std::string& fullName, const std::string& surname,
                        const std::string& modeText, int score, std::string elements) {
    // The fields are positional, so their order must follow NameRecord's members. Only the pinyin,
    // strokes, Kangxi and grids are computed here; the score and elements come from the caller.
    return NameRecord{fullName,
                      surname,
                      modeText,
                      judge.pinyin(fullName, surname),
                      std::move(elements),
                      judge.strokes(fullName, surname),
                      judge.kangxi(fullName, surname),
                      judge.grids(fullName, surname),
                      score};
}

CandidateJudge CandidateJudgeFor(const NumerologyTables& tables) {
    CandidateJudge judge;
    // Captures tables by reference, so the judge must not outlive them. The elements and strokes
    // functions below ignore the surname.
    judge.score = [&tables](const std::string& name, const std::string& surname) {
        return NameScore(tables, name, surname);
    };
    judge.pinyin = [](const std::string& name, const std::string& surname) {
        return FullNamePinyin(name, surname, true);
    };
    judge.elements = [](const std::string& name, const std::string&) { return ElementText(name); };
    judge.strokes = [](const std::string& name, const std::string&) { return StrokeText(name); };
    judge.kangxi = [](const std::string& name, const std::string& surname) { return KangxiText(name, surname); };
    judge.grids = [](const std::string& name, const std::string& surname) { return GridText(name, surname); };
    return judge;
}

} // namespace seldora
