#include "CSI/CCommandScriptInterpreterMGR.h"

#include "CSI/CCommandScriptInterpreter.h"
#include "SYMI/CSubSystemSlot.h"
#include "TCSI/Assert.h"

namespace CSI {

namespace {
SYMI::CSubSystemSlot<CCommandScriptInterpreterMGR> g_slot{"CCommandScriptInterpreterMGR", 38, 39};
}  // namespace

CCommandScriptInterpreterMGR::CCommandScriptInterpreterMGR() = default;

CCommandScriptInterpreterMGR::~CCommandScriptInterpreterMGR()
{
    doTerminate();
}

void CCommandScriptInterpreterMGR::setInstance(CCommandScriptInterpreterMGR* manager)
{
    g_slot.set(manager);
}

CCommandScriptInterpreterMGR* CCommandScriptInterpreterMGR::getInstance()
{
    return g_slot.get();
}

void CCommandScriptInterpreterMGR::doCreateSubSystem()
{
    if (!VXK_CHECK(m_interpreter == nullptr && getThread() != nullptr, "CCommandScriptInterpreterMGR", 1)) {
        return;
    }
    m_interpreter = std::make_unique<CCommandScriptInterpreter>(getThread());
}

bool CCommandScriptInterpreterMGR::doResolveRelations()
{
    return m_interpreter != nullptr && m_interpreter->registerChannels();
}

bool CCommandScriptInterpreterMGR::doReadConfiguration()
{
    return true;
}

void CCommandScriptInterpreterMGR::doInitialize(SYMI::CTokenRef token)
{
    if (VXK_CHECK(m_interpreter != nullptr, "CCommandScriptInterpreterMGR", 2)) {
        m_interpreter->initialize(token);
    }
}

void CCommandScriptInterpreterMGR::prepareTermination(SYMI::CTokenRef token)
{
    if (m_interpreter != nullptr) {
        m_interpreter->prepareTerminate(token);
    }
}

void CCommandScriptInterpreterMGR::doTerminate()
{
    if (m_interpreter != nullptr) {
        // The channels go first, so no callback reaches a deleted interpreter.
        m_interpreter->unregisterChannels();
        m_interpreter.reset();
    }
}

}  // namespace CSI
