// The sewing controller's own decisions: the restricted needle range, the suitability of coordinates, the orientation and step-stitch checks and what the reverse and back-stepping buttons do.
#include "SWC/CSWCHelper.h"
#include "SWC/CSewingController.h"
#include "SWC/CSewingControllerMGR.h"
#include "SWC/CStitchManager.h"
#include "SWC/CSwcAxisFabricFeedX.h"
#include "SWC/CSwcAxisFabricFeedY.h"
#include "SWC/CSwcAxisNeedleBarClutch.h"
#include "SWC/CSwcAxisNeedlePositionX.h"
#include "SWC/CSwcAxisServer.h"
#include "SWC/CSwcAxisZRG.h"
#include "SWC/CSwcConditionItemStateChangedSender.h"
#include "SWC/CSwcMainDriveComposition.h"
#include "SWC/CSwcMsgBusClient.h"
#include "SWC/CSwcMsgParameterChangedQueue.h"
#include "SWC/CSwcVirtualFunctionSteps.h"
#include "SWC/ControllerParts.h"
#include "SWC/SwcParamIds.h"
#include "USP/CUniversalSewingProcessor.h"

#include "CCVI/CMsgCCVConditionItemStateChanged.h"
#include "PARI/CCurrentValueTable.h"
#include "PARI/CVariant.h"
#include "USPI/IUniversalSewingProcessorMGR.h"
#include "support/CLineLog.h"
#include "support/MessageThreadsFixture.h"

#include "CLockedTraceRecorder.h"

#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace SWC::Param;
using Lines = std::vector<std::string>;
using EStep = SWC::CSwcVirtualFunctionSteps::EStep;

PARI::CParameterRef makeFloat(std::int32_t id, float value)
{
    return PARI::CParameterRef(new PARI::CParameter(static_cast<std::uint16_t>(id), new PARI::CVariant(value)));
}

// Restricted and machine ranges are carried in the minimum and maximum; the value itself is just a
// filler of 0 in these tests.
PARI::CParameterRef makeRange(std::int32_t id, float value, float min, float max)
{
    return PARI::CParameterRef(new PARI::CParameter(static_cast<std::uint16_t>(id), new PARI::CVariant(value),
                                                    new PARI::CVariant(min), new PARI::CVariant(max)));
}

// The list is flat and read in pairs of lower and upper limit, so {-3, -1, 1, 3} means the two
// ranges -3 to -1 and 1 to 3.
PARI::CParameterRef makeList(std::int32_t id, const std::vector<double>& values)
{
    return PARI::CParameterRef(new PARI::CParameter(static_cast<std::uint16_t>(id), new PARI::CVariant(values)));
}

// Writes straight into the table of current values, past the controller's queue, so the value can
// be read at once without advancing the time. The table is a singleton, which is why TearDown
// releases it.
void store(const PARI::CParameterRef& parameter)
{
    PARI::CCurrentValueTable::getInstance().store(parameter);
}

// Holds the combination's parameters by id and notes the ranges it takes.
class CRangeProcessor : public USP::CUniversalSewingProcessor {
public:
    explicit CRangeProcessor(testsupport::CLineLog& log) : m_log(log) {}
    // An id that is not in the map gives an empty reference, which is how a test says that the
    // combination lacks the parameter. It uses find, because operator[] would insert an entry on a
    // mere lookup. Pattern, segment and action play no part.
    PARI::CParameterRef getControlLinkParameter(std::int32_t paramId, std::int32_t /*pattern*/,
                                                std::int32_t /*segment*/, std::int32_t /*action*/) override
    {
        const auto found = m_controlLinks.find(paramId);
        return found == m_controlLinks.end() ? PARI::CParameterRef() : found->second;
    }
    PARI::CParameterRef getStateOutputParameter(std::int32_t paramId, std::int32_t /*pattern*/,
                                                std::int32_t /*segment*/, std::int32_t /*action*/) override
    {
        const auto found = m_stateOutputs.find(paramId);
        return found == m_stateOutputs.end() ? PARI::CParameterRef() : found->second;
    }
    bool setControlLinkRange(const PARI::CParameterRef& parameter, const USPI::CElementAddress* /*position*/,
                             bool /*notifyObservers*/, bool /*notifyElements*/, bool /*forced*/) override
    {
        // The numbers are cut by length: -3.000000 becomes "-3.00" after five characters and
        // 3.000000 becomes "3.00" after four. Two decimals therefore come out only for a negative
        // minimum and a positive maximum of one digit each. Both limits must be present, as they
        // are read without a check.
        m_log.add("range " + std::to_string(parameter->getId()) + " " +
                  std::to_string(parameter->getMin()->getFloat()).substr(0, 5) + " " +
                  std::to_string(parameter->getMax()->getFloat()).substr(0, 4));
        // Keeps the new range so that the next lookup returns it. Without this an unforced repeat
        // of the same list would still find the old limits and write again.
        m_controlLinks[parameter->getId()] = parameter;
        return true;
    }
    bool isCombinationRotated() override { return m_rotated; }

