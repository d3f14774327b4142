#include "SWC/CInOpHeadFrameButtonMode.h"

#include "SWC/ISewingController.h"

#include "PARI/CVariant.h"

namespace SWC {

CInOpHeadFrameButtonMode::CInOpHeadFrameButtonMode(ISewingController* controller) : CInOperation(controller)
{
}

bool CInOpHeadFrameButtonMode::notifyChange(const PARI::CParameterRef& parameter)
{
    if (!PARI::isParameterValueSet(parameter)) {
        return false;
    }
    // The controller's answer is not needed: the switch traces what failed.
    bool ok = true;
    m_controller->setHeadFrameButtonMode(parameter->getValue()->getLong(), ok);
    return true;
}

}  // namespace SWC
