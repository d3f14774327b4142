// Test fixture of the pools, counted pointers and basic types: the OS-service table and a recorder of failed assertions.
#pragma once

#include "support/CAssertionRecorder.h"

#include "MMU/CGenericRcPtr.h"
#include "OSSLinux/COSServiceMGR.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace frametest {

// The OS-service table filled by the Linux manager, and the recorder.
class FrameFixture : public ::testing::Test {
protected:
    std::unique_ptr<OSSLinux::COSServiceMGR> m_services{std::make_unique<OSSLinux::COSServiceMGR>()};
    testsupport::CAssertionRecorder m_assertions;
};

}  // namespace frametest
