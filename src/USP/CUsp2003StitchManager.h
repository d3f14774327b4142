// Chooses what one processor sews: selects, loads, prepares and deselects combinations, and owns the combination suppliers.
#pragma once

#include "USP/CCombinationPreparer.h"
#include "USP/CMsgUSPCombination.h"
#include "USP/IStitchManager.h"
#include "USP/IUspStitchManager.h"
#include "USP/SwcCombinationSuppliers.h"

#include <cstdint>
#include <memory>

namespace USPI {
class IUniversalSewingProcessorUserCB;
}

namespace USP {

class CElementTreePacker;
class CProcessor;
class CUniversalSewingProcessorCB;
class IElementFactory;
class IElementTreeEditor;
class IErrorManager;
class IUspManager;

// Every operation runs on the thread of the facade's caller; a call on the
// user callback is skipped while none is registered. Elements given in are
// shared through their counts. The utility stitches (securing, tie-up and
// the template of a new combination) are not loaded yet: their getters
// answer empty.
class CUsp2003StitchManager : public IUspStitchManager, public IStitchManager {
public:
    CUsp2003StitchManager(CUniversalSewingProcessorCB& userCallbackHolder, IUspManager& root);
    ~CUsp2003StitchManager() override;
    CUsp2003StitchManager(const CUsp2003StitchManager&) = delete;
    CUsp2003StitchManager& operator=(const CUsp2003StitchManager&) = delete;

    // Only the shared processor's stitch manager listens to the combinations
    // other processors and hosts publish, and only on a framework thread
    // other than the main one: the messages are delivered on the thread
    // that calls this.
    void listenToCombinations();
    bool isListening() const { return myCombinationReceiver != nullptr; }
    // A combination its own processor published is ignored; another one is
    // loaded as a copy of its own, so no two processors share a tree.
    void onMsgUSPCombination(const CMsgUSPCombination& message);

    // ---- IUspStitchManager ----
    bool applyConnectingStitchParameter(const PARI::CParameterRef& parameter) override;
    // Elongation and density change nothing yet.
    bool applyElongationAndDensity(const CElementRef& combination, std::int32_t patternIndex,
                                   bool processFlag) override;
    // Keeps the pattern offsets (382, 383) of the current position.
    void clearParameterLayer(std::int32_t layer, bool actualPatternOnly) override;
    void resetParameterLayer(std::int32_t layer, const CElementRef& combination) override;
    void deselectCombination(bool processFlag) override;
    bool generateSidewaysMotionForSelected() override;
    void switchToCombiMode() override;
    void switchToSingleMode() override;
    std::int32_t getCombinationObjectId() override;
    bool isCombinationEmpty() override;
    void loadAndInsertPattern(SDDI::CDeviceCatalogReader& reader, std::int32_t patternIndex) override;
    bool loadCombinationAndReplacePattern(SDDI::CDeviceCatalogReader& reader, std::int32_t patternIndex) override;
    std::int32_t transferPatternOffsets(std::int32_t a, std::int32_t patternIndex) override;
    bool selectStitch(std::int32_t stitchNumber) override;
    bool reprocessSupplierCombination() override;
    bool reprocessSelectedCombination() override;
    std::int32_t removePatternFromCombination(std::int32_t patternIndex) override;
    bool finishEditing(std::int32_t pattern, std::int32_t segment, std::int32_t action) override;
    void saveCombination(SDDI::CDeviceCatalogWriter& writer) override;
    void saveSettings() override;
    void resetSettings(std::int32_t x) override;
    void clearParameterLayerOfActualPattern(std::int32_t layer, std::int32_t x) override;
    void notifyRewind(std::int32_t pattern, std::int32_t segment, std::int32_t action) override;
    bool saveParameterLayerTempToUser() override;

