// The emulated points: readings, the latch and edge history of the digital inputs, writes, clones, and the machine position's walk.
#include "NetworkFixture.h"

#include "IOPI/IAnalogInput.h"
#include "IOPI/IAnalogOutput.h"
#include "IOPI/IDigitalInput.h"
#include "IOPI/IDigitalOutput.h"
#include "IOPI/IInterruptCB.h"
#include "IOPI/IIOPointMGR.h"
#include "IOPMgr/CIOPointMGR.h"
#include "PFE/CEmulatedPoints.h"
#include "PFE/CMachinePositionInputPoint.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

namespace emulatortest {

namespace {

// Counts the interrupts and keeps the positions in the order they were told. The members have no
// lock, so tests read them after the changes are over and any second thread has been joined.
class CRecordingCB : public IOPI::IInterruptCB {
public:
    void onInterrupt() override { ++interrupts; }
    void onPosition(std::int32_t position, bool forward) override { positions.emplace_back(position, forward); }

    int interrupts{0};
    std::vector<std::pair<std::int32_t, bool>> positions;
};

// The range is 0 .. 1 and the value comes from the input "in" unless another name is given;
// `extra` is appended to the attributes, for kinds that need more than the common four.
std::string point(const std::string& key, const std::string& kind, const std::string& pointId,
                  const std::string& extra = "", const std::string& value = "in")
{
    return expression(key, kind,
                      attribute("PointId", "String", pointId) + attribute("Description", "String", "a point") +
                          attribute("RangeMin", "Unsigned", "0") + attribute("RangeMax", "Unsigned", "1") + extra,
                      reference("Value", value));
}

class EmulatedPointsTest : public NetworkFixture {
protected:
    void SetUp() override
    {
        NetworkFixture::SetUp();
        PFE::addEmulatorKinds();
        // Static because the manager keeps being used after this fixture object is destroyed; a
        // local one would leave the instance pointer dangling. A manager that is already set is
        // kept.
        static IOPMgr::CIOPointMGR points;
        if (IOPI::IIOPointMGR::getInstance() == nullptr) {
            IOPI::IIOPointMGR::setInstance(&points);
        }
    }
    void TearDown() override
    {
        // The manager outlives the test, so each point id used here is listed and removed if
        // present. A test that introduces a new id has to add it, or the name may still be taken
        // when the next test builds its network.
        for (const char* name : {"diPlain", "diLatch", "diPreload", "aiValue", "doLevel", "aoValue", "diPlainCopy",
                                 "diPlainCopy2", "IO_MachinePosition"}) {
            if (IOPI::IIOPointMGR::getInstance()->existsIOPoint(name)) {
                IOPI::IIOPointMGR::getInstance()->unregisterIOPoint(name);
            }
        }
        NetworkFixture::TearDown();
    }

    // Reads on the emulator thread. The start value -1 shows up in the comparison if the read
    // leaves its result untouched. For the inputs that remember, this call also uses up what they
    // remembered.
    std::int32_t readDigital(const std::string& name)
    {
        auto* input = dynamic_cast<IOPI::IDigitalInput*>(find(name));
        std::int32_t result = -1;
        runOn(m_thread, [&] { EXPECT_TRUE(input->read(result)); });
        return result;
    }

