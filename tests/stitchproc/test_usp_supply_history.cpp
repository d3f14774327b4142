// The regular command generator with its history (regular sewing, back-stepping, restoring, the switches between them and the history prepared for a position) and the add-on and tie-up generators that play a prepared list.
#include "USP/CCommand.h"
#include "USP/CCommandList.h"
#include "USP/CProcessor.h"
#include "USP/CResetSingleSetting.h"
#include "USP/IElementPosition.h"
#include "USP/SwcCommandGenerators.h"
#include "USPModel/ElementParamIds.h"

#include "PARI/CCurrentValueTable.h"
#include "PARI/CParameter.h"
#include "PARI/IParameterSet.h"
#include "PARI/CVariant.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/TraceTypes.h"
#include "support/CConsoleTraceTest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <vector>

namespace {

using USP::CCommand;
using USP::CCommandList;
using USP::CSwcCommandSupplier;
using USP::RcCommandPtr;
using Strings = std::vector<std::string>;

// The default type of the commands that stitch() builds. The history tests mix in kMove, because
// the supplier's moveCount follows the command type and not the needle position.
constexpr std::int32_t kSew = CCommand::eSewDualLayered;
constexpr std::int32_t kMove = CCommand::eMoveDualLayered;

// Builds one command from its needle position and forward feed. CCommand::create takes the stroke
// before the feed, so the arguments change places here. The limits of -10 to 10 differ on purpose
// from the processor's -3.25 to 4.5, so a test can tell whose range a command carries.
RcCommandPtr stitch(double x, double ffy, std::int32_t type = kSew, double stroke = 0.0)
{
    return CCommand::create(type, x, stroke, ffy, -10.0, 10.0, 0.0);
}

// A walk position that a test sets by writing its three numbers. The boundary queries all answer
// false, so nothing in these tests depends on being at the first or last action.
class CFakeWalkPosition : public USP::IElementPosition {
public:
    std::int32_t pattern{-1};
    std::int32_t segment{-1};
    std::int32_t action{-1};

    std::int32_t getBreakAtEnd() override { return 0; }
    void getPosition(std::int32_t& p, std::int32_t& s, std::int32_t& a) const override
    {
        p = pattern;
        s = segment;
        a = action;
    }
    bool isFirstAction() const override { return false; }
    bool isLastAction(std::int32_t, std::int32_t) const override { return false; }
    bool isFirstPattern() const override { return false; }
    bool isLastPattern() const override { return false; }
    bool isLastSegment() override { return false; }
    bool isLastSegmentOfPass(bool) override { return false; }
    bool isSecondAction() const override { return false; }
};

// A processor that hands out the commands it is given and notes what the
// supply asks of it.
class CFakeSupplyProcessor : public USP::IProcessor {
public:
    // Commands handed out from the front, one per request. Once it is empty the processor answers
    // with a null command.
    std::deque<RcCommandPtr> next;
    // One flag per call of getNextCommand, noted even when nothing could be delivered, so an empty
    // vector proves that the processor was not asked at all.
    std::vector<std::int32_t> nextFlags;
    bool deliver{true};
    // The answer to a history request. With false the supplier has to fill its history by itself.
    bool hasHistoryList{false};
    CCommandList historyList;
    std::vector<std::string> historyRequests;
    // Copied into the caller's list on an update request. The request succeeds only while this
    // holds at least one command.
    CCommandList update;
    // An uneven range that matches neither the limits used by stitch() nor a symmetric default, so
    // it is recognisable when it turns up in a generated command.
    double lower{-3.25};
    double upper{4.5};
    // Keyed by parameter id * 100 + segment index, so id 306 in segment 4 is found under 30604.
    // The key is unambiguous for segment indexes from 0 to 99.
    std::map<std::int32_t, PARI::CParameterRef> segmentParameters;
    std::vector<std::string> written;
    CFakeWalkPosition position;

    PARI::CParameterRef getParameter(std::int32_t) override { return {}; }
    PARI::CParameterRef getStateOutputPropertyParameter(std::int32_t) override { return {}; }
    bool isCombinationMode() override { return false; }
    void getAbsoluteLimits(double& low, double& high) override
    {
        low = lower;
        high = upper;
    }
    void notifySecuringStarts() override {}
    void notifyNextPatternBegins() override {}
    bool isOnSecondAction() const override { return false; }
    bool isOnLastAction() const override { return false; }
    bool isSecuringDataOverridden() const override { return false; }
    USP::AElement* getElementAt(std::int32_t, std::int32_t, std::int32_t) const override { return nullptr; }
    CCommandList& getSecuringData() override { return securing; }
    // The flag is recorded before the queue is looked at. Tests read nextFlags to learn both
    // whether a request was made and with which position flag.
    RcCommandPtr getNextCommand(std::int32_t flag) override
    {
        nextFlags.push_back(flag);
        if (next.empty()) {
            return {};
        }
        RcCommandPtr command = next.front();
        next.pop_front();
        return command;
    }
    bool canDeliverCommands() const override { return deliver; }
    // The caller's list is overwritten in both outcomes, so an empty update also clears what the
    // list held before.
    bool getDualLayeredCommandUpdate(CCommandList& list, bool, const RcCommandPtr&) override
    {
        list = update;
        return !update.isEmpty();
    }
    // Notes the request as "count pattern segment action", for example "20 1 2 3", and assigns the
    // prepared list even when it returns false. A caller has to go by the return value.
    bool getDualLayeredHistoryCommandList(CCommandList& list, std::int32_t count, std::int32_t pattern,
                                          std::int32_t segment, std::int32_t action) override
    {
        historyRequests.push_back(std::to_string(count) + " " + std::to_string(pattern) + " " +
                                  std::to_string(segment) + " " + std::to_string(action));
        list = historyList;
        return hasHistoryList;
    }
    // Pattern and action are ignored: a parameter set for segment 4 is found there in any pattern.
    // A segment without an entry gets an empty reference, which stands for a segment that lacks
    // the parameter.
    PARI::CParameterRef getParameterAt(std::int32_t paramId, std::int32_t, std::int32_t segmentIndex,
                                       std::int32_t) const override
    {
        const auto found = segmentParameters.find(paramId * 100 + segmentIndex);
        return found != segmentParameters.end() ? found->second : PARI::CParameterRef();
    }
    // Writes one line instead of changing segmentParameters, so a later read still gives the old
    // value. In "306=12.500000 at 3 4 -1 110 2" the numbers after "at" are pattern, segment and
    // action, then come the three flags informObservers, notifyLink and force as digits, and last
    // the layer.
    bool setControlLinkValueAt(const PARI::CParameterRef& parameter, std::int32_t pattern, std::int32_t segment,
                               std::int32_t action, bool informObservers, bool notifyLink, bool force,
                               std::int32_t layer) override
    {
        written.push_back(std::to_string(parameter->getId()) + "=" + std::to_string(parameter->getValue()->getFloat()) +
                          " at " + std::to_string(pattern) + " " + std::to_string(segment) + " " +
                          std::to_string(action) + " " + std::to_string(informObservers) + std::to_string(notifyLink) +
                          std::to_string(force) + " " + std::to_string(layer));
        return true;
    }
    USP::IElementPosition& getWalkPosition() override { return position; }

private:
    CCommandList securing;
};

// Notes every call of the generators, one line each.
class CRecordingOwner : public USP::CSwcCoordDistributorCB {
public:
    virtual ~CRecordingOwner() = default;

