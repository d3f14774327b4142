// The emulated stepper: ramp-driven moves, moves with an end condition, microstep moves, the stop condition and timing records.
#include "NetworkFixture.h"

#include "IOPI/CStepperRampStrategyCalculatedRamp.h"
#include "IOPI/CStepperRampStrategyRoot.h"
#include "IOPI/CStepperRampStrategySetCurrentTable.h"
#include "IOPI/CStepperRampStrategySimpleRamp.h"
#include "IOPI/CStepperRampStrategyUseCurrentTable.h"
#include "IOPI/CStepperRampStrategyUseStepDivisor.h"
#include "IOPI/IDigitalInput.h"
#include "IOPI/IInterruptCB.h"
#include "IOPI/IIOPointMGR.h"
#include "IOPI/IOPointCasts.h"
#include "IOPMgr/CIOPointMGR.h"
#include "PFE/CEmulatedPoints.h"
#include "PFE/CStepperOutputPoint.h"
#include "PFEI/CMsgPFEItemValueChanged.h"
#include "SYMI/CTokenRef.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/TraceTypes.h"

#include <gtest/gtest.h>

#include <numeric>
#include <thread>
#include <utility>
#include <vector>

namespace emulatortest {

namespace {

using IOPI::IStepperRampStrategy;

// Reads 0 until `risesAtRead` reads were made, 1 from then on.
class CStepInput : public IOPI::IDigitalInput {
public:
    explicit CStepInput(int risesAtRead) : m_risesAtRead(risesAtRead) {}
    std::int32_t getMaxRange() override { return 1; }
    std::int32_t getMinRange() override { return 0; }
    bool read(std::int32_t& value) override
    {
        ++reads;
        value = reads >= m_risesAtRead ? 1 : 0;
        return true;
    }
    bool registerInterruptCB(IOPI::IInterruptCB* /*callback*/) override { return true; }

    int reads{0};

private:
    int m_risesAtRead;
};

class CDoneCB : public IOPI::IInterruptCB, public IOPI::IStepper::IStepperMotionDoneCB {
public:
    void onInterrupt() override { ++interrupts; }
    void onMotionDone(std::int32_t result, std::int32_t stepsAfterCondition) override
    {
        done.emplace_back(result, stepsAfterCondition);
    }

    int interrupts{0};
    std::vector<std::pair<std::int32_t, std::int32_t>> done;
};

// A ramp that hands over a 16-word table, selects it, sets `divisor`
// (none for 0) and then runs `ramp`.
IStepperRampStrategy::Ptr tabled(std::uint16_t divisor, const IStepperRampStrategy::Ptr& ramp)
{
    auto root = MMU::makeRc<IOPI::CStepperRampStrategyRoot>();
    std::vector<std::int32_t> table(16);
    std::iota(table.begin(), table.end(), 100);
    root->addChild(MMU::makeRc<IOPI::CStepperRampStrategySetCurrentTable>(0, table));
    root->addChild(MMU::makeRc<IOPI::CStepperRampStrategyUseCurrentTable>(0));
    if (divisor != 0) {
        root->addChild(MMU::makeRc<IOPI::CStepperRampStrategyUseStepDivisor>(divisor));
    }
    root->addChild(ramp);
    return root;
}

IStepperRampStrategy::Ptr simple(std::size_t steps)
{
    return MMU::makeRc<IOPI::CStepperRampStrategySimpleRamp>(std::vector<std::uint16_t>(steps, 1000));
}

std::string stepper(double minValue, double maxValue, std::int32_t synchStep = 0)
{
    return expression("stepper", "StepperOutputPoint",
                      attribute("PointId", "String", "stTest") + attribute("Description", "String", "a stepper") +
                          attribute("RangeMin", "UnsignedInteger", "0") +
                          attribute("RangeMax", "UnsignedInteger", "100") +
                          attribute("SynchStep", "UnsignedInteger", std::to_string(synchStep)) +
                          floatAttribute("Reduction", 1.0) + floatAttribute("InitialValue", 0.0) +
                          floatAttribute("MinValue", minValue) + floatAttribute("MaxValue", maxValue));
}

class StepperPointTest : public NetworkFixture {
protected:
    void SetUp() override
    {
        NetworkFixture::SetUp();
        PFE::addEmulatorKinds();
        static IOPMgr::CIOPointMGR points;
        if (IOPI::IIOPointMGR::getInstance() == nullptr) {
            IOPI::IIOPointMGR::setInstance(&points);
        }
    }
    void TearDown() override
    {
        if (IOPI::IIOPointMGR::getInstance()->existsIOPoint("stTest")) {
            IOPI::IIOPointMGR::getInstance()->unregisterIOPoint("stTest");
        }
        NetworkFixture::TearDown();
    }