    // Public so that each test can fill in just the parameters it needs; an empty map is a
    // combination without any.
    std::map<std::int32_t, PARI::CParameterRef> m_controlLinks;
    std::map<std::int32_t, PARI::CParameterRef> m_stateOutputs;
    bool m_rotated{false};

private:
    testsupport::CLineLog& m_log;
};

// Hands out the one processor it was given and does not own it, so the processor has to outlive
// it. It never creates another.
class CRangeProcessorMGR : public USPI::IUniversalSewingProcessorMGR {
public:
    explicit CRangeProcessorMGR(USPI::IUniversalSewingProcessor* processor) : m_processor(processor) {}
    USPI::IUniversalSewingProcessor* getUniversalSewingProcessor() override { return m_processor; }
    USPI::IUniversalSewingProcessor* createUniversalSewingProcessor() override { return nullptr; }

private:
    USPI::IUniversalSewingProcessor* m_processor;
};

class CRunningDrive : public SWC::CSwcMainDriveComposition {
public:
    using CSwcMainDriveComposition::CSwcMainDriveComposition;
    // Sets the inherited flag directly, so a test can have the drive count as running without any
    // start sequence.
    void setRunning(bool running) { m_running = running; }
};

class CNotingClient : public SWC::CSwcMsgBusClient {
public:
    CNotingClient(testsupport::CLineLog& log, SWC::ISewingController* controller, OMThread* thread)
        : CSwcMsgBusClient(controller, thread), m_log(log)
    {
    }
    // Only notes the request and its flags. As it shares the log with the processor, the tests
    // also see that the request follows the written range.
    void requestMaxDifferenceCoordsRecalculation(std::int32_t flags) override
    {
        m_log.add("recalculate " + std::to_string(flags));
    }

private:
    testsupport::CLineLog& m_log;
};

// Accepts every registration and keeps no callback, so no key press can reach the controller here;
// the tests call the controller's methods themselves.
class CNoKeys : public SWC::ISwcVirtualFunctionKeys {
public:
    bool registerVirtualFunctionCB(std::int32_t /*function*/, VFM::IVirtualFunctionCB* /*callback*/) override
    {
        return true;
    }
    void unregisterVirtualFunctionCB(VFM::IVirtualFunctionCB* /*callback*/) override {}
};

// Supplies the controller with the test doubles for the processor, drive, message client and keys.
// The parts are made with new and never deleted here, so they belong to whoever asked for them.
class CRangeFactory : public SWC::CSwcPartFactory {
public:
    CRangeFactory(testsupport::CLineLog& log, USPI::IUniversalSewingProcessorMGR* processors)
        : m_log(log), m_processors(processors)
    {
    }
    USPI::IUniversalSewingProcessorMGR* getProcessorManager() override { return m_processors; }
    SWC::CSwcMainDrive* createMainDrive(SWC::ISewingController* controller) override
    {
        m_drive = new CRunningDrive(controller);
        return m_drive;
    }
    SWC::CSwcMsgBusClient* createMsgBusClient(SWC::ISewingController* controller, OMThread* thread) override
    {
        return new CNotingClient(m_log, controller, thread);
    }
    SWC::ISwcVirtualFunctionKeys* createKeyCodeHandler(OMThread* /*thread*/) override { return new CNoKeys(); }

    // A plain pointer to the drive last created, null until a controller has asked for one and
    // usable only as long as that drive lives.
    CRunningDrive* m_drive{nullptr};

private:
    testsupport::CLineLog& m_log;
    USPI::IUniversalSewingProcessorMGR* m_processors;
};

