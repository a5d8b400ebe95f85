#include "core/divination/LookupSession.h"

#include "core/text/Gbk.h"

namespace seldora {

LookupSession::LookupSession(ServicesConfig config, std::filesystem::path standInProgram)
    : m_config(std::move(config)), m_standInProgram(std::move(standInProgram)) {}

void LookupSession::launchStandIn() {
    std::lock_guard lock(m_mutex);
    if (m_config.anyAuto() && !m_standIn.launched() && m_standInError.empty() && !m_standIn.launch(m_standInProgram))
        m_standInError = m_standIn.error();
}

std::string LookupSession::base(Service service) {
    std::lock_guard lock(m_mutex);
    const std::string& configured = m_config.base(service);
    if (configured != kAutoAddress) return configured;
    // One try per session: a stand-in that did not come up is not launched again from some worker thread.
    if (!m_standInError.empty()) return {};
    if (!m_standIn.launched() && !m_standIn.launch(m_standInProgram)) {
        m_standInError = m_standIn.error();
        return {};
    }
    if (!m_standIn.waitForAddress()) {
        m_standInError = m_standIn.error();
        return {};
    }
    return m_standIn.address();
}

LookupAnswer LookupSession::fetch(Service service, const std::string& path, const std::string* body,
                                  const std::stop_token& stop) {
    const std::string address = base(service);
    if (address.empty()) {
        std::lock_guard lock(m_mutex);
        return {{}, false, m_standInError};
    }
    const auto bytes = body ? m_client.formPost(address + path, *body, stop) : m_client.get(address + path, stop);
    if (!bytes) return {{}, false, m_client.lastError()};
    return {FromGbk(*bytes), true, {}};
}

LookupAnswer LookupSession::post(const LookupRequest& request, std::stop_token stop) {
    return fetch(request.service, request.path, &request.body, stop);
}

LookupAnswer LookupSession::get(Service service, const std::string& path, std::stop_token stop) {
    return fetch(service, path, nullptr, stop);
}

bool LookupSession::online(std::stop_token stop) {
    const std::string address = base(Service::Divination);
    return !address.empty() && m_client.answers(address + "/", stop);
}

} // namespace seldora
