// The safety circuit's check commands run in a script on the manual clock: the last value at once, or the next message within the time-out.
#include "support/CScriptClient.h"
#include "support/CThreadScript.h"
#include "support/MessageThreadsFixture.h"
#include "CMDI/CCmdExecuter.h"
#include "CMDI/CommandCreators.h"
#include "USSI/CMsgUSSSet.h"
#include "USSI/CMsgUSSState.h"
#include "USSI/Creators.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace {

// Each test loads one check command as a script on the "CMD" thread, sends safety messages from
// the separate "SEND" thread and moves the manual clock by hand. The result string is read after
// the threads have settled. A command first compares the last value sent, and that value outlives
// the script and the test, so TearDown sends false for both messages again.
class SafetyClockCommands : public testsupport::MessageThreadsFixture {
protected:
    void SetUp() override
    {
        MessageThreadsFixture::SetUp();
        CMDI::registerCommandCreators();
        USSI::registerCommandCreators();
        m_scriptThread = makeOwnerThread("CMD", 10);
        m_senderThread = makeOwnerThread("SEND", 15);
    }
    // The script ends first, so no waiting command takes the resetting messages for its answer.
    // They must go out before the base class tears down, because they run on the sender thread.
    void TearDown() override
    {
        finish();
        sendState(false);
        sendSet(false);
        MessageThreadsFixture::TearDown();
    }

    // Starts the one command as a script; how it stands after the threads settled.
    std::string start(const std::string& type, int timeoutMs, const char* valueName, bool value)
    {
        const bool loaded =
            m_script.start("<root><CCmdComposite><Commands><Element v=\"" + type + "\"><TimeoutMs>" +
                           std::to_string(timeoutMs) + "</TimeoutMs><" + valueName + ">" + (value ? "1" : "0") + "</" +
                           valueName + "></Element></Commands></CCmdComposite></root>");
        if (!loaded) {
            // A text that no test expects, so a script that fails to load shows up as a mismatch
            // rather than as a failed command.
            return "not loaded";
        }
        settle();
        return m_client.getResult();
    }
    void finish() { m_script.finish(); }
    void sendState(bool active)
    {
        runOn(m_senderThread, [&] { USSI::CMsgUSSState::CMsgUSSStateSender().sendMsgUSSState(active); });
    }
    void sendSet(bool activate)
    {
        runOn(m_senderThread, [&] { USSI::CMsgUSSSet::CMsgUSSSetSender().sendMsgUSSSet(activate); });
    }

    OMThread* m_scriptThread{nullptr};
    OMThread* m_senderThread{nullptr};
    testsupport::CScriptClient m_client;
    // The lambda reads m_scriptThread when work arrives, so the thread may still be null here and
    // is filled in by SetUp.
    testsupport::CThreadScript m_script{m_client,
                                        [this](std::function<void()> work) { runOn(m_scriptThread, std::move(work)); }};
};

TEST_F(SafetyClockCommands, theLastValueDecidesAtOnce_aTimeoutOfZeroFailsOtherwise)
{
    EXPECT_EQ(start("CCmdUSSCheckState", 0, "Active", true), "failed");
    EXPECT_EQ(start("CCmdUSSCheckState", 0, "Active", false), "successful");
    EXPECT_EQ(start("CCmdUSSCheckSet", 0, "Activate", true), "failed");
    // No command is waiting now; the next one succeeds from the remembered value alone.
    sendSet(true);
    EXPECT_EQ(start("CCmdUSSCheckSet", 0, "Activate", true), "successful");
}

TEST_F(SafetyClockCommands, theNextMessageEndsTheWait_anotherValueWaitsForTheTimeout)
{
    EXPECT_EQ(start("CCmdUSSCheckState", 500, "Active", true), "running");
    sendState(true);
    EXPECT_EQ(m_client.getResult(), "successful");

    // The remembered value is still true from the message above, so asking for false has to wait.
    EXPECT_EQ(start("CCmdUSSCheckState", 500, "Active", false), "running");
    // A message with the same value as before does not end the wait well.
    sendState(true);
    EXPECT_EQ(m_client.getResult(), "running");
    // 490 + 10 = 500: still running shortly before the limit, failed exactly on it.
    advance(490);
    EXPECT_EQ(m_client.getResult(), "running");
    advance(10);
    EXPECT_EQ(m_client.getResult(), "failed");
}

TEST_F(SafetyClockCommands, aNegativeTimeoutWaitsWithoutLimit)
{
    EXPECT_EQ(start("CCmdUSSCheckSet", -1, "Activate", true), "running");
    advance(10000);
    EXPECT_EQ(m_client.getResult(), "running");
    sendSet(true);
    EXPECT_EQ(m_client.getResult(), "successful");
}

}  // namespace
