/*
 * Carries out a regulated sewing run as a state machine: it builds the state tree, turns callbacks
 * into events and supplies the actions that the states call. execute() resets the run's data and
 * posts the start event; foot replies, main-drive results, the timer and stop requests then arrive
 * as further events, and the states answer them with moves, foot commands and finally a report to
 * the job's client. The states share the stitch counter, the blocked flag, the outcome and the id
 * of the latest move, which ties a drive result to the move it belongs to.
 */
#include "ASL/CSewWithZrg.h"

#include "ASL/ASLEvents.h"
#include "ASL/CAslConfigurations.h"
#include "ASL/CCommandRunner.h"
#include "ASL/CGetSensorData.h"
#include "ASL/CStartMeasurement.h"
#include "ASL/CStopMeasurement.h"
#include "PARI/CCurrentValueTable.h"
#include "PARI/CParameter.h"
#include "PARI/CVariant.h"
#include "TCSI/COutsideDoor.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

namespace ASL {

namespace {

void infoSewWithZrg(const char* text)
{
    TCSI::trace(TCSI::Channel::ASL, TCSI::kInfo, TCSI::kDefault, text);
}

void errorSewWithZrg(const std::string& text)
{
    TCSI::trace(TCSI::Channel::ASL, TCSI::kError, TCSI::kDefault, text);
}

const char* const kBigWindow = "USCT_BigWindow";
const char* const kNeedleStopBottom = "USC_NeedleStopBottom";
const char* const kNeedleStopTopSewWithZrg = "USC_NeedleStopTop";
const char* const kOneShotSewWithZrg = "ASL_OneShot";

// Stop requests and parameter changes come from hosts as well: they pass this door.
TCSI::COutsideDoor& requestDoor()
{
    static TCSI::COutsideDoor door(TCSI::Channel::ASL, "Regulated sewing request");
    return door;
}

}  // namespace

// The states take their parent by reference in the constructor, and members are built in the order
// the header declares them, so a parent must stay declared ahead of its sub-states.
CSewWithZrg::CSewWithZrg(OMThread* thread, CZRGReader& reader, CZRGWriter& writer)
    : CZrgJob(thread, reader, writer, "CSewWithZrg"),
      m_working(*this, getRootState()),
      m_sewingStartStitch(m_working, "sewingStartStitch", nullptr, OMStateKind::Or),
      m_zrgSewingIdle(*this, m_sewingStartStitch),
      m_sewingStartStitches(*this, m_sewingStartStitch),
      m_sewingStartStitchStopping(*this, m_sewingStartStitch),
      m_startStitchDone(m_sewingStartStitch, "sewingStartStitch_DONEHelperState"),
      m_startStitchesDone(m_sewingStartStitch, "DONEHelperState"),
      m_zrgSewing(*this, m_working),
      m_startingMeasurement(*this, m_zrgSewing),
      m_sewingActive(*this, m_zrgSewing),
      m_sewingPassive(*this, m_zrgSewing),
      m_stopping(*this, m_zrgSewing),
      m_passiveBlocked(m_zrgSewing, "zrgSewing_DO_STOP_ZRGSEWINGHelperState"),
      m_startingBlocked(m_zrgSewing, "zrgSewing_zrgSewing_DO_STOP_ZRGSEWINGHelperState"),
      m_activeBlocked(m_zrgSewing, "zrgSewing_zrgSewing_zrgSewing_DO_STOP_ZRGSEWINGHelperState"),
      m_stoppingBlocked(m_zrgSewing, "zrgSewing_zrgSewing_zrgSewing_zrgSewing_DO_STOP_ZRGSEWINGHelperState"),
      m_stoppingPositioned(m_zrgSewing, "DO_STOP_ZRGSEWINGHelperState"),
      m_zrgStoppingSewing(*this, m_working),
      m_sewingSecuringStitches(*this, m_zrgStoppingSewing),
      m_positioningNeedle(*this, m_zrgStoppingSewing),
      m_waitingForStopMeasurementExecution(*this, m_zrgStoppingSewing),
      m_disablingSecurityCircuit(*this, m_zrgStoppingSewing),
      m_stopped(m_zrgStoppingSewing, "STOPPEDHelperState"),
      m_zrgSewingCancelled(*this, m_working),
      m_terminationPrepared(getRootState())
{
    getRootState().setDefault(m_working);
    m_working.setDefault(m_sewingStartStitch);
    m_sewingStartStitch.setDefault(m_zrgSewingIdle);
    m_zrgSewing.setDefault(m_startingMeasurement);
    // Chosen again at each entry of the stop phase.
    m_zrgStoppingSewing.setDefault(m_waitingForStopMeasurementExecution);
    m_startStitchDone.setTarget(m_zrgSewing);
    m_startStitchesDone.setTarget(m_zrgSewing);
    for (CJunctionState* marker :
         {&m_passiveBlocked, &m_startingBlocked, &m_activeBlocked, &m_stoppingBlocked, &m_stoppingPositioned}) {
        marker->setTarget(m_zrgStoppingSewing);
    }
    // Its default is zrgSewingIdle, so a finished run leaves the machine waiting for the next
    // start event.
    m_stopped.setTarget(m_sewingStartStitch);
}

CSewWithZrg::~CSewWithZrg()
{
    // The state members are destroyed after this body, so event dispatch has to end before they
    // go.
    stopDispatching();
    stopTimer();
}

std::uint32_t CSewWithZrg::switchOffTimeMs() const
{
    return m_configuration != nullptr ? m_configuration->getSewWithZrg().switchOffTimeMs
                                      : CSewWithZrgConfig::SValues{}.switchOffTimeMs;
}

std::uint32_t CSewWithZrg::numberOfSecuringStitches() const
{
    return m_configuration != nullptr ? m_configuration->getSewWithZrg().numberOfSecuringStitches
                                      : CSewWithZrgConfig::SValues{}.numberOfSecuringStitches;
}

std::uint32_t CSewWithZrg::securingStitchSpeed() const
{
    return m_configuration != nullptr ? m_configuration->getSewWithZrg().securingStitchSpeed
                                      : CSewWithZrgConfig::SValues{}.securingStitchSpeed;
}

void CSewWithZrg::postSelf(OMEvent* event)
{
    CZrgJob::post(event);
}

void CSewWithZrg::execute(IZRGFootCB* client, IZrgCommandExecutor* executor)
{
    start(client, executor);
    m_stopAtTop = false;
    m_mainDriveBlocked = false;
    m_outcome = 0;
    if (m_sensorData != nullptr) {
        m_sensorData->init();
    }
    CZrgJob::post(new evASLDoStart());
}

void CSewWithZrg::stopSewing()
{
    requestDoor().tryPost(*this, requestDoor().tryCreate<evASLStopSewing>());
}

void CSewWithZrg::stopSewingNeedleUp()
{
    // Set ahead of the event because positionNeedle() reads it when the stop is handled; it holds
    // until the next execute().
    m_stopAtTop = true;
    stopSewing();
}

void CSewWithZrg::setInsertSecuringStitches(bool insert)
{
    if (!insert) {
        m_remainingSecuringStitches = 0;
        return;
    }
    // The count must be in place before the event is posted, since the stop phase that follows
    // takes its stitches from here. States other than sewingActive and sewingPassive ignore the
    // event, which leaves the count in place.
    m_remainingSecuringStitches = numberOfSecuringStitches();
    requestDoor().tryPost(*this, requestDoor().tryCreate<evASLSetSecuringStitches>());
}

void CSewWithZrg::fabricNotMoved()
{
    CZrgJob::post(new evASLFabricNotMoved());
}

void CSewWithZrg::dataReceived()
{
    CZrgJob::post(new evASLCommandDone());
}

void CSewWithZrg::readTimeout()
{
    CZrgJob::post(new evASLCommandTimeout());
}

// Turns a drive result into an event: state 0 means arrival, 1 is passed over, -1 is sorted by its
// reason. Unknown pairs such as state -1 with reason 7 leave the switch and end in the error
// trace, with no event posted.
void CSewWithZrg::onMsgUMSResult(const UMSI::CMsgUMSResult& message)
{
    // Only the results of this machine's own latest move count.
    if (m_lastMoveId == 0 || static_cast<std::uint32_t>(message.getId()) != m_lastMoveId) {
        return;
    }
    const std::int32_t state = message.getState();
    const std::int32_t reason = message.getReason();
    if (state == 0) {
        CZrgJob::post(new evASLOnRunToPositionDone());
        return;
    }
    if (state == 1) {
        return;
    }
    if (state == -1) {
        switch (reason) {
        case 0:
        case 3:
            return;
        case 5:
            // The drive did not start the move at all (its safety clock is
            // off): the shaft stands where it is. A state that waits for the
            // shaft to arrive goes on, or a stop phase would wait for good
            // and the run never report its end nor free the mode.
            CZrgJob::post(new evASLOnRunToPositionDone());
            return;
        case 1:
        case 2:
        case 4:
        case 6:
            // The flag is set at once while the event waits in the queue. A handler that runs in
            // between, such as one for a stop request, thus sends no needle move, and the queued
            // event then moves its state on.
            m_mainDriveBlocked = true;
            CZrgJob::post(new evASLMainDriveBlocked());
            return;
        default:
            break;
        }
    }
    // A host can inject a result: what the table does not know is refused.
    errorSewWithZrg("CSewWithZrg: main-drive result with State " + std::to_string(state) + " and Reason " +
                    std::to_string(reason) + " ignored");
}

void CSewWithZrg::onTimer(const MSGI::CMsgTimer& /*message*/)
{
    CZrgJob::post(new evASLTimeElapsed());
}

void CSewWithZrg::move(const std::string& window, bool softStop, std::uint32_t rotations, std::uint32_t speed)
{
    // Each new move replaces the id, so a late result of the move before it is dropped by
    // onMsgUMSResult().
    m_lastMoveId = sendMsgUMSMoveToWindow(window, softStop, 1, rotations, speed);
}

void CSewWithZrg::sendSingleStitch()
{
    move(kOneShotSewWithZrg, true, 1, securingStitchSpeed());
}

void CSewWithZrg::sendEndlessRun()
{
    move("", true, 0, kSlowSpeed);
}

void CSewWithZrg::sendSwitchOffStop()
{
    // Names the top window directly: the needle position parameter and m_stopAtTop play no part
    // here.
    move(kNeedleStopTopSewWithZrg, true, 0, kSlowSpeed);
}

void CSewWithZrg::sendBigWindow()
{
    move(kBigWindow, false, 0, kSlowSpeed);
}

// Picks the window from the parameter unless a needle-up stop was asked for. With the parameter
// false the needle stops at the bottom window, but after stopSewingNeedleUp() at the top one. If
// the parameter has no scalar value, the last known choice stays, which is down at first.
void CSewWithZrg::positionNeedle()
{
    if (m_mainDriveBlocked) {
        return;
    }
    const PARI::CParameterRef parameter = PARI::getParameter(kNeedleStopIsUpId);
    if (PARI::isParameterValueSet(parameter) && parameter->getValue()->isScalar()) {
        m_needleStopsDown = !parameter->getValue()->getBool();
    }
    const char* window = (!m_stopAtTop && m_needleStopsDown) ? kNeedleStopBottom : kNeedleStopTopSewWithZrg;
    move(window, true, 1, kSlowSpeed);
}

// A test with a side effect: with stitches left it commands one and counts it before returning
// false. A count of 2 gives false, false, then true, with two stitches sent; callers must
// therefore call it once per finished stitch.
bool CSewWithZrg::checkRemainingSecuringStitches()
{
    infoSewWithZrg("checkRemainingSecuringStitches");
    if (m_remainingSecuringStitches == 0) {
        return true;
    }
    sendSingleStitch();
    --m_remainingSecuringStitches;
    return false;
}

void CSewWithZrg::resetSecuringStitches()
{
    sendMsgPARChangeParameter(kInsertSecuringStitchesId, false);
    m_remainingSecuringStitches = 0;
}

void CSewWithZrg::stopMeasurement()
{
    infoSewWithZrg("StopMeasurement");
    if (commandRunner() != nullptr) {
        // Cancelling comes before the request, or it would hit the stop command too.
        commandRunner()->cancel();
    }
    // Back to 0 so that the ending of the stop command can be told from an earlier result.
    m_outcome = 0;
    if (m_stopMeasurement != nullptr) {
        request(*m_stopMeasurement);
    }
}

void CSewWithZrg::requestSensorData()
{
    if (m_sensorData != nullptr) {
        request(*m_sensorData);
    }
}

void CSewWithZrg::requestStartMeasurement()
{
    if (m_startMeasurement != nullptr) {
        request(*m_startMeasurement);
    }
}

void CSewWithZrg::enableRegulation()
{
    if (m_sensorData != nullptr) {
        m_sensorData->enableRegulation();
    }
}

void CSewWithZrg::disableRegulation()
{
    if (m_sensorData != nullptr) {
        m_sensorData->disableRegulation();
    }
}

void CSewWithZrg::reportSewingDone()
{
    infoSewWithZrg("stoppedSewingWithZrg CommandDone");
    if (jobClient() != nullptr) {
        jobClient()->commandDone();
    }
    finish();
}

void CSewWithZrg::reportSewingEnd()
{
    IZRGFootCB* client = jobClient();
    switch (m_outcome) {
    // A run stopped during the first stitches has sent no stop command, so its outcome is still 0,
    // and that counts as done.
    case 0:
        infoSewWithZrg("stoppedSewingWithZrg in SewingStartStitch");
        if (client != nullptr) {
            client->commandDone();
        }
        break;
    case 1:
        infoSewWithZrg("stoppedSewingWithZrg CommandDone");
        if (client != nullptr) {
            client->commandDone();
        }
        break;
    case 2:
        errorSewWithZrg("ZRG-Command execution command CSewWithZrg failed.");
        if (client != nullptr) {
            client->commandFailed();
        }
        break;
    default:
        errorSewWithZrg("ZRG-Command execution command CSewWithZrg failed: Command Timeout.");
        if (client != nullptr) {
            client->commandTimeout();
        }
        break;
    }
    finish();
}

OMState& CSewWithZrg::chooseStoppingStart()
{
    // The blocked test comes first so that no stitch is commanded to a blocked drive. Otherwise a
    // count of 4 sends the first stitch here and leaves 3 for sewingSecuringStitches.
    if (m_mainDriveBlocked || checkRemainingSecuringStitches()) {
        return m_waitingForStopMeasurementExecution;
    }
    return m_sewingSecuringStitches;
}

void CSewWithZrg::startSwitchOffTimer()
{
    stopTimer();
    startTimerPeriodic(switchOffTimeMs());
}

}  // namespace ASL