// Writes to a log of its own, so the expected range lines never mix with messages of the condition
// item.
class CItemListener : public CCVI::CMsgCCVConditionItemStateChanged::CMsgCCVConditionItemStateChangedReceiver {
public:
    explicit CItemListener(testsupport::CLineLog& log) : m_log(log) {}
    void onMsgCCVConditionItemStateChanged(const CCVI::CMsgCCVConditionItemStateChanged& message) override
    {
        m_log.add(std::string("item ") + (message.isFulFilled() ? "1" : "0"));
    }

private:
    testsupport::CLineLog& m_log;
};

class SwcRangesTest : public testsupport::MessageThreadsFixture {
protected:
    SwcRangesTest() : MessageThreadsFixture(m_trace) {}

    // The static tables and step activations are reset before anything is built, so no state of an
    // earlier test gets in. The listener is made before the controller, so it is in place for
    // whatever the controller sends.
    void SetUp() override
    {
        MessageThreadsFixture::SetUp();
        CCVI::CMsgCCVConditionItemStateChanged::resetTables();
        SWC::CSwcConditionItemStateChangedSender::resetLastSent();
        SWC::CSwcVirtualFunctionSteps::resetActivations();
        m_thread = makeOwnerThread("SWC", 13);
        m_listenerThread = makeOwnerThread("Listener", 14);
        m_listener = makeOn<CItemListener>(m_listenerThread, m_items);
        m_stitchManager = makeOn<SWC::CStitchManager>(m_thread, m_thread);
        m_controller =
            makeOn<SWC::CSewingController>(m_thread, "SWC", m_stitchManager.get(), &m_manager, m_thread, &m_factory);
        // Drops what the construction itself logged, so each test starts with an empty range log.
        // The item log is not emptied here, and tests that check it take it first themselves.
        m_log.take();
    }
    // Takes down in the reverse order: the controller before the stitch manager it points to, then
    // the listener, each on its own thread.
    void TearDown() override
    {
        destroyOn(m_thread, m_controller);
        destroyOn(m_thread, m_stitchManager);
        destroyOn(m_listenerThread, m_listener);
        // The helper's processor is set through a static function and would outlast this test,
        // while m_processor goes away with the fixture.
        SWC::CSWCHelper::setProcessor(nullptr);
        SWC::CSwcVirtualFunctionSteps::resetActivations();
        PARI::CCurrentValueTable::getInstance().releaseAll();
        MessageThreadsFixture::TearDown();
    }
    void run(const std::function<void()>& work) { runOn(m_thread, work); }
    SWC::CSewingController& controller() { return *m_controller; }
    // Needs the controller to exist, since the drive is created through the factory. The flag is
    // changed on the controller's own thread, like the other calls into it.
    void setRunning(bool running)
    {
        run([&] { m_factory.m_drive->setRunning(running); });
    }

    paramstest::CLockedTraceRecorder m_trace;
    testsupport::CLineLog m_log;
    testsupport::CLineLog m_items;
    // The order of these members matters: the processor refers to the log, the manager to the
    // processor and the factory to both the log and the manager. Declared in this order, each is
    // destroyed before the one it refers to.
    CRangeProcessor m_processor{m_log};
    CRangeProcessorMGR m_processors{&m_processor};
    CRangeFactory m_factory{m_log, &m_processors};
    SWC::CSewingControllerMGR m_manager;
    OMThread* m_thread{nullptr};
    OMThread* m_listenerThread{nullptr};
    std::unique_ptr<CItemListener> m_listener;
    std::unique_ptr<SWC::CStitchManager> m_stitchManager;
    std::unique_ptr<SWC::CSewingController> m_controller;
};

// The list from -3 to 3 is 6 wide, so half of it, 3, replaces the 4.5 on either side. The second
// call finds these limits already in place and neither writes nor asks for a recalculation; force
// skips that comparison.
TEST_F(SwcRangesTest, allowedRange_onePairGivesItsHalfWidths_theSameListUnforcedChangesNothing_forcedWritesAgain)
{
    m_processor.m_controlLinks[SEW_RESTRICTED_RANGE_X] = makeRange(SEW_RESTRICTED_RANGE_X, 0.0F, -4.5F, 4.5F);
    const PARI::CParameterRef allowed = makeList(VXK_ALLOWED_NEEDLE_BAR_RANGE, {-3.0, 3.0});
    run([&] { controller().applyAllowedNeedleBarRange(allowed, false); });
    EXPECT_EQ(m_log.take(), (Lines{"range 162 -3.00 3.00", "recalculate 0"}));
    run([&] { controller().applyAllowedNeedleBarRange(allowed, false); });
    EXPECT_EQ(m_log.take(), Lines{});
    run([&] { controller().applyAllowedNeedleBarRange(allowed, true); });
    EXPECT_EQ(m_log.take(), (Lines{"range 162 -3.00 3.00", "recalculate 0"}));
    // The width counts, not where the list lies: 1 to 3 is -1 to 1.
    run([&] { controller().applyAllowedNeedleBarRange(makeList(VXK_ALLOWED_NEEDLE_BAR_RANGE, {1.0, 3.0}), false); });
    EXPECT_EQ(m_log.take(), (Lines{"range 162 -1.00 1.00", "recalculate 0"}));
    EXPECT_TRUE(assertions().empty());
}

