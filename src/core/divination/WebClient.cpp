#include "core/divination/WebClient.h"

#include <curl/curl.h>

#include <algorithm>

namespace seldora {

namespace {

void InitCurlOnce() {
    static const bool done = [] { return curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK; }();
    (void)done;
}

// Keeps the answer up to kMaxAnswerBytes; returning less than was handed over stops the transfer there.
size_t Collect(char* data, size_t size, size_t count, void* user) {
    auto* answer = static_cast<std::string*>(user);
    const size_t kept = std::min(size * count, kMaxAnswerBytes - answer->size());
    answer->append(data, kept);
    return kept < size * count ? 0 : kept;
}

// Ends a transfer (with CURLE_ABORTED_BY_CALLBACK) once its stop is requested.
int StopWhenAsked(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<const std::stop_token*>(user)->stop_requested() ? 1 : 0;
}

struct HeaderList {
    curl_slist* list = nullptr;
    ~HeaderList() { curl_slist_free_all(list); }
    void add(const std::string& line) { list = curl_slist_append(list, line.c_str()); }
};

} // namespace

struct WebClient::Handle {
    CURL* curl = nullptr;
};

WebClient::WebClient() : m_handle(std::make_unique<Handle>()) {
    InitCurlOnce();
    m_handle->curl = curl_easy_init();
    if (m_handle->curl) curl_easy_setopt(m_handle->curl, CURLOPT_COOKIEFILE, ""); // cookie engine, in memory
}

WebClient::~WebClient() {
    if (m_handle->curl) curl_easy_cleanup(m_handle->curl);
}

void WebClient::setTimeouts(long connectMs, long totalMs) {
    std::lock_guard lock(m_mutex);
    m_connectMs = connectMs;
    m_totalMs = totalMs;
}

std::optional<std::string> WebClient::formPost(const std::string& url, const std::string& body, std::stop_token stop) {
    return perform(url, &body, Kind::Post, stop);
}

std::optional<std::string> WebClient::get(const std::string& url, std::stop_token stop) {
    return perform(url, nullptr, Kind::Get, stop);
}

bool WebClient::answers(const std::string& url, std::stop_token stop) {
    return perform(url, nullptr, Kind::Probe, stop).has_value();
}

std::string TransferErrorText(int code) {
    std::string words;
    switch (static_cast<CURLcode>(code)) {
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY: words = "找不到服务器，请检查网络连接和服务地址"; break;
    case CURLE_COULDNT_CONNECT: words = "无法连接服务器，服务可能没有运行"; break;
    case CURLE_OPERATION_TIMEDOUT: words = "连接超时，服务器没有及时回答"; break;
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_URL_MALFORMAT: words = "服务地址有误"; break;
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION: words = "安全连接失败"; break;
    case CURLE_GOT_NOTHING:
    case CURLE_RECV_ERROR:
    case CURLE_SEND_ERROR: words = "网络传输中断"; break;
    case CURLE_TOO_MANY_REDIRECTS: words = "服务器转向次数过多"; break;
    default: words = "网络查询失败"; break;
    }
    return words + "（" + curl_easy_strerror(static_cast<CURLcode>(code)) + "）";
}

std::string WebClient::lastError() const {
    std::lock_guard lock(m_mutex);
    return m_lastError;
}

std::optional<std::string> WebClient::perform(const std::string& url, const std::string* body, Kind kind,
                                              const std::stop_token& stop) {
    std::lock_guard lock(m_mutex);
    CURL* curl = m_handle->curl;
    if (!curl) {
        m_lastError = "网络库无法初始化";
        return std::nullopt;
    }
    // Only the options below count: the previous request's are cleared, the cookies stay.
    curl_easy_reset(curl);
    std::string answer;
    HeaderList headers;
    headers.add("Accept: image/gif, image/x-xbitmap, image/jpeg, image/pjpeg, application/x-shockwave-flash, "
                "application/vnd.ms-excel, application/vnd.ms-powerpoint, application/msword, */*");
    headers.add("Cache-Control: no-cache");
    headers.add("Pragma: no-cache");
    if (body) {
        headers.add("Referer: " + url);
        headers.add("Accept-Language: zh-cn");
        headers.add("Content-Type: application/x-www-form-urlencoded");
        headers.add("Content-Length: " + std::to_string(body->size()));
        headers.add("Expect:");
        curl_easy_setopt(curl, CURLOPT_POST, 1L);
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body->data());
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, long(body->size()));
    }
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_HTTP_VERSION, CURL_HTTP_VERSION_1_1);
    curl_easy_setopt(curl, CURLOPT_USERAGENT, kLookupUserAgent);
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers.list);
    curl_easy_setopt(curl, CURLOPT_COOKIEFILE, "");
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, m_connectMs);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, m_totalMs);
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Collect);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &answer);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, StopWhenAsked);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &stop);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    if (kind == Kind::Probe) curl_easy_setopt(curl, CURLOPT_NOBODY, 1L);
    const CURLcode code = curl_easy_perform(curl);
    const bool cutOff = code == CURLE_WRITE_ERROR && answer.size() == kMaxAnswerBytes;
    if (code != CURLE_OK && !cutOff) {
        m_lastError = code == CURLE_ABORTED_BY_CALLBACK ? "查询已停止" : TransferErrorText(code);
        return std::nullopt;
    }
    m_lastError.clear();
    if (kind == Kind::Probe) return answer;
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    if (status >= 400) {
        m_lastError = "服务回答 HTTP " + std::to_string(status);
        return std::nullopt;
    }
    return answer;
}

} // namespace seldora
