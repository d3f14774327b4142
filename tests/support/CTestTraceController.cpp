#include "support/CTestTraceController.h"

namespace testsupport {

void CTestTraceController::getTimeSinceStart(std::uint32_t& seconds, std::uint32_t& millis)
{
    seconds = 0;
    millis = 0;
}

void CTestTraceController::assertionFailed(std::uint32_t /*threadId*/, const char* file, std::int32_t line)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_assertions.emplace_back(file != nullptr ? file : "", line);
}

std::vector<CTestTraceController::SAssertion> CTestTraceController::getAssertions()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_assertions;
}

std::vector<CTestTraceController::SAssertion> CTestTraceController::takeAssertions()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return std::exchange(m_assertions, {});
}

void CTestTraceController::clearAssertions()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_assertions.clear();
}

}  // namespace testsupport
