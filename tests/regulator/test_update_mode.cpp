// The regulator's firmware update mode behind its manager, against a scripted foot that needs new firmware: the update sub mode, the lock, the boxes and the return.
#include "FootLinkFixture.h"

#include "ASL/CASL.h"
#include "ASL/CAutomaticStitchLengthMGR.h"
#include "ASL/CUpdateTable.h"
#include "MACI/CMsgMACChangeSystemMode.h"
#include "MACI/CMsgMACLockSystemMode.h"
#include "MACI/CMsgMACRequestedSystemModeNotSet.h"
#include "MACI/CMsgMACSystemModeChanged.h"
#include "MACI/CMsgMACUnlockAndChangeToPreviousSystemMode.h"
#include "PARI/CMsgPARParameterChanged.h"
#include "PARI/CParameter.h"
#include "PARI/CVariant.h"
#include "UICI/CMsgUICMessageBoxResult.h"
#include "UICI/CMsgUICMessageBoxShow.h"
#include "FSAI/IAbstractFactory.h"
#include "FSAWin32/CFileAccessFactory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace regulatortest {

namespace {

// A foot whose application (0033) is older than the table's (0034): it
// answers the initialisation, the service information and the download's
// preparation ('P', page size 8); it has no update file, so every download
// fails in reading it. Its requests are collected as letters.
class COutdatedFoot {
public:
    explicit COutdatedFoot(cmdtest::CTestUartPoint& point) : m_point(point) {}
    void attach()
    {
        m_point.setResponder([this](const std::string& written) { return answer(written); });
    }
    void setSilent(bool silent)
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        m_silent = silent;
    }
    std::string takeRequests()
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        return std::exchange(m_requests, {});
    }

private:
    std::string answer(const std::string& written)
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        if (written.empty() || m_silent) {
            return {};
        }
        const char letter = written[0];
        m_requests += letter;
        switch (letter) {
        case 'J':
            return std::string(1, m_mode);
        case 'Z':
            m_mode = 'a';
            return "\x06";
        case 'P':
            m_mode = 'p';
            return "\x06";
        case 'E':
            return "E0033";
        case 'B':
            return "B0027";
        case 'H':
            return "H0030";
        case 'K':
        case 'Y':
            return CScriptedFoot::resolutionReply(letter, 0.02F);
        case 'C':
            return "C06333355";
        case 'N':
            return "N0314317100";
        case 'D':
            return "D06122006";
        case 'S':
            return std::string("S") + static_cast<char>(8);
        default:
            return {};
        }
    }

    cmdtest::CTestUartPoint& m_point;
    std::mutex m_mutex;
    std::string m_requests;
    char m_mode{'p'};
    bool m_silent{false};
};

// What the regulator asks of the mode controller and shows, one line per message.
class CUpdateListener
    : public MACI::CMsgMACChangeSystemMode::CMsgMACChangeSystemModeReceiver,
      public MACI::CMsgMACUnlockAndChangeToPreviousSystemMode::CMsgMACUnlockAndChangeToPreviousSystemModeReceiver,
      public MACI::CMsgMACLockSystemMode::CMsgMACLockSystemModeReceiver,
      public UICI::CMsgUICMessageBoxShow::CMsgUICMessageBoxShowReceiver,
      public PARI::CMsgPARParameterChanged::CMsgPARParameterChangedReceiver {
public:
    CUpdateListener() { setListening(ASL::CASL::kFootInstalledId, true); }
    void onMsgMACChangeSystemMode(const MACI::CMsgMACChangeSystemMode& message) override
    {
        m_lines.add("change " + std::to_string(message.getRunMode()) + " " + std::to_string(message.getSubMode()));
    }
    void onMsgMACUnlockAndChangeToPreviousSystemMode(
        const MACI::CMsgMACUnlockAndChangeToPreviousSystemMode& /*message*/) override
    {
        m_lines.add("unlock and back");
    }
    void onMsgMACLockSystemMode(const MACI::CMsgMACLockSystemMode& message) override
    {
        m_lines.add(std::string("lock ") + (message.getLock() ? "1" : "0"));
    }
    void onMsgUICMessageBoxShow(const UICI::CMsgUICMessageBoxShow& message) override
    {
        m_boxId = static_cast<std::int32_t>(message.getSequenceNumber());
        m_lines.add("box " + std::to_string(message.getBoxType()));
    }
    void onMsgPARParameterChanged(const PARI::CMsgPARParameterChanged& message) override
    {
        const PARI::CParameterRef& parameter = message.getParameter();
        if (parameter && parameter->getId() == ASL::CASL::kFootInstalledId && parameter->getValue() != nullptr) {
            m_lines.add(std::string("248 ") + (parameter->getValue()->getBool() ? "true" : "false"));
        }
    }

    testsupport::CLineLog m_lines;
    std::atomic<std::int32_t> m_boxId{0};
};

