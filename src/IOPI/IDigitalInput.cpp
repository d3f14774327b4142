#include "IOPI/IDigitalInput.h"

#include "TCSI/Assert.h"

namespace IOPI {

bool IDigitalInput::unregisterInterruptCB(IInterruptCB* /*callback*/)
{
    VXK_CHECK(false, "IDigitalInput", 67);
    return false;
}

}  // namespace IOPI