    // ---- IStitchManager ----
    void quitEditing() override;
    USPI::IUniversalSewingProcessorUserCB* getUserCallback() override;
    CElementRef getHeldCombination() override { return {}; }
    CElementRef createNewCombination() override;
    bool hasNeedleBarClutch() override;
    bool loadCombination(const CElementRef& combination, USPI::IUniversalSewingProcessorUserCB* userCallback,
                         std::int32_t patternIndex, bool processFlag) override;
    bool selectCombination(const CElementRef& combination, bool processFlag) override;

    virtual bool reselectCombination(const CElementRef& combination, bool processFlag);
    virtual bool selectStitchFor(std::int32_t stitchNumber, USPI::IUniversalSewingProcessorUserCB* userCallback);
    CUniversalSewingProcessorCB& getUserCallbackHolder() { return itsCUniversalSewingProcessorCB; }

    // ---- Preparation of a loaded combination ----
    // The chain of steps before a combination is selected; stops at the
    // first step that fails.
    bool prepareCombination(const CElementRef& combination, std::int32_t patternIndex, bool processFlag);
    bool checkAndNormalizeCombination(const CElementRef& combination, std::int32_t patternIndex);
    bool applyPatternResize(const CElementRef& combination, std::int32_t patternIndex);
    bool generateSidewaysMotion(const CElementRef& combination);
    void moveSegmentStartOffsets(AElement& pattern) { myPreparer.moveSegmentStartOffsets(pattern); }
    bool applyElongationAndDensity() { return true; }
    bool applyElongation(const CElementRef& /*combination*/) { return true; }

    // ---- What the command supply uses ----
    std::int32_t getRequestedPatternIndex() const { return myRequestedPatternIndex; }
    CElementRef getInLineSecuringStitch() const { return myInLineSecuringStitch; }
    CElementRef getOnPositionSecuringStitch() const { return myOnPositionSecuringStitch; }
    CElementRef getTieUpStitch1() const { return myTieUpStitch1; }
    CElementRef getTieUpStitch2() const { return myTieUpStitch2; }
    CElementRef getTieUpStitch3() const { return myTieUpStitch3; }
    CElementRef getTieUpStitch4() const { return myTieUpStitch4; }
    CSwcCombinationSupplier& getCurrentSupplier() { return *myCurrentSupplier; }
    CSwcCombinationSupplierSingleMode& getSingleModeSupplier() { return *mySingleModeSupplier; }
    CSwcCombinationSupplierCombiMode& getCombiModeSupplier() { return *myCombiModeSupplier; }
    // The utility stitches are not loaded from storage yet: the securing
    // combinations are the ones given here.
    void setSecuringStitches(const CElementRef& inLine, const CElementRef& onPosition)
    {
        myInLineSecuringStitch = inLine;
        myOnPositionSecuringStitch = onPosition;
    }

private:
    class CCombinationReceiver;

    bool activateCombination(const CElementRef& combination, bool processFlag);

    CUniversalSewingProcessorCB& itsCUniversalSewingProcessorCB;
    CElementRef myNewCombinationTemplate;
    std::int32_t myRequestedPatternIndex{-1};
    CElementRef myInLineSecuringStitch;
    CElementRef myOnPositionSecuringStitch;
    CElementRef myTieUpStitch1;
    CElementRef myTieUpStitch2;
    CElementRef myTieUpStitch3;
    CElementRef myTieUpStitch4;
    IUspManager& myRoot;
    IElementFactory& myElementFactory;
    IElementTreeEditor& myEditor;
    CElementTreePacker& myPacker;
    IErrorManager& myErrorManager;
    CProcessor& myProcessor;
    CCombinationPreparer myPreparer;
    std::unique_ptr<CSwcCombinationSupplierCombiMode> myCombiModeSupplier;
    std::unique_ptr<CSwcCombinationSupplierSingleMode> mySingleModeSupplier;
    CSwcCombinationSupplier* myCurrentSupplier{nullptr};
    std::unique_ptr<CCombinationReceiver> myCombinationReceiver;
};

}  // namespace USP
