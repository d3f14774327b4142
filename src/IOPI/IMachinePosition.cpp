#include "IOPI/IMachinePosition.h"

namespace IOPI {

bool IMachinePosition::setSyncLostCallback(IInterruptCB* /*callback*/)
{
    return false;
}

void IMachinePosition::setCallbackThread(OMThread* /*thread*/)
{
}

}  // namespace IOPI
