#include "USC/CUpperShaftControlMGR.h"

#include "BTI/CMutex.h"
#include "USC/CUpperShaftControlEMC.h"
#include "USC/CUpperShaftControlSWC.h"
#include "USC/CUpperShaftControlZRG.h"
#include "USCI/IUpperShaftControl.h"

namespace USC {

namespace {

// Serialises the making of controllers.
BTI::CMutex& componentMutex()
{
    static BTI::CMutex mutex;
    return mutex;
}

}  // namespace

bool CUpperShaftControlMGR::isKnownType(std::uint32_t type)
{
    return type <= 3 || type == 5;
}

USCI::IUpperShaftControl* CUpperShaftControlMGR::createUpperShaftControl(std::uint32_t type, OMThread* thread)
{
    BTI::CMutexGuard guard(componentMutex());
    // Without a thread nobody could own the controller.
    if (thread == nullptr || m_controller != nullptr || !isKnownType(type)) {
        return nullptr;
    }
    std::unique_ptr<USCI::IUpperShaftControl> controller = makeController(type, thread);
    if (!controller) {
        return nullptr;
    }
    m_controller = controller.release();
    m_ownerThread = thread;
    return m_controller;
}

USCI::IUpperShaftControl* CUpperShaftControlMGR::getUpperShaftControl(OMThread* thread)
{
    return (thread == m_ownerThread) ? m_controller : nullptr;
}

bool CUpperShaftControlMGR::releaseUpperShaftControl(OMThread* thread)
{
    if (thread != m_ownerThread) {
        return false;
    }
    m_ownerThread = nullptr;
    if (m_controller == nullptr) {
        return false;
    }
    delete m_controller;
    m_controller = nullptr;
    return true;
}

std::unique_ptr<USCI::IUpperShaftControl> CUpperShaftControlMGR::makeController(std::uint32_t type, OMThread* thread)
{
    // Type 0 is the sewing controller (the overlock model's front-cover
    // controller is not built: that model gets the sewing controller too).
    // The other kinds come with their own classes.
    switch (type) {
    case 0: {
        auto controller = std::make_unique<CUpperShaftControlSWC>(thread);
        controller->startBehavior();
        return controller;
    }
    case 1:
        // Starts its machine itself.
        return std::make_unique<CUpperShaftControlEMC>(thread);
    case 2:
        // Starts its machine itself.
        return std::make_unique<CUpperShaftControlZRG>(thread);
    default:
        return nullptr;
    }
}

}  // namespace USC
