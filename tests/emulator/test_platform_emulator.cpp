// The platform emulator on the shipped data: the network the catalog names is loaded and its points registered before start-up goes on; the ticker runs only after the first item announcement; the stitch regulator's link and commands talk to its simulated foot.
#include "support/CLineLog.h"
#include "support/CStateRecorder.h"
#include "support/FileBytes.h"
#include "support/MessageThreadsFixture.h"

#include "ASL/CCommand.h"
#include "ASL/CCommandRunner.h"
#include "ASL/CDownload.h"
#include "ASL/CFillBuffer.h"
#include "ASL/CGetChassisNumber.h"
#include "ASL/CGetLed.h"
#include "ASL/CGetMode.h"
#include "ASL/CGetPageSize.h"
#include "ASL/CGetProductionDate.h"
#include "ASL/CGetResolution.h"
#include "ASL/CGetSerialNumber.h"
#include "ASL/CGetVersion.h"
#include "ASL/CPageWrite.h"
#include "ASL/CReadProgrammMemory.h"
#include "ASL/CSetAddress.h"
#include "ASL/CGetXYData.h"
#include "ASL/CSetLed.h"
#include "ASL/CStartApplication.h"
#include "ASL/CStartBootloaderMode.h"
#include "ASL/CStartMeasurement.h"
#include "ASL/CStopMeasurement.h"
#include "ASL/CTestZrgSensor.h"
#include "ASL/CUpdateTable.h"
#include "ASL/CUartDeviceCB.h"
#include "ASL/CZRGReader.h"
#include "ASL/CZRGWriter.h"
#include "ASL/CZrgVersions.h"
#include "ASL/IZRGFootCB.h"
#include "ASL/IZRGLinkCB.h"
#include "ASL/ZrgLinkBringUp.h"
#include "FSAI/IAbstractFactory.h"
#include "FSAWin32/CEepRomArchiveSimulation.h"
#include "FSAWin32/CFileAccessFactory.h"
#include "IOPI/IIOPointMGR.h"
#include "IOPI/IIicDevice.h"
#include "IOPI/IAnalogInput.h"
#include "IOPI/IAnalogOutput.h"
#include "IOPI/IDigitalInput.h"
#include "IOPI/IDigitalOutput.h"
#include "IOPI/IMachinePosition.h"
#include "IOPI/IOPointCasts.h"
#include "IOPI/IStreamReader.h"
#include "IOPI/IStreamWriter.h"
#include "IOPI/IUartDevice.h"
#include "IOPMgr/CIOPointMGR.h"
#include "PFE/CMsgPFETick.h"
#include "PLA/CFlashFileArchive.h"
#include "PFE/CExpression.h"
#include "PFE/CExpressionNamespace.h"
#include "PFE/CInputExpression.h"
#include "PFE/CPlatformEmulator.h"
#include "PFE/CZrgOutputPoint.h"
#include "PFEI/CMsgPFEChangeItemValue.h"
#include "PFEI/CMsgPFEItemInitialized.h"
#include "PARI/CMsgPARParameterChanged.h"
#include "PARI/CParameter.h"
#include "PARI/CVariant.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace emulatortest {

namespace {

// Stands in for the chip handed to the emulator's constructor. A read reports success but leaves
// the caller's buffer as it was, a write is dropped, and neither calls back its client. Code that
// reads through it sees whatever its buffer held before.
class CNoChip : public IOPI::IIicDevice {
public:
    std::int32_t getSize() override { return 4096; }
    bool read(std::uint32_t, std::uint8_t*, std::int32_t, IOPI::IStreamerClientCB*) override { return true; }
    void write(std::uint32_t, const std::uint8_t*, std::int32_t, IOPI::IStreamerClientCB*) override {}
};

// Counts the ticks broadcast by the emulator's ticker. SetUp builds it on a thread of its own,
// while the test bodies read the count directly, hence the atomic.
class CTickCounter : public PFE::CMsgPFETick::CMsgPFETickReceiver {
public:
    void onMsgPFETick(const PFE::CMsgPFETick& /*message*/) override { ++ticks; }
    std::atomic<int> ticks{0};
};

using testsupport::readFile;

// Every "PointId" attribute of the shipped network.
std::set<std::string> shippedPointIds()
{
    // Read from the shipped folder and not from the test's temporary copy. Some tests truncate or
    // delete the copied network, and TearDown still needs the full list of names afterwards.
    const std::string text = readFile(std::filesystem::path(VXK_SHIPPED_DATA) / "Emulator" / "SimulatedMachine1.xml");
    // The pattern expects the tags back to back, without blanks or line breaks between them. If
    // the data were saved in another layout, nothing would match and the set would come out empty,
    // which is why the first fixture test also checks a few names it knows.
    const std::regex pattern("<Key>PointId</Key><Value v=\"Attribute\"><Type>String</Type><Value>([^<]+)</Value>");
    // A set, so an id used by several expressions appears once and is unregistered once.
    std::set<std::string> names;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), pattern); it != std::sregex_iterator(); ++it) {
        names.insert((*it)[1]);
    }
    return names;
}

// Gives each test a private copy of the shipped data, a file access factory on that copy, and one
// thread for the emulator. The point registry outlives the single test, so whatever a test
// registered has to be taken out again in TearDown. Tests create the emulator themselves, because
// some change the copied data first.
class PlatformEmulatorTest : public testsupport::MessageThreadsFixture {
protected:
    void SetUp() override
    {
        // The base fixture comes first, since the threads made further down are obtained from it.
        MessageThreadsFixture::SetUp();
        // Static, so the registry is created once and keeps its address for all tests of the
        // process. It is installed only when no other registry is in place.
        static IOPMgr::CIOPointMGR points;
        if (IOPI::IIOPointMGR::getInstance() == nullptr) {
            IOPI::IIOPointMGR::setInstance(&points);
        }
        // The file access factory changes into the data directory.
        m_start = std::filesystem::current_path();
        // A writable array and not a string literal, because mkdtemp replaces the six X in place
        // with the name it has chosen.
        char pattern[] = "/tmp/vxk_emulator_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        // Resolves symbolic links, so the root is a real absolute path even where /tmp itself is a
        // link.
        m_root = std::filesystem::canonical(pattern).string();
        // The recursive copy creates AppData itself but not the folder above it, so bin has to
        // exist first.
        std::filesystem::create_directories(m_root + "/bin");
        // Tests truncate and delete the network file and add a download file. Working on a copy
        // keeps the shipped data unchanged and each test independent of the one before.
        std::filesystem::copy(VXK_SHIPPED_DATA, m_root + "/bin/AppData", std::filesystem::copy_options::recursive);
        // Only the location of this path matters here: no file of that name is created, and the
        // data lies beside it in bin/AppData. The instance set here is given up by destroyInstance
        // in TearDown.
        FSAI::IAbstractFactory::setInstance(new FSAWin32::CFileAccessFactory(m_root + "/bin/SimulatorVelmoraQ71"));
        PLA::CFlashFileArchive::registerArchiveKind();
        FSAWin32::CEepRomArchiveSimulation::registerArchiveKind();
        m_thread = makeOwnerThread("PFE", 15);
        m_counter = makeOn<CTickCounter>(makeOwnerThread("Probe", 20));
    }

