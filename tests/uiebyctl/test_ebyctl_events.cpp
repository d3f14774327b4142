// The controller's events: each answers only its own id, payloads are kept and counted ones outlive their other
// holders, and the two pools of the controller exist from program start.
#include "UICEby/UICEbyEvents.h"

#include "PCC/CCatalogEntry.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ebyctltest {
namespace {

using namespace UICEby;

// One row of the event table. The name is spelled by hand and serves twice, as the value
// getClassName has to return and as the label in failure messages.
struct EventCase {
    OMEventId id;
    const char* name;
    // Returns a fresh event through its base pointer and leaves ownership to the caller. Building
    // on demand keeps the table itself free of live events, so evUICEbyDesignChanged takes no pool
    // block until its row is run.
    std::function<OMEvent*()> make;
};

// The rows stand in ascending id order, and the id test relies on that: it computes the expected
// id from a row's position. A new event belongs where its id falls; put elsewhere, it shifts the
// expected ids of the rows behind it.
std::vector<EventCase> allEvents()
{
    // The constructor arguments, null pointers, empty references or small numbers, only have to
    // let an event be built, because this table is used for ids and names. That values are kept is
    // checked by payloads_areKeptAsGiven.
    return {
        {evUICEbyInitializeId, "evUICEbyInitialize", [] { return new evUICEbyInitialize(nullptr); }},
        {evUICEbyDeInitializeId, "evUICEbyDeInitialize", [] { return new evUICEbyDeInitialize(nullptr); }},
        {evUICEbyTerminateId, "evUICEbyTerminate", [] { return new evUICEbyTerminate; }},
        {evUICEbyStartId, "evUICEbyStart", [] { return new evUICEbyStart; }},
        {evUICEbyLoadDesignId, "evUICEbyLoadDesign", [] { return new evUICEbyLoadDesign({}, {}); }},
        {evUICEbySelectCatalogEntryId, "evUICEbySelectCatalogEntry",
         [] { return new evUICEbySelectCatalogEntry(PCC::CCatalogNodeRef()); }},
        {evUICEbyNewDesignId, "evUICEbyNewDesign", [] { return new evUICEbyNewDesign; }},
        {evUICEbyStitchOutId, "evUICEbyStitchOut", [] { return new evUICEbyStitchOut; }},
        {evUICEbyEditDesignId, "evUICEbyEditDesign", [] { return new evUICEbyEditDesign; }},
        {evUICEbyAddDesignId, "evUICEbyAddDesign", [] { return new evUICEbyAddDesign; }},
        {evUICEbyStitchingStartedId, "evUICEbyStitchingStarted", [] { return new evUICEbyStitchingStarted; }},
        {evUICEbyStitchingStoppedByUserId, "evUICEbyStitchingStoppedByUser",
         [] { return new evUICEbyStitchingStoppedByUser; }},
        {evUICEbyHoopAttachedId, "evUICEbyHoopAttached", [] { return new evUICEbyHoopAttached; }},
        {evUICEbyNoHoopAttachedId, "evUICEbyNoHoopAttached", [] { return new evUICEbyNoHoopAttached; }},
        {evUICEbyDesignChangedId, "evUICEbyDesignChanged", [] { return new evUICEbyDesignChanged; }},
        {evUICEbyCheckDesignOutlineId, "evUICEbyCheckDesignOutline", [] { return new evUICEbyCheckDesignOutline; }},
        {evUICEbyCheckDesignTopLeftId, "evUICEbyCheckDesignTopLeft", [] { return new evUICEbyCheckDesignTopLeft; }},
        {evUICEbyCheckDesignTopRightId, "evUICEbyCheckDesignTopRight", [] { return new evUICEbyCheckDesignTopRight; }},
        {evUICEbyCheckDesignBottomLeftId, "evUICEbyCheckDesignBottomLeft",
         [] { return new evUICEbyCheckDesignBottomLeft; }},
        {evUICEbyCheckDesignBottomRightId, "evUICEbyCheckDesignBottomRight",
         [] { return new evUICEbyCheckDesignBottomRight; }},
        {evUICEbyHoopMovingNotAllowedId, "evUICEbyHoopMovingNotAllowed",
         [] { return new evUICEbyHoopMovingNotAllowed; }},
        {evUICEbyStitchingStoppedLayerFinishedId, "evUICEbyStitchingStoppedLayerFinished",
         [] { return new evUICEbyStitchingStoppedLayerFinished; }},
        {evUICEbyStitchingStoppedBeginSecuredId, "evUICEbyStitchingStoppedBeginSecured",
         [] { return new evUICEbyStitchingStoppedBeginSecured; }},
        {evUICEbyStitchingStoppedDesignFinishedId, "evUICEbyStitchingStoppedDesignFinished",
         [] { return new evUICEbyStitchingStoppedDesignFinished; }},
        {evUICEbyEscapeId, "evUICEbyEscape", [] { return new evUICEbyEscape; }},
        {evUICEbySelectTestDesignId, "evUICEbySelectTestDesign", [] { return new evUICEbySelectTestDesign; }},
        {evUICEbySelectDesignByNumberId, "evUICEbySelectDesignByNumber",
         [] { return new evUICEbySelectDesignByNumber; }},
        {evUICEbySkipStitchesId, "evUICEbySkipStitches", [] { return new evUICEbySkipStitches(-3); }},
        {evUICEbyUndoSkipStitchesId, "evUICEbyUndoSkipStitches", [] { return new evUICEbyUndoSkipStitches; }},
        {evUICEbyOKId, "evUICEbyOK", [] { return new evUICEbyOK; }},
        {evUICEbyMoveHoopToThreadingPositionId, "evUICEbyMoveHoopToThreadingPosition",
         [] { return new evUICEbyMoveHoopToThreadingPosition; }},
        {evUICEbyAdjustThreadTensionId, "evUICEbyAdjustThreadTension", [] { return new evUICEbyAdjustThreadTension; }},
        {evUICEbySaveDesignId, "evUICEbySaveDesign", [] { return new evUICEbySaveDesign; }},
        {evUICEbyWriteDesignId, "evUICEbyWriteDesign", [] { return new evUICEbyWriteDesign({}, {}); }},
        {evUICEbyDeleteDesignId, "evUICEbyDeleteDesign", [] { return new evUICEbyDeleteDesign; }},
        {evUICEbyErrorId, "evUICEbyError", [] { return new evUICEbyError; }},
        {evUICEbyUniqueEntryNameId, "evUICEbyUniqueEntryName", [] { return new evUICEbyUniqueEntryName("n"); }},
        {evUICEbyThreadBreakageId, "evUICEbyThreadBreakage", [] { return new evUICEbyThreadBreakage; }},
        {evUICEbyChangeThreadBrandId, "evUICEbyChangeThreadBrand", [] { return new evUICEbyChangeThreadBrand; }},
        {evUICEbyStitchingStoppedNextStitchOutOfHoopId, "evUICEbyStitchingStoppedNextStitchOutOfHoop",
         [] { return new evUICEbyStitchingStoppedNextStitchOutOfHoop; }},
        {evUICEbyHoopPosChangedId, "evUICEbyHoopPosChanged", [] { return new evUICEbyHoopPosChanged; }},
        {evUICEbyStitchingStatusId, "evUICEbyStitchingStatus", [] { return new evUICEbyStitchingStatus(1, 2, 3, 4); }},
        {evUICEbyStopLayerSelectedId, "evUICEbyStopLayerSelected", [] { return new evUICEbyStopLayerSelected(1, 2); }},
        {evUICEbyChangeStitchSettingsId, "evUICEbyChangeStitchSettings",
         [] { return new evUICEbyChangeStitchSettings; }},
        {evUICEbyNearestStitchSelectedId, "evUICEbyNearestStitchSelected",
         [] { return new evUICEbyNearestStitchSelected(1, 2, 1); }},
        {evUICEbyAddBastingStitchesId, "evUICEbyAddBastingStitches", [] { return new evUICEbyAddBastingStitches(1); }},
        {evUICEbyRemoveBastingStitchesId, "evUICEbyRemoveBastingStitches",
         [] { return new evUICEbyRemoveBastingStitches; }},
        {evUICEbyEndlessEbyFillHoopId, "evUICEbyEndlessEbyFillHoop", [] { return new evUICEbyEndlessEbyFillHoop; }},
        {evUICEbyCheckDesignCenterId, "evUICEbyCheckDesignCenter", [] { return new evUICEbyCheckDesignCenter; }},
        {evUICEbyModeId, "evUICEbyMode", [] { return new evUICEbyMode(5); }},
        {evUICEbyHoopDataChangedId, "evUICEbyHoopDataChanged", [] { return new evUICEbyHoopDataChanged; }},
        {evUICEbyStartShaperId, "evUICEbyStartShaper", [] { return new evUICEbyStartShaper; }},
        {evUICEbyPositionDesignId, "evUICEbyPositionDesign", [] { return new evUICEbyPositionDesign; }},
        {evUICEbyMoveHoopId, "evUICEbyMoveHoop", [] { return new evUICEbyMoveHoop; }},
        {evUICEbyWaitId, "evUICEbyWait", [] { return new evUICEbyWait; }},
        {evUICEbyInitStitchDataId, "evUICEbyInitStitchData", [] { return new evUICEbyInitStitchData; }},
    };
}

// Asks each event about each id of the table, 56 times 56 questions, so an event that also
// answered for a neighbour's id shows up with both names.
TEST(EbyControlEvents, eachEvent_hasItsIdAndName_andAnswersTheTypeTestOnlyForIt)
{
    const std::vector<EventCase> events = allEvents();
    // Asserted rather than expected, because the loop derives ids from positions: one row missing
    // in the middle would make the rows after it fail too. Adding an event means changing this
    // number.
    ASSERT_EQ(events.size(), 56U);
    for (std::size_t index = 0; index < events.size(); ++index) {
        // The event is destroyed through an OMEvent pointer at the end of each pass, which relies
        // on a virtual destructor to reach the concrete class.
        const std::unique_ptr<OMEvent> event(events[index].make());
        // The ids run without a gap from 11201, except 11249, which no class uses.
        const OMEventId expected = static_cast<OMEventId>(11201 + index + (index >= 48 ? 1 : 0));
        // Index 47 gives 11201 + 47 = 11248, index 48 gives 11201 + 48 + 1 = 11250, stepping over
        // the unused id. Comparing with a computed number as well as with the constant catches a
        // constant whose value has moved; the comparison with the constant alone would follow it.
        EXPECT_EQ(event->getId(), expected) << events[index].name;
        EXPECT_EQ(event->getId(), events[index].id) << events[index].name;
        EXPECT_NE(event->getId(), 11249) << events[index].name;
        // Compares the characters; EXPECT_EQ on two char pointers would compare addresses.
        EXPECT_STREQ(event->getClassName(), events[index].name);
        for (const EventCase& other : events) {
            // True for the event's own row and false for the other 55.
            EXPECT_EQ(event->isTypeOf(other.id), other.id == events[index].id)
                << events[index].name << " asked for " << other.name;
        }
    }
}

// The arguments of one event differ from each other, so two of them swapped on the way to their
// getters would show.
TEST(EbyControlEvents, payloads_areKeptAsGiven)
{
    // 4000000000 lies above 2147483647, the largest signed 32-bit value, so the stitch index uses
    // the upper half of the unsigned range. The layer time of -1 has to come back negative, not
    // raised to 0.
    const evUICEbyStitchingStatus status(4000000000U, 7, -1, 125);
    EXPECT_EQ(status.getStitchIndex(), 4000000000U);
    EXPECT_EQ(status.getLayerIndex(), 7U);
    EXPECT_EQ(status.getLayerTime(), -1);
    EXPECT_EQ(status.getTotalTime(), 125);

    // The count is handed in beside the two indexes and read back unchanged. Here it equals new
    // minus old, 4 - 10 = -6, so a step backwards has a negative count.
    const evUICEbyNearestStitchSelected nearest(10, 4, -6);
    EXPECT_EQ(nearest.getOldIndex(), 10);
    EXPECT_EQ(nearest.getNewIndex(), 4);
    EXPECT_EQ(nearest.getCount(), -6);

    const evUICEbyStopLayerSelected stopLayer(2, 0);
    EXPECT_EQ(stopLayer.getOldIndex(), 2);
    EXPECT_EQ(stopLayer.getNewIndex(), 0);

    // Each temporary event lives until the end of its full expression, long enough for the getter
    // call.
    EXPECT_EQ(evUICEbySkipStitches(-25).getCount(), -25);
    EXPECT_EQ(evUICEbyAddBastingStitches(1).getVariant(), 1);
    EXPECT_EQ(evUICEbyMode(384).getMode(), 384);
}

TEST(EbyControlEvents, carriedNodeAndName_outliveTheirOtherHolders)
{
    // The entry has no other owner than references to it, so it lives as long as one of them is
    // left.
    PCC::CCatalogNodeRef node(new PCC::CCatalogEntry("D1", nullptr));
    std::string name = "Design 2";
    auto select = std::make_unique<evUICEbySelectCatalogEntry>(node);
    auto load = std::make_unique<evUICEbyLoadDesign>(SDDI::CDeviceCatalogReaderRef(), node);
    auto unique = std::make_unique<evUICEbyUniqueEntryName>(name);
    // Emptying the local reference and clearing the string leaves the events as the remaining
    // holders. An event that kept a plain pointer to the node, or a reference to the string, would
    // fail below or read freed memory.
    node = PCC::CCatalogNodeRef();
    name.clear();

    // Asserted because the next line goes through the reference.
    ASSERT_TRUE(select->getNode());
    EXPECT_EQ(select->getNode()->getNodeName(), "D1");
    ASSERT_TRUE(load->getNode());
    // Equal addresses mean that both events share one node instead of each holding a copy.
    EXPECT_EQ(load->getNode().get(), select->getNode().get());
    EXPECT_FALSE(load->getReader());
    EXPECT_EQ(unique->getName(), "Design 2");
}

// Passing means only that the three deletions return; nothing is compared, and SUCCEED checks
// nothing either. A destructor that released a null member without testing it could crash here.
TEST(EbyControlEvents, missingReaderWriterOrNode_destroysCleanly)
{
    // Nothing is released for a member that was never given.
    delete new evUICEbyLoadDesign({}, {});
    delete new evUICEbyWriteDesign({}, {});
    delete new evUICEbySelectCatalogEntry(PCC::CCatalogNodeRef());
    SUCCEED();
}

TEST(EbyControlEvents, designChanged_comesFromItsPool_andReturnsTheBlock)
{
    // The pool belongs to the class and serves the whole program, so blocks may be in use already.
    // The usage is therefore compared with the count taken before, not with 0.
    MMU::CUntypedMemPool& pool = evUICEbyDesignChanged::getClassPool();
    EXPECT_EQ(pool.getName(), "evUICEbyDesignChanged");
    EXPECT_EQ(pool.getCount(), 8U);
    const std::uint32_t usedBefore = pool.getUsedCount();
    auto* event = new evUICEbyDesignChanged;
    EXPECT_EQ(pool.getUsedCount(), usedBefore + 1);
    // The block has to be back as soon as the event is deleted; one lost here would leave 7 of the
    // 8 for the rest of the run.
    delete event;
    EXPECT_EQ(pool.getUsedCount(), usedBefore);
}

TEST(EbyControlEvents, transformDesignPool_hasItsNameAndSize)
{
    const MMU::CUntypedMemPool& pool = getTransformDesignPool();
    EXPECT_EQ(pool.getName(), "CCmdTransformDesign");
    EXPECT_EQ(pool.getCount(), 50U);
    EXPECT_EQ(pool.getBlockSize(), 64U);
    // Compares addresses: the accessor has to hand out the same pool on each call, since a block
    // must go back to the pool it came from.
    EXPECT_EQ(&pool, &getTransformDesignPool());
}

}  // namespace
}  // namespace ebyctltest
