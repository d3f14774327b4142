// The machine controller's script commands: mode requests with their retries, checks, locks and held life-cycle steps.
#include "CommandsFixture.h"

#include "MAC/CChangeRunModeCB.h"
#include "MAC/CModeController.h"
#include "MACI/CMsgMACChangeSystemMode.h"
#include "MACI/CMsgMACChangeToPreviousSystemMode.h"
#include "MACI/CMsgMACLockSystemMode.h"
#include "MACI/CMsgMACPrepareModeChange.h"
#include "MACI/CMsgMACRequestedSystemModeNotSet.h"
#include "MACI/CMsgMACSystemDoCalibrate.h"
#include "MACI/CMsgMACSystemModeChanged.h"
#include "MACI/CMsgMACUnlockAndChangeToPreviousSystemMode.h"
#include "MACI/CommandCreators.h"
#include "MACI/MessageCreators.h"
#include "SYMI/CConfirmationToken.h"
#include "SYMI/IManagerCB.h"
#include "SYMI/ISystemMGR.h"
#include "SYMI/RunModes.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace cmdtest {
namespace {

using Strings = std::vector<std::string>;

std::string pair(std::int32_t runMode, std::int32_t subMode)
{
    return std::to_string(runMode) + "," + std::to_string(subMode);
}

// Stands for the system manager: the mode controller's changes are completed by the test.
class CFakeSystemMGR final : public SYMI::ISystemMGR {
public:
    CFakeSystemMGR() { setInstance(this); }
    ~CFakeSystemMGR() override { setInstance(nullptr); }
    void registerSubSystem(SYMI::ISubSystemMGR* /*manager*/) override {}
    bool isSubSystemRegistered(const std::string& name) override { return name == "MAC"; }
    void resolveRelation(SYMI::ISubSystemMGR* /*usedManager*/) override {}
    void registerModeMaster(SYMI::IChangeRunModeCB* /*modeMaster*/) override {}
    void changeRunMode(std::int32_t /*runMode*/, std::int32_t /*subMode*/,
                       SYMI::IChangeRunModeCB* /*requester*/) override
    {
    }
    void terminate() override {}
};

// Every request a command sends, in order.
class CRequestLog
    : public MACI::CMsgMACChangeSystemMode::CMsgMACChangeSystemModeReceiver,
      public MACI::CMsgMACLockSystemMode::CMsgMACLockSystemModeReceiver,
      public MACI::CMsgMACChangeToPreviousSystemMode::CMsgMACChangeToPreviousSystemModeReceiver,
      public MACI::CMsgMACUnlockAndChangeToPreviousSystemMode::CMsgMACUnlockAndChangeToPreviousSystemModeReceiver {
public:
    void onMsgMACChangeSystemMode(const MACI::CMsgMACChangeSystemMode& message) override
    {
        add("change " + pair(message.getRunMode(), message.getSubMode()));
    }
    void onMsgMACLockSystemMode(const MACI::CMsgMACLockSystemMode& message) override
    {
        add(message.getLock() ? "lock" : "unlock");
    }
    void onMsgMACChangeToPreviousSystemMode(const MACI::CMsgMACChangeToPreviousSystemMode& /*message*/) override
    {
        add("previous");
    }
    void onMsgMACUnlockAndChangeToPreviousSystemMode(
        const MACI::CMsgMACUnlockAndChangeToPreviousSystemMode& /*message*/) override
    {
        add("unlock and previous");
    }
    Strings take()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        Strings taken;
        taken.swap(m_seen);
        return taken;
    }

private:
    void add(const std::string& text)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_seen.push_back(text);
    }
    std::mutex m_mutex;
    Strings m_seen;
};

class CStepWaiter : public SYMI::IManagerCB {
public:
    void stepDone() override { ++done; }
    void stepFailed() override { ++failed; }
    std::atomic<int> done{0};
    std::atomic<int> failed{0};
};