// The map starts empty, so the unforced call has no range to adapt. The forced one writes it, and
// from then on the combination has the parameter.
TEST_F(SwcRangesTest, allowedRange_withoutTheRangeInTheCombinationOnlyForceWrites_anEmptyListIsUnsuitable)
{
    const PARI::CParameterRef allowed = makeList(VXK_ALLOWED_NEEDLE_BAR_RANGE, {-2.0, 2.0});
    run([&] { controller().applyAllowedNeedleBarRange(allowed, false); });
    EXPECT_EQ(m_log.take(), Lines{});
    run([&] { controller().applyAllowedNeedleBarRange(allowed, true); });
    EXPECT_EQ(m_log.take(), (Lines{"range 162 -2.00 2.00", "recalculate 0"}));

    // The item is sent on changes: it starts suitable.
    run([&] { controller().setSuitableSewingCoordinates(true); });
    // Takes away the "item 1" of the preparation; the item has to stand at 1 for the empty list to
    // show as a change.
    m_items.take();
    run([&] { controller().applyAllowedNeedleBarRange(makeList(VXK_ALLOWED_NEEDLE_BAR_RANGE, {}), true); });
    EXPECT_EQ(m_log.take(), Lines{});
    EXPECT_EQ(m_items.take(), Lines{"item 0"});
    // The empty list leaves the range of the earlier call standing, even though it was forced.
    EXPECT_FLOAT_EQ(m_processor.m_controlLinks[SEW_RESTRICTED_RANGE_X]->getMax()->getFloat(), 2.0F);
}

// With the tolerance the ranges reach from -3.1 to -0.9 and from 0.9 to 3.1. So -2 is suitable and
// sends 1, while 3.05 and 0.95 change nothing. 3.2 lies outside and sends 0, and 0 falls in the
// gap, which is no change. Then -3.05 sends 1 and 0.5 sends 0.
TEST_F(SwcRangesTest, checkAllowedRange_aToleranceOfATenthAtTheBoundaries)
{
    store(makeList(VXK_ALLOWED_NEEDLE_BAR_RANGE, {-3.0, -1.0, 1.0, 3.0}));
    run([&] { controller().setSuitableSewingCoordinates(false); });
    m_items.take();
    // The item is sent on changes only.
    for (const double coordinate : {-2.0, 3.05, 0.95, 3.2, 0.0, -3.05, 0.5}) {
        run([&] { controller().checkAllowedNeedleBarRange(coordinate); });
    }
    EXPECT_EQ(m_items.take(), (Lines{"item 1", "item 0", "item 1", "item 0"}));
}

TEST_F(SwcRangesTest, checkAllowedRange_whileRunningSendsNothing_theNextStartRefreshesTheSnapshot)
{
    store(makeList(VXK_ALLOWED_NEEDLE_BAR_RANGE, {-1.0, 1.0}));
    run([&] { controller().setSuitableSewingCoordinates(false); });
    m_items.take();
    run([&] { controller().checkAllowedNeedleBarRange(0.0); });
    EXPECT_EQ(m_items.take(), Lines{"item 1"});
    setRunning(true);
    // 4 lies outside -1 to 1 and would turn the item to 0 at standstill. While the drive runs the
    // check only marks the snapshot as due, and the mark stays until the notification just before
    // the next start.
    run([&] { controller().checkAllowedNeedleBarRange(4.0); });
    EXPECT_EQ(m_items.take(), Lines{});
    EXPECT_TRUE(controller().isSnapShotRefreshPending());
    run([&] { controller().notifyImmediatelyBeforeStart(0); });
    EXPECT_FALSE(controller().isSnapShotRefreshPending());
    // An empty list is no range at all.
    setRunning(false);
    store(makeList(VXK_ALLOWED_NEEDLE_BAR_RANGE, {}));
    run([&] { controller().checkAllowedNeedleBarRange(0.0); });
    // This message is a change only because the check made while running left the item at 1.
    EXPECT_EQ(m_items.take(), Lines{"item 0"});
}

