#pragma once
// One place that sends the lookups: the configured addresses, the stand-in started on demand for the
// services left at `auto`, and the web client that keeps the cookies. Thread-safe.
#include "core/divination/OnlineLookups.h"
#include "core/divination/ServicesConfig.h"
#include "core/divination/StandInProcess.h"
#include "core/divination/WebClient.h"

#include <filesystem>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>

namespace seldora {

struct LookupAnswer {
    std::string text;   // the answer read as GBK, in UTF-8; "" when there was none
    bool answered = false;
    std::string error;  // why there was no answer
};

class LookupSession {
public:
    // `standInProgram` is started for services at `auto`.
    LookupSession(ServicesConfig config, std::filesystem::path standInProgram);

    // Launches the stand-in now when a service is at `auto`, without waiting for it. The stand-in lives as
    // long as the thread that launches it: call this from the main thread before requests go to workers.
    void launchStandIn();
    // The base address of a service, starting the stand-in first when the service is at `auto` (and it
    // was not launched yet); "" when that fails, and from then on for this session.
    std::string base(Service service);
    // `stop` ends a running request early (the answer is then missing).
    LookupAnswer post(const LookupRequest& request, std::stop_token stop = {});
    LookupAnswer get(Service service, const std::string& path, std::stop_token stop = {});
    // The connection test before a web search: whether the configured divination service answers at
    // all. It never asks an outside host that the configuration does not name.
    bool online(std::stop_token stop = {});

    WebClient& client() { return m_client; }
    const ServicesConfig& config() const { return m_config; }

private:
    LookupAnswer fetch(Service service, const std::string& path, const std::string* body, const std::stop_token& stop);

    std::mutex m_mutex;
    ServicesConfig m_config;
    std::filesystem::path m_standInProgram;
    StandInProcess m_standIn;
    std::string m_standInError;
    WebClient m_client;
};

} // namespace seldora
