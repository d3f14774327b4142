/*
 * Computes a tension factor from the sewing direction and the stitch size in two separate steps.
 * `setDirection` chooses two sectors and a weight and keeps them; `computeFactor` later reads the
 * current stitch width and length, looks both up in each chosen sector and blends the results.
 * `adjustThreadTension` only hands the factor out, while `applyThreadTension` also sets the axis
 * emphasis and a default tension. `initializeTables` goes first, since it creates the sectors and
 * sets the choice back to sector 0.
 */
#include "SWC/CSwcTTShifterStrategyDependingOnDirectionAndScalings.h"

#include "SWC/CSwcThreadTensionInputs.h"

#include "PARI/CVariant.h"
#include "TCSI/Assert.h"

#include <string>

namespace SWC {

namespace {

using Inputs = CSwcThreadTensionInputs;

// One zone of the direction: from `from` degrees up to the next zone's
// start, sectors A and B, and whether the weight blends over the zone.
struct SDirectionZone {
    double from;
    std::int32_t sectorA;
    std::int32_t sectorB;
    bool blends;
};

// Each blending zone is exactly this wide (10 to 45, 45 to 80 and so on), which keeps the weight
// between 0 and 1. Moving a zone's start breaks that unless the width follows.
constexpr double kBlendWidth = 35.0;
// Has to stay in ascending order, because the last zone whose start is not above the angle wins.
// Neighbours meet without a jump: just below 45° the weight nears 1 for sector 1, and at 45° the
// next zone starts with sector 1 at weight 0.
constexpr SDirectionZone kZones[] = {
    {10.0, 0, 1, true},   {45.0, 1, 2, true},   {80.0, 2, 2, false}, {100.0, 2, 3, true},
    {135.0, 3, 4, true},  {170.0, 4, 4, false}, {190.0, 4, 5, true}, {225.0, 5, 6, true},
    {260.0, 6, 6, false}, {280.0, 6, 7, true},  {315.0, 7, 0, true}, {350.0, 0, 0, false},
};

}  // namespace

CSwcTTShifterStrategyDependingOnDirectionAndScalings::CSwcTTShifterStrategyDependingOnDirectionAndScalings(
    const CSwcConfiguration* configuration)
    : ISwcTTShifterStrategyDirectionalSewing(configuration)
{
}

CSwcTTShifterStrategyDependingOnDirectionAndScalings::~CSwcTTShifterStrategyDependingOnDirectionAndScalings() = default;

bool CSwcTTShifterStrategyDependingOnDirectionAndScalings::initializeTables()
{
    // The position in the array equals the sector's index, which `setDirection` relies on.
    // Refilling the array destroys earlier sectors, so both chosen pointers are set anew below.
    mySectors = {std::make_unique<CSwcTTA_0_AngleSector>(), std::make_unique<CSwcTTA_1_AngleSector>(),
                 std::make_unique<CSwcTTA_2_AngleSector>(), std::make_unique<CSwcTTA_3_AngleSector>(),
                 std::make_unique<CSwcTTA_4_AngleSector>(), std::make_unique<CSwcTTA_5_AngleSector>(),
                 std::make_unique<CSwcTTA_6_AngleSector>(), std::make_unique<CSwcTTA_7_AngleSector>()};
    bool initialized = true;
    for (const auto& sector : mySectors) {
        // `initialize` stands left of the `&&` so that one failure does not keep the remaining
        // sectors from loading.
        initialized = sector->initialize() && initialized;
    }
    mySectorA = mySectors[0].get();
    mySectorB = mySectors[0].get();
    return initialized;
}

void CSwcTTShifterStrategyDependingOnDirectionAndScalings::getDirectionFactor(double /*aKey*/, double& /*aValue*/)
{
    TCSI::check(false, "CSwcTTShifterStrategyDependingOnDirectionAndScalings", 10);
}

void CSwcTTShifterStrategyDependingOnDirectionAndScalings::setDirection(const PARI::CParameterRef& aParameter)
{
    double angle = 0.0;
    // A parameter without value keeps the sectors and weight chosen before.
    if (!Inputs::getValue(aParameter, angle)) {
        return;
    }
    myWeight = kDefaultWeight;
    angle = Inputs::wrapAngleAbove(angle);
    // Below 10° (negative angles too) and from 350° on: sector 0 alone.
    std::int32_t sectorA = 0;
    std::int32_t sectorB = 0;
    // Runs through without a break, later zones overwriting earlier ones: 62.5° ends in the zone
    // from 45° with sectors 1 and 2 and weight 17.5 / 35 = 0.5.
    for (const SDirectionZone& zone : kZones) {
        if (angle >= zone.from) {
            sectorA = zone.sectorA;
            sectorB = zone.sectorB;
            myWeight = zone.blends ? (angle - zone.from) / kBlendWidth : kDefaultWeight;
        }
    }
    // The sectors are created all together, so the first one stands for all eight.
    if (mySectors[0] != nullptr) {
        mySectorA = mySectors[static_cast<std::size_t>(sectorA)].get();
        mySectorB = mySectors[static_cast<std::size_t>(sectorB)].get();
    }
    if (Inputs::isInfoTraced()) {
        Inputs::traceInfo("CSwcTTShifterStrategyDependingOnDirectionAndScalings::setDirection( " +
                          Inputs::number(angle) + " ) sectors " + std::to_string(sectorA) + " and " +
                          std::to_string(sectorB) + ", weight = " + Inputs::number(myWeight));
    }
}

bool CSwcTTShifterStrategyDependingOnDirectionAndScalings::computeFactor(double& aFactor)
{
    double width = 0.0;
    double length = 0.0;
    Inputs::getStitchWidth(width);
    Inputs::getStitchLength(length);
    double a = 0.0;
    double b = 0.0;
    bool found = false;
    if (mySectorA != nullptr) {
        found = Inputs::lookUpTwoKeys(mySectorA->getTable(), width, length, a);
    }
    if (mySectorB != nullptr) {
        found = Inputs::lookUpTwoKeys(mySectorB->getTable(), width, length, b);
    }
    // Weight 0 gives sector A alone and 1 gives B: a = 1.0, b = 1.4 and weight 0.25 make 1.1.
    // Where both sectors are the same, the weight cancels out.
    aFactor = a + myWeight * (b - a);
    if (Inputs::isInfoTraced()) {
        Inputs::traceInfo("CSwcTTShifterStrategyDependingOnDirectionAndScalings::adjustThreadTension( ScaleX = " +
                          Inputs::number(width) + ", ScaleY = " + Inputs::number(length) +
                          " ) factor = " + Inputs::number(aFactor));
    }
    return found;
}

bool CSwcTTShifterStrategyDependingOnDirectionAndScalings::adjustThreadTension(double& /*aValue*/, double& aFactor)
{
    return computeFactor(aFactor);
}

bool CSwcTTShifterStrategyDependingOnDirectionAndScalings::applyThreadTension(PARI::CParameterRef& aParameter)
{
    const PARI::CParameterRef tension = Inputs::getCurrentParameter(Inputs::kSewThreadTension);
    if (!tension) {
        return false;
    }
    double factor = 0.0;
    const bool found = computeFactor(factor);
    Inputs::setAxisEmphasis(static_cast<float>(factor));
    double defaultTension = 0.0;
    // The base is the current tension's default, not that of `aParameter`, so with two separate
    // parameters repeated calls do not multiply the factor up. A default of 4.0 and factor 1.1
    // give 4.4.
    if (aParameter && Inputs::getLayerValue(tension, PARI::kLayerDefault, defaultTension)) {
        aParameter->setDefault(new PARI::CVariant(static_cast<float>(defaultTension * factor)));
    }
    return found;
}

void CSwcTTShifterStrategyDependingOnDirectionAndScalings::describe(SERI::ISerContext& /*context*/)
{
    // Nothing of its own is stored.
}

}  // namespace SWC
