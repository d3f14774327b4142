// The combination suppliers of single and combination mode and the connecting-stitches editor, as far as they are built: a supplier holds one combination.
#pragma once

#include "USPModel/ElementRefs.h"

#include "PARI/CParameter.h"

#include <cstdint>

namespace USPI {
class IUniversalSewingProcessorUserCB;
}

namespace USP {

class CElementTreePacker;
class CProcessor;
class IElementTreeEditor;
class IStitchManager;
class IUspManager;

// Loads no stitch and stores nothing yet; the combination it holds is the
// one last given to it.
class CSwcCombinationSupplier {
public:
    CSwcCombinationSupplier(IStitchManager& stitchManager, CProcessor& processor, IElementTreeEditor& editor,
                            CElementTreePacker& packer);
    virtual ~CSwcCombinationSupplier() = default;
    CSwcCombinationSupplier(const CSwcCombinationSupplier&) = delete;
    CSwcCombinationSupplier& operator=(const CSwcCombinationSupplier&) = delete;

    void setCombination(const CElementRef& combination);
    void getCombination(CElementRef& combination) const { combination = myCombination; }
    // The editor's combination, after giving it this supplier's when it had none.
    void getOrCreateCombination(CElementRef& combination);
    // A deep copy of `templateCombination`; empty without one.
    void createCombination(const CElementRef& templateCombination, CElementRef& combination, std::int32_t unused);
    // No stitch can be loaded yet: traced "Selected Stitch not found" and empty.
    void loadStitch(CElementRef& combination, std::int32_t stitchNumber, bool flag);
    std::int32_t getCombinationObjectId() const;
    bool isCombinationEmpty() const;

    // Layer `layer` of the whole tree (or the current pattern's) cleared in the processor.
    void clearParameterLayer(std::int32_t layer, bool actualPatternOnly, std::int32_t unused);
    void resetParameterLayer(std::int32_t /*layer*/, const CElementRef& /*combination*/) {}
    // The walk moved to the numbers, when the processor holds a processed combination.
    bool finishEditing(std::int32_t pattern, std::int32_t segment, std::int32_t action);
    bool loadAndInsertPattern(std::int32_t a, std::int32_t patternIndex,
                              USPI::IUniversalSewingProcessorUserCB* userCallback, std::int32_t unused);
    std::int32_t transferPatternOffsets(std::int32_t a, std::int32_t patternIndex,
                                        USPI::IUniversalSewingProcessorUserCB* userCallback);
    // The pattern at the index taken out of the held combination.
    bool removePatternFromCombination(std::int32_t patternIndex, USPI::IUniversalSewingProcessorUserCB* userCallback,
                                      std::int32_t unused);
    bool saveCombination() { return false; }
    bool saveSettings() { return false; }
    bool saveParameterLayerTempToUser();

protected:
    IStitchManager& myStitchManager;
    CProcessor& myProcessor;
    IElementTreeEditor& myEditor;
    CElementTreePacker& myPacker;
    CElementRef myCombination;
};

class CSwcCombinationSupplierSingleMode : public CSwcCombinationSupplier {
public:
    using CSwcCombinationSupplier::CSwcCombinationSupplier;
};

class CSwcCombinationSupplierCombiMode : public CSwcCombinationSupplier {
public:
    using CSwcCombinationSupplier::CSwcCombinationSupplier;
};

// Adds no connecting stitches yet: its passes change nothing.
class CSwcEditorConnectingStitches {
public:
    CSwcEditorConnectingStitches(CSwcCombinationSupplier& supplier, IStitchManager& stitchManager, IUspManager& root)
        : mySupplier(supplier), myStitchManager(stitchManager), myRoot(root)
    {
    }

    // True.
    bool execute(const CElementRef& combination);
    // False, nothing changed, no pattern touched.
    bool changeParameter(const PARI::CParameterRef& parameter, bool& combinationChanged, std::int32_t& firstPattern,
                         std::int32_t& secondPattern);
    // No partner: true with -1.
    bool findPartnerPattern(std::int32_t patternIndex, std::int32_t& partnerIndex);
    CElementRef getCombination();

private:
    CSwcCombinationSupplier& mySupplier;
    IStitchManager& myStitchManager;
    IUspManager& myRoot;
};

}  // namespace USP
