// Fixture base of tests that read the console trace lines: the OS services, the test trace controller and standard output captured for one test.
#pragma once

#include "support/CTestTraceController.h"

#include "OSSLinux/COSServiceMGR.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace testsupport {

// Trace lines go to the console, which is captured from SetUp to TearDown;
// a failed test prints what was captured. TearDown fails the test for every
// assertion still recorded. A derived fixture sets its trace levels after
// calling SetUp.
class CConsoleTraceTest : public ::testing::Test {
protected:
    CConsoleTraceTest();
    ~CConsoleTraceTest() override;

    void SetUp() override;
    void TearDown() override;

    // The trace text written since the last call.
    std::string takeTrace();

    // Assertions reported so far; a test takes those it expects by removing
    // them from the list.
    std::vector<CTestTraceController::SAssertion>& assertions();

private:
    // The counted pointers of the trace lines count through it.
    OSSLinux::COSServiceMGR m_services;
    CTestTraceController m_controller;
    std::vector<CTestTraceController::SAssertion> m_assertions;
};

}  // namespace testsupport
