#pragma once
// The stand-in services as a child process on a free loopback port. The child dies with the program
// (the kernel sends it SIGTERM when its parent ends), and with this object. "Parent" means the thread that
// launched it: launch from a thread that lives as long as the program (the main thread), never from a
// worker that ends after its request.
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
    // The two halves of start(): launching returns at once; the wait for the port may run on another thread.
    bool launch(const std::filesystem::path& program);
    bool launched() const { return m_pid > 0; }
    std::optional<std::string> waitForAddress(int waitMs = 5000);
    void stop();
    const std::string& error() const { return m_error; }
    const std::string& address() const { return m_address; }

private:
    pid_t m_pid = -1;
    int m_portPipe = -1; // where the child prints its port, until it has been read
    std::string m_program, m_address, m_error;
};

// "seldora-services" beside the running program.
std::filesystem::path StandInProgramBesideSelf();

} // namespace seldora
