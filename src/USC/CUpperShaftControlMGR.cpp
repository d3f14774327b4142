#include "USC/CUpperShaftControlMGR.h"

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

constexpr std::int32_t kMachineModelId = 256;
constexpr double kOverlockModel = 18.0;

// Serialises the making, the lookup and the end of controllers.
BTI::CMutex& componentMutex()
{
    static BTI::CMutex mutex;
    return mutex;
}

// The machine model (256) is the overlock's, 18.
bool isOverlockModel()
{
    const PARI::CParameterRef model = PARI::getParameter(kMachineModelId);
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
    m_controller = controller.release();
    m_ownerThread = thread;
    return m_controller;
}

USCI::IUpperShaftControl* CUpperShaftControlMGR::getUpperShaftControl(OMThread* thread)
{
    BTI::CMutexGuard guard(componentMutex());
    return (thread == m_ownerThread) ? m_controller : nullptr;
}

bool CUpperShaftControlMGR::releaseUpperShaftControl(OMThread* thread)
{
    // Owners on other threads ask for the control meanwhile: the next one is made once this one is gone (its
    // goodbyes, such as the foot control's deactivation, come before the next one's hello).
    BTI::CMutexGuard guard(componentMutex());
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
