// The user interface's script commands: "CCmdUICInput" checks the input the host or a script sends, "CCmdUICMessageBox" opens a box and ends on the answer for its own box.
#include "CommandsFixture.h"

#include "UICI/CMsgUICInput.h"
#include "UICI/CMsgUICMessageBoxResult.h"
#include "UICI/CMsgUICMessageBoxShow.h"
#include "UICI/CommandCreators.h"
#include "UICI/MessageCreators.h"

#include <gtest/gtest.h>

#include <map>
#include <mutex>
#include <string>

namespace cmdtest {
namespace {

std::string input(const std::string& text, const char* waitForInput)
{
    return element("CCmdUICInput", "<Text>" + text + "</Text><WaitForInput>" + waitForInput + "</WaitForInput>");
}

std::string box(const std::string& text, int requestedResult)
{
    return "<BoxType>1</BoxType><Text>" + text + "</Text><RequestedResult>" + std::to_string(requestedResult) +
           "</RequestedResult>";
}

// The message-box service's side: the id of each box by its text.
class CBoxService : public UICI::CMsgUICMessageBoxShow::CMsgUICMessageBoxShowReceiver {
public:
    void onMsgUICMessageBoxShow(const UICI::CMsgUICMessageBoxShow& message) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_ids[message.getText()] = static_cast<std::int32_t>(message.getSequenceNumber());
    }
    std::int32_t idOf(const std::string& text)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto found = m_ids.find(text);
        return found != m_ids.end() ? found->second : -1;
    }

private:
    std::mutex m_mutex;
    std::map<std::string, std::int32_t> m_ids;
};

class UictlCommands : public CommandsFixture {
protected:
    void SetUp() override
    {
        CommandsFixture::SetUp();
        UICI::registerMessageCreators();
        UICI::registerCommandCreators();
        m_hostThread = makeOwnerThread("HOST");
    }
    // An input as the host injects it.
    void sendInput(const std::string& text)
    {
        auto* message = static_cast<UICI::CMsgUICInput*>(UICI::CMsgUICInput::create(true));
        message->setText(text);
        MSGI::IMsgSender sender(&UICI::CMsgUICInput::getClassChannel());
        sender.send(message);
        settle();
    }
    void answer(std::int32_t boxId, std::int32_t result)
    {
        UICI::CMsgUICMessageBoxResult::CMsgUICMessageBoxResultSender().sendMsgUICMessageBoxResult(boxId, result);
        settle();
    }

    OMThread* m_hostThread{nullptr};
};

TEST_F(UictlCommands, inputWithoutWaiting_comparesTheLastInput)
{
    EXPECT_EQ(runScript(makeScript({input("hello", "false")})), "failed");
    EXPECT_EQ(runScript(makeScript({input("", "false")})), "successful");
    // An input that arrives while the command does not wait is kept for its execution.
    ASSERT_TRUE(start(makeScript({element("CCmdWait", "<TimeoutMs>50</TimeoutMs>"), input("hello", "false")})));
    settle();
    sendInput("hello");
    advance(50);
    settle();
    EXPECT_EQ(m_client.getResult(), "successful");
}

TEST_F(UictlCommands, waitingInput_endsOnTheFirstInput_successfulOnlyWhenItMatches)
{
    struct SCase {
        const char* sent;
        const char* result;
    };
    for (const SCase& one : {SCase{"hello", "successful"}, SCase{"other", "failed"}, SCase{"Hello", "failed"}}) {
        ASSERT_TRUE(start(makeScript({input("hello", "true")})));
        settle();
        EXPECT_EQ(m_client.getResult(), "running");
        sendInput(one.sent);
        EXPECT_EQ(m_client.getResult(), one.result) << one.sent;
    }
}

TEST_F(UictlCommands, twoBoxesAtOnce_eachEndsOnlyOnTheResultForItsOwnBox)
{
    auto service = makeOn<CBoxService>(m_hostThread);
    ASSERT_TRUE(
        start(makeScript({element("CCmdParallel", attribute("Command1", "CCmdUICMessageBox", box("first", 1)) +
                                                      attribute("Command2", "CCmdUICMessageBox", box("second", 2)))})));
    settle();
    const std::int32_t first = service->idOf("first");
    const std::int32_t second = service->idOf("second");
    ASSERT_GT(first, 0);
    ASSERT_GT(second, 0);
    EXPECT_NE(first, second);
    // The first box's wanted answer, but for no box of the script.
    answer(second + first, 1);
    EXPECT_EQ(m_client.getResult(), "running");
    // The second box ends (successful); the first keeps running.
    answer(second, 2);
    EXPECT_EQ(m_client.getResult(), "running");
    answer(first, 1);
    EXPECT_EQ(m_client.getResult(), "successful");
    destroyOn(m_hostThread, service);
}

TEST_F(UictlCommands, boxAnsweredOtherwise_fails_andLateResultsAreIgnored)
{
    auto service = makeOn<CBoxService>(m_hostThread);
    ASSERT_TRUE(start(makeScript({element("CCmdUICMessageBox", box("ask", 1))})));
    settle();
    const std::int32_t id = service->idOf("ask");
    answer(id, 0);
    EXPECT_EQ(m_client.getResult(), "failed");
    answer(id, 1);
    EXPECT_EQ(m_client.getResult(), "failed");
    destroyOn(m_hostThread, service);
}

}  // namespace
}  // namespace cmdtest
