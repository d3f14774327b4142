#include "IOPI/CUartDeviceStates.h"

#include "IOPI/CUartDevice.h"
#include "IOPI/IOPIEventIds.h"

namespace IOPI {

namespace {

CUartDevice& deviceOf(OMState& state)
{
    return static_cast<CUartDevice&>(state.getReactive());
}

}  // namespace

CUartDevice_running::CUartDevice_running(OMState& parent) : OMState(parent, "running")
{
}

bool CUartDevice_running::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case evIOPIUartDataReceivedId:
        deviceOf(*this).completeRead();
        return transitionTo(*this);
    case evIOPIUartDataSentId:
        deviceOf(*this).completeWrite();
        return true;
    default:
        return OMState::handle(event);
    }
}

}  // namespace IOPI
