#include "TCS/CTraceControlMGR.h"

#include "SYMI/CSubSystemSlot.h"
#include "TCS/CConsoleTraceController.h"
#include "TCSI/Assert.h"
#include "TCSI/Trace.h"
#include "THMI/IThreadMGR.h"
#include "TCSI/ModuleChannels.h"

#include "oxf/OXF.h"

namespace TCS {

namespace {
SYMI::CSubSystemSlot<CTraceControlMGR> g_slot{"CTraceControlMGR", 40, 41};

// The framework's own error lines (full time-out table, refused time-out
// posts) join the system's trace once there is a controller to show them.
void traceFrameworkError(const char* text)
{
    TCSI::trace(TCSI::Channel::SYM, TCSI::kError, TCSI::kDefault, text);
}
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
        OXF::setErrorHandler(nullptr);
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
    OXF::setErrorHandler(&traceFrameworkError);
    TCSI::reportPendingAssertions();
    if (THMI::IThreadMGR* threads = THMI::IThreadMGR::findInstance()) {
        threads->tracePendingProblems();
    }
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
