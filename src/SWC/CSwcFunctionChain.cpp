/*
 * Gives the function chains their shared access to the sewing processor and the two steps that end
 * a chain: requesting a finishing mode and closing. Parameter reads and writes fetch the processor
 * from the controller at each call and do without it when there is none. Closing puts the saved
 * securing value back first and then hands the value now in force to the controller, using fields
 * that a derived chain may have set.
 */
#include "SWC/CSwcFunctionChain.h"
#include "SWC/SwcParamIds.h"

#include "SWC/CSwcModeChanger.h"
#include "SWC/ISewingController.h"

#include "MACI/CMsgMACSystemModeChanged.h"
#include "SYMI/RunModes.h"
#include "USPI/CElementAddress.h"
#include "USPI/IUniversalSewingProcessor.h"

#include "PARI/EParamLayer.h"
#include "PARI/CVariant.h"
#include "TCSI/Assert.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

#include <string>

namespace SWC {

bool parameterIsTrue(const PARI::CParameterRef& parameter)
{
    // The set test comes first, so the value is read only from a parameter that has one.
    return PARI::isParameterValueSet(parameter) && parameter->getValue()->getBool();
}

CSwcFunctionChain::CSwcFunctionChain(ISewingController* controller, OMThread* thread, const char* name)
    : TCSI::CObservableReactive(thread, name), m_controller(controller), m_name(name)
{
    VXK_CHECK(controller != nullptr, name, 1);
}

CSwcFunctionChain::~CSwcFunctionChain() = default;

bool CSwcFunctionChain::startBehavior()
{
    const bool started = TCSI::CObservableReactive::startBehavior();
    if (!started) {
        TCSI::trace(TCSI::Channel::SWC, TCSI::kFatalError, TCSI::kDefault,
                    std::string(" ") + m_name + "::startBehavior() failed !!!");
    }
    return started;
}

USPI::IUniversalSewingProcessor* CSwcFunctionChain::processor() const
{
    return m_controller == nullptr ? nullptr : m_controller->getItsIUniversalSewingProcessor();
}

PARI::CParameterRef CSwcFunctionChain::readElementParameter(std::int32_t paramId, std::int32_t element) const
{
    USPI::IUniversalSewingProcessor* usp = processor();
    return usp == nullptr ? PARI::CParameterRef() : usp->getControlLinkParameter(paramId, element, -1, -1);
}

void CSwcFunctionChain::writeElementParameter(const PARI::CParameterRef& parameter, std::int32_t element)
{
    USPI::IUniversalSewingProcessor* usp = processor();
    if (usp == nullptr) {
        return;
    }
    // Only the pattern index is filled in; the other address fields keep their defaults. The value
    // goes to the temporary layer.
    USPI::CElementAddress position;
    position.patternIndex = element;
    usp->setControlLinkValue(parameter, &position, true, true, false, PARI::kLayerTemp);
}

void CSwcFunctionChain::requestFinishingMode(bool threadCutter, bool presserFootRaising)
{
    // kLastRunMode serves as the marker for no announced mode: if it is still there after the
    // query, no request is sent. The sub-mode is fetched along with it but not used.
    std::int32_t runMode = CSwcModeChanger::kLastRunMode;
    std::int32_t subMode = 207;
    MACI::CMsgMACSystemModeChanged::getCurrentSystemMode(runMode, subMode);
    if (runMode == CSwcModeChanger::kLastRunMode) {
        return;
    }
    std::int32_t finishing = 0;
    // Both flags are tested together first, since the single tests would otherwise win. With true
    // and true the combined sub-mode 175 is sent, with true and false 174.
    if (threadCutter && presserFootRaising) {
        finishing = SYMI::kSubModeCutThreadAndRaisePresserFoot;
    } else if (threadCutter) {
        finishing = SYMI::kSubModeCutThread;
    } else if (presserFootRaising) {
        finishing = SYMI::kSubModeRaisePresserFoot;
    } else {
        return;
    }
    sendMsgMACChangeSystemMode(runMode, finishing);
}

void CSwcFunctionChain::closeFunctionChain()
{
    // Comes before the processor test, so the securing stitches are restored even when no
    // processor is available.
    m_controller->restoreSecuringStitches();
    USPI::IUniversalSewingProcessor* const usp = processor();
    if (usp == nullptr) {
        return;
    }
    writeElementParameter(PARI::CParameterRef(new PARI::CParameter(Param::SEW_INSERT_SECURING_STITCHES,
                                                                   new PARI::CVariant(m_savedSecuringValue))),
                          m_savedElementIndex);
    // For a chain that asks for this, a current pattern without the parameter ends the closing
    // here. The write-back above has been done by then, but the controller gets no value.
    if (closesOnlyWithPatternParameter()) {
        std::int32_t pattern = -1;
        std::int32_t segment = -1;
        std::int32_t action = -1;
        usp->getActualPosition(pattern, segment, action);
        if (readElementParameter(Param::SEW_INSERT_SECURING_STITCHES, pattern).isNull()) {
            return;
        }
    }
    // Read after the write-back, so a value just restored in the current scope is the one handed
    // on.
    const PARI::CParameterRef current = readElementParameter(Param::SEW_INSERT_SECURING_STITCHES, -1);
    if (PARI::isParameterValueSet(current)) {
        m_controller->applyParameter(current);
    }
}

void CSwcFunctionChain::logStartNotHandled(const char* eventName)
{
    std::string text;
    // Without a processor the position text stays empty and the error is still logged.
    if (USPI::IUniversalSewingProcessor* usp = processor()) {
        usp->getActualPositionText(text);
    }
    TCSI::trace(TCSI::Channel::SWC, TCSI::kError, TCSI::kDefault,
                std::string("couldn't handle ") + eventName + "  ===> " + text);
}

}  // namespace SWC
