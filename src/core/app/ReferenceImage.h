#pragma once
// The reference database image lies once on disk and every program reads it from there: installed under
// <prefix>/share/seldora/ (a program in <prefix>/bin finds it as ../share/seldora/), in a build in the build
// folder, which only programs inside that build folder read.
#include <filesystem>
#include <string>
#include <vector>

namespace seldora {

inline constexpr const char* kDatabaseImageFileName = "newdata.pack";

// The places a program in `programDir` looks, in order: beside the installed programs, then the build's image
// when the program lies inside `buildDir`.
std::vector<std::filesystem::path> DatabaseImagePlaces(const std::filesystem::path& programDir,
                                                       const std::filesystem::path& buildDir,
                                                       const std::filesystem::path& buildImage);

struct DatabaseImage {
    std::string bytes; // a PackedBlob; empty when no place held the file
    std::filesystem::path path;
    std::vector<std::filesystem::path> searched;
};

// The first image of `places` that can be read.
DatabaseImage ReadDatabaseImage(const std::vector<std::filesystem::path>& places);

// This program's image, read once on first use from the places of the running program.
const DatabaseImage& ReferenceDatabaseImage();

// What a program says when it found no image: the file's name and every place it looked.
std::string MissingDatabaseImageMessage(const DatabaseImage& image);

} // namespace seldora
