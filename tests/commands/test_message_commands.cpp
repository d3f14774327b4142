// The message commands: send, receive an equal message, copy fields into variables, send a variable.
#include "CommandsFixture.h"

#include "CMDI/CMsgCMDOutput.h"
#include "CMDI/ICmd.h"

#include "MSGI/CMsgValue.h"
#include "oxf/OMOSFactory.h"
#include "TCSI/COutsideDoor.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/TraceTypes.h"

#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace cmdtest {
namespace {

// Records the value messages it receives.
class CValueListener : public MSGI::CMsgValue::CMsgValueReceiver {
public:
    void onMsgValue(const MSGI::CMsgValue& message) override
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_seen.emplace_back(message.getValueName(), message.getValue());
    }
    std::vector<std::pair<std::string, double>> seen()
    {
        std::lock_guard<std::mutex> guard(m_lock);
        return m_seen;
    }

private:
    std::mutex m_lock;
    std::vector<std::pair<std::string, double>> m_seen;
};

std::string valueMessage(const std::string& name, const std::string& valueElement)
{
    return "<Message v=\"CMsgValue\"><Name>" + name + "</Name>" + valueElement + "</Message>";
}

class MessageCommands : public CommandsFixture {
protected:
    void SetUp() override
    {
        CommandsFixture::SetUp();
        m_otherThread = makeOwnerThread("OTHER", 12);
        m_level = TCSI::Channel::CMDI.getCurrentLevel();
        TCSI::Channel::CMDI.setCurrentLevel(TCSI::kWarning);
    }
    void TearDown() override
    {
        TCSI::Channel::CMDI.setCurrentLevel(m_level);
        CommandsFixture::TearDown();
    }

    void sendValue(const std::string& name, double value)
    {
        runOn(m_otherThread, [&] {
            MSGI::CMsgValue::CMsgValueSender sender;
            sender.sendMsgValue(name, value);
        });
    }

    OMThread* m_otherThread{nullptr};
    std::int32_t m_level{0};
};

TEST_F(MessageCommands, msg_failsWithoutReceiverAndSendsVariablesToOne)
{
    beginTrace();
    EXPECT_EQ(runScript(makeScript({element("CCmdMsg", valueMessage("speed", "<Value>1</Value>"))})), "failed");
    EXPECT_NE(takeTrace().find("CMDI/Warning/Default> CCmdMsg: No Receiver for: CMsgValue"), std::string::npos);

    auto listener = makeOn<CValueListener>(m_otherThread);
    EXPECT_EQ(runScript(makeScript({element("CCmdSetVariable", "<Name>v</Name><Value>2.5</Value>"),
                                    element("CCmdMsg", valueMessage("speed", "<Value alias=\"v\">0</Value>")),
                                    element("CCmdSetVariable", "<Name>v</Name><Value>3</Value>"),
                                    element("CCmdMsg", valueMessage("speed", "<Value alias=\"v\">0</Value>"))})),
              "successful");
    using Seen = std::vector<std::pair<std::string, double>>;
    EXPECT_EQ(listener->seen(), (Seen{{"speed", 2.5}, {"speed", 3}}));
    destroyOn(m_otherThread, listener);

    beginTrace();
    EXPECT_EQ(runScript(makeScript({element("CCmdMsg", "<Message v=\"NULL\"/>")})), "failed");
    EXPECT_NE(takeTrace().find("CCmdMsg: No Sender or Message!"), std::string::npos);
}

