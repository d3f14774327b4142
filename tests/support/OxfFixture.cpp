/*
 * Runs the framework on the manual clock for the length of one test. Its error handler is a plain
 * function without an object, so the lines go to a list shared by the whole program and emptied in
 * SetUp.
 */
#include "support/OxfFixture.h"

#include "support/TimeScale.h"

#include "oxf/OMClock.h"
#include "oxf/OXF.h"

#include <mutex>

namespace {

std::mutex g_errorsMutex;
std::vector<std::string> g_errors;

void collectError(const char* text)
{
    std::lock_guard<std::mutex> lock(g_errorsMutex);
    g_errors.emplace_back(text);
}

}  // namespace

void OxfFixture::SetUp()
{
    clearErrors();
    OXF::setErrorHandler(&collectError);
    // Chosen before the framework starts, and undone only after it has ended, so it never runs on
    // the real clock.
    OMClock::useManual();
    ASSERT_TRUE(OXF::initialize(10, 100, true));
    OXF::start(true);
    settle();
}

void OxfFixture::TearDown()
{
    OXF::end();
    OXF::setErrorHandler(nullptr);
    OMClock::useReal();
}

void OxfFixture::advance(std::uint32_t ms)
{
    OMClock::advance(ms);
    settle();
}

void OxfFixture::settle()
{
    // Ten seconds of wall clock for plain runs, more for a run a sanitizer slows.
    constexpr std::uint32_t kPlainLimitMs = 10000;
    // A scale of 3 allows 30000 ms. EXPECT records the failure but lets the test continue.
    EXPECT_TRUE(OMClock::runUntilIdle(kPlainLimitMs * static_cast<std::uint32_t>(testsupport::timeScale())))
        << "framework threads still busy";
}

std::vector<std::string> OxfFixture::errors()
{
    std::lock_guard<std::mutex> lock(g_errorsMutex);
    return g_errors;
}

void OxfFixture::clearErrors()
{
    std::lock_guard<std::mutex> lock(g_errorsMutex);
    g_errors.clear();
}
