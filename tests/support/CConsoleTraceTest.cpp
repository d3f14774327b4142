/*
 * Brackets a test with gtest's stdout capture and its own trace controller. Fetching the captured
 * text ends the capture, so takeTrace starts a new one while TearDown leaves it ended.
 */
#include "support/CConsoleTraceTest.h"

#include "TCSI/Trace.h"

#include <cstdio>
#include <utility>

namespace testsupport {

CConsoleTraceTest::CConsoleTraceTest() = default;
CConsoleTraceTest::~CConsoleTraceTest() = default;

void CConsoleTraceTest::SetUp()
{
    TCSI::setTraceController(&m_controller);
    ::testing::internal::CaptureStdout();
}

void CConsoleTraceTest::TearDown()
{
    const std::string rest = ::testing::internal::GetCapturedStdout();
    // m_controller dies with the fixture, so it must not stay installed.
    TCSI::setTraceController(nullptr);
    if (HasFailure()) {
        // Failure messages written while standard output was captured.
        std::fputs(rest.c_str(), stderr);
    }
    for (const auto& [file, line] : assertions()) {
        ADD_FAILURE() << "assertion " << file << ":" << line << "\ntrace:\n" << rest;
    }
}

std::string CConsoleTraceTest::takeTrace()
{
    std::string text = ::testing::internal::GetCapturedStdout();
    if (HasFailure()) {
        std::fputs(text.c_str(), stderr);
    }
    ::testing::internal::CaptureStdout();
    return text;
}

// Recorded assertions move out of the controller into m_assertions, so one that a test erases from
// the list does not come back when TearDown calls this again.
std::vector<CTestTraceController::SAssertion>& CConsoleTraceTest::assertions()
{
    // The controller records from any thread; the test's list only grows here.
    for (auto& assertion : m_controller.takeAssertions()) {
        m_assertions.push_back(std::move(assertion));
    }
    return m_assertions;
}

}  // namespace testsupport
