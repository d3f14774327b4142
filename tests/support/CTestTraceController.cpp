/*
 * Collects failed assertions in one list, in order of arrival, under a mutex because reports come
 * from several threads. Readers receive copies, so they can compare them without holding the lock.
 * The text variants build on the pair variants.
 */
#include "support/CTestTraceController.h"

namespace testsupport {

namespace {

std::vector<std::string> toTexts(const std::vector<CTestTraceController::SAssertion>& assertions)
{
    std::vector<std::string> texts;
    texts.reserve(assertions.size());
    for (const auto& [file, line] : assertions) {
        texts.push_back(file + ":" + std::to_string(line));
    }
    return texts;
}

}  // namespace

void CTestTraceController::getTimeSinceStart(std::uint32_t& seconds, std::uint32_t& millis)
{
    seconds = 0;
    millis = 0;
}

void CTestTraceController::assertionFailed(std::uint32_t /*threadId*/, const char* file, std::int32_t line)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // A null `file` is stored as empty text, since a std::string cannot be built from a null
    // pointer.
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
    // Reads and empties under one lock; calling getAssertions and then clearAssertions would lose
    // a report arriving between the two.
    return std::exchange(m_assertions, {});
}

std::size_t CTestTraceController::takeAssertionsOf(const std::string& source)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Compares the whole text: "b.cpp" does not match "a/b.cpp".
    return static_cast<std::size_t>(
        std::erase_if(m_assertions, [&source](const SAssertion& assertion) { return assertion.first == source; }));
}

void CTestTraceController::clearAssertions()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_assertions.clear();
}

std::vector<std::string> CTestTraceController::getAssertionTexts()
{
    // Takes no lock here: getAssertions locks the same non-recursive mutex.
    return toTexts(getAssertions());
}

std::vector<std::string> CTestTraceController::takeAssertionTexts()
{
    return toTexts(takeAssertions());
}

}  // namespace testsupport
