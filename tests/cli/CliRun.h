#pragma once
// Running seldora-cli in a test: the exit code and both streams of one command over a data root.
#include "cli/CliContext.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace seldora::test {

struct CliRun {
    int code;
    std::string out, err;
    // Every output line parsed as one JSON object.
    std::vector<nlohmann::json> objects() const {
        std::vector<nlohmann::json> list;
        std::istringstream lines(out);
        for (std::string line; std::getline(lines, line);) list.push_back(nlohmann::json::parse(line));
        return list;
    }
};

inline CliRun RunCliIn(const std::filesystem::path& root, std::vector<std::string> args) {
    args.insert(args.begin(), {"--data-root", root.string()});
    std::ostringstream out, err;
    const int code = cli::RunCli(args, out, err);
    return {code, out.str(), err.str()};
}

} // namespace seldora::test
