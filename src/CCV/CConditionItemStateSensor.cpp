#include "CCV/CConditionItemStateSensor.h"

#include "CCV/CConditionSensorCB.h"
#include "CCV/CRunModeState.h"
#include "CCV/ParameterValues.h"
#include "CCVI/ConditionItems.h"

namespace CCV {

namespace {

constexpr std::int32_t kFeedDogMonitorParam = 91;      // "SEW_FEED_DOG_MONITOR_IS_ON"
constexpr std::int32_t kPresserFootMonitorParam = 92;  // "SEW_PRESSER_FOOT_POSITION_MONITOR_IS_ON"

using CCVI::CMsgCCVConditionItemStateChanged;

}  // namespace

CConditionItemStateSensor::CConditionItemStateSensor(std::int32_t itemId, const CRunModeState& runMode)
    : m_itemId(itemId), m_runMode(runMode)
{
    StateReceiver::detach();
}

CConditionItemStateSensor::~CConditionItemStateSensor()
{
    if (m_observing) {
        stopObserving();
    }
}

void CConditionItemStateSensor::startObserving()
{
    m_observing = true;
    StateReceiver::attach();
    CMsgCCVConditionItemStateChanged::setItemObserved(m_itemId, true);
    if (CMsgCCVConditionItemStateChanged::needsUserConfirmation(m_itemId)) {
        sendMsgCCVConditionItemStateChanged(m_itemId, false, true);
    }
    if (isRelevant() && !CMsgCCVConditionItemStateChanged::isItemFulfilled(m_itemId)) {
        sendMsgCCVConditionItemViolated(m_itemId);
    }
}

void CConditionItemStateSensor::stopObserving()
{
    m_observing = false;
    StateReceiver::detach();
    CMsgCCVConditionItemStateChanged::setItemObserved(m_itemId, false);
}

bool CConditionItemStateSensor::isRelevant() const
{
    if (!m_observing) {
        return false;
    }
    if (m_runMode.getRunMode() != CRunModeState::kSewing) {
        return true;
    }
    std::int32_t monitor = -1;
    if (m_itemId == CCVI::kFeedDogLowered || m_itemId == CCVI::kFeedDogRaised) {
        monitor = kFeedDogMonitorParam;
    } else if (m_itemId == CCVI::kPresserFootLowered || m_itemId == CCVI::kPresserFootRaised) {
        monitor = kPresserFootMonitorParam;
    }
    bool on = true;
    if (monitor >= 0 && readBoolParameter(monitor, on)) {
        return on;
    }
    return true;
}

bool CConditionItemStateSensor::isFulfilled() const
{
    return !isRelevant() || CMsgCCVConditionItemStateChanged::isItemFulfilled(m_itemId);
}

void CConditionItemStateSensor::onMsgCCVConditionItemStateChanged(const CMsgCCVConditionItemStateChanged& message)
{
    if (message.getItemId() != m_itemId || m_callback == nullptr || !isRelevant()) {
        return;
    }
    if (message.isFulFilled()) {
        m_callback->onItemFulfilled();
        return;
    }
    m_callback->onItemViolated();
    sendMsgCCVConditionItemViolated(m_itemId);
}

void CConditionItemStateSensor::onMsgCCVConditionItemUserConfirmed(
    const CCVI::CMsgCCVConditionItemUserConfirmed& message)
{
    if (message.getItemId() == m_itemId && CMsgCCVConditionItemStateChanged::needsUserConfirmation(m_itemId)) {
        sendMsgCCVConditionItemStateChanged(m_itemId, true, true);
    }
}

void CConditionItemStateSensor::onMsgCCVConditionItemUserCancelled(
    const CCVI::CMsgCCVConditionItemUserCancelled& message)
{
    if (message.getItemId() == m_itemId && m_callback != nullptr) {
        m_callback->onUserCancelled();
    }
}

}  // namespace CCV
