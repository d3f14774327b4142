// The drive's motor stage: its life through the recorder on the manual clock, the output formula, and what it refuses.
#include "ShaftStandIns.h"
#include "support/CStateRecorder.h"
#include "support/FileBytes.h"
#include "support/MessageThreadsFixture.h"
#include "IOPI/IAnalogOutput.h"
#include "IOPI/IDigitalOutput.h"
#include "IOPI/IIOPointMGR.h"
#include "IOPMgr/CIOPointMGR.h"
#include "PARI/CMsgPARParameterChanged.h"
#include "PARI/CParameter.h"
#include "SERI/CStringBufferReader.h"
#include "SERI/CXMLENV2ObjStreamer.h"
#include "UMS/CDrive.h"
#include "UMS/CSpeedRamp.h"
#include "oxf/OMClock.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

using Strings = std::vector<std::string>;

// Every write is a line "@<ms> <name>=<value>" in the recorder, between the
// state lines.
class CRecordingOutput : public IOPI::IDigitalOutput, public IOPI::IAnalogOutput {
public:
    // maxRange is what getMaxRange() reports and so what the drive takes as full scale. write()
    // does not enforce it: a value above it would be recorded as it is.
    CRecordingOutput(CStateRecorder& recorder, std::string name, std::int32_t maxRange)
        : m_recorder(recorder), m_name(std::move(name)), m_maxRange(maxRange)
    {
    }
    std::int32_t getMaxRange() override { return m_maxRange; }
    std::int32_t getMinRange() override { return 0; }
    // Records the value together with the time on the manual clock. A write of 31750 to
    // aoMainMotor after 300 ms gives the line "@300 aoMainMotor=31750". Because the line goes into
    // the same recorder as the state changes, a test can check whether an output was written
    // before or after a state was entered.
    bool write(std::uint32_t value) override
    {
        m_value = value;
        m_recorder.note("@" + std::to_string(OMClock::nowMillis()) + " " + m_name + "=" + std::to_string(value));
        return true;
    }
    std::uint32_t value() const { return m_value; }

private:
    CStateRecorder& m_recorder;
    std::string m_name;
    std::int32_t m_maxRange;
    // Atomic because the drive writes on its own thread while the test reads value() on another.
    std::atomic<std::uint32_t> m_value{0};
};

// Runs a drive on its own thread against recorded outputs. A test calls start() first, then sends
// commands, moves the manual clock with advance() and compares the lines the recorder has
// collected. take() empties the recorder, so each comparison covers only what happened since the
// one before.
class DriveTest : public testsupport::MessageThreadsFixture {
protected:
    // The names TearDown() unregisters. A point added to start() has to be added here too, or the
    // manager would keep a pointer to an output that is gone. doLowSpeedHighCurrent is listed
    // although start() registers it only on request.
    static constexpr const char* kPoints[]{"aoMainMotor", "diSpeed2", "doMainMotorBrake", "doMainMotorDirection",
                                           "doLowSpeedHighCurrent"};

    void SetUp() override
    {
        MessageThreadsFixture::SetUp();
        // The manager is created only when there is none, so one left by an earlier test is used
        // again. That is why TearDown() has to remove the points one by one.
        if (IOPI::IIOPointMGR::getInstance() == nullptr) {
            IOPI::IIOPointMGR::setInstance(new IOPMgr::CIOPointMGR());
        }
        m_thread = makeOwnerThread("UMS", 13);
    }

    void TearDown() override
    {
        // The drive is destroyed before its points are unregistered and before the output objects
        // go, so it cannot write to an output that no longer exists.
        destroyOn(m_thread, m_drive);
        for (const char* name : kPoints) {
            IOPI::IIOPointMGR::getInstance()->unregisterIOPoint(name);
        }
        MessageThreadsFixture::TearDown();
    }

