// The key, LED and virtual-function script commands: the last known state first, then waiting for the next message.
#include "CommandsFixture.h"

#include "KICI/CMsgKICActivateLED.h"
#include "KICI/CMsgKICKeyStateChanged.h"
#include "KICI/CommandCreators.h"
#include "KICI/MessageCreators.h"
#include "MACI/CommandCreators.h"
#include "VFM/CCmdVFMCheckFunction.h"
#include "VFM/CKeyCodeMap.h"
#include "VFM/CKeyCodeMapEntry.h"

#include "CMDI/ICmdFactory.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace cmdtest {
namespace {

class CKeySender : public KICI::CMsgKICKeyStateChanged::CMsgKICKeyStateChangedSender {};
class CLedSender : public KICI::CMsgKICActivateLED::CMsgKICActivateLEDSender {};

class KeyCommands : public CommandsFixture {
protected:
    void SetUp() override
    {
        CommandsFixture::SetUp();
        KICI::registerMessageCreators();
        KICI::registerCommandCreators();
        VFM::registerCommandCreators();
        VFM::CKeyCodeMap::Entries entries;
        entries.push_back(std::make_unique<VFM::CKeyCodeMapEntry>(80, std::vector<std::uint16_t>{801}, true, 0,
                                                                  std::vector<std::uint16_t>{}));
        entries.push_back(std::make_unique<VFM::CKeyCodeMapEntry>(81, std::vector<std::uint16_t>{802}, false, 0,
                                                                  std::vector<std::uint16_t>{}));
        ASSERT_NE(VFM::CKeyCodeMap::createInstance(std::move(entries)), nullptr);
    }
    void TearDown() override
    {
        finish();
        settle();
        for (std::int32_t key : {801, 802, 810}) {
            key_(key, false);
        }
        VFM::CKeyCodeMap::destroyInstance();
        CommandsFixture::TearDown();
    }
    void key_(std::int32_t code, bool pressed)
    {
        m_keys.sendMsgKICKeyStateChanged(code, pressed);
        settle();
    }
    void led(std::int32_t id, bool on)
    {
        m_leds.sendMsgKICActivateLED(id, on);
        settle();
    }

