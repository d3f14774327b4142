// The processor's manager and facade: the shared and private processors, the zero command, the test commands and the user callback's holder.
#include "USP/CElementTreePacker.h"
#include "USP/CUniversalSewingProcessor.h"
#include "USP/CUniversalSewingProcessorMGR.h"
#include "USP/CUsp2003Manager.h"
#include "USP/CUspDualLayeredCommand.h"
#include "USPModel/CMachineControlLink.h"

#include "SERI/CGlobalFactory.h"
#include "support/CConsoleTraceTest.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

using USP::CUniversalSewingProcessor;
using USP::CUniversalSewingProcessorMGR;
using USPI::RcUspDualLayeredCommandPtr;

// Adds nothing to the console trace base. The tests take the base's assertions() list from it and
// check that a step raised no assertion, or exactly the one expected.
class UspProcessorTest : public testsupport::CConsoleTraceTest {};

TEST_F(UspProcessorTest, sharedProcessorIsOneAndRegistersThePackerCreatorOnce)
{
    SERI::CGlobalFactory& factory = SERI::CGlobalFactory::instance();
    // The factory is shared by the whole process, so another test may have registered the creator
    // already. The state found here makes the later count check hold in whatever order the tests
    // run.
    const bool registeredBefore = factory.hasCreator("ElementTreePacker");
    const std::size_t creatorsBefore = factory.getCreatorCount();
    {
        // The manager ends with this inner block, so the manager made further down starts after
        // this one is gone.
        CUniversalSewingProcessorMGR manager;
        USPI::IUniversalSewingProcessor* shared = manager.getUniversalSewingProcessor();
        ASSERT_NE(shared, nullptr);
        EXPECT_EQ(manager.getUniversalSewingProcessor(), shared);
        EXPECT_TRUE(factory.hasCreator("ElementTreePacker"));
        // Two requests for the shared processor have run by now. If the creator was unknown
        // before, the count may grow by exactly 1; if it was known, by 0. A second registration
        // would show up here as a wrong count.
        EXPECT_EQ(factory.getCreatorCount(), creatorsBefore + (registeredBefore ? 0U : 1U));

        // The factory's packer is a new one of the shared processor, made with its error manager.
        std::unique_ptr<SERI::IComplexType> made(factory.create("ElementTreePacker"));
        // The factory returns the general complex type, so the dynamic cast is what proves that
        // the name leads to a packer. The unique_ptr keeps ownership; packer is just a view of the
        // same object.
        auto* packer = dynamic_cast<USP::CElementTreePacker*>(made.get());
        ASSERT_NE(packer, nullptr);
        // getRoot() is not reached through the interface, hence the downcast. It holds as long as
        // the manager hands out a CUniversalSewingProcessor.
        auto& root = static_cast<CUniversalSewingProcessor*>(shared)->getRoot();
        EXPECT_EQ(&packer->getErrorManager(), root.getErrorManager());
        EXPECT_NE(packer, root.getElementTreePacker());

        // Processors from the create call belong to the caller and are deleted by these
        // unique_ptrs. The shared one is held as a plain pointer and must not be deleted here.
        std::unique_ptr<USPI::IUniversalSewingProcessor> first(manager.createUniversalSewingProcessor());
        std::unique_ptr<USPI::IUniversalSewingProcessor> second(manager.createUniversalSewingProcessor());
        ASSERT_NE(first, nullptr);
        EXPECT_NE(first.get(), second.get());
        EXPECT_NE(first.get(), shared);
        auto& firstRoot = static_cast<CUniversalSewingProcessor*>(first.get())->getRoot();
        auto& secondRoot = static_cast<CUniversalSewingProcessor*>(second.get())->getRoot();
        // Private processors must not share state: each brings its own error manager and stitch
        // manager, so errors of one do not end up in another or in the shared processor.
        EXPECT_NE(firstRoot.getErrorManager(), secondRoot.getErrorManager());
        EXPECT_NE(firstRoot.getUspStitchManager(), secondRoot.getUspStitchManager());
        EXPECT_NE(firstRoot.getErrorManager(), root.getErrorManager());
    }
    // A later manager (the program makes one) registers nothing twice.
    CUniversalSewingProcessorMGR later;
    EXPECT_NE(later.getUniversalSewingProcessor(), nullptr);
    EXPECT_TRUE(assertions().empty());
}