    Strings lines;

    std::int32_t onCommandListFinished() override
    {
        lines.emplace_back("listFinished");
        return 0;
    }
    void onBackSteppingStarted() override { lines.emplace_back("backSteppingStarted"); }
    std::int32_t onRegularSewingStarted() override
    {
        lines.emplace_back("regularSewingStarted");
        return 0;
    }
    // The value is cut to a whole number, which keeps the expected lines short, as in "reset
    // 319=0".
    void resetParameter(std::int32_t parameterId, double value) override
    {
        lines.push_back("reset " + std::to_string(parameterId) + "=" + std::to_string(static_cast<int>(value)));
    }
    // Adds one line per parameter in the set, in the order in which the set lists them, with the
    // value read as a long.
    void publishParameters(const PARI::IParameterSet& parameters) override
    {
        for (const auto& entry : parameters.getParameters()) {
            lines.push_back("publish " + std::to_string(entry.first) + "=" +
                            std::to_string(entry.second->getValue()->getLong()));
        }
    }
    // Hands over the lines and leaves the log empty, so that the next check sees only the calls
    // made after this one.
    Strings take()
    {
        Strings taken;
        taken.swap(lines);
        return taken;
    }
};

// Joins one supplier with a scripted processor and a recording owner. A test usually calls
// prepareCommandList first, because the supplier delivers nothing while its history is empty, then
// sew() to record stitches, and then checks history() or the owner's lines.
class UspSupplyHistoryFixture : public testsupport::CConsoleTraceTest {
protected:
    void SetUp() override
    {
        CConsoleTraceTest::SetUp();
        // Two tests search the captured trace for messages of this channel, so its level is set
        // explicitly. The channel is shared by the whole process, which is why TearDown puts the
        // default level back.
        TCSI::Channel::USP.setCurrentLevel(TCSI::kInfo);
        // The owner is attached only after the supplier has been constructed, so calls made during
        // construction cannot appear in its lines.
        supplier.setCoordDistributorCB(&owner);
    }
    void TearDown() override
    {
        // The current value table is a singleton that outlives the test. Storing parameter 300
        // without a value takes away the tension that a test may have put there, which would
        // otherwise reach the records of later tests.
        PARI::CCurrentValueTable::getInstance().store(PARI::CParameterRef(new PARI::CParameter(300)));
        TCSI::Channel::USP.setCurrentLevel(TCSI::Channel::USP.getDefaultLevel());
        takeTrace();
        CConsoleTraceTest::TearDown();
    }

    // Regular sewing of these stitches, recorded one by one.
    void sew(const std::vector<RcCommandPtr>& stitches)
    {
        for (const RcCommandPtr& command : stitches) {
            processor.next.push_back(command);
            ASSERT_EQ(supplier.getNextCommand(last).get(), command.get());
            last = command;
        }
    }
    // The history from newest to oldest as "x/ffy".
    Strings history() const
    {
        Strings entries;
        for (const RcCommandPtr& command : supplier.getHistory().entries) {
            entries.push_back(std::to_string(command->getMyAbsoluteX()).substr(0, 4) + "/" +
                              std::to_string(command->getMyFFY()).substr(0, 4));
        }
        return entries;
    }

