// The Corvel hoop side: the hoop-type detection's run through its scan windows, the hoop object's choice of the hoop, the stored per-hoop offsets and the driver's ramp strategies.
#include "CorvelTestDoubles.h"
#include "support/CObjectTextPersistence.h"
#include "support/CStateRecorder.h"
#include "support/FileBytes.h"
#include "support/MessageThreadsFixture.h"

#include "BTI/CByteArray.h"
#include "CCVI/CMsgCCVConditionItemStateChanged.h"
#include "EBYI/IEbyHoop.h"
#include "EMMCmdCorvel/CEbyHoopCorvel.h"
#include "EMMCmdCorvel/CEbyHoopPositionOffsets.h"
#include "EMMCmdCorvel/CGetHoopTypeCorvel.h"
#include "EMMCmdCorvel/CModuleCorvel.h"
#include "EMMCmdCorvel/ICommandCB.h"
#include "EXYI/CMsgEXYMoveStateChanged.h"
#include "EXYI/CMsgEXYMoveToPositionMm.h"
#include "EXYI/CMsgEXYStepperStrategy.h"
#include "EXYI/IEmbroideryXYPositionMGR.h"
#include "HGD/CHoop.h"
#include "HGD/CHoopMgr.h"
#include "IOPI/IDigitalInput.h"
#include "PARI/CCurrentValueTable.h"
#include "PARI/CMsgPARParameterChanged.h"
#include "PARI/CParameter.h"
#include "PARI/CVariant.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace {

using Lines = std::vector<std::string>;
using Mm = PARI::CNullableValue<double>;

// Writes a coordinate with one decimal, so that positions reached by adding up steps compare as
// text without floating-point noise. A null coordinate becomes "-": "move - -20.0 2" is a move in
// Y alone.
std::string mm(const Mm& value)
{
    if (value.isNull()) {
        return "-";
    }
    char text[32];
    std::snprintf(text, sizeof(text), "%.1f", value.m_value);
    return text;
}

// The XY positioning as the detection sees it: every move arrives at once
// (a report of the target, an axis without target keeping its place), and
// the strategies and moves asked for are lines.
class CArrivingPositioning : public EXYI::CMsgEXYMoveToPositionMm::CMsgEXYMoveToPositionMmReceiver,
                             public EXYI::CMsgEXYStepperStrategy::CMsgEXYStepperStrategyReceiver,
                             public EXYI::CMsgEXYMoveStateChanged::CMsgEXYMoveStateChangedSender,
                             public PARI::CMsgPARParameterChanged::CMsgPARParameterChangedReceiver {
public:
    CArrivingPositioning()
    {
        // Listening to these two ids is what makes the published offsets appear as "offset" lines;
        // the tests see X under 133 and Y under 134.
        setListening(EMMCmdCorvel::CEbyHoopPositionOffsets::kModuleCorrectionOffsetXId, true);
        setListening(EMMCmdCorvel::CEbyHoopPositionOffsets::kModuleCorrectionOffsetYId, true);
    }
    void onMsgEXYMoveToPositionMm(const EXYI::CMsgEXYMoveToPositionMm& message) override
    {
        add("move " + mm(message.getPositionX()) + " " + mm(message.getPositionY()) + " " +
            std::to_string(message.getBehavior()));
        if (!message.getPositionX().isNull()) {
            m_x = message.getPositionX().m_value;
        }
        if (!message.getPositionY().isNull()) {
            m_y.store(message.getPositionY().m_value);
        }
        // The position is taken over even when arriving is switched off; only the report is
        // withheld. A caller waiting for the report then waits on, while getY() already gives the
        // target.
        if (m_arriving) {
            sendMsgEXYMoveStateChanged(Mm(m_x), Mm(m_y.load()));
        }
    }
    void onMsgEXYStepperStrategy(const EXYI::CMsgEXYStepperStrategy& message) override
    {
        add("strategy " + std::to_string(message.getStepperStrategy()));
    }
    void onMsgPARParameterChanged(const PARI::CMsgPARParameterChanged& message) override
    {
        const PARI::CVariant* value = message.getParameter()->getValue();
        add("offset " + std::to_string(message.getParameter()->getId()) + " " +
            (value != nullptr ? std::to_string(value->getLong()) : std::string("-")));
    }
    Lines take()
    {
        // Taking swaps the log for an empty one under the lock, so each call returns just the
        // lines added since the previous one.
        std::lock_guard<std::mutex> guard(m_mutex);
        Lines lines;
        lines.swap(m_lines);
        return lines;
    }
    double getY() const { return m_y.load(); }
    void setArriving(bool arriving) { m_arriving = arriving; }

private:
    void add(const std::string& line)
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        m_lines.push_back(line);
    }
    std::mutex m_mutex;
    Lines m_lines;
    double m_x{0.0};
    // Atomic because the moves write it on the positioning's thread while the input reads it
    // through getY() from the detector's.
    std::atomic<double> m_y{0.0};
    bool m_arriving{true};
};

