/*
 * Wraps the sewing application's life-cycle calls with the area's own steps and manages two
 * opposite step actions on the needle offset. The actions are made by addStepActions, handed to
 * the function delegator by mapStepFunctions, and forgotten when the things end.
 */
#include "UIM43/shared/CUISewAreaApp.h"

#include "UIM43/shared/MachineFunctions.h"

#include "UICI/CUIThingContainer.h"
#include "UICUtil/CUIVFMActionDelegator.h"

namespace UIM43 {

void CUISewAreaApp::onRunModeChanged(std::int32_t runMode, std::int32_t subMode)
{
    selectPatternFamily(m_patternFamily);
    CUICSewApp::onRunModeChanged(runMode, subMode);
}

void CUISewAreaApp::onLeave()
{
    CUICSewApp::onLeave();
    setMachineFunctionsActive(false);
}

void CUISewAreaApp::onEnter()
{
    CUICSewApp::onEnter();
    setMachineFunctionsActive(true);
}

void CUISewAreaApp::terminateThings()
{
    CUICSewApp::terminateThings();
    // The base call has ended the registered things, so the pointers must not outlive it.
    m_plus = nullptr;
    m_minus = nullptr;
}

bool CUISewAreaApp::addStepActions()
{
    m_plus = new UICUtil::CUIActionIncrementParameter(kNeedleOffsetId, kNeedleOffsetStep);
    container().add(m_plus);
    m_minus = new UICUtil::CUIActionIncrementParameter(kNeedleOffsetId, -kNeedleOffsetStep);
    container().add(m_minus);
    // Answers for the whole container, not just for the two actions added here.
    return container().isReady();
}

// Needs addStepActions to have run, since the pointers are passed on as they are at this moment.
void CUISewAreaApp::mapStepFunctions(UICUtil::CUIVFMActionDelegator& functions)
{
    functions.setActive(true);
    functions.addRepeatMapping(kFunctionStepDown, kFunctionStepDownStop, kStepRepeatMs, m_minus);
    functions.addRepeatMapping(kFunctionStepUp, kFunctionStepUpStop, kStepRepeatMs, m_plus);
}

void CUISewAreaApp::setMachineFunctionsActive(bool active)
{
    if (machineFunctions() != nullptr) {
        machineFunctions()->setActive(active);
    }
}

}  // namespace UIM43
