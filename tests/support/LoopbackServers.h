#pragma once
// Misbehaving services on the loopback interface, for tests of what the lookups do when a service fails:
// a port nobody listens on, a listener that accepts and never answers, and a server that answers every
// connection with a fixed behaviour.
#include <functional>
#include <string>
#include <thread>

namespace seldora::test {

// A loopback port with nobody listening: connections are refused.
int RefusingPort();

// Accepts connections (the kernel's backlog does) and never reads or answers.
class SilentListener {
public:
    SilentListener();
    ~SilentListener();
    SilentListener(const SilentListener&) = delete;
    SilentListener& operator=(const SilentListener&) = delete;
    int port() const { return m_port; }

private:
    int m_fd = -1;
    int m_port = 0;
};

// Answers each connection by calling `respond` with the connected socket (on a background thread),
// then closes it. Write with SendAll, which stops quietly when the client has gone.
class CannedServer {
public:
    explicit CannedServer(std::function<void(int fd)> respond);
    ~CannedServer();
    CannedServer(const CannedServer&) = delete;
    CannedServer& operator=(const CannedServer&) = delete;
    int port() const { return m_port; }
    std::string base() const { return "http://127.0.0.1:" + std::to_string(m_port); }

private:
    int m_fd = -1;
    int m_port = 0;
    std::thread m_thread;
};

// Sends all bytes; false when the peer closed the connection.
bool SendAll(int fd, const std::string& bytes);

// Reads the request (its head and a body of the Content-Length it gives) before the answer is written.
void SkipRequest(int fd);

// Reads the request, then answers with the status line ("200 OK") and the body.
void SendHttpAnswer(int fd, const std::string& status, const std::string& body);

// Reads the request, then announces 50 MB of "x" and sends them for as long as the client reads.
void SendEndlessAnswer(int fd);

} // namespace seldora::test
