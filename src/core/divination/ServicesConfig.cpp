#include "core/divination/ServicesConfig.h"

#include "core/app/IniFile.h"

namespace seldora {

namespace {
constexpr const char* kSearchKey = "SearchEngine";
constexpr std::array<Service, 4> kServices = {Service::Horoscope, Service::Divination, Service::Matching, Service::Bazi};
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
        std::string value = ini.value(kServicesSection, ServiceKey(s));
        while (!value.empty() && value.back() == '/') value.pop_back();
        if (!value.empty()) config.bases[size_t(s)] = value;
    }
    if (const std::string engine = ini.value(kServicesSection, kSearchKey); !engine.empty()) config.searchEngine = engine;
    return config;
}

} // namespace seldora
