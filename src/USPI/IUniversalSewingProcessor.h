// The stitch-pattern processor's facade: one complete processor, called synchronously on its user's thread.
#pragma once

#include "USPI/CElementAddress.h"
#include "USPI/IUspDualLayeredCommand.h"

#include "PARI/CParameter.h"

#include <cstdint>
#include <string>

namespace PARI {
class IParameterSet;
}

namespace SDDI {
class CDeviceCatalogReader;
class CDeviceCatalogWriter;
}  // namespace SDDI

namespace SWCI {
class CSewCombinationStitches;
}

namespace USP {
class CCombination;
class CElementTreePacker;
}  // namespace USP

namespace USPI {

class IErrorHandler;
class IUniversalSewingProcessorParameterObserver;
class IUniversalSewingProcessorUserCB;

// Positions are pattern, segment and action indices; -1, -1, -1 is the
// combination. Operations that need something the processor does not hold
// (no combination, no processed combination) answer neutrally: false, null,
// -1 positions or an empty text. No operation takes a lock: one thread at a
// time, and the callbacks, observers and error handler are called back on
// it inside the call that caused them.
class IUniversalSewingProcessor {
public:
    // Deletes the processor's parts.
    virtual ~IUniversalSewingProcessor() = default;
    virtual bool restartAtActualPosition() = 0;
    virtual bool finishTieUpStitches(double& first, double& second) = 0;
    virtual bool rebuildCommandList() = 0;
    virtual void clearParameterLayer(std::int32_t layer, bool actualPatternOnly, std::int32_t unused) = 0;
    virtual void clearParameterLayerOfActualPattern(std::int32_t layer, std::int32_t unused) = 0;
    // A new, empty packer; the caller owns it. Null while the processor has none.
    virtual USP::CElementTreePacker* createElementTreePacker() = 0;
    virtual void deselectCombination(std::int32_t resetMode) = 0;
    virtual bool checkSewableRange() = 0;
    virtual bool changeParameter(const PARI::CParameterRef& parameter) = 0;
    virtual void enterCombinationMode() = 0;
    virtual void enterSingleMode() = 0;
    virtual bool distributeParameterSet(PARI::IParameterSet& parameters) = 0;
    // Test commands: they change the given command by its kind and answer 0.
    virtual std::int32_t mirrorCommand(RcUspDualLayeredCommandPtr& command) = 0;
    virtual std::int32_t presetCommandA(RcUspDualLayeredCommandPtr& command) = 0;
    virtual std::int32_t presetCommandB(RcUspDualLayeredCommandPtr& command) = 0;
    virtual std::int32_t presetCommandC(RcUspDualLayeredCommandPtr& command) = 0;
    virtual PARI::CParameterRef getControlLinkParameter(std::int32_t paramId, std::int32_t pattern,
                                                        std::int32_t segment, std::int32_t action) = 0;
    virtual void getActualPositionText(std::string& text) = 0;
    virtual std::int32_t getCombinationObjectId() = 0;
    virtual void getCombinationCharacteristic(std::int32_t& first, std::int32_t& second) = 0;
    virtual bool getCombinationName(std::string& name) = 0;
    virtual void getActualPatternName(std::string& name) = 0;
    virtual void getActualPosition(std::int32_t& pattern, std::int32_t& segment, std::int32_t& action) = 0;
    virtual bool isValueAllowed(std::int32_t value) = 0;
    virtual bool isValueInRange(std::uint32_t value) = 0;
    virtual void getActualSegmentName(std::string& name) = 0;
    virtual PARI::CParameterRef getOperandParameter(std::int32_t paramId) = 0;
    // Twelve geometry values of the loaded combination.
    virtual bool getCombinationGeometry(float (&values)[12]) = 0;
    // Angle 0 and not a concatenation stitch.
    virtual RcUspDualLayeredCommandPtr createUspDualLayeredCommand(std::int32_t type, double absoluteX,
                                                                   double absoluteXStroke, double fabricFeedY,
                                                                   double fabricFeedX) = 0;
    // The next command of the command supply, with the command used last
    // (may be null); a zero sewn stitch when the supply has none.
    virtual RcUspDualLayeredCommandPtr getNextUspDualLayeredCommand(const RcUspDualLayeredCommandPtr& lastCommand) = 0;
    // The element counts: patterns, segments of the current pattern, actions of the current segment.
    virtual void getActualPositionValidated(std::int32_t& patterns, std::int32_t& segments, std::int32_t& actions) = 0;
    virtual bool getSewingState(std::int32_t& pattern, std::int32_t& segment, std::int32_t& action) = 0;
    virtual bool getPresserFootNameTripleStitch(std::string& name) = 0;
    // The parameter of the id that the element at the position holds itself
    // (the deepest of the pattern, segment and action that exist); with all
    // three -1, that of the element the processor stands at, or the nearest
    // element it lies in that holds one. Null when none holds it.
    virtual PARI::CParameterRef getElementOf(std::int32_t pattern, std::int32_t segment, std::int32_t action,
                                             std::int32_t paramId) = 0;
    virtual PARI::CParameterRef getStateOutputParameter(std::int32_t paramId, std::int32_t pattern,
                                                        std::int32_t segment, std::int32_t action) = 0;
    virtual bool insertCommands(std::int32_t type, double absoluteX, double fabricFeedY, double fabricFeedX,
                                std::int32_t count) = 0;
    // The whole combination, checked against the processor's own
    // `VXK_ALLOWED_NEEDLE_BAR_RANGE` when it has one.
    virtual void getVisualStitchSnapshot(SWCI::CSewCombinationStitches& stitches) = 0;
    // The stitches of the combination (pattern -1), of a pattern or of a
    // segment (-1: the whole pattern). `ok` is only ever cleared: when
    // `allowedRange` (a vector of lower and upper needle positions) holds no
    // range, or a needle position lies outside all of them. False without a
    // processed combination.
    virtual bool getVisualStitchSnapshot(std::int32_t pattern, std::int32_t segment,
                                         SWCI::CSewCombinationStitches& stitches,
                                         const PARI::CParameterRef& allowedRange, bool& ok) = 0;
    virtual void setBackSteppingFromParameter(std::int32_t paramId) = 0;
    virtual bool patternHasCounters(std::int32_t pattern) = 0;
    virtual bool hasSidewayMotionOrRotation(bool actualPatternOnly) = 0;
    virtual bool isTripleStitch(bool actualPatternOnly) = 0;
    virtual bool setSecuringStitchMode(const PARI::CParameterRef& parameter) = 0;
    virtual bool isCommandSourceReady() = 0;
    virtual void getPositionDetail(std::int32_t& pattern, std::int32_t& segment, std::int32_t& action) = 0;
    virtual bool isCombinationEmpty() = 0;
    virtual bool findSpecialSegment(std::int32_t& pattern, std::int32_t& segment, std::int32_t& action) = 0;
    virtual void notifyCommandGenerator(std::int32_t notification) = 0;
    virtual bool isProcessorFlagSet() = 0;
    virtual bool isCombinationRotated() = 0;
    virtual bool isCombinationTransformed() = 0;
    // False when the stored combination could not be read or inserted.
    virtual bool loadAndInsertPattern(SDDI::CDeviceCatalogReader& reader, std::int32_t patternIndex) = 0;
    virtual bool loadCombinationAndReplacePattern(SDDI::CDeviceCatalogReader& reader, std::int32_t patternIndex) = 0;
    virtual bool loadNewCombination(USP::CCombination* combination) = 0;
    // The whole stored combination becomes the loaded one, in either mode: in
    // combination mode its patterns replace those of the combination built so
    // far. False, and the loaded combination stays, when it cannot be read.
    virtual bool loadNewCombinationFrom(SDDI::CDeviceCatalogReader& reader) = 0;
    virtual void noOperation1() = 0;
    virtual void setCommandSourcePosition(std::int32_t index, bool keep) = 0;
    virtual bool loadSecuringStitchData() = 0;
    virtual void overrideSecuringStitchDataForFunctionChain(std::int32_t functionChain) = 0;
    virtual void overrideSecuringStitchDataForFunctionChain(PARI::IParameterSet& parameters) = 0;
    virtual bool loadSecondSecuringStitchData() = 0;
    virtual bool postProcess() = 0;
    virtual bool process() = 0;
    virtual bool rebuildCommandListAtActualPosition() = 0;
    // Once each: registering again moves the observer to the end.
    virtual void registerControlInputObserver(IUniversalSewingProcessorParameterObserver* observer) = 0;
    // Null switches reporting off.
    virtual void registerErrorHandler(IErrorHandler* handler) = 0;
    virtual void registerStateOutputObserver(IUniversalSewingProcessorParameterObserver* observer) = 0;
    // Null asserts and keeps the callback registered before.
    virtual void registerUserCB(IUniversalSewingProcessorUserCB* callback) = 0;
    virtual bool handleSecuringStitchParameter(std::int32_t paramId, std::int32_t value,
                                               const PARI::CParameterRef& parameter) = 0;
    virtual void noOperation2(std::int32_t a, std::int32_t b, std::int32_t c) = 0;
    virtual void prepareSecuringOnThreadCut() = 0;
    virtual bool startTieUpStitches(std::int32_t mode, const RcUspDualLayeredCommandPtr& command) = 0;
    virtual void reactivateCombination() = 0;
    virtual bool removePatternFromCombination(std::int32_t patternIndex) = 0;
    virtual void reset(std::int32_t mode) = 0;
    virtual void resetToFactory(std::int32_t type) = 0;
    virtual bool rewind(std::int32_t pattern, std::int32_t segment, std::int32_t action, std::int32_t flag) = 0;
    virtual void rewindToStart() = 0;
    virtual void saveCombination(SDDI::CDeviceCatalogWriter& writer) = 0;
    virtual void saveCombinationAsExp(bool useDedicatedName) = 0;
    virtual void noOperation3() = 0;
    virtual void saveSettings() = 0;
    // A null address, or one whose four indices are negative, is the combination.
    virtual bool setControlLinkRange(const PARI::CParameterRef& parameter, const CElementAddress* position,
                                     bool notifyObservers, bool notifyElements, bool forced) = 0;
    virtual bool setControlLinkValue(const PARI::CParameterRef& parameter, const CElementAddress* position,
                                     bool notifyObservers, bool notifyElements, bool forced, std::int32_t layer) = 0;
    virtual void setGlobalProcessFlag(bool value) = 0;
    virtual void setMachineRanges(const double* minX, const double* maxX, const double* minFFX, const double* maxFFX,
                                  const double* minY, const double* maxY) = 0;
    virtual void setCommandSourceContext(std::uint16_t historySize) = 0;
    virtual void restartProcessor(std::int32_t mode) = 0;
    virtual void noOperation4() = 0;
    virtual void refreshSegment(std::int32_t pattern, std::int32_t segment) = 0;
    virtual void setProcessorMark() = 0;
    virtual bool insertCommand(const RcUspDualLayeredCommandPtr& command) = 0;
    virtual bool saveParameterLayerTempToUser() = 0;
    virtual void unregisterControlInputObserver(IUniversalSewingProcessorParameterObserver* observer) = 0;
    virtual void unregisterStateOutputObserver(IUniversalSewingProcessorParameterObserver* observer) = 0;
    virtual void unregisterUserCB(IUniversalSewingProcessorUserCB* callback) = 0;
    virtual void setCommandSourceValues(float length, std::int32_t pattern, std::int32_t segment) = 0;
    virtual bool switchToSavedCommandSource() = 0;
    virtual void selectCommandSource(bool keepCurrent) = 0;
    virtual void switchToRegularCommandSource(std::int32_t mode) = 0;
    virtual bool insertRegularCommand(const RcUspDualLayeredCommandPtr& command) = 0;
    // Selects the stitch of that number of the stitch manager's catalogue.
    virtual bool selectStitch(std::int32_t stitchNumber) = 0;
    // The section around the start and the end index, and the last pattern
    // index; true only when both sections were found.
    virtual bool getSectionBounds(std::int32_t& startIndex, std::int32_t& endIndex, std::int32_t& lastIndex) = 0;
    // Lets the processor build its machine-level links (true for a private processor).
    virtual void prepareLinks(bool privateProcessor) = 0;
};

}  // namespace USPI
