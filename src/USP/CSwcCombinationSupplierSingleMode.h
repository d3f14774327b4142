// The supplier of single mode: sews one stored combination and keeps the user's settings per combination.
#pragma once

#include "USP/CSwcCombinationSupplier.h"

#include <cstdint>
#include <map>
#include <memory>

namespace USP {

class CPropertyStream;

// The TEMP layer of every combination sewn is kept in memory under the
// combination's object id; the USER layer goes to the persistence store as
// a "PropertyStream", so a combination comes back with the user's settings.
class CSwcCombinationSupplierSingleMode : public CSwcCombinationSupplier {
public:
    // How long `saveSettings` waits for the persistence store's confirmation.
    static constexpr int kStoreTimeoutMs = 10000;

    CSwcCombinationSupplierSingleMode(IStitchManager& stitchManager, CProcessor& processor, IElementTreeEditor& editor,
                                      CElementTreePacker& packer);
    ~CSwcCombinationSupplierSingleMode() override;

    void clearParameterLayer(std::int32_t layer, bool actualPatternOnly, std::int32_t x) override;
    std::int32_t clearParameterLayerOfActualPattern(std::int32_t layer, std::int32_t x) override;
    void setCombination(const CElementRef& combination) override;
    CElementRef loadCombination(SDDI::CDeviceCatalogReader& reader, bool makeActive) override;
    CElementRef getCombinationCopy() override { return myActiveCombination; }
    CElementRef getCombination() override { return myActiveCombination; }
    bool isEmpty() override;
    bool loadCombinationAndReplacePattern(SDDI::CDeviceCatalogReader& reader, std::int32_t patternIdx,
                                          USPI::IUniversalSewingProcessorUserCB* userCallback) override;
    void resetSettings(std::int32_t x) override;
    void notifyRewind(std::int32_t p, std::int32_t s, std::int32_t a) override;
    void saveCombination(SDDI::CDeviceCatalogWriter* writer) override;
    void saveSettings() override;

    // Whether TEMP settings are kept in memory for the object id.
    bool hasStoredSettings(std::uint16_t objectId) const { return myStoredSettings.count(objectId) != 0; }

private:
    // The packed tree's TEMP layer kept under the packer's object id.
    void storeSettings();
    void applyStoredSettings();
    void loadUserSettings();
    // The packed tree's USER layer into the persistence store.
    bool persistUserSettings();
    // The packer holds the combination under the combination's own id.
    void holdInPacker(const CElementRef& combination);

    std::map<std::uint16_t, std::unique_ptr<CPropertyStream>> myStoredSettings;
};

}  // namespace USP
