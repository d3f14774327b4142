// The lives of the message bus and of a bus client as the state recorder sees them: the bus drops what is sent
// before its initialisation, dispatches in Idle and ends on termination; a client takes each message in Listening.
#include "MessagesFixture.h"

#include "support/CStateRecorder.h"

#include "MSB/CMsgBus.h"
#include "MSBI/CMsgBusClient.h"
#include "MSBI/CMsgHandler.h"
#include "MSBI/CMsgSrcResponse.h"
#include "oxf/OMThread.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace msgtest {
namespace {

using Lines = std::vector<std::string>;

// Writes the responses it is notified of into the state sequence.
class CNotingHandler : public MSBI::CMsgHandler {
public:
    explicit CNotingHandler(CStateRecorder& states) : m_states(states)
    {
        setAcceptedId(MSBI::CMsgSrcResponse::kId, true);
    }

    const char* getName() const override { return "handler"; }
    void onMsgSrcResponse(const MSBI::CMsgSrcResponse& message) override
    {
        m_states.note("handler: response " + std::to_string(message.getResponse()));
    }

private:
    CStateRecorder& m_states;
};

class CNotingClient : public MSBI::CMsgBusClient {
public:
    CNotingClient(OMThread* thread, CStateRecorder& states) : MSBI::CMsgBusClient(thread), m_states(states)
    {
        setAcceptedId(MSBI::CMsgSrcResponse::kId, true);
    }

    const char* getName() const override { return "client"; }
    void onMsgSrcResponse(const MSBI::CMsgSrcResponse& message) override
    {
        m_states.note("client: response " + std::to_string(message.getResponse()));
    }

private:
    CStateRecorder& m_states;
};

class BusSequenceTest : public MessagesFixture {
protected:
    CStateRecorder m_states;
};

TEST_F(BusSequenceTest, bus_dropsWhatComesBeforeItsInitialisation_dispatchesInIdle_andEndsOnTermination)
{
    OMThread* thread = makeOwnerThread("MSB", 10);
    MSB::CMsgBus* bus = nullptr;
    runOn(thread, [&] { bus = new MSB::CMsgBus(thread); });
    m_states.watch(*bus);
    m_states.take();
    CNotingHandler handler(m_states);
    handler.subscribeTo(*bus, 5);

    ASSERT_TRUE(bus->startBehavior());
    EXPECT_EQ(m_states.take(), (Lines{"Enter MSB", "Enter Uninitialized"}));

    bus->send(new MSBI::CMsgSrcResponse(1));
    settle();
    EXPECT_EQ(m_states.take(), Lines{"Drop evSendMsg#402"});

    ASSERT_TRUE(bus->initialize());
    bus->send(new MSBI::CMsgSrcResponse(2));
    settle();
    EXPECT_EQ(m_states.take(),
              (Lines{"Transition Uninitialized->Idle", "Exit Uninitialized", "Enter Idle", "handler: response 2"}));

    handler.unsubscribeFrom(*bus);
    ASSERT_TRUE(bus->terminate());
    settle();
    // The bus leaves its states and deletes itself on its thread.
    EXPECT_EQ(m_states.take(), (Lines{"Exit Idle", "Exit MSB"}));
}

TEST_F(BusSequenceTest, client_takesEachDispatchedMessageInListening)
{
    OMThread* thread = makeOwnerThread("CLI", 10);
    // The test's runner on that thread starts on first use: its lines are not the client's.
    runOn(thread, [] {});
    m_states.take();
    std::unique_ptr<CNotingClient> client = makeOn<CNotingClient>(thread, thread, m_states);
    EXPECT_EQ(m_states.take(), Lines{"Enter Listening"});

    client->dispatch(*new MSBI::CMsgSrcResponse(7));
    settle();
    EXPECT_EQ(m_states.take(), Lines{"client: response 7"});
    destroyOn(thread, client);
}

}  // namespace
}  // namespace msgtest
