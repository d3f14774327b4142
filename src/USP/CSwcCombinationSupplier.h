// The common base of the sewing side's combination suppliers: keeps the active combination and changes it through named edit commands.
#pragma once

#include "USPModel/ElementRefs.h"

#include "PARI/CParameter.h"

#include <cstdint>
#include <string>
#include <vector>

namespace PLAI {
class IPersistenceMGR;
}

namespace SDDI {
class CDeviceCatalogReader;
class CDeviceCatalogWriter;
}  // namespace SDDI

namespace USPI {
class IUniversalSewingProcessorUserCB;
}

namespace USP {

class CElementTreePacker;
class CProcessor;
class IElementTreeEditor;
class IStitchManager;

// Every change of the tree goes through the tree editor as a named command,
// so its observers (undo and redo, the processor) see it. Runs on the thread
// of the facade's caller; no locks.
class CSwcCombinationSupplier {
public:
    using ParameterList = std::vector<PARI::CParameterRef>;

    CSwcCombinationSupplier(IStitchManager& stitchManager, CProcessor& processor, IElementTreeEditor& editor,
                            CElementTreePacker& packer);
    virtual ~CSwcCombinationSupplier();
    CSwcCombinationSupplier(const CSwcCombinationSupplier&) = delete;
    CSwcCombinationSupplier& operator=(const CSwcCombinationSupplier&) = delete;

    virtual void addProperty(const PARI::CParameterRef& parameter, std::int32_t p, std::int32_t s, std::int32_t a);
    virtual void clearParameterLayer(std::int32_t layer, bool actualPatternOnly, std::int32_t x) = 0;
    virtual std::int32_t clearParameterLayerOfActualPattern(std::int32_t layer, std::int32_t x) = 0;
    virtual void setCombination(const CElementRef& combination) = 0;
    // Null when the reader fails.
    virtual CElementRef loadCombination(SDDI::CDeviceCatalogReader& reader, bool makeActive) = 0;
    virtual CElementRef getCombinationCopy() = 0;
    // The combination the supplier works on.
    virtual CElementRef getCombination() = 0;
    // The tree editor's combination after `resetToDefaults`.
    virtual CElementRef newCombination();
    virtual void getName(std::string& name);
    // A copy of the combination's pattern at `index`; false without one.
    virtual bool clonePattern(const CElementRef& combination, CElementRef& pattern, std::int32_t index);
    // The pattern at `index` of the tree the packer holds; false without one.
    virtual bool getPackedPattern(CElementTreePacker* packer, CElementRef& pattern, std::int32_t index);
    virtual void insertElement(const CElementRef& element, std::int32_t position);
    virtual bool isEmpty() = 0;
    // Inserts the patterns of a stored combination after `patternIdx` and
    // reloads the combination; `parameters` replace the inserted first
    // patterns' parameters of the same ids. False when the reader gave no
    // combination.
    virtual bool loadAndInsertPattern(SDDI::CDeviceCatalogReader& reader, std::int32_t patternIdx,
                                      USPI::IUniversalSewingProcessorUserCB* userCallback,
                                      const ParameterList& parameters);
    virtual bool loadCombinationAndReplacePattern(SDDI::CDeviceCatalogReader& reader, std::int32_t patternIdx,
                                                  USPI::IUniversalSewingProcessorUserCB* userCallback) = 0;
    virtual bool removePattern(std::int32_t idx);
    virtual bool removePatternFromCombination(std::int32_t idx, USPI::IUniversalSewingProcessorUserCB* userCallback,
                                              bool noReload);
    virtual void removeProperty(const PARI::CParameterRef& parameter, std::int32_t p, std::int32_t s, std::int32_t a);
    virtual void resetSettings(std::int32_t /*x*/) {}
    virtual void notifyRewind(std::int32_t p, std::int32_t s, std::int32_t a) = 0;
    virtual void saveCombination(SDDI::CDeviceCatalogWriter* writer) = 0;
    virtual void saveSettings() = 0;
    virtual void removeElement(std::int32_t p, std::int32_t s, std::int32_t a);
    virtual void selectIndexedElement(std::int32_t p, std::int32_t s, std::int32_t a);
    virtual void removePatternsFrom(std::int32_t n);
    // An empty combination with the five combination properties.
    virtual void resetToDefaults();
    virtual void resetEditor();

    // The object id of `getCombinationCopy`'s combination; 0 without one.
    std::uint16_t getCombinationId();
    bool saveParameterLayerTempToUser();
    // After every insertion and removal: the combination's orientation and
    // distortion exist exactly while it has patterns.
    void checkCombinationProperties();
    // The pattern's and its segments' offsets X negated.
    void mirrorPattern(const CElementRef& pattern);

    // ---- Kept for the stitch manager ----
    // A deep copy of `templateCombination`; empty without one.
    void createCombination(const CElementRef& templateCombination, CElementRef& combination, std::int32_t unused);
    // Stitches cannot be looked up by number yet: traced "Selected Stitch not found" and empty.
    void loadStitch(CElementRef& combination, std::int32_t stitchNumber, bool flag);
    void resetParameterLayer(std::int32_t /*layer*/, const CElementRef& /*combination*/) {}
    // The walk moved to the numbers, when the processor holds a processed combination.
    bool finishEditing(std::int32_t pattern, std::int32_t segment, std::int32_t action);
    std::int32_t transferPatternOffsets(std::int32_t a, std::int32_t patternIndex,
                                        USPI::IUniversalSewingProcessorUserCB* userCallback);

    // The persistence store used for property streams; by default the
    // program's one (none in tests that set none).
    void setPersistence(PLAI::IPersistenceMGR* persistence) { myPersistence = persistence; }
    PLAI::IPersistenceMGR* getPersistence() const;

protected:
    // The text of "Selected Stitch not found", "Combination save failed", ...
    // raised as `CVXK_DataNotFound` at level 1.
    void raiseDataNotFound(const char* text);
    bool applyEditCommand(const std::string& name, const class CArgumentMap& arguments);

    CElementRef myActiveCombination;
    CElementRef myModeCombination;
    IElementTreeEditor& myEditor;
    CElementTreePacker& myPacker;
    CProcessor& myProcessor;
    IStitchManager& myStitchManager;
    PLAI::IPersistenceMGR* myPersistence{nullptr};
};

}  // namespace USP
