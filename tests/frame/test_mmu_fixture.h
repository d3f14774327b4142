// Test fixture of the pools, counted pointers and basic types: the OS-service table and a recorder of failed assertions.
#pragma once

#include "support/CTestTraceController.h"

#include "MMU/CGenericRcPtr.h"
#include "OSSLinux/COSServiceMGR.h"
#include "TCSI/Trace.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace frametest {

// Stands in for the trace controller so that a test sees every failed
// assertion as (source, line).
class CAssertionRecorder : public testsupport::CTestTraceController {
public:
    CAssertionRecorder() : m_previous(TCSI::getTraceController()) { TCSI::setTraceController(this); }
    ~CAssertionRecorder() override { TCSI::setTraceController(m_previous); }
    CAssertionRecorder(const CAssertionRecorder&) = delete;
    CAssertionRecorder& operator=(const CAssertionRecorder&) = delete;

    std::size_t count(const std::string& file, std::int32_t line)
    {
        const auto assertions = getAssertions();
        return static_cast<std::size_t>(std::count(assertions.begin(), assertions.end(), std::make_pair(file, line)));
    }
    void clear() { clearAssertions(); }

private:
    TCSI::ITraceController* m_previous{nullptr};
};

// The OS-service table filled by the Linux manager, and the recorder.
class FrameFixture : public ::testing::Test {
protected:
    std::unique_ptr<OSSLinux::COSServiceMGR> m_services{std::make_unique<OSSLinux::COSServiceMGR>()};
    CAssertionRecorder m_assertions;
};

}  // namespace frametest