class MacCommands : public CommandsFixture {
protected:
    void SetUp() override
    {
        CommandsFixture::SetUp();
        MACI::registerMessageCreators();
        MACI::registerCommandCreators();
        m_logThread = makeOwnerThread("LOG", 20);
        m_log = makeOn<CRequestLog>(m_logThread);
        announce(0, 0);
        m_log->take();
    }
    void TearDown() override
    {
        finish();
        settle();
        destroyOn(m_logThread, m_log);
        CommandsFixture::TearDown();
    }
    void announce(std::int32_t runMode, std::int32_t subMode)
    {
        m_modes.sendMsgMACSystemModeChanged(runMode, subMode);
        settle();
    }
    void refuse(std::int32_t runMode, std::int32_t subMode)
    {
        m_refusals.sendMsgMACRequestedSystemModeNotSet(runMode, subMode);
        settle();
    }
    void prepare(std::int32_t runMode, std::int32_t subMode, CStepWaiter& waiter)
    {
        m_prepare.sendMsgMACPrepareModeChange(runMode, subMode, SYMI::CTokenRef(new SYMI::CConfirmationToken(&waiter)));
        settle();
    }
    void calibrate(bool postCalibrate, CStepWaiter& waiter)
    {
        m_calibrate.sendMsgMACSystemDoCalibrate(SYMI::CTokenRef(new SYMI::CConfirmationToken(&waiter)), postCalibrate);
        settle();
    }

    OMThread* m_logThread{nullptr};
    std::unique_ptr<CRequestLog> m_log;
    MACI::CMsgMACSystemModeChanged::CMsgMACSystemModeChangedSender m_modes;
    MACI::CMsgMACRequestedSystemModeNotSet::CMsgMACRequestedSystemModeNotSetSender m_refusals;
    MACI::CMsgMACPrepareModeChange::CMsgMACPrepareModeChangeSender m_prepare;
    MACI::CMsgMACSystemDoCalibrate::CMsgMACSystemDoCalibrateSender m_calibrate;
};

// The commands against the real mode controller, in Sewing.
class MacCommandsWithController : public MacCommands {
protected:
    void SetUp() override
    {
        MacCommands::SetUp();
        m_macThread = makeOwnerThread("MAC", 25);
        m_controller = makeOn<MAC::CModeController>(m_macThread, "MAC", m_macThread);
        runOn(m_macThread, [&] {
            m_callback = std::make_unique<MAC::CChangeRunModeCB>(m_controller.get());
            m_controller->initialize(SYMI::CTokenRef());
        });
        m_controller->enterInitialRunMode(0, 0);
        settle();
        m_controller->onSystemManagerDone();
        settle();
        m_log->take();
    }
    void TearDown() override
    {
        finish();
        settle();
        runOn(m_macThread, [&] {
            m_callback.reset();
            m_controller.reset();
        });
        MacCommands::TearDown();
    }
    void allowAll()
    {
        for (std::uint16_t from = 0; from < 10; ++from) {
            m_controller->getWhiteList().setEntry(from, std::vector<std::uint16_t>(10, 1));
        }
    }

    CFakeSystemMGR m_system;
    OMThread* m_macThread{nullptr};
    std::unique_ptr<MAC::CModeController> m_controller;
    std::unique_ptr<MAC::CChangeRunModeCB> m_callback;
};

std::string changeMode(const std::string& runMode, const std::string& subMode)
{
    return element("CCmdMACChangeSystemMode", "<RunMode>" + runMode + "</RunMode><SubMode>" + subMode + "</SubMode>");
}

TEST_F(MacCommandsWithController, changeSystemMode_succeedsOnTheAnnouncementOfTheGrantedMode)
{
    allowAll();
    ASSERT_TRUE(start(makeScript({changeMode("Service", "")})));
    settle();
    EXPECT_EQ(m_log->take(), (Strings{"change 2,0"}));
    EXPECT_EQ(m_client.getResult(), "running");
    m_controller->onSystemManagerDone();
    settle();
    EXPECT_EQ(m_client.getResult(), "successful");
}

TEST_F(MacCommandsWithController, changeSystemMode_refusedByTheWhiteList_asksTenTimesAndFailsTwoSecondsAfterTheRefusal)
{
    ASSERT_TRUE(start(makeScript({changeMode("Service", "")})));
    settle();
    EXPECT_EQ(m_log->take(), (Strings{"change 2,0"}));
    advance(1990);
    EXPECT_EQ(m_client.getResult(), "running");
    advance(10);
    EXPECT_EQ(m_client.getResult(), "failed");
    EXPECT_EQ(m_log->take(), Strings(9, "change 2,0"));
    advance(1000);
    EXPECT_TRUE(m_log->take().empty());
}

