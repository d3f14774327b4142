// One complete stitch-pattern processor: its composition root, the user callback's holder and the operations it serves itself.
#pragma once

#include "USP/CUniversalSewingProcessorCB.h"

#include "USPI/IUniversalSewingProcessor.h"

#include <cstdint>
#include <memory>
#include <string>

namespace USP {

// Forward declarations are enough because the class holds these types only through pointers and
// hands the root out by reference. Code that calls into the root needs its full header.
class CUsp2003Manager;
class IUspCommandSupplier;
class IUspProcessor;
class IUspStitchManager;

// Nearly every operation passes straight on to the command supply, the
// processor front, the stitch manager or the composition root. An operation
// whose part does not exist yet answers neutrally (false, null, -1, nothing
// written) and changes nothing.
class CUniversalSewingProcessor : public USPI::IUniversalSewingProcessor {
public:
    CUniversalSewingProcessor();
    // Must stay defined in the source file: a default written here would have to delete the root
    // while its type is still incomplete.
    ~CUniversalSewingProcessor() override;
    // A copy would carry raw pointers to parts obtained from the other object's root. Deleting the
    // copy operations also keeps the compiler from declaring moves, so the object stays where it
    // was built.
    CUniversalSewingProcessor(const CUniversalSewingProcessor&) = delete;
    CUniversalSewingProcessor& operator=(const CUniversalSewingProcessor&) = delete;

