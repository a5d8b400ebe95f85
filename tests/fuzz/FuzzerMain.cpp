// One libFuzzer program per entry: SELDORA_FUZZ_ENTRY names it.
#include "FuzzEntries.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

const seldora::fuzz::FuzzEntry& Entry() {
    static const seldora::fuzz::FuzzEntry* entry = [] {
        for (const auto& e : seldora::fuzz::FuzzEntries())
            if (std::strcmp(e.name, SELDORA_FUZZ_ENTRY) == 0) return &e;
        std::abort();
    }();
    return *entry;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Entry().run(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
