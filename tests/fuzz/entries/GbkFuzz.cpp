// GBK and GB18030 at the program's edges: any bytes decode to valid UTF-8, and valid UTF-8 survives the trip.
#include "FuzzEntries.h"
#include "core/text/Gbk.h"
#include "core/text/Utf8.h"

namespace seldora::fuzz {

void FuzzGbk(std::string_view bytes) {
    Require(IsValidUtf8(FromGbk(bytes)), "decoded GBK is valid UTF-8");
    const std::string gbk = ToGbk(bytes);
    Require(IsValidUtf8(FromGbk(gbk)), "converted text decodes to valid UTF-8");
    if (IsValidUtf8(bytes)) {
        Require(FromGbk(gbk) == bytes, "valid UTF-8 comes back from GB18030 unchanged");
        if (IsGbkHanziText(bytes))
            Require(gbk.size() == 2 * Utf8Length(bytes), "GBK Chinese characters take two bytes each");
    }
    GbkLength(bytes);
}

} // namespace seldora::fuzz
