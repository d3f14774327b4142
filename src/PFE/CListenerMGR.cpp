#include "PFE/CListenerMGR.h"

#include "PFE/CPlatformEmulatorMGR.h"
#include "PFE/CScriptActivation.h"
#include "PFE/CScriptActivator.h"
#include "SYMI/CSubSystemSlot.h"
#include "TCSI/Assert.h"

namespace PFE {

namespace {
SYMI::CSubSystemSlot<CListenerMGR> g_slot{"CListenerMGR", 45, 46};
}  // namespace

void CListenerMGR::setInstance(CListenerMGR* manager)
{
    g_slot.set(manager);
}

CListenerMGR* CListenerMGR::getInstance()
{
    return g_slot.get();
}

CListenerMGR::CListenerMGR() = default;

CListenerMGR::~CListenerMGR() = default;

void CListenerMGR::doCreateSubSystem()
{
    if (!VXK_CHECK(m_scriptActivator == nullptr, "CListenerMGR", 1)) {
        return;
    }
    m_scriptActivator = std::make_unique<CScriptActivator>();
}

bool CListenerMGR::doResolveRelations()
{
    return true;
}

bool CListenerMGR::doReadConfiguration()
{
    VXK_CHECK(m_scriptActivator != nullptr, "CListenerMGR", 2);
    return true;
}

void CListenerMGR::doInitialize(SYMI::CTokenRef token)
{
    if (CPlatformEmulatorMGR* emulator = CPlatformEmulatorMGR::getInstance()) {
        emulator->initialize(std::move(token));
    }
}

void CListenerMGR::doTerminate()
{
}

}  // namespace PFE