// The Y home sensor: active while the carriage stands within 0.2 mm of one of its marks.
class CMarkedInput : public IOPI::IDigitalInput {
public:
    // Keeps a reference, so the input must not be read once the positioning is destroyed.
    // TearDown() ensures this by destroying the detector, the input's reader, first.
    explicit CMarkedInput(const CArrivingPositioning& positioning) : m_positioning(positioning) {}
    bool read(std::int32_t& value) override
    {
        value = 0;
        for (const double mark : marks) {
            // The comparison is strict and narrower than the scan step of 0.5 mm. With a mark at
            // -21.5, the sample at -21.5 reads 1, and those at -22.0 and -21.0 are 0.5 away and
            // read 0.
            if (std::fabs(m_positioning.getY() - mark) < 0.2) {
                value = 1;
            }
        }
        return true;
    }
    // No interrupt is offered, so the level can be had only by calling read() at each position.
    bool registerInterruptCB(IOPI::IInterruptCB* /*callback*/) override { return false; }
    std::int32_t getMaxRange() override { return 1; }
    std::int32_t getMinRange() override { return 0; }

    std::vector<double> marks;

private:
    const CArrivingPositioning& m_positioning;
};

// Keeps each result in order, so a test can tell both the value and how often the detection called
// back. A run that ends without a result leaves the list empty.
class CResult : public EMMCmdCorvel::ICommandCB {
public:
    void onCommandDone(std::int32_t result) override { results.push_back(result); }
    std::vector<std::int32_t> results;
};

// Two owner threads take part: the hoop object, the module and the detector live on EBY, and the
// positioning lives on EXY. Moves and reports therefore cross threads as messages, and a test has
// to call settle() before it looks at their effects.
class CorvelHoop : public testsupport::MessageThreadsFixture {
protected:
    void SetUp() override
    {
        MessageThreadsFixture::SetUp();
        // The condition items are kept in static tables that outlive a test, so they are reset
        // both before and after each one.
        CCVI::CMsgCCVConditionItemStateChanged::resetTables();
        auto& stored = testsupport::CObjectTextPersistence::instance();
        stored.clear();
        // The hoop files are put into the store before the hoop object and the module are created.
        // Tests refer to these hoops by hardware id: 5 is "Medium", 13 is "Small" and 15 is
        // "Oval".
        for (const int id : {2, 5, 13, 15}) {
            stored.set("HoopData", static_cast<std::uint16_t>(id),
                       testsupport::readFile(std::string(VXK_SOURCE_DIR) + "/data/AppData/hoops.zip/HoopData" +
                                             std::to_string(id) + ".xml"));
        }
        stored.set("GrandorHoopData", 9,
                   testsupport::readFile(std::string(VXK_SOURCE_DIR) + "/data/AppData/hoops.zip/GrandorHoopData9.xml"));
        m_eby = makeOwnerThread("EBY", 13);
        m_xy = makeOwnerThread("EXY", 1);
        m_positioning = makeOn<CArrivingPositioning>(m_xy);
        m_input = std::make_unique<CMarkedInput>(*m_positioning);
        runOn(m_eby, [this] {
            m_hoop = new EMMCmdCorvel::CEbyHoopCorvel(&HGD::CHoopMgr::getInstance());
            EMMCmdCorvel::CModuleCorvel::getInstance();
        });
        // From here on the hoop object is the registered instance. m_hoop is just a plain pointer
        // to it: TearDown() ends it through destroyInstance() and never deletes m_hoop itself.
        EBYI::IEbyHoop::setInstance(m_hoop);
        settle();
        // Creating the objects may already cause lines and assertions. They are dropped once the
        // threads have settled, so a test sees only what it caused.
        m_positioning->take();
        clearAssertions();
    }
    void TearDown() override
    {
        settle();
        runOn(m_eby, [this] {
            // The detector goes first, on its own thread, because it was given m_input and
            // m_result as plain pointers. The module and the hoop object follow, and the
            // positioning is destroyed last on its thread.
            m_detector.reset();
            EMMCmdCorvel::CModuleCorvel::destroyInstance();
            EBYI::IEbyHoop::destroyInstance();
        });
        destroyOn(m_xy, m_positioning);
        // The table is a singleton, so parameter values broadcast by one test would otherwise
        // still be there for the next.
        PARI::CCurrentValueTable::getInstance().releaseAll();
        CCVI::CMsgCCVConditionItemStateChanged::resetTables();
        MessageThreadsFixture::TearDown();
    }

