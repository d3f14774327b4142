// The thread-tension factor by sewing direction and stitch size: blended between the two angle sectors around the direction, each a stored table of stitch width and length.
#pragma once

#include "SWC/CSwcTTAAngleSector.h"
#include "SWC/ISwcTTShifterStrategyDirectionalSewing.h"

#include "SERI/IComplexType.h"

#include <array>
#include <memory>

namespace SWC {

// The four main directions have 20° wide zones of their own sector; between
// them the factor blends linearly over 35°, so the diagonal sectors count
// alone only at exactly 45°, 135°, 225° and 315°. Angles are brought below
// 360° but negative ones are not brought into range (they count as 0°).
class CSwcTTShifterStrategyDependingOnDirectionAndScalings : public SERI::IComplexType,
                                                             public ISwcTTShifterStrategyDirectionalSewing {
public:
    // The class name is never stored; the sectors carry the values.
    static constexpr const char* kClassName = "Tut gar Nix   SWC_TTADirectionFactor";
    static constexpr double kDefaultWeight = 0.5;

    explicit CSwcTTShifterStrategyDependingOnDirectionAndScalings(const CSwcConfiguration* configuration);
    ~CSwcTTShifterStrategyDependingOnDirectionAndScalings() override;

    // Writes the factor a + weight × (b − a) of the two sectors' tables.
    bool adjustThreadTension(double& aValue, double& aFactor) override;
    // Makes and loads the eight sectors; sector 0 is both sectors then.
    bool initializeTables() override;
    // Not for use: asserts.
    void getDirectionFactor(double aKey, double& aValue) override;
    void setDirection(const PARI::CParameterRef& aParameter) override;
    // Sets the axis emphasis to the factor and the DEFAULT layer of
    // `aParameter` to the pattern's DEFAULT tension × the factor; nothing calls it.
    virtual bool applyThreadTension(PARI::CParameterRef& aParameter);

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    std::uint16_t getObjectId() const override { return myObjectId; }
    void setObjectId(std::uint16_t objectId) override { myObjectId = objectId; }

    // -1 while no sector is chosen.
    std::int32_t getSectorA() const { return mySectorA != nullptr ? mySectorA->getIndex() : -1; }
    std::int32_t getSectorB() const { return mySectorB != nullptr ? mySectorB->getIndex() : -1; }
    double getWeight() const { return myWeight; }

private:
    bool computeFactor(double& aFactor);

    double myWeight{kDefaultWeight};
    std::array<std::unique_ptr<CSwcTTAAngleSector>, CSwcTTAAngleSector::kSectorCount> mySectors;
    CSwcTTAAngleSector* mySectorA{nullptr};
    CSwcTTAAngleSector* mySectorB{nullptr};
};

}  // namespace SWC
