// seldora-services: the stand-in web services of the online lookups, on 127.0.0.1.
// Usage: seldora-services [--port N]   (0 picks a free port; the port number is printed on the first line)
#include "services/StandInServer.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

constexpr const char* kUsage = "用法：seldora-services [--port 端口(0-65535，0 为任选空闲端口)]\n";

int Usage(const char* message) {
    std::fprintf(stderr, "%s\n%s", message, kUsage);
    return 2;
}

} // namespace

// The server keeps nothing worth saving, so SIGTERM's default action (ending at once) is its stop.
int main(int argc, char** argv) {
    int port = 0;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::fputs(kUsage, stdout);
            return 0;
        }
        if (std::strcmp(argv[i], "--version") == 0) {
            std::printf("seldora-services %s\n", SELDORA_VERSION);
            return 0;
        }
        if (std::strcmp(argv[i], "--port") == 0 && i + 1 < argc) {
            char* end = nullptr;
            const long value = std::strtol(argv[++i], &end, 10);
            if (*argv[i] == '\0' || *end != '\0' || value < 0 || value > 65535) return Usage("端口应为 0 到 65535 之间的整数");
            port = int(value);
        } else {
            return Usage((std::string("未知的参数：") + argv[i]).c_str());
        }
    }
    seldora::services::StandInServer server;
    const int bound = server.bind(port);
    if (bound <= 0) {
        std::fprintf(stderr, "无法在 127.0.0.1:%d 上监听\n", port);
        return 1;
    }
    std::printf("%d\n", bound);
    std::fflush(stdout);
    server.listen();
    return 0;
}