    // Points are read on the threads of their users while the network
    // changes on the emulator thread: `read` runs on a thread of its own
    // while "in" walks through `values`, and once more after the last one.
    void readWhileChanging(const std::function<void()>& read, const std::vector<double>& values)
    {
        // Atomics, since one thread sets each flag while the other polls it.
        std::atomic<bool> started{false};
        std::atomic<bool> done{false};
        std::thread reader([&] {
            started.store(true);
            while (!done.load()) {
                read();
            }
            // This read begins after `done` was seen, and `done` is set after the last change, so
            // it meets the final value. The tests rely on it when they compare the last reading.
            read();
        });
        // Without this wait, all the changes could be over before the reader had run once.
        while (!started.load()) {
            std::this_thread::yield();
        }
        for (const double value : values) {
            set("in", value);
        }
        done.store(true);
        // The join also makes the plain variables written by `read` visible to the test, which may
        // look at them from here on.
        reader.join();
    }
};

TEST_F(EmulatedPointsTest, InputsReadTheValueTruncatedTowardZero)
{
    ASSERT_TRUE(build(network(input("in", 3.9) + point("di", "DigitalInputPoint", "diPlain") +
                              point("ai", "AnalogInputPoint", "aiValue"))))
        << m_trace;
    std::int32_t analog = 0;
    auto* ai = dynamic_cast<IOPI::IAnalogInput*>(find("ai"));
    // 3.9 reads as 3, and further down -3.9 reads as -3, where rounding down would give -4. The
    // range 0 .. 1 does not limit a reading.
    EXPECT_EQ(readDigital("di"), 3);
    ASSERT_TRUE(ai->read(analog, 4));
    EXPECT_EQ(analog, 3);
    set("in", -3.9);
    EXPECT_EQ(readDigital("di"), -3);
    EXPECT_EQ(ai->getMaxRange(), 1);
    EXPECT_EQ(ai->getDescription(), "");
    // The manager hands out the expression itself. The cast brings both sides to the same base
    // class, so the pointers can be compared.
    EXPECT_EQ(IOPI::IIOPointMGR::getInstance()->getIOPoint("aiValue"), dynamic_cast<IOPI::IIOPoint*>(ai));
}

TEST_F(EmulatedPointsTest, InputsAreReadOnOtherThreadsWhileTheNetworkChanges)
{
    ASSERT_TRUE(build(network(input("in") + point("di", "DigitalInputPoint", "diPlain") +
                              point("ai", "AnalogInputPoint", "aiValue"))))
        << m_trace;
    auto* di = dynamic_cast<IOPI::IDigitalInput*>(find("di"));
    auto* ai = dynamic_cast<IOPI::IAnalogInput*>(find("ai"));
    std::int32_t digital = -1;
    std::int32_t analog = -1;
    readWhileChanging(
        [&] {
            // Called directly on the reader thread, not through `runOn`, because that is the
            // situation under test.
            EXPECT_TRUE(di->read(digital));
            EXPECT_TRUE(ai->read(analog, 1));
        },
        {1, 0, 1, 0, 1});
    // 1 is the last value that "in" took, and the final read came after it.
    EXPECT_EQ(digital, 1);
    EXPECT_EQ(analog, 1);
}

// The inputs that remember between reads are read on the pollers' threads,
// which do not hold the network lock: no edge or latched bit is lost.
TEST_F(EmulatedPointsTest, RememberingInputsAreReadOnOtherThreadsWhileTheNetworkChanges)
{
    ASSERT_TRUE(build(network(
        input("in") +
        point("latch", "DigitalInputPointWithAutoDelete", "diLatch", attribute("AutoDeleteMask", "Unsigned", "1")) +
        point("preload", "DigitalInputPointThreadPreload", "diPreload"))))
        << m_trace;
    auto* latch = dynamic_cast<IOPI::IDigitalInput*>(find("latch"));
    auto* preload = dynamic_cast<IOPI::IDigitalInput*>(find("preload"));
    std::int32_t latchSeen = 0;
    std::int32_t preloadSeen = 0;
    std::int32_t last = 0;
    readWhileChanging(
        [&] {
            std::int32_t value = 0;
            EXPECT_TRUE(latch->read(value));
            // Gathered with OR because a read clears the latched bit: the one read that sees it is
            // usually followed by others that give 0.
            latchSeen |= value;
            EXPECT_TRUE(preload->read(last));
            preloadSeen |= last;
        },
        {1, 0, 1, 0, 1});
    EXPECT_EQ(latchSeen, 1);
    // 8 stands for a rise and 16 for a fall since the previous read. "in" both rises and falls on
    // its way, so over all reads each bit must turn up at least once.
    EXPECT_EQ(preloadSeen & (8 | 16), 8 | 16);
    // The last reading is taken with "in" at 1, so its two low bits are set, whichever edges
    // earlier reads have already used up.
    EXPECT_EQ(last & 3, 3);
}

TEST_F(EmulatedPointsTest, DigitalInputsRememberWhatHappenedBetweenReads)
{
    ASSERT_TRUE(build(network(
        input("in") + point("di", "DigitalInputPoint", "diPlain") +
        point("latch", "DigitalInputPointWithAutoDelete", "diLatch", attribute("AutoDeleteMask", "Unsigned", "1")) +
        point("preload", "DigitalInputPointThreadPreload", "diPreload"))))
        << m_trace;
    CRecordingCB callback;
    CRecordingCB other;
    auto* di = dynamic_cast<IOPI::IDigitalInput*>(find("di"));
    ASSERT_TRUE(di->registerInterruptCB(&callback));
    // Unregistering a callback that is not the registered one fails and leaves the registered one
    // in place, which the count of 2 below confirms.
    EXPECT_FALSE(di->unregisterInterruptCB(&other));
    readDigital("preload");  // the history since the start

    set("in", 1);
    set("in", 0);
    EXPECT_EQ(readDigital("di"), 0);
    // One interrupt for the rise and one for the fall.
    EXPECT_EQ(callback.interrupts, 2);  // the callback stayed
    // The pulse is over, yet all of it is in the reading: was high 2, was low 4, rise 8 and fall
    // 16 make 30. The bit for the present level, 1, is missing because "in" is 0 again.
    EXPECT_EQ(readDigital("preload"), 30);
    // The history was used up by the read before; what remains is the steady low level, 4.
    EXPECT_EQ(readDigital("preload"), 4);
    // The latch still shows the pulse although "in" is back at 0, and this read deletes the bit
    // named by "AutoDeleteMask".
    EXPECT_EQ(readDigital("latch"), 1);
    EXPECT_EQ(readDigital("latch"), 0);

    set("in", 1);
    // Level 1, was high 2, was low 4 and rise 8 make 15. With no further change the next read
    // gives 1 + 2 = 3.
    EXPECT_EQ(readDigital("preload"), 15);
    EXPECT_EQ(readDigital("preload"), 3);
    EXPECT_EQ(readDigital("latch"), 1);
    // "in" is still 1 here: a level that merely stays high does not set the deleted bit again; it
    // takes a new change.
    EXPECT_EQ(readDigital("latch"), 0);
}

TEST_F(EmulatedPointsTest, InputsThatCallAnInterruptCallbackLetItsOwnerUnregisterIt)
{
    ASSERT_TRUE(build(network(input("in") + point("di", "DigitalInputPoint", "diPlain") +
                              point("preload", "DigitalInputPointThreadPreload", "diPreload"))))
        << m_trace;
    for (const char* name : {"di", "preload"}) {
        SCOPED_TRACE(name);
        // The callbacks live for one pass of the loop, so the point must have let go of them
        // before the pass ends.
        CRecordingCB callback;
        CRecordingCB other;
        auto* input = dynamic_cast<IOPI::IDigitalInput*>(find(name));
        ASSERT_TRUE(input->registerInterruptCB(&callback));
        EXPECT_FALSE(input->unregisterInterruptCB(&other));
        EXPECT_TRUE(input->unregisterInterruptCB(&callback));
        set("in", 1);
        set("in", 0);
        // Both changes came after the unregistering, so neither may arrive. "in" ends at 0, which
        // gives the next point the same start.
        EXPECT_EQ(callback.interrupts, 0);
    }
}

// A written value (unsigned) within "RangeMin" .. "RangeMax" enters the
// network; one outside (such as -300 from a script, 4294966996 here) is
// refused with an Error line and the network keeps its value.
TEST_F(EmulatedPointsTest, WritesWithinTheRangeEnterTheNetwork_othersAreRefused)
{
    ASSERT_TRUE(
        build(network(expression("out", "AnalogOutputPoint",
                                 attribute("PointId", "String", "aoValue") + attribute("Description", "String", "") +
                                     attribute("RangeMin", "Unsigned", "0") +
                                     attribute("RangeMax", "Unsigned", "4095") + floatAttribute("InitialValue", 0)) +
                      probe("seen", "out"))))
        << m_trace;
    auto* out = dynamic_cast<IOPI::IAnalogOutput*>(find("out"));
    runOn(m_thread, [&] { EXPECT_TRUE(out->write(0)); });
    // Writing 0 was accepted, but the network already holds 0 and the probe is told about changes
    // alone.
    EXPECT_TRUE(probeOf("seen").reported.empty());
    // The upper end of the range belongs to it; 4096 below is the first value refused.
    runOn(m_thread, [&] { EXPECT_TRUE(out->write(4095U)); });
    ASSERT_EQ(probeOf("seen").reported.size(), 1U);
    EXPECT_EQ(probeOf("seen").reported.back(), 4095.0);
    // The trace goes to standard output, so it is captured around the refused writes and searched
    // afterwards.
    testing::internal::CaptureStdout();
    for (const std::uint32_t refused : {4096U, static_cast<std::uint32_t>(-300), 4294967295U}) {
        runOn(m_thread, [&] { EXPECT_FALSE(out->write(refused)) << refused; });
    }
    const std::string trace = testing::internal::GetCapturedStdout();
    // Still the one report of 4095: none of the three refused values reached the probe.
    EXPECT_EQ(probeOf("seen").reported.size(), 1U);
    EXPECT_NE(trace.find("PFE/Error/Default> IO-Point 'aoValue': value 4294966996 is outside its range 0 .. 4095 "
                         "and not set"),
              std::string::npos)
        << trace;
    EXPECT_EQ(out->getMaxRange(), 4095);
}

TEST_F(EmulatedPointsTest, ClonesListedFirstRegisterTheSameObjectAfterTheirSource)
{
    // "CloneOf" names the key of the source expression, "di", not its point id "diPlain". The
    // clones come first in the text, so their source is not there yet when they are read and their
    // registration has to wait for it.
    const std::string clone = expression(
        "aCopy", "ClonedIOPoint", attribute("PointId", "String", "diPlainCopy") + attribute("CloneOf", "String", "di"));
    const std::string clone2 =
        expression("bCopy", "ClonedIOPoint",
                   attribute("PointId", "String", "diPlainCopy2") + attribute("CloneOf", "String", "di"));
    ASSERT_TRUE(build(network(clone + clone2 + input("in") + point("di", "DigitalInputPoint", "diPlain")))) << m_trace;
    IOPI::IIOPointMGR& points = *IOPI::IIOPointMGR::getInstance();
    // Checked first because two missing points would compare equal as null pointers.
    ASSERT_NE(points.getIOPoint("diPlain"), nullptr);
    EXPECT_EQ(points.getIOPoint("diPlainCopy"), points.getIOPoint("diPlain"));
    EXPECT_EQ(points.getIOPoint("diPlainCopy2"), points.getIOPoint("diPlain"));
}

// Each case gets a new network through `start`, so a position or watch left by one case does not
// carry over to the next. The point has no "PointId" attribute; it registers as
// "IO_MachinePosition".
class MachinePositionTest : public EmulatedPointsTest {
protected:
    void start(double position)
    {
        // The old network goes before the name is cleared and a new point built, because one test
        // calls this several times while `TearDown` runs once, at its end.
        drop();
        if (IOPI::IIOPointMGR::getInstance()->existsIOPoint("IO_MachinePosition")) {
            IOPI::IIOPointMGR::getInstance()->unregisterIOPoint("IO_MachinePosition");
        }
        ASSERT_TRUE(build(network(input("in", position) + expression("pos", "MachinePositionInputPoint",
                                                                     attribute("Description", "String", "shaft") +
                                                                         attribute("RangeMin", "Unsigned", "0") +
                                                                         attribute("RangeMax", "Unsigned", "359"),
                                                                     reference("Value", "in")))))
            << m_trace;
        m_point = dynamic_cast<PFE::CMachinePositionInputPoint*>(find("pos"));
        // Watched after the build, so the starting position is not reported. 10 and 350 lie on
        // either side of zero, 180 and 181 on either side of the half turn where the direction
        // changes.
        m_point->watchPosition(10);
        m_point->watchPosition(350);
        m_point->watchPosition(180);
        m_point->watchPosition(181);
        m_point->setPositionCB(&m_callback);
    }

