// The main drive's window-state command that follows the machine's modes: the variable follows the window only in the selected modes.
#include "CommandsFixture.h"

#include "MACI/CMsgMACSystemModeChanged.h"
#include "UMSI/CMsgUMSPositionRegisterWindow.h"
#include "UMSI/CMsgUMSPositionWindowReached.h"
#include "UMSModeCmd/CommandCreators.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace cmdtest {
namespace {

using Strings = std::vector<std::string>;

// Stands for the drive: records which windows are registered and left there
// (the first receiver of a window registers it, the last one leaves it).
class CWindowRegistrations : public UMSI::CMsgUMSPositionRegisterWindow::CMsgUMSPositionRegisterWindowReceiver {
public:
    void onMsgUMSPositionRegisterWindow(const UMSI::CMsgUMSPositionRegisterWindow& message) override
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_lines.push_back((message.getAdd() ? "register " : "leave ") + message.getWindowName());
    }
    Strings take()
    {
        std::lock_guard<std::mutex> guard(m_lock);
        return std::exchange(m_lines, {});
    }

private:
    std::mutex m_lock;
    Strings m_lines;
};

class UMSWindowInModeCommand : public CommandsFixture {
protected:
    void SetUp() override
    {
        CommandsFixture::SetUp();
        UMSModeCmd::registerCommandCreators();
        m_driveThread = makeOwnerThread("UMS", 13);
        m_drive = makeOn<CWindowRegistrations>(m_driveThread);
    }
    void TearDown() override
    {
        finish();
        settle();
        destroyOn(m_driveThread, m_drive);
        MACI::CMsgMACSystemModeChanged::resetCurrentSystemMode();
        CommandsFixture::TearDown();
    }
    void announce(std::int32_t runMode, std::int32_t subMode)
    {
        m_modes.sendMsgMACSystemModeChanged(runMode, subMode);
        settle();
    }
    // A report of `window` as the drive sends it (window names are
    // remembered for the process: each case uses its own).
    void report(const std::string& window, bool inWindow)
    {
        runOn(m_driveThread, [&] {
            UMSI::CMsgUMSPositionWindowReached::CMsgUMSPositionWindowReachedSender().sendMsgUMSPositionWindowReached(
                window, inWindow, 1, 0);
        });
        settle();
    }
    // The command, then a wait that keeps the script's session alive.
    bool startInMode(const std::string& window, const std::string& runModes, const std::string& subModes)
    {
        return start(makeScript({element("CCmdUMSWindowStateInModeToVariable",
                                         "<WindowName>" + window + "</WindowName><Variable>Shaft</Variable><RunMode>" +
                                             runModes + "</RunMode><SubMode>" + subModes + "</SubMode>"),
                                 element("CCmdWait", "<TimeoutMs>100000000</TimeoutMs>")}));
    }
    void setShaft(double value)
    {
        onScriptThread([&] { m_executer->setSessionVariable("Shaft", value); });
    }
    // Whether the command's step is over: the script waits in its second one.
    bool commandEnded() { return m_client.getResult() == "running"; }

    OMThread* m_driveThread{nullptr};
    std::unique_ptr<CWindowRegistrations> m_drive;
    MACI::CMsgMACSystemModeChanged::CMsgMACSystemModeChangedSender m_modes;
};

