/*
 * Lets a density request through to the base write only on a standing machine; otherwise it
 * returns false and leaves the combination untouched.
 */
#include "SWC/CInOpStitchDensity.h"

#include "SWC/ISewingController.h"

namespace SWC {

CInOpStitchDensity::CInOpStitchDensity(ISewingController* controller) : CInOperation(controller)
{
}

bool CInOpStitchDensity::notifyChange(const PARI::CParameterRef& parameter)
{
    if (processor() == nullptr || m_controller->isMachineRunning()) {
        return false;
    }
    return CInOperation::notifyChange(parameter);
}

}  // namespace SWC
