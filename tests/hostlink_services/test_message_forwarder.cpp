// The message forwarder: subscriptions on channel 5 and injected messages on channel 6.
#include "CFakeProtocol.h"

#include "support/CStateRecorder.h"
#include "support/MessageThreadsFixture.h"

#include "MGC/CMessageReceiver.h"
#include "MGC/CMessageSender.h"
#include "CMDI/CMsgCMDOutput.h"
#include "CMDI/CommandCreators.h"
#include "MSGI/MessageCreators.h"
#include "MMU/ClassPoolRegistry.h"
#include "MMU/CUntypedMemPool.h"

#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace servicestest {
namespace {

// A component of the machine that sends and receives the output message.
class COutputPeer : public CMDI::CMsgCMDOutput::CMsgCMDOutputReceiver, public CMDI::CMsgCMDOutput::CMsgCMDOutputSender {
public:
    void onMsgCMDOutput(const CMDI::CMsgCMDOutput& message) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_texts.push_back(std::to_string(message.getSessionId()) + ":" + message.getText());
    }
    std::vector<std::string> takeTexts()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        std::vector<std::string> texts;
        texts.swap(m_texts);
        return texts;
    }

private:
    std::mutex m_mutex;
    std::vector<std::string> m_texts;
};

std::string subscription(const std::string& className, bool subscribe)
{
    return "<CMessageReceiver ID=\"1 \" VERSION=\"0 \"><Register>" + std::string(subscribe ? "1" : "0") +
           " </Register><MessageName>\"" + className + "\"</MessageName></CMessageReceiver>";
}

std::string injection(const std::string& message)
{
    return "<CMessageSender ID=\"1 \" VERSION=\"0 \">" + message + "</CMessageSender>";
}

std::string outputMessage(const std::string& sessionId, const std::string& text)
{
    return "<Message TYPE=\"CMsgCMDOutput\"><SessionId>" + sessionId + "</SessionId><Text>\"" + text +
           "\"</Text></Message>";
}

class MessageForwarder : public testsupport::MessageThreadsFixture {
protected:
    void SetUp() override
    {
        MessageThreadsFixture::SetUp();
        CMDI::registerCommandCreators();
        MSGI::registerMessageCreators();
        m_recorder = std::make_unique<CStateRecorder>();
        m_recorder->setLabeller([](const OMReactive&) { return std::string(); });
        m_recorder->ignoreDrops();
        m_thread = makeOwnerThread("MGC", 13);
        m_machine = makeOwnerThread("APP", 10);
        m_peer = makeOn<COutputPeer>(m_machine);
        m_receiver = std::make_unique<MGC::CMessageReceiver>(m_thread);
        m_sender = std::make_unique<MGC::CMessageSender>(m_thread);
        m_recorder->watch(*m_receiver, "Receiver");
        m_recorder->watch(*m_sender, "Sender");
        ASSERT_TRUE(m_receiver->registerChannel(&m_protocol));
        ASSERT_TRUE(m_sender->registerChannel(&m_protocol));
        ASSERT_TRUE(m_receiver->startBehavior());
        ASSERT_TRUE(m_sender->startBehavior());
        settle();
        m_forwarded = m_protocol.port(5);
        m_injected = m_protocol.port(6);
    }

    void TearDown() override
    {
        destroyOn(m_thread, m_receiver);
        destroyOn(m_thread, m_sender);
        destroyOn(m_machine, m_peer);
        settle();
        m_recorder.reset();
        for (const auto& assertion : assertions()) {
            ADD_FAILURE() << "assertion " << assertion.first << ":" << assertion.second;
        }
        MessageThreadsFixture::TearDown();
    }

    void hostSends(CFakePort* port, const std::string& text)
    {
        port->hostSends(encodeText(text));
        settle();
    }

    std::vector<std::string> textsOn(CFakePort* port)
    {
        std::vector<std::string> texts;
        for (const std::string& message : port->takeSent()) {
            const std::vector<std::string> decoded = decodeTexts(message);
            EXPECT_EQ(decoded.size(), 1U) << "one text a message";
            texts.insert(texts.end(), decoded.begin(), decoded.end());
        }
        return texts;
    }

    void machineSends(const std::string& text)
    {
        runOn(m_machine, [&] { m_peer->sendMsgCMDOutput(7, text); });
    }

