#pragma once
// Where the online lookups send their requests: "services.ini" in the data folder, one base address per
// service. The default `auto` means the stand-in services started by the program on a loopback port.
#include "core/divination/OnlineLookups.h"

#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace seldora {

inline constexpr const char* kServicesFileName = "services.ini";
inline constexpr const char* kServicesSection = "services";
inline constexpr const char* kAutoAddress = "auto";
inline constexpr const char* kDefaultSearchEngine = "https://www.baidu.com";

struct ServicesConfig {
    std::array<std::string, 4> bases{kAutoAddress, kAutoAddress, kAutoAddress, kAutoAddress}; // by Service
    std::string searchEngine = kDefaultSearchEngine;
    // A message for each line that is neither `auto` nor an http(s) address; that line keeps its default.
    std::vector<std::string> problems;

    const std::string& base(Service service) const { return bases[size_t(service)]; }
    bool anyAuto() const;
    // Every `auto` replaced by `address` (the running stand-in's base address).
    void resolveAuto(const std::string& address);
};

const char* ServiceKey(Service service); // "HoroscopeService" …

// Reads "services.ini" from `dataDir`, writing it with the defaults first when it is missing; keys that
// are missing or empty keep their default. `auto` may be written in any case; any other value must be an
// http:// or https:// address, else the line keeps its default and a problem names it (a bare word would
// otherwise become a host name to look up). A base address loses a trailing "/".
ServicesConfig LoadServicesConfig(const std::filesystem::path& dataDir);

} // namespace seldora
