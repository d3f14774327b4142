// Fixture of the message tests: the shared message-thread fixture plus console capture.
#pragma once

#include "support/MessageThreadsFixture.h"

#include <cstddef>
#include <string>
#include <vector>

namespace msgtest {

// Collects the console lines written while it lives (at most one at a time).
class CConsoleCapture {
public:
    CConsoleCapture();
    ~CConsoleCapture();
    // Ends the capture and answers its lines.
    std::vector<std::string> takeLines();

private:
    bool m_active{false};
};

// Counts the lines that contain `text`.
std::size_t countContaining(const std::vector<std::string>& lines, const std::string& text);

// Trace lines go to the console (captured with `CConsoleCapture`). Floods
// empty the message pools on purpose; the blocks then come from the heap
// without the pool-empty report.
class MessagesFixture : public testsupport::MessageThreadsFixture {
protected:
    void SetUp() override;
    void TearDown() override;
};

}  // namespace msgtest