// A script that sends faster than its receiver takes the messages: the
// sends are refused once the message's pool is down to the reserve it keeps
// for the program's own sends, and the script fails with the door's line
// instead of emptying the pool.
TEST_F(MessageCommands, msgInALoopFasterThanItsReceiver_isRefusedAtThePoolsReserve)
{
    MMU::CUntypedMemPool& pool = MSGI::CMsgValue::getClassPool();
    auto listener = makeOn<CValueListener>(m_otherThread);
    OMOSEventFlag& release = makeFlag();
    postTo(m_otherThread, [&release] { release.wait(); });
    settle();
    const std::uint32_t reserve = TCSI::COutsideDoor::reserveOf(pool);
    const std::uint32_t room = pool.getFreeCount() - reserve;

    beginTrace();
    EXPECT_EQ(
        runScript(makeScript({element(
            "CCmdRepeat", "<RepeatCount>100</RepeatCount><AbortOnFailure>1</AbortOnFailure>" +
                              attribute("CommandRepeat", "CCmdMsg", valueMessage("speed", "<Value>1</Value>")))})),
        "failed");
    EXPECT_NE(takeTrace().find("CMDI/Error/Default> Script message refused: pool CMsgValue has no room"),
              std::string::npos);
    EXPECT_EQ(pool.getFreeCount(), reserve);

    release.signal();
    settle();
    EXPECT_EQ(listener->seen().size(), room);
    destroyOn(m_otherThread, listener);
}

// Every message a command sends while it executes passes the door, not
// only the copies `CCmdMsg` makes: a command that sends its own message
// (and reports success at once) fails once the pool is down to its reserve,
// and the program's own sends still find the reserve there.
TEST_F(MessageCommands, aCommandSendingItsOwnMessageFasterThanItsReceiver_failsAtThePoolsReserve)
{
    MMU::CUntypedMemPool& pool = MSGI::CMsgValue::getClassPool();
    auto listener = makeOn<CValueListener>(m_otherThread);
    OMOSEventFlag& release = makeFlag();
    postTo(m_otherThread, [&release] { release.wait(); });
    settle();
    const std::uint32_t reserve = TCSI::COutsideDoor::reserveOf(pool);
    const std::uint32_t room = pool.getFreeCount() - reserve;

    // The door is shared with `CCmdMsg`: its line may have been written for
    // an earlier test within the second, so its count tells.
    const std::uint64_t refusedBefore = CMDI::ICmd::getMessageDoor().getRefusedCount();
    beginTrace();
    EXPECT_EQ(runScript(makeScript(
                  {element("CCmdSetVariable", "<Name>n</Name><Value>4</Value>"),
                   element("CCmdRepeat", "<RepeatCount>100</RepeatCount><AbortOnFailure>1</AbortOnFailure>" +
                                             attribute("CommandRepeat", "CCmdSendVariable", "<Name>n</Name>"))})),
              "failed");
    EXPECT_EQ(CMDI::ICmd::getMessageDoor().getRefusedCount() - refusedBefore, 1U);
    EXPECT_NE(takeTrace().find("CMDI/Warning/Default>       failed:     CCmdSendVariable"), std::string::npos);
    EXPECT_EQ(pool.getFreeCount(), reserve);
    EXPECT_FALSE(pool.wasEmptyReported());

    release.signal();
    settle();
    EXPECT_EQ(listener->seen().size(), room);
    destroyOn(m_otherThread, listener);
}

TEST_F(MessageCommands, unregisteredMessageClass_failsTheLoad)
{
    beginTrace();
    EXPECT_EQ(runScript(makeScript({element("CCmdMsg", "<Message v=\"CMsgNobodyKnows\"/>")})), "not loaded");
    const std::string trace = takeTrace();
    EXPECT_NE(trace.find("MSGI::IMsgFactory: no class creator registered for class: CMsgNobodyKnows"),
              std::string::npos);
    EXPECT_NE(trace.find("Failed to load in ScriptString"), std::string::npos);
}

TEST_F(MessageCommands, receiveMsg_succeedsOnlyOnAnEqualMessage)
{
    ASSERT_TRUE(start(makeScript(
        {element("CCmdReceiveMsg", "<TimeoutMs>0</TimeoutMs>" + valueMessage("speed", "<Value>7</Value>"))})));
    settle();
    sendValue("speed", 6);
    sendValue("other", 7);
    advance(5000);
    EXPECT_EQ(m_client.getResult(), "running");
    sendValue("speed", 7);
    EXPECT_EQ(m_client.getResult(), "successful");
}

