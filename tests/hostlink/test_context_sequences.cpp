// The lives of a protocol context's three machines as the state recorder sees them: the context hands the byte
// channel's reports on, the receiver reads header then payload, the sender keeps one fragment on the channel under
// its time-out.
#include "ContextFixture.h"
#include "HostLinkFormat.h"

#include "support/CStateRecorder.h"

#include "SPDS/CSpdCommunicationChannelReceiver.h"
#include "SPDS/CSpdCommunicationChannelSender.h"
#include "SPDS/CSpdDatagramm.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace hostlinktest {
namespace {

using Lines = std::vector<std::string>;

// A port's callback that writes its calls into the state sequence, so that
// what the machines hand to the port shows where it happens.
class CNotingCallback : public SPDI::IProtokollCB {
public:
    CNotingCallback(CStateRecorder& states, std::string name) : m_states(states), m_name(std::move(name)) {}

    void protokollConnectionFailed() override { m_states.note(m_name + " failed"); }
    void protokollError() override { m_states.note(m_name + " error"); }
    void protokollReceived() override { m_states.note(m_name + " received"); }
    void protokollSent() override { m_states.note(m_name + " sent"); }

private:
    CStateRecorder& m_states;
    std::string m_name;
};

// The recorder lives before the context is made, so the first lines are the
// machines' initial entries; `watch` then picks the machines of a test.
class ContextSequenceTest : public ContextFixture {
protected:
    void SetUp() override
    {
        ContextFixture::SetUp();
        m_startup = m_states.take();
        m_port = registerPort(4, m_callback);
    }

    const OMReactive& receiver() const { return *m_context->getReceiver(); }
    const OMReactive& sender() const { return *m_context->getSender(); }
    void hostSends(const std::string& bytes)
    {
        m_channel.hostSends(bytes);
        settle();
    }
    void portSends(const std::string& bytes)
    {
        sendMessage(*m_port, bytes);
        settle();
    }

