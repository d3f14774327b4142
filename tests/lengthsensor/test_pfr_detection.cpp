// The presser-foot detection: the optical code in four select phases, the foot down, the length-sensor foot found by its moving signal, the stitch-regulator foot, and its configuration table.
#include "PresserFootFixture.h"

#include "support/CStateRecorder.h"

#include <gtest/gtest.h>

namespace lengthsensor {
namespace {

// Four readings of two bits give codes from 0 to 255. The rows for 256 and 257 therefore cannot be
// reached optically; they carry the ids of the length-sensor foot (20) and the stitch-regulator
// foot (21). Sensor 99 has two rows on purpose, and 200 has none. The timeout of 100 ms is the
// period that tick() advances.
constexpr const char* kDetectionConfiguration =
    "<root><PFRMorvu2_CPresserFootIdDetection ID=\"1\" VERSION=\"0\"><TimeoutMs>100</TimeoutMs><Sensor2Id>"
    "<e><Element v=\"CSensor2Id\"><Sensor>99</Sensor><Id>9</Id></Element></e>"
    "<e><Element v=\"CSensor2Id\"><Sensor>99</Sensor><Id>10</Id></Element></e>"
    "<e><Element v=\"CSensor2Id\"><Sensor>3</Sensor><Id>3</Id></Element></e>"
    "<e><Element v=\"CSensor2Id\"><Sensor>1</Sensor><Id>1</Id></Element></e>"
    "<e><Element v=\"CSensor2Id\"><Sensor>256</Sensor><Id>20</Id></Element></e>"
    "<e><Element v=\"CSensor2Id\"><Sensor>257</Sensor><Id>21</Id></Element></e>"
    "</Sensor2Id></PFRMorvu2_CPresserFootIdDetection></root>";

std::string state(const char* name)
{
    return std::string("CPresserFootIdDetection_state_") + name;
}

std::string enter(const char* name)
{
    return "Enter " + state(name);
}

std::string exitLine(const char* name)
{
    return "Exit " + state(name);
}

// The recorder lists a change as the transition first, then the exits from the innermost state
// outwards, then the entries from the outermost state inwards. The expected lists below keep this
// order.
std::string transition(const char* from, const char* to)
{
    return "Transition " + state(from) + "->" + state(to);
}

// Fixture for the detection, which is driven by timer periods through tick() and by broadcast
// values. The table is stored in SetUp, before a test calls makeDetection, and a test that needs
// another table stores it again before that call.
class PfrDetection : public PresserFootFixture {
protected:
    void SetUp() override
    {
        PresserFootFixture::SetUp();
        store(PFRMorvu2::CPresserFootIdDetection::kClassName, kDetectionConfiguration);
        m_recorder.ignoreDrops();
    }
    // What the recorder saw of the detection.
    Lines seen()
    {
        // Taking the lines empties the recorder, so a call whose result is ignored discards the
        // changes up to that point. Lines of other state machines are filtered out.
        Lines lines;
        for (const std::string& line : m_recorder.take()) {
            if (line.find("CPresserFootIdDetection") != std::string::npos) {
                lines.push_back(line);
            }
        }
        return lines;
    }
    // One timer period of the detection.
    void tick() { advance(100); }
    // true means the foot is raised, false that it is down.
    void footUp(bool up) { broadcast(PFRMorvu2::CPresserFootIdDetection::kFootUpId, new PARI::CVariant(up)); }
    CStateRecorder m_recorder;
};

// From Init the first tick enters get00 and each further tick enters the next phase, so a code is
// complete on the fourth. Each phase supplies two bits, the first one the lowest: 99 is 3 + 0 * 4
// + 2 * 16 + 1 * 64.
TEST_F(PfrDetection, opticalCode_isReadInFourPhasesAndPublishedOnceWhileItStays)
{
    m_optics.setCode(99);
    makeDetection();
    EXPECT_EQ(seen(), (Lines{enter("Detection"), enter("Init")}));
    tick();
    tick();
    tick();
    EXPECT_TRUE(published().empty());
    // Entering get11 brings the last two bits, and the id is looked up and published at once.
    tick();
    // Readings 3, 0, 2, 1 give 3 + 0 + 32 + 64; the last row of 99 counts.
    EXPECT_EQ(published(), Lines{"355 10"});
    EXPECT_EQ(seen(),
              (Lines{transition("Init", "get00"), exitLine("Init"), enter("get00"), transition("get00", "get01"),
                     exitLine("get00"), enter("get01"), transition("get01", "get10"), exitLine("get01"), enter("get10"),
                     transition("get10", "get11"), exitLine("get10"), enter("get11")}));
    // The sensor value stays the raw code, while 355 carries the id from the table.
    onDetection([](PFRMorvu2::CPresserFootIdDetection& detection) { EXPECT_EQ(detection.getSensorValue(), 99); });

    // The same code read again publishes nothing; a new one with a row does,
    // one without a row is remembered only.
    for (int phase = 0; phase < 4; ++phase) {
        tick();
    }
    EXPECT_TRUE(published().empty());
    // 200 has no row, so this round ends without a publication although the code is new.
    m_optics.setCode(200);
    for (int phase = 0; phase < 4; ++phase) {
        tick();
    }
    EXPECT_TRUE(published().empty());
    m_optics.setCode(1);
    for (int phase = 0; phase < 4; ++phase) {
        tick();
    }
    EXPECT_EQ(published(), Lines{"355 1"});
}

// The first reading of 99 is 3, its lowest two bits. Without select lines this reading counts as
// the whole code, and the row for 3 gives id 3. Five ticks still publish it just once.
TEST_F(PfrDetection, withoutSelectLines_onlyTheFirstPhaseIsRead)
{
    m_optics.setCode(99);
    makeDetection(false);
    for (int phase = 0; phase < 5; ++phase) {
        tick();
    }
    EXPECT_EQ(published(), Lines{"355 3"});
}

TEST_F(PfrDetection, footDown_stopsReadingAndTheRunningDriveKeepsTheSpecialFeetOut)
{
    m_optics.setCode(99);
    makeDetection();
    // One tick takes the machine from Init to get00, so the foot goes down in the middle of a
    // round.
    tick();
    seen();
    footUp(false);
    EXPECT_EQ(seen(), (Lines{transition("Detection", "PresserfootDown"), exitLine("get00"), exitLine("Detection"),
                             enter("PresserfootDown"), enter("DriveStopped")}));
    // Eight ticks would be enough for two full rounds, so the silence shows that reading has
    // stopped.
    for (int phase = 0; phase < 8; ++phase) {
        tick();
    }
    EXPECT_TRUE(published().empty());

    driveState(1);
    EXPECT_EQ(seen(),
              (Lines{transition("DriveStopped", "DriveRunning"), exitLine("DriveStopped"), enter("DriveRunning")}));
    // The stitch-regulator foot while the drive runs: no state change, but the
    // loader is still asked to drop a confirmed foot.
    broadcast(PFRMorvu2::CPresserFootIdDetection::kZrgInstalledId, new PARI::CVariant(true));
    EXPECT_TRUE(seen().empty());
    EXPECT_EQ(published(), Lines{"request 369 false"});
    // Back to DriveStopped, which is why the list after raising the foot leaves that state and not
    // DriveRunning.
    driveState(0);
    seen();

    // Raising the foot starts the code again at Init.
    footUp(true);
    EXPECT_EQ(seen(), (Lines{transition("PresserfootDown", "Detection"), exitLine("DriveStopped"),
                             exitLine("PresserfootDown"), enter("Detection"), enter("Init")}));
}

// The required flag leads from Detection to LMS, and the recommendation LMS1 leads on from
// startLMS to polling. There the optical signal is no longer read as a code but watched for a
// change between timer periods.
TEST_F(PfrDetection, lengthSensorFoot_isFoundByItsMovingSignalAndLeftOnARequestOf369)
{
    m_optics.setCode(1);
    makeDetection();
    broadcast(PFRMorvu2::CPresserFootIdDetection::kLmsRequiredId, new PARI::CVariant(true));
    broadcast(PFRMorvu2::CPresserFootIdDetection::kRecommendationId, new PARI::CVariant("LMS1"));
    EXPECT_EQ(seen(), (Lines{enter("Detection"), enter("Init"), transition("Detection", "LMS"), exitLine("Init"),
                             exitLine("Detection"), enter("LMS"), enter("startLMS"), transition("startLMS", "runLMS"),
                             exitLine("startLMS"), enter("runLMS"), enter("polling")}));
    // With the signal standing at 1 the machine stays in polling, however often the timer expires
    // here.
    tick();
    tick();
    EXPECT_TRUE(seen().empty());
    // The foot moves the fabric under the sensor: the signal changes.
    m_optics.setCode(3);
    tick();
    EXPECT_EQ(seen(), (Lines{transition("polling", "isLMS"), exitLine("polling"), enter("isLMS")}));
    // 20 is the id in the row for 256. The new signal 3 is not looked up at this point.
    EXPECT_EQ(published(), Lines{"355 20"});

    // A request of 369 leaves isLMS and publishes the raw signal as the sensor value.
    request(PFRMorvu2::CPresserFootIdDetection::kRecognizedId, new PARI::CVariant(true));
    EXPECT_EQ(seen(), (Lines{transition("isLMS", "polling"), exitLine("isLMS"), enter("polling")}));
    // The first line is the test's own request as the recorder saw it; the second is the answer of
    // the detection.
    EXPECT_EQ(published(), (Lines{"request 369 true", "355 3"}));

    // Another recommendation goes back to startLMS; the end of the
    // measurement with the foot down goes to PresserfootDown.
    broadcast(PFRMorvu2::CPresserFootIdDetection::kRecommendationId, new PARI::CVariant("A"));
    // Lowering the foot changes no state while the measurement is required. It is remembered and
    // decides, once the flag is cleared, that LMS is left for PresserfootDown instead of
    // Detection.
    footUp(false);
    broadcast(PFRMorvu2::CPresserFootIdDetection::kLmsRequiredId, new PARI::CVariant(false));
    EXPECT_EQ(seen(), (Lines{transition("runLMS", "startLMS"), exitLine("polling"), exitLine("runLMS"),
                             enter("startLMS"), transition("LMS", "PresserfootDown"), exitLine("startLMS"),
                             exitLine("LMS"), enter("PresserfootDown"), enter("DriveStopped")}));
}

// 21 comes from the row for 257, and the request of 369 with false asks the loader to drop its
// foot. Afterwards the optical code is still 99, but it is published again because another id went
// out in between.
TEST_F(PfrDetection, stitchRegulatorFoot_publishesItsIdAndTheNextCodeIsPublishedAgain)
{
    m_optics.setCode(99);
    makeDetection();
    // The fourth tick publishes the code and the fifth already belongs to the next round.
    for (int phase = 0; phase < 5; ++phase) {
        tick();
    }
    published();
    broadcast(PFRMorvu2::CPresserFootIdDetection::kZrgInstalledId, new PARI::CVariant(true));
    EXPECT_EQ(published(), (Lines{"355 21", "request 369 false"}));
    seen();
    broadcast(PFRMorvu2::CPresserFootIdDetection::kZrgInstalledId, new PARI::CVariant(false));
    EXPECT_EQ(seen(), (Lines{transition("ZRG", "Detection"), exitLine("ZRG"), enter("Detection"), enter("Init")}));
    // Detection was entered anew at Init, so four ticks are needed again before the code is
    // complete.
    for (int phase = 0; phase < 4; ++phase) {
        tick();
    }
    EXPECT_EQ(published(), Lines{"355 10"});
}

TEST_F(PfrDetection, tableElementOfAnotherClass_isSkipped)
{
    store(PFRMorvu2::CPresserFootIdDetection::kClassName,
          replaced(
              kDetectionConfiguration, "<e><Element v=\"CSensor2Id\"><Sensor>3</Sensor>",
              "<e><Element v=\"CId2Other\"><Id>7</Id></Element></e><e><Element v=\"CSensor2Id\"><Sensor>3</Sensor>"));
    makeDetection();
    // The foreign element adds no row and does not end the reading of the table. Both rows of 99
    // are counted, so duplicates are kept and settled at lookup.
    onDetection([](PFRMorvu2::CPresserFootIdDetection& detection) { EXPECT_EQ(detection.getRowCount(), 6U); });
}

}  // namespace
}  // namespace lengthsensor
