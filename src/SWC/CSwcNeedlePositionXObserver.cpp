/*
 * Ignores needle position states while the machine runs and otherwise just reads the position,
 * with no effect on the controller.
 */
#include "SWC/CSwcNeedlePositionXObserver.h"

#include "SWC/ISewingController.h"

#include "TCSI/Assert.h"

namespace SWC {

CSwcNeedlePositionXObserver::CSwcNeedlePositionXObserver(ISewingController* controller) : m_controller(controller)
{
    if (m_controller == nullptr) {
        ::assertionFailed("CSwcNeedlePositionXObserver", 32);
    }
}

void CSwcNeedlePositionXObserver::onMsgNPXStateChanged(const NPXI::CMsgNPXStateChanged& message)
{
    // The null test comes first, so isMachineRunning is not called through a null pointer.
    if (m_controller == nullptr || m_controller->isMachineRunning()) {
        return;
    }
    [[maybe_unused]] const PARI::CNullableValue<std::int32_t>& position = message.getPositionSteps();
}

}  // namespace SWC