    // The drive with the shipped configuration on recording points, started
    // in `stopped`; the lines of the start are taken.
    void start(std::int32_t motorFullScale = 65535, bool withLowSpeedOutput = false)
    {
        // The default full scale of 65535 lies above 63250, the highest output these tests expect,
        // so clamping stays out of the way. The clamping test passes 1200 instead.
        m_motor = std::make_unique<CRecordingOutput>(m_recorder, "aoMainMotor", motorFullScale);
        m_brake = std::make_unique<CRecordingOutput>(m_recorder, "doMainMotorBrake", 1);
        m_direction = std::make_unique<CRecordingOutput>(m_recorder, "doMainMotorDirection", 1);
        m_lowSpeed = std::make_unique<CRecordingOutput>(m_recorder, "doLowSpeedHighCurrent", 1);
        IOPI::IIOPointMGR& points = *IOPI::IIOPointMGR::getInstance();
        // CRecordingOutput has two output interfaces as bases; the cast decides under which of
        // them the point is registered.
        points.registerIOPoint("aoMainMotor", static_cast<IOPI::IAnalogOutput*>(m_motor.get()));
        points.registerIOPoint("diSpeed2", &m_speed);
        points.registerIOPoint("doMainMotorBrake", static_cast<IOPI::IDigitalOutput*>(m_brake.get()));
        points.registerIOPoint("doMainMotorDirection", static_cast<IOPI::IDigitalOutput*>(m_direction.get()));
        // Left out by default: otherwise crossing 100 rpm would add doLowSpeedHighCurrent lines to
        // the exact sequences the other tests compare.
        if (withLowSpeedOutput) {
            points.registerIOPoint("doLowSpeedHighCurrent", static_cast<IOPI::IDigitalOutput*>(m_lowSpeed.get()));
        }
        // The first argument is the thread the drive is constructed on, the second is handed to
        // its constructor.
        m_drive = makeOn<UMS::CDrive>(m_thread, m_thread);
        m_recorder.watch(*m_drive);
        // The configuration is read in before initialize() and startDrive(), so the drive starts
        // with the shipped values.
        configure(testsupport::readFile(std::string(VXK_DATA_DIR) + "/config.zip/UMS_CDrive1.xml"));
        // A failed ASSERT_TRUE leaves only this lambda; start() and the test go on, with the
        // failure recorded.
        runOn(m_thread, [this] {
            m_drive->initialize(SYMI::CTokenRef());
            ASSERT_TRUE(m_drive->startDrive());
        });
        m_recorder.take();
    }

    // Reads the XML straight into the live drive, hence on the drive's thread. A good state says
    // only that the text could be streamed: a divisor of 0 passes here and is refused later by
    // readConfiguration().
    void configure(const std::string& xml)
    {
        runOn(m_thread, [&] {
            SERI::CStringBufferReader reader(xml.data(), static_cast<std::int32_t>(xml.size()));
            SERI::CXMLENV2ObjStreamer streamer(reader);
            streamer.streamComplexType(*m_drive);
            EXPECT_EQ(streamer.getState(), SERI::kStateGood);
        });
    }

    void command(std::int32_t speed, std::int32_t acceleration)
    {
        runOn(m_thread, [&] { m_drive->setDriveCommand(speed, acceleration); });
    }

    // From `stopped` through the direction change to running at 600 rpm.
    void runAt600()
    {
        // The change of direction takes 100, 150 and 50 ms, so exactly 300 ms bring the drive to
        // running. This holds only for the first command after start(), while the drive is in
        // stopped.
        command(600, 0);
        advance(300);
        ASSERT_TRUE(m_drive->isInState(UMS::CDriveState::kNoHammer));
        // The input does not follow the output by itself. Without this line the drive would go on
        // measuring 0 rpm, and the braking tests would not begin above the new speed.
        m_speed.m_value = 600;
        m_recorder.take();
    }

    // Declared before the outputs, which hold a reference to it, so it is destroyed after them.
    CStateRecorder m_recorder;
    OMThread* m_thread{nullptr};
    // The measured speed in rpm, set by the test.
    maindrivetest::CTestInput m_speed{0, 65535};
    std::unique_ptr<CRecordingOutput> m_motor;
    std::unique_ptr<CRecordingOutput> m_brake;
    std::unique_ptr<CRecordingOutput> m_direction;
    std::unique_ptr<CRecordingOutput> m_lowSpeed;
    std::unique_ptr<UMS::CDrive> m_drive;
};

