// The base of the sewing controller's in-operations, and the generic one: a parameter that arrives is written into the loaded combination.
#pragma once

#include "SWC/CSwcInOutOperation.h"

#include "PARI/CParameter.h"
#include "PARI/IParamObserver.h"

#include <cstdint>

namespace PARI {
class IParameterSet;
}

namespace TCSI {
class COutsideDoor;
}

namespace SWC {

class CSwcFunctionChainSecuring;

// An in-operation carries a change request, a broadcast or a key of the
// machine into the controller. Used as is, it is the generic in-operation
// of every id that needs nothing more than the write into the combination.
// Registries reach it through `onChangeRequest` (which is `notifyChange`)
// and `onParameterChanged`; keys through `execute`.
class CInOperation : public PARI::IParamObserver, public CSwcInOutOperation {
public:
    explicit CInOperation(ISewingController* controller);

    // Writes the parameter into the combination at the current element
    // (TEMP, observers and elements told, not forced) and answers the
    // processor; false without processor.
    virtual bool notifyChange(const PARI::CParameterRef& parameter);
    // The parameter is an increment: the combination's value plus it, in
    // single precision, limited by its maximum, then its minimum.
    void onParameterChanged(const PARI::CParameterRef& parameter) override;
    // Triggered without a parameter (a key); nothing in the base.
    virtual void execute();
    virtual void refresh();
    virtual void resynchronize();

    void onChangeRequest(const PARI::CParameterRef& parameter) final { notifyChange(parameter); }

    // False while the machine runs in combination mode, true while it
    // stands; running in single mode only while the allowed needle-bar
    // range holds no more than two numbers.
    bool isChangeAllowedWhileRunning();
    // Primes and starts the securing chain unless the combination inserts
    // securing stitches already (then every chain is cancelled: false).
    bool startSecuringChain(CSwcFunctionChainSecuring* chain, PARI::IParameterSet& parameters, bool prime);
    // While the machine stands the needle position counts as not corrected.
    void resetNeedlePositionCorrection();

protected:
    // False without processor.
    bool writeCombination(const PARI::CParameterRef& parameter, bool forced);
    // A copy of `parameter` holding `value` (made of its id's type).
    static PARI::CParameterRef copyWithValue(const PARI::CParameterRef& parameter, double value);
    // The control link of `paramId` of a pattern (its segment and action not given).
    PARI::CParameterRef readPattern(std::int32_t paramId, std::int32_t pattern);
    // Into the pattern itself, TEMP, observers and elements told, forced.
    bool writeAtPattern(const PARI::CParameterRef& parameter, std::int32_t pattern);
    // Whether `index`, asked for from outside, lies within the limits the
    // processor publishes with the state output `paramId` (the current
    // element's index, the last element as its maximum). Otherwise the
    // door's refusal line: "<what> <index> is not in <min>..<max>", or
    // "<what> <index>: <missing>" while nothing is published.
    bool isPublishedIndex(TCSI::COutsideDoor& door, std::int32_t paramId, const char* what, const char* missing,
                          std::int32_t index);
};

}  // namespace SWC