TEST_F(UspProcessorTest, rootHandsOutItsEmbeddedPartsAndNewPackers)
{
    CUniversalSewingProcessor processor;
    USP::CUsp2003Manager& root = processor.getRoot();
    // The get call returns the same embedded packer every time and keeps ownership. The create
    // call makes a new packer per call, which the caller has to delete.
    EXPECT_EQ(root.getElementTreePacker(), root.getElementTreePacker());
    std::unique_ptr<USP::CElementTreePacker> first(root.createElementTreePacker());
    std::unique_ptr<USP::CElementTreePacker> second(root.createElementTreePacker());
    EXPECT_NE(first.get(), second.get());
    EXPECT_NE(first.get(), root.getElementTreePacker());
    EXPECT_NE(root.getProcessor(), nullptr);
    EXPECT_NE(root.getElementTreeEditor(), nullptr);
    EXPECT_NE(root.getMachineDefaultFactory(), nullptr);
    EXPECT_NE(root.getOperandFactory(), nullptr);
    EXPECT_NE(root.getElementFactory(), nullptr);
    EXPECT_NE(root.getElementDefaultFactory(), nullptr);
}

// Machine control links read by name find the processor's own machine defaults.
TEST_F(UspProcessorTest, rootWiresTheMachineDefaultsAndPropertyDescriptions)
{
    CUniversalSewingProcessor processor;
    USP::CUsp2003Manager& root = processor.getRoot();
    // The operand is made by its name, the way a reader of stored data would ask for it, and is
    // owned by this test.
    std::unique_ptr<SERI::IComplexType> made(root.getOperandFactory()->create("MachineControlOperation"));
    auto* link = dynamic_cast<USP::CMachineControlLink*>(made.get());
    ASSERT_NE(link, nullptr);
    // Compares addresses, not contents: a link wired to another factory with equal defaults would
    // still look up its parameters outside this processor.
    EXPECT_EQ(link->getMachineDefaultFactory(), root.getMachineDefaultFactory());
    // The reference has to be checked before it is used, because the next line reads the id
    // through it.
    USP::COperandRef resolution = root.getMachineDefaultFactory()->getControlInput(72);
    ASSERT_TRUE(resolution);
    EXPECT_EQ(resolution->getParameter()->getId(), 72);
    // rfind with start position 0 can match at the very beginning only, so a result of 0 means the
    // description starts with 50 equals signs, a line break and the label. The text after that is
    // left open.
    EXPECT_EQ(root.getElementDefaultFactory()->getDescription(98).rfind(std::string(50, '=') + "\r\nFAB-0230: ", 0),
              0U);
}

TEST_F(UspProcessorTest, nextCommandWithoutSupplyIsAZeroSewnStitch)
{
    CUniversalSewingProcessor processor;
    // The count covers all live commands of the process, so the test compares with the number
    // found here instead of with zero.
    const std::int32_t before = USP::CUspDualLayeredCommand::getLiveCount();
    {
        // A null reference stands for having no previous command, as on the very first request.
        // The processor must still answer with a real command.
        RcUspDualLayeredCommandPtr command = processor.getNextUspDualLayeredCommand(RcUspDualLayeredCommandPtr());
        ASSERT_FALSE(command.isNull());
        EXPECT_EQ(command->getCommandType(), 10);
        EXPECT_EQ(command->getAbsoluteX(), 0.0);
        EXPECT_EQ(command->getAbsoluteXStroke(), 0.0);
        EXPECT_EQ(command->getFabricFeedX(), 0.0);
        EXPECT_EQ(command->getFabricFeedY(), 0.0);
        EXPECT_EQ(command->getAngle(), 0.0);
        // The expression is false only if both flags are false, so one check covers the two.
        EXPECT_FALSE(command->getIsConcatenationStitch() || command->getIsStitchInStitch());

        // Handing the previous command back does not change the answer: without supply the next
        // one is of kind 10 again.
        RcUspDualLayeredCommandPtr next = processor.getNextUspDualLayeredCommand(command);
        EXPECT_EQ(next->getCommandType(), 10);
    }
    // Both references went out of scope with the block, so a command still counted here would be
    // one the processor had kept or leaked.
    EXPECT_EQ(USP::CUspDualLayeredCommand::getLiveCount(), before);
}

