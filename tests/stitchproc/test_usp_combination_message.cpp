// The combination message: its packer from the shared processor, its serialised form, the refusal when no packer can be made, and what the stitch manager makes of it.
#include "USP/CElementTreePacker.h"
#include "USP/CMsgUSPCombination.h"
#include "USP/CProcessor.h"
#include "USP/CUniversalSewingProcessor.h"
#include "USP/CUniversalSewingProcessorMGR.h"
#include "USP/CUsp2003Manager.h"
#include "USPModel/CAction.h"
#include "USPModel/CCombination.h"
#include "USPModel/CElementFactory.h"
#include "USPModel/CPattern.h"
#include "USPModel/CSegment.h"
#include "USPModel/ElementRefs.h"
#include "USPI/IUniversalSewingProcessorUserCB.h"

#include "PARI/CVariant.h"

#include "SERI/IStreamer.h"
#include "support/CConsoleTraceTest.h"
#include "support/StreamRoundTrip.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using USP::CMsgUSPCombination;

// The base fixture lets a test look at the trace text and the recorded assertions as well as at
// return values. The messages find the shared processor without being handed it, so each test
// makes a manager first and keeps it alive for as long as a message needs a packer.
class UspCombinationMessageTest : public testsupport::CConsoleTraceTest {};

TEST_F(UspCombinationMessageTest, messageCarriesAPackerOfTheSharedProcessorOnlyWhileThereIsOne)
{
    // Declared outside the block, so the XML written while there is a shared processor can be read
    // again once it is gone.
    std::string text;
    {
        // The optional ends with the block and takes the shared processor with it. Both messages
        // inside are declared later and so are destroyed before the manager.
        std::optional<USP::CUniversalSewingProcessorMGR> manager(std::in_place);
        // Called for its effect, the result being dropped: the messages below take their packer
        // from this processor.
        manager->getUniversalSewingProcessor();

        CMsgUSPCombination message(nullptr);
        ASSERT_NE(message.getPacker(), nullptr);
        EXPECT_EQ(message.getPacker()->getVersion(), 3);
        EXPECT_EQ(message.getCombination(), nullptr);
        text = streamroundtrip::writeXml(message);
        EXPECT_NE(text.find("ElementTreePacker"), std::string::npos) << text;

        CMsgUSPCombination read;
        // A message without a combination is still a good message: the state is good although
        // getCombination() gives null, so a reader has to check both.
        EXPECT_EQ(streamroundtrip::readXml(text, read), SERI::kStateGood) << text;
        ASSERT_NE(read.getPacker(), nullptr);
        EXPECT_EQ(read.getPacker()->getVersion(), 3);
        EXPECT_EQ(read.getCombination(), nullptr) << "the packer read no tree";
    }
    // Throws away the trace of the first half, so that the "/Error" looked for below can come only
    // from the orphan message.
    takeTrace();

    // The shared processor gone, no packer can be made: the message is not
    // one that may be sent.
    CMsgUSPCombination orphan;
    EXPECT_EQ(orphan.getPacker(), nullptr);
    // The same text was read with a good state above, so the refusal comes from the absent packer
    // and not from the XML.
    EXPECT_NE(streamroundtrip::readXml(text, orphan), SERI::kStateGood);
    EXPECT_EQ(orphan.getPacker(), nullptr);
    const std::string trace = takeTrace();
    EXPECT_NE(trace.find("/Error"), std::string::npos) << trace;
    // The refusal is traced as an error but raises no assertion.
    EXPECT_TRUE(assertions().empty());
}

// A user callback that keeps the parameters published to it.
class CPublishRecorder : public USPI::IUniversalSewingProcessorUserCB {
public:
    // Pairs of parameter id and value in the order they arrive; -1 stands for a parameter that
    // came without a value.
    std::vector<std::pair<std::int32_t, std::int32_t>> published;

    void publishParameter(const PARI::CParameterRef& parameter) override
    {
        // The combination number may come without a value.
        published.emplace_back(parameter->getId(),
                               PARI::isParameterValueSet(parameter) ? parameter->getValue()->getLong() : -1);
    }
    // The remaining overrides do nothing and give neutral answers. initCombination() is the one
    // that answers true, and the two getters with an output argument return false and leave it
    // untouched.
    void notifyReserved(std::int32_t, std::int32_t, std::int32_t, std::int32_t) override {}
    bool notifyOperationsRegistry(PARI::IParameterSet&) override { return false; }
    bool resetSewingWorker() override { return false; }
    void clearCombination() override {}
    void combinationActivated() override {}
    void forceNotification() override {}
    SWCI::CSewCombinationStitches* getStitchSnapshot(bool) override { return nullptr; }
    bool getDragAndDropRegularSize(std::int32_t&) override { return false; }
    bool getElongationProcessDelayTime(std::int32_t&) override { return false; }
    bool isElementTreeProcessorEnabled() override { return false; }
    bool hasFabricFeedX() override { return false; }
    bool hasNeedleBarClutch() override { return false; }
    bool initCombination() override { return true; }
    std::int32_t relayDistributorRequest1() override { return 0; }
    std::int32_t relayDistributorRequest2() override { return 0; }
    std::int32_t relayDistributorRequest3() override { return 0; }
    void prepareForNewCombination() override {}
    void startEditing() override {}
    void quitEditing() override {}
    bool parameterChanged(PARI::IParameterSet&) override { return false; }
    void activationSucceeded() override {}
    void selectElement(std::int32_t) override {}
    void selectPattern(std::int32_t, bool) override {}
    void activationFailed() override {}
    void restartCombination() override {}
    void restartPattern() override {}
    void requestParameterChange(std::int32_t, double) override {}
    void updateStitchSnapshot(std::int32_t, double) override {}
    void notifyCombinationStarter() override {}
    void requestMaxDifferenceRecalculation(std::int32_t) override {}
};