class CModeController : public MACI::CMsgMACSystemModeChanged::CMsgMACSystemModeChangedSender,
                        public MACI::CMsgMACRequestedSystemModeNotSet::CMsgMACRequestedSystemModeNotSetSender,
                        public UICI::CMsgUICMessageBoxResult::CMsgUICMessageBoxResultSender {};

class UpdateModeTest : public RegulatorFixture {
protected:
    void SetUp() override
    {
        RegulatorFixture::SetUp();
        // A data directory without update files: every download fails in reading its file.
        m_start = std::filesystem::current_path();
        char pattern[] = "/tmp/vxk_update_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_root = pattern;
        std::filesystem::create_directories(m_root + "/bin/AppData");
        FSAI::IAbstractFactory::setInstance(new FSAWin32::CFileAccessFactory(m_root + "/bin/SimulatorVelmoraQ71"));
        EXMI::IExmMGR::setInstance(&m_exceptions);
        traceController().takeAssertionsOf("CSystemMGR");
        m_other = makeOwnerThread("UI", 12);
        m_listener = makeOn<CUpdateListener>(m_other);
        m_foot.attach();
        m_manager = std::make_unique<ASL::CAutomaticStitchLengthMGR>();
        m_manager->setThread(m_thread);
        runOn(m_thread, [this] {
            m_manager->doCreateSubSystem();
            asl().doResolveRelations(m_point);
            asl().getUpdateTable().addVersion(std::make_unique<ASL::CZrgVersionElement>("00.30", "00.27", "00.34"));
        });
        m_recorder.watch(asl());
        m_recorder.ignoreDrops();
        CTokenWaiter waiter;
        runOn(m_thread, [&] { m_manager->doInitialize(waiter.make()); });
        settle();
        m_recorder.take();
    }

    void TearDown() override
    {
        runOn(m_thread, [this] {
            m_manager->doTerminate();
            m_manager.reset();
        });
        destroyOn(m_other, m_listener);
        EXMI::IExmMGR::clearInstance();
        FSAI::IAbstractFactory::destroyInstance();
        std::filesystem::current_path(m_start);
        std::filesystem::remove_all(m_root);
        RegulatorFixture::TearDown();
    }

    ASL::CASL& asl() { return *m_manager->getMainStateMachine(); }
    void enter(std::int32_t runMode, std::int32_t subMode)
    {
        CTokenWaiter waiter;
        runOn(m_thread, [&] { m_manager->doEnterRunMode(runMode, subMode, waiter.make()); });
        settle();
    }
    void start()
    {
        runOn(m_thread, [&] { m_manager->doStart(); });
        settle();
    }
    void pass(std::uint32_t ms)
    {
        for (std::uint32_t done = 0; done < ms; done += 10) {
            advance(10);
        }
    }
    void announce(std::int32_t runMode, std::int32_t subMode)
    {
        runOn(m_other, [&] { m_controller.sendMsgMACSystemModeChanged(runMode, subMode); });
        settle();
    }
    void answerBox(std::int32_t result)
    {
        runOn(m_other, [&] { m_controller.sendMsgUICMessageBoxResult(m_listener->m_boxId, result); });
        settle();
    }
    // The entered states of the update mode, in their order.
    Lines updateStates()
    {
        Lines kept;
        for (const std::string& line : m_recorder.take()) {
            for (const char* state :
                 {"UpdatMode", "state_188", "state_187", "init", "idle", "downloadingUpdateZRGSoftware", "checkAction",
                  "startMode", "startMode2", "initializing", "checkAvailability"}) {
                if (line == std::string("Enter ") + state) {
                    kept.push_back(line);
                }
            }
        }
        return kept;
    }

    std::filesystem::path m_start;
    std::string m_root;
    CExceptionRecorder m_exceptions;
    CFootPoint m_point;
    CStateRecorder m_recorder;
    COutdatedFoot m_foot{m_point};
    OMThread* m_other{nullptr};
    std::unique_ptr<CUpdateListener> m_listener;
    CModeController m_controller;
    std::unique_ptr<ASL::CAutomaticStitchLengthMGR> m_manager;
};

TEST_F(UpdateModeTest, InRegulatedSewingTheUpdateSubModeIsRequestedAndTheSystemModeLocked)
{
    enter(6, 6);
    start();
    pass(100);
    EXPECT_EQ(m_foot.takeRequests(), "JEBH");
    EXPECT_EQ(updateStates(), (Lines{"Enter checkAvailability", "Enter initializing", "Enter UpdatMode",
                                     "Enter state_188", "Enter state_187"}));
    // The check-foot box answers the regulator-mode entry made before the foot was found.
    EXPECT_EQ(m_listener->m_lines.take(), (Lines{"box 1", "248 true", "change 6 120"}));

    announce(6, 120);
    pass(100);
    // The initialisation again, then the download: 'B', the mode, the versions, the page size; no file.
    EXPECT_EQ(m_foot.takeRequests(), "EBHBJBEHS");
    EXPECT_EQ(m_listener->m_lines.take(), (Lines{"lock 1", "box 1", "box 3"}));
    EXPECT_EQ(updateStates(), (Lines{"Enter init", "Enter downloadingUpdateZRGSoftware"}));
    EXPECT_EQ(aslLines(TCSI::kError, "Display Message ZRG Update failed"), 1U);

    // Result 1 runs the initialisation and the download again: the emptied
    // table needs no download now, so the update mode ends and the machine returns.
    answerBox(1);
    pass(100);
    EXPECT_EQ(updateStates(), (Lines{"Enter init", "Enter downloadingUpdateZRGSoftware", "Enter startMode"}));
    EXPECT_EQ(m_listener->m_lines.take(), Lines{"unlock and back"});
    announce(6, 6);
    pass(100);
    EXPECT_EQ(updateStates().front(), "Enter initializing");
    EXPECT_TRUE(asl().isIn(asl().getRootState()));
    EXPECT_EQ(traceController().getAssertionTexts(), Lines{});
}

