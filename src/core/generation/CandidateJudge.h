#pragma once
// What judging and recording one candidate full name needs from the character and numerology knowledge.
#include <functional>
#include <string>

namespace seldora {

struct CandidateJudge {
    using NameFn = std::function<std::string(const std::string& fullName, const std::string& surname)>;
    std::function<int(const std::string& fullName, const std::string& surname)> score;
    NameFn pinyin;    // each character's first reading followed by one space
    NameFn elements;  // ElementText
    NameFn strokes;   // StrokeText
    NameFn kangxi;    // KangxiText
    NameFn grids;     // GridText
};

// The NameRecord of a judged name whose score and ElementText are known already.
struct NameRecord;
NameRecord JudgedRecord(const CandidateJudge& judge, const std::string& fullName, const std::string& surname,
                        const std::string& modeText, int score, std::string elements);

class NumerologyTables;

// The program's own knowledge behind the judge; `tables` must outlive it.
CandidateJudge CandidateJudgeFor(const NumerologyTables& tables);

} // namespace seldora
