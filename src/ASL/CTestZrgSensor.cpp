/*
 * Runs the sensor test as a chain of events: the public requests and the replies are posted to the
 * job itself, and its states call the private steps here. A start goes through switchLed and
 * checkLed to startMeasuring. From then on calculateResult folds each reply it gets into the sums
 * and the direction, and publishResults sends them by comparing with the values sent last. The
 * foot commands are dereferenced without a test, so they must be set before a start.
 */
#include "ASL/CTestZrgSensor.h"

#include "ASL/ASLEvents.h"
#include "ASL/CAslConfigurations.h"
#include "ASL/CCommandRunner.h"
#include "ASL/CGetLed.h"
#include "ASL/CGetXYData.h"
#include "ASL/CSetLed.h"
#include "ASL/CZrgVersions.h"
#include "PARI/CParameter.h"
#include "PARI/CVariant.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>

namespace ASL {

namespace {

void infoTestZrgSensor(const std::string& text)
{
    TCSI::trace(TCSI::Channel::ASL, TCSI::kInfo, TCSI::kDefault, text);
}

// The stream keeps its default six significant digits, so a sum of 1234.567 is traced as 1234.57.
template <typename Value> void infoValue(const char* label, Value value)
{
    std::ostringstream text;
    text << label << value;
    infoTestZrgSensor(text.str());
}

// Halves go away from zero; the sum is far inside the 32-bit range (it is
// reset at +10000 and grows by at most 32768 times a resolution per reply).
std::int32_t roundedPosition(double sum)
{
    // The cast cuts toward zero, hence the half with the sum's own sign: 2.5 becomes 3.0 and gives
    // 3, -2.5 becomes -3.0 and gives -3.
    return static_cast<std::int32_t>(sum < 0.0 ? sum - 0.5 : sum + 0.5);
}

}  // namespace

// Members are built in the order of their declaration in the header, not of this list. Each state
// takes its parent by reference, so a parent has to be declared before its children.
CTestZrgSensor::CTestZrgSensor(OMThread* thread, CZRGReader& reader, CZRGWriter& writer)
    : CZrgJob(thread, reader, writer, "CTestZrgSensor"),
      m_working(*this, getRootState()),
      m_testZrgSensorIdle(*this, m_working),
      m_idle(m_testZrgSensorIdle, "idle"),
      m_sendingCommandFailed(*this, m_testZrgSensorIdle),
      m_switchingLedOn(*this, m_working),
      m_settingLed(*this, m_switchingLedOn),
      m_settingLedRunning(*this, m_settingLed),
      m_settingLedStopping(*this, m_settingLed),
      m_checkingLedOn(*this, m_switchingLedOn),
      m_checkingLedOnRunning(*this, m_checkingLedOn),
      m_checkingLedOnStopping(*this, m_checkingLedOn),
      m_ledOn(m_switchingLedOn, "LED_ONHelperState"),
      m_stopped1(m_switchingLedOn, "STOPPEDHelperState"),
      m_stopped2(m_switchingLedOn, "switchingLedOn_STOPPEDHelperState"),
      m_ledFailed1(m_switchingLedOn, "LED_FAILEDHelperState"),
      m_ledFailed2(m_switchingLedOn, "switchingLedOn_LED_FAILEDHelperState"),
      m_ledFailed3(m_switchingLedOn, "switchingLedOn_switchingLedOn_LED_FAILEDHelperState"),
      m_ledFailed4(m_switchingLedOn, "switchingLedOn_switchingLedOn_switchingLedOn_LED_FAILEDHelperState"),
      m_testRunning(*this, m_working),
      m_gettingXYData(*this, m_testRunning),
      m_waiting(*this, m_testRunning),
      m_waitForCmdExecution(*this, m_testRunning),
      m_runStopped1(m_testRunning, "STOPHelperState"),
      m_runStopped2(m_testRunning, "testRunning_STOPHelperState"),
      m_runFailed1(m_testRunning, "FAILEDHelperState"),
      m_runFailed2(m_testRunning, "testRunning_FAILEDHelperState"),
      m_runFailed3(m_testRunning, "testRunning_testRunning_FAILEDHelperState"),
      m_runFailed4(m_testRunning, "testRunning_testRunning_testRunning_FAILEDHelperState"),
      m_runFailed5(m_testRunning, "testRunning_testRunning_testRunning_testRunning_FAILEDHelperState"),
      m_runFailed6(m_testRunning, "testRunning_testRunning_testRunning_testRunning_testRunning_FAILEDHelperState"),
      m_switchingLedOff(m_working, "switchingLedOff", OMStateKind::Or),
      m_resettingLed(*this, m_switchingLedOff),
      m_checkingLedOff(*this, m_switchingLedOff),
      m_ledOff(m_switchingLedOff, "LED_OFFHelperState"),
      m_ledOffFailed1(m_switchingLedOff, "LED_OFF_FAILEDHelperState"),
      m_ledOffFailed2(m_switchingLedOff, "switchingLedOff_LED_OFF_FAILEDHelperState"),
      m_ledOffFailed3(m_switchingLedOff, "switchingLedOff_switchingLedOff_LED_OFF_FAILEDHelperState"),
      m_ledOffFailed4(m_switchingLedOff, "switchingLedOff_switchingLedOff_switchingLedOff_LED_OFF_FAILEDHelperState"),
      m_terminationPrepared(getRootState())
{
    // Entering a composite follows these defaults down to a leaf: the root leads through working
    // and testZrgSensorIdle to idle, so a new job does nothing until an event arrives.
    getRootState().setDefault(m_working);
    m_working.setDefault(m_testZrgSensorIdle);
    m_testZrgSensorIdle.setDefault(m_idle);
    m_switchingLedOn.setDefault(m_settingLed);
    m_settingLed.setDefault(m_settingLedRunning);
    m_checkingLedOn.setDefault(m_checkingLedOnRunning);
    m_testRunning.setDefault(m_gettingXYData);
    m_switchingLedOff.setDefault(m_resettingLed);

    m_ledOn.setTarget(m_testRunning);
    m_ledOff.setTarget(m_idle);
    // A stop, whether during switching on or during the measurement, still passes through
    // switchingLedOff before the job can end.
    for (CJunctionState* stopped : {&m_stopped1, &m_stopped2, &m_runStopped1, &m_runStopped2}) {
        stopped->setTarget(m_switchingLedOff);
    }
    // Failures bypass switchingLedOff. Even a failed switch-off ends here, so it cannot start
    // another round of attempts.
    for (CJunctionState* failed : {&m_ledFailed1, &m_ledFailed2, &m_ledFailed3, &m_ledFailed4, &m_runFailed1,
                                   &m_runFailed2, &m_runFailed3, &m_runFailed4, &m_runFailed5, &m_runFailed6,
                                   &m_ledOffFailed1, &m_ledOffFailed2, &m_ledOffFailed3, &m_ledOffFailed4}) {
        failed->setTarget(m_sendingCommandFailed);
    }
}

CTestZrgSensor::~CTestZrgSensor()
{
    // Stopping the dispatch also drops a pending poll time-out.
    stopDispatching();
}

void CTestZrgSensor::setSettings(const CTestZrgSensorConfig::SValues& settings)
{
    m_settings = settings;
}

std::uint32_t CTestZrgSensor::getPollInterval() const
{
    // A configured 0 gives 10 ms, while 250 stays 250.
    return std::max(m_settings.getXyDataTimeMs, kMinPollIntervalMs);
}

void CTestZrgSensor::execute(IZRGFootCB* client, IZrgCommandExecutor* executor)
{
    start(client, executor);
    post(new evASLCommandDone());
}

void CTestZrgSensor::doStart()
{
    // The request stays set until publishResults runs with publishing enabled.
    m_resetRequested = true;
    post(new evASLDoStart());
}

void CTestZrgSensor::doStopTestZrgSensor(SYMI::CTokenRef token)
{
    post(new evASLDoStopTestZrgSensor(std::move(token)));
}

void CTestZrgSensor::ledIsOn(bool on)
{
    post(new evASLLedIsOn(on ? 1 : 0));
}

void CTestZrgSensor::xyDataIs(std::int32_t x, std::int32_t y)
{
    post(new evASLxyDataIs(x, y));
}

// Turns one reply by the configured angle and adds it to the sums. With angle 0 and both
// resolutions 1, the increments 3 and 4 give u = 3 and v = -4.
void CTestZrgSensor::calculateResult(std::int32_t x, std::int32_t y)
{
    infoValue("xIncrements= ", x);
    infoValue("yIncrements= ", y);
    const double theta = m_settings.angle * kTwoPi / 360.0;
    // Without versions the resolution is 0, so a reply counts as no movement and leaves the sums
    // as they are.
    const double resolutionX = m_versions != nullptr ? m_versions->getSensorResolutionX() : 0.0F;
    const double resolutionY = m_versions != nullptr ? m_versions->getSensorResolutionY() : 0.0F;
    const double xs = x * resolutionX;
    const double ys = y * resolutionY;
    // The foot's Y axis points the other way.
    const double u = std::cos(theta) * xs - std::sin(theta) * ys;
    const double v = -(std::cos(theta) * ys + std::sin(theta) * xs);
    m_xSum += u;
    m_ySum += v;
    if (u > 0.0) {
        // The arc tangent gives -90 to 90 degrees here; a negative v is lifted into the fourth
        // quadrant. For u = 3 and v = -4, about -53.13 becomes 306.87.
        m_beta = std::atan(v / u) * 360.0 / kTwoPi;
        if (v < 0.0) {
            m_beta += 360.0;
        }
    } else if (u < 0.0) {
        // Covers the left half plane by mirroring: u = -3 and v = 4 give 180 - 53.13 = 126.87
        // degrees.
        m_beta = 180.0 - std::atan(v / -u) * 360.0 / kTwoPi;
    } else {
        m_beta = 0.0;
    }
    // A movement straight along X (v = -0) has the direction 0, not -0.
    m_beta += 0.0;
    // Both sums restart together when either reaches the limit: an X sum going from 9999 to 10001
    // also discards the Y sum. The direction of this reply is kept.
    if (m_xSum >= kSumLimit || m_ySum >= kSumLimit) {
        m_xSum = 0.0;
        m_ySum = 0.0;
    }
    infoValue("XSum= ", m_xSum);
    infoValue("YSum= ", m_ySum);
    infoValue("beta= ", m_beta);
}

void CTestZrgSensor::publishResults()
{
    // Returning before the reset block keeps a pending reset request for the first call after
    // publishing is enabled.
    if (!m_publishResults) {
        return;
    }
    if (m_resetRequested) {
        m_resetRequested = false;
        m_xSum = 0.0;
        m_ySum = 0.0;
        m_beta = 0.0;
        // With the last values empty, both positions and the direction go out below even when they
        // are zero.
        m_lastX.reset();
        m_lastY.reset();
        m_lastDirection.reset();
        sendMsgSRCTestResponse(1);
        sendMsgSRCTestResponse(1);
    }
    const std::int32_t x = roundedPosition(m_xSum);
    // Rounded values are compared, so a move of the sum from 1.2 to 1.4 sends nothing, while 1.4
    // to 1.6 sends 2.
    if (!m_lastX || *m_lastX != x) {
        sendPosition(kXPositionId, x);
        m_lastX = x;
    }
    const std::int32_t y = roundedPosition(m_ySum);
    if (!m_lastY || *m_lastY != y) {
        sendPosition(kYPositionId, y);
        m_lastY = y;
    }
    // The comparison uses the full double, but sendDirection narrows to float, so two successive
    // messages may carry the same number.
    if (!m_lastDirection || std::fabs(*m_lastDirection - m_beta) >= kDirectionResolution) {
        sendDirection(m_beta);
        m_lastDirection = m_beta;
    }
}

void CTestZrgSensor::takeSettings()
{
    // Without a configuration the values from setSettings stay in force.
    if (m_configuration != nullptr) {
        m_settings = m_configuration->getSensorTest();
    }
}

void CTestZrgSensor::switchLedOn()
{
    switchLed(true);
}

void CTestZrgSensor::switchLedOff()
{
    switchLed(false);
}

void CTestZrgSensor::switchLed(bool on)
{
    // The count rises with each request, not with each failure: calls with 0 to 4 send, and the
    // call that finds 5 gives up. The LED value is static in CSetLed, so it has to be set before
    // the request.
    if (m_attempts < kAttemptLimit) {
        CSetLed::setLed(on);
        request(*m_setLed);
        ++m_attempts;
        return;
    }
    if (on) {
        TCSI::trace(TCSI::Channel::ASL, TCSI::kError, TCSI::kDefault, "cannot switch ZRG-Foot-LED on");
    } else {
        infoTestZrgSensor("cannot switch ZRG-Foot-LED off");
    }
    // Giving up is posted as an event, so the state change happens in the state machine and not
    // inside this call.
    post(new evASLCommandFailed());
}

void CTestZrgSensor::startSwitchingOff()
{
    // Attempts spent on switching on must not count here; after five of them the switch-off would
    // fail without sending anything.
    m_attempts = 0;
    switchLedOff();
}

void CTestZrgSensor::getXYData()
{
    infoTestZrgSensor("getXYData");
    request(*m_getXYData);
}

void CTestZrgSensor::checkLed()
{
    request(*m_getLed);
}

void CTestZrgSensor::startMeasuring()
{
    m_getXYData->clearFirstReading();
    // Forgetting the values of an earlier run makes the first publication complete, even if the
    // new values equal the old ones.
    m_lastX.reset();
    m_lastY.reset();
    m_lastDirection.reset();
    m_xSum = 0.0;
    m_ySum = 0.0;
    m_beta = 0.0;
    sendMsgSRCTestResponse(1);
    getXYData();
}

void CTestZrgSensor::sendCommandDone()
{
    infoTestZrgSensor("sendCommandDone");
    // A job without a client still has to finish.
    if (jobClient() != nullptr) {
        jobClient()->commandDone();
    }
    finish();
}

void CTestZrgSensor::sendCommandFailed()
{
    TCSI::trace(TCSI::Channel::ASL, TCSI::kError, TCSI::kDefault,
                "ZRG-Command execution command CTestZrgSensor failed.");
    if (jobClient() != nullptr) {
        jobClient()->commandFailed();
    }
    finish();
}

void CTestZrgSensor::sendPosition(std::int32_t id, std::int32_t value)
{
    // The reference holds the variant until the message has been sent, since the parameter is
    // built from its raw pointer.
    const PARI::CVariantRef variant(new PARI::CVariant(value));
    sendMsgPARParameterChanged(
        PARI::CParameterRef(new PARI::CParameter(static_cast<std::uint16_t>(id), variant.get())));
}

void CTestZrgSensor::sendDirection(double beta)
{
    const PARI::CVariantRef variant(new PARI::CVariant(static_cast<float>(beta)));
    sendMsgPARParameterChanged(
        PARI::CParameterRef(new PARI::CParameter(static_cast<std::uint16_t>(kDirectionId), variant.get())));
}

}  // namespace ASL
