#include "PFE/CScriptActivation.h"

#include "CMDI/CCmdExecuter.h"
#include "IOPI/IDigitalInput.h"
#include "IOPI/IIOPoint.h"
#include "IOPI/IIOPointMGR.h"
#include "IOPI/IOPointCasts.h"
#include "PFE/PFEEvents.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"
#include "THMI/IThreadMGR.h"
#include "TCSI/Assert.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"
#include "TCSI/TraceTypes.h"
#include "oxf/OMOSFactory.h"
#include "oxf/OMThread.h"

namespace PFE {

namespace {

// The framework thread the thread manager knows for the calling thread, or
// null (asserted) when there is none or it is the framework's main thread.
OMThread* callingThread()
{
    THMI::IThreadMGR* threads = THMI::IThreadMGR::findInstance();
    OMThread* thread = threads != nullptr ? threads->getThread(OMOSFactory::instance()->getCurrentThreadId()) : nullptr;
    if (!VXK_CHECK(thread != nullptr && thread != OMThread::getMainThread(), "CScriptActivator", 1)) {
        return nullptr;
    }
    return thread;
}

void warn(const std::string& text)
{
    TCSI::trace(TCSI::Channel::PFE, TCSI::kWarning, TCSI::kDefault, text);
}

}  // namespace

CScriptActivator::CScriptActivation::CScriptActivation()
    : OMReactive(callingThread()),
      m_executers(std::make_unique<CMDI::CCmdExecuterSet>()),
      m_idle(getRootState(), m_observingIOPoint),
      m_observingIOPoint(getRootState(), m_idle)
{
    getRootState().setDefault(m_idle);
    // Bound to the main thread in place of a missing one: such an activation
    // is never started and refuses its events.
    if (getThread() != OMThread::getMainThread()) {
        VXK_CHECK(startBehavior(), "CScriptActivator", 2);
    }
}

// The executer, running or not, goes with the set that keeps it.
CScriptActivator::CScriptActivation::~CScriptActivation() = default;

void CScriptActivator::CScriptActivation::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute("PointId", m_pointId, false));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Value", m_value));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("ScriptName", m_scriptName, false));
}

bool CScriptActivator::CScriptActivation::startObserving()
{
    return gen(new evPFEStartObserving());
}

bool CScriptActivator::CScriptActivation::stopObserving()
{
    return gen(new evPFEStopObserving());
}

void CScriptActivator::CScriptActivation::prepare()
{
    if (m_point == nullptr) {
        if (IOPI::IIOPointMGR* points = IOPI::IIOPointMGR::getInstance()) {
            m_point = IOPI::toDigitalInput(points->getIOPoint(m_pointId));
            if (m_point != nullptr) {
                // Only opened: whether it is available changes nothing here.
                m_point->isAvailable();
                m_point->open();
                auto* executer = new CMDI::CCmdExecuter();
                if (executer->load(m_scriptName)) {
                    m_executers->keep(*executer);
                    m_executer = executer;
                } else {
                    warn("Script '" + m_scriptName + "' could not be loaded");
                    // What a refused script held is never run; on its own
                    // thread, nothing is queued for it yet.
                    delete executer;
                }
            } else {
                warn("pointId '" + m_pointId + "' could not be resolved as IDigitalInput!");
            }
        }
    }
    if (m_point != nullptr) {
        readPoint();
    }
}

void CScriptActivator::CScriptActivation::poll()
{
    if (m_point == nullptr) {
        return;
    }
    const std::uint32_t before = m_lastValue;
    readPoint();
    if (m_lastValue != before && m_lastValue == m_value && m_executer != nullptr) {
        m_executer->run(nullptr, false);
    }
}

void CScriptActivator::CScriptActivation::readPoint()
{
    std::int32_t value = 0;
    if (m_point->read(value)) {
        m_lastValue = static_cast<std::uint32_t>(value);
    }
}

}  // namespace PFE
