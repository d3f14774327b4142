/*
 * Checks a drawn frame buffer against a stored picture and turns the outcome into a test verdict.
 * The comparison collects its first problem as text, and empty text means a match; on a difference
 * it leaves pictures in the failure folder. Every outcome then passes through one verdict
 * function, which alone removes or requests the new picture beside the reference. Refreshing never
 * turns a failure into a pass.
 */
#include "support/screen/ScreenCompare.h"

#include "kit/PegPng.h"

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <vector>

namespace testsupport {

// `name` may contain folders: "menu/start.png" with "_err.png" gives
// "screen_failures/menu/start_err.png". A folder that cannot be made throws.
std::string screenFailurePath(const std::string& name, const char* suffix)
{
    const char* buildDir = std::getenv("VXK_BUILD_DIR");
    std::filesystem::path base = buildDir != nullptr ? buildDir : std::filesystem::temp_directory_path().string();
    base /= "screen_failures";
    std::filesystem::path file = base / name;
    std::filesystem::create_directories(file.parent_path());
    return file.replace_extension().string() + suffix;
}

bool refreshingReferences()
{
    // Only the exact text "1" switches refreshing on; "true" or "01" does not.
    const char* update = std::getenv("UPDATE_REFS");
    return update != nullptr && std::string(update) == "1";
}

// Only the last extension is replaced: "refs/start.png" gives "refs/start.new.png".
std::string newPicturePath(const std::string& refPath)
{
    std::filesystem::path path(refPath);
    return path.replace_extension().string() + ".new.png";
}

::testing::AssertionResult referenceVerdict(const std::string& refPath, bool matched, const std::string& problem,
                                            const std::function<bool(const std::string&)>& write)
{
    const std::string newPath = newPicturePath(refPath);
    if (matched) {
        // Usually there is nothing to remove, and a failed removal must not throw and spoil a
        // passing check, hence the error code that nobody reads.
        std::error_code ignored;
        std::filesystem::remove(newPath, ignored);
        return ::testing::AssertionSuccess();
    }
    ::testing::AssertionResult failure = ::testing::AssertionFailure() << problem;
    if (refreshingReferences()) {
        // An empty `write` is tested first because calling it would throw; it ends in the "cannot
        // write" message instead.
        if (write && write(newPath)) {
            failure << "; the picture is written beside the reference " << refPath << " as " << newPath
                    << ": look at both (tools/refsheet/refsheet.py --new) before it replaces the reference";
        } else {
            failure << "; cannot write " << newPath;
        }
    }
    return failure;
}

::testing::AssertionResult compareScreen(const std::string& refDir, const std::string& name, const PegColor* pixels,
                                         int width, int height, int stride)
{
    const std::string refPath = refDir + "/" + name;
    // Captures by reference, which is enough because referenceVerdict calls it before returning
    // and does not keep it.
    const auto writeNew = [&](const std::string& path) {
        std::error_code ignored;
        std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
        return pegWritePngFile(path, pixels, width, height, stride);
    };
    const std::optional<PegPicture> reference = pegReadPictureFile(refPath);
    if (!reference) {
        return referenceVerdict(refPath, false,
                                "missing reference " + refPath + " (UPDATE_REFS=1 writes a new picture)", writeNew);
    }
    std::ostringstream problem;
    // Sizes are settled first: the loops below index the reference with the drawn width and
    // height, and could run past its pixels if they differed.
    if (reference->width != width || reference->height != height) {
        problem << "size " << width << "x" << height << " differs from the reference's " << reference->width << "x"
                << reference->height;
    } else {
        for (int y = 0; y < height && problem.tellp() == 0; ++y) {
            for (int x = 0; x < width; ++x) {
                // Drawn rows lie `stride` apart, while the reference's rows are packed. With
                // stride 800 and width 640, pixel (3, 2) is at 1603 in the one and 1283 in the
                // other.
                const PegColor drawn = pixels[static_cast<std::size_t>(y) * stride + x] & 0xFFFFFF;
                const PegColor wanted = reference->pixels[static_cast<std::size_t>(y) * width + x] & 0xFFFFFF;
                if (drawn != wanted) {
                    // The coordinates go in before std::hex, which stays set on the stream and
                    // would turn them hexadecimal too. Text in the stream also ends the outer
                    // loop.
                    problem << "first difference at (" << x << ", " << y << "): drawn 0x" << std::hex << drawn
                            << ", reference 0x" << wanted;
                    break;
                }
            }
        }
    }
    if (problem.tellp() == 0) {
        return referenceVerdict(refPath, true, "", writeNew);
    }
    const std::string errPath = screenFailurePath(name, "_err.png");
    pegWritePngFile(errPath, pixels, width, height, stride);
    // With different sizes there is no pixel-to-pixel match, so only the drawn picture is written.
    if (reference->width == width && reference->height == height) {
        std::vector<PegColor> diff(static_cast<std::size_t>(width) * height, 0);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                // XOR leaves zero where the colours agree, and the mask drops the top byte:
                // 0xFF102030 and 0x00102030 count as the same.
                const bool same = ((pixels[static_cast<std::size_t>(y) * stride + x] ^
                                    reference->pixels[static_cast<std::size_t>(y) * width + x]) &
                                   0xFFFFFF) == 0;
                diff[static_cast<std::size_t>(y) * width + x] = same ? 0x000000 : 0xFF0000;
            }
        }
        pegWritePngFile(screenFailurePath(name, "_diff.png"), diff.data(), width, height, width);
    }
    return referenceVerdict(refPath, false, name + ": " + problem.str() + " (written: " + errPath + ")", writeNew);
}

}  // namespace testsupport