    CFakeProtocol m_protocol;
    std::unique_ptr<CStateRecorder> m_recorder;
    OMThread* m_thread{nullptr};
    OMThread* m_machine{nullptr};
    std::unique_ptr<COutputPeer> m_peer;
    std::unique_ptr<MGC::CMessageReceiver> m_receiver;
    std::unique_ptr<MGC::CMessageSender> m_sender;
    CFakePort* m_forwarded{nullptr};
    CFakePort* m_injected{nullptr};
};

TEST_F(MessageForwarder, aSubscribedClassIsForwardedOnceASendUntilUnsubscribed)
{
    hostSends(m_forwarded, subscription("CMsgCMDOutput", true));
    hostSends(m_forwarded, subscription("CMsgCMDOutput", true));
    EXPECT_EQ(m_receiver->getSubscriptionCount(), 1U);
    EXPECT_TRUE(textsOn(m_forwarded).empty()) << "subscriptions are not answered";

    machineSends("first");
    machineSends("second");
    const std::vector<std::string> texts = textsOn(m_forwarded);
    ASSERT_EQ(texts.size(), 2U);
    EXPECT_EQ(texts[0].rfind("<CMsgCMDOutput ID=", 0), 0U) << texts[0];
    EXPECT_NE(texts[0].find("<Message TYPE=\"CMsgCMDOutput\">"), std::string::npos) << texts[0];
    EXPECT_NE(texts[0].find("\"first\""), std::string::npos) << texts[0];
    EXPECT_NE(texts[0].find("<MessageId>"), std::string::npos) << texts[0];
    EXPECT_NE(texts[1].find("\"second\""), std::string::npos) << texts[1];

    hostSends(m_forwarded, subscription("CMsgCMDOutput", false));
    machineSends("silent");
    EXPECT_TRUE(textsOn(m_forwarded).empty());

    hostSends(m_forwarded, subscription("CMsgCMDOutput", true));
    machineSends("again");
    EXPECT_EQ(textsOn(m_forwarded).size(), 1U);
}

TEST_F(MessageForwarder, unknownClassesAndMalformedRequestsSubscribeNothing)
{
    for (const std::string& request :
         {subscription("CMsgNoSuchClass", true), std::string("<CMessageReceiver>"), std::string("junk")}) {
        hostSends(m_forwarded, request);
    }
    EXPECT_EQ(m_receiver->getSubscriptionCount(), 0U);
    EXPECT_TRUE(textsOn(m_forwarded).empty());
}

TEST_F(MessageForwarder, anInjectedMessageReachesItsReceiversAndIsAnsweredWithItsNumber)
{
    hostSends(m_forwarded, subscription("CMsgCMDOutput", true));
    // Two requests in one burst give two answers in order.
    m_injected->hostSends(encodeText(injection(outputMessage("3", "one"))));
    m_injected->hostSends(encodeText(injection(outputMessage("4", "two"))));
    settle();

    EXPECT_EQ(m_peer->takeTexts(), (std::vector<std::string>{"3:one", "4:two"}));
    const std::vector<std::string> answers = textsOn(m_injected);
    ASSERT_EQ(answers.size(), 2U);
    for (const std::string& answer : answers) {
        EXPECT_EQ(answer.rfind("<CSender ID=", 0), 0U) << answer;
        EXPECT_NE(answer.find("<MessageName>\"CMsgCMDOutput\"</MessageName>"), std::string::npos) << answer;
        EXPECT_EQ(answer.find("<MessageId>-1"), std::string::npos) << answer;
    }
    EXPECT_NE(answers[0], answers[1]) << "each has its own number";
    EXPECT_EQ(textsOn(m_forwarded).size(), 2U) << "a subscribed class is forwarded back";
}

TEST_F(MessageForwarder, refusedInjectionsSendNothingAndAnswerMinusOne)
{
    const std::vector<std::pair<std::string, std::string>> cases{
        {"unknown class", injection("<Message TYPE=\"CMsgNoSuchClass\"></Message>")},
        {"bad value", injection(outputMessage("seven", "x"))},
        {"no message", injection("")},
        {"not XML", "junk"},
    };
    for (const auto& [what, request] : cases) {
        hostSends(m_injected, injection(outputMessage("1", "valid")));
        hostSends(m_injected, request);
        EXPECT_EQ(m_peer->takeTexts(), std::vector<std::string>{"1:valid"}) << what;
        const std::vector<std::string> answers = textsOn(m_injected);
        ASSERT_EQ(answers.size(), 2U) << what;
        EXPECT_NE(answers[1].find("<MessageId>-1 </MessageId>"), std::string::npos) << what << answers[1];
        EXPECT_NE(answers[1].find("<MessageName>\"\"</MessageName>"), std::string::npos) << what << answers[1];
    }
}

