#include "TCS/CTraceControlMGR.h"

#include "SYMI/CSubSystemSlot.h"
#include "TCS/CConsoleTraceController.h"
#include "TCSI/Trace.h"

namespace TCS {

namespace {
SYMI::CSubSystemSlot<CTraceControlMGR> g_slot{"CTraceControlMGR", 40, 41};
}  // namespace

void CTraceControlMGR::setInstance(CTraceControlMGR* manager)
{
    g_slot.set(manager);
}

CTraceControlMGR* CTraceControlMGR::getInstance()
{
    return g_slot.get();
}

CTraceControlMGR::~CTraceControlMGR()
{
    if (TCSI::getTraceController() == m_controller.get()) {
        TCSI::setTraceController(nullptr);
    }
    if (TCSI::getTraceControlMgr() == this) {
        TCSI::setTraceControlMgr(nullptr);
    }
}

void CTraceControlMGR::doCreateSubSystem()
{
    m_controller = std::make_unique<CConsoleTraceController>();
    TCSI::setTraceController(m_controller.get());
    TCSI::setTraceControlMgr(this);
}

bool CTraceControlMGR::doResolveRelations()
{
    return true;
}

bool CTraceControlMGR::doReadConfiguration()
{
    return true;
}

void CTraceControlMGR::doInitialize(SYMI::CTokenRef /*token*/)
{
}

void CTraceControlMGR::doTerminate()
{
}

}  // namespace TCS