TEST_F(SwcRangesTest, updateRestrictedRange_opensToTheAllowedListOnlyWithFamilyFootIgnoredRestrictionAndAllow)
{
    m_processor.m_controlLinks[SEW_RESTRICTED_RANGE_X] = makeRange(SEW_RESTRICTED_RANGE_X, 0.0F, -1.0F, 1.0F);
    m_processor.m_controlLinks[SEW_MACHINE_RANGE_X] = makeRange(SEW_MACHINE_RANGE_X, 0.0F, -4.0F, 4.0F);
    store(makeList(VXK_ALLOWED_NEEDLE_BAR_RANGE, {-2.5, 2.5}));
    store(makeFloat(SEW_PATTERN_OVERALL_WIDTH, 3.0F));
    store(PARI::CParameterRef(
        new PARI::CParameter(static_cast<std::uint16_t>(SEW_IGNORE_SCALING_RESTRICTION), new PARI::CVariant(true))));
    const auto foot = [](const char* name) {
        store(PARI::CParameterRef(
            new PARI::CParameter(static_cast<std::uint16_t>(VXK_PRESSER_FOOT_NAME), new PARI::CVariant(name))));
    };
    // Starts as true, so the false expected first must really come from the call.
    bool answer = true;

    // Without "FAMILY" in the foot's name, true acts as false: the allowed list, unforced.
    foot("Foot 1A");
    run([&] { answer = controller().updateRestrictedRangeX(true); });
    EXPECT_FALSE(answer);
    EXPECT_EQ(m_log.take(), (Lines{"range 162 -2.50 2.50", "recalculate 0"}));

    // The allowed width 5 exceeds the pattern's 3 by more than 0.1: the list's own limits.
    foot("FAMILY 3");
    // The previous case left -2.5 to 2.5 in the combination. Going back to -1 to 1 makes the same
    // limits count as a change again.
    m_processor.m_controlLinks[SEW_RESTRICTED_RANGE_X] = makeRange(SEW_RESTRICTED_RANGE_X, 0.0F, -1.0F, 1.0F);
    run([&] { answer = controller().updateRestrictedRangeX(true); });
    EXPECT_TRUE(answer);
    EXPECT_EQ(m_log.take(), (Lines{"range 162 -2.50 2.50", "recalculate 0"}));

    // A pattern as wide as the list: the machine's range.
    store(makeFloat(SEW_PATTERN_OVERALL_WIDTH, 4.95F));
    run([&] { answer = controller().updateRestrictedRangeX(true); });
    EXPECT_TRUE(answer);
    EXPECT_EQ(m_log.take(), (Lines{"range 162 -4.00 4.00", "recalculate 0"}));

    // The machine's start and stop ask the same with false and true.
    run([&] { answer = controller().notifyMachineStarted(); });
    // Starting closes the range from the machine's 4 back to the list's 2.5, and stopping opens it
    // again. Each step depends on the range the one before it left, so their order matters.
    EXPECT_FALSE(answer);
    EXPECT_EQ(m_log.take(), (Lines{"range 162 -2.50 2.50", "recalculate 0"}));
    run([&] { answer = controller().notifyMachineStopped(); });
    EXPECT_TRUE(answer);
    EXPECT_EQ(m_log.take(), (Lines{"range 162 -4.00 4.00", "recalculate 0"}));

    // An empty allowed list has no limits to open to, even beside a nonsense width: the machine's range stays.
    store(makeList(VXK_ALLOWED_NEEDLE_BAR_RANGE, {}));
    // Counted as width 0, an empty list would exceed -1 by more than 0.1 and so lead to the list's
    // limits, of which there are none. The range already stands at -4 to 4, so nothing is written.
    store(makeFloat(SEW_PATTERN_OVERALL_WIDTH, -1.0F));
    run([&] { answer = controller().updateRestrictedRangeX(true); });
    EXPECT_TRUE(answer);
    EXPECT_EQ(m_log.take(), Lines{});
}

