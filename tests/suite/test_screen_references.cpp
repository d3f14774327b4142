// The rule of the screen tests' reference pictures: a picture that matches passes; one that is missing or differs
// fails, and while the references are refreshed (UPDATE_REFS=1) it is written beside the reference as
// "<name>.new.png" for a person to look at; the reference itself is never written by a test.
#include "support/screen/ScreenCompare.h"

#include "kit/PegPng.h"
#include "support/FileBytes.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

namespace suitetest {
namespace {

constexpr int kWidth = 4;
constexpr int kHeight = 3;

std::vector<PegColor> picture(PegColor colour)
{
    return std::vector<PegColor>(static_cast<std::size_t>(kWidth) * kHeight, colour);
}

std::string bytesOf(const std::filesystem::path& path)
{
    return testsupport::readFile(path);
}

class ScreenReferences : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "vxk-refs-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_folder = pattern;
        // The failure pictures of a differing comparison go to this test's folder too.
        setenv("VXK_BUILD_DIR", m_folder.c_str(), 1);
        unsetenv("UPDATE_REFS");
    }
    void TearDown() override
    {
        unsetenv("UPDATE_REFS");
        std::error_code ignored;
        std::filesystem::remove_all(m_folder, ignored);
    }

    std::filesystem::path m_folder;
};

enum class EReference { kMissing, kSame, kDiffers };

struct SCase {
    bool refreshing;
    EReference reference;
    bool passes;
    bool newPictureWritten;
};

TEST_F(ScreenReferences, aComparison_passesOnlyOnAMatch_andRefreshingWritesTheDrawnPictureBesideTheReference)
{
    const SCase cases[] = {
        {false, EReference::kSame, true, false},     {false, EReference::kDiffers, false, false},
        {false, EReference::kMissing, false, false}, {true, EReference::kSame, true, false},
        {true, EReference::kDiffers, false, true},   {true, EReference::kMissing, false, true},
    };
    const std::vector<PegColor> drawn = picture(0x00FF00);
    for (const SCase& c : cases) {
        const std::string label =
            std::string(c.refreshing ? "refreshing, " : "") + (c.reference == EReference::kMissing ? "missing"
                                                               : c.reference == EReference::kSame  ? "same"
                                                                                                   : "differs");
        const std::filesystem::path refPath = m_folder / "ref" / "screen.png";
        const std::filesystem::path newPath = m_folder / "ref" / "screen.new.png";
        std::filesystem::remove_all(m_folder / "ref");
        std::filesystem::create_directories(m_folder / "ref");
        if (c.reference != EReference::kMissing) {
            const std::vector<PegColor> stored = c.reference == EReference::kSame ? drawn : picture(0x0000FF);
            ASSERT_TRUE(pegWritePngFile(refPath.string(), stored.data(), kWidth, kHeight, kWidth));
        }
        const std::string before = bytesOf(refPath);
        if (c.refreshing) {
            setenv("UPDATE_REFS", "1", 1);
        } else {
            unsetenv("UPDATE_REFS");
        }

        const ::testing::AssertionResult result = testsupport::compareScreen((m_folder / "ref").string(), "screen.png",
                                                                             drawn.data(), kWidth, kHeight, kWidth);

        EXPECT_EQ(bool(result), c.passes) << label << ": " << result.message();
        // The reference stays as it was, whatever was drawn.
        EXPECT_EQ(std::filesystem::exists(refPath), c.reference != EReference::kMissing) << label;
        EXPECT_EQ(bytesOf(refPath), before) << label;
        ASSERT_EQ(std::filesystem::exists(newPath), c.newPictureWritten) << label;
        if (c.newPictureWritten) {
            const std::optional<PegPicture> written = pegReadPictureFile(newPath.string());
            ASSERT_TRUE(written.has_value()) << label;
            ASSERT_EQ(written->width, kWidth);
            ASSERT_EQ(written->height, kHeight);
            EXPECT_EQ(written->pixels[0] & 0xFFFFFFu, 0x00FF00u) << label;
            // The failure names the reference and the picture to look at beside it.
            EXPECT_NE(std::string(result.message()).find(refPath.string()), std::string::npos) << result.message();
            EXPECT_NE(std::string(result.message()).find(newPath.string()), std::string::npos) << result.message();
        }
    }
}

// A wait that matches in the end removes a new picture an earlier refresh left beside the reference; one whose
// picture cannot be written fails saying so.
TEST_F(ScreenReferences, aMatchRemovesAnEarlierNewPicture_andAnUnwritableOneIsReported)
{
    setenv("UPDATE_REFS", "1", 1);
    const std::string refPath = (m_folder / "wait.png").string();
    const std::string newPath = testsupport::newPicturePath(refPath);
    EXPECT_EQ(newPath, (m_folder / "wait.new.png").string());
    std::ofstream(newPath) << "left over";
    int writes = 0;
    const auto writer = [&writes](const std::string&) {
        ++writes;
        return false;
    };

    EXPECT_TRUE(testsupport::referenceVerdict(refPath, true, "", writer));
    EXPECT_FALSE(std::filesystem::exists(newPath));
    EXPECT_EQ(writes, 0);

    const ::testing::AssertionResult failed =
        testsupport::referenceVerdict(refPath, false, "the screen differs", writer);
    EXPECT_FALSE(failed);
    EXPECT_EQ(writes, 1);
    EXPECT_NE(std::string(failed.message()).find("the screen differs"), std::string::npos) << failed.message();
    EXPECT_NE(std::string(failed.message()).find("cannot write " + newPath), std::string::npos) << failed.message();
    EXPECT_FALSE(std::filesystem::exists(refPath));
}

}  // namespace
}  // namespace suitetest
