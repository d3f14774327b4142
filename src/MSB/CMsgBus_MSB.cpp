#include "MSB/CMsgBus_MSB.h"

#include "MSB/CMsgBus.h"
#include "MSB/MSBEventIds.h"

namespace MSB {

CMsgBus_MSB::CMsgBus_MSB(CMsgBus& bus) : OMState(bus.getRootState(), "MSB", OMStateKind::Or), m_bus(bus)
{
}

bool CMsgBus_MSB::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case evMSBTerminateId:
        // The bus belongs to nobody once the manager has forgotten it.
        m_bus.endBehavior(true);
        return true;
    default:
        return OMState::handle(event);
    }
}

}  // namespace MSB