    // A detector with bits 0, 1, 2 at Y -20, -26, -32 mm and the default window (3 mm in steps of 0.5 mm).
    void makeDetector(std::int32_t timeoutMs = 0)
    {
        runOn(m_eby, [&] {
            m_detector = std::make_unique<EMMCmdCorvel::CGetHoopTypeCorvel>(m_eby, false);
            m_detector->setTimeoutMs(timeoutMs);
            // Each position is the middle of its window, which reaches 1.5 mm to either side: bit
            // 0 covers -21.5 to -18.5, bit 1 covers -27.5 to -24.5 and bit 2 covers -33.5 to
            // -30.5. The windows do not overlap, so a mark can set one bit only.
            m_detector->addDetectionPosition(0, -20.0);
            m_detector->addDetectionPosition(1, -26.0);
            m_detector->addDetectionPosition(2, -32.0);
            m_detector->setInput(m_input.get());
            m_detector->setCallback(&m_result);
        });
    }
    void startDetection()
    {
        // While moves arrive at once, the whole run plays out within the settle() that follows,
        // and results can be checked straight after this call.
        runOn(m_eby, [&] { m_detector->startGetHoopType(); });
        settle();
    }
    void broadcast(std::int32_t id, PARI::CVariant* value)
    {
        // The value is handed over to the parameter, so callers pass a fresh object and do not
        // delete it.
        runOn(m_xy, [&] {
            PARI::CMsgPARParameterChanged::CMsgPARParameterChangedSender sender;
            sender.sendMsgPARParameterChanged(
                PARI::CParameterRef(new PARI::CParameter(static_cast<std::uint16_t>(id), value)));
        });
        settle();
    }
    static BTI::CByteArray bytes(std::vector<std::uint8_t> values)
    {
        return BTI::CByteArray(values.data(), static_cast<std::uint32_t>(values.size()));
    }

    OMThread* m_eby{nullptr};
    OMThread* m_xy{nullptr};
    std::unique_ptr<CArrivingPositioning> m_positioning;
    std::unique_ptr<CMarkedInput> m_input;
    EMMCmdCorvel::CEbyHoopCorvel* m_hoop{nullptr};
    std::unique_ptr<EMMCmdCorvel::CGetHoopTypeCorvel> m_detector;
    CResult m_result;
};

