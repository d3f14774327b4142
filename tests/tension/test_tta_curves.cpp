// The tension-to-stepper curves: three-point lines, the linear bend with its fall-back, the OM curve, the curve trace and refused configurations.
#include "TensionFixture.h"

#include "TTANG1/CDeviceUnitRange.h"
#include "TTANG1/CTension2Stepper3Point.h"
#include "TTANG1/CTension2StepperFactory.h"
#include "TTANG1/CTension2StepperLinearBend.h"
#include "TTANG1/CTension2StepperOM.h"
#include "TTANG1/CTraceTension.h"
#include "PARI/CMsgPARChangeParameter.h"
#include "PARI/CMsgPARSaveParameterSettings.h"
#include "PARI/CParameter.h"

#include <gtest/gtest.h>

namespace tensiontest {
namespace {

// These tests make no handler. They broadcast the parameters a curve reads and build the curve
// directly on m_ttaThread.
class TTACurves : public TensionFixture {
protected:
    void setLong(std::int32_t id, std::int32_t value) { broadcast(id, new PARI::CVariant(value)); }
    // The three-point parameters: positions 427, 428, 631 and their corrections.
    void setThreePoints(std::int32_t low, std::int32_t high, std::int32_t highest, std::int32_t lowOffset = 0,
                        std::int32_t highOffset = 0, std::int32_t highestOffset = 0)
    {
        setLong(427, low);
        setLong(428, high);
        setLong(631, highest);
        // The correction ids do not follow the order of the points: 630 belongs to the low point
        // 427, 629 to the high point 428 and 632 to the highest point 631.
        setLong(630, lowOffset);
        setLong(629, highOffset);
        setLong(632, highestOffset);
    }
    // Runs `work` on the curve thread (the curves read parameters, send and trace there).
    void onCurveThread(const std::function<void()>& work)
    {
        runOn(m_ttaThread, work);
        // A curve may send requests while it works, so they are given time to arrive before the
        // test reads its watcher.
        settle();
    }
};

// Watches the change requests of some ids and the saves.
class CRequestWatcher : public PARI::CMsgPARChangeParameter::CMsgPARChangeParameterReceiver,
                        public PARI::CMsgPARSaveParameterSettings::CMsgPARSaveParameterSettingsReceiver {
public:
    // Requests for ids outside the list are not noted, whereas a save is noted whatever it
    // concerns. The object is created and destroyed on the listener thread, through makeOn and
    // destroyOn.
    explicit CRequestWatcher(std::initializer_list<std::int32_t> ids)
    {
        for (const std::int32_t id : ids) {
            setServing(id, true);
        }
    }
    void onMsgPARChangeParameter(const PARI::CMsgPARChangeParameter& message) override
    {
        // The message arrives on the listener thread while the test thread calls take(), so both
        // sides lock the same mutex.
        std::lock_guard<std::mutex> guard(m_mutex);
        const PARI::CVariant* value = message.getParameter()->getValue();
        // A missing or non-scalar value is noted as "?" instead of being converted. A boolean goes
        // through getLong(), so false appears as 0, as in "429=0".
        m_lines.push_back(std::to_string(message.getParameter()->getId()) + "=" +
                          (value != nullptr && value->isScalar() ? std::to_string(value->getLong()) : "?"));
    }
    void onMsgPARSaveParameterSettings(const PARI::CMsgPARSaveParameterSettings& /*message*/) override
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        // Saves share the list with the requests, which lets a test check that a save came after
        // the changes it should cover.
        m_lines.push_back("save");
    }
    Lines take()
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        Lines lines;
        // The swap leaves the member empty, so the next call returns just what came in between.
        lines.swap(m_lines);
        return lines;
    }

private:
    std::mutex m_mutex;
    Lines m_lines;
};

