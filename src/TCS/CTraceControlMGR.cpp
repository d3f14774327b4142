/*
 * Makes the trace controller, installs it for the whole process and ties it to two channels of the
 * host link. The create step must come first, because the initialise step does nothing without a
 * controller. Termination takes the channels away before it drains the log.
 */
#include "TCS/CTraceControlMGR.h"

#include "TCS/CLogController.h"
#include "TCS/CMonitorCB.h"
#include "TCS/CTraceCB.h"
#include "TCS/CTraceController.h"
#include "SYMI/CSubSystemSlot.h"
#include "SPDI/ISerialProtokollMGR.h"
#include "SPDI/SpdChannelIds.h"
#include "TCSI/Assert.h"
#include "TCSI/CPendingLineWriter.h"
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

CTraceControlMGR::CTraceControlMGR() = default;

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
    // The callbacks hold plain pointers to the controller, so the channels close while it still
    // exists.
    closeChannels();
    // The process-wide entries are cleared only if they still name this manager's objects; another
    // one installed since stays in place.
    if (TCSI::getTraceController() == m_controller.get()) {
        OXF::setErrorHandler(nullptr);
        TCSI::setTraceController(nullptr);
    }
    if (TCSI::getTraceControlMgr() == this) {
        TCSI::setTraceControlMgr(nullptr);
    }
    m_controller.reset();
}

TCSI::ITraceController* CTraceControlMGR::getTraceController()
{
    return m_controller.get();
}

void CTraceControlMGR::doCreateSubSystem()
{
    m_controller = std::make_unique<CTraceController>(getThread());
    TCSI::setTraceController(m_controller.get());
    TCSI::setTraceControlMgr(this);
    // Started here rather than at the initialise step, so that assertions
    // reported from now on reach the log.
    VXK_CHECK(m_controller->startBehavior(), "CTraceControlMGR", 112);
    OXF::setErrorHandler(&traceFrameworkError);
    // These reports need the installed, started controller, so they come after both steps.
    TCSI::CPendingLineWriter::reportPendingLines();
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
    if (m_controller == nullptr) {
        return;
    }
    m_monitorCB = std::make_unique<CMonitorCB>();
    m_traceCB = std::make_unique<CTraceCB>();
    // The callbacks know the controller before a channel opens, so an early notification is not
    // dropped.
    m_monitorCB->setController(m_controller.get());
    m_traceCB->setController(m_controller.get());
    SPDI::ISerialProtokollMGR* link = SPDI::ISerialProtokollMGR::getInstance();
    // It is both channels or none: if the second fails to open, closeChannels gives the first
    // back.
    if (!m_traceChannel.open(link, SPDI::kChannelTraceRecords, m_traceCB.get(), *m_controller) ||
        !m_monitorChannel.open(link, SPDI::kChannelTraceCommands, m_monitorCB.get(), *m_controller)) {
        closeChannels();
        TCSI::trace(TCSI::Channel::TCS, TCSI::kWarning, TCSI::kDefault,
                    "No host link for the trace monitor: trace lines stay on the console");
        return;
    }
    m_controller->setChannels(m_monitorChannel.getPort(), m_traceChannel.getPort());
}

void CTraceControlMGR::closeChannels()
{
    if (m_controller != nullptr) {
        // The controller loses its ports before the channels close, so a later lookup finds null
        // and records go to the log.
        m_controller->setChannels(nullptr, nullptr);
    }
    m_traceChannel.close();
    m_monitorChannel.close();
}

void CTraceControlMGR::doTerminate()
{
    closeChannels();
    if (m_controller != nullptr) {
        // Drained last, so that records diverted to the log by the closing are written too.
        m_controller->drain();
    }
}

}  // namespace TCS
