#include "tools/refdb/OpenccData.h"

#include <cstdio>
#include <opencc/Lexicon.hpp>
#include <opencc/MarisaDict.hpp>
#include <opencc/SimpleConverter.hpp>

namespace refdb {

namespace {

bool ReadCharacterDict(const std::filesystem::path& path, CharacterCandidates& out, std::string* error) {
    FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) {
        if (error) *error = "cannot open " + path.string();
        return false;
    }
    try {
        auto dict = opencc::MarisaDict::NewFromFile(file);
        std::fclose(file);
        for (const auto& entry : *dict->GetLexicon()) out[entry->Key()] = entry->Values();
    } catch (const std::exception& e) {
        if (error) *error = path.string() + ": " + e.what();
        return false;
    }
    return true;
}

} // namespace

OpenccData::OpenccData() = default;
OpenccData::~OpenccData() = default;

bool OpenccData::load(const std::filesystem::path& dir, std::string* error) {
    if (!ReadCharacterDict(dir / "STCharacters.ocd2", m_s2t, error)) return false;
    if (!ReadCharacterDict(dir / "TSCharacters.ocd2", m_t2s, error)) return false;
    try {
        m_converter = std::make_unique<opencc::SimpleConverter>((dir / "t2s.json").string());
    } catch (const std::exception& e) {
        if (error) *error = (dir / "t2s.json").string() + ": " + e.what();
        return false;
    }
    return true;
}

std::string OpenccData::toSimplified(const std::string& text) const {
    return m_converter ? m_converter->Convert(text) : text;
}

std::filesystem::path FindOpenccDir() {
    for (const char* dir : {"/usr/share/opencc", "/usr/local/share/opencc"})
        if (std::filesystem::exists(std::filesystem::path(dir) / "STCharacters.ocd2")) return dir;
    return "/usr/share/opencc";
}

} // namespace refdb
