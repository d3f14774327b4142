#include "SDD/CDeviceRegistrationStates.h"

#include "SDD/CDeviceRegistration.h"
#include "SDD/SDDEvents.h"
#include "SDDI/SDDEventIds.h"

namespace SDD {

bool CDeviceRegistration_living::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case SDDI::evSDDgetKnownDevicesId:
        m_owner.doGetKnownDevices(static_cast<const evSDDgetKnownDevices&>(event).getCallback());
        return transitionTo(m_owner.m_living);
    case SDDI::evSDDregisterNotificationCBId:
        m_owner.doRegisterNotificationCB(static_cast<const evSDDregisterNotificationCB&>(event).getCallback());
        return transitionTo(m_owner.m_living);
    case SDDI::evSDDunregisterNotificationCBId:
        m_owner.doUnregisterNotificationCB(static_cast<const evSDDunregisterNotificationCB&>(event).getCallback());
        return transitionTo(m_owner.m_living);
    case SDDI::evSDDgetDeviceByNameId: {
        const auto& e = static_cast<const evSDDgetDeviceByName&>(event);
        m_owner.doGetDeviceByName(e.getName(), e.getCallback());
        return transitionTo(m_owner.m_living);
    }
    case SDDI::evSDDRegisterDeviceId: {
        const auto& e = static_cast<const evSDDRegisterDevice&>(event);
        m_owner.doRegisterDevice(e.getProvider().get(), e.getFlag());
        return transitionTo(m_owner.m_living);
    }
    default:
        return OMState::handle(event);
    }
}

}  // namespace SDD
