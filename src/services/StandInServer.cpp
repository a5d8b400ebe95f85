#include "services/StandInServer.h"

#include "services/StandInAnswers.h"
#include "core/text/Gbk.h"

#include <httplib.h>

#include <chrono>

namespace seldora::services {

namespace {

constexpr const char* kHtmlGbk = "text/html; charset=gb2312";

using FormAnswer = std::string (*)(const std::map<std::string, std::string>&);

} // namespace

StandInServer::StandInServer() : m_server(std::make_unique<httplib::Server>()) {
    // A stop waits for open keep-alive connections; keep that wait short.
    m_server->set_keep_alive_timeout(1);
    route();
}

StandInServer::~StandInServer() { stop(); }

void StandInServer::remember(const SeenRequest& seen) {
    std::lock_guard lock(m_mutex);
    m_last = seen;
}

SeenRequest StandInServer::lastRequest() const {
    std::lock_guard lock(m_mutex);
    return m_last;
}

void StandInServer::route() {
    auto seen = [this](const httplib::Request& req) {
        SeenRequest s{req.method, req.target, req.body,
                      req.get_header_value("User-Agent"), req.get_header_value("Referer"),
                      req.get_header_value("Content-Type"), req.get_header_value("Content-Length"),
                      req.get_header_value("Accept-Language"), req.get_header_value("Cookie")};
        remember(s);
    };
    auto form = [this, seen](const char* path, FormAnswer answer) {
        m_server->Post(path, [seen, answer](const httplib::Request& req, httplib::Response& res) {
            seen(req);
            // Every visitor gets a session cookie, as the real sites do; the client sends it back.
            if (!req.has_header("Cookie")) res.set_header("Set-Cookie", "visit=1; Path=/");
            res.set_content(ToGbk(answer(ParseGbkForm(req.body))), kHtmlGbk);
        });
    };
    form("/qinglv/pd_astro.asp", StarMatchAnswer);
    form("/shengxiaopeidui.asp", ZodiacMatchAnswer);
    form("/xuexingpeidui.asp", BloodMatchAnswer);
    form("/yuce/zwsm.asp", FingerprintAnswer);
    form("/yuce/hmjx.asp", NumberAnswer);
    form("/yuce/snsn.asp", BoyOrGirlAnswer);
    form("/sm/sm.asp", BaziAnswer);

    m_server->Get(R"(/fortune/([A-Za-z]+)/(?:([1-5])\.html)?)",
                  [seen](const httplib::Request& req, httplib::Response& res) {
                      seen(req);
                      const int period = req.matches[2].length() ? std::stoi(req.matches[2].str()) : 0;
                      const std::string page = HoroscopeAnswer(req.matches[1].str(), period);
                      if (page.empty()) {
                          res.status = 404;
                          return;
                      }
                      res.set_content(ToGbk(page), kHtmlGbk);
                  });
    m_server->Get("/Static/css/fortune.css", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("dt{font-size:14px;color:#333}dd{margin:4px 0 8px 0;line-height:1.6}", "text/css");
    });
}

int StandInServer::bind(int port) {
    if (port == 0) return m_server->bind_to_any_port("127.0.0.1");
    return m_server->bind_to_port("127.0.0.1", port) ? port : -1;
}

void StandInServer::listen() { m_server->listen_after_bind(); }

int StandInServer::startInBackground(int port) {
    const int bound = bind(port);
    if (bound <= 0) return -1;
    // Bound already: connections made before the thread accepts them wait in the backlog.
    m_thread = std::thread([this] { listen(); });
    return bound;
}

void StandInServer::stop() {
    // A stop that comes before the thread started listening would be lost, and the thread would never end.
    for (int i = 0; i < 2000 && m_thread.joinable() && !m_server->is_running(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    m_server->stop();
    if (m_thread.joinable()) m_thread.join();
}

} // namespace seldora::services
