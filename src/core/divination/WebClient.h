#pragma once
// The requests of the online lookups: a form POST with the headers the services expect, and a GET.
// Cookies a service sets are kept for later requests through the same client. Thread-safe: requests
// through one client run one at a time.
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>

namespace seldora {

inline constexpr const char* kLookupUserAgent = "Mozilla/4.0 (compatible; MSIE 6.0; Windows NT 5.0)";
// The most of an answer that is kept: a longer one is cut off there and the transfer stopped, so a
// runaway service cannot fill the memory.
inline constexpr size_t kMaxAnswerBytes = size_t(4) << 20;

// A failed transfer in words for the user, libcurl's own text in parentheses.
std::string TransferErrorText(int curlCode);

class WebClient {
public:
    WebClient();
    ~WebClient();
    WebClient(const WebClient&) = delete;
    WebClient& operator=(const WebClient&) = delete;

    // Time-outs in milliseconds: to connect, and for the whole request. Defaults 5 s and 20 s.
    void setTimeouts(long connectMs, long totalMs);

    // The response body as bytes, at most kMaxAnswerBytes of it; nullopt when there is no answer (no
    // connection, time-out, an error status, or `stop` requested, which ends a running request within about
    // a second). `body` is sent as it is (already form-encoded).
    std::optional<std::string> formPost(const std::string& url, const std::string& body, std::stop_token stop = {});
    std::optional<std::string> get(const std::string& url, std::stop_token stop = {});
    // Whether a server answers at `url` at all: any HTTP status counts, only no answer does not.
    bool answers(const std::string& url, std::stop_token stop = {});

    // The message of the last failure ("" after a success).
    std::string lastError() const;

private:
    enum class Kind { Get, Post, Probe };
    std::optional<std::string> perform(const std::string& url, const std::string* body, Kind kind,
                                       const std::stop_token& stop);

    struct Handle;
    std::unique_ptr<Handle> m_handle;
    mutable std::mutex m_mutex;
    long m_connectMs = 5000, m_totalMs = 20000;
    std::string m_lastError;
};

} // namespace seldora