TEST_F(CorvelHoop, detection_readsOneBitPerWindow_selectsTheHoop_andReturnsToTheOrigin)
{
    CStateRecorder states;
    // Bits 0 and 2 are marked: the code 5, the hardware id of the three-position hoop.
    m_input->marks = {-21.5, -31.0};
    // The offsets are indexed by hardware id minus one, so id 5 uses byte 4. 0xF6 is 246 unsigned
    // and -10 as a signed byte.
    broadcast(EMMCmdCorvel::CEbyHoopPositionOffsets::kHoopPositionXOffsetsId,
              new PARI::CVariant(bytes({0, 0, 0, 0, 0xF6})));
    runOn(m_xy, [this] { m_positioning->sendMsgEXYMoveStateChanged(Mm(0.0), Mm(0.0)); });
    makeDetector();
    // Watching has to begin before the start, or the first transition would be missed.
    states.watch(*m_detector);
    settle();
    // The behaviour's start (its delivery and idle) is not part of the run.
    states.take();
    startDetection();
    EXPECT_EQ(m_detector->getResultCode(), 5);
    EXPECT_EQ(m_result.results, (std::vector<std::int32_t>{0}));
    // The callback is dropped once it has been given a result, so it has to be set again before
    // another run is to report.
    EXPECT_EQ(m_detector->getCallback(), nullptr);
    ASSERT_NE(m_hoop->getAttachedHoop(), nullptr);
    EXPECT_EQ(m_hoop->getAttachedHoop()->getHardwareId(), 5u);
    EXPECT_EQ(m_hoop->getPositionX(), m_hoop->getStartPointX());

    const Lines sent = m_positioning->take();
    // The first window: one sample at its lower end finds the mark.
    const Lines head(sent.begin(), sent.begin() + 4);
    // The first move has no X and brings only Y to the position of bit 0. The strategy then
    // changes for the scan, whose moves name X 0.0 explicitly.
    EXPECT_EQ(head, (Lines{"strategy 0", "move - -20.0 2", "strategy 9", "move 0.0 -21.5 2"}));
    // The second window is scanned to its end (7 samples), the third up to -31.0 (6 samples).
    std::size_t moves = 0;
    for (const std::string& line : sent) {
        moves += line.rfind("move", 0) == 0 ? 1 : 0;
    }
    // In order: the move to -20.0, the samples of the three windows and the return, 16 in all. A
    // window is scanned upwards from its lower end and left at the first mark: the third goes
    // -33.5, -33.0, -32.5, -32.0, -31.5, -31.0 and stops.
    EXPECT_EQ(moves, 1u + 1u + 7u + 6u + 1u);
    EXPECT_EQ(sent[sent.size() - 3], "move 0.0 0.0 2");
    // Leaving the run sends strategy 0; the hoop's stored X offset (byte 4: -10) is published.
    EXPECT_EQ(sent[sent.size() - 2], "strategy 0");
    EXPECT_EQ(sent.back(), "offset 133 -10");

    const Lines lines = states.take();
    ASSERT_GE(lines.size(), 6u);
    EXPECT_EQ(Lines(lines.begin(), lines.begin() + 6),
              (Lines{"Transition CGetHoopTypeCorvel_state_idle->CGetHoopTypeCorvel_state_running",
                     "Exit CGetHoopTypeCorvel_state_idle", "Enter CGetHoopTypeCorvel_state_running",
                     "Enter CGetHoopTypeCorvel_state_moveDetect",
                     "Transition CGetHoopTypeCorvel_state_moveDetect->CGetHoopTypeCorvel_state_moveToPos",
                     "Exit CGetHoopTypeCorvel_state_moveDetect"}));
    // The run ends from the state that moves back to the start. This inner state is exited before
    // the running state around it, and idle is entered last.
    EXPECT_EQ(Lines(lines.end() - 4, lines.end()),
              (Lines{"Transition CGetHoopTypeCorvel_state_moveStartPosition->CGetHoopTypeCorvel_state_idle",
                     "Exit CGetHoopTypeCorvel_state_moveStartPosition", "Exit CGetHoopTypeCorvel_state_running",
                     "Enter CGetHoopTypeCorvel_state_idle"}));
}

TEST_F(CorvelHoop, detection_aMoveThatDoesNotArrive_endsTheRunWithoutResult_andTheNextStartsAfresh)
{
    CStateRecorder states;
    makeDetector(500);
    // Without a report the run stays in its first waiting state, so only the timeout can end it.
    m_positioning->setArriving(false);
    states.watch(*m_detector);
    states.ignoreDrops();
    settle();
    states.take();
    startDetection();
    // A second start while running changes nothing.
    startDetection();
    // Time is advanced by exactly the detector's timeout, which is enough to fire it.
    advance(500);
    settle();
    EXPECT_TRUE(m_result.results.empty());
    // The timeout fires in moveDetect, but the transition belongs to the surrounding running
    // state: both are exited, the inner one first. The second start leaves no line here.
    EXPECT_EQ(states.take(),
              (Lines{"Transition CGetHoopTypeCorvel_state_idle->CGetHoopTypeCorvel_state_running",
                     "Exit CGetHoopTypeCorvel_state_idle", "Enter CGetHoopTypeCorvel_state_running",
                     "Enter CGetHoopTypeCorvel_state_moveDetect", "Timeout CGetHoopTypeCorvel_state_moveDetect@500",
                     "Transition CGetHoopTypeCorvel_state_running->CGetHoopTypeCorvel_state_idle",
                     "Exit CGetHoopTypeCorvel_state_moveDetect", "Exit CGetHoopTypeCorvel_state_running",
                     "Enter CGetHoopTypeCorvel_state_idle"}));
    m_positioning->setArriving(true);
    // -26.0 is the middle of the second window, so only bit 1 is set and the code is 2.
    m_input->marks = {-26.0};
    startDetection();
    EXPECT_EQ(m_detector->getResultCode(), 2);
    // The single entry comes from the second run. No callback was set in between, so a run that
    // times out keeps its callback, unlike one that delivers a result.
    EXPECT_EQ(m_result.results, (std::vector<std::int32_t>{0}));
}