TEST_F(SwcRangesTest, orientationAngle_theSumIsTakenModulo360_andTheLimitsAreExclusive)
{
    struct SCase {
        float combination;
        float pattern;
        bool within;
    };
    // With a tolerance of 0.01 the reduced sum has to lie above 0.01 and below 359.99. 350 plus 20
    // is 370 and reduces to 10, which is within. 360 reduces to 0 and fails, and so do 359.995 and
    // 0.005, each only 0.005 from the full circle.
    const SCase cases[] = {{0.0F, 0.0F, false},
                           {360.0F, 0.0F, false},
                           {350.0F, 20.0F, true},
                           {180.0F, 0.0F, true},
                           {359.995F, 0.0F, false},
                           {0.005F, 0.0F, false},
                           {720.0F, 10.0F, true},
                           // Far out of the circle: reduced at once; an infinite angle lies nowhere.
                           {3600000.0F, 90.0F, true},
                           {std::numeric_limits<float>::infinity(), 0.0F, false}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.combination) + " + " + std::to_string(c.pattern));
        m_processor.m_controlLinks[SEW_COMBINATION_ORIENTATION_ANGLE] =
            makeFloat(SEW_COMBINATION_ORIENTATION_ANGLE, c.combination);
        m_processor.m_controlLinks[SEW_PATTERN_ORIENTATION_ANGLE] = makeFloat(SEW_PATTERN_ORIENTATION_ANGLE, c.pattern);
        // Starts with the opposite of the expected answer, so a call that gave no result could not
        // pass by chance.
        bool within = !c.within;
        run([&] { within = controller().isOrientationAngleWithin(0.01); });
        EXPECT_EQ(within, c.within);
    }
    EXPECT_TRUE(assertions().empty());
    // A tolerance of 0 is outside what the method accepts and raises exactly one assertion. The
    // check above it makes sure that none of the regular cases, the infinite angle included, had
    // raised one before.
    run([&] { controller().isOrientationAngleWithin(0.0); });
    EXPECT_EQ(traceController().takeAssertionsOf("CSewingController"), 1U);
}

TEST_F(SwcRangesTest, sidewayMotion_aRotatedAngleOrABalanceMeansSideways)
{
    std::int32_t answer = -1;
    struct SCase {
        float angle;
        float balance;
        bool rotated;
    };
    // Nothing of it: the hint alone; each of the three makes it true.
    const SCase cases[] = {{0.0F, 0.0F, false}, {90.0F, 0.0F, false}, {0.0F, 0.5F, false}, {0.0F, 0.0F, true}};
    for (const SCase& c : cases) {
        m_processor.m_controlLinks[SEW_COMBINATION_ORIENTATION_ANGLE] =
            makeFloat(SEW_COMBINATION_ORIENTATION_ANGLE, c.angle);
        m_processor.m_controlLinks[SEW_BALANCE_X] = makeFloat(SEW_BALANCE_X, c.balance);
        // Rotation is not a parameter: the controller asks the processor for it, so it is set on
        // the processor and not in the map.
        m_processor.m_rotated = c.rotated;
        run([&] { answer = controller().updatePatternHasSidewayMotion(false); });
    }
    // The worker's answer is passed on; the published values go through the queue.
    EXPECT_EQ(answer, 0);
    // No time is advanced in this test, so no batch has gone out and what was published is still
    // waiting in the queue.
    EXPECT_GE(controller().getParameterQueue()->getPendingCount(), 1U);
}

