/*
 * Builds one object of every thread-tension strategy up front and then only moves two non-owning
 * pointers among them: one for the main strategy, one for the directional strategy. The select
 * methods set these pointers from configuration, parameter values and store switches. The
 * per-stitch notifications go to the main strategy alone, while the tension adjustment runs
 * through the main strategy and then the directional one. A null pointer means that the role is
 * empty, and calls for it are dropped.
 */
#include "SWC/CSwcThreadTensionStrategies.h"
#include "SWC/SwcParamIds.h"

#include "SWC/CSwcConfiguration.h"
#include "SWC/CSwcTTShifterScaleControlledStrategies.h"
#include "SWC/CSwcTTShifterStrategyDependingOnDirectionAndScalings.h"
#include "SWC/CSwcTTShifterStrategyDependingOnDirectionOnly.h"
#include "SWC/CSwcTTShifterStrategyDependingOnOffsetX.h"
#include "SWC/CSwcTTShifterStrategyRegularPracticalStitchPattern.h"
#include "SWC/CSwcThreadTensionInputs.h"
#include "SWC/CSwcThreadTensionShifters.h"

#include "TCSI/Assert.h"

namespace SWC {

namespace {

using Inputs = CSwcThreadTensionInputs;

}  // namespace

CSwcThreadTensionStrategies::CSwcThreadTensionStrategies(const CSwcConfiguration* configuration)
    : myConfiguration(configuration)
{
    // Stands ahead of the first shifter because every strategy below is built with this same
    // pointer, and the select methods read it again later.
    TCSI::check(configuration != nullptr, "CSwcThreadTensionStrategies", 10);
    // The literals in this list are the lookup keys that findShifter compares with the configured
    // name. They lack the "CSwc" of the class names, and changing one makes a configuration that
    // uses it find no shifter.
    myNamedShifters.push_back(
        {"TTSNeedlePositionControlled", std::make_unique<CSwcTTSNeedlePositionControlled>(configuration)});
    myNamedShifters.push_back({"TTSPelvoStrategyNeedleStrokeControlled",
                               std::make_unique<CSwcTTSPelvoStrategyNeedleStrokeControlled>(configuration)});
    myNamedShifters.push_back(
        {"TTSSignedNeedleStrokeControlled", std::make_unique<CSwcTTSSignedNeedleStrokeControlled>(configuration)});
    myNamedShifters.push_back(
        {"TTSUnsignedNeedleStrokeControlled", std::make_unique<CSwcTTSUnsignedNeedleStrokeControlled>(configuration)});
    myNamedShifters.push_back({"TTShifterEmpiricalStrategyNeedleStrokeControlled",
                               std::make_unique<CSwcTTShifterEmpiricalStrategyNeedleStrokeControlled>(configuration)});
    myNamedShifters.push_back({"TTShifterEmpiricalStrategyScaleXControlled",
                               std::make_unique<CSwcTTShifterEmpiricalStrategyScaleXControlled>(configuration)});
    myNamedShifters.push_back(
        {"TTShifterEmpiricalStrategyThreadConsumptionControlled",
         std::make_unique<CSwcTTShifterEmpiricalStrategyThreadConsumptionControlled>(configuration)});
    myDecorative = std::make_unique<CSwcTTShifterStrategyDecorativeStitchPattern>(configuration);
    myScaleXOnlyPractical = std::make_unique<CSwcTTShifterStrategyScaleXOnlyPracticalStitchPattern>(configuration);
    myStepStitch = std::make_unique<CSwcTTShifterStrategyScaleYOnlyStepStitchPattern>(configuration);
    myRegularPractical = std::make_unique<CSwcTTShifterStrategyRegularPracticalStitchPattern>(configuration);
    myOffsetX = std::make_unique<CSwcTTShifterStrategyDependingOnOffsetX>(configuration);
    myDirectionOnly = std::make_unique<CSwcTTShifterStrategyDependingOnDirectionOnly>(configuration);
    myDirectionAndScalings = std::make_unique<CSwcTTShifterStrategyDependingOnDirectionAndScalings>(configuration);
}

// Defaulted here and not in the header, because the unique_ptr members need the complete strategy
// classes to delete them, and the header only forward-declares those.
CSwcThreadTensionStrategies::~CSwcThreadTensionStrategies() = default;

// The result stays owned by the list and lives as long as this object. The comparison is
// case-sensitive, and an unknown name is an ordinary outcome that callers handle as null.
ISwcThreadTensionShifter* CSwcThreadTensionStrategies::findShifter(const std::string& name) const
{
    for (const SNamedShifter& named : myNamedShifters) {
        if (name == named.name) {
            return named.shifter.get();
        }
    }
    return nullptr;
}

bool CSwcThreadTensionStrategies::initializeTables()
{
    bool initialized = myRegularPractical->initializeTables();
    // The load stands to the left of && so that it runs even after an earlier one failed. If only
    // the first table fails, the other three are still loaded and the answer is false.
    initialized = myOffsetX->initializeTables() && initialized;
    initialized = myDirectionOnly->initializeTables() && initialized;
    initialized = myDirectionAndScalings->initializeTables() && initialized;
    return initialized;
}

void CSwcThreadTensionStrategies::selectMainStrategy(const PARI::CParameterRef& aStrategy)
{
    // The named shifter is the fallback, looked up again at each selection so that a changed
    // configuration name or emphasis takes effect. With an unknown name the fallback is null.
    ISwcThreadTensionShifter* named = findShifter(myConfiguration->getDefaultThreadTensionShifter());
    if (named != nullptr) {
        named->setEmphasis(myConfiguration->getDefaultThreadTensionShifterEmphasis());
    }
    myMainStrategy = named;
    double value = 0.0;
    // Without a value the switch is skipped and the named shifter stays. The cast below drops any
    // fraction, so 2.9 would select like 2.
    if (Inputs::getValue(aStrategy, value)) {
        switch (static_cast<std::int32_t>(value)) {
        case kStepStitch:
            // A known pattern kind whose strategy is disabled keeps the named shifter instead of
            // ending up with none. The next three cases follow the same rule.
            if (myConfiguration->getStepStitchTTShifterIsEnabled()) {
                myMainStrategy = myStepStitch.get();
            }
            break;
        case kScaleXOnlyPractical:
            if (myConfiguration->getPracticalStitchTTShifterIsEnabled()) {
                myMainStrategy = myScaleXOnlyPractical.get();
            }
            break;
        case kDecorative:
            if (myConfiguration->getDecorativeStitchTTShifterIsEnabled()) {
                myMainStrategy = myDecorative.get();
            }
            break;
        case kRegularPractical:
            if (Inputs::isStoreSwitchOn(Param::SEW_TT_STRATEGY_DEPENDING_ON_SL_SW_IS_ACTIV)) {
                // Runs before the strategy becomes the main one and therefore before the refresh
                // at the end.
                myRegularPractical->prepareScaling();
                myMainStrategy = myRegularPractical.get();
            }
            break;
        default:
            // A value outside 1 to 4 switches the main strategy off, the named shifter included.
            // So 3 with the decorative strategy disabled leaves the named shifter, whereas 0 or 7
            // leaves nothing.
            myMainStrategy = nullptr;
            break;
        }
    }
    if (myMainStrategy != nullptr) {
        // Comes after the whole choice so that just the strategy that will be used is refreshed.
        myMainStrategy->refresh();
    }
}

void CSwcThreadTensionStrategies::selectDirectionalStrategy(std::int32_t aValue)
{
    // Clearing first means that a switched-off store switch, or a value other than 4 and 5, drops
    // the earlier selection.
    myDirectionalStrategy = nullptr;
    if (Inputs::isStoreSwitchOn(Param::SEW_TT_STRATEGY_DEPENDING_ON_DIRECTIONAL_SEWING_IS_ACTIV)) {
        if (aValue == kDirectionOnly) {
            myDirectionalStrategy = myDirectionOnly.get();
        } else if (aValue == kDirectionAndScalings) {
            myDirectionalStrategy = myDirectionAndScalings.get();
        }
    }
    if (myDirectionalStrategy != nullptr) {
        // The newly selected strategy may have missed earlier angle changes, since setDirection
        // reaches the selected one alone. It therefore gets the current angle at once; an angle
        // without a value is not passed on.
        const PARI::CParameterRef angle = Inputs::getCurrentParameter(Inputs::kSewPatternOrientationAngle);
        if (PARI::isParameterValueSet(angle)) {
            myDirectionalStrategy->setDirection(angle);
        }
    }
}

void CSwcThreadTensionStrategies::setDirection(const PARI::CParameterRef& aParameter)
{
    // An angle that arrives while no directional strategy is selected is not stored here;
    // selectDirectionalStrategy reads the current one itself.
    if (myDirectionalStrategy != nullptr && PARI::isParameterValueSet(aParameter)) {
        myDirectionalStrategy->setDirection(aParameter);
    }
}

void CSwcThreadTensionStrategies::notifyNewNeedlePosition(float aOldPosition, float aNewPosition)
{
    if (myMainStrategy != nullptr) {
        myMainStrategy->notifyNewNeedlePosition(aOldPosition, aNewPosition);
    }
}

void CSwcThreadTensionStrategies::notifyNewThreadConsumption(float aConsumptionMm)
{
    if (myMainStrategy != nullptr) {
        myMainStrategy->notifyNewThreadConsumption(aConsumptionMm);
    }
}

// Both strategies work on the same two references, main first, so the directional one receives
// what the main one has left in them. With neither selected the arguments stay untouched.
bool CSwcThreadTensionStrategies::adjustThreadTension(double& aValue, double& aFactor)
{
    if (myMainStrategy == nullptr && myDirectionalStrategy == nullptr) {
        return false;
    }
    bool adjusted = true;
    if (myMainStrategy != nullptr) {
        adjusted = myMainStrategy->adjustThreadTension(aValue, aFactor) && adjusted;
    }
    if (myDirectionalStrategy != nullptr) {
        // Called before `adjusted` is tested, so the directional strategy still runs when the main
        // one answered false. A false result may therefore come with changed values.
        adjusted = myDirectionalStrategy->adjustThreadTension(aValue, aFactor) && adjusted;
    }
    return adjusted;
}

}  // namespace SWC
