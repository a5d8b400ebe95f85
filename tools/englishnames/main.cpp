// englishnames: checks the English given-name lists of data/english and writes the form the program carries.
// A tool of its own beside refdb, so that editing the lists does not rebuild the reference database image.
// Usage: englishnames --data DIR --out DIR
#include "tools/refdb/EnglishNameLists.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

int main(int argc, char** argv) {
    std::filesystem::path data, out;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--data") == 0) data = argv[i + 1];
        else if (std::strcmp(argv[i], "--out") == 0) out = argv[i + 1];
    }
    if (data.empty() || out.empty()) {
        std::fprintf(stderr, "usage: englishnames --data DIR --out DIR\n");
        return 2;
    }
    std::filesystem::create_directories(out);
    std::string error;
    if (!refdb::WriteEnglishNameLists(data, out, &error)) {
        std::fprintf(stderr, "englishnames: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