TEST_F(MacCommands, changeSystemMode_grantedOnTheThirdRequest_succeeds)
{
    ASSERT_TRUE(start(makeScript({changeMode("Embroidery", "*")})));
    settle();
    refuse(1, 0);
    // Refusals of the retries do not start further retries.
    advance(200);
    refuse(1, 0);
    advance(200);
    EXPECT_EQ(m_log->take(), (Strings{"change 1,0", "change 1,0", "change 1,0"}));
    announce(1, 0);
    EXPECT_EQ(m_client.getResult(), "successful");
    advance(1000);
    EXPECT_TRUE(m_log->take().empty());
}

TEST_F(MacCommands, changeSystemMode_ignoresAnnouncementsAndRefusalsOfOtherPairs)
{
    ASSERT_TRUE(start(makeScript({changeMode("Service", "InfoVersions")})));
    settle();
    refuse(1, 0);
    announce(2, 0);
    advance(1000);
    EXPECT_EQ(m_client.getResult(), "running");
    EXPECT_EQ(m_log->take().size(), 1u);
    announce(2, SYMI::findSubModeId("InfoVersions"));
    EXPECT_EQ(m_client.getResult(), "successful");
}

// A change in progress when the command asked ends before the refusal comes:
// the refused pair is the one asked for, though the kept sub-mode now names
// another; the retries ask for the target from the new pair.
TEST_F(MacCommands, changeSystemMode_refusedAfterTheCurrentPairChanged_retriesTowardsTheNewPair)
{
    ASSERT_TRUE(start(makeScript({changeMode("Service", "")})));
    settle();
    announce(0, 5);
    refuse(2, 0);
    advance(200);
    EXPECT_EQ(m_log->take(), (Strings{"change 2,0", "change 2,5"}));
    announce(2, 5);
    EXPECT_EQ(m_client.getResult(), "successful");
}

TEST_F(MacCommands, changeSystemMode_withTheCurrentPairOrNoNames_succeedsWithoutSending)
{
    for (const std::string& script :
         {changeMode("", ""), changeMode("*", "*"), changeMode("Sewing", ""), changeMode("Sewing", "*")}) {
        EXPECT_EQ(runScript(makeScript({script})), "successful") << script;
    }
    EXPECT_TRUE(m_log->take().empty());
}

TEST_F(MacCommands, changeSystemMode_withTwoInvalidNames_tracesBothAndFailsWithoutSending)
{
    beginTrace();
    EXPECT_EQ(runScript(makeScript({changeMode("Sawing", "NoSuchSubMode")})), "failed");
    const std::string trace = takeTrace();
    EXPECT_NE(trace.find("CCmdMACChangeSystemMode: RunMode: Sawing is not valid RunMode!"), std::string::npos) << trace;
    EXPECT_NE(trace.find("CCmdMACChangeSystemMode: SubMode: NoSuchSubMode is not valid SubMode!"), std::string::npos)
        << trace;
    EXPECT_TRUE(m_log->take().empty());
}

// Before the first announcement the store holds no mode: a kept sub-mode
// cannot be resolved, so the command fails without asking for a pair.
TEST_F(MacCommands, changeSystemMode_keptSubModeBeforeTheFirstAnnouncement_failsWithoutSending)
{
    MACI::CMsgMACSystemModeChanged::resetCurrentSystemMode();
    for (const std::string& script : {changeMode("Sewing", ""), changeMode("Service", "*")}) {
        beginTrace();
        EXPECT_EQ(runScript(makeScript({script})), "failed") << script;
        const std::string trace = takeTrace();
        EXPECT_NE(trace.find("CCmdMACChangeSystemMode: SubMode: the current SubMode is not known yet!"),
                  std::string::npos)
            << trace;
    }
    EXPECT_EQ(runScript(makeScript({changeMode("Sewing", "Idle")})), "running");
    EXPECT_EQ(m_log->take(), (Strings{"change 0,1"}));
}

TEST_F(MacCommands, changeToPreviousMode_succeedsOnAnyAnnouncement_failsOnTheRefusalWithoutPair)
{
    struct Case {
        const char* command;
        const char* request;
    };
    for (const Case& item : {Case{"CCmdMACChangeToPreviousSystemMode", "previous"},
                             Case{"CCmdMACUnlockAndChangeToPreviousSystemMode", "unlock and previous"}}) {
        ASSERT_TRUE(start(makeScript({element(item.command)})));
        settle();
        EXPECT_EQ(m_log->take(), Strings{item.request});
        refuse(1, 0);
        EXPECT_EQ(m_client.getResult(), "running") << item.command;
        announce(3, 0);
        EXPECT_EQ(m_client.getResult(), "successful") << item.command;

        ASSERT_TRUE(start(makeScript({element(item.command)})));
        settle();
        refuse(10, 207);
        EXPECT_EQ(m_client.getResult(), "failed") << item.command;
        m_log->take();
    }
}

