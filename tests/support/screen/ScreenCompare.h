// Screen tests: compare a frame buffer with a reference PNG at tolerance 0.
#pragma once

#include "kit/PegTypes.h"

#include <gtest/gtest.h>

#include <string>

namespace testsupport {

// Where a failed screen check leaves its pictures: `name` without its
// extension, then `suffix` ("_err.png"), in "screen_failures" of the build
// tree (VXK_BUILD_DIR) or of the temporary folder; its folders are made.
std::string screenFailurePath(const std::string& name, const char* suffix);

// Compares `height` rows of `width` pixels (`stride` apart; the top byte is
// ignored) with the reference `refDir/name`. A difference fails with the
// first differing pixel and writes `<name>_err.png` (what was drawn) and
// `<name>_diff.png` (differing pixels in red) into the build tree. A missing
// reference fails. With UPDATE_REFS=1 in the environment the reference is
// rewritten instead.
::testing::AssertionResult compareScreen(const std::string& refDir, const std::string& name, const PegColor* pixels,
                                         int width, int height, int stride);

}  // namespace testsupport
