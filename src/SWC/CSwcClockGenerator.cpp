#include "SWC/CSwcClockGenerator.h"

#include "SWC/CSwcConfiguration.h"
#include "SWC/ISwcCoordDistributor.h"
#include "SWC/ISwcMotionHost.h"
#include "SWC/SWCEvents.h"

#include "TCSI/Assert.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

#include <string>

namespace SWC {

namespace {

constexpr std::int32_t kLineValueRefused = 3;

void traceInfoSwcClockGenerator(const char* text)
{
    if (TCSI::isTraceLevelEnabled(TCSI::Channel::SWC, TCSI::kInfo)) {
        TCSI::trace(TCSI::Channel::SWC, TCSI::kInfo, TCSI::kDefault, text);
    }
}

}  // namespace

void CSwcClockGenerator::CSwcEnterRelativeCoordsWindow::onMsgUMSPositionWindowReached(
    const UMSI::CMsgUMSPositionWindowReached& message)
{
    m_clock->setActualWindow(message.getInWindow());
    if (message.getDirection() != 1) {
        return;
    }
    if (message.getInWindow()) {
        m_clock->toEnterRelativeCoordsWindowInPositiveDirection();
    } else {
        m_clock->toEnterAbsoluteCoordsWindowInPositiveDirection();
    }
}

CSwcClockGenerator::CSwcClockGenerator(ISwcMotionHost* host, ISwcCoordDistributor* distributor, OMThread* thread)
    : TCSI::CObservableReactive(thread, "CSwcClockGenerator"),
      myHost(host),
      myDistributor(distributor),
      myWorking(*this, getRootState()),
      myAbsoluteCoordsActive(*this, myWorking),
      myRelativeCoordsActive(*this, myWorking),
      myWaitingForLmsValue(*this, myWorking),
      myLmsValueReceived(*this, myWorking),
      mySilent(*this, getRootState())
{
    getRootState().setDefault(myWorking);
    myWorking.setDefault(myAbsoluteCoordsActive);
    VXK_CHECK(distributor != nullptr, "CSwcClockGenerator", 1);
    VXK_CHECK(host != nullptr, "CSwcClockGenerator", 2);
    myWindow = std::make_unique<CSwcEnterRelativeCoordsWindow>(this);
}

CSwcClockGenerator::~CSwcClockGenerator()
{
    withdrawObservable();
    // The receiver goes first: no window message reaches a clock being destroyed.
    myWindow.reset();
    stopDispatching();
}

bool CSwcClockGenerator::startBehavior()
{
    const bool started = TCSI::CObservableReactive::startBehavior();
    if (!started) {
        TCSI::trace(TCSI::Channel::SWC, TCSI::kWarning, TCSI::kDefault,
                    " CSwcClockGenerator::startBehavior() failed !!!");
    }
    return started;
}

void CSwcClockGenerator::trigger(OMEventId id, const char* name)
{
    CSwcClockGeneratorTrigger event(id, name);
    takeTrigger(event);
}

void CSwcClockGenerator::toEnterSilentMode()
{
    trigger(toEnterSilentMode_CSwcClockGenerator_Event, "toEnterSilentMode_CSwcClockGenerator_Event");
}

void CSwcClockGenerator::toExitSilentMode()
{
    trigger(toExitSilentMode_CSwcClockGenerator_Event, "toExitSilentMode_CSwcClockGenerator_Event");
}

void CSwcClockGenerator::setActualWindow(bool inWindow)
{
    myRelativeWindowIsActive = inWindow;
    myDistributor->setInRelativeCoordsWindow(inWindow);
}

void CSwcClockGenerator::toEnterAbsoluteCoordsWindowInPositiveDirection()
{
    trigger(toEnterAbsoluteCoordsWindowInPositiveDirection_CSwcClockGenerator_Event,
            "toEnterAbsoluteCoordsWindowInPositiveDirection_CSwcClockGenerator_Event");
}

void CSwcClockGenerator::toEnterRelativeCoordsWindowInPositiveDirection()
{
    trigger(toEnterRelativeCoordsWindowInPositiveDirection_CSwcClockGenerator_Event,
            "toEnterRelativeCoordsWindowInPositiveDirection_CSwcClockGenerator_Event");
}

void CSwcClockGenerator::toValueFromLMSReceived()
{
    // A value that arrives while one waits adds nothing: no state takes two.
    genOnePending<evSwcValueFromLMSReceived>(*this, "CSwcClockGenerator", kLineValueRefused);
}

void CSwcClockGenerator::registerPositionWindow()
{
    const CSwcConfiguration* configuration = myHost == nullptr ? nullptr : myHost->getConfiguration();
    if (configuration == nullptr) {
        return;
    }
    myWindow->registerWindow(configuration->getTriggerPointForRelativeCoordsProcessing(), 0);
}

void CSwcClockGenerator::unregisterPositionWindow()
{
    const CSwcConfiguration* configuration = myHost == nullptr ? nullptr : myHost->getConfiguration();
    if (configuration == nullptr) {
        return;
    }
    myWindow->unregisterWindow(configuration->getTriggerPointForRelativeCoordsProcessing());
}

void CSwcClockGenerator::notifyEnterRelativeCoordsWindow()
{
    myDistributor->toNotifyEnterRelativeCoordsWindow();
}

void CSwcClockGenerator::notifyEnterAbsoluteCoordsWindow()
{
    myDistributor->toNotifyEnterAbsoluteCoordsWindow();
}

void CSwcClockGenerator::applyTieUpStitches()
{
    myDistributor->applyTieUpStitches();
}

void CSwcClockGenerator::enterAbsoluteCoordsActive()
{
    traceInfoSwcClockGenerator("CSwcClockGenerator::absoluteCoordsActiveEnter() -----> absolute >>>>>>>>>>>>>>>>");
    myHost->setTestPin2(true);
    myHost->notifyEnterAbsoluteCoordsActive();
}

void CSwcClockGenerator::enterRelativeCoordsActive()
{
    traceInfoSwcClockGenerator("CSwcClockGenerator::relativeCoordsActiveEnter() -----> relative >>>>>>>>>>>>>>");
    myHost->setTestPin2(true);
}

void CSwcClockGenerator::enterSilentMode()
{
    myHost->setTieUpStitchesObservation(false);
}

void CSwcClockGenerator::leaveSilentMode()
{
    myDistributor->updateCurrentStitch(-1);
    myHost->setTieUpStitchesObservation(true);
}

void CSwcClockGenerator::setTestPin2(bool value)
{
    myHost->setTestPin2(value);
}

}  // namespace SWC
