#include "CCV/CCheckConditionSet.h"

#include "CCV/CConditionItemStateSensor.h"
#include "CCV/CConditionSetDescriptorList.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

#include <algorithm>

namespace CCV {

CCheckConditionSet::CCheckConditionSet(std::string name, const CConditionSetDescriptorList* configuration,
                                       const CRunModeState& runMode, OMThread* thread)
    : OMReactive(thread),
      m_name(std::move(name)),
      m_configuration(configuration),
      m_runMode(runMode),
      m_idle(*this, getRootState()),
      m_asserted(*this, getRootState())
{
    getRootState().setDefault(m_idle);
    createSensors();
    startBehavior();
}

CCheckConditionSet::~CCheckConditionSet()
{
    // The sensors go first, so that none calls back into a half-destroyed object.
    m_sensors.clear();
}

void CCheckConditionSet::createSensors()
{
    CConditionSetDescriptorList::CConditionSetDescriptor* descriptor =
        m_configuration != nullptr ? m_configuration->findConditionSet(m_name) : nullptr;
    if (descriptor == nullptr) {
        TCSI::trace(TCSI::Channel::CCV, TCSI::kError, TCSI::kDefault,
                    "Conditionset " + m_name + " is not configured!!!");
        return;
    }
    m_configured = true;
    for (const std::int32_t id : descriptor->getConditionItemIds()) {
        auto sensor = std::make_unique<CConditionItemStateSensor>(id, m_runMode);
        sensor->setCallback(this);
        m_sensors.push_back(std::move(sensor));
    }
}

void CCheckConditionSet::checkOnce()
{
    CCheckConditionSetOperation operation(evCheckOnceId, nullptr);
    takeTrigger(operation);
}

void CCheckConditionSet::addRequester(Requester requester)
{
    CCheckConditionSetOperation operation(evAddRequesterId, requester);
    takeTrigger(operation);
}

void CCheckConditionSet::removeRequester(Requester requester)
{
    CCheckConditionSetOperation operation(evRemoveRequesterId, requester);
    takeTrigger(operation);
}

bool CCheckConditionSet::holds() const
{
    // Not configured: the gate stays closed rather than open on a mistake.
    if (!m_configured) {
        return false;
    }
    return std::all_of(m_sensors.begin(), m_sensors.end(), [](const auto& sensor) { return sensor->isFulfilled(); });
}

void CCheckConditionSet::onUserCancelled()
{
    if (m_cancelReported) {
        return;
    }
    m_cancelReported = true;
    sendMsgCCVConditionSetUserCancelled(m_name);
}

void CCheckConditionSet::onItemFulfilled()
{
    if (holds()) {
        sendMsgCCVConditionSetResult(m_name, true);
    }
}

void CCheckConditionSet::onItemViolated()
{
    m_cancelReported = false;
    sendMsgCCVConditionSetResult(m_name, false);
}

void CCheckConditionSet::startSensors()
{
    for (const auto& sensor : m_sensors) {
        sensor->startObserving();
    }
}

void CCheckConditionSet::stopSensors()
{
    for (const auto& sensor : m_sensors) {
        sensor->stopObserving();
    }
}

void CCheckConditionSet::sendResult()
{
    sendMsgCCVConditionSetResult(m_name, holds());
}

bool CCheckConditionSet::enterRequester(Requester requester)
{
    if (std::find(m_requesters.begin(), m_requesters.end(), requester) != m_requesters.end()) {
        return false;
    }
    m_requesters.push_back(requester);
    return true;
}

bool CCheckConditionSet::leaveRequester(Requester requester)
{
    const auto found = std::find(m_requesters.begin(), m_requesters.end(), requester);
    if (found != m_requesters.end()) {
        m_requesters.erase(found);
    }
    return m_requesters.empty();
}

}  // namespace CCV