    // The order of these members matters: the supplier keeps a reference to the processor and is
    // given a pointer to the owner. Members are destroyed in reverse order, so it goes first and
    // both are still alive while it does.
    CFakeSupplyProcessor processor;
    CRecordingOwner owner;
    CSwcCommandSupplier supplier{processor};
    RcCommandPtr last{stitch(0.0, 0.0)};
};

using UspSupplyHistory = UspSupplyHistoryFixture;
using UspSupplySwitches = UspSupplyHistoryFixture;
using UspSupplyBackStepping = UspSupplyHistoryFixture;

TEST_F(UspSupplyHistory, constructionStartsRegularSewingOnAnEmptyHistory)
{
    EXPECT_EQ(supplier.getGeneratorKind(), 1);
    EXPECT_EQ(supplier.getMode(), CSwcCommandSupplier::eRegularSewingMode);
    EXPECT_TRUE(supplier.getHistory().entries.isEmpty());
    EXPECT_EQ(supplier.getHistoryCapacity(), 20U);
    EXPECT_TRUE(owner.lines.empty()) << "the owner is set after construction";

    // An empty history delivers nothing and asks the processor nothing.
    EXPECT_TRUE(supplier.getNextCommand(last).isNull());
    EXPECT_TRUE(processor.nextFlags.empty());
}

// When the processor refuses a history list, the supplier makes up stitches until the capacity is
// reached: sewing commands at needle 0 with a feed of 2.5 and the processor's own limits.
TEST_F(UspSupplyHistory, withoutAHistoryListTheCapacityIsFilledWithStandInStitches)
{
    struct SCase {
        const char* name;
        std::uint32_t capacity;
    };
    // The second case runs on the history left by the first. Finding exactly 7 entries after 20
    // shows that preparing replaces the old history and does not add to it.
    for (const SCase item : {SCase{"default", 20}, SCase{"set by the owner", 7}}) {
        supplier.setHistoryCapacity(item.capacity);
        supplier.prepareCommandList(2, -1, -1);
        const auto& entries = supplier.getHistory().entries;
        ASSERT_EQ(entries.size(), item.capacity) << item.name;
        for (const RcCommandPtr& command : entries) {
            EXPECT_EQ(command->getType(), kSew) << item.name;
            EXPECT_DOUBLE_EQ(command->getMyFFY(), 2.5) << item.name;
            EXPECT_DOUBLE_EQ(command->getMyAbsoluteX(), 0.0) << item.name;
            EXPECT_DOUBLE_EQ(command->getMyMinAbsoluteX(), -3.25) << item.name;
            EXPECT_DOUBLE_EQ(command->getMyMaxAbsoluteX(), 4.5) << item.name;
        }
        EXPECT_EQ(processor.historyRequests.back(), std::to_string(item.capacity) + " 2 -1 -1") << item.name;
        EXPECT_EQ(supplier.getHistory().index, 0) << item.name;
        EXPECT_TRUE(supplier.getCurrentStrategy().isIteratorAtNewest()) << item.name;
    }
    EXPECT_NE(takeTrace().find("CSwcCommandSupplier::prepareCommandList() no list available ------> we use dummy "
                               "stitches....."),
              std::string::npos);
}

TEST_F(UspSupplyHistory, aHistoryListIsRecordedInItsOrderSoItsLastCommandIsTheNewest)
{
    // Needed only so that the following stitch can be sewn at all. The request that it causes is
    // then removed, so that the later check sees just the one for the current position.
    supplier.prepareCommandList(-1, -1, -1);
    processor.historyRequests.clear();
    sew({stitch(0.1, 9.0)});
    processor.hasHistoryList = true;
    processor.historyList.pushBack(stitch(0.5, 1.0));
    processor.historyList.pushBack(stitch(1.0, 2.0));
    processor.historyList.pushBack(stitch(1.5, 3.0, kMove));
    processor.position.pattern = 1;
    processor.position.segment = 2;
    processor.position.action = 3;
    supplier.prepareCommandListAtCurrentPosition();

    EXPECT_EQ(processor.historyRequests, Strings{"20 1 2 3"});
    // The list is recorded from front to back and each record goes to the front of the history.
    // The list 0.5, 1.0, 1.5 therefore reads 1.5, 1.0, 0.5 from newest to oldest.
    EXPECT_EQ(history(), (Strings{"1.50/3.00", "1.00/2.00", "0.50/1.00"})) << "what was sewn before is gone";
    EXPECT_NE(supplier.getHistory().entries.front().get(), processor.historyList.back().get()) << "clones";
    EXPECT_TRUE(supplier.hasMovesInHistory() == false) << "regular sewing does not ask";

    // Only an empty history is prepared again.
    supplier.prepareCommandListIfEmpty();
    EXPECT_EQ(processor.historyRequests.size(), 1U);
}

TEST_F(UspSupplyHistory, recordsAreClonesWithTheStoredTensionAndWithoutAnglesFadingAndBreak)
{
    // The value has to be stored before the history is prepared, because the filler stitches take
    // their tension from the table at that moment. The command's own 0.9 must then lose against
    // the stored 0.4, but only in the record.
    PARI::CCurrentValueTable::getInstance().store(
        PARI::CParameterRef(new PARI::CParameter(300, new PARI::CVariant(0.4F))));
    RcCommandPtr command = stitch(1.0, 2.0);
    command->setMyAngle(30.0);
    command->setMyIsFading(true);
    command->setMyBreakAtEnd(2);
    command->setMyThreadTension(0.9F);
    supplier.prepareCommandList(-1, -1, -1);
    processor.next.push_back(command);
    const RcCommandPtr delivered = supplier.getNextCommand(last);
    EXPECT_EQ(delivered.get(), command.get()) << "the command itself is delivered";
    EXPECT_TRUE(delivered->getMyIsFading());

    const RcCommandPtr recorded = supplier.getHistory().entries.front();
    // The command goes on to be sewn with its angle, fading and break, while the record may be
    // replayed later in another place. Because the record is a separate object, clearing those
    // values in it leaves the delivered command as it was.
    ASSERT_NE(recorded.get(), command.get());
    EXPECT_DOUBLE_EQ(recorded->getMyAngle(), 0.0);
    EXPECT_DOUBLE_EQ(recorded->getMyEndAngle(), 0.0);
    EXPECT_FLOAT_EQ(recorded->getMyThreadTension(), 0.4F);
    EXPECT_FALSE(recorded->getMyIsFading());
    EXPECT_EQ(recorded->getMyBreakAtEnd(), 0);
    for (const RcCommandPtr& entry : supplier.getHistory().entries) {
        EXPECT_FLOAT_EQ(entry->getMyThreadTension(), 0.4F) << "the stand-ins too";
    }
}

TEST_F(UspSupplyHistory, aFullHistoryDropsItsOldestAndCountsItsMoves)
{
    supplier.prepareCommandList(-1, -1, -1);
    std::vector<RcCommandPtr> stitches;
    // The history is full with 20 filler stitches before this starts. The 21 commands push out all
    // of them and then the first command itself, a move. The oldest entry left is number 1 at 0.1,
    // and of the two moves only number 3 still counts.
    for (std::int32_t index = 0; index < 21; ++index) {
        stitches.push_back(stitch(0.1 * index, 1.0, index == 0 || index == 3 ? kMove : kSew));
    }
    sew(stitches);
    EXPECT_EQ(supplier.getHistory().entries.size(), 20U);
    EXPECT_DOUBLE_EQ(supplier.getHistory().entries.back()->getMyAbsoluteX(), 0.1) << "the first one left";
    EXPECT_EQ(supplier.getHistory().moveCount, 1);

    // Moves are reported only by the back-stepping strategy, so the test switches to it for the
    // question and back again. No command is requested in between, so the history stays unchanged.
    supplier.startBackSteppingActive();
    EXPECT_TRUE(supplier.hasMovesInHistory());
    supplier.startRegularSewing();
    std::vector<RcCommandPtr> more;
    // Entries 1 to 20 are held now, with the move third from the old end. The first three of these
    // stitches push out numbers 1, 2 and 3, so after 17 the move is long gone and the count must
    // have followed it down to 0.
    for (std::int32_t index = 0; index < 17; ++index) {
        more.push_back(stitch(0.0, 1.0));
    }
    sew(more);
    EXPECT_EQ(supplier.getHistory().moveCount, 0) << "the last move left";
    supplier.startBackSteppingActive();
    EXPECT_FALSE(supplier.hasMovesInHistory());
}

TEST_F(UspSupplyHistory, theWalkStepsAndWrapsAndCountsItsIndex)
{
    // An empty list sews nothing, so the walk begins on a history without entries. There both
    // steps fail, and iteratorIndex returns true to say that the iterator points at no entry.
    sew({});
    USP::ISwcCmdSupplierStrategy& walk = supplier.getCurrentStrategy();
    std::int32_t index = -1;
    EXPECT_FALSE(walk.stepOlder(true)) << "empty";
    EXPECT_FALSE(walk.stepNewer(true)) << "empty";
    EXPECT_TRUE(walk.iteratorIndex(index)) << "past the end";

    // The newest record has index 0, so 1.5 is at 0, 1.0 at 1 and 0.5 at 2. The argument of the
    // step methods allows wrapping round the end.
    walk.addToHistory(stitch(0.5, 1.0));
    walk.addToHistory(stitch(1.0, 2.0));
    walk.addToHistory(stitch(1.5, 3.0));
    EXPECT_FALSE(walk.stepNewer(false)) << "on the newest";
    EXPECT_TRUE(walk.stepOlder(true));
    EXPECT_TRUE(walk.stepOlder(true));
    EXPECT_FALSE(walk.iteratorIndex(index));
    EXPECT_EQ(index, 2);
    EXPECT_EQ(supplier.getHistory().index, 2);
    // Without wrapping, a step beyond the oldest entry still returns true and leaves the iterator
    // where it is, whereas stepNewer(false) on the newest entry returns false. The return value
    // alone does not tell whether the iterator moved.
    EXPECT_TRUE(walk.stepOlder(false));
    EXPECT_DOUBLE_EQ(walk.entryAtIterator()->getMyAbsoluteX(), 0.5) << "stays on the oldest";
    EXPECT_TRUE(walk.stepOlder(true));
    EXPECT_TRUE(walk.isIteratorAtNewest()) << "wraps to the newest";
    EXPECT_EQ(supplier.getHistory().index, 0);
    // From the newest entry a wrapping step towards newer ones lands on the oldest. The stored
    // index has to jump from 0 to 2 together with the iterator, since both describe the same
    // place.
    EXPECT_TRUE(walk.stepNewer(true));
    EXPECT_EQ(supplier.getHistory().index, 2) << "wraps to the oldest";
    EXPECT_TRUE(walk.stepNewer(true));
    EXPECT_DOUBLE_EQ(walk.entryAtIterator()->getMyAbsoluteX(), 1.0);
}

TEST_F(UspSupplyHistory, regularUpdatesReplaceTheNewestRecordWithTheFeedsOfTheSecondCommand)
{
    supplier.prepareCommandList(-1, -1, -1);
    sew({stitch(0.5, 1.0), stitch(1.0, 2.0)});
    // The two commands have different needles and feeds, so the record shows what came from which:
    // needle 3.0 from the first, feeds 8.0 and 0.25 from the second. The record 1.00/2.00 thus
    // becomes 3.00/8.00.
    processor.update.pushBack(stitch(3.0, 7.0));
    RcCommandPtr second = stitch(4.0, 8.0);
    second->setMyFFX(0.25);
    processor.update.pushBack(second);
    CCommandList list;
    EXPECT_TRUE(supplier.getUpdatedCommands(list, false, last, 0, 0));
    EXPECT_EQ(list.size(), 2U);
    EXPECT_EQ(history()[0], "3.00/8.00");
    EXPECT_DOUBLE_EQ(supplier.getHistory().entries.front()->getMyFFX(), 0.25);
    EXPECT_EQ(history()[1], "0.50/1.00");
    // The size and the untouched second entry show that the newest record was replaced. An added
    // record would have moved 1.00/2.00 to second place.
    EXPECT_EQ(supplier.getHistory().entries.size(), 20U);
    EXPECT_TRUE(supplier.getCurrentStrategy().isIteratorAtNewest());

    processor.update.clear();
    // The processor now answers false, yet the regular strategy still returns true and keeps its
    // record. The list generators answer false when they have nothing to update.
    EXPECT_TRUE(supplier.getUpdatedCommands(list, false, last, 0, 0)) << "nothing to update changes nothing";
    EXPECT_EQ(history()[0], "3.00/8.00");
}

TEST_F(UspSupplyHistory, theSegmentLengthGrowsOnlyWhereTheSegmentHasOne)
{
    processor.segmentParameters[USP::Param::SEW_SEGMENT_ACCUMULATED_LENGTH * 100 + 4] =
        PARI::CParameterRef(new PARI::CParameter(static_cast<std::uint16_t>(USP::Param::SEW_SEGMENT_ACCUMULATED_LENGTH),
                                                 new PARI::CVariant(10.0F)));
    // Segment 4 has a length of 10.0, so 10.0 + 2.5 = 12.5 is written back. Segment 5 has no such
    // parameter and causes no write at all, not even one starting from zero.
    supplier.addToSegmentLength(2.5, 3, 4);
    supplier.addToSegmentLength(2.5, 3, 5);
    EXPECT_EQ(processor.written, Strings{"306=12.500000 at 3 4 -1 110 2"});

    // Back-stepping does not measure.
    supplier.startBackSteppingActive();
    // The processor would still find the parameter for segment 4, so it is the strategy that holds
    // the write back. Feeds taken back or repeated are thus not counted as new length.
    supplier.addToSegmentLength(2.5, 3, 4);
    EXPECT_EQ(processor.written.size(), 1U);
}

// ---- The switches between the strategies ----

TEST_F(UspSupplySwitches, eachSwitchPublishesItsModeToTheOwner)
{
    supplier.prepareCommandList(-1, -1, -1);
    struct SCase {
        const char* name;
        std::vector<const char*> steps;  // "active", "restoring", "regular", "step"
        Strings expected;
        CSwcCommandSupplier::EMode mode;
    };
    const std::vector<SCase> cases{
        {"restoring while regular", {"restoring"}, {"publish 347=0"}, CSwcCommandSupplier::eRegularSewingMode},
        {"regular while regular", {"regular"}, {}, CSwcCommandSupplier::eRegularSewingMode},
        {"active", {"active"}, {"publish 347=1", "backSteppingStarted"}, CSwcCommandSupplier::eBackSteppingActiveMode},
        {"active twice",
         {"active", "active"},
         {"publish 347=1", "backSteppingStarted"},
         CSwcCommandSupplier::eBackSteppingActiveMode},
        {"restoring before any back-step",
         {"active", "restoring"},
         {"publish 347=1", "backSteppingStarted", "publish 347=0"},
         CSwcCommandSupplier::eRegularSewingMode},
        {"regular twice",
         {"active", "regular", "regular"},
         {"publish 347=1", "backSteppingStarted", "publish 347=0", "regularSewingStarted", "reset 319=0"},
         CSwcCommandSupplier::eRegularSewingMode},
        {"restoring after a back-step",
         {"active", "step", "restoring"},
         {"publish 347=1", "backSteppingStarted", "publish 347=2", "reset 319=0"},
         CSwcCommandSupplier::eBackSteppingRestoringMode},
        {"restoring while restoring",
         {"active", "step", "restoring", "restoring"},
         {"publish 347=1", "backSteppingStarted", "publish 347=2", "reset 319=0"},
         CSwcCommandSupplier::eBackSteppingRestoringMode},
    };
    for (const SCase& item : cases) {
        // The cases share one supplier and some end in a back-stepping mode. Returning to regular
        // sewing and dropping the calls that this causes gives each case the same start.
        supplier.startRegularSewing();
        owner.take();
        // The loop variable is a std::string although the table holds character pointers, so the
        // comparisons below look at the text and not at addresses.
        for (const std::string step : item.steps) {
            if (step == "active") {
                supplier.startBackSteppingActive();
            } else if (step == "restoring") {
                supplier.startBackSteppingRestoring();
            } else if (step == "regular") {
                supplier.startRegularSewing();
            } else {
                // A back-step uses one command from the processor, which is recorded as the newest
                // entry; the second request is served from the history. Restoring needs such a
                // step before it: without one there is nothing to restore, and the supplier goes
                // straight back to regular sewing.
                processor.next.push_back(stitch(0.0, 1.0));
                supplier.getNextCommand(last);
                supplier.getNextCommand(last);
            }
        }
        EXPECT_EQ(owner.take(), item.expected) << item.name;
        EXPECT_EQ(supplier.getMode(), item.mode) << item.name;
    }
}

TEST_F(UspSupplySwitches, aSupplierWithoutOwnerSwitchesSilently)
{
    CSwcCommandSupplier alone(processor);
    // Every switch that reports to an owner has to cope with none being set. The empty assertion
    // list at the end shows that this counts as a normal state.
    alone.startBackSteppingActive();
    alone.startRegularSewing();
    alone.rewind();
    EXPECT_EQ(alone.getMode(), CSwcCommandSupplier::eRegularSewingMode);
    alone.restartAt(3);
    // The history still has its default capacity of 20, and -1 for segment and action leaves both
    // open. There is just this one request, so neither the switches nor rewind() asked for a list.
    EXPECT_EQ(processor.historyRequests, Strings{"20 3 -1 -1"});
    EXPECT_TRUE(assertions().empty());
}

TEST_F(UspSupplySwitches, historiesOfTwoSuppliersAreTheirOwn)
{
    CSwcCommandSupplier other(processor);
    other.prepareCommandList(-1, -1, -1);
    supplier.prepareCommandList(-1, -1, -1);
    // Changes made to one supplier after both are prepared, in its capacity, its mode and its
    // iterator. If any of these were shared, the other one would lose its 20 entries, its index 0
    // or its place on the newest entry.
    supplier.setHistoryCapacity(3);
    supplier.startBackSteppingActive();
    processor.next.push_back(stitch(0.0, 1.0));
    supplier.getNextCommand(last);
    supplier.getNextCommand(last);
    EXPECT_EQ(other.getHistory().entries.size(), 20U);
    EXPECT_EQ(other.getHistory().index, 0);
    EXPECT_TRUE(other.getHistory().iterator == other.getHistory().entries.begin());
    EXPECT_EQ(other.getHistoryCapacity(), 20U);
}

// ---- Back-stepping and restoring ----

// Three stitches with Y feeds 1, 2 and 3 at needles 0.5, 1.0 and 1.5 in a
// history of four, which the first back-step fills; the needle stands at 2.0.
class UspSupplyBackSteppingSequence : public UspSupplyHistoryFixture {
protected:
    // Preparing gives four filler stitches and sewing replaces three, so one is left as the
    // oldest. The command queued with feed 4.0 is taken up by the first back-step, which pushes
    // that last one out. The history then reads 2.0/4, 1.5/3, 1.0/2, 0.5/1 from newest to oldest.
    void SetUp() override
    {
        UspSupplyHistoryFixture::SetUp();
        supplier.setHistoryCapacity(4);
        supplier.prepareCommandList(-1, -1, -1);
        sew({stitch(0.5, 1.0), stitch(1.0, 2.0), stitch(1.5, 3.0)});
        last = stitch(2.0, 0.0);
        processor.next.push_back(stitch(0.0, 4.0));
        supplier.startBackSteppingActive();
        // Drops the calls of the switch to back-stepping, so that the tests see only what their
        // own requests cause.
        owner.take();
    }
    // "x/ffy" of each delivered command.
    Strings request(std::int32_t count)
    {
        Strings delivered;
        for (std::int32_t index = 0; index < count; ++index) {
            const RcCommandPtr command = supplier.getNextCommand(last);
            if (!command) {
                delivered.emplace_back("null");
                continue;
            }
            feedSum += command->getMyFFY();
            delivered.push_back(std::to_string(command->getMyAbsoluteX()).substr(0, 4) + "/" +
                                std::to_string(command->getMyFFY()).substr(0, 5));
        }
        return delivered;
    }
    double feedSum{0.0};
};

TEST_F(UspSupplyBackSteppingSequence, backStepsTakeTheFeedsBackStitchByStitch)
{
    // Each step takes its needle from the entry it stands on and the negated feed from the next
    // older one. Going from 2.0/4 to 1.5/3 gives 2.00/-3.00, then follow -2 and -1. The feed of
    // 4.0 is not taken back, because that stitch has not been sewn yet.
    EXPECT_EQ(request(3), (Strings{"2.00/-3.00", "1.50/-2.00", "1.00/-1.00"}));
    EXPECT_EQ(processor.nextFlags.back(), 1) << "the first back-step asks for the position it stands on";
    EXPECT_EQ(history()[0], "2.00/4.00") << "recorded at the current needle";
    EXPECT_TRUE(supplier.hasMovesInHistory() == false);
    EXPECT_TRUE(owner.take().empty());
}

TEST_F(UspSupplyBackSteppingSequence, restoringDeliversThreeCommandsThenTheNewestWithTheSwitch)
{
    request(3);
    supplier.startBackSteppingRestoring();
    owner.take();
    // Restoring plays the entries forward again with their own needles and feeds, starting with
    // the oldest, which the back-steps had just reached.
    EXPECT_EQ(request(3), (Strings{"0.50/1.000", "1.00/2.000", "1.50/3.000"}));
    EXPECT_EQ(supplier.getMode(), CSwcCommandSupplier::eBackSteppingRestoringMode);
    // This is the command that the first back-step took from the processor. Delivering it here
    // keeps it from being lost, and the switch to regular sewing belongs to the same request, so
    // the next one goes to the processor again.
    EXPECT_EQ(request(1), Strings{"2.00/4.000"}) << "the newest again";
    EXPECT_EQ(supplier.getMode(), CSwcCommandSupplier::eRegularSewingMode);
    EXPECT_EQ(owner.take(), (Strings{"publish 347=0", "regularSewingStarted", "reset 319=0"}));

    processor.next.push_back(stitch(2.5, 5.0));
    EXPECT_EQ(request(1), Strings{"2.50/5.000"}) << "the pattern goes on";
}

TEST_F(UspSupplyBackSteppingSequence, heldBeyondTheHistoryItRestoresAndTheFeedsCancel)
{
    const Strings back = request(3);
    // After three steps there is no older entry to take a feed from. The fourth request therefore
    // switches to restoring by itself and already answers with the first restored stitch, so the
    // caller gets no gap.
    const Strings beyond = request(1);
    EXPECT_EQ(beyond, Strings{"0.50/1.000"}) << "restoring's first command";
    EXPECT_EQ(owner.take(), (Strings{"publish 347=2", "reset 319=0"}));
    EXPECT_EQ(request(2), (Strings{"1.00/2.000", "1.50/3.000"}));
    // The three back-steps give -3 - 2 - 1 = -6 and the restored stitches 1 + 2 + 3 = 6. The sum
    // is checked before the next request, because that one delivers the 4.0 that was still to be
    // sewn.
    EXPECT_NEAR(feedSum, 0.0, 1e-9) << "back where the back-stepping began";
    EXPECT_EQ(request(1), Strings{"2.00/4.000"});
    EXPECT_EQ(supplier.getMode(), CSwcCommandSupplier::eRegularSewingMode);
    EXPECT_TRUE(assertions().empty());
}

TEST_F(UspSupplyBackSteppingSequence, updatesOfTheBackSteppingKeyTakeNegatedRecordedStitches)
{
    CCommandList list;
    // Parameter 319 is the one that the back-stepping strategy answers for, and any other id, such
    // as 12, is refused with false.
    EXPECT_FALSE(supplier.getUpdatedCommands(list, false, last, 12, 0)) << "another parameter";
    request(1);
    // Four entries: the new one at 2.0 and the three sewn; the iterator is on 1.5.
    EXPECT_TRUE(supplier.getUpdatedCommands(list, false, last, 319, 0));
    EXPECT_TRUE(list.isEmpty()) << "fewer than four entries from the iterator on";
}

TEST_F(UspSupplyBackStepping, aBackStepWithoutAnyHistoryEndsAtOnce)
{
    // Neither a prepared history nor a queued command exists here. The step finds nothing to
    // record or to take back, so the supplier leaves back-stepping within the same request. It
    // publishes mode 0 without regularSewingStarted, as in the case where restoring is asked for
    // before any step.
    supplier.startBackSteppingActive();
    owner.take();
    EXPECT_TRUE(supplier.getNextCommand(last).isNull());
    EXPECT_EQ(supplier.getMode(), CSwcCommandSupplier::eRegularSewingMode) << "nothing was stepped back";
    EXPECT_EQ(owner.take(), (Strings{"publish 347=0"}));
    EXPECT_NE(takeTrace().find("HistoryEnde erreicht"), std::string::npos);
}

// ---- The list generators ----

class UspListGenerators : public testsupport::CConsoleTraceTest {
protected:
    void SetUp() override
    {
        CConsoleTraceTest::SetUp();
        addOn.setCoordDistributorCB(&owner);
        tieUp.setCoordDistributorCB(&owner);
        // All three stitches carry needle 0.5, but their strokes are 0.5, -1.0 and 0.5. A
        // generator that replayed the stored needles would give 0.5 three times; adding up the
        // strokes from 0 gives 0.5, -0.5 and 0.0.
        for (const double stroke : {0.5, -1.0, 0.5}) {
            RcCommandPtr command = stitch(0.5, 1.0, kSew, stroke);
            command->setMyThreadTension(0.3F);
            list.pushBack(command);
        }
        returnCommand = stitch(1.0, 2.0);
    }
    void TearDown() override
    {
        takeTrace();
        CConsoleTraceTest::TearDown();
    }
    // The needle positions of `count` answers ("null" for none).
    static Strings play(USP::CSwcListCommandGenerator& generator, std::int32_t count)
    {
        Strings positions;
        for (std::int32_t index = 0; index < count; ++index) {
            const RcCommandPtr command = generator.getNextCommand();
            positions.push_back(command ? std::to_string(command->getMyAbsoluteX()).substr(0, 4) : "null");
        }
        return positions;
    }