    void TearDown() override
    {
        // The emulator goes first and on its own thread, while the points, the data folder and the
        // chip still exist. A test that stopped before creating one leaves the pointer empty.
        if (m_emulator) {
            destroyOn(m_thread, m_emulator);
        }
        m_counter.reset();
        IOPI::IIOPointMGR& points = *IOPI::IIOPointMGR::getInstance();
        std::set<std::string> names = shippedPointIds();
        // These two points are not named in the network file: one is the chip passed to the
        // constructor, the other the shaft position. They have to be added by hand to be cleaned
        // up.
        names.insert({"IO_IicDevice", "IO_MachinePosition"});
        for (const std::string& name : names) {
            // Not every name is registered at this point, for example after the test with the
            // missing network file, so each one is looked up before it is removed.
            if (points.existsIOPoint(name)) {
                points.unregisterIOPoint(name);
            }
        }
        FSAI::IAbstractFactory::destroyInstance();
        // Leave the temporary folder before deleting it. Otherwise the process would stand in a
        // directory that no longer exists, and current_path in the next SetUp would throw.
        std::filesystem::current_path(m_start);
        std::filesystem::remove_all(m_root);
        MessageThreadsFixture::TearDown();
    }

    // Sends the announcement of one output item by hand, in place of the emulator's initialise
    // step. That lets a test choose the moment at which the ticker comes to life. The sender is
    // created and used on the emulator's thread.
    void announce()
    {
        runOn(m_thread, [] {
            PFEI::CMsgPFEItemInitialized::CMsgPFEItemInitializedSender sender;
            PFEI::CMsgPFEItemInitialized::CItemFields fields;
            fields.itemId = "FootControlSensor";
            fields.output = true;
            sender.sendMsgPFEItemInitialized(fields);
        });
    }

    std::filesystem::path m_start;
    std::string m_root;
    // The thread the emulator is built for. Tests go through runOn with it whenever they touch
    // points or expressions, so that such access takes its turn with the ticks.
    OMThread* m_thread{nullptr};
    std::unique_ptr<CTickCounter> m_counter;
    std::unique_ptr<PFE::CPlatformEmulator> m_emulator;
    // The registry holds this object's address under "IO_IicDevice" during the test. TearDown
    // destroys the emulator and removes the name before the member goes away.
    CNoChip m_chip;
};

// The part after the last backslash becomes the file name with "1.xml" appended, and what stands
// before it becomes the folder under V:. So "A\B\Net" gives the folder V:\A\B. A name without a
// backslash has no folder part and is refused.
TEST(PlatformEmulatorFile, importNameSplitsIntoAFolderOnTheDataDriveAndTheFirstObjectsFile)
{
    std::string folder;
    std::string fileName;
    ASSERT_TRUE(PFE::CPlatformEmulator::networkFile("Sim\\Net", folder, fileName));
    EXPECT_EQ(folder, "V:\\Sim");
    EXPECT_EQ(fileName, "Net1.xml");
    ASSERT_TRUE(PFE::CPlatformEmulator::networkFile("A\\B\\Net", folder, fileName));
    EXPECT_EQ(folder, "V:\\A\\B");
    EXPECT_FALSE(PFE::CPlatformEmulator::networkFile("Net", folder, fileName));
}

TEST_F(PlatformEmulatorTest,
       shippedNetworkRegistersEveryPointAndTicksOnlyAfterTheFirstAnnouncementAndWhileTheShaftTurns)
{
    CStateRecorder recorder;
    m_emulator = std::make_unique<PFE::CPlatformEmulator>(m_thread, &m_chip);
    // Watching starts before startBehavior, because the first two lines expected at the end,
    // "Enter running" and "Enter idle", are produced by that call.
    recorder.watch(*m_emulator);
    ASSERT_TRUE(m_emulator->startBehavior());
    ASSERT_TRUE(m_emulator->startup(-1)) << m_emulator->getFailure();

    IOPI::IIOPointMGR& points = *IOPI::IIOPointMGR::getInstance();
    // Compares identity, not content: the registry must hand out the very object given to the
    // constructor. The cast brings both sides to the same base class pointer.
    EXPECT_EQ(points.getIOPoint("IO_IicDevice"), static_cast<IOPI::IIOPoint*>(&m_chip));
    EXPECT_TRUE(points.existsIOPoint("IO_MachinePosition"));
    const std::set<std::string> names = shippedPointIds();
    // A few names known to be in the network. Without them, a pattern that matched nothing would
    // give an empty set, and the loop below would pass without checking a single point.
    for (const char* name : {"diSpeed2", "diUmsAbDirection", "diSyncState", "diPowerDownDetection", "diYHome",
                             "aiSsuSlider", "aoMainMotor", "doMainMotorBrake"}) {
        EXPECT_EQ(names.count(name), 1U) << name;
    }
    for (const std::string& name : names) {
        EXPECT_TRUE(points.existsIOPoint(name)) << name;
    }

    // Time for five ticks goes by before any announcement, and the count must still be zero.
    advance(50);
    EXPECT_EQ(m_counter->ticks, 0);
    announce();
    announce();  // a second announcement changes nothing
    advance(30);
    // The shaft stands: one tick, then the ticker rests.
    EXPECT_EQ(m_counter->ticks, 1);
    // Having a ticker and ticking are two different things: the ticker stays in existence after
    // the first announcement but pauses while the shaft stands.
    EXPECT_TRUE(m_emulator->hasTicker());
    EXPECT_FALSE(m_emulator->isTicking());

    // A turning motor needs the ticks: one every 10 ms until it stands again.
    auto* motor = IOPI::toAnalogOutput(points.getIOPoint("aoMainMotor"));
    ASSERT_NE(motor, nullptr);
    runOn(m_thread, [&] { motor->write(31750); });  // 600 rpm
    // 50 ms at one tick per 10 ms adds five ticks to the one already counted, which makes six.
    advance(50);
    EXPECT_TRUE(m_emulator->isTicking());
    EXPECT_EQ(m_counter->ticks, 6);
    runOn(m_thread, [&] { motor->write(0); });
    // Stopping the motor does not stop the ticker at once. One more tick runs, number seven, and
    // then it rests although 50 ms go by.
    advance(50);
    EXPECT_EQ(m_counter->ticks, 7);
    EXPECT_FALSE(m_emulator->isTicking());
    // The idle->initialized transition appears once although announce was called twice, so the
    // second announcement has no effect on the state machine either.
    EXPECT_EQ(recorder.take(), (std::vector<std::string>{"Enter running", "Enter idle", "Transition idle->initialized",
                                                         "Exit idle", "Enter initialized"}));
    EXPECT_TRUE(assertions().empty());
}

}  // namespace

}  // namespace emulatortest