    CKeySender m_keys;
    CLedSender m_leds;
};

std::string checkKey(std::int32_t timeoutMs, std::int32_t keyCode, bool pressed)
{
    return element("CCmdKICCheckKeyState", "<TimeoutMs>" + std::to_string(timeoutMs) + "</TimeoutMs><KeyCode>" +
                                               std::to_string(keyCode) + "</KeyCode><KeyPressed>" +
                                               (pressed ? "1" : "0") + "</KeyPressed>");
}

std::string checkLed(std::int32_t timeoutMs, std::int32_t ledId, bool activated)
{
    return element("CCmdKICCheckLEDState", "<TimeoutMs>" + std::to_string(timeoutMs) + "</TimeoutMs><LEDID>" +
                                               std::to_string(ledId) + "</LEDID><Activated>" + (activated ? "1" : "0") +
                                               "</Activated>");
}

TEST_F(KeyCommands, checkKeyState_answersFromTheLastKnownStateAtOnce)
{
    // A key never reported counts as released.
    EXPECT_EQ(runScript(makeScript({checkKey(0, 810, false)})), "successful");
    EXPECT_EQ(runScript(makeScript({checkKey(0, 810, true)})), "failed");
    key_(810, true);
    EXPECT_EQ(runScript(makeScript({checkKey(0, 810, true)})), "successful");
    // A wait whose state is there already ends at once and keeps no
    // subscription.
    EXPECT_EQ(runScript(makeScript({checkKey(1000, 810, true)})), "successful");
    EXPECT_EQ(KICI::CMsgKICKeyStateChanged::getSubscriberCount(810), 0u);
    EXPECT_EQ(runScript(makeScript({checkKey(-1, 810, true)})), "successful");
    EXPECT_EQ(KICI::CMsgKICKeyStateChanged::getSubscriberCount(810), 0u);
}

TEST_F(KeyCommands, checkKeyState_waitsForTheStateWithinItsTimeOut_thenLeavesTheKeyCode)
{
    ASSERT_TRUE(start(makeScript({checkKey(1000, 810, true)})));
    settle();
    EXPECT_EQ(KICI::CMsgKICKeyStateChanged::getSubscriberCount(810), 1u);
    key_(810, false);
    advance(500);
    EXPECT_EQ(m_client.getResult(), "running");
    key_(810, true);
    EXPECT_EQ(m_client.getResult(), "successful");
    EXPECT_EQ(KICI::CMsgKICKeyStateChanged::getSubscriberCount(810), 0u);

    ASSERT_TRUE(start(makeScript({checkKey(1000, 810, false)})));
    advance(990);
    EXPECT_EQ(m_client.getResult(), "running");
    advance(10);
    EXPECT_EQ(m_client.getResult(), "failed");
    EXPECT_EQ(KICI::CMsgKICKeyStateChanged::getSubscriberCount(810), 0u);
}

TEST_F(KeyCommands, checkLEDState_anyLEDWaitsForTheNextLEDMessage)
{
    led(3, true);
    ASSERT_TRUE(start(makeScript({checkLed(-1, -1, true)})));
    settle();
    advance(10000);
    EXPECT_EQ(m_client.getResult(), "running");
    led(9, false);
    EXPECT_EQ(m_client.getResult(), "successful");
}

TEST_F(KeyCommands, checkLEDState_matchesTheLEDAndItsState)
{
    led(4, true);
    EXPECT_EQ(runScript(makeScript({checkLed(0, 4, true)})), "successful");
    EXPECT_EQ(runScript(makeScript({checkLed(0, 4, false)})), "failed");
    // Never reported: off.
    EXPECT_EQ(runScript(makeScript({checkLed(0, 44, false)})), "successful");

    ASSERT_TRUE(start(makeScript({checkLed(500, 4, false)})));
    settle();
    led(5, false);
    led(4, true);
    EXPECT_EQ(m_client.getResult(), "running");
    led(4, false);
    EXPECT_EQ(m_client.getResult(), "successful");

    ASSERT_TRUE(start(makeScript({checkLed(500, 4, true)})));
    advance(500);
    EXPECT_EQ(m_client.getResult(), "failed");
}

TEST_F(KeyCommands, ledStateToVariable_writesTheStateAndKeepsItUpToDateWhenPermanent)
{
    ASSERT_TRUE(start(makeScript({element("CCmdKICLEDStateToVariable",
                                          "<LEDID>61</LEDID><Variable>never</Variable><UpdatePermanently>0"
                                          "</UpdatePermanently>"),
                                  element("CCmdKICLEDStateToVariable",
                                          "<LEDID>6</LEDID><Variable>led</Variable><UpdatePermanently>1"
                                          "</UpdatePermanently>"),
                                  element("CCmdWait", "<TimeoutMs>100000000</TimeoutMs>")})));
    settle();
    EXPECT_EQ(variable("never"), 0.0);
    EXPECT_EQ(variable("led"), 0.0);
    led(6, true);
    EXPECT_EQ(variable("led"), 1.0);
    led(7, false);
    EXPECT_EQ(variable("led"), 1.0);
    led(6, false);
    EXPECT_EQ(variable("led"), 0.0);
}

std::string checkFunction(std::int32_t timeoutMs, std::int32_t function)
{
    return element("CCmdVFMCheckFunction", "<TimeoutMs>" + std::to_string(timeoutMs) + "</TimeoutMs><FunctionId>" +
                                               std::to_string(function) + "</FunctionId>");
}

TEST_F(KeyCommands, checkFunction_withoutTimeOut_testsTheActivationConditionNow)
{
    EXPECT_EQ(runScript(makeScript({checkFunction(0, 80)})), "failed");
    EXPECT_EQ(runScript(makeScript({checkFunction(0, 81)})), "successful");
    EXPECT_EQ(runScript(makeScript({checkFunction(0, 99)})), "failed");
    key_(801, true);
    EXPECT_EQ(runScript(makeScript({checkFunction(0, 80)})), "successful");
}

TEST_F(KeyCommands, checkFunction_waitsForTheFunctionToFire_orFailsAtItsTimeOut)
{
    ASSERT_TRUE(start(makeScript({checkFunction(5000, 80)})));
    settle();
    advance(1000);
    key_(801, true);
    EXPECT_EQ(m_client.getResult(), "successful");
    key_(801, false);

    ASSERT_TRUE(start(makeScript({checkFunction(5000, 80)})));
    advance(4990);
    EXPECT_EQ(m_client.getResult(), "running");
    advance(10);
    EXPECT_EQ(m_client.getResult(), "failed");

    ASSERT_TRUE(start(makeScript({checkFunction(-1, 80)})));
    advance(60000);
    EXPECT_EQ(m_client.getResult(), "running");
    key_(801, true);
    EXPECT_EQ(m_client.getResult(), "successful");
}

TEST_F(KeyCommands, aCancelledKeyWait_leavesItsKeyCode)
{
    ASSERT_TRUE(start(makeScript({checkKey(-1, 810, true)})));
    settle();
    EXPECT_EQ(KICI::CMsgKICKeyStateChanged::getSubscriberCount(810), 1u);
    // The abort cancels the script's commands; the executer stays.
    m_executer->setSessionVariable("$abort", 1.0);
    settle();
    EXPECT_EQ(m_client.getResult(), "failed");
    EXPECT_EQ(KICI::CMsgKICKeyStateChanged::getSubscriberCount(810), 0u);
}

// Hosts and scripts make commands by name on any thread: nothing that binds
// to a thread is made before the first execution.
TEST_F(KeyCommands, everyModeKeyAndFunctionCommand_isMadeByNameOutsideAFrameworkThread)
{
    MACI::registerCommandCreators();
    for (const char* name :
         {"CCmdMACChangeSystemMode", "CCmdMACChangeToPreviousSystemMode", "CCmdMACUnlockAndChangeToPreviousSystemMode",
          "CCmdMACLockSystemMode", "CCmdMACCheckSystemMode", "CCmdMACCheckNotSystemMode",
          "CCmdMACCheckSystemModeToVariable", "CCmdMACPrepareModeChange", "CCmdMACDelayModeChange",
          "CCmdMACWaitSystemDoCalibrate", "CCmdMACCheckSubSystemRegistered", "CCmdKICCheckKeyState",
          "CCmdKICLEDStateToVariable", "CCmdKICCheckLEDState", "CCmdVFMCheckFunction"}) {
        std::unique_ptr<CMDI::ICmd> command(CMDI::ICmdFactory::getInstance().createCommand(name));
        ASSERT_NE(command, nullptr) << name;
        EXPECT_STREQ(command->getClassName(), name);
    }
    EXPECT_TRUE(assertions().empty());
}

}  // namespace
}  // namespace cmdtest