TEST_F(MacCommands, lockSystemMode_locksAroundTheNestedCommand)
{
    struct Case {
        std::string body;
        std::string result;
    };
    for (const Case& item :
         {Case{attribute("NestedCommands", "CCmdXXXYYY"), "successful"},
          Case{"<BackToPreviousMode>0</BackToPreviousMode>" + attribute("NestedCommands", "CCmdFail"), "failed"},
          Case{"", "failed"}}) {
        EXPECT_EQ(runScript(makeScript({element("CCmdMACLockSystemMode", item.body)})), item.result) << item.body;
        EXPECT_EQ(m_log->take(), item.body.empty() ? Strings{} : (Strings{"lock", "unlock"})) << item.body;
    }
}

TEST_F(MacCommands, lockSystemMode_backToPreviousMode_endsWithTheReturnWhateverTheNestedResult)
{
    ASSERT_TRUE(start(makeScript({element("CCmdMACLockSystemMode", "<BackToPreviousMode>1</BackToPreviousMode>" +
                                                                       attribute("NestedCommands", "CCmdFail"))})));
    settle();
    EXPECT_EQ(m_log->take(), (Strings{"lock", "unlock and previous"}));
    EXPECT_EQ(m_client.getResult(), "running");
    announce(2, 0);
    EXPECT_EQ(m_client.getResult(), "successful");
}

// A host's script that holds the lock and is aborted (the host sent another
// frame or left), or is ended before its nested command did, gives the lock
// back: the mode controller counts one unlock for the one lock.
TEST_F(MacCommands, lockSystemMode_anEndedScriptGivesTheLockBack)
{
    for (const bool aborted : {true, false}) {
        ASSERT_TRUE(start(makeScript({element(
            "CCmdMACLockSystemMode", attribute("NestedCommands", "CCmdWait", "<TimeoutMs>100000000</TimeoutMs>"))})));
        settle();
        EXPECT_EQ(m_log->take(), Strings{"lock"});
        if (aborted) {
            m_executer->setSessionVariable("$abort", 1.0);
            settle();
            EXPECT_EQ(m_client.getResult(), "failed");
        }
        finish();
        settle();
        EXPECT_EQ(m_log->take(), Strings{"unlock"}) << (aborted ? "aborted" : "ended");
    }
}

std::string checkMode(const char* command, std::int32_t timeoutMs, const std::string& runModes,
                      const std::string& subModes)
{
    return element(command, "<TimeoutMs>" + std::to_string(timeoutMs) + "</TimeoutMs><RunMode>" + runModes +
                                "</RunMode><SubMode>" + subModes + "</SubMode>");
}

TEST_F(MacCommands, checkSystemMode_matchesTheListedModesAtOnce)
{
    struct Case {
        const char* command;
        std::string runModes;
        std::string subModes;
        std::string result;
    };
    announce(1, 4);
    for (const Case& item : {Case{"CCmdMACCheckSystemMode", "Sewing, Embroidery", "", "successful"},
                             Case{"CCmdMACCheckSystemMode", "Sewing", "*", "failed"},
                             Case{"CCmdMACCheckSystemMode", "*", "Default", "failed"},
                             Case{"CCmdMACCheckSystemMode", "NoMode", "", "failed"},
                             Case{"CCmdMACCheckNotSystemMode", "Sewing", "", "successful"},
                             Case{"CCmdMACCheckNotSystemMode", "Embroidery ,Service", "", "failed"}}) {
        EXPECT_EQ(runScript(makeScript({checkMode(item.command, 0, item.runModes, item.subModes)})), item.result)
            << item.command << " " << item.runModes << "/" << item.subModes;
    }
}

TEST_F(MacCommands, checkSystemMode_waitsForAMatchingAnnouncementOrItsTimeOut)
{
    ASSERT_TRUE(start(makeScript({checkMode("CCmdMACCheckSystemMode", -1, "Service", "")})));
    settle();
    announce(1, 0);
    advance(60000);
    EXPECT_EQ(m_client.getResult(), "running");
    announce(2, 3);
    EXPECT_EQ(m_client.getResult(), "successful");

    ASSERT_TRUE(start(makeScript({checkMode("CCmdMACCheckNotSystemMode", 500, "Service", "")})));
    advance(490);
    EXPECT_EQ(m_client.getResult(), "running");
    advance(10);
    EXPECT_EQ(m_client.getResult(), "failed");
}

