#include "core/app/ReferenceImage.h"

#include "core/app/EmbeddedData.h"
#include "core/app/Files.h"

namespace seldora {

namespace fs = std::filesystem;

namespace {

fs::path Resolved(const fs::path& path) {
    std::error_code ec;
    fs::path resolved = fs::weakly_canonical(path, ec);
    return ec ? path.lexically_normal() : resolved;
}

bool IsInside(const fs::path& path, const fs::path& folder) {
    const fs::path relative = path.lexically_relative(folder);
    return !relative.empty() && *relative.begin() != "..";
}

fs::path RunningProgramDir() {
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::path() : exe.parent_path();
}

} // namespace

std::vector<fs::path> DatabaseImagePlaces(const fs::path& programDir, const fs::path& buildDir,
                                          const fs::path& buildImage) {
    const fs::path dir = Resolved(programDir);
    std::vector<fs::path> places = {(dir.parent_path() / "share" / "seldora" / kDatabaseImageFileName).lexically_normal()};
    if (!buildDir.empty() && IsInside(dir, Resolved(buildDir))) places.push_back(buildImage);
    return places;
}

DatabaseImage ReadDatabaseImage(const std::vector<fs::path>& places) {
    DatabaseImage image;
    for (const fs::path& place : places) {
        image.searched.push_back(place);
        if (auto bytes = ReadFileBytes(place); bytes && !bytes->empty()) {
            image.bytes = std::move(*bytes);
            image.path = place;
            break;
        }
    }
    return image;
}

const DatabaseImage& ReferenceDatabaseImage() {
    static const DatabaseImage image =
        ReadDatabaseImage(DatabaseImagePlaces(RunningProgramDir(), SELDORA_BUILD_DIR, SELDORA_BUILD_DATABASE_IMAGE));
    return image;
}

std::string MissingDatabaseImageMessage(const DatabaseImage& image) {
    std::string message = std::string("找不到参考数据库映像 ") + kDatabaseImageFileName + "，查找过：";
    for (size_t i = 0; i < image.searched.size(); ++i) message += (i ? "、" : "") + image.searched[i].string();
    return message;
}

std::string_view EmbeddedDatabaseImage() { return ReferenceDatabaseImage().bytes; }

} // namespace seldora
