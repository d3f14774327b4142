/*
 * Writes a requested tapering length so that a real change is never smaller than the minimum step,
 * then turns a counting length control into a replay and refreshes the snapshot. The result tells
 * only whether the length itself was written.
 */
#include "SWC/CInOpPatternTaperingLength.h"

#include "SWC/SwcLengthControl.h"
#include "SWC/SwcParamIds.h"

#include "PARI/CVariant.h"

#include <algorithm>
#include <cmath>

namespace SWC {

namespace {

// Requests closer than this to the current length are taken as they are.
constexpr double kUnchanged = 0.01;

}  // namespace

CInOpPatternTaperingLength::CInOpPatternTaperingLength(ISewingController* controller) : CInOperation(controller)
{
}

bool CInOpPatternTaperingLength::notifyChange(const PARI::CParameterRef& parameter)
{
    if (processor() == nullptr || parameter.isNull()) {
        return false;
    }
    PARI::CParameterRef request(parameter->clone());
    const PARI::CParameterRef current = readControlLink(Param::SEW_PATTERN_TAPERING_LENGTH);
    if (PARI::isParameterValueSet(request) && PARI::isParameterValueSet(current)) {
        const double held = current->getValue()->getDouble();
        double wanted = parameter->getValue()->getDouble();
        // With 2.0 held, a request of 2.1 differs by 0.1, so the step becomes 0.3 and 2.3 is
        // written; 1.9 gives 1.7, and 3.0 stays 3.0 because its step of 1.0 is larger.
        if (std::fabs(wanted - held) > kUnchanged) {
            const double step = std::max(kMinStep, std::fabs(wanted - held));
            wanted = held > wanted ? held - step : held + step;
            request->setFloat(static_cast<float>(wanted));
        }
    }
    const bool written = writeCombination(request, false);
    // The mode is switched whether or not the length write succeeded.
    const PARI::CParameterRef mode = readControlLink(Param::SEW_LENGTH_CONTROL_MODE);
    if (PARI::isParameterValueSet(mode) && mode->getValue()->getLong() == LengthControl::kMmCounterCounting) {
        writeCombination(copyWithValue(mode, LengthControl::kMmCounterReplay), false);
    }
    refreshSnapshot(-1);
    return written;
}

}  // namespace SWC
