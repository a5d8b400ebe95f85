#pragma once
// The stand-in services as a child process on a free loopback port. The child dies with the program
// (the kernel sends it SIGTERM when its parent ends), and with this object.
#include <filesystem>
#include <optional>
#include <string>

#include <sys/types.h>

namespace seldora {

inline constexpr const char* kStandInProgramName = "seldora-services";

class StandInProcess {
public:
    StandInProcess() = default;
    ~StandInProcess();
    StandInProcess(const StandInProcess&) = delete;
    StandInProcess& operator=(const StandInProcess&) = delete;

    // Starts `program --port 0` and waits (at most `waitMs`) for the port it prints. Returns the base
    // address "http://127.0.0.1:PORT", or nullopt with error() set.
    std::optional<std::string> start(const std::filesystem::path& program, int waitMs = 5000);
    void stop();
    const std::string& error() const { return m_error; }
    const std::string& address() const { return m_address; }

private:
    pid_t m_pid = -1;
    std::string m_address, m_error;
};

// "seldora-services" beside the running program.
std::filesystem::path StandInProgramBesideSelf();

} // namespace seldora
