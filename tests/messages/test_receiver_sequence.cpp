// The delivery automaton of a receiver: its one state, each delivery taken there, a full queue refused, a stopped receiver refusing quietly.
#include "MessagesFixture.h"
#include "MessagesTestTypes.h"

#include "MSGI/MSGIEventIds.h"
#include "support/CStateRecorder.h"
#include "oxf/OMOSFactory.h"
#include "oxf/OMReactive.h"
#include "oxf/OMThread.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace msgtest {
namespace {

using Strings = std::vector<std::string>;

class ReceiverAutomatonSequence : public MessagesFixture {};

TEST_F(ReceiverAutomatonSequence, entersDelivering_takesEachDelivery_refusesOnAFullQueue_andStopsQuietly)
{
    CStateRecorder recorder;
    recorder.setLabeller([](const OMReactive& reactive) {
        return std::string(reactive.getReactiveName()) == "MsgReceiverThread" ? std::string("receiver") : std::string();
    });
    CEventLog log;
    CValueSender sender;
    OMThread* worker = makeOwnerThread("WRK", 10);
    auto listener = makeOn<CValueListener>(worker, "r", log);
    EXPECT_EQ(recorder.take(), Strings{"receiver: Enter Delivering"});

    // Each delivery is taken in the one state: no transition, no drop.
    sender.sendMsgValue("n", 1);
    sender.sendMsgValue("n", 2);
    settle();
    EXPECT_EQ(log.get(), (Strings{"r:n=1", "r:n=2"}));
    EXPECT_EQ(recorder.take(), Strings{});

    // A full queue refuses the delivery that does not fit.
    OMOSEventFlag& release = makeFlag();
    postTo(worker, [&release] { release.wait(); });
    settle();
    for (std::size_t i = 0; i <= worker->getQueueCapacity(); ++i) {
        sender.sendMsgValue("q", 0);
    }
    release.signal();
    settle();
    EXPECT_EQ(recorder.take(),
              Strings{"receiver: Refuse evMSGIReceive#" + std::to_string(MSGI::evMSGIReceiveId) + " queue-full"});

    // A stopped receiver refuses later deliveries without a line and goes without one.
    listener->stopDelivery();
    sender.sendMsgValue("n", 3);
    settle();
    destroyOn(worker, listener);
    EXPECT_EQ(recorder.take(), Strings{});
    EXPECT_EQ(log.size(), 2U + worker->getQueueCapacity());
}

}  // namespace
}  // namespace msgtest
