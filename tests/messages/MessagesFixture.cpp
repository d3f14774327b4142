#include "MessagesFixture.h"

#include "MMU/CUntypedMemPool.h"

#include <gtest/gtest.h>

#include <sstream>

namespace msgtest {

CConsoleCapture::CConsoleCapture() : m_active(true)
{
    testing::internal::CaptureStdout();
}

CConsoleCapture::~CConsoleCapture()
{
    if (m_active) {
        takeLines();
    }
}

std::vector<std::string> CConsoleCapture::takeLines()
{
    std::vector<std::string> lines;
    if (!m_active) {
        return lines;
    }
    m_active = false;
    std::istringstream text(testing::internal::GetCapturedStdout());
    for (std::string line; std::getline(text, line);) {
        lines.push_back(line);
    }
    return lines;
}

std::size_t countContaining(const std::vector<std::string>& lines, const std::string& text)
{
    std::size_t count = 0;
    for (const std::string& line : lines) {
        if (line.find(text) != std::string::npos) {
            ++count;
        }
    }
    return count;
}

void MessagesFixture::SetUp()
{
    MessageThreadsFixture::SetUp();
    MMU::CUntypedMemPool::setPoolEmptyCallback([](const char* /*name*/) {});
}

void MessagesFixture::TearDown()
{
    MessageThreadsFixture::TearDown();
    MMU::CUntypedMemPool::setPoolEmptyCallback(nullptr);
}

}  // namespace msgtest
