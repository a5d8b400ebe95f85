#include "core/divination/StandInProcess.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <string>

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace seldora {

namespace {

// The first line the child writes, read within `waitMs`.
std::optional<std::string> ReadFirstLine(int fd, int waitMs) {
    std::string line;
    char c = 0;
    while (true) {
        pollfd p{fd, POLLIN, 0};
        const int ready = poll(&p, 1, waitMs);
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) return std::nullopt;
        const ssize_t n = read(fd, &c, 1);
        if (n <= 0) return std::nullopt;
        if (c == '\n') return line;
        line.push_back(c);
        if (line.size() > 16) return std::nullopt;
    }
}

} // namespace

StandInProcess::~StandInProcess() { stop(); }

std::optional<std::string> StandInProcess::start(const std::filesystem::path& program, int waitMs) {
    if (!launch(program)) return std::nullopt;
    return waitForAddress(waitMs);
}

bool StandInProcess::launch(const std::filesystem::path& program) {
    stop();
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) {
        m_error = "无法创建管道";
        return false;
    }
    const pid_t parent = getpid();
    m_program = program.string();
    const pid_t pid = fork();
    if (pid < 0) {
        close(fds[0]);
        close(fds[1]);
        m_error = "无法启动替身服务";
        return false;
    }
    if (pid == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (getppid() != parent) _exit(1); // the parent is already gone
        dup2(fds[1], STDOUT_FILENO);
        execl(m_program.c_str(), m_program.c_str(), "--port", "0", static_cast<char*>(nullptr));
        _exit(127);
    }
    close(fds[1]);
    m_pid = pid;
    m_portPipe = fds[0];
    return true;
}

std::optional<std::string> StandInProcess::waitForAddress(int waitMs) {
    if (!m_address.empty()) return m_address;
    if (m_portPipe < 0) {
        if (m_error.empty()) m_error = "替身服务没有启动";
        return std::nullopt;
    }
    const std::optional<std::string> line = ReadFirstLine(m_portPipe, waitMs);
    close(m_portPipe);
    m_portPipe = -1;
    char* end = nullptr;
    const long port = line ? std::strtol(line->c_str(), &end, 10) : 0;
    if (!line || line->empty() || *end != '\0' || port <= 0 || port > 65535) {
        stop();
        m_error = "替身服务没有启动：" + m_program;
        return std::nullopt;
    }
    m_address = "http://127.0.0.1:" + std::to_string(port);
    return m_address;
}

void StandInProcess::stop() {
    if (m_portPipe >= 0) {
        close(m_portPipe);
        m_portPipe = -1;
    }
    if (m_pid <= 0) return;
    kill(m_pid, SIGTERM);
    // A child that does not end within two seconds is killed.
    for (int i = 0; i < 200; ++i) {
        if (waitpid(m_pid, nullptr, WNOHANG) == m_pid) {
            m_pid = -1;
            m_address.clear();
            return;
        }
        usleep(10000);
    }
    kill(m_pid, SIGKILL);
    waitpid(m_pid, nullptr, 0);
    m_pid = -1;
    m_address.clear();
}

std::filesystem::path StandInProgramBesideSelf() {
    std::error_code ec;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return (ec ? std::filesystem::current_path() : self.parent_path()) / kStandInProgramName;
}

} // namespace seldora
