#include "support/LoopbackServers.h"

#include <algorithm>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace seldora::test {

namespace {

// A socket bound to a free loopback port; returns the port.
int BindLoopback(int fd) {
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) return 0;
    socklen_t len = sizeof addr;
    getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    return ntohs(addr.sin_port);
}

} // namespace

int RefusingPort() {
    // Bound and closed again without listening: the port was free a moment ago and nobody listens now.
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    const int port = BindLoopback(fd);
    close(fd);
    return port;
}

SilentListener::SilentListener() : m_fd(socket(AF_INET, SOCK_STREAM, 0)) {
    m_port = BindLoopback(m_fd);
    listen(m_fd, 16);
}

SilentListener::~SilentListener() {
    close(m_fd);
}

CannedServer::CannedServer(std::function<void(int fd)> respond) : m_fd(socket(AF_INET, SOCK_STREAM, 0)) {
    m_port = BindLoopback(m_fd);
    listen(m_fd, 16);
    m_thread = std::thread([this, respond = std::move(respond)] {
        for (;;) {
            const int client = accept(m_fd, nullptr, nullptr);
            if (client < 0) return; // the listening socket was shut down
            respond(client);
            close(client);
        }
    });
}

CannedServer::~CannedServer() {
    shutdown(m_fd, SHUT_RDWR); // wakes the accept
    m_thread.join();
    close(m_fd);
}

bool SendAll(int fd, const std::string& bytes) {
    for (size_t sent = 0; sent < bytes.size();) {
        const ssize_t n = send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return false;
        sent += size_t(n);
    }
    return true;
}

void SkipRequest(int fd) {
    std::string head;
    char c = 0;
    while (head.find("\r\n\r\n") == std::string::npos && recv(fd, &c, 1, 0) == 1)
        head.push_back(c);
    // Any unread byte would make closing the socket reset the connection before the client reads the answer.
    const size_t at = head.find("Content-Length: ");
    size_t left = at == std::string::npos ? 0 : std::stoul(head.substr(at + 16));
    for (char buffer[4096]; left > 0;) {
        const ssize_t n = recv(fd, buffer, std::min(left, sizeof buffer), 0);
        if (n <= 0) return;
        left -= size_t(n);
    }
}

void SendHttpAnswer(int fd, const std::string& status, const std::string& body) {
    SkipRequest(fd);
    SendAll(fd, "HTTP/1.1 " + status + "\r\nContent-Type: text/html\r\nContent-Length: " +
                    std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
}

void SendEndlessAnswer(int fd) {
    constexpr size_t kAnnounced = size_t(50) << 20;
    SkipRequest(fd);
    if (!SendAll(fd, "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(kAnnounced) +
                         "\r\nConnection: close\r\n\r\n"))
        return;
    const std::string chunk(64 * 1024, 'x');
    for (size_t sent = 0; sent < kAnnounced && SendAll(fd, chunk); sent += chunk.size()) {
    }
}

} // namespace seldora::test