// The first report ends the command; the variable is the window's state in
// the selected modes and 0 outside them.
TEST_F(UMSWindowInModeCommand, theFirstReportSetsTheVariable_toZeroOutsideTheSelectedModes)
{
    struct SCase {
        const char* window;
        std::int32_t runMode;
        std::int32_t subMode;
        const char* runModes;
        const char* subModes;
        bool inWindow;
        double variable;
    };
    const SCase cases[] = {
        {"InModeSewingIn", 0, 0, "Sewing", "", true, 1.0},
        {"InModeSewingOut", 0, 0, "Sewing", "", false, 0.0},
        {"InModeListed", 2, 0, "Sewing, Service", "*", true, 1.0},
        {"InModeOtherRunMode", 2, 0, "Sewing", "", true, 0.0},
        {"InModeOtherSubMode", 0, 0, "*", "Idle", true, 0.0},
        {"InModeIdle", 0, 1, "*", "Idle", true, 1.0},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.window);
        announce(c.runMode, c.subMode);
        ASSERT_TRUE(startInMode(c.window, c.runModes, c.subModes));
        settle();
        report(c.window, c.inWindow);
        EXPECT_TRUE(commandEnded()) << m_client.getResult();
        EXPECT_EQ(variable("Shaft"), c.variable);
        finish();
        settle();
    }
}

// After its step the variable keeps following the window while the machine
// is in the selected modes. Leaving them leaves the window (a report then
// sets nothing); entering them registers it again.
TEST_F(UMSWindowInModeCommand, afterItsStepTheVariableFollowsTheWindowOnlyInTheSelectedModes)
{
    announce(0, 0);
    ASSERT_TRUE(startInMode("InModeFollow", "Sewing", ""));
    settle();
    EXPECT_EQ(m_drive->take(), (Strings{"register InModeFollow"}));
    report("InModeFollow", true);
    EXPECT_TRUE(commandEnded());
    EXPECT_EQ(variable("Shaft"), 1.0);
    report("InModeFollow", false);
    EXPECT_EQ(variable("Shaft"), 0.0);

    announce(1, 0);
    EXPECT_EQ(m_drive->take(), (Strings{"leave InModeFollow"}));
    setShaft(7.0);
    report("InModeFollow", true);
    EXPECT_EQ(variable("Shaft"), 7.0);
    announce(0, 0);
    EXPECT_EQ(m_drive->take(), (Strings{"register InModeFollow"}));
    report("InModeFollow", true);
    EXPECT_EQ(variable("Shaft"), 1.0);
    // A change within the selected modes changes nothing.
    announce(0, 0);
    EXPECT_TRUE(m_drive->take().empty());
}

// Outside the selected modes the command sets 0, ends and leaves the window;
// it takes the window up again when the machine enters them.
TEST_F(UMSWindowInModeCommand, outsideTheModesItLeavesTheWindow_untilTheMachineEntersThem)
{
    announce(2, 0);
    ASSERT_TRUE(startInMode("InModeLater", "Sewing", ""));
    settle();
    report("InModeLater", true);
    EXPECT_TRUE(commandEnded());
    EXPECT_EQ(variable("Shaft"), 0.0);
    EXPECT_EQ(m_drive->take(), (Strings{"register InModeLater", "leave InModeLater"}));

    setShaft(7.0);
    report("InModeLater", false);
    EXPECT_EQ(variable("Shaft"), 7.0);
    announce(0, 0);
    EXPECT_EQ(m_drive->take(), (Strings{"register InModeLater"}));
    report("InModeLater", true);
    EXPECT_EQ(variable("Shaft"), 1.0);
}

// The end of its script leaves the window; later reports and mode changes
// reach no command.
TEST_F(UMSWindowInModeCommand, theEndOfItsScriptLeavesTheWindow)
{
    announce(0, 0);
    ASSERT_TRUE(startInMode("InModeEnded", "Sewing", ""));
    settle();
    report("InModeEnded", true);
    EXPECT_EQ(variable("Shaft"), 1.0);
    finish();
    settle();
    // (The receiver's destruction also leaves every window that has no
    // receiver left, so more leave lines may follow.)
    const Strings lines = m_drive->take();
    ASSERT_GE(lines.size(), 2U);
    EXPECT_EQ(Strings(lines.begin(), lines.begin() + 2), (Strings{"register InModeEnded", "leave InModeEnded"}));
    report("InModeEnded", false);
    announce(2, 0);
    announce(0, 0);
    EXPECT_TRUE(m_drive->take().empty());
}

}  // namespace
}  // namespace cmdtest
