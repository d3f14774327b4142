/*
 * Turns the scale parameters of the current stitch into millimetres, looks tensions up in one- and
 * two-key tables, and passes offsets and emphasis to the thread-tension axis. Scales are
 * multiplied by the travel of the axes, and `toScalingGrid` rounds the result where a caller wants
 * a table key. The class keeps no state, so every call reads the processor, the parameter store or
 * the axes afresh. Functions that report success leave their output alone when a parameter, layer
 * or table is absent, so callers set a starting value first.
 */
#include "SWC/CSwcThreadTensionInputs.h"

#include "SWC/CSWCHelper.h"
#include "SWC/CSwcAxisFabricFeedY.h"
#include "SWC/CSwcAxisNeedlePositionX.h"
#include "SWC/CSwcAxisServer.h"
#include "SWC/CSwcAxisText.h"
#include "SWC/CSwcAxisThreadTension.h"
#include "SWC/CSwcConfiguration.h"

#include "PARI/CCurrentValueTable.h"
#include "PARI/CVariant.h"
#include "PDU/CCorrectionTable.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"
#include "TCSI/TraceTypes.h"
#include "USPI/IUniversalSewingProcessor.h"

#include <algorithm>
#include <cmath>

namespace SWC {

namespace {

// A null or non-scalar variant leaves `value` as it was; the layer and switch readers build on
// this.
bool numberOf(const PARI::CVariant* variant, double& value)
{
    if (variant == nullptr || !variant->isScalar()) {
        return false;
    }
    value = static_cast<double>(variant->getFloat());
    return true;
}

}  // namespace

PARI::CParameterRef CSwcThreadTensionInputs::getCurrentParameter(std::int32_t paramId)
{
    USPI::IUniversalSewingProcessor* processor = CSWCHelper::getProcessor();
    if (processor == nullptr) {
        return PARI::CParameterRef();
    }
    return processor->getElementOf(-1, -1, -1, paramId);
}

// An empty parameter is refused just like a missing processor; otherwise the processor's own
// answer is returned.
bool CSwcThreadTensionInputs::setCurrentParameter(const PARI::CParameterRef& parameter, bool forced, std::int32_t layer)
{
    USPI::IUniversalSewingProcessor* processor = CSWCHelper::getProcessor();
    if (processor == nullptr || !parameter) {
        return false;
    }
    return processor->setControlLinkValue(parameter, nullptr, true, true, forced, layer);
}

bool CSwcThreadTensionInputs::getValue(const PARI::CParameterRef& parameter, double& value)
{
    // This test comes before the dereference because callers pass the result of
    // `getCurrentParameter` straight in, and that is empty without a processor.
    if (!PARI::isParameterValueSet(parameter)) {
        return false;
    }
    return numberOf(parameter->getValue(), value);
}

bool CSwcThreadTensionInputs::getLayerValue(const PARI::CParameterRef& parameter, PARI::EParamLayer layer,
                                            double& value)
{
    // Leaving `value` for a missing layer lets a caller read DEFAULT first and then USER into the
    // same variable, so that USER wins only where it exists.
    if (!parameter || !parameter->hasLayer(layer)) {
        return false;
    }
    return numberOf(parameter->getValue(layer, false), value);
}

bool CSwcThreadTensionInputs::isStoreSwitchOn(std::int32_t paramId)
{
    double value = 0.0;
    return getValue(PARI::getParameter(paramId), value) && value != 0.0;
}

// A switch without a value is neither on nor off, so this is not the negation of
// `isStoreSwitchOn`.
bool CSwcThreadTensionInputs::isStoreSwitchOff(std::int32_t paramId)
{
    double value = 0.0;
    return getValue(PARI::getParameter(paramId), value) && value == 0.0;
}

double CSwcThreadTensionInputs::getNeedleSwingRange()
{
    CSwcAxisServer* axes = CSwcAxisServer::findInstance();
    if (axes == nullptr || axes->getNeedlePositionX() == nullptr) {
        return kDefaultNeedleSwingRangeMm;
    }
    float min = 0.0F;
    float max = 0.0F;
    axes->getNeedlePositionX()->getMinValue(min);
    axes->getNeedlePositionX()->getMaxValue(max);
    // The full travel counts, not the maximum: an axis from -4.5 to 4.5 gives 9.0.
    return static_cast<double>(max - min);
}

// Unlike the needle swing, only the maximum counts here, so the axis minimum has no influence on
// the stitch length.
double CSwcThreadTensionInputs::getFeedLength()
{
    CSwcAxisServer* axes = CSwcAxisServer::findInstance();
    if (axes == nullptr || axes->getFabricFeedY() == nullptr) {
        return kDefaultFeedLengthMm;
    }
    float max = 0.0F;
    axes->getFabricFeedY()->getMaxValue(max);
    return static_cast<double>(max);
}

bool CSwcThreadTensionInputs::getStitchWidth(double& millimetres)
{
    double scale = 0.0;
    if (!getValue(getCurrentParameter(kSewScaleX), scale)) {
        return false;
    }
    // A scale of 0.5 over a swing of 9.0 gives 4.5 mm. A scale of 0 is a value too and gives 0 mm
    // with true.
    millimetres = scale * getNeedleSwingRange();
    return true;
}

bool CSwcThreadTensionInputs::getStitchLength(double& millimetres)
{
    double scale = 0.0;
    if (!getValue(getCurrentParameter(kSewScaleY), scale)) {
        return false;
    }
    millimetres = scale * getFeedLength();
    return true;
}

// 2.37 / 0.05 is 47.4, which rounds to 47 and gives 2.35.
double CSwcThreadTensionInputs::toScalingGrid(double value)
{
    constexpr double kGrid = 0.05;
    return std::round(value / kGrid) * kGrid;
}

double CSwcThreadTensionInputs::wrapAngleAbove(double degrees)
{
    constexpr double kFullTurn = 360.0;
    // Written as a negation so that NaN is returned unchanged as well.
    if (!(degrees > kFullTurn)) {
        return degrees;
    }
    // As subtracting turns one by one, without looping over a huge angle.
    const double rest = std::fmod(degrees, kFullTurn);
    // 725 gives 5, while 720 has no remainder and gives 360 rather than 0. The remainder of
    // infinity is NaN, which fails both tests, so infinity comes back as it is.
    return rest > 0.0 ? rest : (rest == 0.0 ? kFullTurn : degrees);
}

double CSwcThreadTensionInputs::wrapAngleBelow(double degrees)
{
    constexpr double kFullTurn = 360.0;
    if (!(degrees < -kFullTurn)) {
        return degrees;
    }
    // `fmod` keeps the sign of the angle, so the remainder is never positive here: -725 gives -5
    // and -720 gives -360.
    const double rest = std::fmod(degrees, kFullTurn);
    return rest < 0.0 ? rest : (rest == 0.0 ? -kFullTurn : degrees);
}

// Only hands the offset over; no `doMove` is called here, unlike in the coordinate distributor's
// strategies.
void CSwcThreadTensionInputs::setAxisOffset(float value)
{
    CSwcAxisServer* axes = CSwcAxisServer::findInstance();
    if (axes != nullptr && axes->getThreadTension() != nullptr) {
        axes->getThreadTension()->setOffset(value);
    }
}

void CSwcThreadTensionInputs::setAxisEmphasis(float value)
{
    CSwcAxisServer* axes = CSwcAxisServer::findInstance();
    if (axes != nullptr && axes->getThreadTension() != nullptr) {
        axes->getThreadTension()->setEmphasis(value);
    }
}

bool CSwcThreadTensionInputs::lookUpOneKey(const SSwcOneKeyTable& table, double key, double& value)
{
    // The shorter list sets the count, so lists of unequal length cannot lead to a read past the
    // end.
    const std::size_t count = std::min(table.points.size(), table.entries.size());
    if (count == 0) {
        return false;
    }
    // A single point answers for any key. The other branch can therefore rely on at least two
    // points.
    if (count == 1 || key >= table.points[count - 1]) {
        value = table.entries[count - 1];
    } else {
        // The first segment whose upper point lies above the key; keys below
        // the second point (negative ones too) use the first segment.
        std::size_t i = 0;
        // The bound on `i` keeps `i + 1` a valid index. With points 0, 0.3, 0.5 and 1.0, a key of
        // 0.4 stops at i = 1, the segment from 0.3 to 0.5.
        while (i + 2 < count && !(key < table.points[i + 1])) {
            ++i;
        }
        if (!table.interpolated) {
            // A key lying exactly on a point takes the entry of the following point: 0.3 in the
            // example gives the entry of 0.5.
            value = table.entries[i + 1];
        } else if (key >= table.points[i]) {
            // The span is above 0, since the key is at least the lower point and below the upper
            // one. A key of 0.4 between 0.3 and 0.5 gives the mean of the two entries.
            const double span = table.points[i + 1] - table.points[i];
            value = table.entries[i] + (key - table.points[i]) / span * (table.entries[i + 1] - table.entries[i]);
        }
    }
    if (isInfoTraced()) {
        traceInfo("getCorrespondingThreadTensionValue( key = " + number(key) + " ) value = " + number(value));
    }
    return true;
}

bool CSwcThreadTensionInputs::lookUpTwoKeys(const PDU::CValueCorrection* table, double key1, double key2, double& value)
{
    if (table == nullptr) {
        return false;
    }
    // Key 1 = 5.25 with key 2 = 2 reads the table at 52 and 62 and adds a quarter of the
    // difference to the first.
    const double row = std::trunc(key1);
    const double fraction = key1 - row;
    // Between -1 and 0 both rows truncate to 0, so the two readings are equal and no blending
    // happens.
    const double nextRow = std::trunc(key1 + 1.0);
    const double low = table->correct(key2 + kTwoKeyRowStride * row);
    const double high = table->correct(key2 + kTwoKeyRowStride * nextRow);
    value = low + std::fabs(fraction) * (high - low);
    if (isInfoTraced()) {
        traceInfo("getCorrespondingThreadTensionValue( key1 = " + number(key1) + ", key2 = " + number(key2) +
                  " ) value = " + number(value));
    }
    return true;
}

// Entries belong to points by position, so both lists must keep the same order and length. Keys
// from 9 upwards give the last entry.
SSwcOneKeyTable CSwcThreadTensionInputs::decorativeTable(const CSwcConfiguration& c)
{
    SSwcOneKeyTable table;
    table.interpolated = c.getDecorativeStitchTTShifterOffsetInterpolated();
    table.points = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    table.entries = {c.getDecorativeStitchTTShifterOffsetSB0(), c.getDecorativeStitchTTShifterOffsetSB1(),
                     c.getDecorativeStitchTTShifterOffsetSB2(), c.getDecorativeStitchTTShifterOffsetSB3(),
                     c.getDecorativeStitchTTShifterOffsetSB4(), c.getDecorativeStitchTTShifterOffsetSB5(),
                     c.getDecorativeStitchTTShifterOffsetSB6(), c.getDecorativeStitchTTShifterOffsetSB7(),
                     c.getDecorativeStitchTTShifterOffsetSB8(), c.getDecorativeStitchTTShifterOffsetSB9()};
    return table;
}

// Same points as the decorative table, but with its own entries and its own interpolation switch.
SSwcOneKeyTable CSwcThreadTensionInputs::practicalTable(const CSwcConfiguration& c)
{
    SSwcOneKeyTable table;
    table.interpolated = c.getPracticalStitchTTShifterOffsetInterpolated();
    table.points = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    table.entries = {c.getPracticalStitchTTShifterOffsetSB0(), c.getPracticalStitchTTShifterOffsetSB1(),
                     c.getPracticalStitchTTShifterOffsetSB2(), c.getPracticalStitchTTShifterOffsetSB3(),
                     c.getPracticalStitchTTShifterOffsetSB4(), c.getPracticalStitchTTShifterOffsetSB5(),
                     c.getPracticalStitchTTShifterOffsetSB6(), c.getPracticalStitchTTShifterOffsetSB7(),
                     c.getPracticalStitchTTShifterOffsetSB8(), c.getPracticalStitchTTShifterOffsetSB9()};
    return table;
}

SSwcOneKeyTable CSwcThreadTensionInputs::stepStitchTable(const CSwcConfiguration& c)
{
    SSwcOneKeyTable table;
    table.interpolated = c.getStepStitchTTShifterOffsetInterpolated();
    // The points are unevenly spaced, so `lookUpOneKey` divides by the span of each segment. The
    // getter suffix names the point: `SL0_3` goes with 0.3.
    table.points = {0.0, 0.3, 0.5, 1.0, 1.5, 2.0, 2.5, 3.0, 4.0, 5.0, 6.0};
    table.entries = {c.getStepStitchTTShifterOffsetSL0_0(), c.getStepStitchTTShifterOffsetSL0_3(),
                     c.getStepStitchTTShifterOffsetSL0_5(), c.getStepStitchTTShifterOffsetSL1_0(),
                     c.getStepStitchTTShifterOffsetSL1_5(), c.getStepStitchTTShifterOffsetSL2_0(),
                     c.getStepStitchTTShifterOffsetSL2_5(), c.getStepStitchTTShifterOffsetSL3_0(),
                     c.getStepStitchTTShifterOffsetSL4_0(), c.getStepStitchTTShifterOffsetSL5_0(),
                     c.getStepStitchTTShifterOffsetSL6_0()};
    return table;
}

// Callers ask this before joining their text, which spares the string work for each stitch while
// the level is off.
bool CSwcThreadTensionInputs::isInfoTraced()
{
    return TCSI::isTraceLevelEnabled(TCSI::Channel::SWC, TCSI::kInfo);
}

void CSwcThreadTensionInputs::traceInfo(const std::string& text)
{
    if (isInfoTraced()) {
        TCSI::trace(TCSI::Channel::SWC, TCSI::kInfo, TCSI::kProcessing, text);
    }
}

std::string CSwcThreadTensionInputs::number(double value)
{
    return axisValueText(value);
}

}  // namespace SWC
