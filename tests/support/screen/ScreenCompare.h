// Screen tests: compare a frame buffer with a reference PNG at tolerance 0.
#pragma once

#include "kit/PegTypes.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace testsupport {

// Where a failed screen check leaves its pictures: `name` without its
// extension, then `suffix` ("_err.png"), in "screen_failures" of the build
// tree (VXK_BUILD_DIR) or of the temporary folder; its folders are made.
std::string screenFailurePath(const std::string& name, const char* suffix);

// Whether the references are being refreshed: UPDATE_REFS=1 in the environment.
bool refreshingReferences();

// Where a picture that differs from the reference `refPath` is written while
// the references are refreshed: beside it, "<name>.new.png".
std::string newPicturePath(const std::string& refPath);

// The verdict on a picture checked against the reference `refPath`. A match
// passes (and removes a new picture left beside the reference). Anything
// else fails with `problem`; while the references are refreshed, `write` is
// first asked to write the picture to the new picture's path, and the failure
// names the reference and the new picture. The reference itself is never
// written: a person replaces it after looking at both.
::testing::AssertionResult referenceVerdict(const std::string& refPath, bool matched, const std::string& problem,
                                            const std::function<bool(const std::string&)>& write);

// Compares `height` rows of `width` pixels (`stride` apart; the top byte is
// ignored) with the reference `refDir/name`. A difference fails with the
// first differing pixel and writes `<name>_err.png` (what was drawn) and
// `<name>_diff.png` (differing pixels in red) into the build tree. A missing
// reference fails. While the references are refreshed a missing or
// differing picture is also written beside the reference (`newPicturePath`).
::testing::AssertionResult compareScreen(const std::string& refDir, const std::string& name, const PegColor* pixels,
                                         int width, int height, int stride);

}  // namespace testsupport
