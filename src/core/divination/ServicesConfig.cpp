#include "core/divination/ServicesConfig.h"

#include "core/app/IniFile.h"
#include "core/text/Utf8.h"

#include <string_view>

namespace seldora {

namespace {
constexpr const char* kSearchKey = "SearchEngine";
constexpr std::array<Service, 4> kServices = {Service::Horoscope, Service::Divination, Service::Matching, Service::Bazi};
std::string Lower(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

bool IsWebAddress(const std::string& value) {
    const std::string lower = Lower(value);
    for (const std::string_view scheme : {"http://", "https://"})
        if (lower.starts_with(scheme) && lower.size() > scheme.size()) return true;
    return false;
}

std::string IgnoredLineMessage(const char* key, const std::string& value, const char* fallback) {
    return std::string(kServicesFileName) + " 中的 " + key + "=" + value +
           " 不是 auto 或 http(s) 地址，改用 " + fallback;
}

} // namespace

const char* ServiceKey(Service service) {
    switch (service) {
    case Service::Horoscope: return "HoroscopeService";
    case Service::Divination: return "DivinationService";
    case Service::Matching: return "MatchingService";
    case Service::Bazi: return "BaziService";
    }
    return "";
}

bool ServicesConfig::anyAuto() const {
    for (const std::string& b : bases)
        if (b == kAutoAddress) return true;
    return false;
}

void ServicesConfig::resolveAuto(const std::string& address) {
    for (std::string& b : bases)
        if (b == kAutoAddress) b = address;
}

ServicesConfig LoadServicesConfig(const std::filesystem::path& dataDir) {
    const std::filesystem::path path = dataDir / kServicesFileName;
    ServicesConfig config;
    IniFile ini;
    if (!ini.load(path)) {
        for (Service s : kServices) ini.setValue(kServicesSection, ServiceKey(s), kAutoAddress);
        ini.setValue(kServicesSection, kSearchKey, kDefaultSearchEngine);
        ini.save(path);
    }
    for (Service s : kServices) {
        std::string value = Trim(ini.value(kServicesSection, ServiceKey(s)));
        while (!value.empty() && value.back() == '/') value.pop_back();
        if (value.empty() || Lower(value) == kAutoAddress) continue;
        if (IsWebAddress(value))
            config.bases[size_t(s)] = value;
        else
            config.problems.push_back(IgnoredLineMessage(ServiceKey(s), value, "本机替身服务"));
    }
    if (const std::string engine = Trim(ini.value(kServicesSection, kSearchKey)); !engine.empty()) {
        if (IsWebAddress(engine))
            config.searchEngine = engine;
        else
            config.problems.push_back(IgnoredLineMessage(kSearchKey, engine, kDefaultSearchEngine));
    }
    return config;
}

} // namespace seldora