    PFE::CStepperOutputPoint& load(double minValue = -100.0, double maxValue = 100.0)
    {
        EXPECT_TRUE(build(network(stepper(minValue, maxValue) + probe("seen", "stepper")))) << m_trace;
        return *dynamic_cast<PFE::CStepperOutputPoint*>(find("stepper"));
    }
    const std::vector<double>& seen() { return probeOf("seen").reported; }
};

struct SMotionCase {
    std::uint16_t divisor;
    std::int32_t steps;
    double maxValue;
    double position;
    std::int32_t phase;
    std::size_t pushed;
};

class StepperMotionTest : public StepperPointTest, public ::testing::WithParamInterface<SMotionCase> {};

TEST_P(StepperMotionTest, everyStepMovesPhaseAndPositionByTheDivisor)
{
    const SMotionCase& c = GetParam();
    PFE::CStepperOutputPoint& point = load(-100.0, c.maxValue);
    CDoneCB done;
    point.setMotionStrategy(tabled(c.divisor, simple(static_cast<std::size_t>(c.steps < 0 ? -c.steps : c.steps))));
    ASSERT_TRUE(point.prepareMove(c.steps, 100000));
    EXPECT_TRUE(point.executeMotion(&done));
    EXPECT_EQ(done.interrupts, 1);
    EXPECT_DOUBLE_EQ(point.getPosition(), c.position);
    EXPECT_EQ(point.getPhase(), c.phase);
    EXPECT_EQ(seen().size(), c.pushed);
}

INSTANTIATE_TEST_SUITE_P(Table, StepperMotionTest,
                         ::testing::Values(
                             // 8 full steps: 32 phase units, two electrical cycles.
                             SMotionCase{1, 8, 100.0, 2.0, 0, 8}, SMotionCase{2, 8, 100.0, 1.0, 0, 8},
                             // No divisor: one unit per step.
                             SMotionCase{0, 8, 100.0, 0.5, 8, 8}, SMotionCase{1, -3, 100.0, -0.75, 4, 3},
                             // The position stops at MaxValue while the steps go on.
                             SMotionCase{1, 8, 1.0, 1.0, 0, 4}));

TEST_F(StepperPointTest, aMotionWithoutDivisorTellsTheDefaultOnce)
{
    PFE::CStepperOutputPoint& point = load();
    const std::int32_t level = TCSI::Channel::PFE.getCurrentLevel();
    TCSI::Channel::PFE.setCurrentLevel(TCSI::kInfo);
    testing::internal::CaptureStdout();
    point.setMotionStrategy(tabled(0, simple(5)));
    ASSERT_TRUE(point.prepareMove(5, 0));
    EXPECT_TRUE(point.executeMotion(nullptr));
    const std::string trace = testing::internal::GetCapturedStdout();
    TCSI::Channel::PFE.setCurrentLevel(level);
    const std::string line = "Stepdivisor not set. Default 4";
    const std::size_t first = trace.find(line);
    EXPECT_NE(first, std::string::npos) << trace;
    EXPECT_EQ(trace.find(line, first + 1), std::string::npos) << trace;
}

TEST_F(StepperPointTest, withoutAStrategyNothingIsPreparedOrRun)
{
    PFE::CStepperOutputPoint& point = load();
    EXPECT_FALSE(point.prepareMove(8, 0));
    EXPECT_FALSE(point.executeMotion(nullptr));
    EXPECT_FALSE(point.executeMove(0, nullptr, nullptr));
    IOPI::IIOPoint* registered = IOPI::IIOPointMGR::getInstance()->getIOPoint("stTest");
    EXPECT_EQ(registered, static_cast<IOPI::IIOPoint*>(&point));
    EXPECT_EQ(IOPI::toStepper(registered), static_cast<IOPI::IStepper*>(&point));
}

// The axis from -100 to 100 at reduction 1 holds 200 x 16 phase units: a
// longer move is refused at once with an Error line, whatever the strategy.
TEST_F(StepperPointTest, aMoveLongerThanTheAxisIsRefusedBeforeItsRampIsMade)
{
    PFE::CStepperOutputPoint& point = load();
    point.setMotionStrategy(tabled(1, simple(5)));
    const struct {
        std::int32_t steps;
        bool accepted;
    } cases[] = {{3200, true},   {-3200, true},       {3201, false},
                 {-3201, false}, {2000000000, false}, {-2147483647 - 1, false}};
    for (const auto& c : cases) {
        testing::internal::CaptureStdout();
        EXPECT_EQ(point.prepareMove(c.steps, 0), c.accepted) << c.steps;
        const std::string trace = testing::internal::GetCapturedStdout();
        const std::string line = "PFE/Error/Default> StepperOutputPoint 'stTest': a move of " +
                                 std::to_string(c.steps) + " steps is beyond its axis of 3200 quarter steps";
        EXPECT_EQ(trace.find(line) != std::string::npos, !c.accepted) << trace;
    }
    EXPECT_DOUBLE_EQ(point.getPosition(), 0.0);
}

TEST_F(StepperPointTest, aRampThatMissesTheStepsFailsExecuteMoveBeforeMovingAndExecuteMotionAfter)
{
    PFE::CStepperOutputPoint& point = load();
    CDoneCB done;
    point.setMotionStrategy(tabled(1, simple(19)));
    ASSERT_TRUE(point.prepareMove(20, 0));
    EXPECT_FALSE(point.executeMove(0, nullptr, &done));
    EXPECT_DOUBLE_EQ(point.getPosition(), 0.0);
    EXPECT_TRUE(done.done.empty());

    ASSERT_TRUE(point.prepareMove(20, 0));
    EXPECT_FALSE(point.executeMotion(&done));
    EXPECT_DOUBLE_EQ(point.getPosition(), 19 * 0.25);
    EXPECT_EQ(done.interrupts, 0);
}

TEST_F(StepperPointTest, anEdgeDuringExecuteMoveJumpsToTheDeceleration)
{
    PFE::CStepperOutputPoint& point = load();
    CDoneCB done;
    // The first read is the level before the move; the third step sees 1.
    CStepInput input(4);
    point.setMotionStrategy(tabled(1, MMU::makeRc<IOPI::CStepperRampStrategyCalculatedRamp>(1000, 100)));
    ASSERT_TRUE(point.prepareMove(20, 0));
    ASSERT_TRUE(point.executeMove(IOPI::IStepper::kEdgeRising, &input, &done));
    // Steps 1 to 3, then the last two of the ramp (600, 1000).
    ASSERT_EQ(done.done.size(), 1U);
    EXPECT_EQ(done.done[0], std::make_pair(1, -2));
    EXPECT_DOUBLE_EQ(point.getPosition(), 5 * 0.25);

    ASSERT_TRUE(point.prepareMove(-20, 0));
    CStepInput backward(4);
    ASSERT_TRUE(point.executeMove(IOPI::IStepper::kEdgeRising, &backward, &done));
    EXPECT_EQ(done.done.back(), std::make_pair(1, 2));
    EXPECT_DOUBLE_EQ(point.getPosition(), 0.0);
}

TEST_F(StepperPointTest, executeMoveWithoutAnEdgeRunsTheWholeRampAndRefusesWhatItCannotReplay)
{
    PFE::CStepperOutputPoint& point = load();
    CDoneCB done;
    point.setMotionStrategy(tabled(1, simple(6)));
    ASSERT_TRUE(point.prepareMove(6, 0));
    ASSERT_TRUE(point.executeMove(0, nullptr, &done));
    EXPECT_EQ(done.done.back(), std::make_pair(1, 0));
    EXPECT_DOUBLE_EQ(point.getPosition(), 1.5);

    // An edge condition needs an input.
    ASSERT_TRUE(point.prepareMove(6, 0));
    EXPECT_FALSE(point.executeMove(IOPI::IStepper::kEdgeRising, nullptr, &done));
    // Steps without a current table cannot be replayed.
    point.setMotionStrategy(simple(6));
    ASSERT_TRUE(point.prepareMove(6, 0));
    EXPECT_FALSE(point.executeMove(0, nullptr, &done));
    // A divisor of 8 does not fit a 16-word table.
    point.setMotionStrategy(tabled(8, simple(6)));
    ASSERT_TRUE(point.prepareMove(6, 0));
    EXPECT_FALSE(point.executeMove(0, nullptr, &done));
    EXPECT_DOUBLE_EQ(point.getPosition(), 1.5);
    EXPECT_EQ(done.done.size(), 1U);
}

// An axis's runner and a host script may drive the same stepper at once:
// each move runs whole, on the strategy prepared last.
TEST_F(StepperPointTest, movesFromTwoThreadsAtOnceKeepThePointWithinItsRange)
{
    PFE::CStepperOutputPoint& point = load(-10.0, 10.0);
    const auto drive = [&point](bool replay) {
        CDoneCB done;
        for (int round = 0; round < 30; ++round) {
            const std::int32_t steps = round % 2 == 0 ? 8 : -8;
            point.setMotionStrategy(tabled(1, simple(8)));
            if (!point.prepareMove(steps, 0)) {
                continue;
            }
            if (replay) {
                point.executeMove(0, nullptr, &done);
            } else {
                point.executeMotion(&done);
            }
        }
    };
    std::thread runner(drive, false);
    std::thread script(drive, true);
    runner.join();
    script.join();
    EXPECT_GE(point.getPosition(), -10.0);
    EXPECT_LE(point.getPosition(), 10.0);
    EXPECT_GE(point.getPhase(), 0);
    EXPECT_LT(point.getPhase(), 16);
}

TEST_F(StepperPointTest, thePhaseSetsThePositionNearestToIt)
{
    PFE::CStepperOutputPoint& point = load();
    point.setPhase(3);
    point.syncPositionToPhase();
    EXPECT_DOUBLE_EQ(point.getPosition(), 3.0 / 16);
    // Phase 15 from position 3/16: 4 units back rather than 12 forward.
    point.setPhase(15);
    point.syncPositionToPhase();
    EXPECT_DOUBLE_EQ(point.getPosition(), -1.0 / 16);
}

TEST_F(StepperPointTest, aSynchronisedPositionBeyondTheRangeTakesTheOneACycleAway)
{
    ASSERT_TRUE(build(network(stepper(0.0, 1.0, 0)))) << m_trace;
    auto& point = *dynamic_cast<PFE::CStepperOutputPoint*>(find("stepper"));
    point.setPhase(15);
    point.syncPositionToPhase();
    EXPECT_DOUBLE_EQ(point.getPosition(), 15.0 / 16);
}

struct SMicrostepCase {
    std::int32_t mode;
    std::vector<double> positions;
};

class MicrostepTest : public StepperPointTest, public ::testing::WithParamInterface<SMicrostepCase> {};

TEST_P(MicrostepTest, runStepsMovesDoubleUnitsFromEvenPhasesUnlessSingleIsAsked)
{
    PFE::CStepperOutputPoint& point = load();
    CDoneCB done;
    EXPECT_EQ(point.prepareSteps(5, GetParam().mode, true, 0), 80U);
    EXPECT_TRUE(point.setDoneCB(&done));
    point.runSteps();
    EXPECT_EQ(point.getPhase(), 5);
    EXPECT_EQ(seen(), GetParam().positions);
    EXPECT_EQ(done.interrupts, 1);
}

INSTANTIATE_TEST_SUITE_P(Table, MicrostepTest,
                         ::testing::Values(SMicrostepCase{0, {2.0 / 16, 4.0 / 16, 5.0 / 16}},
                                           SMicrostepCase{2, {1.0 / 16, 2.0 / 16, 3.0 / 16, 4.0 / 16, 5.0 / 16}}));

TEST_F(StepperPointTest, theStopConditionEndsTheMoveAndSkipsTheWiggle)
{
    PFE::CStepperOutputPoint& point = load();
    CDoneCB done;
    CStepInput input(4);
    point.setStopCondition(IOPI::IStepper::kEdgeRising, &input);
    point.prepareSteps(5, 2, true, 3);
    point.setDoneCB(&done);
    point.runSteps();
    EXPECT_EQ(point.getPhase(), 2);
    EXPECT_EQ(done.interrupts, 1);

    // Without a condition every unit and the wiggle run: 5 on, 3 on, 3 back.
    point.setStopCondition(IOPI::IStepper::kEdgeNone, nullptr);
    point.prepareSteps(5, 2, true, 3);
    point.runSteps();
    EXPECT_EQ(point.getPhase(), 7);
    EXPECT_EQ(seen().size(), 2U + 11U);

    // A rising edge without an input stops at once.
    point.setStopCondition(IOPI::IStepper::kEdgeRising, nullptr);
    point.prepareSteps(5, 2, true, 0);
    point.runSteps();
    EXPECT_EQ(point.getPhase(), 7);
    EXPECT_EQ(done.interrupts, 3);
}

TEST_F(StepperPointTest, aStepListMovesTheModesUnitsPerEntryAndRepetition)
{
    PFE::CStepperOutputPoint& point = load();
    CDoneCB done;
    EXPECT_TRUE(point.executeStepList(&done, {7, 8, 9}, 1, 0, true, 2, true, 1, 0, 0));
    EXPECT_EQ(point.getPhase(), 13);
    EXPECT_EQ(done.interrupts, 1);
    point.setDoneCB(&done);
    EXPECT_TRUE(point.executeStepListWithDoneCB({1}, 0, 0, false, 1, false, 0, 0, 0));
    EXPECT_EQ(point.getPhase(), 9);
    EXPECT_EQ(done.interrupts, 2);
}

// The panel's side of an item "Position", handed every report as it is sent
// (like the fabric on the simulator panel).
class CPositionPanel : public PFEI::CMsgPFEItemValueChanged::CMsgPFEItemValueChangedReceiver {
public:
    CPositionPanel()
    {
        setSynchronous(true);
        PFEI::CMsgPFEItemValueChanged::enterReceiver("Position", this, true);
    }
    void onMsgPFEItemValueChanged(const PFEI::CMsgPFEItemValueChanged& message) override
    {
        seen.push_back(message.getValue());
    }
    std::vector<double> seen;
};

// At the end of each move: the reports the panel had then and the position.
class CReportsAtTheEnd : public IOPI::IInterruptCB, public IOPI::IStepper::IStepperMotionDoneCB {
public:
    CReportsAtTheEnd(const CPositionPanel& panel, PFE::CStepperOutputPoint& point) : m_panel(panel), m_point(point) {}
    void onInterrupt() override { record(); }
    void onMotionDone(std::int32_t /*result*/, std::int32_t /*stepsAfterCondition*/) override { record(); }

