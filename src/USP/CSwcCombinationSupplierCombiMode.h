// The supplier of combination mode: builds a combination out of patterns taken from stored combinations.
#pragma once

#include "USP/CSwcCombinationSupplier.h"

#include <cstdint>
#include <string>

namespace USP {

// Works on the tree editor's combination; keeps its own and a name,
// "Combination-Mode" until a combination is set or loaded.
class CSwcCombinationSupplierCombiMode : public CSwcCombinationSupplier {
public:
    CSwcCombinationSupplierCombiMode(IStitchManager& stitchManager, CProcessor& processor, IElementTreeEditor& editor,
                                     CElementTreePacker& packer);

    void clearParameterLayer(std::int32_t layer, bool actualPatternOnly, std::int32_t x) override;
    std::int32_t clearParameterLayerOfActualPattern(std::int32_t layer, std::int32_t x) override;
    void setCombination(const CElementRef& combination) override;
    CElementRef loadCombination(SDDI::CDeviceCatalogReader& reader, bool makeActive) override;
    // The stored combination becomes the mode's combination; null, and the
    // mode's combination stays, when the reader serves none.
    CElementRef loadWholeCombination(SDDI::CDeviceCatalogReader& reader);
    CElementRef getCombinationCopy() override { return getCombination(); }
    CElementRef getCombination() override;
    void getName(std::string& name) override { name = myName; }
    bool isEmpty() override;
    bool loadCombinationAndReplacePattern(SDDI::CDeviceCatalogReader& reader, std::int32_t patternIdx,
                                          USPI::IUniversalSewingProcessorUserCB* userCallback) override;
    void notifyRewind(std::int32_t p, std::int32_t s, std::int32_t a) override;
    void saveCombination(SDDI::CDeviceCatalogWriter* writer) override;
    // Stores nothing: the settings of a built combination are not kept.
    void saveSettings() override;
    virtual void insertElementOnly(const CElementRef& element, std::int32_t position);
    virtual void setEditorCombination(const CElementRef& combination);

    // The mode's own combination (null until one is set, loaded or made).
    CElementRef getModeCombination() const { return myCombination; }
    // The mode's combination, a new default one when it has none.
    CElementRef getOrCreateModeCombination();

private:
    // Detaches the processor and gives the editor a new default combination.
    void startOver();

    std::string myName{"Combination-Mode"};
    CElementRef myCombination;
};

}  // namespace USP