TEST_F(DriveTest, firstCommandChangesDirectionThenRuns_andZeroStopsWithTheBrake_sequence)
{
    start();
    command(600, 0);
    advance(300);
    EXPECT_EQ(m_recorder.take(), (Strings{"Transition stopped->changeDirection",
                                          "Exit stopped",
                                          "Enter changeDirection",
                                          "Enter preChangeDir",
                                          "@0 doMainMotorBrake=0",
                                          "@0 aoMainMotor=0",
                                          "Timeout preChangeDir@100",
                                          "Transition preChangeDir->changeDir",
                                          "Exit preChangeDir",
                                          "Enter changeDir",
                                          "@100 doMainMotorDirection=1",
                                          "@100 doMainMotorBrake=1",
                                          "Timeout changeDir@150",
                                          "Transition changeDir->postChangeDir",
                                          "Exit changeDir",
                                          "Enter postChangeDir",
                                          "@250 doMainMotorBrake=0",
                                          "@250 aoMainMotor=0",
                                          "Timeout postChangeDir@50",
                                          "Transition postChangeDir->endChangeDir",
                                          "Exit postChangeDir",
                                          "Enter endChangeDir",
                                          "@300 doMainMotorBrake=0",
                                          "@300 aoMainMotor=31750",
                                          "Transition endChangeDir->running",
                                          "Exit endChangeDir",
                                          "Exit changeDirection",
                                          "Enter running",
                                          "Enter idle",
                                          "Enter noHammer"}));
    EXPECT_EQ(m_drive->getDirection(), 1);

    // On a stop from running, the motor output goes to 0 before the brake is applied, both without
    // any time passing.
    command(0, 0);
    EXPECT_EQ(m_recorder.take(), (Strings{"Transition running->stopped", "Exit noHammer", "Exit idle", "Exit running",
                                          "Enter stopped", "@300 aoMainMotor=0", "@300 doMainMotorBrake=1"}));
    // A stop while stopped changes nothing.
    command(0, 0);
    // The event has no transition in stopped, so the recorder shows it as dropped and no output is
    // written again.
    EXPECT_EQ(m_recorder.take(), (Strings{"Drop toStopDrive#31006"}));
}

TEST_F(DriveTest, aLowerSpeedBeyondTheToleranceBrakesUntilTheMeasuredSpeedIsWithinIt_sequence)
{
    start();
    runAt600();
    // 300 is far more than 10 % below the 600 rpm the drive is running at, so it brakes. The
    // output takes the new value at once, 300 * 52.5 + 250 = 16000, and the brake is applied on
    // top.
    command(300, 0);
    EXPECT_EQ(m_recorder.take(), (Strings{"Transition idle->braking", "Exit noHammer", "Exit idle", "Enter braking",
                                          "@300 aoMainMotor=16000", "@300 doMainMotorBrake=1"}));
    // Every 10 ms the measured speed is compared; 600 is not within 10 % of 300.
    advance(20);
    // The comparisons at 310 and 320 ms both find 600 rpm and leave the state alone; they are the
    // two dropped toTimer events expected below.
    EXPECT_TRUE(m_drive->isInState(UMS::CDriveState::kBraking));
    // 330 is exactly 300 plus 10 %, so this also checks that the limit itself counts as within the
    // tolerance. The comparison at 330 ms then releases the brake.
    m_speed.m_value = 330;
    advance(10);
    EXPECT_EQ(m_recorder.take(), (Strings{"Drop toTimer#31008", "Drop toTimer#31008", "Transition braking->idle",
                                          "Exit braking", "@330 doMainMotorBrake=0", "@330 doMainMotorBrake=0",
                                          "@330 aoMainMotor=16000", "Enter idle", "Enter noHammer"}));

    // Within the tolerance, or with a ramp step, the output just follows.
    const struct {
        std::int32_t speed;
        std::int32_t acceleration;
        const char* output;
    } cases[]{{280, 0, "aoMainMotor=14950"}, {100, 1, "aoMainMotor=5500"}, {600, 0, "aoMainMotor=31750"}};
    // 280 is 20 below the commanded 300, less than its 10 %, and does not brake although the
    // measured 330 is more than 10 % above 280. 100 is a large drop, but the acceleration of 1
    // keeps the brake off. 600 is a rise. The cases build on each other, so their order matters.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.speed);
        command(c.speed, c.acceleration);
        EXPECT_EQ(m_recorder.take(), (Strings{std::string("@330 ") + c.output}));
    }
}