TEST_F(MessageForwarder, bothMachinesStayInTheirOneState)
{
    hostSends(m_forwarded, subscription("CMsgCMDOutput", true));
    hostSends(m_injected, injection(outputMessage("1", "x")));
    m_forwarded->getCallback()->protokollError();
    m_injected->getCallback()->protokollConnectionFailed();
    settle();
    EXPECT_EQ(m_recorder->take(),
              (std::vector<std::string>{"Receiver: Enter initialized", "Sender: Enter initialized"}));
}

// The forwarder copies what it forwards inside the send: a forwarder that
// cannot go on (its thread busy, the host slow) holds no message of the
// sender's pool, and every copy reaches the host once it can.
TEST_F(MessageForwarder, aBusyForwarder_holdsNoMessage_andForwardsEveryCopyAfterwards)
{
    m_forwarded->reportSent(true);
    hostSends(m_forwarded, subscription("CMsgCMDOutput", true));
    MMU::CUntypedMemPool* pool = MMU::findClassPool("CMsgCMDOutput");
    ASSERT_NE(pool, nullptr);
    const std::uint32_t freeBefore = pool->getFreeCount();

    OMOSEventFlag& release = makeFlag();
    postTo(m_thread, [&release] { release.wait(); });
    constexpr int kCount = 40;
    for (int i = 0; i < kCount; ++i) {
        machineSends("copy" + std::to_string(i));
    }
    EXPECT_EQ(pool->getFreeCount(), freeBefore) << "no message waits for the forwarder";
    EXPECT_TRUE(m_forwarded->takeSent().empty());
    release.signal();
    settle();
    const std::vector<std::string> texts = textsOn(m_forwarded);
    ASSERT_EQ(texts.size(), static_cast<std::size_t>(kCount));
    for (int i = 0; i < kCount; ++i) {
        EXPECT_NE(texts[static_cast<std::size_t>(i)].find("\"copy" + std::to_string(i) + "\""), std::string::npos) << i;
    }
}

// A link that reports nothing sent: a few texts are on their way, the rest
// wait in the outbox; what does not fit is dropped with one Warning, and a
// link that does not move for `kSendProgressMs` counts its texts as lost.
TEST_F(MessageForwarder, aHostThatReadsSlowly_losesOnlyTheCopiesBeyondTheOutbox_withOneWarning)
{
    using MGC::CMessageReceiver;
    hostSends(m_forwarded, subscription("CMsgCMDOutput", true));
    const std::size_t count = CMessageReceiver::kOutboxTexts + CMessageReceiver::kTextsInFlight + 50;
    testing::internal::CaptureStdout();
    for (std::size_t i = 0; i < count; ++i) {
        machineSends("n" + std::to_string(i));
    }
    const std::string lines = testing::internal::GetCapturedStdout();
    std::size_t warnings = 0;
    for (std::size_t at = lines.find("MGC/Warning"); at != std::string::npos; at = lines.find("MGC/Warning", at + 1)) {
        ++warnings;
    }
    EXPECT_EQ(warnings, 1U) << lines;
    EXPECT_NE(lines.find("The host reads the forwarded messages too slowly"), std::string::npos) << lines;

    std::vector<std::string> texts = textsOn(m_forwarded);
    EXPECT_EQ(texts.size(), static_cast<std::size_t>(CMessageReceiver::kTextsInFlight)) << "the rest waits";
    // The link now keeps up; the texts on their way were never reported.
    m_forwarded->reportSent(true);
    advance(CMessageReceiver::kSendProgressMs);
    settle();
    const std::vector<std::string> rest = textsOn(m_forwarded);
    texts.insert(texts.end(), rest.begin(), rest.end());
    ASSERT_EQ(texts.size(), CMessageReceiver::kOutboxTexts + CMessageReceiver::kTextsInFlight);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        EXPECT_NE(texts[i].find("\"n" + std::to_string(i) + "\""), std::string::npos) << i << texts[i];
    }
    // Caught up: the next copy goes out at once.
    machineSends("after");
    EXPECT_EQ(textsOn(m_forwarded).size(), 1U);
}

}  // namespace
}  // namespace servicestest
