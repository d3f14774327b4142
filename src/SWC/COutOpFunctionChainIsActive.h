// The out-operation of `SEW_FUNCTION_CHAIN_IS_ACTIVE`: the processor reports that the securing chain's sewing part is done.
#pragma once

#include "SWC/COutOperation.h"

#include <cstdint>

namespace SWC {

class CSwcFunctionChainSecuring;

// When the control link's value becomes false the securing chain hears
// that its sewing part finished. Nothing is published.
class COutOpFunctionChainIsActive : public COutOperation {
public:
    // The controller's securing chain must exist.
    explicit COutOpFunctionChainIsActive(ISewingController* controller);

    void onCLChangeValue(std::int32_t paramId) override;

private:
    CSwcFunctionChainSecuring* m_chain;
};

}  // namespace SWC