// Notes each broadcast of the trace parameters as "<id>:<count>:<first>,<last>".
class CTraceWatcher : public PARI::CMsgPARParameterChanged::CMsgPARParameterChangedReceiver {
public:
    CTraceWatcher()
    {
        setListening(627, true);
        setListening(628, true);
    }
    void onMsgPARParameterChanged(const PARI::CMsgPARParameterChanged& message) override
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        const PARI::CVariant* value = message.getParameter()->getValue();
        // The empty vector has to be caught here, because front() and back() below need at least
        // one element.
        if (value == nullptr || !value->isDoubleVector() || value->getDoubleVector().empty()) {
            m_lines.push_back(std::to_string(message.getParameter()->getId()) + ":?");
            return;
        }
        const std::vector<double>& list = value->getDoubleVector();
        // The end values are cut to whole numbers. A list of 41 values from 0.0 to 500.0 on
        // parameter 628 becomes "628:41:0,500".
        m_lines.push_back(std::to_string(message.getParameter()->getId()) + ":" + std::to_string(list.size()) + ":" +
                          std::to_string(static_cast<int>(list.front())) + "," +
                          std::to_string(static_cast<int>(list.back())));
    }
    Lines take()
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        Lines lines;
        lines.swap(m_lines);
        return lines;
    }

private:
    std::mutex m_mutex;
    Lines m_lines;
};

struct SThreePointCase {
    const char* name;
    // Tension at which the lower and the upper line meet. Whether it lies below tH decides which
    // line is fixed by two calibration points and which one follows from it.
    double breakPoint;
    // Position at tX. With 0 and the break point at or above tH, the upper slope comes from the
    // factor F instead of a third point.
    std::int32_t highest;
    // The expected slopes of the service lines.
    double lowerSlope;
    // With the break at 8 the lower slope is (300 - 100) / (6 - 2) = 50, which puts the break at
    // 400 steps. A highest point of 600 then gives (600 - 400) / (10 - 8) = 100. With the break at
    // 4 and a highest point of 400, the upper slope is (400 - 300) / (10 - 6) = 25, the break lies
    // at 250 steps and the lower slope is (250 - 100) / (4 - 2) = 75.
    double upperSlope;
    // Whether the lower line runs through the low calibration point (100 at tL).
    bool throughLow;
};

// tL 2, tH 6, tX 10, F 2; positions 100, 300 and `highest`.
const SThreePointCase kThreePointCases[] = {
    // The break point at or above tH: the lower line through both lower points.
    {"breakAboveHigh_noHighest_upperIsFTimesLower", 8.0, 0, 50.0, 100.0, true},
    {"breakAboveHigh_withHighest", 8.0, 600, 50.0, 100.0, true},
    // Below tH: the upper line through the two upper points.
    {"breakBelowHigh_noHighest_lowerIsUpperByF", 4.0, 0, -37.5, -75.0, false},
    {"breakBelowHigh_withHighest", 4.0, 400, 75.0, 25.0, true},
};

TEST_F(TTACurves, threePoint_linesFromTheCalibrationPoints)
{
    for (const SThreePointCase& item : kThreePointCases) {
        SCOPED_TRACE(item.name);
        setThreePoints(100, 300, item.highest);
        onCurveThread([&] {
            TTANG1::CTension2Stepper3Point curve;
            // The arguments are tL, tH, tX, the break point, the factor F and the norm slope. The
            // norm slope of 1000 lies above every slope in the table.
            curve.setTensions(2.0, 6.0, 10.0, item.breakPoint, 2.0, 1000.0);
            // A failed ASSERT inside the lambda leaves the lambda alone, so the loop goes on with
            // the next case.
            ASSERT_TRUE(curve.prepare());
            EXPECT_DOUBLE_EQ(curve.getServiceLower().slope, item.lowerSlope);
            EXPECT_DOUBLE_EQ(curve.getServiceUpper().slope, item.upperSlope);
            // Both lines meet at the break point.
            EXPECT_NEAR(curve.getServiceLower().slope * item.breakPoint + curve.getServiceLower().intercept,
                        curve.getServiceUpper().slope * item.breakPoint + curve.getServiceUpper().intercept, 1e-9);
            std::int32_t steps = 0;
            ASSERT_TRUE(curve.getSteps(2.0, steps));
            // In the case without this flag the slopes are -75 and -37.5. The break at 4 then lies
            // at 300 + 2 * 75 = 450 steps and the lower line gives 450 + 2 * 37.5 = 525 at tL, not
            // 100.
            if (item.throughLow) {
                EXPECT_EQ(steps, 100);
            }
        });
    }
}

