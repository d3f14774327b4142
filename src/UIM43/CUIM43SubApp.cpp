/*
 * Fills one run mode's area without content of its own: hooks trace themselves, entering or a mode
 * change also sends a fresh title to the main application, and both steps release their token at
 * once, having nothing to wait for.
 */
#include "UIM43/CUIM43SubApp.h"

#include "UIM43/CUIM43MainApp.h"

#include "SYMI/RunModes.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"
#include "UICI/CUIConfirmationToken.h"

namespace UIM43 {

// `m_name` is fixed here from the argument, while `title` reads the mode stored by `setRunMode`.
CUIM43SubApp::CUIM43SubApp(CUIM43MainApp& app, std::int32_t runMode) : m_app(app), m_name(SYMI::getRunModeName(runMode))
{
    setRunMode(runMode);
}

CUIM43SubApp::~CUIM43SubApp()
{
    stopDispatching();
}

std::string CUIM43SubApp::title() const
{
    return std::string(SYMI::getRunModeName(runMode())) + " " + std::to_string(subMode());
}

void CUIM43SubApp::traceHook(const char* hook) const
{
    // Checked first, so that the string is not built when the level is off.
    if (TCSI::isTraceLevelEnabled(TCSI::Channel::UICI, TCSI::kInfo)) {
        TCSI::trace(TCSI::Channel::UICI, TCSI::kInfo, TCSI::kDefault, m_name + " " + hook);
    }
}

void CUIM43SubApp::initializeStep(UICI::CUIConfirmationToken* token)
{
    traceHook("initializeStep");
    token->release();
}

void CUIM43SubApp::deinitializeStep(UICI::CUIConfirmationToken* token)
{
    traceHook("deinitializeStep");
    token->release();
}

void CUIM43SubApp::onLeave()
{
    traceHook("onLeave");
}

void CUIM43SubApp::onEnter()
{
    traceHook("onEnter");
    m_app.showTitle(title());
}

void CUIM43SubApp::onSuspend()
{
    traceHook("onSuspend");
}

void CUIM43SubApp::onResume()
{
    traceHook("onResume");
}

void CUIM43SubApp::onRunModeChanged(std::int32_t /*runMode*/, std::int32_t /*subMode*/)
{
    traceHook("onRunModeChanged");
    m_app.showTitle(title());
}

}  // namespace UIM43
