#include "core/db/PoemDynasties.h"

namespace seldora {

const std::vector<std::string>& PoemDynasties() {
    static const std::vector<std::string> dynasties = {"先秦", "汉", "魏晋", "南北朝", "隋", "唐", "宋",
                                                       "元", "辽", "金", "明", "清", "现当代", "不详"};
    return dynasties;
}

} // namespace seldora
