/*
 * Passes the controller on to the resize out-operation and inherits its handling of changes.
 */
#include "SWC/COutOpElongation.h"

namespace SWC {

COutOpElongation::COutOpElongation(ISewingController* controller) : COutOpResizeXY(controller)
{
}

}  // namespace SWC
