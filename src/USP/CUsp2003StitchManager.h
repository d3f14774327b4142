// Chooses what one processor sews: selects, loads, prepares and deselects combinations, and owns the combination suppliers.
#pragma once

#include "USP/CCombinationPreparer.h"
#include "USP/CExpExport.h"
#include "USP/CMsgUSPCombination.h"
#include "USP/CSecuringCompiler.h"
#include "USP/CSwcExpGenerator.h"
#include "USP/CUsp2003StitchManagerHelper.h"
#include "USP/ICombinationAvailableCB.h"
#include "USP/IStitchManager.h"
#include "USP/IUspStitchManager.h"
#include "USP/SwcCombinationSuppliers.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace PARI {
class IParameterSet;
}

namespace PLAI {
class IPersistenceMGR;
}

namespace USPI {
class IUniversalSewingProcessorUserCB;
}

namespace USP {

class CElementTreePacker;
class CProcessor;
class CUniversalSewingProcessorCB;
class IElementFactory;
class IElementTreeEditor;
class IElongationEditors;
class IErrorManager;
class ISwcExpGenerator;
class IUspManager;
class IUtilityStitchSource;

// Every operation runs on the thread of the facade's caller; a call on the
// user callback is skipped while none is registered. Elements given in are
// shared through their counts. The utility stitches (securing, tie-up and
// the template of a new combination) come from the storage device
// "Utility" on first use.
class CUsp2003StitchManager : public IUspStitchManager,
                              public IStitchManager,
                              public ICombinationAvailableCB,
                              public IStitchManagerDeferredWork {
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
    // The elongation-and-density editor on the combination, when the
    // machine's variant uses it; true otherwise.
    bool applyElongationAndDensity(CElementRef& combination, std::int32_t patternIndex, bool processFlag) override;
    // Keeps the pattern offsets (382, 383) of the current position.
    void clearParameterLayer(std::int32_t layer, bool actualPatternOnly) override;
    void resetParameterLayer(std::int32_t layer, const CElementRef& combination) override;
    void deselectCombination(bool processFlag) override;
    bool generateSidewaysMotionForSelected() override;
    void switchToCombiMode() override;
    void switchToSingleMode() override;
    std::int32_t getCombinationObjectId() override;
    bool isCombinationEmpty() override;
    bool loadAndInsertPattern(SDDI::CDeviceCatalogReader& reader, std::int32_t patternIndex) override;
    bool loadCombinationAndReplacePattern(SDDI::CDeviceCatalogReader& reader, std::int32_t patternIndex) override;
    bool loadNewCombinationFrom(SDDI::CDeviceCatalogReader& reader) override;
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
    // The stitches the sewing side computed, as ".exp" designs (`SEW_GENERATE_EXP`).
    void saveCombinationAsExp(bool useDedicatedName) override;

    // ---- ICombinationAvailableCB: nothing is taken ----
    void onCombinationAvailable(const CElementRef& /*combination*/) override {}

    // ---- IStitchManager ----
    void quitEditing() override;
    USPI::IUniversalSewingProcessorUserCB* getUserCallback() override;
    CElementRef getHeldCombination() override { return {}; }
    CElementRef createNewCombination() override;
    bool hasNeedleBarClutch() override;
    bool loadCombination(const CElementRef& combination, USPI::IUniversalSewingProcessorUserCB* userCallback,
                         std::int32_t patternIndex, bool processFlag) override;
    bool selectCombination(const CElementRef& combination, bool processFlag) override;
    CElementRef createConnectingPattern() override;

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

    // ---- Elongation ----
    // Which editors the machine's variant uses (`VXK_MODEL`, else `VXK_WELCOME_TEXT`), decided at each call.
    static bool isElongationByIntegerActive();
    static bool isElongationAndDensityActive();
    // Schedules the re-processing of the supplier's combination after the
    // apply delay; false when the variant does not use elongation and density.
    bool applyElongationAndDensity();
    // The whole-multiples editor on the combination, then the result is
    // reselected unless the caller reselects it itself.
    bool applyElongation(CElementRef& combination, bool reselect = true);
    void adjustApplyDelay(std::uint32_t& milliseconds) override;
    void reprocessAfterElongationChange() override;
    // The editors used from now on (the caller keeps them alive); null: the program's.
    void setElongationEditors(IElongationEditors* editors);
    CUsp2003StitchManagerHelper* getApplyTimer() const { return myApplyTimer.get(); }

    // ---- Utility stitches and securing ----
    // From now on the utility stitches come from `source` (the caller keeps
    // it alive); null: from the storage devices.
    void setUtilityStitchSource(IUtilityStitchSource* source);
    CElementRef loadUtilityStitch(const std::string& deviceName, std::int32_t utilityNumber);
    // 43, 48, 49, 50, 31, 39, 38 and 44 in one load of the device, each
    // replacing the one kept; a device that does not answer in time ends the
    // load.
    void loadUtilityStitches();
    CElementRef getSecuringStitch();
    bool compileFreeSecuringStitch() override;
    bool compileSecuringStitch() override;
    // The securing stitch of the foot control pressed backwards (620, 621,
    // 622, 299), or of a parameter set (58, 295, 296, 299), adapted and
    // compiled into the securing data; false for the fixed on-position form.
    bool overrideSecuringStitchDataForFunctionChain() override;
    bool overrideSecuringStitchDataForFunctionChain(const PARI::IParameterSet& parameters) override;
    CSecuringCompiler& getSecuringCompiler() { return mySecuringCompiler; }

    // ---- Export ----
    // The two designs in place of the manager's own (the caller keeps them
    // alive); without both, nothing is exported.
    void setExpGenerators(ISwcExpGenerator* monochrome, ISwcExpGenerator* multiColour)
    {
        myMonochromeGenerator = monochrome;
        myMultiColourGenerator = multiColour;
    }
    // The persistence manager `resetSettings` works through; null: the installed one.
    void setPersistence(PLAI::IPersistenceMGR* persistence) { myPersistence = persistence; }
    // Where the computed stitches come from in place of the user's stitch
    // snapshot for an export.
    void setExpStitchDataSource(IExpStitchDataSource* source) { myExpStitchData = source; }

    // ---- What the command supply uses ----
    std::int32_t getRequestedPatternIndex() const { return myRequestedPatternIndex; }
    // The first use of any loads all utility stitches; later, a getter whose
    // stitch is still missing looks for that one again.
    CElementRef getInLineSecuringStitch() { return kept(myInLineSecuringStitch); }
    CElementRef getOnPositionSecuringStitch() { return kept(myOnPositionSecuringStitch); }
    CElementRef getTieUpStitch1() { return kept(myTieUpStitch1); }
    CElementRef getTieUpStitch2() { return kept(myTieUpStitch2); }
    CElementRef getTieUpStitch3() { return kept(myTieUpStitch3); }
    CElementRef getTieUpStitch4() { return kept(myTieUpStitch4); }
    CSwcCombinationSupplier& getCurrentSupplier() { return *myCurrentSupplier; }
    CSwcCombinationSupplierSingleMode& getSingleModeSupplier() { return *mySingleModeSupplier; }
    CSwcCombinationSupplierCombiMode& getCombiModeSupplier() { return *myCombiModeSupplier; }
    // Securing combinations given instead of the stored ones.
    void setSecuringStitches(const CElementRef& inLine, const CElementRef& onPosition)
    {
        myInLineSecuringStitch = inLine;
        myOnPositionSecuringStitch = onPosition;
    }

private:
    class CCombinationReceiver;

    bool activateCombination(const CElementRef& combination, bool processFlag);
    CElementRef kept(CElementRef& member);
    // The kept utility stitches with their numbers, in the order of loading.
    std::vector<std::pair<std::int32_t, CElementRef*>> keptUtilityStitches();
    bool overrideSecuring(std::int32_t mode, const PARI::CParameterRef& onPositionAmount,
                          const PARI::CParameterRef& inLineAmount, const PARI::CParameterRef& breakSetting,
                          bool fromSet);

    CUniversalSewingProcessorCB& itsCUniversalSewingProcessorCB;
    CElementRef myNewCombinationTemplate;
    CElementRef mySecuringStitch;
    std::int32_t myRequestedPatternIndex{-1};
    CElementRef myInLineSecuringStitch;
    CElementRef myOnPositionSecuringStitch;
    CElementRef myTieUpStitch1;
    CElementRef myTieUpStitch2;
    CElementRef myTieUpStitch3;
    CElementRef myTieUpStitch4;
    bool myUtilityStitchesLoaded{false};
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
    CSecuringCompiler mySecuringCompiler;
    std::unique_ptr<CElementTreePacker> myUtilityPacker;
    std::unique_ptr<IUtilityStitchSource> myDeviceStitchSource;
    IUtilityStitchSource* myUtilityStitchSource{nullptr};
    IElongationEditors* myElongationEditors{nullptr};
    // Made on the thread of the first scheduling request.
    std::unique_ptr<CUsp2003StitchManagerHelper> myApplyTimer;
    CSwcExpGenerator myMonochromeDesign;
    CSwcExpGenerator myMultiColourDesign;
    ISwcExpGenerator* myMonochromeGenerator{&myMonochromeDesign};
    ISwcExpGenerator* myMultiColourGenerator{&myMultiColourDesign};
    IExpStitchDataSource* myExpStitchData{nullptr};
    PLAI::IPersistenceMGR* myPersistence{nullptr};
};

}  // namespace USP
