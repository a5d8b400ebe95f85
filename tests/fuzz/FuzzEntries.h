#pragma once
// The entry points that feed arbitrary bytes to the parsers of outside input. Each one also checks the
// properties that must hold for any input and aborts when one does not, so the fuzzer reports it as a
// crash. The same functions run under libFuzzer (build-fuzz) and in the corpus replay test (g++).
#include <string_view>
#include <vector>

namespace seldora::fuzz {

struct FuzzEntry {
    const char* name; // the corpus folder and the fuzzer's program name: fuzz_<name>
    void (*run)(std::string_view bytes);
};

const std::vector<FuzzEntry>& FuzzEntries();

// Aborts with the message when `holds` is false.
void Require(bool holds, const char* what);

void FuzzIniFile(std::string_view bytes);
void FuzzPackedBlob(std::string_view bytes);
void FuzzGbk(std::string_view bytes);
void FuzzTextMeasures(std::string_view bytes);
void FuzzTextCut(std::string_view bytes);
void FuzzOnlineAnswers(std::string_view bytes);
void FuzzCliInput(std::string_view bytes);
void FuzzChineseCharacters(std::string_view bytes);
void FuzzPoemClauses(std::string_view bytes);

} // namespace seldora::fuzz