TEST_F(TTACurves, threePoint_withoutEveryParameter_isNotPrepared)
{
    setThreePoints(100, 300, 600);
    // One correction is taken away while both other corrections and all positions stay. A
    // correction of 0 is a valid value, but a missing one stops prepare().
    broadcast(632, nullptr);
    onCurveThread([] {
        TTANG1::CTension2Stepper3Point curve;
        curve.setTensions(2.0, 6.0, 10.0, 8.0, 2.0, 0.0);
        EXPECT_FALSE(curve.prepare());
    });
}

TEST_F(TTACurves, threePoint_normSlope_neverStaysBelowTheServiceSlope)
{
    setThreePoints(100, 300, 600);
    onCurveThread([] {
        TTANG1::CTension2Stepper3Point curve;
        curve.setTensions(2.0, 6.0, 10.0, 8.0, 2.0, 0.0);
        ASSERT_TRUE(curve.prepare());
        // The configured norm slope is 0, so the service slope above the break replaces it: (600 -
        // 400) / (10 - 8) = 100.
        EXPECT_DOUBLE_EQ(curve.getNormSlopeHigh(), 100.0);
        std::int32_t steps = 0;
        // The offset is the tension difference times the norm slope, 0.5 * 100 = 50 steps, without
        // any calibration position in it.
        ASSERT_TRUE(curve.getNormOffsetSteps(0.5, steps));
        EXPECT_EQ(steps, 50);
    });
    beginTrace();
    onCurveThread([] {
        TTANG1::CTension2Stepper3Point curve;
        // A norm slope of 40 lies below the calibrated 100. prepare() still succeeds and uses 100,
        // but leaves a warning with both numbers.
        curve.setTensions(2.0, 6.0, 10.0, 8.0, 2.0, 40.0);
        ASSERT_TRUE(curve.prepare());
        EXPECT_DOUBLE_EQ(curve.getNormSlopeHigh(), 100.0);
    });
    const std::string trace = takeTrace();
    EXPECT_NE(trace.find("TTANG1/Warning/Default> TTA Slope (100) from Calibration is higher than norm slope (40)"),
              std::string::npos)
        << trace;
}

TEST_F(TTACurves, threePoint_factoryAndServiceDifferByTheCorrectionsAtTheCalibrationPoints)
{
    // The service line adds the corrections to the positions, giving 105, 307 and 709, while the
    // factory line keeps 100, 300 and 700.
    setThreePoints(100, 300, 700, 5, 7, 9);
    onCurveThread([] {
        TTANG1::CTension2Stepper3Point curve;
        curve.setTensions(2.0, 6.0, 10.0, 8.0, 2.0, 0.0);
        ASSERT_TRUE(curve.prepare());
        const std::pair<double, std::int32_t> points[] = {{2.0, 5}, {6.0, 7}, {10.0, 9}};
        for (const auto& [tension, correction] : points) {
            std::int32_t service = 0;
            std::int32_t factory = 0;
            ASSERT_TRUE(curve.getSteps(tension, service));
            ASSERT_TRUE(curve.getFactorySteps(tension, factory));
            EXPECT_EQ(service - factory, correction) << tension;
        }
        double tension = 0.0;
        // 307 is the high position 300 plus its correction 7. Getting exactly tH back shows that
        // getTension() inverts the service line, not the factory line.
        ASSERT_TRUE(curve.getTension(307, tension));
        EXPECT_NEAR(tension, 6.0, 1e-9);
    });
}

