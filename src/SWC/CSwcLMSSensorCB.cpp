/*
 * Turns switching calls and sensor counts into events for a small state machine, whose states call
 * back into switchSensor and publishLength. A count enters through setValue or the value message,
 * passes the active state, is scaled to millimetres with the tool resolution and goes to the
 * operations registry and then to the sewing controller. Switching on first asks the sewing
 * processor whether the presser foot fits the current position. Until setOperations has been
 * called, lengths reach only the controller.
 */
#include "SWC/CSwcLMSSensorCB.h"

#include "SWC/CSWCHelper.h"
#include "SWC/CSwcLMSUpdater.h"
#include "SWC/CSwcOperations.h"
#include "SWC/ISewingController.h"
#include "SWC/SWCEvents.h"
#include "SWC/SwcParamIds.h"

#include "USPI/IUniversalSewingProcessor.h"

#include "PARI/CCurrentValueTable.h"
#include "PARI/CVariant.h"
#include "TCSI/Assert.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

#include <string>

namespace SWC {

namespace {

constexpr const char* kCSwcLMSSensorCBSource = "CSwcLMSSensorCB";

// Gives an empty text for an unset or non-string parameter, so callers can search the result
// without checks of their own.
std::string textOf(const PARI::CParameterRef& parameter)
{
    if (!PARI::isParameterValueSet(parameter) || !parameter->getValue()->isString()) {
        return {};
    }
    return parameter->getValue()->getString();
}

}  // namespace

CSwcLMSSensorCB::CSwcLMSSensorCB(ISewingController* controller, OMThread* thread)
    : TCSI::CObservableReactive(thread, "CSwcLMSSensorCB"),
      itsISewingController(controller),
      m_working(getRootState(), "working", OMStateKind::Or),
      m_inactive(*this, m_working),
      m_waitForLmsPresserFootNotification(*this, m_working),
      m_active(*this, m_working)
{
    if (itsISewingController == nullptr) {
        ::assertionFailed(kCSwcLMSSensorCBSource, 47);
    }
    getRootState().setDefault(m_working);
    m_working.setDefault(m_inactive);
}

CSwcLMSSensorCB::~CSwcLMSSensorCB()
{
    // Done in the body, while the state members still exist; they are destroyed right after it.
    withdrawObservable();
    stopDelivery();
    stopDispatching();
}

bool CSwcLMSSensorCB::startBehavior()
{
    const bool started = TCSI::CObservableReactive::startBehavior();
    if (!started) {
        TCSI::trace(TCSI::Channel::SWC, TCSI::kWarning, TCSI::kDefault, " CSwcLMSSensorCB::startBehavior() failed !!!");
    }
    return started;
}

void CSwcLMSSensorCB::setOperations(CSwcOperations* operations)
{
    itsCSwcOperations = operations;
}

bool CSwcLMSSensorCB::isLmsPresserFootAllowed()
{
    std::string foot = textOf(PARI::getParameter(Param::SEW_PRESSER_FOOT_LMS_NAME));
    // An empty name must not reach the searches below: find with an empty text succeeds at
    // position 0, so every pattern would count as allowed.
    if (foot.empty()) {
        foot = CSWCHelper::kDefaultLmsFootName;
    }
    USPI::IUniversalSewingProcessor* usp = CSWCHelper::getProcessor();
    if (usp == nullptr) {
        return false;
    }
    // The name may stand anywhere in the recommendation, so a text listing several feet matches
    // too. The alternatives are read only when this search fails.
    if (textOf(usp->getControlLinkParameter(Param::VXK_PRESSER_FOOT_RECOMMENDATION, -1, -1, -1)).find(foot) !=
        std::string::npos) {
        return true;
    }
    return textOf(usp->getStateOutputParameter(Param::VXK_PRESSER_FOOT_ALTERNATIVES, -1, -1, -1)).find(foot) !=
           std::string::npos;
}

void CSwcLMSSensorCB::sensorOn()
{
    if (isLmsPresserFootAllowed()) {
        CSwcLMSSensorCBTrigger event(toSwcLmsSensorOn_CSwcLMSSensorCB_Event, "toSwcLmsSensorOn_CSwcLMSSensorCB_Event");
        takeTrigger(event);
        return;
    }
    // Only the inactive state reacts to this event. A sensor that is already on stays on, even if
    // the current pattern does not allow the foot.
    genOnePending<evSwcWaitForLmsPresserFootIsPossible>(*this, kCSwcLMSSensorCBSource, 127);
}

void CSwcLMSSensorCB::sensorOff()
{
    CSwcLMSSensorCBTrigger event(toSwcLmsSensorOff_CSwcLMSSensorCB_Event, "toSwcLmsSensorOff_CSwcLMSSensorCB_Event");
    takeTrigger(event);
}

void CSwcLMSSensorCB::signalLmsPresserFootPossible()
{
    genOnePending<evSwcLmsPresserFootIsPossibleSignaled>(*this, kCSwcLMSSensorCBSource, 151);
}

void CSwcLMSSensorCB::takeCounts(std::int32_t counts, bool asChangeRequest)
{
    CSwcLMSSensorCBTrigger event(toLMSSensorValueChanged_CSwcLMSSensorCB_Event,
                                 "toLMSSensorValueChanged_CSwcLMSSensorCB_Event", counts, asChangeRequest);
    takeTrigger(event);
}

void CSwcLMSSensorCB::setValue(std::int32_t counts)
{
    takeCounts(counts, false);
}

void CSwcLMSSensorCB::onMsgLMSValueChanged(const LMSI::CMsgLMSValueChanged& message)
{
    // The message's delta is taken as the count, so each publication is an increment and not a
    // running total.
    takeCounts(message.getDelta(), false);
}

void CSwcLMSSensorCB::refreshToolResolution()
{
    std::int32_t resolution = 0;
    // Zero or a negative value is ignored and the last usable resolution stays, because
    // millimetresToCounts divides by it.
    if (PARI::getLongParameterValue(Param::SEW_LMS_TOOL_RESOLUTION, resolution) && resolution > 0) {
        lmsToolResolution = resolution;
    }
}

std::int32_t CSwcLMSSensorCB::millimetresToCounts(float millimetres)
{
    refreshToolResolution();
    // Both steps truncate toward zero: with a resolution of 333, 10 mm becomes 10000 and then
    // 10000 / 333 = 30 counts.
    return static_cast<std::int32_t>(millimetres * 1000.0F) / lmsToolResolution;
}

void CSwcLMSSensorCB::switchSensor(bool on)
{
    sendMsgLMSActivate(on);
    if (itsISewingController != nullptr) {
        itsISewingController->setMyWaitForLMS(on);
    }
    // Uses findInstance because the updater may not exist; getInstance would assert.
    if (CSwcLMSUpdater* updater = CSwcLMSUpdater::findInstance()) {
        if (on) {
            updater->activateLms();
        } else {
            updater->deactivateLms();
        }
    }
}

void CSwcLMSSensorCB::publishLength(std::int32_t counts, bool asChangeRequest)
{
    refreshToolResolution();
    // Computed in float to keep the fraction: 30 counts at 333 give 9.99 mm.
    const float length = static_cast<float>(counts) * static_cast<float>(lmsToolResolution) / 1000.0F;
    const PARI::CParameterRef parameter(
        new PARI::CParameter(static_cast<std::uint16_t>(Param::SEW_LMS_CURRENT_LENGTH), new PARI::CVariant(length)));
    if (itsCSwcOperations != nullptr) {
        if (asChangeRequest) {
            itsCSwcOperations->deliverChangeRequest(parameter);
        } else {
            itsCSwcOperations->deliverParameterChanged(parameter);
        }
    }
    // Told after the delivery, and also when no operations are set.
    if (itsISewingController != nullptr) {
        itsISewingController->valueFromLMSReceived();
    }
}

}  // namespace SWC