    bool restartAtActualPosition() override;
    bool finishTieUpStitches(double& first, double& second) override;
    bool rebuildCommandList() override;
    void clearParameterLayer(std::int32_t layer, bool actualPatternOnly, std::int32_t unused) override;
    void clearParameterLayerOfActualPattern(std::int32_t layer, std::int32_t unused) override;
    USP::CElementTreePacker* createElementTreePacker() override;
    // Only zero and nonzero are told apart.
    void deselectCombination(std::int32_t resetMode) override;
    bool checkSewableRange() override;
    bool changeParameter(const PARI::CParameterRef& parameter) override;
    void enterCombinationMode() override;
    void enterSingleMode() override;
    bool distributeParameterSet(PARI::IParameterSet& parameters) override;
    // Answers 0 in every case, a null command included, so the result does not tell whether
    // anything was changed. The new values and the new kind are found in the command itself.
    std::int32_t mirrorCommand(USPI::RcUspDualLayeredCommandPtr& command) override;
    // The command is changed in place and 0 is always answered. What a call sets depends on the
    // kind the command has on entry, not on which of the three presets is called.
    std::int32_t presetCommandA(USPI::RcUspDualLayeredCommandPtr& command) override;
    std::int32_t presetCommandB(USPI::RcUspDualLayeredCommandPtr& command) override;
    std::int32_t presetCommandC(USPI::RcUspDualLayeredCommandPtr& command) override;
    // The parameter id comes first here and in getStateOutputParameter, but last in getElementOf.
    // All four arguments have the same type, so the compiler does not notice a mixed-up order.
    PARI::CParameterRef getControlLinkParameter(std::int32_t paramId, std::int32_t pattern, std::int32_t segment,
                                                std::int32_t action) override;
    void getActualPositionText(std::string& text) override;
    std::int32_t getCombinationObjectId() override;
    void getCombinationCharacteristic(std::int32_t& first, std::int32_t& second) override;
    bool getCombinationName(std::string& name) override;
    void getActualPatternName(std::string& name) override;
    void getActualPosition(std::int32_t& pattern, std::int32_t& segment, std::int32_t& action) override;
    bool isValueAllowed(std::int32_t value) override;
    bool isValueInRange(std::uint32_t value) override;
    void getActualSegmentName(std::string& name) override;
    PARI::CParameterRef getOperandParameter(std::int32_t paramId) override;
    bool getCombinationGeometry(float (&values)[12]) override;
    USPI::RcUspDualLayeredCommandPtr createUspDualLayeredCommand(std::int32_t type, double absoluteX,
                                                                 double absoluteXStroke, double fabricFeedY,
                                                                 double fabricFeedX) override;
    // A null answer means that there is no command supplier. The end of a combination is not
    // reported as null but as a command without movement, so a loop that waits for null would not
    // stop there.
    USPI::RcUspDualLayeredCommandPtr getNextUspDualLayeredCommand(
        const USPI::RcUspDualLayeredCommandPtr& lastCommand) override;
    void getActualPositionValidated(std::int32_t& patterns, std::int32_t& segments, std::int32_t& actions) override;
    bool getSewingState(std::int32_t& pattern, std::int32_t& segment, std::int32_t& action) override;
    bool getPresserFootNameTripleStitch(std::string& name) override;
    // Three negative indices start a search from the current position, so the answer can change as
    // the position moves. To ask about one fixed element, give at least one index that is not
    // negative.
    PARI::CParameterRef getElementOf(std::int32_t pattern, std::int32_t segment, std::int32_t action,
                                     std::int32_t paramId) override;
    PARI::CParameterRef getStateOutputParameter(std::int32_t paramId, std::int32_t pattern, std::int32_t segment,
                                                std::int32_t action) override;
    bool insertCommands(std::int32_t type, double absoluteX, double fabricFeedY, double fabricFeedX,
                        std::int32_t count) override;
    // Takes the whole combination with the front's allowed needle-bar range and reports no
    // failure.
    void getVisualStitchSnapshot(SWCI::CSewCombinationStitches& stitches) override;
    // Passes the front's result back and lets the front write ok, so there are two separate
    // answers to look at.
    bool getVisualStitchSnapshot(std::int32_t pattern, std::int32_t segment, SWCI::CSewCombinationStitches& stitches,
                                 const PARI::CParameterRef& allowedRange, bool& ok) override;
    void setBackSteppingFromParameter(std::int32_t paramId) override;
    bool patternHasCounters(std::int32_t pattern) override;
    bool hasSidewayMotionOrRotation(bool actualPatternOnly) override;
    bool isTripleStitch(bool actualPatternOnly) override;
    bool setSecuringStitchMode(const PARI::CParameterRef& parameter) override;
    bool isCommandSourceReady() override;
    void getPositionDetail(std::int32_t& pattern, std::int32_t& segment, std::int32_t& action) override;
    bool isCombinationEmpty() override;
    bool findSpecialSegment(std::int32_t& pattern, std::int32_t& segment, std::int32_t& action) override;
    void notifyCommandGenerator(std::int32_t notification) override;
    bool isProcessorFlagSet() override;
    bool isCombinationRotated() override;
    bool isCombinationTransformed() override;
    bool loadAndInsertPattern(SDDI::CDeviceCatalogReader& reader, std::int32_t patternIndex) override;
    bool loadCombinationAndReplacePattern(SDDI::CDeviceCatalogReader& reader, std::int32_t patternIndex) override;
    bool loadNewCombination(USP::CCombination* combination) override;
    bool loadNewCombinationFrom(SDDI::CDeviceCatalogReader& reader) override;
    void noOperation1() override;
    void setCommandSourcePosition(std::int32_t index, bool keep) override;
    bool loadSecuringStitchData() override;
    void overrideSecuringStitchDataForFunctionChain(std::int32_t functionChain) override;
    void overrideSecuringStitchDataForFunctionChain(PARI::IParameterSet& parameters) override;
    bool loadSecondSecuringStitchData() override;
    bool postProcess() override;
    bool process() override;
    bool rebuildCommandListAtActualPosition() override;
    void registerControlInputObserver(USPI::IUniversalSewingProcessorParameterObserver* observer) override;
    void registerErrorHandler(USPI::IErrorHandler* handler) override;
    void registerStateOutputObserver(USPI::IUniversalSewingProcessorParameterObserver* observer) override;
    // The holder has room for one callback, so a second registration replaces the first. A null
    // pointer is refused.
    void registerUserCB(USPI::IUniversalSewingProcessorUserCB* callback) override;
    bool handleSecuringStitchParameter(std::int32_t paramId, std::int32_t value,
                                       const PARI::CParameterRef& parameter) override;
    void noOperation2(std::int32_t a, std::int32_t b, std::int32_t c) override;
    void prepareSecuringOnThreadCut() override;
    bool startTieUpStitches(std::int32_t mode, const USPI::RcUspDualLayeredCommandPtr& command) override;
    void reactivateCombination() override;
    bool removePatternFromCombination(std::int32_t patternIndex) override;
    void reset(std::int32_t mode) override;
    void resetToFactory(std::int32_t type) override;
    // The result comes from the processor front, unlike rewindToStart, which answers nothing.
    bool rewind(std::int32_t pattern, std::int32_t segment, std::int32_t action, std::int32_t flag) override;
    void rewindToStart() override;
    void saveCombination(SDDI::CDeviceCatalogWriter& writer) override;
    void saveCombinationAsExp(bool useDedicatedName) override;
    void noOperation3() override;
    void saveSettings() override;
    // A null position stands for the whole combination, so a caller without an address need not
    // build one.
    bool setControlLinkRange(const PARI::CParameterRef& parameter, const USPI::CElementAddress* position,
                             bool notifyObservers, bool notifyElements, bool forced) override;
    bool setControlLinkValue(const PARI::CParameterRef& parameter, const USPI::CElementAddress* position,
                             bool notifyObservers, bool notifyElements, bool forced, std::int32_t layer) override;
    void setGlobalProcessFlag(bool value) override;
    void setMachineRanges(const double* minX, const double* maxX, const double* minFFX, const double* maxFFX,
                          const double* minY, const double* maxY) override;
    void setCommandSourceContext(std::uint16_t historySize) override;
    void restartProcessor(std::int32_t mode) override;
    void noOperation4() override;
    void refreshSegment(std::int32_t pattern, std::int32_t segment) override;
    void setProcessorMark() override;
    bool insertCommand(const USPI::RcUspDualLayeredCommandPtr& command) override;
    bool saveParameterLayerTempToUser() override;
    void unregisterControlInputObserver(USPI::IUniversalSewingProcessorParameterObserver* observer) override;
    void unregisterStateOutputObserver(USPI::IUniversalSewingProcessorParameterObserver* observer) override;
    void unregisterUserCB(USPI::IUniversalSewingProcessorUserCB* callback) override;
    void setCommandSourceValues(float length, std::int32_t pattern, std::int32_t segment) override;
    bool switchToSavedCommandSource() override;
    void selectCommandSource(bool keepCurrent) override;
    void switchToRegularCommandSource(std::int32_t mode) override;
    bool insertRegularCommand(const USPI::RcUspDualLayeredCommandPtr& command) override;
    bool selectStitch(std::int32_t stitchNumber) override;
    // True only when both the start and the end were found. Do not rely on the indices after
    // false: one search may have succeeded and the other not.
    bool getSectionBounds(std::int32_t& startIndex, std::int32_t& endIndex, std::int32_t& lastIndex) override;
    void prepareLinks(bool privateProcessor) override;
    // A const processor still gives out a changeable root, since constness does not pass through
    // the unique_ptr. The reference is valid only as long as this processor lives.
    CUsp2003Manager& getRoot() const { return *myRoot; }
    const CUniversalSewingProcessorCB& getUserCallbackHolder() const { return itsCUniversalSewingProcessorCB; }

private:
    // Must stay declared before myRoot. Members are built in this order and destroyed in reverse,
    // so the holder is ready when the constructor hands it to the root and is still there while
    // the root is taken down.
    CUniversalSewingProcessorCB itsCUniversalSewingProcessorCB;
    // Null when the root supplies none. It stands before myRoot and so cannot be set from the root
    // in the initializer list, where the root would not yet exist; the constructor's body sets it.
    IUspCommandSupplier* itsIUspCommandSupplier{nullptr};
    // The only owner among the members. Destroying it ends the use of the three part pointers,
    // which the defaulted destructor does not delete.
    std::unique_ptr<CUsp2003Manager> myRoot;
    // Taken from the root once, in the constructor, and not fetched again. If the root ever
    // exchanged this part, the pointer would have to be renewed here as well.
    IUspProcessor* myUspProcessor{nullptr};
    // Set once like myUspProcessor, and used without a null test, so it must be valid from
    // construction on.
    IUspStitchManager* myStitchManager{nullptr};
};

}  // namespace USP