TEST_F(MacCommands, checkSystemModeToVariable_permanentKeepsTheVariableUpToDateAfterItsStep)
{
    ASSERT_TRUE(start(makeScript({element("CCmdMACCheckSystemModeToVariable",
                                          "<RunMode>Service</RunMode><SubMode></SubMode><Variable>inService</Variable>"
                                          "<Permanent>1</Permanent>"),
                                  element("CCmdWait", "<TimeoutMs>100000000</TimeoutMs>")})));
    settle();
    EXPECT_EQ(variable("inService"), 0.0);
    announce(2, 0);
    EXPECT_EQ(variable("inService"), 1.0);
    announce(0, 0);
    EXPECT_EQ(variable("inService"), 0.0);
}

TEST_F(MacCommands, prepareModeChange_holdsTheStepOfAChangeTowardsASelectedPairWhileItsNestedCommandRuns)
{
    CStepWaiter waiter;
    ASSERT_TRUE(
        start(makeScript({element("CCmdMACPrepareModeChange",
                                  "<TimeoutMs>-1</TimeoutMs><RunMode>Service</RunMode><SubMode></SubMode>"
                                  "<NotSystemMode>1</NotSystemMode>" +
                                      attribute("NestedCommands", "CCmdWait", "<TimeoutMs>300</TimeoutMs>"))})));
    settle();
    // Towards a selected pair: not held, with NotSystemMode.
    prepare(2, 0, waiter);
    EXPECT_EQ(waiter.done, 1);
    prepare(1, 0, waiter);
    EXPECT_EQ(waiter.done, 1);
    advance(290);
    EXPECT_EQ(waiter.done, 1);
    advance(10);
    EXPECT_EQ(waiter.done, 2);
    EXPECT_EQ(waiter.failed, 0);
    EXPECT_EQ(m_client.getResult(), "successful");
}

TEST_F(MacCommands, prepareModeChange_aFailedNestedCommandFailsTheStep_zeroTimeOutFailsAtOnce)
{
    CStepWaiter waiter;
    ASSERT_TRUE(start(makeScript({element("CCmdMACPrepareModeChange",
                                          "<TimeoutMs>1000</TimeoutMs><RunMode>*</RunMode><SubMode>*</SubMode>"
                                          "<NotSystemMode>0</NotSystemMode>" +
                                              attribute("NestedCommands", "CCmdFail"))})));
    settle();
    prepare(1, 0, waiter);
    EXPECT_EQ(waiter.failed, 1);
    EXPECT_EQ(m_client.getResult(), "failed");

    EXPECT_EQ(runScript(makeScript({element("CCmdMACPrepareModeChange",
                                            "<TimeoutMs>0</TimeoutMs><RunMode>*</RunMode><SubMode>*</SubMode>"
                                            "<NotSystemMode>0</NotSystemMode>" +
                                                attribute("NestedCommands", "CCmdXXXYYY"))})),
              "failed");
}

std::string delayMode(std::int32_t timeoutMs, const std::string& nested, const std::string& nestedBody)
{
    return element("CCmdMACDelayModeChange", "<TimeoutMs>" + std::to_string(timeoutMs) + "</TimeoutMs>" +
                                                 attribute("NestedCommands", nested, nestedBody));
}

TEST_F(MacCommands, delayModeChange_zeroFailsEveryStep_aPositiveTimeHoldsAStepThatLongThenFailsIt)
{
    CStepWaiter waiter;
    ASSERT_TRUE(start(makeScript({delayMode(0, "CCmdWait", "<TimeoutMs>1000</TimeoutMs>")})));
    settle();
    prepare(1, 0, waiter);
    prepare(2, 0, waiter);
    EXPECT_EQ(waiter.failed, 2);
    advance(1000);
    EXPECT_EQ(m_client.getResult(), "successful");

    CStepWaiter held;
    ASSERT_TRUE(start(makeScript({delayMode(500, "CCmdWait", "<TimeoutMs>2000</TimeoutMs>")})));
    settle();
    prepare(1, 0, held);
    advance(490);
    EXPECT_EQ(held.failed + held.done, 0);
    advance(10);
    EXPECT_EQ(held.failed, 1);
    EXPECT_EQ(m_client.getResult(), "running");
    advance(1500);
    EXPECT_EQ(m_client.getResult(), "successful");
}

