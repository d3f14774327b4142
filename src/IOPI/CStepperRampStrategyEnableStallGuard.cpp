#include "IOPI/CStepperRampStrategyEnableStallGuard.h"

namespace IOPI {

void CStepperRampStrategyEnableStallGuard::generate(std::int32_t& /*steps*/, std::int32_t& /*timeUs*/,
                                                    IStepperRampCB* sink)
{
    if (sink != nullptr) {
        sink->enableStallGuard();
    }
}

}  // namespace IOPI
