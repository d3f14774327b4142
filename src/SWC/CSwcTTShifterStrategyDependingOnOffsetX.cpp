/*
 * Finds a tension factor by two keys, one made from offset X and the other the stitch length,
 * through the lookup inherited from the stored-table base. `adjustThreadTension` first scales the
 * offset by the ratio of restricted to machine range and returns the factor. `applyThreadTension`
 * takes the offset as read, sets the axis emphasis and writes a default tension into the parameter
 * it is given; `refresh` runs it on a clone.
 */
#include "SWC/CSwcTTShifterStrategyDependingOnOffsetX.h"

#include "SWC/CSwcThreadTensionInputs.h"

#include "PARI/CVariant.h"

#include <algorithm>
#include <string>

namespace SWC {

namespace {

using Inputs = CSwcThreadTensionInputs;
// Offset -1 becomes key 0, offset 0 key 5 and offset 1 key 10.
constexpr double kRowsPerUnitOffset = 5.0;
// Keeps the divisor above zero when the machine range's limits are equal or missing.
constexpr double kSmallestMachineRange = 0.001;

// Max less min of the parameter's limits; a missing limit counts 0.
double rangeOf(const PARI::CParameterRef& parameter)
{
    // A limit that is not a scalar counts 0 as well: a max of 3 without a usable min gives a range
    // of 3.
    const PARI::CVariant* min = parameter->getMin();
    const PARI::CVariant* max = parameter->getMax();
    const double low = min != nullptr && min->isScalar() ? static_cast<double>(min->getFloat()) : 0.0;
    const double high = max != nullptr && max->isScalar() ? static_cast<double>(max->getFloat()) : 0.0;
    return high - low;
}

}  // namespace

CSwcTTShifterStrategyDependingOnOffsetX::CSwcTTShifterStrategyDependingOnOffsetX(const CSwcConfiguration* configuration)
    : ASwcTTShifterStoredTableStrategy(configuration, kClassName)
{
}

bool CSwcTTShifterStrategyDependingOnOffsetX::adjustThreadTension(double& /*aValue*/, double& aFactor)
{
    // Stays 0 when the offset has no value, the same key as for offset -1.
    double key1 = 0.0;
    double offset = 0.0;
    if (Inputs::getValue(Inputs::getCurrentParameter(Inputs::kSewOffsetX), offset)) {
        const PARI::CParameterRef machineRange = Inputs::getCurrentParameter(Inputs::kSewMachineRangeX);
        const PARI::CParameterRef restrictedRange = Inputs::getCurrentParameter(Inputs::kSewRestrictedRangeX);
        // Both ranges need a value, otherwise the offset is used unscaled. Offset 0.5 with a
        // restricted range of 4 and a machine range of 8 becomes 0.25, hence key 6.25.
        if (PARI::isParameterValueSet(machineRange) && PARI::isParameterValueSet(restrictedRange)) {
            offset = offset * rangeOf(restrictedRange) / std::max(kSmallestMachineRange, rangeOf(machineRange));
        }
        key1 = (offset + 1.0) * kRowsPerUnitOffset;
    }
    double key2 = 0.0;
    Inputs::getStitchLength(key2);
    // Starts from the caller's factor, so a lookup that writes nothing leaves that factor in
    // force.
    double factor = aFactor;
    const bool found = getCorrespondingThreadTensionValue(key1, key2, factor);
    aFactor = factor;
    if (Inputs::isInfoTraced()) {
        Inputs::traceInfo(
            "CSwcTTShifterStrategyDependingOnOffsetX::adjustThreadTension( key1 = " + Inputs::number(key1) +
            ", key2 = " + Inputs::number(key2) + " ) factor = " + Inputs::number(aFactor));
    }
    return found;
}

bool CSwcTTShifterStrategyDependingOnOffsetX::applyThreadTension(PARI::CParameterRef& aParameter)
{
    const PARI::CParameterRef tension = Inputs::getCurrentParameter(Inputs::kSewThreadTension);
    if (!tension) {
        return false;
    }
    double key1 = 0.0;
    double offset = 0.0;
    if (Inputs::getValue(Inputs::getCurrentParameter(Inputs::kSewOffsetX), offset)) {
        key1 = (offset + 1.0) * kRowsPerUnitOffset;
    }
    double key2 = 0.0;
    Inputs::getStitchLength(key2);
    double factor = 0.0;
    const bool found = getCorrespondingThreadTensionValue(key1, key2, factor);
    Inputs::setAxisEmphasis(static_cast<float>(factor));
    double defaultTension = 0.0;
    // An empty `aParameter` skips only this write; the emphasis is already set.
    if (aParameter && Inputs::getLayerValue(tension, PARI::kLayerDefault, defaultTension)) {
        aParameter->setDefault(new PARI::CVariant(static_cast<float>(factor) * static_cast<float>(defaultTension)));
    }
    return found;
}

void CSwcTTShifterStrategyDependingOnOffsetX::refresh()
{
    const PARI::CParameterRef offset = Inputs::getCurrentParameter(Inputs::kSewOffsetX);
    // The clone takes the default written by `applyThreadTension`, so the current offset parameter
    // itself is not altered.
    PARI::CParameterRef copy = offset ? PARI::CParameterRef(offset->clone()) : PARI::CParameterRef();
    applyThreadTension(copy);
}

}  // namespace SWC
