#include "core/lists/NameSearch.h"

#include "core/text/Gbk.h"
#include "core/text/PercentEncoding.h"

namespace seldora {

std::string NameSearchAddress(std::string_view base, std::string_view name) {
    return std::string(base) + "/s?q=" + PercentEncode(ToGbk(name));
}

} // namespace seldora