TEST_F(UspProcessorTest, testCommandsSwitchKindsAndCoordinates)
{
    CUniversalSewingProcessor processor;
    RcUspDualLayeredCommandPtr command = processor.createUspDualLayeredCommand(7, 0.5, 0.0, 1.0, 0.0);
    // The three calls change the same command in place, so each result builds on the one before.
    // Kind 7 is neither 20 nor 21 and becomes 21 with X 3.0, stroke 6.0 and feed 2.0. From 21 it
    // goes to 20, X and stroke change sign and the feed stays. From 20 it goes back to 21 and the
    // feed turns from 2.0 to -2.0.
    EXPECT_EQ(processor.mirrorCommand(command), 0);
    EXPECT_EQ(command->getCommandType(), 21);
    EXPECT_EQ(command->getAbsoluteX(), 3.0);
    EXPECT_EQ(command->getAbsoluteXStroke(), 6.0);
    EXPECT_EQ(command->getFabricFeedY(), 2.0);
    EXPECT_EQ(processor.mirrorCommand(command), 0);
    EXPECT_EQ(command->getCommandType(), 20);
    EXPECT_EQ(command->getAbsoluteX(), -3.0);
    EXPECT_EQ(command->getAbsoluteXStroke(), -6.0);
    EXPECT_EQ(command->getFabricFeedY(), 2.0);
    EXPECT_EQ(processor.mirrorCommand(command), 0);
    EXPECT_EQ(command->getCommandType(), 21);
    EXPECT_EQ(command->getFabricFeedY(), -2.0);

    // One row per starting kind. Going from 20 to 21 replaces just the feed (1.0 becomes 2.0),
    // going from 21 to 20 replaces just X and stroke (0.5 and 0.25 become 3.0 and 6.0), and
    // another kind such as 4 gets all three and ends at 20.
    struct SCase {
        std::int32_t kind;
        std::int32_t expectedKind;
        double expectedX;
        double expectedStroke;
        double expectedFeedY;
    };
    // Start: X 0.5, stroke 0.25, feed Y 1.0.
    const std::vector<SCase> presets = {
        {20, 21, 0.5, 0.25, 2.0},
        {21, 20, 3.0, 6.0, 1.0},
        {4, 20, 3.0, 6.0, 2.0},
    };
    using Preset = std::int32_t (CUniversalSewingProcessor::*)(RcUspDualLayeredCommandPtr&);
    // The three presets are called through member pointers because they must give the same results
    // for the same table.
    for (Preset preset : {&CUniversalSewingProcessor::presetCommandA, &CUniversalSewingProcessor::presetCommandB,
                          &CUniversalSewingProcessor::presetCommandC}) {
        for (const SCase& entry : presets) {
            // A preset changes the command it gets, so each row needs a new one with the same
            // start values.
            RcUspDualLayeredCommandPtr preset_command =
                processor.createUspDualLayeredCommand(entry.kind, 0.5, 0.25, 1.0, 0.0);
            EXPECT_EQ((processor.*preset)(preset_command), 0);
            EXPECT_EQ(preset_command->getCommandType(), entry.expectedKind) << entry.kind;
            EXPECT_EQ(preset_command->getAbsoluteX(), entry.expectedX) << entry.kind;
            EXPECT_EQ(preset_command->getAbsoluteXStroke(), entry.expectedStroke) << entry.kind;
            EXPECT_EQ(preset_command->getFabricFeedY(), entry.expectedFeedY) << entry.kind;
        }
    }
    // An empty reference is accepted: the call still returns 0 and does not create a command to
    // fill it.
    RcUspDualLayeredCommandPtr none;
    EXPECT_EQ(processor.mirrorCommand(none), 0);
    EXPECT_EQ(processor.presetCommandA(none), 0);
    EXPECT_TRUE(none.isNull());
}