TEST_F(UpdateModeTest, InFreeHandSewingTheUpdateSubModeIsNeverRequested)
{
    enter(6, 5);
    pass(100);
    EXPECT_EQ(updateStates(),
              (Lines{"Enter checkAvailability", "Enter initializing", "Enter UpdatMode", "Enter state_188"}));
    EXPECT_EQ(m_listener->m_lines.take(), (Lines{"box 1", "248 true"}));
    start();
    EXPECT_EQ(m_listener->m_lines.take(), Lines{});
}

TEST_F(UpdateModeTest, AnUpdateFoundBeforeTheStartWaitsForIt)
{
    enter(6, 6);
    pass(100);
    EXPECT_EQ(updateStates(),
              (Lines{"Enter checkAvailability", "Enter initializing", "Enter UpdatMode", "Enter state_188"}));
    EXPECT_EQ(m_listener->m_lines.take(), (Lines{"box 1", "248 true"}));
    start();
    EXPECT_EQ(m_listener->m_lines.take(), Lines{"change 6 120"});
    EXPECT_EQ(updateStates(), Lines{"Enter state_187"});
}

TEST_F(UpdateModeTest, InServiceAPollAnswerStartsTheRequest)
{
    enter(2, 49);
    pass(100);
    EXPECT_EQ(m_listener->m_lines.take(), (Lines{"box 1", "248 true"}));
    // state_188 polls every second; the answer in Service asks for the update sub mode.
    pass(1000);
    EXPECT_EQ(m_listener->m_lines.take(), Lines{"change 2 120"});
}

TEST_F(UpdateModeTest, AfterAFailedUpdateTheFootMustBeRemovedBeforeTheNextOne)
{
    enter(6, 6);
    start();
    pass(100);
    announce(6, 120);
    pass(100);
    m_listener->m_lines.take();
    // Result 0 ends the update: back to the previous mode, no update allowed.
    answerBox(0);
    EXPECT_EQ(m_listener->m_lines.take(), Lines{"unlock and back"});
    announce(6, 6);
    EXPECT_EQ(updateStates().back(), "Enter checkAvailability");
    // The table again says an update is necessary: the remove-foot box instead.
    runOn(m_thread, [&] {
        asl().getUpdateTable().addVersion(std::make_unique<ASL::CZrgVersionElement>("00.30", "00.27", "00.34"));
    });
    pass(1000);
    EXPECT_EQ(m_listener->m_lines.take(), Lines{"box 1"});
    EXPECT_EQ(aslLines(TCSI::kError, "Display Message MsgRemoveFoot"), 1U);
    EXPECT_EQ(updateStates().back(), "Enter checkAction");
    // Result 1 polls again; the foot is gone (no answer marks it unavailable), then it comes back.
    answerBox(1);
    // The poll after a second and its two repetitions go unanswered.
    m_foot.setSilent(true);
    pass(1500);
    m_foot.setSilent(false);
    pass(1000);
    const Lines lines = m_listener->m_lines.take();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "248 false"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "change 6 120"), lines.end());
}

TEST_F(UpdateModeTest, ARefusedRequestIsAskedOnceMoreAfterTheRunningModeChangeThenTheUpdateEnds)
{
    enter(6, 6);
    start();
    pass(100);
    ASSERT_EQ(m_listener->m_lines.take(), (Lines{"box 1", "248 true", "change 6 120"}));
    updateStates();
    runOn(m_other, [&] { m_controller.sendMsgMACRequestedSystemModeNotSet(6, 120); });
    settle();
    // The running change (to 6 6) is announced: the request goes again.
    announce(6, 6);
    EXPECT_EQ(m_listener->m_lines.take(), Lines{"change 6 120"});
    EXPECT_EQ(updateStates(), Lines{});
    // A second refusal ends the update.
    runOn(m_other, [&] { m_controller.sendMsgMACRequestedSystemModeNotSet(6, 120); });
    settle();
    EXPECT_EQ(aslLines(TCSI::kInfo, "onMsgMACRequestedSystemModeNotSet"), 1U);
    EXPECT_EQ(updateStates(), Lines{"Enter checkAvailability"});
}

}  // namespace

}  // namespace regulatortest
