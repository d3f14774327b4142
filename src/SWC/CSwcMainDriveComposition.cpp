#include "SWC/CSwcMainDriveComposition.h"

#include "SWC/CSwcFadeAndBreakController.h"
#include "SWC/ISewingController.h"
#include "SWC/SWCEvents.h"

#include "PARI/CCurrentValueTable.h"
#include "PARI/CVariant.h"
#include "USCI/IUpperShaftControl.h"
#include "USPI/IUniversalSewingProcessor.h"
#include "USCI/IUpperShaftControlMGR.h"

#include "OSSI/Assert.h"
#include "oxf/OMThread.h"

namespace SWC {

namespace {

constexpr const char* kSource = "CSwcMainDriveComposition";
constexpr std::int32_t kVxkThreadlessStitching = 440;  // VXK_THREADLESS_STITCHING
constexpr std::uint32_t kNoSpeedRestriction = 2147483647U;

bool isThreadlessStitching()
{
    const PARI::CParameterRef parameter = PARI::getParameter(kVxkThreadlessStitching);
    if (parameter.isNull()) {
        return false;
    }
    const PARI::CVariant* value = parameter->getValue();
    return value != nullptr && !value->isNull() && value->getBool();
}

}  // namespace

CSwcMainDriveComposition::CSwcMainDriveComposition(ISewingController* controller, OMThread* thread)
    : CSwcMainDrive(controller), m_thread(thread != nullptr ? thread : OMThread::getCurrentThread())
{
    m_fadeAndBreak = std::make_unique<CSwcFadeAndBreakController>(m_thread);
    if (m_fadeAndBreak == nullptr) {
        ::assertionFailed(kSource, 40);
    }
}

CSwcMainDriveComposition::~CSwcMainDriveComposition()
{
    if (m_voting) {
        unregisterImmediatelyBeforeStart();
    }
    if (m_control != nullptr) {
        m_control->unregisterStartedCallback(*this);
        m_control->unregisterStoppedCallback(*this);
        m_fadeAndBreak->setUpperShaftControl(nullptr);
        if (USCI::IUpperShaftControlMGR* manager = USCI::IUpperShaftControlMGR::getInstance()) {
            manager->releaseUpperShaftControl(m_thread);
        }
        m_control = nullptr;
    }
}

bool CSwcMainDriveComposition::doInitBehaviors()
{
    return m_fadeAndBreak->startBehavior();
}

// The start vote

void CSwcMainDriveComposition::doConfirmReadyForStart(std::int32_t /*value*/)
{
    confirmImmediatelyBeforeStart();
}

void CSwcMainDriveComposition::doRegisterImmediatelyBeforeStart()
{
    if (m_voting) {
        return;
    }
    m_voting = true;
    registerImmediatelyBeforeStart();
}

void CSwcMainDriveComposition::doUnregisterImmediatelyBeforeStart()
{
    m_voting = false;
    unregisterImmediatelyBeforeStart();
}

void CSwcMainDriveComposition::onMsgUMSImmediatelyBeforeStart(const UMSI::CMsgUMSImmediatelyBeforeStart& /*message*/)
{
    notifyImmediatelyBeforeStart(0);
}

void CSwcMainDriveComposition::onMsgUMSImmediatelyBeforeStartFailed(
    const UMSI::CMsgUMSImmediatelyBeforeStartFailed& /*message*/)
{
    immediatelyBeforeStartFailed(0);
}

void CSwcMainDriveComposition::upperShaftStarted()
{
    notifyMachineStarted();
}

void CSwcMainDriveComposition::upperShaftStopped(bool /*softStop*/)
{
    notifyMachineStopped();
}

// Registration for a sewing mode

void CSwcMainDriveComposition::registerMainDrive(std::uint32_t type)
{
    USCI::IUpperShaftControlMGR* manager = USCI::IUpperShaftControlMGR::getInstance();
    m_control = manager == nullptr ? nullptr : manager->createUpperShaftControl(type, m_thread);
    if (m_control == nullptr) {
        return;
    }
    m_fadeAndBreak->setUpperShaftControl(m_control);
    m_control->registerStartedCallback(*this);
    m_control->registerStoppedCallback(*this);
    // An empty machine would sew in place: its start waits for a combination.
    USPI::IUniversalSewingProcessor* processor = m_controller->getItsIUniversalSewingProcessor();
    if (processor == nullptr || processor->isCombinationEmpty()) {
        m_control->disableStart();
    }
}

void CSwcMainDriveComposition::doRegisterMainDriveForZRG()
{
    registerMainDrive(2);
}

void CSwcMainDriveComposition::doRegisterMainDriveForZRGFreeHandSewing()
{
    registerMainDrive(5);
}

void CSwcMainDriveComposition::doRegisterMainDriveForRegularSewing()
{
    registerMainDrive(0);
}

void CSwcMainDriveComposition::doUnregisterMainDrive()
{
    if (m_control == nullptr) {
        return;
    }
    notifyMachineStopped();
    doRevokeAllRestrictions();
    m_control->unregisterStartedCallback(*this);
    m_control->unregisterStoppedCallback(*this);
    m_fadeAndBreak->setUpperShaftControl(nullptr);
    m_control = nullptr;
    if (USCI::IUpperShaftControlMGR* manager = USCI::IUpperShaftControlMGR::getInstance()) {
        manager->releaseUpperShaftControl(m_thread);
    }
}

// Start, speed and conditions

void CSwcMainDriveComposition::doDisableStart()
{
    if (m_control != nullptr) {
        m_control->disableStart();
    }
}

void CSwcMainDriveComposition::doEnableStart()
{
    if (m_control != nullptr) {
        m_control->enableStart();
    }
}

void CSwcMainDriveComposition::doRevokeAllRestrictions()
{
    doEnableStart();
    doRevokeSpeedRestriction();
}

void CSwcMainDriveComposition::doRevokeConditions()
{
}

void CSwcMainDriveComposition::doRevokeSpeedRestriction()
{
    if (m_control != nullptr) {
        m_control->setMaxSpeed(kNoSpeedRestriction);
    }
}

void CSwcMainDriveComposition::doSetSpeedRestriction(std::int32_t value)
{
    if (m_control != nullptr) {
        m_control->setMaxSpeed(static_cast<std::uint32_t>(value));
    }
}

void CSwcMainDriveComposition::handConditions(const std::string& check, const std::string& checkAndAssert)
{
    m_control->setRunCondition(check);
    m_control->setStartCondition(checkAndAssert);
}

void CSwcMainDriveComposition::setConditions(const char* setName)
{
    if (m_control == nullptr) {
        return;
    }
    if (isThreadlessStitching()) {
        doSetConditionsForThreadlessStitchingMode();
        return;
    }
    m_assertConditionSetName = setName;
    m_checkConditionSetName = setName;
    handConditions(m_checkConditionSetName, m_assertConditionSetName);
}

void CSwcMainDriveComposition::doSetConditionsForZRGMode()
{
    setConditions("SWC_ZRGMode");
}

void CSwcMainDriveComposition::doSetConditionsForFreeHandSewingMode()
{
    setConditions("SWC_ZRGMode");
}

void CSwcMainDriveComposition::doSetConditionsForServiceBalanceAdjustmentMode()
{
    setConditions("SWC_ServiceBalanceAdjustmentMode");
}

void CSwcMainDriveComposition::doSetConditionsForSewingMode()
{
    setConditions("SWC_SewingMode");
}

void CSwcMainDriveComposition::doSetConditionsForThreadlessStitchingMode()
{
    if (m_control != nullptr) {
        handConditions("SWC_PunchingMode", "SWC_PunchingMode");
    }
}

void CSwcMainDriveComposition::doRevokeConditionsForThreadlessSitchingMode()
{
    if (m_control != nullptr) {
        handConditions(m_checkConditionSetName, m_assertConditionSetName);
    }
}

void CSwcMainDriveComposition::setSwcZRGStopController()
{
}

// Fading and breaking

void CSwcMainDriveComposition::doReleaseBreakAtBottom()
{
    m_fadeAndBreak->receiveEvSWCStopBottom();
}

void CSwcMainDriveComposition::doReleaseBreakAtPreselected()
{
    m_fadeAndBreak->receiveEvSWCStopPreselected();
}

void CSwcMainDriveComposition::doReleaseBreakAtTop()
{
    m_fadeAndBreak->receiveEvSWCStopTop();
}

void CSwcMainDriveComposition::doReleaseCancelFading()
{
    m_fadeAndBreak->receiveEvSWCCancelFading();
}

void CSwcMainDriveComposition::doReleaseStartFading()
{
    m_fadeAndBreak->receiveEvSWCStartFading();
}

void CSwcMainDriveComposition::doReleaseStopPositionReached()
{
    m_fadeAndBreak->receiveEvSWCStopPositionReached();
}

void CSwcMainDriveComposition::doReleaseNeedleToggle()
{
    m_fadeAndBreak->toggleNeedle();
}

void CSwcMainDriveComposition::startShaftFading()
{
    m_fadeAndBreak->startShaftFading();
}

}  // namespace SWC
