#include "core/app/ReferenceImage.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace seldora {
namespace {

namespace fs = std::filesystem;
using Places = std::vector<fs::path>;

TEST(ReferenceImagePlaces, AProgramLooksBesideItsInstallationAndInsideItsOwnBuildOnly) {
    const fs::path build = "/src/build", image = "/src/build/generated/refdata/newdata.pack";
    struct Case {
        fs::path programDir;
        Places expected;
    };
    const Case cases[] = {
        {"/usr/bin", {"/usr/share/seldora/newdata.pack"}},
        // The package unpacked elsewhere reads its own copy, never the build's.
        {"/tmp/unpacked/usr/bin", {"/tmp/unpacked/usr/share/seldora/newdata.pack"}},
        {"/src/build", {"/src/share/seldora/newdata.pack", image}},
        {"/src/build/tests", {"/src/build/share/seldora/newdata.pack", image}},
        // A folder whose name only begins like the build folder's is outside it.
        {"/src/build-other", {"/src/share/seldora/newdata.pack"}},
    };
    for (const Case& c : cases) EXPECT_EQ(DatabaseImagePlaces(c.programDir, build, image), c.expected) << c.programDir;
    EXPECT_EQ(DatabaseImagePlaces("/src/build", "", image), Places{"/src/share/seldora/newdata.pack"});
}

TEST(ReferenceImagePlaces, TheFirstReadableImageIsTakenAndAMissingOneNamesEveryPlace) {
    test::TempDir dir;
    const fs::path missing = dir / "a/newdata.pack", empty = test::WriteText(dir / "b/newdata.pack", "");
    const fs::path present = test::WriteText(dir / "c/newdata.pack", "image"), later = test::WriteText(dir / "d/x", "x");

    const DatabaseImage found = ReadDatabaseImage({missing, empty, present, later});
    EXPECT_EQ(found.bytes, "image");
    EXPECT_EQ(found.path, present);
    EXPECT_EQ(found.searched, (Places{missing, empty, present}));

    const DatabaseImage none = ReadDatabaseImage({missing, empty});
    EXPECT_TRUE(none.bytes.empty());
    const std::string message = MissingDatabaseImageMessage(none);
    EXPECT_EQ(message.rfind("找不到参考数据库映像 newdata.pack", 0), 0u) << message;
    EXPECT_NE(message.find(missing.string()), std::string::npos) << message;
    EXPECT_NE(message.find(empty.string()), std::string::npos) << message;
}

TEST(ReferenceImagePlaces, ATestProgramOfTheBuildReadsTheBuildsImage) {
    const DatabaseImage& image = ReferenceDatabaseImage();
    ASSERT_FALSE(image.bytes.empty()) << MissingDatabaseImageMessage(image);
    EXPECT_EQ(image.path.filename(), kDatabaseImageFileName);
}

} // namespace
} // namespace seldora