TEST_F(CorvelHoop, theHoopObject_dropsTheHoopWhenTheModuleLosesItsCalibration_andFollowsThePresserFoot)
{
    // 0x010D has the low byte 0x0D, which is 13; the upper byte must not keep the hoop from being
    // found.
    runOn(m_eby, [this] { m_hoop->applyDetectedHoopType(0x010D); });
    settle();
    // The low byte is the hardware id: "Small".
    ASSERT_NE(m_hoop->getAttachedHoop(), nullptr);
    EXPECT_TRUE(m_hoop->getAttachedHoop()->isNamed("Small"));
    EXPECT_TRUE(CCVI::CMsgCCVConditionItemStateChanged::isItemFulfilled(EMMCmd::CEbyHoop::kAttachEmbroideryHoop));
    EXPECT_FALSE(CCVI::CMsgCCVConditionItemStateChanged::isItemFulfilled(EMMCmd::CEbyHoop::kDetachEmbroideryHoop));

    // Another presser foot: the same hardware in that foot's set (with the shipped hoops, the plain set's).
    runOn(m_eby, [this] { m_hoop->applyDetectedHoopType(5); });
    broadcast(EMMCmd::CEbyHoop::kPresserFootNameId, new PARI::CVariant(std::string("Q")));
    ASSERT_NE(m_hoop->getAttachedHoop(), nullptr);
    EXPECT_TRUE(m_hoop->getAttachedHoop()->isNamed("Medium"));
    EXPECT_TRUE(m_hoop->getPreviousHoop()->isNamed("Medium"));

    // A position other than 0 is set so that the reset after the lost calibration can be seen. The
    // item is first sent as fulfilled, which must leave the hoop attached; only the second
    // message, with false, drops it.
    runOn(m_eby, [this] { m_hoop->setPositionX(40); });
    runOn(m_xy, [] {
        CCVI::CMsgCCVConditionItemStateChanged::CMsgCCVConditionItemStateChangedSender sender;
        sender.sendMsgCCVConditionItemStateChanged(EMMCmdCorvel::CEbyHoopCorvel::kEmbroideryModuleCalibrated, true,
                                                   false);
    });
    settle();
    EXPECT_TRUE(m_hoop->getAttachedHoop()->isNamed("Medium"));
    runOn(m_xy, [] {
        CCVI::CMsgCCVConditionItemStateChanged::CMsgCCVConditionItemStateChangedSender sender;
        sender.sendMsgCCVConditionItemStateChanged(EMMCmdCorvel::CEbyHoopCorvel::kEmbroideryModuleCalibrated, false,
                                                   false);
    });
    settle();
    EXPECT_EQ(m_hoop->getAttachedHoop(), nullptr);
    // Dropping the hoop clears the attached one and the position, but the previous hoop is still
    // remembered.
    EXPECT_TRUE(m_hoop->getPreviousHoop()->isNamed("Medium"));
    EXPECT_EQ(m_hoop->getPositionX(), 0);

    // An unknown hardware id selects none and clears the offsets; the items say so.
    runOn(m_eby, [this] {
        // A known hoop is attached first and given an offset, so that the unknown id 0x77 has
        // something to take away.
        m_hoop->applyDetectedHoopType(2);
        m_hoop->setPositionY(30);
        m_hoop->applyDetectedHoopType(0x77);
    });
    settle();
    EXPECT_EQ(m_hoop->getAttachedHoop(), nullptr);
    EXPECT_EQ(m_hoop->getPositionY(), 0);
    EXPECT_FALSE(CCVI::CMsgCCVConditionItemStateChanged::isItemFulfilled(EMMCmd::CEbyHoop::kAttachEmbroideryHoop));
    EXPECT_TRUE(CCVI::CMsgCCVConditionItemStateChanged::isItemFulfilled(EMMCmd::CEbyHoop::kDetachEmbroideryHoop));
}

