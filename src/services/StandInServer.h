#pragma once
// The stand-in services as one HTTP server bound to 127.0.0.1, answering every lookup path.
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace seldora::services {

// What the last request looked like, for checking the client byte for byte.
struct SeenRequest {
    std::string method, path, body, userAgent, referer, contentType, contentLength, acceptLanguage, cookie;
};

class StandInServer {
public:
    StandInServer();
    ~StandInServer();

    // Binds 127.0.0.1 at `port` (0: a free port chosen by the system). Returns the port, or -1.
    int bind(int port);
    // Serves until stop(); blocks.
    void listen();
    // bind + listen on a thread of its own.
    int startInBackground(int port = 0);
    void stop();

    SeenRequest lastRequest() const;

private:
    void route();
    void remember(const SeenRequest& seen);

    std::unique_ptr<httplib::Server> m_server;
    std::thread m_thread;
    mutable std::mutex m_mutex;
    SeenRequest m_last;
};

} // namespace seldora::services