TEST_F(DriveTest, aStopDuringTheDirectionChangeEndsInStopped_sequence)
{
    start();
    command(600, 0);
    advance(120);
    // At 120 ms the drive is in changeDir, entered at 100. The stop does not cut the change short:
    // the remaining phases still end at 250 and 300 ms, and only endChangeDir acts on the new
    // speed, writing 0 and going to stopped instead of running.
    command(0, 0);
    m_recorder.take();
    // 120 + 180 = 300 ms, the end of the last phase.
    advance(180);
    EXPECT_EQ(
        m_recorder.take(),
        (Strings{"Timeout changeDir@150", "Transition changeDir->postChangeDir", "Exit changeDir",
                 "Enter postChangeDir", "@250 doMainMotorBrake=0", "@250 aoMainMotor=0", "Timeout postChangeDir@50",
                 "Transition postChangeDir->endChangeDir", "Exit postChangeDir", "Enter endChangeDir",
                 "@300 doMainMotorBrake=0", "@300 aoMainMotor=0", "Transition endChangeDir->stopped",
                 "Exit endChangeDir", "Exit changeDirection", "Enter stopped"}));
}

TEST_F(DriveTest, aBrakeRequestInHammerModeLeavesItAndBrakes_sequence)
{
    start();
    runAt600();
    runOn(m_thread, [this] { m_drive->startHammer(); });
    EXPECT_EQ(m_recorder.take(),
              (Strings{"Transition noHammer->Hammer", "Exit noHammer", "Enter Hammer", "@300 aoMainMotor=0"}));
    // Hammer mode has set the motor output to 0, yet the command is still treated as a slowdown
    // from 600 to 300. The drive leaves Hammer and idle, in this order, and brakes just as it does
    // from noHammer.
    command(300, 0);
    EXPECT_EQ(m_recorder.take(), (Strings{"Transition idle->braking", "Exit Hammer", "Exit idle", "Enter braking",
                                          "@300 aoMainMotor=16000", "@300 doMainMotorBrake=1"}));
}

TEST_F(DriveTest, speedToDac_followsTheCalibration_andSwitchesTheLowSpeedOutputOnlyAcrossTheLimit)
{
    // The second argument registers the low-speed output, without which there would be no
    // switching to record.
    start(65535, true);
    const struct {
        std::uint32_t rpm;
        std::uint32_t value;
        Strings outputs;
    } cases[]{
        {55, 3070, {"@0 doLowSpeedHighCurrent=1"}},
        {0, 0, {}},
        {99, 3072, {}},
        {100, 5500, {"@0 doLowSpeedHighCurrent=0"}},
        {1000, 52750, {}},
        {1200, 63250, {}},
        // Beyond MaxSpeed the output stays at its value.
        {5000, 63250, {}},
    };
    // The cases share one drive and have to run in this order, as the low-speed output is written
    // only when it changes. 55 switches it on, 0 and 99 find it on, 100 switches it off. Below 100
    // rpm the value hardly moves, from 3070 to 3072, then jumps to 5500. By the formula 5000 rpm
    // would give 262750, so the limit at 1200 is what keeps it at 63250.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rpm);
        std::uint32_t value = 0;
        // More than a calculation: the call can switch the low-speed output, so it belongs on the
        // drive's thread. It does not write the motor output, as the expected lines show.
        runOn(m_thread, [&] { value = m_drive->speedToDac(c.rpm); });
        EXPECT_EQ(value, c.value);
        EXPECT_EQ(m_recorder.take(), c.outputs);
    }
}

