#include "PAC/CParameterControllerMGR.h"

#include "PAC/CParameterController.h"
#include "SYMI/CSubSystemSlot.h"
#include "TCSI/Assert.h"

namespace PAC {

namespace {
SYMI::CSubSystemSlot<CParameterControllerMGR> g_slot{"CParameterControllerMGR", 40, 41};
}  // namespace

CParameterControllerMGR::CParameterControllerMGR() = default;

CParameterControllerMGR::~CParameterControllerMGR() = default;

void CParameterControllerMGR::setInstance(CParameterControllerMGR* manager)
{
    g_slot.set(manager);
}

CParameterControllerMGR* CParameterControllerMGR::getInstance()
{
    return g_slot.get();
}

void CParameterControllerMGR::doCreateSubSystem()
{
    TCSI::check(m_controller == nullptr, "CParameterControllerMGR", 60);
    if (m_controller == nullptr) {
        m_controller = std::make_unique<CParameterController>(getThread());
    }
}

bool CParameterControllerMGR::doResolveRelations()
{
    TCSI::check(m_controller != nullptr, "CParameterControllerMGR", 70);
    return m_controller != nullptr && m_controller->registerChannel();
}

bool CParameterControllerMGR::doReadConfiguration()
{
    TCSI::check(m_controller != nullptr, "CParameterControllerMGR", 76);
    return true;
}

void CParameterControllerMGR::doInitialize(SYMI::CTokenRef token)
{
    TCSI::check(m_controller != nullptr, "CParameterControllerMGR", 82);
    if (m_controller == nullptr || !m_controller->startBehavior()) {
        token.fail();
    }
}

void CParameterControllerMGR::doTerminate()
{
    TCSI::check(m_controller != nullptr, "CParameterControllerMGR", 90);
    if (m_controller == nullptr) {
        return;
    }
    if (m_controller->hasPort()) {
        m_controller->unregisterChannel();
    }
    m_controller.reset();
}

}  // namespace PAC
