#include "gui/app/Application.h"

#include <cstdio>
#include <cstring>

namespace {

constexpr const char* kUsage =
    "用法：seldora [--data-root 目录]\n"
    "  --data-root 目录   数据文件夹放在 目录/seldora/data/，桌面快捷方式与系统时钟都不动\n"
    "  --help             显示本用法\n"
    "  --version          显示版本\n"
    "详见 man seldora。\n";

} // namespace

// Help and version are answered before the Qt application exists, so they need no display.
int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--data-root") == 0) {
            ++i;
        } else if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::fputs(kUsage, stdout);
            return 0;
        } else if (std::strcmp(argv[i], "--version") == 0) {
            std::printf("seldora %s\n", SELDORA_VERSION);
            return 0;
        }
    }
    return seldora::gui::RunApplication(argc, argv);
}
