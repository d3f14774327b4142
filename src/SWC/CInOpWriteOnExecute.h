// The in-operations of the reverse and back-stepping keys: each key writes one direction flag into the combination.
#pragma once

#include "SWC/CInOperation.h"
#include "SWC/SwcParamIds.h"

#include "PARI/CVariant.h"

#include <cstdint>

namespace SWC {

// Executed by a virtual-function handler: writes a new parameter of the id
// with the fixed value (base `notifyChange`, nothing without processor).
// Change requests of these ids reach the generic in-operation instead.
template <std::int32_t ParamId, bool Value> class CInOpWriteOnExecute : public CInOperation {
public:
    explicit CInOpWriteOnExecute(ISewingController* controller) : CInOperation(controller) {}

    void execute() override
    {
        notifyChange(
            PARI::CParameterRef(new PARI::CParameter(static_cast<std::uint16_t>(ParamId), new PARI::CVariant(Value))));
    }
};

// The reverse key ("ReverseSewing Start", "ReverseSewing Stop"); the
// controller also executes the stop when it switches active reverse
// functions off.
using CInOpTemporaryReverseSewingStart = CInOpWriteOnExecute<Param::SEW_TEMPORARY_REVERSE_Y, true>;
using CInOpTemporaryReverseSewingStop = CInOpWriteOnExecute<Param::SEW_TEMPORARY_REVERSE_Y, false>;
// The same key while back-stepping is its function.
using CInOpBackSteppingPressed = CInOpWriteOnExecute<Param::SEW_BACK_STEPPING, true>;
using CInOpBackSteppingReleased = CInOpWriteOnExecute<Param::SEW_BACK_STEPPING, false>;
// Reverse iteration writes what the reverse key writes; no handler reaches it yet.
using CInOpTemporaryReverseIterationStart = CInOpTemporaryReverseSewingStart;
using CInOpTemporaryReverseIterationStop = CInOpTemporaryReverseSewingStop;

}  // namespace SWC