// H equal to L with 429 set: back to the defaults of 427 and 428, 429
// reset and the settings saved.
TEST_F(TTACurves, linearBend_withoutSlope_fallsBackResetsAndSaves)
{
    auto watcher = makeOn<CRequestWatcher>(m_listenerThread, std::initializer_list<std::int32_t>{427, 428, 429});
    // The fall-back reads the default of a parameter, so default and value have to differ. The
    // constructor sets the default and setLong() then changes the value alone.
    auto stored = [this](std::int32_t id, std::int32_t defaultValue, std::int32_t value) {
        runOn(m_listenerThread, [&] {
            auto* parameter = new PARI::CParameter(static_cast<std::uint16_t>(id), new PARI::CVariant(defaultValue));
            parameter->setLong(value);
            PARI::CMsgPARParameterChanged::CMsgPARParameterChangedSender().sendMsgPARParameterChanged(
                PARI::CParameterRef(parameter));
        });
        settle();
    };
    stored(427, 100, 200);
    // Both positions now hold 200, so their difference is 0 and gives no slope. Their defaults 100
    // and 300 do.
    stored(428, 300, 200);
    broadcast(429, new PARI::CVariant(true));
    onCurveThread([] {
        TTANG1::CTension2StepperLinearBend curve;
        curve.setTensions(2.0, 6.0, 4.0, 2.0);
        std::int32_t steps = 0;
        // The fall-back happens inside this call. It still succeeds and gives the default of 427
        // at tL.
        ASSERT_TRUE(curve.getSteps(2.0, steps));
        EXPECT_EQ(steps, 100);
        // (300 - 100) / ((6 - 4) * 2 + (4 - 2))
        EXPECT_NEAR(curve.getSlope(), 200.0 / 6.0, 1e-9);
    });
    // The order matters: 429 is reset, both positions are written back, and the save comes last so
    // that it covers all three.
    EXPECT_EQ(watcher->take(), (Lines{"429=0", "427=100", "428=300", "save"}));
    destroyOn(m_listenerThread, watcher);
}

TEST_F(TTACurves, linearBend_bendsByItsFactorAboveTheTurningPoint)
{
    setLong(427, 100);
    setLong(428, 400);
    broadcast(429, new PARI::CVariant(true));
    onCurveThread([] {
        TTANG1::CTension2StepperLinearBend curve;
        // The arguments are tL 2, tH 6, turning point 4 and factor 2. The slope below the turning
        // point is (400 - 100) / ((6 - 4) * 2 + (4 - 2)) = 50 and above it 100. That gives 100 + 2
        // * 50 = 200 at 4 and 200 + 2 * 100 = 400 at 6.
        curve.setTensions(2.0, 6.0, 4.0, 2.0);
        std::int32_t below = 0;
        std::int32_t above = 0;
        ASSERT_TRUE(curve.getSteps(4.0, below));
        ASSERT_TRUE(curve.getSteps(6.0, above));
        EXPECT_EQ(below, 200);
        EXPECT_EQ(above, 400);
        double tension = 0.0;
        // 300 lies above the 200 steps of the turning point, so the inverse has to use the steeper
        // part: 4 + (300 - 200) / 100 = 5.
        ASSERT_TRUE(curve.getTension(300, tension));
        EXPECT_NEAR(tension, 5.0, 1e-9);
    });
}

TEST_F(TTACurves, om_isLimitedToItsCornersAndNeedsTheAdjustment)
{
    onCurveThread([] {
        TTANG1::CTension2StepperOM curve;
        curve.setCorners(0.0, 1.0, 0, 600);
        std::int32_t steps = 0;
        double tension = 0.0;
        // Parameter 257 has no value yet. All three conversions refuse, even getOffsetSteps(),
        // whose result does not contain it.
        EXPECT_FALSE(curve.getSteps(5.0, steps));
        EXPECT_FALSE(curve.getOffsetSteps(5.0, steps));
        EXPECT_FALSE(curve.getTension(300, tension));
    });
    setLong(257, 5);
    onCurveThread([] {
        TTANG1::CTension2StepperOM curve;
        curve.setCorners(0.0, 1.0, 0, 600);
        std::int32_t steps = 0;
        // The corners are in curve units, a tenth of the tension passed in. 30.0 becomes 3.0, is
        // limited to 1.0 and gives 600 steps. The adjustment of 5 is added after the limit, hence
        // 605.
        ASSERT_TRUE(curve.getSteps(30.0, steps));
        EXPECT_EQ(steps, 605);
        ASSERT_TRUE(curve.getSteps(5.0, steps));
        EXPECT_EQ(steps, 305);
        // The same tension gives 305 with the adjustment and 300 without it.
        ASSERT_TRUE(curve.getOffsetSteps(5.0, steps));
        EXPECT_EQ(steps, 300);
        double tension = 0.0;
        // The way back takes the adjustment off first, (305 - 5) / 600 = 0.5. The result is in
        // curve units, so it is not the 5.0 that was passed to getSteps().
        ASSERT_TRUE(curve.getTension(305, tension));
        EXPECT_DOUBLE_EQ(tension, 0.5);
        ASSERT_TRUE(curve.getTension(9000, tension));
        EXPECT_DOUBLE_EQ(tension, 1.0);
    });
}