    std::vector<std::size_t> reports;
    std::vector<double> positions;

private:
    void record()
    {
        reports.push_back(m_panel.seen.size());
        positions.push_back(m_point.getPosition());
    }
    const CPositionPanel& m_panel;
    PFE::CStepperOutputPoint& m_point;
};

// The network follows every step, the panel hears the position a move ended
// at, once, before the move's callback; a move that ends where it began
// tells the panel nothing.
TEST_F(StepperPointTest, theItemsOfAMoveReportOnceWhenItEnds)
{
    const std::string item =
        expression("shown", "FloatingOutputItem",
                   attribute("ItemId", "String", "Position") + attribute("Description", "String", "Position") +
                       floatAttribute("Factor", 1) + floatAttribute("RangeMin", -100) +
                       floatAttribute("RangeMax", 100) + attribute("Unit", "String", "mm"),
                   reference("Value", "stepper"));
    ASSERT_TRUE(build(network(stepper(-100.0, 100.0) + probe("seen", "stepper") + item))) << m_trace;
    auto& point = *dynamic_cast<PFE::CStepperOutputPoint*>(find("stepper"));
    auto panel = makeOn<CPositionPanel>(m_thread);
    CReportsAtTheEnd done(*panel, point);
    runOn(m_thread, [&] {
        m_network->announceItems(SYMI::CTokenRef());
        point.setMotionStrategy(tabled(1, simple(8)));
        ASSERT_TRUE(point.prepareMove(8, 0));
        ASSERT_TRUE(point.executeMotion(&done));
        point.setMotionStrategy(tabled(1, simple(4)));
        ASSERT_TRUE(point.prepareMove(-4, 0));
        ASSERT_TRUE(point.executeMove(0, nullptr, &done));
        point.setStopCondition(IOPI::IStepper::kEdgeNone, nullptr);
        point.setDoneCB(&done);
        point.prepareSteps(5, 2, true, 3);
        point.runSteps();
        EXPECT_TRUE(point.executeStepList(&done, {7, 8, 9}, 1, 0, true, 2, false, 0, 0, 0));
        // Only a wiggle: two units on and back.
        point.prepareSteps(0, 2, true, 2);
        point.runSteps();
    });
    EXPECT_EQ(seen().size(), 8U + 4U + 11U + 6U + 4U);
    EXPECT_EQ(done.reports, (std::vector<std::size_t>{1, 2, 3, 4, 4}));
    ASSERT_EQ(panel->seen.size(), 4U);
    for (std::size_t move = 0; move < panel->seen.size(); ++move) {
        EXPECT_DOUBLE_EQ(panel->seen[move], done.positions[move]) << move;
    }
    EXPECT_DOUBLE_EQ(done.positions[0], 2.0);
    EXPECT_DOUBLE_EQ(done.positions[1], 1.0);
    destroyOn(m_thread, panel);
}

TEST_F(StepperPointTest, stepTimesFollowTheTimingRecords)
{
    PFE::CStepperOutputPoint& point = load();
    // 100 µs is 412 ticks, which make 99 µs; half a period is 49 µs.
    point.addTimingRecord({{}, {}, 100000});
    EXPECT_EQ(point.getStepStartTimes(), (std::vector<std::uint32_t>{0}));
    EXPECT_EQ(point.getStepTime(0, 1, 0, 3), 5U * 49U);
    // Beyond the table each step adds the record's period in µs.
    EXPECT_EQ(point.getStepStartTime(3), 300U);

    // A record with an acceleration waits as pending: the table grows to its
    // four steps at the current record's period, and beyond it the pending
    // record's period counts.
    point.addTimingRecord({{2000000, 1000000}, {1500000}, 500000});
    EXPECT_EQ(point.getStepStartTimes(), (std::vector<std::uint32_t>{0, 100, 200, 300}));
    EXPECT_EQ(point.getStepStartTime(5), 300U + 2 * 500U);
}

}  // namespace

}  // namespace emulatortest
