// The manual speed sensor's arithmetic: the pedal's ranges and forward scaling, the slider's calibration, the speed.
#include "SpeedSensorFixture.h"

#include "MSSOM2/CFootControlSensorObserver.h"
#include "MSSOM2/CStartStopSensorObserver.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <vector>

namespace speedsensortest {
namespace {

using CFootControl = MSSOM2::CManualSpeedSensor::CFootControlSensorObserver;
using CSlider = MSSOM2::CManualSpeedSensor::CStartStopSensorObserver;

// One reading and what classify() must make of it; `position` is empty where the reading gives no
// position.
struct SReadingCase {
    std::int64_t reading;
    std::int32_t range;
    std::int32_t value;
    std::optional<std::int32_t> position;
};

void expectReadings(const CFootControl::SRanges& ranges, std::int64_t hi, const std::vector<SReadingCase>& cases)
{
    for (const SReadingCase& c : cases) {
        // Names the reading in a failure message, as the checks below are shared by all cases.
        SCOPED_TRACE(c.reading);
        const CFootControl::SReading reading = CFootControl::classify(ranges, c.reading, 0, hi);
        EXPECT_EQ(reading.range, c.range);
        EXPECT_EQ(reading.value, c.value);
        EXPECT_EQ(reading.position, c.position);
    }
}

TEST(MSSFootControlReadings, defaultRangesOnAnInputOf0To255)
{
    // Readings between two ranges give range -1 and no position. Forward travel is scaled to the
    // input's span and then to percent, cutting off both times: 140 lies half way from 105 to 175,
    // so 35 * 255 / 70 gives 127, and 127 * 100 / 255 gives 49. From 175 on it stays at 100.
    expectReadings(CFootControl::SRanges{}, 255,
                   {{0, 0, 0, 0},
                    {4, 0, 0, 0},
                    {5, -1, 5, std::nullopt},
                    {39, -1, 39, std::nullopt},
                    {40, 2, 0, -1},
                    {54, 2, 0, -1},
                    {55, -1, 0, std::nullopt},
                    {79, -1, 0, std::nullopt},
                    {80, 3, 0, 0},
                    {105, 3, 0, 0},
                    {140, 3, 127, 49},
                    {175, 3, 255, 100},
                    {255, 3, 255, 100}});
}

TEST(MSSFootControlReadings, shippedRangesOnTheSimulatedPedalOf0To1023)
{
    // Travel runs from 420 to 800. 511 gives 91 * 1023 / 380 = 244 and then 244 * 100 / 1023 = 23.
    // 400 is already in the forward range but short of 420, so its value is 0.
    CFootControl::SRanges shipped{20, 200, 350, 380, 420, 800, 5};
    // The panel's pedal at 0, 0.3 and 0.8 and half way.
    expectReadings(shipped, 1023,
                   {{0, 0, 0, 0}, {306, 2, 0, -1}, {400, 3, 0, 0}, {511, 3, 244, 23}, {818, 3, 1023, 100}});
}

TEST(MSSFootControlReadings, refusedRangesAreRecognised)
{
    struct SCase {
        const char* what;
        CFootControl::SRanges ranges;
        bool valid;
    };
    // Each refused set differs from the shipped one in a single number, so a failure points at one
    // rule. Full travel equal to its start is refused too, as the scaling would have no width to
    // divide by.
    const std::vector<SCase> cases = {
        {"shipped", {20, 200, 350, 380, 420, 800, 5}, true},
        {"defaults", {}, true},
        {"out of order", {20, 200, 150, 380, 420, 800, 5}, false},
        {"full travel at its start", {20, 200, 350, 380, 420, 420, 5}, false},
        {"full travel below its start", {20, 200, 350, 380, 420, 400, 5}, false},
        {"no samples", {20, 200, 350, 380, 420, 800, 0}, false},
        {"too many samples", {20, 200, 350, 380, 420, 800, 11}, false},
    };
    for (const SCase& c : cases) {
        EXPECT_EQ(CFootControl::areValid(c.ranges), c.valid) << c.what;
    }
}

TEST(MSSSliderCalibration, correctionsNarrowTheRangeAndKeepItsEnds)
{
    struct SCase {
        std::int64_t reading;
        std::int64_t minCorrection;
        std::int64_t maxCorrection;
        std::int64_t calibrated;
    };
    // With 10/10 the range 10 to 90 is stretched to 0 to 100: 50 gives 40 * 100 / 80 = 50, while 5
    // and 95 lie outside and go to the ends. With 70/70 the lower end would be 70 and the upper
    // 30.
    const std::vector<SCase> cases = {
        {5, 10, 10, 0},
        {50, 10, 10, 50},
        {95, 10, 10, 100},
        {100, 10, 10, 100},
        {7, 0, 0, 7},
        // The corrected ends meet: the share is not divided.
        {50, 50, 50, 0},
        {51, 50, 50, 100},
        // The corrected range is turned round: nothing.
        {80, 70, 70, 0},
    };
    for (const SCase& c : cases) {
        EXPECT_EQ(CSlider::calibrate(c.reading, 0, 100, c.minCorrection, c.maxCorrection), c.calibrated)
            << c.reading << " with " << c.minCorrection << "/" << c.maxCorrection;
    }
}

// A pedal of 0 to 255 and a slider of 0 to 100.
class MSSSpeedFormula : public SpeedSensorFixture {
protected:
    // Set in the constructor, so the ranges are in place before makeSensor() registers the inputs.
    MSSSpeedFormula()
    {
        m_footControl.setRange(0, 255);
        m_slider.setRange(0, 100);
    }
};

TEST_F(MSSSpeedFormula, speedIsTheSlidersShareTimesThePedalsShare)
{
    ASSERT_TRUE(makeSensor());
    struct SCase {
        std::int32_t slider;
        std::int32_t pedal;
        std::uint32_t speed;
    };
    // The pedal's share is cut to whole percent: 128 of 255 gives 50, and 50 percent of the
    // slider's 50 is 25. Either input at 0 gives speed 0.
    for (const SCase c : {SCase{100, 255, 100}, SCase{50, 128, 25}, SCase{100, 0, 0}, SCase{0, 255, 0}}) {
        std::uint32_t speed = 0;
        // Both readings and the calculation run as one task on the sensor's thread, so no poll can
        // put other readings in between.
        runOn(m_mss, [&] {
            m_sensor->onSliderChanged(c.slider);
            m_sensor->onFootControl(c.pedal, MSSOM2::CManualSpeedSensor::kRangeForward);
            speed = m_sensor->computeSpeed();
        });
        EXPECT_EQ(speed, c.speed) << c.slider << " x " << c.pedal;
    }
    EXPECT_TRUE(assertions().empty());
}

}  // namespace
}  // namespace speedsensortest