TEST_F(DriveTest, anOutputAboveTheFullScaleIsClampedWithAnErrorLine)
{
    start(1200);
    testing::internal::CaptureStdout();
    // 600 rpm gives 31750, far above the full scale of 1200, so 1200 is written and the error line
    // names both numbers.
    runOn(m_thread, [this] { m_drive->setReferenceSpeed(600); });
    const std::string output = testing::internal::GetCapturedStdout();
    EXPECT_EQ(m_motor->value(), 1200u);
    EXPECT_NE(output.find("UMS_CDrive/Error/Default> CDrive: output value 31750 above the full scale 1200"),
              std::string::npos)
        << output;
    // The clamping is reported in the trace only and raises no assertion.
    EXPECT_TRUE(assertions().empty());
}

// Collects parameters as "id=value" in the order they arrive. It is made on the drive's thread,
// and the test reads m_seen only after runOn() has returned, so the list needs no lock.
class CParameterListener : public PARI::CMsgPARParameterChanged::CMsgPARParameterChangedReceiver {
public:
    void onMsgPARParameterChanged(const PARI::CMsgPARParameterChanged& message) override
    {
        const PARI::CParameterRef& parameter = message.getParameter();
        if (parameter) {
            m_seen.push_back(std::to_string(parameter->getId()) + "=" +
                             std::to_string(parameter->getValue()->getLong()));
        }
    }
    Strings m_seen;
};

// The calibration of the configuration is broadcast, in its order, even when
// the configuration could not be read (the defaults are then broadcast).
TEST_F(DriveTest, readingTheConfigurationBroadcastsTheCalibration)
{
    start();
    auto listener = makeOn<CParameterListener>(m_thread);
    // The ids are in numerical order here, whereas the result below has to keep the order of the
    // broadcast, 266 first.
    for (std::int32_t id : {265, 266, 267, 290}) {
        listener->setListening(id, true);
    }
    // Catches the trace lines of the read so they do not clutter the test output; their text is
    // not checked here.
    testing::internal::CaptureStdout();
    runOn(m_thread, [this] { m_drive->readConfiguration(); });
    testing::internal::GetCapturedStdout();
    // 525 over 10 gives the 52.5 output steps per rpm seen in the other tests, and 3070 is the
    // output at the lower end of the slow range.
    EXPECT_EQ(listener->m_seen, (Strings{"266=525", "267=10", "265=55000", "290=3070"}));
    // The listener is a local of this test and has to go on its own thread, before TearDown() ends
    // the threads.
    destroyOn(m_thread, listener);
}

TEST_F(DriveTest, aDivisorOfZeroIsRefusedAndTheDefaultStays)
{
    start();
    configure(
        "<root><UMS_CDrive ID=\"1\" VERSION=\"0\"><SpeedDivisor>0</SpeedDivisor><RpmPerBit>0</RpmPerBit>"
        "</UMS_CDrive></root>");
    testing::internal::CaptureStdout();
    runOn(m_thread, [this] { EXPECT_FALSE(m_drive->readConfiguration()); });
    const std::string output = testing::internal::GetCapturedStdout();
    for (const char* line :
         {"Configuration \"UMS_CDrive\" could not be read", "SpeedDivisor 0 refused", "RpmPerBit 0 refused"}) {
        EXPECT_NE(output.find(line), std::string::npos) << line << "\n" << output;
    }
    std::uint32_t high = 0;
    std::uint32_t low = 0;
    // One speed from each side of the limit at 100 rpm. Both values equal those of the calibration
    // test, which shows that neither zero replaced its default.
    runOn(m_thread, [&] {
        high = m_drive->speedToDac(100);
        low = m_drive->speedToDac(99);
    });
    EXPECT_EQ(high, 5500u);
    EXPECT_EQ(low, 3072u);
}