TEST_F(CorvelHoop, theStoredOffsets_ofHardwareId1_areByte0_andSigned)
{
    broadcast(EMMCmdCorvel::CEbyHoopPositionOffsets::kHoopPositionXOffsetsId, new PARI::CVariant(bytes({0xF6, 3})));
    // One byte only, so the Y array ends at hardware id 1, while the X array also covers id 2.
    broadcast(EMMCmdCorvel::CEbyHoopPositionOffsets::kHoopPositionYOffsetsId, new PARI::CVariant(bytes({7})));
    m_positioning->take();
    runOn(m_xy, [] {
        // This object is created after the broadcasts and still finds their values, so it does not
        // depend on having received the messages itself.
        EMMCmdCorvel::CEbyHoopPositionOffsets offsets;
        offsets.apply(1);
        offsets.apply(2);
        offsets.apply(0);
    });
    settle();
    // Index 2 lies beyond the Y array: only X is published for it; 0 publishes nothing.
    EXPECT_EQ(m_positioning->take(), (Lines{"offset 133 -10", "offset 134 7", "offset 133 3"}));
}

TEST_F(CorvelHoop, theDriver_sendsTheStandStillStrategiesOnce_andTheHoopsAgainAfterAReport)
{
    runOn(m_eby, [this] { m_hoop->applyDetectedHoopType(15); });
    // With arrival switched off the known position stays at the reported (0, 0). The target is
    // then never reached, and each repeated step has to send its move again.
    m_positioning->setArriving(false);
    runOn(m_xy, [this] { m_positioning->sendMsgEXYMoveStateChanged(Mm(0.0), Mm(0.0)); });
    settle();
    m_positioning->take();
    EMMCmdCorvel::CModuleCorvel& driver = *EMMCmdCorvel::CModuleCorvel::getInstance();
    struct SStep {
        const char* what;
        bool driveRunning;
        std::int32_t rampSet;
        Lines expected;
    };
    // "Oval": start point (900, 650); the module's Y runs the other way.
    const SStep steps[] = {
        {"ramp set 5", false, 5, {"strategy 8", "move 10.0 10.0 1"}},
        {"ramp set 5 again", false, 5, {"move 10.0 10.0 1"}},
        {"ramp set 0", false, 0, {"strategy 7", "move 10.0 10.0 1"}},
        {"drive running after a stand-still move", true, 0, {"strategy 5", "move 10.0 10.0 0"}},
        {"drive running again", true, 0, {"move 10.0 10.0 0"}},
    };
    for (const SStep& step : steps) {
        // The target is taken relative to the start point, in tenths of a millimetre: 1000 - 900
        // gives 10.0 in X and, with Y reversed, 650 - 550 gives 10.0 in Y. The moves end in 1 at
        // stand-still and 0 with the drive running. A strategy line appears only when the strategy
        // differs from the last one sent, and 3 is returned whenever a move goes out.
        runOn(m_eby,
              [&] { EXPECT_EQ(driver.moveToPosition(1000, 550, step.driveRunning, step.rampSet), 3) << step.what; });
        settle();
        EXPECT_EQ(m_positioning->take(), step.expected) << step.what;
    }
    // At the target: a stand-still move sends its strategy but no move; the report brings the hoop's ramps back.
    runOn(m_xy, [this] { m_positioning->sendMsgEXYMoveStateChanged(Mm(10.05), Mm(9.95)); });
    // The report has to be handled before the next call. It lies 0.05 mm off the target on both
    // axes, which counts as being there, so moveToPosition() returns 0.
    settle();
    runOn(m_eby, [&] { EXPECT_EQ(driver.moveToPosition(1000, 550, false, 0), 0); });
    runOn(m_xy, [this] { m_positioning->sendMsgEXYMoveStateChanged(Mm(10.05), Mm(9.95)); });
    settle();
    // The first report adds no line because strategy 5 is still in force from the last step. The
    // stand-still call changes it to 7, and the second report, though its position is the same,
    // restores 5.
    EXPECT_EQ(m_positioning->take(), (Lines{"strategy 7", "strategy 5"}));
}

}  // namespace
