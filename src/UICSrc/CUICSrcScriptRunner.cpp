#include "UICSrc/CUICSrcScriptRunner.h"

#include "SYMI/RunModes.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"
#include "TCSI/TraceTypes.h"
#include "UIF/IUIFTextProvider.h"

#include <cstdio>
#include <utility>

namespace UICSrc {

CUICSrcScriptRunner::CModel::~CModel()
{
    if (m_provider != nullptr) {
        m_provider->release();
    }
}

UIF::IUIFTextProvider* CUICSrcScriptRunner::CModel::textProvider()
{
    std::snprintf(m_display, sizeof(m_display), "%s", m_runner != nullptr ? m_runner->text().c_str() : "");
    if (m_provider == nullptr) {
        m_provider = new UIF::CUIFSimpleTextProvider(m_display, false);
        m_provider->retain();
    }
    return m_provider;
}

CUICSrcScriptRunner::CUICSrcScriptRunner()
    : m_model(new CModel(this)), m_scripts(std::make_unique<CMDI::CCmdExecuterSet>())
{
    m_model->retain();
    // Output is taken only while a script runs.
    CMsgCMDOutputReceiver::detach();
}

CUICSrcScriptRunner::~CUICSrcScriptRunner()
{
    // A script still running goes with the set, without a report, and gives
    // back the model's reference of the run.
    const bool running = std::exchange(m_executer, nullptr) != nullptr;
    m_scripts.reset();
    m_model->forgetRunner();
    if (running) {
        m_model->release();
    }
    m_model->release();
}

std::string CUICSrcScriptRunner::scriptPath(std::int32_t subMode)
{
    const char* const name =
        subMode >= 0 && subMode < SYMI::kSubModeCount ? SYMI::getSubModeName(subMode) : "LAST_SUBMODE";
    return std::string(kArchivePrefix) + name + kScriptEnding;
}

void CUICSrcScriptRunner::runSubModeScript(std::int32_t runMode, std::int32_t subMode, std::int32_t command)
{
    if (command < kCommandStart || command > kCommandStop) {
        return;
    }
    if (command == kCommandStop) {
        // The script ends on its own and reports through the callback. A
        // host can send stops in a loop: a full queue refuses with a line.
        if (m_executer != nullptr) {
            m_executer->trySetSessionVariable(kAbortVariable, 1.0);
        }
        return;
    }
    if (m_executer != nullptr) {
        if (runMode == m_runMode && subMode == m_subMode && !m_left) {
            TCSI::trace(TCSI::Channel::UICSrc, TCSI::kWarning, TCSI::kProcessing,
                        "CICSrcScriptRunner: script is already started!");
            return;
        }
        TCSI::trace(TCSI::Channel::UICSrc, TCSI::kWarning, TCSI::kProcessing,
                    "CICSrcScriptRunner: delete previous running script before starting new one!");
        // Replaced silently: no response for the old script (nor for one
        // whose page was left, which would end on the new one).
        CMsgCMDOutputReceiver::detach();
        dropExecuter();
        m_left = false;
        m_model->release();
    }
    if (subMode >= 0 && subMode <= SYMI::kSubModeIdle + 1) {
        return;
    }
    startScript(runMode, subMode);
}

void CUICSrcScriptRunner::startScript(std::int32_t runMode, std::int32_t subMode)
{
    const std::string path = scriptPath(subMode);
    m_runMode = runMode;
    m_subMode = subMode;
    TCSI::trace(TCSI::Channel::UICSrc, TCSI::kInfo, TCSI::kProcessing, "CICSrcScriptRunner: run Script: " + path);
    auto* executer = new CMDI::CCmdExecuter();
    if (!executer->load(path)) {
        // Never run: deleted at once rather than terminated.
        delete executer;
        m_runMode = kNoRunMode;
        m_subMode = kNoSubMode;
        m_text = kFailedToLoadText + path;
        m_model->notifyObservers();
        return;
    }
    m_model->retain();
    m_left = false;
    m_text = kRunningText;
    m_lastOutput.clear();
    CMsgCMDOutputReceiver::attach();
    m_executer = executer;
    m_scripts->keep(*executer);
    m_runId = executer->run(this, false);
    m_model->notifyObservers();
    sendMsgSRCTestResponse(kResponseRunning, m_subMode);
}

void CUICSrcScriptRunner::endScript(bool successful)
{
    if (m_executer == nullptr) {
        return;
    }
    const std::int32_t page = m_left ? SRCI::CMsgSRCTestResponse::kLeftPage : m_subMode;
    m_runMode = kNoRunMode;
    m_subMode = kNoSubMode;
    CMsgCMDOutputReceiver::detach();
    dropExecuter();
    // The host hears every end; the page shows it only when the test was
    // its own.
    sendMsgSRCTestResponse(successful ? kResponsePassed : kResponseFailed, page);
    if (!std::exchange(m_left, false)) {
        // A failed script says why in its last output line; the line stays
        // beside the failure so that the operator reads the reason.
        m_text = successful ? std::string(kSuccessfulText) : failedText();
        m_model->notifyObservers();
    }
    m_model->release();
}

std::string CUICSrcScriptRunner::failedText() const
{
    return m_lastOutput.empty() ? std::string(kFailedText) : std::string(kFailedText) + " " + m_lastOutput;
}

void CUICSrcScriptRunner::dropExecuter()
{
    CMDI::CCmdExecuter* const executer = std::exchange(m_executer, nullptr);
    if (executer != nullptr) {
        executer->terminate();
    }
}

void CUICSrcScriptRunner::clearText()
{
    m_text.clear();
    m_model->notifyObservers();
}

void CUICSrcScriptRunner::followPage(std::int32_t runMode, std::int32_t subMode)
{
    // A page is its sub mode, whichever run mode shows it.
    if (m_executer == nullptr || m_left || subMode == m_subMode) {
        return;
    }
    m_left = true;
    runSubModeScript(runMode, subMode, kCommandStop);
}

void CUICSrcScriptRunner::onMsgCMDOutput(const CMDI::CMsgCMDOutput& message)
{
    if (m_executer == nullptr || m_left || static_cast<std::uint32_t>(message.getSessionId()) != m_runId) {
        return;
    }
    m_text = message.getText();
    m_lastOutput = m_text;
    m_model->notifyObservers();
}

void CUICSrcScriptRunner::onMsgSRCTestResponse(const SRCI::CMsgSRCTestResponse& message)
{
    if (m_executer == nullptr) {
        return;
    }
    if (message.getResponse() == kResponsePassed) {
        endScript(true);
    } else if (message.getResponse() == kResponseFailed) {
        endScript(false);
    }
}

void CUICSrcScriptRunner::onMsgSRCTestUserConfirmed(const SRCI::CMsgSRCTestUserConfirmed& /*message*/)
{
    if (m_executer != nullptr) {
        m_executer->trySetSessionVariable(kAbortVariable, 1.0);
    }
}

}  // namespace UICSrc
