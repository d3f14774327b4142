#include "UHD/CStepperCmdExecutorScript.h"

#include "UHD/CStepperCmdScript.h"
#include "UHDI/IStepperCmdExecutorCB.h"

#include <utility>

namespace UHD {

CStepperCmdExecutorScript::~CStepperCmdExecutorScript()
{
    dropLoaded();
    // Terminating drops this object as the script's client at once.
    if (CMDI::CCmdExecuter* running = std::exchange(m_running, nullptr)) {
        running->terminate();
    }
}

void CStepperCmdExecutorScript::execute(UHDI::IStepperCmd* /*cmd*/, UHDI::IStepperCmdExecutorCB* callback)
{
    if (m_loaded == nullptr) {
        if (callback != nullptr) {
            callback->onExecutionFailed();
        }
        return;
    }
    m_callback = callback;
    CMDI::CCmdExecuter* script = m_loaded;
    m_loaded = nullptr;
    m_running = script;
    script->run(this, true);
}

void CStepperCmdExecutorScript::prepare(UHDI::IStepperCmd* cmd, UHDI::IStepperCmdExecutorCB* callback)
{
    auto* scriptCmd = dynamic_cast<CStepperCmdScript*>(cmd);
    if (scriptCmd == nullptr) {
        return;
    }
    dropLoaded();
    m_loaded = new CMDI::CCmdExecuter();
    if (!m_loaded->load(scriptCmd->getScriptName())) {
        dropLoaded();
    }
    if (callback == nullptr) {
        return;
    }
    if (m_loaded != nullptr) {
        callback->onPrepared();
    } else {
        callback->onExecutionFailed();
    }
}

void CStepperCmdExecutorScript::forget(UHDI::IStepperCmdExecutorCB* callback)
{
    if (m_callback == callback) {
        m_callback = nullptr;
    }
}

void CStepperCmdExecutorScript::onScriptFailed()
{
    m_running = nullptr;
    UHDI::IStepperCmdExecutorCB* callback = m_callback;
    m_callback = nullptr;
    if (callback != nullptr) {
        callback->onExecutionFailed();
    }
}

void CStepperCmdExecutorScript::onScriptSuccessful()
{
    m_running = nullptr;
    UHDI::IStepperCmdExecutorCB* callback = m_callback;
    m_callback = nullptr;
    if (callback != nullptr) {
        callback->onExecutionDone();
    }
}

void CStepperCmdExecutorScript::dropLoaded()
{
    if (m_loaded != nullptr) {
        m_loaded->terminate();
        m_loaded = nullptr;
    }
}

}  // namespace UHD
