// Fixture of the stitch regulator's unit tests: message threads on the manual clock, a regulator thread, recorded trace lines and tokens.
#pragma once

#include "CLockedTraceRecorder.h"
#include "support/CStateRecorder.h"
#include "support/MessageThreadsFixture.h"

#include "SYMI/CConfirmationToken.h"
#include "SYMI/CTokenRef.h"
#include "SYMI/IManagerCB.h"

#include <atomic>

namespace regulatortest {

// Counts the outcomes of the tokens it hands out.
class CTokenWaiter : public SYMI::IManagerCB {
public:
    void stepDone() override { ++m_done; }
    void stepFailed() override { ++m_failed; }
    SYMI::CTokenRef make() { return SYMI::CTokenRef(new SYMI::CConfirmationToken(this)); }
    int done() const { return m_done.load(); }
    int failed() const { return m_failed.load(); }

private:
    std::atomic<int> m_done{0};
    std::atomic<int> m_failed{0};
};

class RegulatorFixture : public testsupport::MessageThreadsFixture {
protected:
    RegulatorFixture() : MessageThreadsFixture(m_trace) {}

    void SetUp() override
    {
        MessageThreadsFixture::SetUp();
        m_thread = makeOwnerThread("ASL", 9);
        // The regulator's Info lines are part of what the tests check.
        m_level = TCSI::Channel::ASL.getCurrentLevel();
        TCSI::Channel::ASL.setCurrentLevel(TCSI::kInfo);
    }

    void TearDown() override
    {
        TCSI::Channel::ASL.setCurrentLevel(m_level);
        MessageThreadsFixture::TearDown();
    }

    std::size_t aslLines(std::int32_t level, const std::string& part)
    {
        return m_trace.countLines(TCSI::Channel::ASL, level, part);
    }

    paramstest::CLockedTraceRecorder m_trace{TCSI::Channel::ASL};
    OMThread* m_thread{nullptr};
    CTokenWaiter m_waiter;
    std::int32_t m_level{0};
};

}  // namespace regulatortest