// A combination from another processor or a host is loaded and selected:
// the user hears its object id as `SEW_COMBINATION_ID` (17); without a
// combination or a user nothing happens. A processor made on the main thread
// does not listen.
TEST_F(UspCombinationMessageTest, stitchManagerTellsTheUserTheObjectIdOfACombinationItHears)
{
    USP::CUniversalSewingProcessorMGR manager;
    manager.getUniversalSewingProcessor();
    // A second processor beside the shared one: the manager's serves the messages with a packer,
    // this one owns the stitch manager under test.
    USP::CUniversalSewingProcessor processor;
    processor.prepareLinks(true);
    // The switch is static, so it outlives this processor; the test turns it off again at its end.
    USP::CProcessor::setGlobalSwitch(true);
    auto& stitchManager = static_cast<USP::CUsp2003StitchManager&>(*processor.getRoot().getUspStitchManager());
    EXPECT_FALSE(stitchManager.isListening());

    USP::CElementFactory& factory = *processor.getRoot().getElementFactory();
    USP::CElementRef combination(factory.createCombination());
    static_cast<USP::CCombination&>(*combination).setObjectId(42);
    USP::CElementRef pattern(factory.createPattern());
    USP::CElementRef segment(factory.createSegment());
    segment->addChild(USP::CElementRef(factory.createAction()));
    segment->addChild(USP::CElementRef(factory.createAction()));
    pattern->addChild(segment);
    combination->addChild(pattern);
    // The message is given a plain pointer. The local reference keeps the combination alive for
    // the rest of the test.
    const CMsgUSPCombination withCombination(static_cast<USP::CCombination*>(combination.get()));
    const CMsgUSPCombination empty(nullptr);
    ASSERT_NE(withCombination.getCombination(), nullptr);

    // The handler is called directly, as nothing is listening. With no user the number is dropped:
    // the check for an empty record further down also shows that registering a user later does not
    // deliver it.
    stitchManager.onMsgUSPCombination(withCombination);  // no user yet
    CPublishRecorder user;
    processor.registerUserCB(&user);
    stitchManager.onMsgUSPCombination(empty);
    EXPECT_TRUE(user.published.empty());
    stitchManager.onMsgUSPCombination(withCombination);
    // Has to stop the test here, because front() on an empty vector is undefined.
    ASSERT_FALSE(user.published.empty());
    EXPECT_EQ(user.published.front(), (std::pair<std::int32_t, std::int32_t>{17, 42}));
    // The recorder is declared after the processor and is destroyed before it, so it is
    // unregistered while it still exists.
    processor.unregisterUserCB(&user);
    USP::CProcessor::setGlobalSwitch(false);
    EXPECT_TRUE(assertions().empty());
}

// The form a host injects: the combination is named by its class, its
// attributes nested, and no object id is stored for it.
TEST_F(UspCombinationMessageTest, combinationIsStoredByItsClassNameWithoutObjectId)
{
    // Needed for the packer of both messages; the local processor below merely lends its element
    // factory.
    USP::CUniversalSewingProcessorMGR manager;
    manager.getUniversalSewingProcessor();
    USP::CUniversalSewingProcessor processor;
    USP::CElementRef combination(processor.getRoot().getElementFactory()->createCombination());
    static_cast<USP::CCombination&>(*combination).setTitle("Border");
    static_cast<USP::CCombination&>(*combination).setObjectId(42);
    CMsgUSPCombination message(static_cast<USP::CCombination*>(combination.get()));
    const std::string text = streamroundtrip::writeXml(message);
    EXPECT_NE(text.find("<Combination TYPE=\"Combination\">"), std::string::npos) << text;

    CMsgUSPCombination read;
    EXPECT_EQ(streamroundtrip::readXml(text, read), SERI::kStateGood) << text;
    ASSERT_NE(read.getCombination(), nullptr) << text;
    EXPECT_EQ(read.getCombination()->getTitle(), "Border");
    // The id 42 was set before writing and 0 comes back, while the title survives. Whoever reads
    // such a message cannot match the combination by its sender's id.
    EXPECT_EQ(read.getCombination()->getObjectId(), 0);
    EXPECT_TRUE(assertions().empty());
}

}  // namespace