namespace emulatortest {

namespace {

TEST_F(PlatformEmulatorTest, initialiseStepAnnouncesTheItemsAndTheMotorTurnsTheShaft)
{
    m_emulator = std::make_unique<PFE::CPlatformEmulator>(m_thread, &m_chip);
    ASSERT_TRUE(m_emulator->startBehavior());
    ASSERT_TRUE(m_emulator->startup(-1)) << m_emulator->getFailure();
    // The emulator's own initialise step, given an empty token. It announces the network's items,
    // and that brings up the ticker without the help of announce().
    runOn(m_thread, [this] { m_emulator->initialize(SYMI::CTokenRef()); });
    // Lets the announcements be delivered before the ticker is asked for.
    advance(10);
    ASSERT_TRUE(m_emulator->hasTicker());

    IOPI::IIOPointMGR& points = *IOPI::IIOPointMGR::getInstance();
    auto* motor = IOPI::toAnalogOutput(points.getIOPoint("aoMainMotor"));
    auto* shaft = IOPI::toMachinePosition(points.getIOPoint("IO_MachinePosition"));
    ASSERT_NE(motor, nullptr);
    ASSERT_NE(shaft, nullptr);
    runOn(m_thread, [&] { motor->write(31750); });  // 600 rpm, 10 turns per second: 0.1 turn per tick
    // Three ticks of 0.1 turn are 0.3 turn, about 43 of the 144 counts of one turn.
    advance(30);
    // Starts at -1, so a read that reported success without storing a position would fail the
    // check for a value above zero.
    std::int32_t position = -1;
    ASSERT_TRUE(shaft->read(position));
    // Positions run from 0 to 143 and then wrap. The check asks for movement within that range and
    // leaves the exact count to the main motor test.
    EXPECT_GT(position, 0);
    EXPECT_LE(position, 143);
}

// The main motor of the shipped network: the output is the drive's
// calibrated value, the measured speed the rpm it stands for, and the panel
// can hold the shaft or take the safety circuit's release away.
TEST_F(PlatformEmulatorTest, shippedMainMotorTurnsAtTheCalibratedSpeed_inTheCommandedDirection)
{
    m_emulator = std::make_unique<PFE::CPlatformEmulator>(m_thread, &m_chip);
    ASSERT_TRUE(m_emulator->startBehavior());
    ASSERT_TRUE(m_emulator->startup(-1)) << m_emulator->getFailure();
    runOn(m_thread, [this] { m_emulator->initialize(SYMI::CTokenRef()); });
    advance(10);

    IOPI::IIOPointMGR& points = *IOPI::IIOPointMGR::getInstance();
    auto* motor = IOPI::toAnalogOutput(points.getIOPoint("aoMainMotor"));
    auto* direction = IOPI::toDigitalOutput(points.getIOPoint("doMainMotorDirection"));
    auto* speed = IOPI::toDigitalInput(points.getIOPoint("diSpeed2"));
    auto* forward = IOPI::toDigitalInput(points.getIOPoint("diUmsAbDirection"));
    auto* current = IOPI::toAnalogInput(points.getIOPoint("aiMainMotorCurrent"));
    auto* released = IOPI::toDigitalInput(points.getIOPoint("diScActivationMainMotor"));
    auto* shaft = IOPI::toMachinePosition(points.getIOPoint("IO_MachinePosition"));
    // One check for all seven casts. The lambdas below use these pointers without testing them
    // again.
    ASSERT_TRUE(motor && direction && speed && forward && current && released && shaft);
    // Reads on the emulator's thread and returns the value to the test. The -1 remains if the
    // point stores nothing, and none of the expected readings is -1.
    const auto readDigital = [this](IOPI::IDigitalInput* input) {
        std::int32_t value = -1;
        runOn(m_thread, [&] { input->read(value); });
        return value;
    };
    const auto readCurrent = [&] {
        std::int32_t value = -1;
        runOn(m_thread, [&] { current->read(value, 1); });
        return value;
    };
    EXPECT_EQ(motor->getMaxRange(), 65535);
    EXPECT_EQ(readDigital(released), 1);
    // The current reading falls as the load rises: 620 with the motor standing, 500 when it turns
    // and 100 for over-current. A smaller number therefore means more current.
    EXPECT_EQ(readCurrent(), 620);

    // The last three rows lie on a straight line of 52.5 counts per rpm with an offset of 250:
    // (31750 - 250) / 52.5 = 600. The lower end does not follow it. At 3066 the motor still
    // stands, at 3070 it does 54 rpm and two counts later already 87, so the values around that
    // step must be kept exact.
    const struct {
        std::uint32_t output;
        std::int32_t rpm;
    } cases[]{{0, 0}, {3066, 0}, {3070, 54}, {3072, 87}, {5500, 100}, {31750, 600}, {52750, 1000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.output);
        runOn(m_thread, [&] { motor->write(c.output); });
        // No time is advanced between writing the output and reading the speed, so the measured
        // speed has to follow the output without waiting for a tick.
        EXPECT_EQ(readDigital(speed), c.rpm);
        EXPECT_EQ(readCurrent(), c.rpm > 0 ? 500 : 620);
    }

    // 600 rpm forward, then backward: 0.1 turn (14.4 counts) per tick.
    const auto positionAfterOneTick = [&](std::uint32_t directionValue) {
        std::int32_t start = -1;
        std::int32_t end = -1;
        // Direction, speed and start position are handled in one go on the emulator's thread. No
        // tick can fall between reading the start and switching the motor on, so the difference
        // covers exactly the tick that follows.
        runOn(m_thread, [&] {
            direction->write(directionValue);
            motor->write(31750);
            shaft->read(start);
        });
        advance(10);
        // The end position is taken before the motor is switched off, and the motor is off again
        // when the helper returns, so the second call starts from a standing shaft.
        runOn(m_thread, [&] { shaft->read(end); });
        runOn(m_thread, [&] { motor->write(0); });
        // Keeps the difference in 0 to 143 across the wrap. Forward from 140 to 10 gives -130 +
        // 144 = 14. Backward from 10 to 140 gives 274 % 144 = 130, which is 144 - 14.
        return (end - start + 144) % 144;
    };
    const std::int32_t ahead = positionAfterOneTick(1);
    // A step of 14.4 counts shows up as 14 or 15 whole counts, depending on the fraction the shaft
    // already carried, so both are accepted.
    EXPECT_TRUE(ahead == 14 || ahead == 15) << ahead;
    EXPECT_EQ(readDigital(forward), 1);
    const std::int32_t back = positionAfterOneTick(0);
    EXPECT_TRUE(back == 144 - 14 || back == 144 - 15) << back;
    EXPECT_EQ(readDigital(forward), 0);

    // A held shaft stands whatever the output; the release follows its panel item.
    PFEI::CMsgPFEChangeItemValue::CMsgPFEChangeItemValueSender panel;
    runOn(m_thread, [&] {
        panel.sendMsgPFEChangeItemValue("MainShaftHeldSensor", 1.0);
        panel.sendMsgPFEChangeItemValue("MainMotorActivationSensor", 0.0);
    });
    // The same output that gave 600 rpm above. With the shaft held the speed must read 0, which
    // shows that the panel item overrides the output.
    runOn(m_thread, [&] { motor->write(31750); });
    EXPECT_EQ(readDigital(speed), 0);
    EXPECT_EQ(readDigital(released), 0);
    // Back to zero, so that the last reading, after the over-current item is cleared, is again the
    // standing motor's 620.
    runOn(m_thread, [&] { motor->write(0); });

    // The panel's over-current item makes the current read 100 counts (7.6 A), turning or not.
    runOn(m_thread, [&] { panel.sendMsgPFEChangeItemValue("MainMotorOverCurrentSensor", 1.0); });
    EXPECT_EQ(readCurrent(), 100);
    runOn(m_thread, [&] { panel.sendMsgPFEChangeItemValue("MainMotorOverCurrentSensor", 0.0); });
    EXPECT_EQ(readCurrent(), 620);
}

// The operating elements of the shipped network as the simulator panel sees
// them: the needle bar goes down and up once per shaft turn with the feed dog
// above the plate only while the needle is up; the key sense drives the
// safety circuit's key line, the speed slider the slider's counts; the
// bobbin winder's motor runs while it is switched on and the bobbin not full.
TEST_F(PlatformEmulatorTest, shippedPanelItems_followTheShaftThePanelAndTheSteppers)
{
    m_emulator = std::make_unique<PFE::CPlatformEmulator>(m_thread, &m_chip);
    ASSERT_TRUE(m_emulator->startBehavior());
    ASSERT_TRUE(m_emulator->startup(-1)) << m_emulator->getFailure();
    runOn(m_thread, [this] { m_emulator->initialize(SYMI::CTokenRef()); });
    advance(10);

    PFE::CExpressionNamespace* network = m_emulator->getNamespace();
    ASSERT_NE(network, nullptr);
    // Reads an expression of the network by name on the emulator's thread. The assertion sits in
    // the inner lambda, because a fatal assertion needs a function returning void. If the name is
    // unknown only that lambda ends, and the -99 returned then fails the caller's comparison as
    // well.
    const auto item = [&](const char* name) {
        double value = -99.0;
        runOn(m_thread, [&] {
            PFE::CExpression* expression = network->find(name);
            ASSERT_NE(expression, nullptr) << name;
            value = expression->getValue();
        });
        return value;
    };
    EXPECT_DOUBLE_EQ(item("showNeedleBar"), 1.0);
    EXPECT_GE(item("showFeedDogZPosition"), 0.0);

    IOPI::IIOPointMGR& points = *IOPI::IIOPointMGR::getInstance();
    auto* motor = IOPI::toAnalogOutput(points.getIOPoint("aoMainMotor"));
    ASSERT_NE(motor, nullptr);
    runOn(m_thread, [&] { motor->write(31750); });  // 600 rpm: a tenth of a turn per tick
    int downs = 0;
    int ups = 0;
    bool down = false;
    // Eleven ticks of a tenth of a turn cover 1.1 turns: enough for the needle bar to pass its
    // middle once downward and once upward, but too little for a second way down.
    for (int tick = 0; tick < 11; ++tick) {
        advance(10);
        const double needleBar = item("showNeedleBar");
        const double feedDogZ = item("showFeedDogZPosition");
        SCOPED_TRACE(testing::Message() << "tick " << tick << " needle bar " << needleBar << " feed dog " << feedDogZ);
        EXPECT_GE(needleBar, 0.0);
        EXPECT_LE(needleBar, 1.0);
        // Both sides are compared as truth values: the feed dog is at or above the plate exactly
        // when the needle bar is in the upper half of its stroke. This is checked at each tick,
        // not just at the ends.
        EXPECT_EQ(feedDogZ >= 0.0, needleBar >= 0.5);
        // Counts the change and not the state. The flag still holds the previous tick's half, so
        // several ticks spent below the middle count as one way down.
        if (!down && needleBar < 0.5) {
            ++downs;
        }
        if (down && needleBar >= 0.5) {
            ++ups;
        }
        down = needleBar < 0.5;
    }
    runOn(m_thread, [&] { motor->write(0); });
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(ups, 1);

    // The needle and the feed dog follow their steppers (standing at 0 here), in millimetres.
    EXPECT_DOUBLE_EQ(item("showNeedlePosition"), 0.0);
    EXPECT_DOUBLE_EQ(item("showFeedDogYPosition"), 0.0);
    EXPECT_DOUBLE_EQ(item("showFeedDogXPosition"), 0.0);

    PFEI::CMsgPFEChangeItemValue::CMsgPFEChangeItemValueSender panel;
    auto* key = IOPI::toDigitalInput(points.getIOPoint("diScActivationKey"));
    auto* slider = IOPI::toAnalogInput(points.getIOPoint("aiSsuSlider"));
    ASSERT_NE(key, nullptr);
    ASSERT_NE(slider, nullptr);
    const auto readKey = [&] {
        std::int32_t value = -1;
        runOn(m_thread, [&] { key->read(value); });
        return value;
    };
    const auto readSlider = [&] {
        std::int32_t value = -1;
        runOn(m_thread, [&] { slider->read(value, 1); });
        return value;
    };
    EXPECT_EQ(readKey(), 0);
    runOn(m_thread, [&] { panel.sendMsgPFEChangeItemValue("SCKeySenseActive", 1.0); });
    EXPECT_EQ(readKey(), 1);
    // The key is cleared and the other item set in the same step. The key line must return to 0
    // regardless of StartStopUnitSensor, which the slider's reading goes with.
    runOn(m_thread, [&] {
        panel.sendMsgPFEChangeItemValue("SCKeySenseActive", 0.0);
        panel.sendMsgPFEChangeItemValue("StartStopUnitSensor", 1.0);
    });
    EXPECT_EQ(readKey(), 0);
    EXPECT_EQ(readSlider(), 1023);

    // The winder: off, on and filling, full.
    const struct {
        double switchedOn;
        double level;
        double motorRuns;
    } winder[]{{0.0, 0.5, 0.0}, {1.0, 0.0, 1.0}, {1.0, 0.8, 1.0}, {1.0, 1.0, 0.0}, {0.0, 1.0, 0.0}};
    // Nothing is reset between the rows, and each row sets both items. The row with level 0.8
    // still runs while level 1.0 stops, so the motor stops at the full bobbin and not shortly
    // before.
    for (const auto& c : winder) {
        SCOPED_TRACE(testing::Message() << "switch " << c.switchedOn << " level " << c.level);
        runOn(m_thread, [&] {
            panel.sendMsgPFEChangeItemValue("BobbinWinderSwitch", c.switchedOn);
            panel.sendMsgPFEChangeItemValue("BobbinWinderFillLevel", c.level);
        });
        EXPECT_DOUBLE_EQ(item("showBobbinWinderMotor"), c.motorRuns);
    }
    EXPECT_TRUE(assertions().empty());
}

TEST_F(PlatformEmulatorTest, shippedPeripheralsAnswerTheirProtocols)
{
    m_emulator = std::make_unique<PFE::CPlatformEmulator>(m_thread, &m_chip);
    ASSERT_TRUE(m_emulator->startBehavior());
    ASSERT_TRUE(m_emulator->startup(-1)) << m_emulator->getFailure();

    IOPI::IIOPointMGR& points = *IOPI::IIOPointMGR::getInstance();
    auto* foot = IOPI::toUartDevice(points.getIOPoint("uartZrg"));
    auto* module = IOPI::toUartDevice(points.getIOPoint("uartEmbroideryModule"));
    auto* controller = IOPI::toIicDevice(points.getIOPoint("iicNgAtmel"));
    ASSERT_NE(foot, nullptr);
    ASSERT_NE(module, nullptr);
    ASSERT_NE(controller, nullptr);

    std::uint8_t reply[8]{};
    const std::uint8_t query[]{'J'};
    // The shipped foot is detached: it answers nothing until the panel attaches it.
    runOn(m_thread, [&] {
        // The query is written although nobody is there to answer. The read then returns -1 for no
        // data, where an answered one returns the number of bytes.
        foot->getWriter()->write(query, 1);
        EXPECT_EQ(foot->getReader()->read(reply, 1), -1);
        foot->close();
    });
    runOn(m_thread, [&] {
        // Attaches the foot by setting the network's input expression directly. The later tests
        // reach the same result through the panel message for "ZrgFootSensor". The cast is needed
        // because find returns the general expression type, which offers no input value.
        auto* attached = dynamic_cast<PFE::CInputExpression*>(m_emulator->getNamespace()->find("panelZrgFoot"));
        ASSERT_NE(attached, nullptr);
        attached->setInputValue(1.0);
    });
    runOn(m_thread, [&] {
        foot->getWriter()->write(query, 1);
        EXPECT_EQ(foot->getReader()->read(reply, 1), 1);
        // The same letter that the mode command reports further down as "modeIs p", for a foot
        // whose application has not been started.
        EXPECT_EQ(reply[0], 'p');
        // The shipped module is detached: it answers nothing.
        const std::uint8_t version[]{'S'};
        module->getWriter()->write(version, 1);
        EXPECT_EQ(module->getReader()->read(reply, 1), -1);
        module->close();
        // One buffer serves both ways. Only the first byte carries the command, the others are
        // zero, and the transfer overwrites all five with the answer.
        std::uint8_t command[5]{'A'};
        // No client is passed, and the buffer is examined directly afterwards, so the transfer has
        // to be complete when the call returns.
        controller->transfer(command, 5, nullptr);
        // Built from a begin and an end pointer, because the five bytes have no terminating zero.
        EXPECT_EQ(std::string(command, command + 5), "A0100");
    });
}

TEST_F(PlatformEmulatorTest, networkWithoutOutputItemsNeverTicks)
{
    // Replaces the copied network with a well-formed but empty one before the emulator loads it.
    // The stream is a temporary, so the file is written out and closed at the end of this
    // statement.
    std::ofstream(m_root + "/bin/AppData/Emulator/SimulatedMachine1.xml", std::ios::trunc)
        << "<root><ExpressionNamespace><Expressions></Expressions></ExpressionNamespace></root>";
    m_emulator = std::make_unique<PFE::CPlatformEmulator>(m_thread, &m_chip);
    ASSERT_TRUE(m_emulator->startBehavior());
    // A network without expressions is no failure: start-up succeeds, and there is simply nothing
    // to announce and so no ticker.
    ASSERT_TRUE(m_emulator->startup(-1)) << m_emulator->getFailure();
    runOn(m_thread, [this] { m_emulator->initialize(SYMI::CTokenRef()); });
    advance(100);
    EXPECT_EQ(m_counter->ticks, 0);
    EXPECT_FALSE(m_emulator->hasTicker());
}

TEST_F(PlatformEmulatorTest, missingNetworkFileIsAFatalLineAndStartUpGoesOn)
{
    // Has to happen before startup, which is where the network is loaded.
    std::filesystem::remove(m_root + "/bin/AppData/Emulator/SimulatedMachine1.xml");
    m_emulator = std::make_unique<PFE::CPlatformEmulator>(m_thread, &m_chip);
    ASSERT_TRUE(m_emulator->startBehavior());
    testing::internal::CaptureStdout();
    // An EXPECT and not an ASSERT: a fatal failure would leave the test here with the output
    // capture still switched on.
    EXPECT_FALSE(m_emulator->startup(-1));
    const std::string trace = testing::internal::GetCapturedStdout();
    EXPECT_NE(trace.find("PFE/FatalError"), std::string::npos) << trace;
    EXPECT_NE(m_emulator->getFailure().find("SimulatedMachine1.xml"), std::string::npos);
    // The chip is there all the same.
    EXPECT_EQ(IOPI::IIOPointMGR::getInstance()->getIOPoint("IO_IicDevice"), static_cast<IOPI::IIOPoint*>(&m_chip));
}

// The stitch regulator's byte link to the simulated foot behind "uartZrg".
class CZrgLinkClient : public ASL::IZRGReaderCB, public ASL::IZRGWriterCB {
public:
    // All four callbacks go into one log, so a comparison with a list checks which calls came and
    // also their order.
    void dataReceived() override { m_log.add("dataReceived"); }
    void readTimeout() override { m_log.add("readTimeout"); }
    void streamErrorOccurred(bool /*retry*/) override { m_log.add("streamErrorOccurred"); }
    void dataSent() override { m_log.add("dataSent"); }
    testsupport::CLineLog m_log;
};

TEST_F(PlatformEmulatorTest, theRegulatorsLinkTalksToTheSimulatedFootAndTimesOutWhenItIsRemoved)
{
    m_emulator = std::make_unique<PFE::CPlatformEmulator>(m_thread, &m_chip);
    ASSERT_TRUE(m_emulator->startBehavior());
    ASSERT_TRUE(m_emulator->startup(-1)) << m_emulator->getFailure();
    runOn(m_thread, [this] { m_emulator->initialize(SYMI::CTokenRef()); });
    advance(10);

    OMThread* regulator = makeOwnerThread("ASL", 9);
    auto reader = std::make_unique<ASL::CZRGReader>(regulator);
    auto writer = std::make_unique<ASL::CZRGWriter>(regulator);
    // Passes the UART point's callbacks on to the reader and the writer. It lives on the stack of
    // the test while the point belongs to the emulator, so it has to be unregistered before the
    // test returns.
    ASL::CUartDeviceCB callback(*reader, *writer);
    ASSERT_TRUE(reader->attachUart());
    ASSERT_TRUE(writer->attachUart());
    ASSERT_TRUE(ASL::bringUpLink(*reader, *writer, callback));
    CStateRecorder recorder;
    recorder.watch(*reader);
    runOn(regulator, [&] {
        reader->startBehavior();
        writer->startBehavior();
    });
    // Discards the lines from starting the reader's state machine. What is taken later comes from
    // the exchanges alone.
    recorder.take();

    CZrgLinkClient client;
    const std::uint8_t request = 'J';
    std::uint8_t reply = 0;
    // Write and read are issued back to back in one step on the regulator's thread. The request
    // and the reply byte live outside the lambda, because a read that finds no data is still
    // pending when this returns.
    auto exchange = [&] {
        runOn(regulator, [&] {
            writer->write(&request, 1, &client);
            reader->read(&reply, 1, &client);
        });
    };
    // The shipped machine has no foot attached; the panel attaches it.
    PFEI::CMsgPFEChangeItemValue::CMsgPFEChangeItemValueSender panel;
    runOn(m_thread, [&] { panel.sendMsgPFEChangeItemValue("ZrgFootSensor", 1.0); });
    exchange();
    EXPECT_EQ(reply, 'p');
    EXPECT_EQ(client.m_log.take(), (std::vector<std::string>{"dataSent", "dataReceived"}));

    // Without the foot nothing answers: the read times out and the point is reset.
    runOn(m_thread, [&] { panel.sendMsgPFEChangeItemValue("ZrgFootSensor", 0.0); });
    // Clears the earlier answer. Otherwise the old 'p' would still be there, and the later check
    // could not tell whether anything had been received.
    reply = 0;
    exchange();
    // Long enough for the pending read to give up. The write is reported as sent even with no foot
    // attached, so the timeout is the only sign that it is gone.
    advance(100);
    EXPECT_EQ(reply, 0);
    EXPECT_EQ(client.m_log.take(), (std::vector<std::string>{"dataSent", "readTimeout"}));
    const std::vector<std::string> lines = recorder.take();
    // The reader re-enters its own state when it resets the point. Only the presence of this line
    // is checked, so other lines around it do no harm.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Transition Reader->Reader"), lines.end());

    // The reopened point serves the foot again once it is back.
    runOn(m_thread, [&] { panel.sendMsgPFEChangeItemValue("ZrgFootSensor", 1.0); });
    exchange();
    EXPECT_EQ(reply, 'p');
    EXPECT_EQ(client.m_log.take(), (std::vector<std::string>{"dataSent", "dataReceived"}));

    // The point is reached through the reader, so this has to come before the reader is destroyed.
    // It cuts the link to the callback object, which ends with the test.
    runOn(regulator, [&] { reader->getUart()->registerCB(nullptr); });
    writer.reset();
    reader.reset();
    EXPECT_TRUE(assertions().empty());
}

// Notes the callbacks of the foot commands.
class CFootCommandClient : public ASL::IZRGFootCB {
public:
    // The callbacks with empty bodies leave no trace in the log, so a comparison with the log says
    // nothing about whether they were called.
    void applicationStarted() override {}
    void commandDone() override { m_log.add("commandDone"); }
    void commandFailed() override { m_log.add("commandFailed"); }
    void commandTimeout() override { m_log.add("commandTimeout"); }
    void downloadIsNecessary() override {}
    void fabricNotMoved() override {}
    void ledIsOn(bool on) override { m_log.add(std::string("ledIsOn ") + (on ? "1" : "0")); }
    void modeIs(char mode) override { m_log.add(std::string("modeIs ") + mode); }
    void pageSizeIs(std::uint8_t /*size*/) override {}
    // std::to_string prints six decimals, so 0.02 appears in the log as "0.020000".
    void resolutionIs(float resolution) override { m_log.add("resolutionIs " + std::to_string(resolution)); }
    void xyDataIs(std::int32_t /*x*/, std::int32_t /*y*/) override {}
    testsupport::CLineLog m_log;
};

TEST_F(PlatformEmulatorTest, theFootCommandsGetTheSimulatedFootsAnswers)
{
    m_emulator = std::make_unique<PFE::CPlatformEmulator>(m_thread, &m_chip);
    ASSERT_TRUE(m_emulator->startBehavior());
    ASSERT_TRUE(m_emulator->startup(-1)) << m_emulator->getFailure();
    runOn(m_thread, [this] { m_emulator->initialize(SYMI::CTokenRef()); });
    advance(10);

    OMThread* regulator = makeOwnerThread("ASL", 9);
    auto reader = std::make_unique<ASL::CZRGReader>(regulator);
    auto writer = std::make_unique<ASL::CZRGWriter>(regulator);
    ASL::CUartDeviceCB callback(*reader, *writer);
    ASSERT_TRUE(reader->attachUart());
    ASSERT_TRUE(writer->attachUart());
    ASSERT_TRUE(ASL::bringUpLink(*reader, *writer, callback));
    auto runner = std::make_unique<ASL::CCommandRunner>(regulator);
    // Unlike the other commands here, this one is built for a thread and has a behaviour of its
    // own to start, so it is held by pointer and destroyed explicitly before the reader and the
    // writer.
    auto stop = std::make_unique<ASL::CStopMeasurement>(regulator, *reader, *writer);
    runOn(regulator, [&] {
        reader->startBehavior();
        writer->startBehavior();
        runner->startBehavior();
        stop->startBehavior();
    });

    // Shared by the commands that query the foot. They store what they read here, which is why
    // those report a bare "commandDone" and the values are checked on this object.
    ASL::CZrgVersions versions;
    CFootCommandClient client;
    ASL::CGetMode mode(*reader, *writer);
    ASL::CGetVersion version(*reader, *writer, versions);
    ASL::CStartApplication start(*reader, *writer);
    ASL::CGetResolutionX resolution(*reader, *writer, versions);
    ASL::CGetChassisNumber chassis(*reader, *writer, versions);
    ASL::CGetSerialNumber serial(*reader, *writer, versions);
    ASL::CGetProductionDate date(*reader, *writer, versions);
    ASL::CSetLed setLed(*reader, *writer);
    ASL::CGetLed getLed(*reader, *writer);
    ASL::CStartMeasurement measure(*reader, *writer);
    using Lines = std::vector<std::string>;
    PFEI::CMsgPFEChangeItemValue::CMsgPFEChangeItemValueSender panel;
    runOn(m_thread, [&] { panel.sendMsgPFEChangeItemValue("ZrgFootSensor", 1.0); });
    auto run = [&](
                   ASL::CZrgCommand& command, const std::function<void()>& prepare = [] {}) {
        // The preparation runs on the regulator's thread directly before the command is queued.
        // Settings such as the version kind or the LED state are static, so they must be in place
        // when the command starts.
        runOn(regulator, [&] {
            prepare();
            runner->addToCmdList(&command, &client);
        });
        return client.m_log.take();
    };

    EXPECT_EQ(run(mode), Lines{"modeIs p"});
    // A single command object asks for all three versions; the static kind selects which one. This
    // happens before the application is started, so the foot answers these queries in mode 'p'.
    for (char kind : {'E', 'B', 'H'}) {
        EXPECT_EQ(run(version, [kind] { ASL::CGetVersion::setVersionKind(kind); }), Lines{"commandDone"});
    }
    EXPECT_EQ(versions.getApplicationVersion(), "0033");
    EXPECT_EQ(versions.getBootloaderVersion(), "0027");
    EXPECT_EQ(versions.getHardwareRevision(), "0030");
    EXPECT_EQ(run(start), Lines{"commandDone"});
    EXPECT_EQ(run(mode), Lines{"modeIs a"});

    // The two counts checked below, 3 matches and 1 mismatch, belong to this limit. The
    // measurement is cleared before the command starts, so no earlier count can enter into them.
    resolution.setRetryMax(3);
    EXPECT_EQ(run(resolution, [&] { resolution.clearMeasurement(); }), Lines{"resolutionIs 0.020000"});
    EXPECT_EQ(resolution.getMatchCount(), 3);
    EXPECT_EQ(resolution.getMismatchCount(), 1);
    EXPECT_EQ(versions.getSensorResolutionX(), 0.02F);

    EXPECT_EQ(run(chassis), Lines{"commandDone"});
    EXPECT_EQ(run(serial), Lines{"commandDone"});
    EXPECT_EQ(run(date), Lines{"commandDone"});
    EXPECT_EQ(versions.getChassisNumber(), "06333355");
    EXPECT_EQ(versions.getSerialNumber(), "0314317100");
    EXPECT_EQ(versions.getProductionDate(), "06122006");

    PFE::CExpressionNamespace* network = m_emulator->getNamespace();
    ASSERT_NE(network, nullptr);
    // Looks at the lamp from the emulator's side, independently of the link. Together with the LED
    // query this shows that the set command reached the foot and that the foot reports its true
    // state.
    const auto led = [&] {
        double value = -99.0;
        runOn(m_thread, [&] { value = network->find("showZrgPresserFootLight")->getValue(); });
        return value;
    };
    EXPECT_EQ(run(setLed, [] { ASL::CSetLed::setLed(true); }), Lines{"commandDone"});
    EXPECT_DOUBLE_EQ(led(), 1.0);
    EXPECT_EQ(run(getLed), Lines{"ledIsOn 1"});
    EXPECT_EQ(run(setLed, [] { ASL::CSetLed::setLed(false); }), Lines{"commandDone"});
    EXPECT_DOUBLE_EQ(led(), 0.0);
    EXPECT_EQ(run(getLed), Lines{"ledIsOn 0"});

    // The measurement answers with its first telegram; the next ones follow every 10 ms until the stop.
    EXPECT_EQ(run(measure), Lines{});
    advance(10);
    EXPECT_EQ(client.m_log.take(), Lines{"commandDone"});
    // The telegrams are read with a client of their own, so their callbacks do not mix with those
    // of the commands.
    CZrgLinkClient link;
    std::array<std::uint8_t, 3> telegram{};
    // Each round asks for a telegram before it is due. The log must be empty at first and hold one
    // "dataReceived" 10 ms later, which checks the period as well as the content.
    for (int period = 0; period < 3; ++period) {
        runOn(regulator, [&] { reader->read(telegram.data(), 3, &link); });
        EXPECT_EQ(link.m_log.take(), Lines{});
        advance(10);
        EXPECT_EQ(link.m_log.take(), Lines{"dataReceived"});
        EXPECT_EQ(telegram[0], 's');
    }
    EXPECT_EQ(run(*stop), Lines{"commandDone"});
    // A single byte is requested after the stop. The timeout shows that no further telegram came
    // within 100 ms and that no part of an old one was left over.
    runOn(regulator, [&] { reader->read(telegram.data(), 1, &link); });
    advance(100);
    EXPECT_EQ(link.m_log.take(), Lines{"readTimeout"});

    runOn(regulator, [&] { reader->getUart()->registerCB(nullptr); });
    // Taken down in the reverse order of their creation: the stop command works on the reader and
    // the writer, so these two go last.
    stop.reset();
    runner.reset();
    writer.reset();
    reader.reset();
    EXPECT_TRUE(assertions().empty());
}

// The sensor test's positions and direction, one line per parameter: "245 10".
class CSensorTestListener : public PARI::CMsgPARParameterChanged::CMsgPARParameterChangedReceiver {
public:
    CSensorTestListener()
    {
        // Listening is switched on per parameter id, so the log stays free of other parameters
        // that change during the test. The object is created on its own thread and receives its
        // messages there.
        for (std::int32_t id : {ASL::CTestZrgSensor::kXPositionId, ASL::CTestZrgSensor::kYPositionId,
                                ASL::CTestZrgSensor::kDirectionId}) {
            setListening(id, true);
        }
    }
    void onMsgPARParameterChanged(const PARI::CMsgPARParameterChanged& message) override
    {
        const PARI::CParameterRef& parameter = message.getParameter();
        // A message may come without a parameter, or with one that has no value; both are passed
        // over without a line.
        if (parameter && parameter->getValue() != nullptr) {
            // The direction is read as a float and the two positions as integers. Both become a
            // double so that one format fits: position 10 prints as "10", without decimals.
            const double value = parameter->getId() == ASL::CTestZrgSensor::kDirectionId
                                     ? static_cast<double>(parameter->getValue()->getFloat())
                                     : parameter->getValue()->getLong();
            std::array<char, 32> text{};
            std::snprintf(text.data(), text.size(), "%d %g", parameter->getId(), value);
            m_log.add(text.data());
        }
    }
    testsupport::CLineLog m_log;
};

TEST_F(PlatformEmulatorTest, theSensorTestMeasuresTheSimulatedFabricMovement)
{
    using Lines = std::vector<std::string>;
    m_emulator = std::make_unique<PFE::CPlatformEmulator>(m_thread, &m_chip);
    ASSERT_TRUE(m_emulator->startBehavior());
    ASSERT_TRUE(m_emulator->startup(-1)) << m_emulator->getFailure();
    runOn(m_thread, [this] { m_emulator->initialize(SYMI::CTokenRef()); });
    advance(10);

    OMThread* regulator = makeOwnerThread("ASL", 9);
    auto listener = makeOn<CSensorTestListener>(makeOwnerThread("UI", 12));
    auto reader = std::make_unique<ASL::CZRGReader>(regulator);
    auto writer = std::make_unique<ASL::CZRGWriter>(regulator);
    ASL::CUartDeviceCB callback(*reader, *writer);
    ASSERT_TRUE(reader->attachUart());
    ASSERT_TRUE(writer->attachUart());
    ASSERT_TRUE(ASL::bringUpLink(*reader, *writer, callback));
    auto runner = std::make_unique<ASL::CCommandRunner>(regulator);
    ASL::CZrgVersions versions;
    ASL::CStartApplication start(*reader, *writer);
    ASL::CGetResolutionX resolutionX(*reader, *writer, versions);
    ASL::CGetResolutionY resolutionY(*reader, *writer, versions);
    ASL::CSetLed setLed(*reader, *writer);
    ASL::CGetLed getLed(*reader, *writer);
    ASL::CGetXYData getXYData(*reader, *writer);
    auto test = std::make_unique<ASL::CTestZrgSensor>(regulator, *reader, *writer);
    // The sensor test does its work through these helpers, so they are all handed over before its
    // behaviour is started below.
    test->setCommandRunner(runner.get());
    test->setGetXYData(&getXYData);
    test->setSetLed(&setLed);
    test->setGetLed(&getLed);
    test->setVersions(&versions);
    test->setSettings({50, 0.0});
    runOn(regulator, [&] {
        reader->startBehavior();
        writer->startBehavior();
        runner->startBehavior();
        test->startBehavior();
    });
    PFEI::CMsgPFEChangeItemValue::CMsgPFEChangeItemValueSender panel;
    runOn(m_thread, [&] { panel.sendMsgPFEChangeItemValue("ZrgFootSensor", 1.0); });

    // The foot in its application with both resolutions read (0.02).
    CFootCommandClient client;
    // The application is started first, then the two resolutions are read. The 10 ms at the end of
    // each round let one command finish before the next is queued.
    for (ASL::CZrgCommand* command : std::initializer_list<ASL::CZrgCommand*>{&start, &resolutionX, &resolutionY}) {
        runOn(regulator, [&] {
            resolutionX.setRetryMax(1);
            resolutionY.setRetryMax(1);
            runner->addToCmdList(command, &client);
        });
        advance(10);
    }
    EXPECT_FLOAT_EQ(versions.getSensorResolutionX(), 0.02F);
    EXPECT_FLOAT_EQ(versions.getSensorResolutionY(), 0.02F);
    // Drops the answers of the preparation, so the single "commandDone" expected at the end can
    // come only from the sensor test.
    client.m_log.take();

    runOn(regulator, [&] {
        // Publishing is switched on before the start, so that the initial zeros of all three
        // parameters are sent as well.
        test->setPublishResults(true);
        test->execute(&client, nullptr);
        test->doStart();
    });
    advance(10);
    EXPECT_EQ(listener->m_log.take(), (Lines{"245 0", "246 0", "247 0"}));
    PFE::CExpressionNamespace* network = m_emulator->getNamespace();
    ASSERT_NE(network, nullptr);
    double led = -1.0;
    runOn(m_thread, [&] { led = network->find("showZrgPresserFootLight")->getValue(); });
    EXPECT_DOUBLE_EQ(led, 1.0);

    // 10 mm along X: 500 counts of the foot's 0.02 mm.
    runOn(m_thread, [&] { panel.sendMsgPFEChangeItemValue("FabricPositionX", 0.01); });
    // The panel item is in metres: 0.01 is 10 mm, which the foot counts as 10 / 0.02 = 500 steps,
    // and the test turns these back into 10. Y and direction stay at 0 and are not sent again, so
    // one line is expected.
    advance(60);
    EXPECT_EQ(listener->m_log.take(), Lines{"245 10"});
    // The fabric rests now. Another 60 ms must bring no line, because an unchanged position is not
    // published again.
    advance(60);
    EXPECT_EQ(listener->m_log.take(), Lines{});

    // The command ends through this stop and not by itself: until then the client has logged
    // nothing. The light that was switched on for the test goes out with it.
    runOn(regulator, [&] { test->doStopTestZrgSensor(SYMI::CTokenRef()); });
    advance(60);
    EXPECT_EQ(client.m_log.take(), Lines{"commandDone"});
    runOn(m_thread, [&] { led = network->find("showZrgPresserFootLight")->getValue(); });
    EXPECT_DOUBLE_EQ(led, 0.0);

    runOn(regulator, [&] { reader->getUart()->registerCB(nullptr); });
    // The sensor test goes first, since it holds pointers to the runner and works on the reader
    // and the writer.
    test.reset();
    runner.reset();
    writer.reset();
    reader.reset();
    listener.reset();
    EXPECT_TRUE(assertions().empty());
}

TEST_F(PlatformEmulatorTest, theDownloadLoadsAThreePageFileIntoTheSimulatedFoot)
{
    using Lines = std::vector<std::string>;
    // Three pages of the foot's 64 bytes, beginning "0034".
    std::string file;
    // Collects the plain bytes while the text file is built, for comparison with what the foot has
    // received.
    std::vector<std::uint8_t> data;
    // Twelve records of 16 bytes are 192 bytes, exactly three pages of 64, so no page is left
    // partly filled.
    for (std::uint32_t record = 0; record < 12; ++record) {
        std::array<char, 16> field{};
        // An Intel HEX data record: length 10 hex, a four-digit address and type 00. Record 11
        // starts with ":1000B000".
        std::snprintf(field.data(), field.size(), ":10%04X00", record * 16);
        std::string line = field.data();
        // The checksum covers length, address, type and data. The highest address is 176, so the
        // upper address byte is 0 and can be left out, as can the type.
        std::uint32_t sum = 0x10 + ((record * 16) & 0xFFU);
        for (std::uint32_t i = 0; i < 16; ++i) {
            // The first four bytes are the characters "0034", the version the foot reports after
            // the download. The others are record + i, at most 26, so each fits two hex digits and
            // the pages differ from one another.
            const std::uint32_t byte = record == 0 && i < 4 ? static_cast<std::uint32_t>("0034"[i]) : record + i;
            std::snprintf(field.data(), field.size(), "%02X", byte);
            line += field.data();
            sum += byte;
            data.push_back(static_cast<std::uint8_t>(byte));
        }
        // The two's complement of the low byte of the sum. For record 1 the sum is 0x20 + 136 =
        // 0xA8, which gives 58. The outer mask turns 0x100 into 00 when the low byte of the sum is
        // zero.
        std::snprintf(field.data(), field.size(), "%02X", (0x100U - (sum & 0xFFU)) & 0xFFU);
        file += line + field.data() + "\r\n";
    }
    // Binary mode keeps the line ends exactly as built. The last line is the end-of-file record of
    // the format.
    std::ofstream(m_root + "/bin/AppData/ZRGApplication0034.hex", std::ios::binary) << file << ":00000001FF\r\n";

    m_emulator = std::make_unique<PFE::CPlatformEmulator>(m_thread, &m_chip);
    ASSERT_TRUE(m_emulator->startBehavior());
    ASSERT_TRUE(m_emulator->startup(-1)) << m_emulator->getFailure();
    runOn(m_thread, [this] { m_emulator->initialize(SYMI::CTokenRef()); });
    advance(10);
    OMThread* regulator = makeOwnerThread("ASL", 9);
    auto reader = std::make_unique<ASL::CZRGReader>(regulator);
    auto writer = std::make_unique<ASL::CZRGWriter>(regulator);
    ASL::CUartDeviceCB callback(*reader, *writer);
    ASSERT_TRUE(reader->attachUart());
    ASSERT_TRUE(writer->attachUart());
    ASSERT_TRUE(ASL::bringUpLink(*reader, *writer, callback));
    // Two runners, because the download is itself a command: it is queued in this one and passes
    // its own steps to the other.
    auto jobs = std::make_unique<ASL::CCommandRunner>(regulator);
    auto runner = std::make_unique<ASL::CCommandRunner>(regulator);
    ASL::CZrgVersions versions;
    ASL::CCommand command(*reader, *writer);
    ASL::CFillBuffer fill(*reader, *writer);
    ASL::CGetMode mode(*reader, *writer);
    ASL::CGetPageSize pageSize(*reader, *writer);
    ASL::CGetVersion version(*reader, *writer, versions);
    ASL::CPageWrite pageWrite(*reader, *writer);
    ASL::CReadProgrammMemory readMemory(*reader, *writer);
    ASL::CSetAddress setAddress(*reader, *writer);
    ASL::CStartApplication start(*reader, *writer);
    ASL::CStartBootloaderMode bootloader(*reader, *writer);
    ASL::CUpdateTable table(versions);
    // The simulated foot reports hardware 0030, bootloader 0027 and application 0033. The entry
    // matches the first two and names 00.34 for the application, so an update is due.
    table.addVersion(std::make_unique<ASL::CZrgVersionElement>("00.30", "00.27", "00.34"));
    std::unique_ptr<ASL::CDownload> download;
    // Created on the regulator's thread, and destroyed there again at the end of the test.
    runOn(regulator, [&] { download = std::make_unique<ASL::CDownload>(regulator, *reader, *writer); });
    download->setCommandRunner(runner.get());
    download->setUpdateTable(&table);
    download->setCommands(&command, &fill, &mode, &pageSize, &version, &pageWrite, &readMemory, &setAddress, &start,
                          &bootloader);
    runOn(regulator, [&] {
        reader->startBehavior();
        writer->startBehavior();
        jobs->startBehavior();
        runner->startBehavior();
        download->startBehavior();
    });
    PFEI::CMsgPFEChangeItemValue::CMsgPFEChangeItemValueSender panel;
    runOn(m_thread, [&] { panel.sendMsgPFEChangeItemValue("ZrgFootSensor", 1.0); });

    // The foot in its application, with the versions the table expects.
    CFootCommandClient client;
    runOn(regulator, [&] { jobs->addToCmdList(&start, &client); });
    advance(10);
    // The table decides by the versions stored in the shared object, so all three have to be read
    // before it is asked.
    for (char kind : {'B', 'E', 'H'}) {
        runOn(regulator, [&] {
            ASL::CGetVersion::setVersionKind(kind);
            jobs->addToCmdList(&version, &client);
        });
        advance(10);
    }
    // Empties the log, because the loop below takes the first line it finds as the end of the
    // download.
    client.m_log.take();
    ASSERT_TRUE(table.isUpdateNecessary());

    runOn(regulator, [&] { jobs->addToCmdList(download.get(), &client); });
    Lines ended;
    // Advances in steps of 10 ms until the client hears something, for at most 4 seconds of test
    // time. A failure or a timeout ends the loop too and shows up in the comparison, as does an
    // empty result.
    for (int step = 0; step < 400 && ended.empty(); ++step) {
        advance(10);
        ended = client.m_log.take();
    }
    EXPECT_EQ(ended, Lines{"commandDone"});
    // The emulator's own class is needed here, because the general point interface does not give
    // access to the bytes the foot has stored.
    PFE::CZrgOutputPoint* foot = nullptr;
    runOn(m_thread,
          [&] { foot = dynamic_cast<PFE::CZrgOutputPoint*>(IOPI::IIOPointMGR::getInstance()->getIOPoint("uartZrg")); });
    ASSERT_NE(foot, nullptr);
    EXPECT_EQ(foot->getDownloadData(), data);
    // The new application reports the file's version.
    runOn(regulator, [&] {
        ASL::CGetVersion::setVersionKind('E');
        jobs->addToCmdList(&version, &client);
    });
    advance(10);
    EXPECT_EQ(versions.getApplicationVersion(), "0034");

    runOn(regulator, [&] { reader->getUart()->registerCB(nullptr); });
    // Destroyed on the regulator's thread and before the two runners, the writer and the reader,
    // all of which it was set up to work with.
    runOn(regulator, [&] { download.reset(); });
    runner.reset();
    jobs.reset();
    writer.reset();
    reader.reset();
    EXPECT_TRUE(assertions().empty());
}

}  // namespace

}  // namespace emulatortest
