// The out-operation of the repeat remainders of the combination, the pattern and the segment.
#pragma once

#include "SWC/COutOperation.h"

#include <cstdint>

namespace SWC {

class CSwcFunctionChainSecuring;

// After the default publication: when the last repetition of the
// combination (in combination mode) or of the current pattern has come
// (remainder at most 1) and the securing chain waits for its trigger, the
// chain starts for it. Which of the three ids changed does not matter.
class COutOpRepeatRemainder : public COutOperation {
public:
    // The controller's securing chain must exist.
    explicit COutOpRepeatRemainder(ISewingController* controller);

    void onSOChangeValue(std::int32_t paramId) override;

private:
    CSwcFunctionChainSecuring* m_chain;
};

}  // namespace SWC
