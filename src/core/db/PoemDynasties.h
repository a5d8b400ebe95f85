#pragma once
// The dynasty texts of the poem table 诗词, in the order of the poetry window's buttons.
#include <string>
#include <vector>

namespace seldora {

// "先秦", "汉", "魏晋", "南北朝", "隋", "唐", "宋", "元", "辽", "金", "明", "清", "现当代", "不详".
const std::vector<std::string>& PoemDynasties();

} // namespace seldora