TEST_F(MessageCommands, receiveMsg_failsAtItsTimeout)
{
    ASSERT_TRUE(start(makeScript(
        {element("CCmdReceiveMsg", "<TimeoutMs>1000</TimeoutMs>" + valueMessage("speed", "<Value>7</Value>"))})));
    advance(990);
    sendValue("speed", 8);
    EXPECT_EQ(m_client.getResult(), "running");
    advance(10);
    EXPECT_EQ(m_client.getResult(), "failed");
    // Detached: a late equal message changes nothing.
    sendValue("speed", 7);
    EXPECT_EQ(m_client.getResult(), "failed");
}

TEST_F(MessageCommands, receiveMsgToVariable_copiesEveryArrivingMessage)
{
    beginTrace();
    EXPECT_EQ(runScript(makeScript({element("CCmdReceiveMsgToVariable", valueMessage("speed", "<Value>0</Value>"))})),
              "failed");
    EXPECT_NE(takeTrace().find("No ALIAS-Attributes defined for Message!"), std::string::npos);

    EXPECT_EQ(runScript(makeScript(
                  {element("CCmdReceiveMsgToVariable", valueMessage("speed", "<Value alias=\"last\">0</Value>"))})),
              "successful");
    sendValue("speed", 4);
    EXPECT_EQ(variable("last"), 4.0);
    sendValue("speed", 9);
    EXPECT_EQ(variable("last"), 9.0);
}

// The output message's last field is a text: its copy ends exactly at the
// end of the copied bytes. A script sends it and receives it into a variable.
TEST_F(MessageCommands, commandOutput_isSentAndReceivedIntoAVariableByAScript)
{
    EXPECT_EQ(runScript(makeScript({element("CCmdReceiveMsgToVariable",
                                            "<Message v=\"CMsgCMDOutput\"><SessionId alias=\"session\">0</SessionId>"
                                            "<Text>template</Text></Message>"),
                                    element("CCmdMsg",
                                            "<Message v=\"CMsgCMDOutput\"><SessionId>42</SessionId>"
                                            "<Text>a line of output</Text></Message>")})),
              "successful");
    EXPECT_EQ(variable("session"), 42.0);
}

TEST_F(MessageCommands, sendVariable_sendsTheValueOrFailsOnAnUnknownName)
{
    auto listener = makeOn<CValueListener>(m_otherThread);
    beginTrace();
    EXPECT_EQ(runScript(makeScript({element("CCmdSendVariable", "<Name>x</Name>")})), "failed");
    EXPECT_NE(takeTrace().find("CCmdSendVariable: VariableName: x not defined!"), std::string::npos);
    EXPECT_EQ(runScript(makeScript({element("CCmdSetVariable", "<Name>x</Name><Value>5</Value>"),
                                    element("CCmdSendVariable", "<Name>x</Name>")})),
              "successful");
    using Seen = std::vector<std::pair<std::string, double>>;
    EXPECT_EQ(listener->seen(), (Seen{{"x", 5}}));
    destroyOn(m_otherThread, listener);
}

class COutputListener : public CMDI::CMsgCMDOutput::CMsgCMDOutputReceiver {
public:
    void onMsgCMDOutput(const CMDI::CMsgCMDOutput& message) override
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_lines.emplace_back(message.getSessionId(), message.getText());
    }
    std::vector<std::pair<std::int32_t, std::string>> lines()
    {
        std::lock_guard<std::mutex> guard(m_lock);
        return m_lines;
    }

private:
    std::mutex m_lock;
    std::vector<std::pair<std::int32_t, std::string>> m_lines;
};

TEST_F(MessageCommands, commandOutput_carriesSessionAndText)
{
    auto listener = makeOn<COutputListener>(m_otherThread);
    runOn(m_scriptThread, [] {
        CMDI::CMsgCMDOutput::CMsgCMDOutputSender sender;
        sender.sendMsgCMDOutput(4, "line one");
    });
    using Lines = std::vector<std::pair<std::int32_t, std::string>>;
    EXPECT_EQ(listener->lines(), (Lines{{4, "line one"}}));
    destroyOn(m_otherThread, listener);
}

}  // namespace
}  // namespace cmdtest
