// Fixture of the parameter message tests: framework on the manual clock, owner threads, message delivery and a thread-safe trace recorder.
#pragma once

#include "CLockedTraceRecorder.h"

#include "support/MessageThreadsFixture.h"

#include <cstddef>
#include <string>

namespace paramstest {

// The shared message-thread fixture with the trace recorder and an empty
// current-value table. Every test ends without failed assertions unless it
// takes them (`takeAssertions`).
class ParamMsgFixture : public testsupport::MessageThreadsFixture {
protected:
    ParamMsgFixture();
    ~ParamMsgFixture() override;

    void SetUp() override;
    void TearDown() override;

    std::size_t countErrors(const std::string& part);
    std::size_t takeAssertions(const std::string& source);

    CLockedTraceRecorder m_trace;
};

}  // namespace paramstest
