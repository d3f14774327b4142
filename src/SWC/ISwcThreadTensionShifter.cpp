/*
 * Turns a needle-bar stroke into a thread-tension shift from the configuration and hands a
 * finished offset to the thread-tension axis. The lookup only returns its shift through a
 * reference; the axis changes solely through applyOffset. Both steps write a trace line when
 * information tracing is on, and the trace has no influence on the result.
 */
#include "SWC/ISwcThreadTensionShifter.h"

#include "SWC/CSwcConfiguration.h"
#include "SWC/CSwcThreadTensionInputs.h"

#include <string>

namespace SWC {

ISwcThreadTensionShifter::ISwcThreadTensionShifter(const CSwcConfiguration* configuration)
    : ISwcThreadTensionStrategy(configuration)
{
}

void ISwcThreadTensionShifter::getCorrespondigEmpiricalThreadTensionShiftValue(double aKey, double& aValue)
{
    const CSwcConfiguration& c = getConfiguration();
    // The position in the array is the stroke in whole millimetres, so the order of the ten
    // entries must not change. They are read anew on each call, so nothing is cached between
    // lookups.
    const float shifts[] = {c.getEmpiricalTTShifterOffsetForNeedleBarStrokeMm0(),
                            c.getEmpTTShifterOffsetFNBStrokeMm1(),
                            c.getEmpTTShifterOffsetFNBStrokeMm2(),
                            c.getEmpTTShifterOffsetFNBStrokeMm3(),
                            c.getEmpTTShifterOffsetFNBStrokeMm4(),
                            c.getEmpTTShifterOffsetFNBStrokeMm5(),
                            c.getEmpTTShifterOffsetFNBStrokeMm6(),
                            c.getEmpTTShifterOffsetFNBStrokeMm7(),
                            c.getEmpTTShifterOffsetFNBStrokeMm8(),
                            c.getEmpTTShifterOffsetFNBStrokeMm9()};
    // The thresholds lie at the halves; whatever is not below 8.5 (a NaN
    // too) takes the last entry.
    std::size_t index = 9;
    // The first threshold above the key wins: 2.4 passes 0.5 and 1.5 and stops at 2.5, giving
    // entry 2, while exactly 2.5 gives entry 3. Negative keys take entry 0.
    for (std::size_t millimetres = 0; millimetres < 9; ++millimetres) {
        if (aKey < static_cast<double>(millimetres) + 0.5) {
            index = millimetres;
            break;
        }
    }
    aValue = static_cast<double>(shifts[index]);
    // Asked first so that the text is not put together when nobody traces.
    if (CSwcThreadTensionInputs::isInfoTraced()) {
        CSwcThreadTensionInputs::traceInfo(
            "getCorrespondigEmpiricalThreadTensionShiftValue( key = " + CSwcThreadTensionInputs::number(aKey) +
            " ) value = " + CSwcThreadTensionInputs::number(aValue));
    }
}

bool ISwcThreadTensionShifter::applyThreadTension(PARI::CParameterRef& /*aParameter*/)
{
    // The parameter stays untouched, and false is the answer of a shifter that does not override
    // this.
    return false;
}

void ISwcThreadTensionShifter::applyOffset(const char* operation, const std::string& inputs, float aOffset)
{
    CSwcThreadTensionInputs::setAxisOffset(aOffset);
    if (CSwcThreadTensionInputs::isInfoTraced()) {
        CSwcThreadTensionInputs::traceInfo(std::string(operation) + "( " + inputs +
                                           " ) ThreadTensionOffset = " + CSwcThreadTensionInputs::number(aOffset));
    }
}

}  // namespace SWC
