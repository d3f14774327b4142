// The upper-shaft control's waiting script commands: start with fading, stop, soft stop and resume, each until the shaft reports or the time runs out.
#include "support/CScriptClient.h"
#include "support/CThreadScript.h"
#include "support/MessageThreadsFixture.h"
#include "CMDI/CCmdExecuter.h"
#include "CMDI/CommandCreators.h"
#include "USC/CUpperShaftControlMGR.h"
#include "USCI/CMsgUSCState.h"
#include "USCI/CommandCreators.h"
#include "USCI/IUpperShaftControl.h"
#include "USCI/IUpperShaftControlCB.h"
#include "USCI/IUpperShaftControlMGR.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using Strings = std::vector<std::string>;

// A controller that writes down the requests and keeps the callbacks, so
// that the test reports the shaft's starts and stops.
class CFakeShaft : public USCI::IUpperShaftControl {
public:
    explicit CFakeShaft(Strings& calls) : m_calls(calls) {}
    void disableStart() override {}
    void enableStart() override {}
    void registerStartedCallback(USCI::IUpperShaftControlCB& callback) override { started = &callback; }
    void registerStoppedCallback(USCI::IUpperShaftControlCB& callback) override { stopped = &callback; }
    USCI::IUpperShaftControlCB* unregisterStartedCallback(USCI::IUpperShaftControlCB& callback) override
    {
        USCI::IUpperShaftControlCB* previous = started;
        if (started == &callback) {
            started = nullptr;
        }
        return previous;
    }
    USCI::IUpperShaftControlCB* unregisterStoppedCallback(USCI::IUpperShaftControlCB& callback) override
    {
        USCI::IUpperShaftControlCB* previous = stopped;
        if (stopped == &callback) {
            stopped = nullptr;
        }
        return previous;
    }
    void toStartFading() override { m_calls.push_back("fading"); }
    void toResumeSoftStop() override { m_calls.push_back("resume"); }
    void stop(bool softStop) override { m_calls.push_back(softStop ? "soft stop" : "stop"); }

    USCI::IUpperShaftControlCB* started{nullptr};
    USCI::IUpperShaftControlCB* stopped{nullptr};

private:
    Strings& m_calls;
};

class CFakeShaftMGR : public USC::CUpperShaftControlMGR {
public:
    Strings calls;
    CFakeShaft* shaft{nullptr};

protected:
    std::unique_ptr<USCI::IUpperShaftControl> makeController(std::uint32_t /*type*/, OMThread* /*thread*/) override
    {
        auto made = std::make_unique<CFakeShaft>(calls);
        shaft = made.get();
        return made;
    }
};

// Sends the upper-shaft state as a controller does.
class CStateSender : public USCI::CMsgUSCState::CMsgUSCStateSender {};

class USCWaitingCommands : public testsupport::MessageThreadsFixture {
protected:
    void SetUp() override
    {
        MessageThreadsFixture::SetUp();
        CMDI::registerCommandCreators();
        USCI::registerCommandCreators();
        // Each test installs its own manager and takes it out at the end.
        ASSERT_EQ(USCI::IUpperShaftControlMGR::getInstance(), nullptr) << "an earlier test left its manager";
        m_owned = std::make_unique<CFakeShaftMGR>();
        m_manager = m_owned.get();
        USCI::IUpperShaftControlMGR::setInstance(m_manager);
        m_scriptThread = makeOwnerThread("CMD", 10);
        runOn(m_scriptThread, [&] { ASSERT_NE(m_manager->createUpperShaftControl(0, m_scriptThread), nullptr); });
        m_manager->calls.clear();
    }
    void TearDown() override
    {
        finish();
        if (m_manager != nullptr && m_scriptThread != nullptr) {
            runOn(m_scriptThread, [&] { m_manager->releaseUpperShaftControl(m_scriptThread); });
        }
        if (m_manager != nullptr) {
            USCI::IUpperShaftControlMGR::clearInstance();
        }
        MessageThreadsFixture::TearDown();
        m_manager = nullptr;
        m_owned.reset();
    }

