// The stitch manager's view for the facade.
#pragma once

#include "USPModel/ElementRefs.h"

#include "PARI/CParameter.h"

#include <cstdint>

namespace SDDI {
// Declaring the two catalog classes is enough here because they appear only as reference
// parameters; a source file that calls their methods has to include the full definitions.
class CDeviceCatalogReader;
class CDeviceCatalogWriter;
}  // namespace SDDI

namespace PARI {
class IParameterSet;
}

namespace USP {

// The facade's requests to the stitch manager pass through this abstract type. Where an operation
// returns bool or a number, that is the caller's direct answer; the void operations give none.
class IUspStitchManager {
public:
    virtual ~IUspStitchManager() = default;
    virtual bool applyConnectingStitchParameter(const PARI::CParameterRef& parameter) = 0;
    // The combination is a non-const reference, so the call can make the caller's own reference
    // point to another element. Keep a copy if the original is needed afterwards.
    virtual bool applyElongationAndDensity(CElementRef& combination, std::int32_t patternIndex, bool processFlag) = 0;
    virtual void clearParameterLayer(std::int32_t layer, bool actualPatternOnly) = 0;
    virtual void resetParameterLayer(std::int32_t layer, const CElementRef& combination) = 0;
    virtual void deselectCombination(bool processFlag) = 0;
    virtual bool generateSidewaysMotionForSelected() = 0;
    virtual void switchToCombiMode() = 0;
    virtual void switchToSingleMode() = 0;
    virtual std::int32_t getCombinationObjectId() = 0;
    virtual bool isCombinationEmpty() = 0;
    // The reader is passed non-const, so its state may differ after the call; this also holds for
    // the two loads that follow.
    virtual bool loadAndInsertPattern(SDDI::CDeviceCatalogReader& reader, std::int32_t patternIndex) = 0;
    virtual bool loadCombinationAndReplacePattern(SDDI::CDeviceCatalogReader& reader, std::int32_t patternIndex) = 0;
    virtual bool loadNewCombinationFrom(SDDI::CDeviceCatalogReader& reader) = 0;
    virtual std::int32_t transferPatternOffsets(std::int32_t a, std::int32_t patternIndex) = 0;
    virtual bool selectStitch(std::int32_t stitchNumber) = 0;
    virtual bool reprocessSupplierCombination() = 0;
    virtual bool reprocessSelectedCombination() = 0;
    // 0 without a user.
    virtual std::int32_t removePatternFromCombination(std::int32_t patternIndex) = 0;
    virtual bool finishEditing(std::int32_t pattern, std::int32_t segment, std::int32_t action) = 0;
    virtual void saveCombination(SDDI::CDeviceCatalogWriter& writer) = 0;
    virtual void saveSettings() = 0;
    virtual void resetSettings(std::int32_t x) = 0;
    virtual void clearParameterLayerOfActualPattern(std::int32_t layer, std::int32_t x) = 0;
    virtual void notifyRewind(std::int32_t pattern, std::int32_t segment, std::int32_t action) = 0;
    virtual bool saveParameterLayerTempToUser() = 0;
    virtual bool compileFreeSecuringStitch() = 0;
    virtual bool compileSecuringStitch() = 0;
    // An implementation has to override this and the overload with a parameter set, as both are
    // pure. Declaring just one would also hide the other in calls made through the derived type.
    virtual bool overrideSecuringStitchDataForFunctionChain() = 0;
    virtual bool overrideSecuringStitchDataForFunctionChain(const PARI::IParameterSet& parameters) = 0;
    virtual void saveCombinationAsExp(bool useDedicatedName) = 0;
};

}  // namespace USP