    CStateRecorder m_states;
    Lines m_startup;
    CNotingCallback m_callback{m_states, "port"};
    SPDS::CProtokollPort* m_port{nullptr};
};

TEST_F(ContextSequenceTest, start_receiverThenContextThenSender_eachInItsInitialState)
{
    // The context starts its receiver, then itself, then its sender, whose
    // `disconnected` opens the channel.
    EXPECT_EQ(m_startup, (Lines{"Enter started", "Enter disconnected",  // receiver
                                "Enter started",                        // context
                                "Enter started", "Enter disconnected"}));
    EXPECT_EQ(m_channel.getOpenCount(), 1);
}

TEST_F(ContextSequenceTest, context_passesEachReportToReceiverThenSender_andNeverLeavesStarted)
{
    m_states.watch(*m_context, "context");
    m_states.watch(receiver(), "receiver");
    m_states.watch(sender(), "sender");

    connectHost();
    EXPECT_EQ(m_states.take(), (Lines{"receiver: Transition disconnected->connected", "receiver: Exit disconnected",
                                      "receiver: Enter connected", "receiver: Enter receiveHeader",
                                      "sender: Transition disconnected->connected", "sender: Exit disconnected",
                                      "sender: Enter connected"}));

    // A transmission error of the channel is the context's alone: it takes
    // it in `started` and hands nothing on.
    m_context->transmissionError();
    settle();
    EXPECT_EQ(m_states.take(), Lines{});

    m_channel.disconnectHost();
    settle();
    EXPECT_EQ(m_states.take(), (Lines{"port error", "receiver: Transition connected->disconnected",
                                      "receiver: Exit receiveHeader", "receiver: Exit connected",
                                      "receiver: Enter disconnected", "sender: Transition connected->disconnected",
                                      "sender: Exit connected", "sender: Enter disconnected"}));
}

TEST_F(ContextSequenceTest, receiver_headerThenData_handsTheDatagramToThePort_andAsksForTheNextHeader)
{
    m_states.watch(receiver());
    connectHost();
    EXPECT_EQ(m_states.take(), (Lines{"Transition disconnected->connected", "Exit disconnected", "Enter connected",
                                      "Enter receiveHeader"}));

    hostSends(hostlink::encodeDatagram(hostlink::SDatagram{4, 0, true, "hello"}));
    EXPECT_EQ(m_states.take(), (Lines{"Transition receiveHeader->receiveData", "Exit receiveHeader",
                                      "Enter receiveData", "port received", "Transition receiveData->receiveHeader",
                                      "Exit receiveData", "Enter receiveHeader"}));
    EXPECT_EQ(takeMessage(*m_port), "hello");

    // A header announcing no payload is the receiver's own transmission
    // error: it goes back to reading a header, nothing reaches the port.
    hostSends(hostlink::encodeHeader(4, 0, true, 0));
    EXPECT_EQ(m_states.take(),
              (Lines{"Transition receiveHeader->receiveData", "Exit receiveHeader", "Enter receiveData",
                     "Transition receiveData->receiveHeader", "Exit receiveData", "Enter receiveHeader"}));

    m_channel.disconnectHost();
    settle();
    EXPECT_EQ(m_states.take(), (Lines{"port error", "Transition connected->disconnected", "Exit receiveHeader",
                                      "Exit connected", "Enter disconnected"}));
}

TEST_F(ContextSequenceTest, receiver_withoutRoomForAnswers_waitsLookingAgainEvery10ms_thenReadsOn)
{
    m_states.watch(receiver());
    connectHost();
    m_states.take();
    m_channel.setCompleteSendsAtOnce(false);
    // Answers that leave one block less than the reserve.
    constexpr std::uint32_t kAnswers =
        SPDS::CSpdDatagramm::kPoolSize - SPDS::CSpdCommunicationChannelReceiver::kAnswerReserve + 1;
    for (std::uint32_t i = 0; i < kAnswers; ++i) {
        m_context->getSender()->send(4, "answer", &m_callback);
    }
    settle();

    hostSends(hostlink::encodeDatagram(hostlink::SDatagram{4, 0, true, "request"}) +
              hostlink::encodeDatagram(hostlink::SDatagram{4, 0, true, "next"}));
    EXPECT_EQ(m_states.take(), (Lines{"Transition receiveHeader->receiveData", "Exit receiveHeader",
                                      "Enter receiveData", "port received", "Transition receiveData->waitingForRoom",
                                      "Exit receiveData", "Enter waitingForRoom"}));
    EXPECT_EQ(takeMessage(*m_port), "request");
    advance(SPDS::CSpdCommunicationChannelReceiver::kRoomPollMs);
    EXPECT_EQ(m_states.take(), (Lines{"Timeout waitingForRoom@10", "Transition waitingForRoom->waitingForRoom",
                                      "Exit waitingForRoom", "Enter waitingForRoom"}));

    // An answer gone: the next look reads the next datagram.
    m_channel.completeSend();
    settle();
    m_states.take();
    advance(SPDS::CSpdCommunicationChannelReceiver::kRoomPollMs);
    EXPECT_EQ(m_states.take(),
              (Lines{"Timeout waitingForRoom@10", "Transition waitingForRoom->receiveHeader", "Exit waitingForRoom",
                     "Enter receiveHeader", "Transition receiveHeader->receiveData", "Exit receiveHeader",
                     "Enter receiveData", "port received", "Transition receiveData->waitingForRoom", "Exit receiveData",
                     "Enter waitingForRoom"}));

    // Losing the host ends the waiting like any reading.
    m_channel.disconnectHost();
    settle();
    Lines lost = m_states.take();
    // The sender fails the answers waiting, each with a note of the port.
    lost.erase(std::remove(lost.begin(), lost.end(), "port failed"), lost.end());
    EXPECT_EQ(lost, (Lines{"port error", "Transition connected->disconnected", "Exit waitingForRoom", "Exit connected",
                           "Enter disconnected"}));
}

TEST_F(ContextSequenceTest, sender_oneFragmentAtATime_thenTimeOutAt10000ms_closesAndReopens)
{
    m_states.watch(sender());
    connectHost();
    EXPECT_EQ(m_states.take(), (Lines{"Transition disconnected->connected", "Exit disconnected", "Enter connected"}));
    m_channel.setCompleteSendsAtOnce(false);

    // Two fragments: each is entered with its own send.
    portSends(std::string(2000, 'a'));
    EXPECT_EQ(m_states.take(),
              (Lines{"Transition connected->sending", "Exit connected", "Enter sending", "Enter sendingData"}));
    m_channel.completeSend();
    settle();
    EXPECT_EQ(m_states.take(), (Lines{"Transition sendingData->sendingData", "Exit sendingData", "Enter sendingData"}));
    m_channel.completeSend();
    settle();
    EXPECT_EQ(m_states.take(), (Lines{"port sent", "Transition sendingData->connected", "Exit sendingData",
                                      "Exit sending", "Enter connected"}));

    // A fragment never reported sent: at 10000 ms the channel is closed, the
    // loss it reports fails the message and `disconnected` opens it again.
    portSends("stuck");
    EXPECT_EQ(m_states.take(),
              (Lines{"Transition connected->sending", "Exit connected", "Enter sending", "Enter sendingData"}));
    advance(SPDS::CSpdCommunicationChannelSender::kSendTimeoutMs - 10);
    EXPECT_EQ(m_states.take(), Lines{});
    advance(10);
    EXPECT_EQ(m_states.take(),
              (Lines{"Timeout started@10000", "Transition sendingData->disconnecting", "Exit sendingData",
                     "Enter disconnecting", "port error", "port failed", "Transition sending->disconnected",
                     "Exit disconnecting", "Exit sending", "Enter disconnected"}));
    EXPECT_EQ(m_channel.getCloseCount(), 1);
    EXPECT_EQ(m_channel.getOpenCount(), 2);
}

TEST_F(ContextSequenceTest, sender_keepsOneTimeOutAcrossFragments_andReArmsItForTheRestOfTheDeadline)
{
    m_states.watch(sender());
    connectHost();
    m_states.take();
    m_channel.setCompleteSendsAtOnce(false);

    portSends(std::string(2000, 'a'));
    EXPECT_EQ(m_states.take(),
              (Lines{"Transition connected->sending", "Exit connected", "Enter sending", "Enter sendingData"}));
    advance(6000);
    m_channel.completeSend();
    settle();
    EXPECT_EQ(m_states.take(), (Lines{"Transition sendingData->sendingData", "Exit sendingData", "Enter sendingData"}));

    // The time-out armed with the first fragment expires 4000 ms into the
    // second one: it is armed again for the 6000 ms left, nothing moves.
    advance(4000);
    EXPECT_EQ(m_states.take(), Lines{"Timeout started@10000"});
    advance(5990);
    m_channel.completeSend();
    settle();
    EXPECT_EQ(m_states.take(), (Lines{"port sent", "Transition sendingData->connected", "Exit sendingData",
                                      "Exit sending", "Enter connected"}));

    // With nothing on the channel the time-out lapses where it is.
    advance(10);
    EXPECT_EQ(m_states.take(), Lines{"Timeout started@6000"});
    EXPECT_EQ(m_channel.getCloseCount(), 0);
}

TEST_F(ContextSequenceTest, sender_whileDisconnected_failsAMessageAtOnceWithoutLeavingItsState)
{
    m_states.watch(sender());

    portSends("too early");

    EXPECT_EQ(m_states.take(), Lines{"port failed"});
}

}  // namespace
}  // namespace hostlinktest
