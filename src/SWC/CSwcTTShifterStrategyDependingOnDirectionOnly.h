// The thread-tension factor by the sewing direction alone, from the stored table "SWC_TTADirectionFactor" over the orientation angle.
#pragma once

#include "SWC/ISwcTTShifterStrategyDirectionalSewing.h"

#include "SERI/IComplexType.h"

#include <memory>

namespace PDU {
class CValueCorrection;
}

namespace SWC {

// Reads the pattern's and the combination's angles itself at each stitch,
// so `setDirection` is ignored.
class CSwcTTShifterStrategyDependingOnDirectionOnly : public SERI::IComplexType,
                                                      public ISwcTTShifterStrategyDirectionalSewing {
public:
    static constexpr const char* kClassName = "SWC_TTADirectionFactor";

    explicit CSwcTTShifterStrategyDependingOnDirectionOnly(const CSwcConfiguration* configuration);
    ~CSwcTTShifterStrategyDependingOnDirectionOnly() override;

    // Writes the factor of the angle 334 + 338 (brought within ±360).
    bool adjustThreadTension(double& aValue, double& aFactor) override;
    bool initializeTables() override;
    // The table at the key; nothing calls it.
    void getDirectionFactor(double aKey, double& aValue) override;
    void setDirection(const PARI::CParameterRef& aParameter) override;

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    std::uint16_t getObjectId() const override { return myObjectId; }
    void setObjectId(std::uint16_t objectId) override { myObjectId = objectId; }

private:
    std::unique_ptr<PDU::CValueCorrection> myTable;
};

}  // namespace SWC
