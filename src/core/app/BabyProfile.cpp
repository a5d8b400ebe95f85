#include "core/app/BabyProfile.h"

namespace seldora {

std::string BabyProfile::birthDateTimeText() const { return year + "-" + month + "-" + day + " " + hour + ":" + minute + ":00"; }

int NameLengthCount(const std::string& nameLength) {
    if (nameLength == "二字") return 2;
    if (nameLength == "三字") return 3;
    if (nameLength == "四字") return 4;
    return 0;
}

int ElementIndex(const std::string& element) {
    for (int i = 0; i < 5; ++i)
        if (element == kElements[i]) return i;
    return -1;
}

} // namespace seldora
