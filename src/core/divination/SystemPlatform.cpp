#include "core/divination/SystemPlatform.h"

#include <cerrno>
#include <cstring>
#include <ctime>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace seldora {

DateTime SystemPlatform::now() const {
    const std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    return DateTime{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

PlatformResult SystemPlatform::setClock(const DateTime& when) {
    std::tm local{};
    local.tm_year = when.year - 1900;
    local.tm_mon = when.month - 1;
    local.tm_mday = when.day;
    local.tm_hour = when.hour;
    local.tm_min = when.minute;
    local.tm_sec = when.second;
    local.tm_isdst = -1;
    const std::time_t t = std::mktime(&local);
    if (t == static_cast<std::time_t>(-1)) return {false, "这个时间无法换算为系统时间"};
    const timespec value{t, 0};
    if (clock_settime(CLOCK_REALTIME, &value) != 0) {
        const int error = errno;
        return {false, std::string(error == EPERM ? "没有修改系统时间的权限" : "无法修改系统时间") + "（" +
                           std::strerror(error) + "）"};
    }
    return {};
}

PlatformResult SystemPlatform::shutdown() {
    char program[] = "systemctl";
    char verb[] = "poweroff";
    char force[] = "--force";
    char* argv[] = {program, verb, force, nullptr};
    pid_t child = 0;
    if (const int error = posix_spawnp(&child, program, nullptr, nullptr, argv, environ); error != 0)
        return {false, std::string("systemctl 无法启动（") + std::strerror(error) + "）"};
    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) return {false, std::string("等待 systemctl 结束时出错（") + std::strerror(errno) + "）"};
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return {false, "systemctl poweroff --force 没有成功（退出码 " +
                           std::to_string(WIFEXITED(status) ? WEXITSTATUS(status) : -1) + "）"};
    return {};
}

} // namespace seldora
