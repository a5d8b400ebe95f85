#include "core/numerology/ReportNotes.h"

namespace seldora {

// The full wording lives in data/numerology/notes.rec; until the reference build carries those texts into
// the program, the report uses these short forms.

std::string_view ScoreReportNote() {
    return "说明：五格剖象法所用字的笔划以《康熙字典》为准,不能按简体字的笔画数去计算。"
           "本方法测命理只供参考,切勿影响生活!";
}

std::string_view NoWomenNote() {
    return "关于女性不宜数理:<br>"
           "21、23、26、28、29、33、39 这几个数是首领、权威和开拓之数，主事业心强、独立果断，"
           "旧时因此被称作“女性不宜”之数。<br>"
           "今天女性在学业和事业上与男性并肩，这些数带来的进取心与领导力同样能帮助女孩成长，"
           "只要其余各格配置得当，不必刻意回避。";
}

} // namespace seldora
