// The length measurement: the movement the short way round the counter, the sensitivities for measuring and for the foot recognition, the measuring window, and the life of its state machine.
#include "LengthSensorFixture.h"

#include "support/CStateRecorder.h"

#include "LMSI/CMsgLMSActivate.h"
#include "LMSI/CMsgLMSValueChanged.h"
#include "IOPI/IIOPointMGR.h"
#include "MSGI/IMsgFactory.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace lengthsensor {
namespace {

using LMSFum::CLengthMeasurementSystem;

// Fixture for the length measurement cases. A test stores its sensitivity set and configuration
// first, then calls makeLms, since the values are written to the channels while the system is
// being built. The tests call sent() and the take() of a channel both to check results and to
// throw away what came before.
class LmsMeasurement : public LengthSensorFixture {
protected:
    // Switching off is broadcast as a null value, not as a variant holding 0.
    void setLengthControl(bool on)
    {
        broadcast(CLengthMeasurementSystem::kLengthControlModeId, on ? new PARI::CVariant(std::int32_t{1}) : nullptr);
    }
    // The stored sensitivity A and the "Offset9mmCorrection" of the configuration.
    void configure(std::int32_t storedA, std::int32_t offset, std::int32_t stopDelayMs = 0)
    {
        // The search text includes the default of 100, so it fits the entry as shipped. The
        // sensitivity of channel B is not touched, and the tests below rely on its 100.
        setStoredSet(replaced(shippedFile("SRC_CALIBRATION_LMS1.xml"),
                              "<ID>268</ID><Min>0</Min><Max>255</Max><Def>100</Def>",
                              "<ID>268</ID><Min>0</Min><Max>255</Max><Def>" + std::to_string(storedA) + "</Def>"));
        std::string text = shippedFile("config.zip/LMSFum_CLMSFumConfiguration1.xml");
        text = replaced(text, "<Offset9mmCorrection>0</Offset9mmCorrection>",
                        "<Offset9mmCorrection>" + std::to_string(offset) + "</Offset9mmCorrection>");
        text = replaced(text, "<StopDelayMs>0</StopDelayMs>",
                        "<StopDelayMs>" + std::to_string(stopDelayMs) + "</StopDelayMs>");
        setConfiguration(text);
    }
};

// last and now are raw counter values from 0 to 65535, expected is the signed movement between
// them.
struct SDeltaCase {
    std::int32_t last;
    std::int32_t now;
    std::int32_t expected;
};

// With 65536 counter steps the difference is folded into -32767 to 32768. From 65530 to 4 the
// plain difference is -65526, and adding 65536 gives 10. Exactly half a turn has no shorter way
// and counts as positive in both directions, so 0 to 32768 and 32768 to 0 both give 32768, while
// one step more, 32769, gives -32767.
TEST_F(LmsMeasurement, readDelta_takesTheShortWayRoundTheCounter)
{
    const SDeltaCase cases[] = {
        {65530, 4, 10},    {4, 65530, -10},    {100, 100, 0}, {0, 32767, 32767}, {0, 32768, 32768},
        {32768, 0, 32768}, {0, 32769, -32767}, {65535, 0, 1}, {0, 65535, -1},
    };
    m_counter.set(0);
    ASSERT_TRUE(makeLms());
    onLms([](CLengthMeasurementSystem& lms) { EXPECT_EQ(lms.getCounterRange(), 65536U); });
    for (const SDeltaCase& entry : cases) {
        m_counter.set(entry.last);
        // The result is dropped on purpose: this reading makes entry.last the reference for the
        // next one.
        readDelta();
        m_counter.set(entry.now);
        EXPECT_EQ(readDelta(), entry.expected) << entry.last << " -> " << entry.now;
        // Each reading moves the reference to the value just read, so the same movement is not
        // handed out twice.
        EXPECT_EQ(readDelta(), 0) << "a second reading of " << entry.now;
    }
}

struct SSensitivityCase {
    bool active;
    std::int32_t storedA;
    std::int32_t offset;
    std::int32_t expectedA;
};

// While not active, the offset is added to both stored sensitivities and the sum is held within 0
// to 255: 200 + 80 = 280 becomes 255, 200 - 250 = -50 becomes 0, and 200 + 30 stays 230. While
// active, the stored value goes out unchanged, whatever the offset.
TEST_F(LmsMeasurement, configureSensitivity_addsTheOffsetWithinTheChannelRangeWhileNotActive)
{
    const SSensitivityCase cases[] = {
        {false, 200, 80, 255}, {false, 200, -250, 0},  {false, 200, 30, 230},
        {true, 200, 80, 200},  {true, 200, -250, 200},
    };
    for (const SSensitivityCase& entry : cases) {
        configure(entry.storedA, entry.offset);
        ASSERT_TRUE(makeLms());
        // Building the system has already written sensitivities and reported 372, so both records
        // are emptied to leave just the effect of activate.
        sent();
        m_channelA.take();
        activate(entry.active);
        // The whole list is compared, so a second write to the channel would fail the case too.
        EXPECT_EQ(m_channelA.take(), std::vector<std::int32_t>{entry.expectedA})
            << "active " << entry.active << ", stored " << entry.storedA << ", offset " << entry.offset;
        // Channel B has 100 stored and gets the same offset, for example 100 + 80 = 180 in the
        // first case.
        EXPECT_EQ(m_channelB.last(), entry.active ? 100 : std::clamp(100 + entry.offset, 0, 255));
        EXPECT_EQ(sent(), Lines{entry.active ? "372 true" : "372 false"});
        // The system is destroyed on m_lmsThread, the thread it works on, before the next round
        // builds another with new values.
        runOn(m_lmsThread, [&] { m_lms.reset(); });
        // The point manager outlives the system, so the counter is taken out of it by name before
        // the next round.
        IOPI::IIOPointMGR::getInstance()->unregisterIOPoint(CLengthMeasurementSystem::kCounterName);
    }
}

// A fresh system starts as not active: 120 + 10 = 130 on channel A and 100 + 10 = 110 on channel
// B, together with the report 372 false.
TEST_F(LmsMeasurement, initialize_setsTheRecognitionSensitivitiesAndSwitchesTheFilterOff)
{
    configure(120, 10);
    ASSERT_TRUE(makeLms());
    // The stored values first, then the values for the foot recognition.
    EXPECT_EQ(m_channelA.take(), (std::vector<std::int32_t>{120, 130}));
    EXPECT_EQ(m_channelB.take(), (std::vector<std::int32_t>{100, 110}));
    EXPECT_EQ(m_filter.take(), std::vector<std::int32_t>{0});
    EXPECT_EQ(sent(), Lines{"372 false"});
}

// Repeating the mode must not repeat the registration: two broadcasts of the same state leave one
// line in each direction.
TEST_F(LmsMeasurement, lengthControlMode_registersTheWindowOnceAndUnregistersItOnce)
{
    ASSERT_TRUE(makeLms());
    sent();
    setLengthControl(true);
    setLengthControl(true);
    EXPECT_EQ(sent(), Lines{"register LMS_ReadPosition"});
    onLms([](CLengthMeasurementSystem& lms) { EXPECT_TRUE(lms.isWindowRegistered()); });
    setLengthControl(false);
    setLengthControl(false);
    EXPECT_EQ(sent(), Lines{"unregister LMS_ReadPosition"});
    onLms([](CLengthMeasurementSystem& lms) { EXPECT_FALSE(lms.isWindowRegistered()); });
}

TEST_F(LmsMeasurement, sewingRun_reportsEveryReadingAndTheLastMovementAfterTheStopDelay)
{
    // Offset 0 and a stop delay of 50 ms, against which the advance steps below are measured.
    configure(100, 0, 50);
    m_counter.set(1000);
    ASSERT_TRUE(makeLms());
    setLengthControl(true);
    CStateRecorder recorder;
    recorder.watch(*m_lms);
    sent();

    // Movement while the drive stood is dropped at the start.
    m_counter.set(1005);
    // The start from Idle takes 1005 as the new reference, so the 5 steps since 1000 are not
    // reported.
    driveStarts();
    EXPECT_EQ(recorder.take(), (Lines{"Transition CLengthMeasurementSystem_Idle->CLengthMeasurementSystem_OnControl",
                                      "Exit CLengthMeasurementSystem_Idle", "Enter CLengthMeasurementSystem_OnControl",
                                      "Enter CLengthMeasurementSystem_Measuring"}));
    EXPECT_TRUE(sent().empty());

    m_counter.set(1012);
    windowEntered();
    windowEntered(false);
    // An unchanged counter is still reported.
    windowEntered();
    // Three window calls give two lines: 1012 - 1005 = 7 for the first and 0 for the third. The
    // call with false reports nothing.
    EXPECT_EQ(sent(), (Lines{"delta 7", "delta 0"}));

    // A non-zero drive state does nothing; standstill waits.
    driveState(1);
    EXPECT_TRUE(recorder.take().empty());
    driveState(0);
    EXPECT_EQ(recorder.take(),
              (Lines{"Transition CLengthMeasurementSystem_Measuring->CLengthMeasurementSystem_waitEnd",
                     "Exit CLengthMeasurementSystem_Measuring", "Enter CLengthMeasurementSystem_waitEnd"}));

    // A restart during the wait goes on measuring without a report.
    m_counter.set(1015);
    // 30 of the 50 ms have passed, so the restart comes before the wait is over.
    advance(30);
    driveStarts();
    EXPECT_EQ(recorder.take(),
              (Lines{"Transition CLengthMeasurementSystem_waitEnd->CLengthMeasurementSystem_Measuring",
                     "Exit CLengthMeasurementSystem_waitEnd", "Enter CLengthMeasurementSystem_Measuring"}));
    // Well past the old delay there is still no report, so the wait that was broken off has no
    // late effect.
    advance(100);
    EXPECT_TRUE(sent().empty());

    driveState(0);
    recorder.take();
    m_counter.set(1020);
    advance(40);
    EXPECT_TRUE(recorder.take().empty());
    // Together with the 40 ms before, this passes the 50 ms counted from the second standstill.
    advance(20);
    EXPECT_EQ(recorder.take(),
              (Lines{"Transition CLengthMeasurementSystem_waitEnd->CLengthMeasurementSystem_Idle",
                     "Exit CLengthMeasurementSystem_waitEnd", "Exit CLengthMeasurementSystem_OnControl",
                     "Enter CLengthMeasurementSystem_Idle"}));
    // 1020 - 1012 = 8. The restart from waitEnd kept the reference of the last report, unlike the
    // start from Idle, so the 3 steps made during the first wait are included.
    EXPECT_EQ(sent(), Lines{"delta 8"});

    // Readings in Idle are ignored.
    windowEntered();
    EXPECT_TRUE(sent().empty());
}

// Even without a delay the report is not sent while the standstill is being handled, but at the
// timer expiry after it. The length control mode is not switched on here, so the final report does
// not depend on it. From 0 to 65530 the short way is -6.
TEST_F(LmsMeasurement, stopDelayZero_reportsAtTheNextTimerExpiry)
{
    m_counter.set(0);
    ASSERT_TRUE(makeLms());
    sent();
    driveStarts();
    m_counter.set(65530);
    driveState(0);
    EXPECT_TRUE(sent().empty());
    advance(10);
    EXPECT_EQ(sent(), Lines{"delta -6"});
}

// The counting range follows from the input that was found: 0 to 255 gives 256 steps, so 250 read
// after 0 is 250 - 256 = -6. With both counters registered the main one wins and the range is
// 65536.
TEST_F(LmsMeasurement, counterFallback_isUsedOnlyWithoutTheMainCounter)
{
    CFakeInput fallback(0, 255);
    IOPI::IIOPointMGR::getInstance()->registerIOPoint(CLengthMeasurementSystem::kCounterFallbackName, &fallback);
    ASSERT_TRUE(makeLms(false));
    onLms([](CLengthMeasurementSystem& lms) { EXPECT_EQ(lms.getCounterRange(), 256U); });
    fallback.set(250);
    EXPECT_EQ(readDelta(), -6);
    runOn(m_lmsThread, [&] { m_lms.reset(); });

    ASSERT_TRUE(makeLms(true));
    onLms([](CLengthMeasurementSystem& lms) { EXPECT_EQ(lms.getCounterRange(), 65536U); });
    runOn(m_lmsThread, [&] { m_lms.reset(); });
}

TEST_F(LmsMeasurement, missingPointsAndData_areReportedAndLeaveTheMeasurementUnresolved)
{
    setConfiguration("");
    setStoredSet("");
    // The missing counter makes the call return false, yet the sensitivities are still written.
    EXPECT_FALSE(makeLms(false));
    // The sensitivities without a set count as 0.
    EXPECT_EQ(m_channelA.last(), 0);
}

TEST_F(LmsMeasurement, messages_haveTheirCreatorsByName)
{
    for (const char* name : {"CMsgLMSActivate", "CMsgLMSValueChanged"}) {
        EXPECT_NE(MSGI::IMsgFactory::getCreator(name), nullptr) << name;
    }
}

}  // namespace
}  // namespace lengthsensor