    CFakeSupplyProcessor processor;
    CRecordingOwner owner;
    USP::CSwcCommandSupplierAddOnStitches addOn{processor};
    USP::CSwcCommandSupplierTieUpStitches tieUp{processor};
    CCommandList list;
    RcCommandPtr returnCommand;
};

TEST_F(UspListGenerators, kindsAndWhatTheyKeep)
{
    EXPECT_EQ(addOn.getGeneratorKind(), 0);
    EXPECT_EQ(tieUp.getGeneratorKind(), 2);
    // The two kinds treat the command differently: the add-on generator holds the caller's object,
    // so later changes to it would show, while the tie-up generator keeps a copy of its own.
    addOn.setReturnCommand(returnCommand);
    tieUp.setReturnCommand(returnCommand);
    EXPECT_EQ(addOn.getReturnCommand().get(), returnCommand.get()) << "the command itself";
    EXPECT_NE(tieUp.getReturnCommand().get(), returnCommand.get()) << "a clone";
    EXPECT_TRUE(addOn.hasReturnCommand());
    EXPECT_FALSE(addOn.hasCommandList());
    // The list has to be set before the return command. In the other order the add-on generator
    // would lose the return command and finish with a null answer.
    addOn.setCommandList(list);
    EXPECT_TRUE(addOn.hasCommandList());
    EXPECT_FALSE(addOn.hasReturnCommand()) << "setting a list deactivates, which drops it";
    EXPECT_NE(addOn.getCommandList().front().get(), list.front().get()) << "a private copy";
}

TEST_F(UspListGenerators, eachStitchStandsAtTheLastNeedlePlusItsStrokeThenTheReturnCommand)
{
    struct SCase {
        const char* name;
        USP::CSwcListCommandGenerator* generator;
        bool returnIsTheKeptOne;
    };
    for (const SCase item : {SCase{"add-on", &addOn, false}, SCase{"tie-up", &tieUp, true}}) {
        item.generator->setCommandList(list);
        item.generator->setReturnCommand(returnCommand);
        EXPECT_EQ(play(*item.generator, 3), (Strings{"0.50", "-0.5", "0.00"})) << item.name;
        // Read before the closing request, because the add-on generator gives up its return
        // command when it answers with it. Afterwards there would be nothing left to compare with.
        const RcCommandPtr kept = item.generator->getReturnCommand();
        const RcCommandPtr end = item.generator->getNextCommand();
        ASSERT_FALSE(end.isNull()) << item.name;
        EXPECT_DOUBLE_EQ(end->getMyAbsoluteX(), 1.0) << item.name;
        EXPECT_NE(end.get(), returnCommand.get()) << item.name;
        // The add-on generator answers with a fresh copy and forgets its return command, while the
        // tie-up generator answers with the one it holds and keeps it. The request after the last
        // stitch is also the one that reports the finished list, exactly once.
        EXPECT_EQ(end.get() == kept.get(), item.returnIsTheKeptOne) << item.name;
        EXPECT_EQ(owner.take(), Strings{"listFinished"}) << item.name;
        EXPECT_EQ(item.generator->hasReturnCommand(), item.returnIsTheKeptOne) << item.name;
    }
}

TEST_F(UspListGenerators, theStitchesKeepTensionFadingAndBreakWithinTheMachineRange)
{
    // Only the first stitch is marked, and only that one is played. Tension, fading, break and
    // stroke come from the list, while the limits must be the processor's -3.25 and 4.5 in place
    // of the -10 and 10 stored in the list.
    list.front()->setMyIsFading(true);
    list.front()->setMyBreakAtEnd(1);
    addOn.setCommandList(list);
    const RcCommandPtr first = addOn.getNextCommand();
    ASSERT_FALSE(first.isNull());
    EXPECT_EQ(first->getType(), kSew);
    EXPECT_TRUE(first->getMyIsFading());
    EXPECT_EQ(first->getMyBreakAtEnd(), 1);
    EXPECT_FLOAT_EQ(first->getMyThreadTension(), 0.3F);
    EXPECT_DOUBLE_EQ(first->getMyMinAbsoluteX(), -3.25);
    EXPECT_DOUBLE_EQ(first->getMyMaxAbsoluteX(), 4.5);
    EXPECT_DOUBLE_EQ(first->getMyAbsoluteXStroke(), 0.5);
}

TEST_F(UspListGenerators, anEmptyListAnswersTheReturnCommandAtOnce)
{
    // With no stitch to play, the first request is already the closing one: it reports the
    // finished list and answers with the return command.
    addOn.setCommandList(CCommandList());
    addOn.setReturnCommand(returnCommand);
    const RcCommandPtr answer = addOn.getNextCommand();
    ASSERT_FALSE(answer.isNull());
    EXPECT_DOUBLE_EQ(answer->getMyAbsoluteX(), 1.0);
    EXPECT_EQ(owner.take(), Strings{"listFinished"});

    // Without a return command the add-on generator reports and answers none.
    addOn.setCommandList(list);
    // The add-on generator has no return command any more, since it gave it out above and the new
    // list came without one. The fourth request still reports the end but has only null to answer
    // with.
    EXPECT_EQ(play(addOn, 4), (Strings{"0.50", "-0.5", "0.00", "null"}));
    EXPECT_EQ(owner.take(), Strings{"listFinished"});
}

TEST_F(UspListGenerators, theAddOnStartsFromZeroAfterDeactivateTheTieUpFromWhereItStood)
{
    addOn.setCommandList(list);
    tieUp.setCommandList(list);
    // Both needles stand at 0 + 0.5 - 1.0 = -0.5 before they are deactivated. The next stroke of
    // 0.5 then shows the difference: the add-on generator starts again from 0, the tie-up
    // generator goes on from -0.5.
    play(addOn, 2);
    play(tieUp, 2);
    addOn.deactivate();
    tieUp.deactivate();
    EXPECT_EQ(play(addOn, 1), Strings{"0.50"});
    EXPECT_EQ(play(tieUp, 1), Strings{"0.00"}) << "-0.5 plus 0.5";
}

TEST_F(UspListGenerators, anUpdateRebuildsTheStitchPlayedLastAroundTheReturnCommand)
{
    struct SCase {
        const char* name;
        USP::CSwcListCommandGenerator* generator;
        double needle;
    };
    // The processor's update: its second command becomes the return
    // command, at the needle of its first.
    processor.update.pushBack(stitch(2.0, 1.0));
    processor.update.pushBack(stitch(3.0, 6.0));
    for (const SCase item : {SCase{"add-on", &addOn, 2.0}, SCase{"tie-up", &tieUp, 2.5}}) {
        item.generator->setCommandList(list);
        RcCommandPtr held = stitch(1.0, 2.0);
        held->setMyBreakAtEnd(3);
        item.generator->setReturnCommand(held);
        // One stitch has to be played first, since the update rebuilds the last stitch handed out.
        // It has a stroke of 0.5; the rebuilt one stands at 2.0 for the add-on generator and one
        // such stroke further, at 2.5, for the tie-up generator.
        play(*item.generator, 1);
        CCommandList updated;
        EXPECT_TRUE(item.generator->getUpdatedCommands(updated, true, RcCommandPtr(), 0, 0)) << item.name;
        ASSERT_EQ(updated.size(), 2U) << item.name;
        EXPECT_DOUBLE_EQ(updated.front()->getMyAbsoluteX(), item.needle) << item.name;
        EXPECT_DOUBLE_EQ(updated.front()->getMyFFY(), 1.0) << item.name << ": the feeds of the stitch";
        const RcCommandPtr kept = item.generator->getReturnCommand();
        ASSERT_FALSE(kept.isNull()) << item.name;
        EXPECT_DOUBLE_EQ(kept->getMyAbsoluteX(), 2.0) << item.name;
        EXPECT_DOUBLE_EQ(kept->getMyFFY(), 6.0) << item.name;
        EXPECT_EQ(kept->getMyBreakAtEnd(), 3) << item.name;
        // The generator's own needle must move with the rebuilt stitch, because the following
        // stitches add their strokes to it. Left at the old place, the rest of the list would be
        // sewn beside the corrected stitch.
        EXPECT_DOUBLE_EQ(item.generator->getLastNeedlePosition(), item.needle) << item.name;
    }
    // Nothing played and nothing to update: false.
    USP::CSwcCommandSupplierAddOnStitches idle(processor);
    processor.update.clear();
    CCommandList none;
    EXPECT_FALSE(idle.getUpdatedCommands(none, true, RcCommandPtr(), 0, 0));
}

// ---- The stitch manager's companions ----

using UspStitchManagerCompanions = testsupport::CConsoleTraceTest;

TEST_F(UspStitchManagerCompanions, theResetOperatorLoadsAndStoresItsOwnStreamAndKeepsAnUnreadableOne)
{
    USP::CResetSingleSetting reset(14);
    // Loading and storing share the one stream inside the object, so what was loaded last is also
    // what would be stored.
    EXPECT_EQ(reset.getLoadTarget(), &reset.getStream());
    EXPECT_EQ(reset.getStoreSource(), &reset.getStream());
    EXPECT_STREQ(reset.getLoadTarget()->getClassName(), "PropertyStream");
    EXPECT_EQ(reset.getSettingKey(), 14);

    // Text that cannot be read as a property collection makes update() fail. The stream must then
    // keep its content unchanged, so a failed update does not wipe out what was loaded.
    reset.getStream().setContent("not a property collection");
    EXPECT_FALSE(reset.update());
    EXPECT_EQ(reset.getStream().getContent(), "not a property collection");
}

}  // namespace