// The ramp writes the drive's reference speed: below the floor of 100 rpm at
// once, otherwise from 100 (or the start) in steps every 20 ms, the first at
// once; down to a target below the floor it stops at the floor step and
// takes the target.
TEST_F(DriveTest, theSpeedRampStepsEveryTwentyMilliseconds_sequence)
{
    start();
    // The ramp keeps using the drive it is given, so it is destroyed at the end of the test,
    // before TearDown() deletes the drive.
    auto ramp = makeOn<UMS::CSpeedRamp>(m_thread, *m_drive, m_thread);
    m_recorder.watch(*ramp, "ramp");
    runOn(m_thread, [&] { ASSERT_TRUE(ramp->startBehavior()); });
    m_recorder.take();

    // The arguments are start, target and step. The target of 80 is below the floor, so its output
    // 3071 is written at once and the ramp never leaves init.
    runOn(m_thread, [&] { ramp->startRamp(50, 80, 50); });
    EXPECT_EQ(m_recorder.take(), (Strings{"@0 aoMainMotor=3071"}));

    // The start of 50 is raised to the floor of 100, so the first step is 150 rpm: 150 * 52.5 +
    // 250 = 8125, written before the ramp enters accelerate.
    runOn(m_thread, [&] { ramp->startRamp(50, 600, 50); });
    advance(200);
    Strings expected{"ramp: Transition init->accelerate", "ramp: Exit init", "ramp: Enter accelerate"};
    expected.insert(expected.begin(), "@0 aoMainMotor=8125");
    std::uint32_t time = 0;
    // Nine further steps from 200 to 600 at 20 ms each end at 180 ms, within the 200 advanced. The
    // values come from the drive itself, so this part checks the timing and not the formula. These
    // calls leave no lines of their own because the low-speed output is not registered.
    for (std::uint32_t rpm = 200; rpm <= 600; rpm += 50) {
        time += 20;
        std::uint32_t value = 0;
        runOn(m_thread, [&] { value = m_drive->speedToDac(rpm); });
        expected.push_back("@" + std::to_string(time) + " aoMainMotor=" + std::to_string(value));
    }
    expected.insert(expected.end(), {"ramp: Transition accelerate->init", "ramp: Exit accelerate", "ramp: Enter init"});
    Strings lines = m_recorder.take();
    // Checked first so that a missing or extra line prints the whole list and ends the test here.
    ASSERT_EQ(lines.size(), expected.size()) << testing::PrintToString(lines);
    EXPECT_EQ(lines, expected);

    // The steps are 500, 400, 300 and 200 rpm. The next would be 100, the floor, so the target of
    // 50 is taken instead, with output 3070. With the first write at once, the five writes are
    // done after 80 ms.
    runOn(m_thread, [&] { ramp->startRamp(600, 50, 100); });
    advance(100);
    Strings values;
    for (const std::string& line : m_recorder.take()) {
        if (line.find("aoMainMotor=") != std::string::npos) {
            // Cuts off the time in front of the name; this part compares only the values and their
            // order.
            values.push_back(line.substr(line.find(' ') + 1));
        }
    }
    EXPECT_EQ(values, (Strings{"aoMainMotor=26500", "aoMainMotor=21250", "aoMainMotor=16000", "aoMainMotor=10750",
                               "aoMainMotor=3070"}));
    destroyOn(m_thread, ramp);
}

TEST_F(DriveTest, thePowerDownStopsTheMotorOutputWhateverTheState)
{
    start();
    runAt600();
    EXPECT_EQ(m_drive->getPriority(), 5u);
    // Called directly on the test's thread, not through runOn(), and takes effect without waiting
    // for the drive's thread. The single expected line shows that only the motor output is
    // written: no state change and no brake.
    m_drive->onPowerDown();
    EXPECT_EQ(m_motor->value(), 0u);
    EXPECT_EQ(m_recorder.take(), (Strings{"@300 aoMainMotor=0"}));
}

}  // namespace
