#pragma once
// The short forms of China's division names that people write: 广东省 -> 广东, 新疆维吾尔自治区 -> 新疆,
// 延边朝鲜族自治州 -> 延边, 大兴安岭地区 -> 大兴安岭, 兴安盟 -> 兴安, 广州市 -> 广州.
#include <string>
#include <string_view>

namespace seldora {

// A province, autonomous region, municipality or special administrative region without its kind.
std::string ShortProvinceName(std::string_view fullName);

// A prefecture-level or county-level division without its kind and, for an autonomous prefecture, without
// the peoples it is named for. A name whose stem would be a single character stays whole.
std::string ShortCityName(std::string_view fullName);

} // namespace seldora
