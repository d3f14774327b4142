// The sewing motion's set of thread-tension strategies: one of each, the shifter chosen by name, the main strategy chosen by pattern kind and the directional one by parameter, and the per-stitch tension through them.
#pragma once

#include "PARI/CParameter.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace SWC {

class CSwcConfiguration;
class CSwcTTShifterStrategyDependingOnDirectionAndScalings;
class CSwcTTShifterStrategyDependingOnDirectionOnly;
class CSwcTTShifterStrategyDependingOnOffsetX;
class CSwcTTShifterStrategyRegularPracticalStitchPattern;
class ISwcTTShifterStrategyDirectionalSewing;
class ISwcThreadTensionShifter;
class ISwcThreadTensionStrategy;

// Made with the sewing configuration and used on the sewing controller's
// owner thread only. The main strategy is the shifter named by the
// configuration's "DefaultThreadTensionShifter" unless the pattern kind
// (parameter 391) picks a scale-controlled or the regular practical one.
class CSwcThreadTensionStrategies {
public:
    // The main-strategy values of parameter 391 and the directional ones of 402.
    enum EMainStrategy : std::int32_t {
        kStepStitch = 1,
        kScaleXOnlyPractical = 2,
        kDecorative = 3,
        kRegularPractical = 4,
    };
    enum EDirectionalStrategy : std::int32_t {
        kDirectionOnly = 4,
        kDirectionAndScalings = 5,
    };

    explicit CSwcThreadTensionStrategies(const CSwcConfiguration* configuration);
    ~CSwcThreadTensionStrategies();
    CSwcThreadTensionStrategies(const CSwcThreadTensionStrategies&) = delete;
    CSwcThreadTensionStrategies& operator=(const CSwcThreadTensionStrategies&) = delete;

    // The shifter of that selection name, compared exactly; null for any other.
    ISwcThreadTensionShifter* findShifter(const std::string& name) const;
    // Loads the stored tables of the regular practical, offset-X and the two
    // directional strategies; true only when all four succeed.
    bool initializeTables();

    // Selects the configured shifter again (with the configured emphasis),
    // then by `aStrategy` (parameter 391, may be empty) the main strategy,
    // and refreshes it.
    void selectMainStrategy(const PARI::CParameterRef& aStrategy);
    // By parameter 402's value, when the parameter store allows directional
    // strategies (565); hands it the current orientation angle (334).
    void selectDirectionalStrategy(std::int32_t aValue);
    // A changed orientation angle (334 or 338) for the directional strategy.
    void setDirection(const PARI::CParameterRef& aParameter);

    // The per-stitch notifications for the main strategy.
    void notifyNewNeedlePosition(float aOldPosition, float aNewPosition);
    void notifyNewThreadConsumption(float aConsumptionMm);
    // The tension value and factor through the main and the directional
    // strategy; true only when there is one and every one asked answered true.
    bool adjustThreadTension(double& aValue, double& aFactor);

    ISwcThreadTensionStrategy* getMainStrategy() const { return myMainStrategy; }
    ISwcTTShifterStrategyDirectionalSewing* getDirectionalStrategy() const { return myDirectionalStrategy; }
    ISwcThreadTensionShifter& getDecorative() const { return *myDecorative; }
    ISwcThreadTensionShifter& getScaleXOnlyPractical() const { return *myScaleXOnlyPractical; }
    ISwcThreadTensionShifter& getStepStitch() const { return *myStepStitch; }
    CSwcTTShifterStrategyRegularPracticalStitchPattern& getRegularPractical() const { return *myRegularPractical; }
    CSwcTTShifterStrategyDependingOnOffsetX& getOffsetX() const { return *myOffsetX; }
    CSwcTTShifterStrategyDependingOnDirectionOnly& getDirectionOnly() const { return *myDirectionOnly; }
    CSwcTTShifterStrategyDependingOnDirectionAndScalings& getDirectionAndScalings() const
    {
        return *myDirectionAndScalings;
    }

private:
    struct SNamedShifter {
        const char* name;
        std::unique_ptr<ISwcThreadTensionShifter> shifter;
    };

    const CSwcConfiguration* myConfiguration;
    std::vector<SNamedShifter> myNamedShifters;
    std::unique_ptr<ISwcThreadTensionShifter> myDecorative;
    std::unique_ptr<ISwcThreadTensionShifter> myScaleXOnlyPractical;
    std::unique_ptr<ISwcThreadTensionShifter> myStepStitch;
    std::unique_ptr<CSwcTTShifterStrategyRegularPracticalStitchPattern> myRegularPractical;
    std::unique_ptr<CSwcTTShifterStrategyDependingOnOffsetX> myOffsetX;
    std::unique_ptr<CSwcTTShifterStrategyDependingOnDirectionOnly> myDirectionOnly;
    std::unique_ptr<CSwcTTShifterStrategyDependingOnDirectionAndScalings> myDirectionAndScalings;
    ISwcThreadTensionStrategy* myMainStrategy{nullptr};
    ISwcTTShifterStrategyDirectionalSewing* myDirectionalStrategy{nullptr};
};

}  // namespace SWC