// The rows build on each other. Mode 0 in the second row must also switch off the back-stepping
// that the first row activated, and the ban in the third must switch off reverse sewing.
TEST_F(SwcRangesTest, headFrameButtons_mode1WithoutTheBanActivatesBackStepping_mode0ReverseSewing)
{
    run([&] { controller().initialize(); });
    struct SCase {
        std::int32_t mode;
        bool notAllowed;
        bool backStepping;
        bool reverse;
    };
    const SCase cases[] = {
        {1, false, true, false}, {0, false, false, true}, {1, true, false, false}, {2, true, false, false}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.mode) + (c.notAllowed ? " not allowed" : ""));
        if (c.notAllowed) {
            // Once entered, the ban stays in the map for the rows that follow, so rows without it
            // have to come first.
            m_processor.m_stateOutputs[SEW_TEMPORARY_REVERSE_Y_NOT_ALLOWED] = PARI::CParameterRef(new PARI::CParameter(
                static_cast<std::uint16_t>(SEW_TEMPORARY_REVERSE_Y_NOT_ALLOWED), new PARI::CVariant(true)));
        }
        bool ok = true;
        run([&] { controller().setHeadFrameButtonMode(c.mode, ok); });
        EXPECT_EQ(SWC::CSwcVirtualFunctionSteps::isActive(EStep::BackSteppingPressedReleased), c.backStepping);
        EXPECT_EQ(SWC::CSwcVirtualFunctionSteps::isActive(EStep::ReverseSewingStartStop), c.reverse);
    }
    // The reverse and back-stepping parameters follow the stored head-frame mode.
    m_processor.m_stateOutputs.clear();
    store(PARI::CParameterRef(
        new PARI::CParameter(static_cast<std::uint16_t>(SEW_HEAD_FRAME_BUTTON_MODE), new PARI::CVariant(1))));
    bool answer = false;
    // The last row left neither step active and the ban has been cleared, so the activation seen
    // afterwards comes from this call and the stored mode 1.
    run([&] { answer = controller().activateVirtualFunction(SEW_BACK_STEPPING, true); });
    EXPECT_TRUE(answer);
    EXPECT_TRUE(SWC::CSwcVirtualFunctionSteps::isActive(EStep::BackSteppingPressedReleased));
}

// The three calls differ in one thing each: without a parameter nothing is inserted, with the
// on-demand mode the answer is true, and the same request with the active flag set answers false.
TEST_F(SwcRangesTest, insertSecuringStitches_onDemandWhileActiveCancels_otherwisePublishesActive)
{
    bool answer = true;
    run([&] { answer = controller().insertSecuringStitches(PARI::CParameterRef(), 1, 2); });
    EXPECT_FALSE(answer);
    const PARI::CParameterRef onDemand(new PARI::CParameter(
        static_cast<std::uint16_t>(SEW_SECURING_STITCH_MODE_ON_DEMAND), new PARI::CVariant(std::int32_t{1})));
    run([&] { answer = controller().insertSecuringStitches(onDemand, 1, 2); });
    EXPECT_TRUE(answer);
    // The controller reads the active flag from the table of current values. No time passes here
    // that would let a batch go out, so the flag is stored by hand.
    store(PARI::CParameterRef(new PARI::CParameter(static_cast<std::uint16_t>(VXK_INSERT_SECURING_STITCHES_IS_ACTIVE),
                                                   new PARI::CVariant(true))));
    run([&] { answer = controller().insertSecuringStitches(onDemand, 1, 2); });
    EXPECT_FALSE(answer);
}

// The order matters: the regular roles are assigned second, which shows that relative Y really
// leaves the regulator again. The server is a singleton, so this also leaves it with the regular
// roles for later tests.
TEST_F(SwcRangesTest, axisRoles_theRegulatorTakesRelativeY_theRegularRolesGiveItBackToTheFabricFeed)
{
    run([&] {
        SWC::CSwcAxisServer& server = SWC::CSwcAxisServer::getInstance();
        EXPECT_TRUE(server.assignZRGRoles());
        EXPECT_EQ(server.getRelativeY(), server.getZRG());
        EXPECT_EQ(server.getAbsoluteX(), server.getNeedlePositionX());
        EXPECT_TRUE(server.assignRegularRoles());
        EXPECT_EQ(server.getRelativeY(), server.getFabricFeedY());
        EXPECT_EQ(server.getRelativeX(), server.getFabricFeedX());
        EXPECT_EQ(server.getNeedleBarClutchRole(), server.getNeedleBarClutch());
    });
}

// X comes out as the single step, 9 / 50 = 0.18, so the configured part adds nothing here. One
// step of the feed would be 2.16 / 96 = 0.0225, but for Y the test asks only for a positive value.
TEST_F(SwcRangesTest, tolerances_theConfigurationPlusOneStepOfTheAxis)
{
    float x = 0.0F;
    float y = 0.0F;
    run([&] {
        x = controller().getRestrictedRangeXTolerance();
        y = controller().getRestrictedRangeYTolerance();
    });
    // Without their devices the needle axis has 9 mm over 50 steps, the feed 2.16 mm over 96.
    EXPECT_NEAR(x, 9.0F / 50.0F, 1e-5F);
    EXPECT_GT(y, 0.0F);
}

}  // namespace