TEST_F(MacCommands, delayModeChange_heldStepCompletesWithTheNestedCommand_orFailsWithRefuseOnFail)
{
    CStepWaiter waiter;
    ASSERT_TRUE(start(makeScript({delayMode(-1, "CCmdWait", "<TimeoutMs>300</TimeoutMs>")})));
    settle();
    prepare(1, 0, waiter);
    advance(290);
    EXPECT_EQ(waiter.done, 0);
    advance(10);
    EXPECT_EQ(waiter.done, 1);

    CStepWaiter refused;
    ASSERT_TRUE(start(makeScript({element(
        "CCmdMACDelayModeChange", "<TimeoutMs>-1</TimeoutMs><RefuseOnFail>1</RefuseOnFail>" +
                                      attribute("NestedCommands", "CCmdComposite",
                                                "<Commands>" + element("CCmdWait", "<TimeoutMs>300</TimeoutMs>") +
                                                    element("CCmdFail") + "</Commands>"))})));
    settle();
    prepare(1, 0, refused);
    advance(300);
    EXPECT_EQ(refused.failed, 1);
    EXPECT_EQ(m_client.getResult(), "failed");
}

TEST_F(MacCommands, waitSystemDoCalibrate_holdsTheStepUntilTheSessionEnds)
{
    CStepWaiter post;
    CStepWaiter calibrate;
    ASSERT_TRUE(start(makeScript({element("CCmdMACWaitSystemDoCalibrate", "<PostCalibrate>0</PostCalibrate>"),
                                  element("CCmdWait", "<TimeoutMs>100000000</TimeoutMs>")})));
    settle();
    this->calibrate(true, post);
    EXPECT_EQ(post.done, 1);
    this->calibrate(false, calibrate);
    EXPECT_EQ(calibrate.done, 0);
    advance(5000);
    EXPECT_EQ(calibrate.done, 0);
    finish();
    settle();
    EXPECT_EQ(calibrate.done, 1);
    EXPECT_EQ(calibrate.failed, 0);
}

// A start-up script runs on the thread that also sends the calibrate step:
// the step may be sent right after the script was started, before the
// command's execution event was taken. The command still holds it.
TEST_F(MacCommands, waitSystemDoCalibrate_holdsAStepSentRightAfterTheScriptStarted)
{
    CStepWaiter calibrate;
    onScriptThread([&] {
        m_executer = new CMDI::CCmdExecuter();
        ASSERT_TRUE(m_executer->loadFromString(
            makeScript({element("CCmdMACWaitSystemDoCalibrate", "<PostCalibrate>0</PostCalibrate>"),
                        element("CCmdWait", "<TimeoutMs>100000000</TimeoutMs>")})));
        m_executer->run(&m_client, false);
        m_calibrate.sendMsgMACSystemDoCalibrate(SYMI::CTokenRef(new SYMI::CConfirmationToken(&calibrate)), false);
    });
    advance(5000);
    EXPECT_EQ(calibrate.done, 0);
    finish();
    settle();
    EXPECT_EQ(calibrate.done, 1);
}

TEST_F(MacCommands, waitSystemDoCalibrate_aFailedScriptFailsTheHeldStep)
{
    CStepWaiter calibrate;
    ASSERT_TRUE(start(makeScript({element("CCmdMACWaitSystemDoCalibrate", "<PostCalibrate>1</PostCalibrate>"),
                                  element("CCmdWait", "<TimeoutMs>100</TimeoutMs>"), element("CCmdFail")})));
    settle();
    this->calibrate(true, calibrate);
    advance(100);
    EXPECT_EQ(m_client.getResult(), "failed");
    EXPECT_EQ(calibrate.failed, 1);
}

TEST_F(MacCommandsWithController, checkSubSystemRegistered_asksTheSystemManager)
{
    EXPECT_EQ(runScript(makeScript({element("CCmdMACCheckSubSystemRegistered", "<Name>MAC</Name>")})), "successful");
    EXPECT_EQ(runScript(makeScript({element("CCmdMACCheckSubSystemRegistered", "<Name>XYZ</Name>")})), "failed");
}

TEST_F(MacCommands, checkSubSystemRegistered_withoutSystemManager_fails)
{
    EXPECT_EQ(runScript(makeScript({element("CCmdMACCheckSubSystemRegistered", "<Name>MAC</Name>")})), "failed");
}

}  // namespace
}  // namespace cmdtest