    PFE::CMachinePositionInputPoint* m_point{nullptr};
    CRecordingCB m_callback;
};

TEST_F(MachinePositionTest, ReportsTheWatchedPositionsAlongTheShorterArc)
{
    using Reports = std::vector<std::pair<std::int32_t, bool>>;
    struct Case {
        double from;
        double to;
        Reports expected;
    };
    // 355 to 15 is -340, taken as +20 through zero, so 10 is told forward and 350 is not met. 0 to
    // 181 becomes -179, so the shaft runs backward past 350 and ends on 181 without touching 180.
    const Case cases[] = {
        {355, 15, {{10, true}}},
        {15, 355, {{10, false}}},
        {0, 180, {{10, true}, {180, true}}},     // half a turn keeps its sign
        {0, 181, {{350, false}, {181, false}}},  // the target itself is reported
        {10, 12, {}},                            // the start is not
        {355, 375, {{10, true}}},                // beyond the circle: reduced first
    };
    for (const Case& c : cases) {
        start(c.from);
        set("in", c.to);
        EXPECT_EQ(m_callback.positions, c.expected) << c.from << " -> " << c.to;
        std::int32_t position = -1;
        ASSERT_TRUE(m_point->read(position));
        // The position read is reduced as well: 375 reads as 15.
        EXPECT_EQ(position, static_cast<std::int32_t>(c.to) % 360);
        // The callback object is shared by the cases, so its list is emptied for the next one.
        m_callback.positions.clear();
    }
    EXPECT_EQ(IOPI::IIOPointMGR::getInstance()->getIOPoint("IO_MachinePosition"),
              static_cast<IOPI::IIOPoint*>(m_point));
}

TEST_F(MachinePositionTest, IsReadOnOtherThreadsWhileTheShaftTurns)
{
    start(0);
    std::int32_t position = -1;
    readWhileChanging([&] { EXPECT_TRUE(m_point->read(position)); }, {90, 180, 270, 0, 45});
    EXPECT_EQ(position, 45);
}

// A user of the shaft told a position reads the shaft at least that far, and a
// position it watches while the shaft is on its way is told when the shaft
// reaches it: a window registering at a needle stop learns the shaft's state
// from the one or the other, never from neither.
TEST_F(MachinePositionTest, APositionToldIsRead_andOneWatchedOnTheWayIsToldWhenReached)
{
    // Calls back into the point from inside `onPosition`, once to read and once to watch. A point
    // that told positions while holding a lock which those calls also take, and which cannot be
    // taken twice, would hang here.
    class CWatchingCB : public IOPI::IInterruptCB {
    public:
        explicit CWatchingCB(PFE::CMachinePositionInputPoint& point) : m_point(point) {}
        void onInterrupt() override {}
        void onPosition(std::int32_t position, bool forward) override
        {
            std::int32_t read = -1;
            EXPECT_TRUE(m_point.read(read));
            told.emplace_back(position, forward, read);
            if (position == 10) {
                // 12 lies ahead of 10 when turning forward and 8 when turning backward, so the
                // added position is still to come in the same move.
                m_point.watchPosition(forward ? 12 : 8);
            }
        }
        // The position told, its direction and the position read then.
        std::vector<std::tuple<std::int32_t, bool, std::int32_t>> told;

    private:
        PFE::CMachinePositionInputPoint& m_point;
    };
    using Told = std::vector<std::tuple<std::int32_t, bool, std::int32_t>>;
    struct Case {
        double from;
        double to;
        Told expected;
    };
    // From 5 to 15 the point tells 10 while reading 10, not the target 15; then 12, added during
    // that call, is told while reading 12.
    const Case cases[] = {
        {5, 15, {{10, true, 10}, {12, true, 12}}},
        {15, 5, {{10, false, 10}, {8, false, 8}}},
        {355, 20, {{10, true, 10}, {12, true, 12}}},
    };
    for (const Case& c : cases) {
        start(c.from);
        m_point->unwatchPosition(8);
        m_point->unwatchPosition(12);
        CWatchingCB callback(*m_point);
        m_point->setPositionCB(&callback);
        set("in", c.to);
        EXPECT_EQ(callback.told, c.expected) << c.from << " -> " << c.to;
        std::int32_t position = -1;
        ASSERT_TRUE(m_point->read(position));
        EXPECT_EQ(position, static_cast<std::int32_t>(c.to));
        // `callback` ends with this pass of the loop, so the point is given one that lives longer
        // before that.
        m_point->setPositionCB(&m_callback);
    }
}

// The shaft's users watch positions and change the callback on their own
// threads while the emulator turns it.
TEST_F(MachinePositionTest, PositionsAreWatchedOnOtherThreadsWhileTheShaftTurns)
{
    start(0);
    CRecordingCB other;
    std::int32_t round = 0;
    readWhileChanging(
        [&] {
            // Far positions first: the watched list grows while it is walked.
            m_point->watchPosition(300 + round % 40);
            m_point->unwatchPosition(300 + round % 40);
            // Swaps the callback every round, so the shaft may tell either one. How many positions
            // each receives depends on timing and is not compared.
            m_point->setPositionCB(round % 2 == 0 ? &other : &m_callback);
            ++round;
        },
        {90, 180, 270, 0, 45});
    // The last round may have left `other` in place, and reports from the turning may still be in
    // the list; both are reset for the exact comparison.
    m_point->setPositionCB(&m_callback);
    m_callback.positions.clear();
    set("in", 179);
    set("in", 181);
    // The shaft goes from 45 to 179 without passing a watched position, then meets 180 and 181.
    // This shows that the original watches survived the concurrent changes to the list.
    EXPECT_EQ(m_callback.positions, (std::vector<std::pair<std::int32_t, bool>>{{180, true}, {181, true}}));
}

}  // namespace

}  // namespace emulatortest