    // Starts the command as one script on the script thread; how it stands.
    std::string start(const std::string& command)
    {
        const bool loaded = m_script.start(testsupport::CThreadScript::composite(command));
        settle();
        return loaded ? m_client.getResult() : "not loaded";
    }
    void finish() { m_script.finish(); }
    void shaftStarted()
    {
        runOn(m_scriptThread, [&] {
            if (m_manager->shaft->started != nullptr) {
                m_manager->shaft->started->upperShaftStarted();
            }
        });
        settle();
    }
    void shaftStopped(bool soft)
    {
        runOn(m_scriptThread, [&] {
            if (m_manager->shaft->stopped != nullptr) {
                m_manager->shaft->stopped->upperShaftStopped(soft);
            }
        });
        settle();
    }
    void sendState(bool started, bool soft)
    {
        runOn(m_scriptThread, [&] { m_sender.sendMsgUSCState(started, soft); });
        settle();
    }
    bool noCallbackLeft() const { return m_manager->shaft->started == nullptr && m_manager->shaft->stopped == nullptr; }
    static std::string fading(std::int32_t timeoutMs)
    {
        return "<Element v=\"CCmdUSCStartFading\"><TimeoutMs>" + std::to_string(timeoutMs) + "</TimeoutMs></Element>";
    }
    static std::string stopResume(std::int32_t softStop, std::int32_t timeoutMs)
    {
        return "<Element v=\"CCmdUSCStopResume\"><SoftStop>" + std::to_string(softStop) + "</SoftStop><TimeoutMs>" +
               std::to_string(timeoutMs) + "</TimeoutMs></Element>";
    }

    std::unique_ptr<CFakeShaftMGR> m_owned;
    CFakeShaftMGR* m_manager{nullptr};
    OMThread* m_scriptThread{nullptr};
    testsupport::CScriptClient m_client;
    testsupport::CThreadScript m_script{m_client,
                                        [this](std::function<void()> work) { runOn(m_scriptThread, std::move(work)); }};
    CStateSender m_sender;
};

TEST_F(USCWaitingCommands, startFading_endsWithTheShaftsReportOrTheTime)
{
    EXPECT_EQ(start(fading(-1)), "running");
    advance(60000);
    settle();
    EXPECT_EQ(m_client.getResult(), "running");
    shaftStarted();
    EXPECT_EQ(m_client.getResult(), "successful");
    EXPECT_TRUE(noCallbackLeft());

    EXPECT_EQ(start(fading(1000)), "running");
    shaftStopped(false);
    EXPECT_EQ(m_client.getResult(), "failed");
    EXPECT_TRUE(noCallbackLeft());

    EXPECT_EQ(start(fading(1000)), "running");
    advance(1000);
    settle();
    EXPECT_EQ(m_client.getResult(), "failed");
    EXPECT_TRUE(noCallbackLeft());

    // 0: the request is made and the command gives up at once.
    EXPECT_EQ(start(fading(0)), "failed");
    EXPECT_TRUE(noCallbackLeft());
    EXPECT_EQ(m_manager->calls, (Strings{"fading", "fading", "fading", "fading"}));
}

TEST_F(USCWaitingCommands, stop_waitsForTheStopOfItsKind)
{
    struct Case {
        std::int32_t softStop;
        bool reportedSoft;
        std::string call;
        std::string result;
    };
    const Case cases[] = {
        {0, false, "stop", "successful"},
        {0, true, "stop", "running"},  // a soft stop does not end a normal stop
        {1, true, "soft stop", "successful"},
        {1, false, "soft stop", "failed"},  // a controller without soft stops stops normally
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.softStop) + (c.reportedSoft ? " soft" : " normal"));
        m_manager->calls.clear();
        EXPECT_EQ(start(stopResume(c.softStop, 1000)), "running");
        EXPECT_EQ(m_manager->calls, (Strings{c.call}));
        shaftStopped(c.reportedSoft);
        EXPECT_EQ(m_client.getResult(), c.result);
        if (c.result == "running") {
            advance(1000);
            settle();
            EXPECT_EQ(m_client.getResult(), "failed");
        }
        EXPECT_TRUE(noCallbackLeft());
    }
}

TEST_F(USCWaitingCommands, resume_onlyFromASoftStop)
{
    sendState(false, false);
    EXPECT_EQ(start(stopResume(-1, 1000)), "failed");
    EXPECT_EQ(m_manager->calls, (Strings{"resume"}));
    EXPECT_TRUE(noCallbackLeft());

    sendState(false, true);
    EXPECT_EQ(start(stopResume(-1, 1000)), "running");
    shaftStarted();
    EXPECT_EQ(m_client.getResult(), "successful");
    EXPECT_TRUE(noCallbackLeft());

    EXPECT_EQ(start(stopResume(-1, 1000)), "running");
    advance(1000);
    settle();
    EXPECT_EQ(m_client.getResult(), "failed");

    // While it waits, a normal stop broadcast ends it.
    sendState(false, true);
    EXPECT_EQ(start(stopResume(-1, 1000)), "running");
    sendState(false, false);
    EXPECT_EQ(m_client.getResult(), "failed");
    EXPECT_TRUE(noCallbackLeft());
}

TEST_F(USCWaitingCommands, aScriptEndedWhileTheCommandWaitsWithdrawsItsCallbacks)
{
    EXPECT_EQ(start(stopResume(0, -1)), "running");
    EXPECT_FALSE(noCallbackLeft());
    finish();
    settle();
    EXPECT_TRUE(noCallbackLeft());
}

}  // namespace
