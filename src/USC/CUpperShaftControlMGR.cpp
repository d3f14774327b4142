#include "USC/CUpperShaftControlMGR.h"
#include "USC/UscParamIds.h"

#include "BTI/CMutex.h"
#include "USC/CUpperShaftControlBrushline.h"
#include "USC/CUpperShaftControlEMC.h"
#include "USC/CUpperShaftControlSWC.h"
#include "USC/CUpperShaftControlZRG.h"
#include "USC/CUpperShaftControlZRGFreeHand.h"
#include "USC/CUpperShaftOverlockFrontCoverManager.h"
#include "PARI/CCurrentValueTable.h"
#include "PARI/CParameter.h"
#include "PARI/CVariant.h"
#include "USCI/IUpperShaftControl.h"

namespace USC {

namespace {

constexpr double kOverlockModel = 18.0;

// Serialises the making of controllers.
BTI::CMutex& componentMutex()
{
    static BTI::CMutex mutex;
    return mutex;
}

// The machine model (256) is the overlock's, 18.
bool isOverlockModel()
{
    const PARI::CParameterRef model = PARI::getParameter(Param::VXK_MODEL);
    return PARI::isParameterValueSet(model) && model->getValue()->isScalar() &&
           model->getValue()->getDouble() == kOverlockModel;
}

// The sewing family's machines are started once the controller is whole.
std::unique_ptr<USCI::IUpperShaftControl> startMachine(std::unique_ptr<CUpperShaftControlSWC> controller)
{
    controller->startBehavior();
    return controller;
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
    USCI::IUpperShaftControl* made = controller.release();
    m_controller.store(made);
    m_ownerThread.store(thread);
    return made;
}

USCI::IUpperShaftControl* CUpperShaftControlMGR::getUpperShaftControl(OMThread* thread)
{
    return (thread != nullptr && thread == m_ownerThread.load()) ? m_controller.load() : nullptr;
}

bool CUpperShaftControlMGR::releaseUpperShaftControl(OMThread* thread)
{
    // Only the owner gives its controller back, so nobody else changes the two meanwhile. The mutex is not
    // taken: the controller's end talks to other components, which may be making one of their own. Owners on
    // other threads that ask for the control meanwhile are refused until it is gone (its goodbyes, such as
    // the foot control's deactivation, come before the next one's hello).
    if (thread == nullptr || thread != m_ownerThread.load()) {
        return false;
    }
    m_ownerThread.store(nullptr);
    USCI::IUpperShaftControl* controller = m_controller.load();
    if (controller == nullptr) {
        return false;
    }
    delete controller;
    m_controller.store(nullptr);
    return true;
}

std::unique_ptr<USCI::IUpperShaftControl> CUpperShaftControlMGR::makeController(std::uint32_t type, OMThread* thread)
{
    switch (type) {
    case 0:
        if (isOverlockModel()) {
            return startMachine(std::make_unique<CUpperShaftOverlockFrontCoverManager>(thread));
        }
        return startMachine(std::make_unique<CUpperShaftControlSWC>(thread));
    case 1:
        // Starts its machine itself.
        return std::make_unique<CUpperShaftControlEMC>(thread);
    case 2:
        // Starts its machine itself.
        return std::make_unique<CUpperShaftControlZRG>(thread);
    case 3:
        return std::make_unique<CUpperShaftControlBrushline>(thread);
    case 5:
        return startMachine(std::make_unique<CUpperShaftControlZRGFreeHand>(thread));
    default:
        // The other kinds come with their own classes.
        return nullptr;
    }
}

}  // namespace USC
