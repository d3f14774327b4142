// A processed combination is published once, unless the process-wide switch holds it back.
#include "USP/CDefaultErrorTable.h"
#include "USP/CElementErrorForwarder.h"
#include "USP/CErrorManager.h"
#include "USP/CMsgUSPCombination.h"
#include "USP/CProcessor.h"
#include "USP/CUniversalSewingProcessorMGR.h"
#include "USPModel/CAction.h"
#include "USPModel/CCombination.h"
#include "USPModel/CElementFactory.h"
#include "USPModel/CMachineDefaultFactory.h"
#include "USPModel/COperandFactory.h"
#include "USPModel/CPattern.h"
#include "USPModel/CSegment.h"

#include "oxf/OMThread.h"
#include "support/MessageThreadsFixture.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <vector>

namespace {

// Counts the combinations it hears and keeps the titles.
class CCombinationListener : public USP::CMsgUSPCombination::CMsgUSPCombinationReceiver {
public:
    // A message without a combination adds nothing, so the size of titles is the number of
    // combinations heard, not of messages.
    void onMsgUSPCombination(const USP::CMsgUSPCombination& message) override
    {
        if (message.getCombination() != nullptr) {
            titles.push_back(message.getCombination()->getTitle());
        }
    }
    std::vector<std::string> titles;
};

class UspProcessorPublishTest : public testsupport::MessageThreadsFixture {
protected:
    // The test leaves the switch on. It is static state that outlives the fixture, so it is put
    // back before the base class tears down the threads.
    void TearDown() override
    {
        USP::CProcessor::setGlobalSwitch(false);
        MessageThreadsFixture::TearDown();
    }
};

TEST_F(UspProcessorPublishTest, aProcessedCombinationIsPublishedOnceUnlessTheSwitchIsSet)
{
    // The message's packer comes from the shared processor.
    USP::CUniversalSewingProcessorMGR manager;
    manager.getUniversalSewingProcessor();
    OMThread* thread = makeOwnerThread("CombinationListener");
    std::unique_ptr<CCombinationListener> listener = makeOn<CCombinationListener>(thread);

    // Each object is handed to the ones built after it. Locals are destroyed in reverse order, so
    // the table and the error manager outlast their users.
    USP::CDefaultErrorTable table;
    USP::CErrorManager errors{table};
    USP::CMachineDefaultFactory defaults;
    USP::COperandFactory operands{&defaults};
    USP::CElementErrorForwarder elementErrors{errors};
    USP::CElementFactory factory{elementErrors, operands};
    {
        USP::CProcessor processor{errors, defaults};
        USP::CElementRef root(factory.createCombination());
        static_cast<USP::CCombination&>(*root).setTitle("Border");
        USP::CElementRef pattern(factory.createPattern());
        USP::CElementRef segment(factory.createSegment());
        segment->addChild(USP::CElementRef(factory.createAction()));
        segment->addChild(USP::CElementRef(factory.createAction()));
        pattern->addChild(segment);
        root->addChild(pattern);
        processor.prepareLinks(false);
        ASSERT_TRUE(processor.setCombination(root));

        ASSERT_TRUE(processor.process(false));
        // The empty job goes to the listener's thread behind the message, so the delivery is
        // through before titles is read here.
        runOn(thread, [] {});
        EXPECT_EQ(listener->titles, (std::vector<std::string>{"Border"}));

        USP::CProcessor::setGlobalSwitch(true);
        // No new combination is set: the same tree runs a second time, now with the switch on.
        // titles is not cleared, so a size of 1 is the entry of the first run, and a second
        // publication would make it 2.
        processor.reset(true);
        ASSERT_TRUE(processor.process(false));
        runOn(thread, [] {});
        EXPECT_EQ(listener->titles.size(), 1U);
        processor.setCombination(USP::CElementRef());
    }
    // The listener was made on its own thread and goes there too, after the block above has ended
    // the processor.
    destroyOn(thread, listener);
    EXPECT_TRUE(assertions().empty());
}

}  // namespace