// A user callback that answers nothing; only its address matters here.
class CSilentUserCB : public USPI::IUniversalSewingProcessorUserCB {
public:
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
    void publishParameter(const PARI::CParameterRef&) override {}
    void updateStitchSnapshot(std::int32_t, double) override {}
    void notifyCombinationStarter() override {}
    void requestMaxDifferenceRecalculation(std::int32_t) override {}
};

TEST_F(UspProcessorTest, userCallbackHolderKeepsTheLastRegistrationAndRefusesNull)
{
    CUniversalSewingProcessor processor;
    // The callbacks are declared after the processor and therefore end before it. Unregistering at
    // the end of the test keeps the processor from being left with a pointer to a destroyed
    // object.
    CSilentUserCB first;
    CSilentUserCB second;
    const USP::CUniversalSewingProcessorCB& holder = processor.getUserCallbackHolder();
    EXPECT_EQ(holder.getItsIUniversalSewingProcessorUserCB(), nullptr);
    processor.registerUserCB(&first);
    processor.registerUserCB(&second);
    // There is one place for a callback, so the second registration replaces the first without an
    // assertion.
    EXPECT_EQ(holder.getItsIUniversalSewingProcessorUserCB(), &second);
    // Null is not a way to unregister: the holder keeps the second callback and one assertion is
    // raised under the class's name.
    processor.registerUserCB(nullptr);
    EXPECT_EQ(holder.getItsIUniversalSewingProcessorUserCB(), &second);
    ASSERT_EQ(assertions().size(), 1U);
    EXPECT_EQ(assertions().front().first, "CUniversalSewingProcessor");
    // Drops the expected assertion, so that it is not left in the list when the test ends.
    assertions().clear();
    processor.unregisterUserCB(&second);
    EXPECT_EQ(holder.getItsIUniversalSewingProcessorUserCB(), nullptr);
}

TEST_F(UspProcessorTest, withoutCombinationQueriesAnswerNeutrally)
{
    CUniversalSewingProcessor processor;
    // The output variables start with values that differ from the neutral answer, so a call that
    // forgot to write them would be noticed.
    std::int32_t start = 4;
    std::int32_t end = 5;
    std::int32_t last = 6;
    EXPECT_FALSE(processor.getSectionBounds(start, end, last));
    EXPECT_EQ(last, -1);
    std::string name;
    EXPECT_FALSE(processor.getCombinationName(name));
    // The name is filled although the call returns false, and callers get this exact text, dots
    // included.
    EXPECT_EQ(name, "no combination loaded....");
    std::int32_t pattern = 1;
    std::int32_t segment = 1;
    std::int32_t action = 1;
    processor.getActualPosition(pattern, segment, action);
    EXPECT_EQ(pattern, -1);
    EXPECT_EQ(segment, -1);
    EXPECT_EQ(action, -1);
    EXPECT_TRUE(processor.getControlLinkParameter(9, -1, -1, -1).isNull());
    EXPECT_TRUE(processor.getStateOutputParameter(9, 0, -1, -1).isNull());
    USPI::CElementAddress address;
    // Names a pattern that cannot exist without a combination. With or without an address, the
    // calls below must simply return false.
    address.patternIndex = 0;
    EXPECT_FALSE(processor.setControlLinkValue(PARI::CParameterRef(), &address, true, true, false, 1));
    EXPECT_FALSE(processor.setControlLinkRange(PARI::CParameterRef(), nullptr, true, true, false));
    EXPECT_TRUE(processor.isCombinationEmpty());
    // Asking without a combination is a normal case and must not count as a programming error.
    EXPECT_TRUE(assertions().empty());
}

}  // namespace
