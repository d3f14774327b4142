/*
 * Passes a failed record send on to the controller, if set.
 */
#include "TCS/CTraceCB.h"

#include "TCS/CTraceController.h"

namespace TCS {

void CTraceCB::protokollConnectionFailed()
{
    if (m_controller != nullptr) {
        m_controller->onConnectionFailed();
    }
}

}  // namespace TCS
