// The common part of the sewing controller's function chains: the observable machine on the controller's thread, the writes into the processor's elements, the finishing mode request and the closing action.
#pragma once

#include "SWC/ASwcObject.h"

#include "KICI/CMsgKICActivateLED.h"
#include "MACI/CMsgMACChangeSystemMode.h"

#include "PARI/CParameter.h"
#include "TCSI/CObservableReactive.h"

#include <cstdint>

class OMThread;

namespace USPI {
class IUniversalSewingProcessor;
}

namespace SWC {

class ISewingController;

// A function chain runs on the sewing controller's owner thread, which is
// also the thread of every caller; a request takes effect when its event
// comes out of the queue. The chains read and write the processor's
// parameters synchronously there.
// The reactive base comes first: the framework deletes its objects through it.
class CSwcFunctionChain : public TCSI::CObservableReactive,
                          public ASwcObject,
                          public MACI::CMsgMACChangeSystemMode::CMsgMACChangeSystemModeSender,
                          public KICI::CMsgKICActivateLED::CMsgKICActivateLEDSender {
public:
    ~CSwcFunctionChain() override;
    CSwcFunctionChain(const CSwcFunctionChain&) = delete;
    CSwcFunctionChain& operator=(const CSwcFunctionChain&) = delete;

    // Starts the state machine; logs "<class>::startBehavior() failed !!!" at FatalError when refused.
    bool startBehavior();

    bool isIdle() const { return m_idle; }
    std::int32_t getStartIndex() const { return m_startIndex; }

    // Actions of the states.
    void setIdle(bool idle) { m_idle = idle; }
    // Writes the saved value of `SEW_INSERT_SECURING_STITCHES` back where it
    // was replaced and hands the value of the current scope to the controller.
    void closeFunctionChain();
    // Logs at Error that a start came where none is taken.
    void logStartNotHandled(const char* eventName);

protected:
    // `name` is the class name, static text.
    CSwcFunctionChain(ISewingController* controller, OMThread* thread, const char* name);

    USPI::IUniversalSewingProcessor* processor() const;
    // The parameter at the pattern `element` (-1: the processor's current scope); null when absent.
    PARI::CParameterRef readElementParameter(std::int32_t paramId, std::int32_t element) const;
    void writeElementParameter(const PARI::CParameterRef& parameter, std::int32_t element);
    // Sub-mode 175 for both, 174 for the cutter, 177 for the raising, with
    // the current run mode; nothing for neither, or while no system mode was
    // announced yet.
    void requestFinishingMode(bool threadCutter, bool presserFootRaising);
    // Whether the closing action first asks whether the current pattern
    // carries `SEW_INSERT_SECURING_STITCHES`.
    virtual bool closesOnlyWithPatternParameter() const = 0;

    std::int32_t m_startIndex{-1};
    bool m_idle{false};
    bool m_savedSecuringValue{false};
    std::int32_t m_savedElementIndex{-1};
    ISewingController* m_controller;

private:
    const char* m_name;
};

// Parameter helper of the chains.
// False for a missing parameter or one without a value.
bool parameterIsTrue(const PARI::CParameterRef& parameter);

}  // namespace SWC