// Values that would divide by zero are refused when the configuration is read.
TEST_F(TTACurves, configurationsThatDivideByZero_areRefused)
{
    beginTrace();
    onCurveThread([] {
        TTANG1::CTension2StepperOM om;
        // Equal tensions and, further down, equal steps are refused separately, since one is the
        // divisor for steps and the other for tension.
        om.setCorners(1.0, 1.0, 0, 600);
        EXPECT_FALSE(om.checkConfiguration());
        om.setCorners(0.0, 1.0, 300, 300);
        EXPECT_FALSE(om.checkConfiguration());
        om.setCorners(0.0, 1.0, 0, 600);
        EXPECT_TRUE(om.checkConfiguration());
        TTANG1::CTension2Stepper3Point threePoint;
        // tL equals tH, which would make the divisor of the lower slope 0.
        threePoint.setTensions(2.0, 2.0, 10.0, 8.0, 2.0, 0.0);
        EXPECT_FALSE(threePoint.checkConfiguration());
        threePoint.setTensions(2.0, 6.0, 10.0, 8.0, 2.0, 0.0);
        EXPECT_TRUE(threePoint.checkConfiguration());
        TTANG1::CTension2StepperLinearBend bend;
        bend.setTensions(3.0, 3.0, 4.0, 2.0);
        EXPECT_FALSE(bend.checkConfiguration());
    });
    const std::string trace = takeTrace();
    EXPECT_NE(trace.find("Tension2StepperOM: TensionMin and TensionMax, StepMin and StepMax must differ"),
              std::string::npos)
        << trace;
    // An unknown class name gives a null pointer and no exception, so a caller has to check the
    // result.
    EXPECT_EQ(TTANG1::CTension2StepperFactory::getInstance().create("Tension2StepperSpline"), nullptr);
}

// A burst of changes gives one trace of 41 points per list, 500 ms after its first change.
TEST_F(TTACurves, theCurveTrace_publishesOncePerBurst)
{
    // The OM curve gives no positions without 257, so it is set before the trace is made.
    setLong(257, 0);
    auto watcher = makeOn<CTraceWatcher>(m_listenerThread);
    TTANG1::CTension2StepperOM curve;
    curve.setCorners(0.0, 1.0, 0, 600);
    TTANG1::CDeviceUnitRange range;
    // The range ends at 500, below the curve's 600, so that the limit shows in the last value of
    // the lists.
    range.setConfigured(0, 500);
    // The trace is given a pointer to the curve, so the curve has to outlive it. It is declared
    // earlier, and the trace is destroyed explicitly below.
    std::unique_ptr<TTANG1::CTraceTension> trace = makeOn<TTANG1::CTraceTension>(m_ttaThread, &curve, range);
    setLong(427, 10);
    setLong(428, 20);
    advance(300);
    settle();
    // This change comes 300 ms into the burst and does not restart the wait. The lists are still
    // missing at 490 ms and arrive at 500 ms, not at 800 ms.
    setLong(630, 1);
    advance(190);
    settle();
    EXPECT_TRUE(watcher->take().empty());
    advance(10);
    settle();
    // Tension 0.0 to 10.0 in curve units: 0 to 600 steps, limited to 500.
    EXPECT_EQ(watcher->take(), (Lines{"628:41:0,500", "627:41:0,500"}));
    // No further lists follow, so the late change was covered by the one publication.
    advance(1000);
    settle();
    EXPECT_TRUE(watcher->take().empty());
    destroyOn(m_ttaThread, trace);
    destroyOn(m_listenerThread, watcher);
}

}  // namespace
}  // namespace tensiontest
