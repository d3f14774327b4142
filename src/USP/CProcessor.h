// The processor core: the combination it holds, its set-up and processing, the parameter layers and the control links between the machine and the combination.
#pragma once

#include "USP/CCommandList.h"
#include "USP/CCommandSplitter.h"
#include "USP/CControlLinkObservers.h"
#include "USP/CMsgUSPCombination.h"
#include "USP/CPatternGroups.h"
#include "USP/IProcessorStatusObserver.h"
#include "USP/RcCommandPtr.h"
#include "USPModel/AElement.h"
#include "USPModel/CElementPointer.h"
#include "USPModel/CMachineDefaultFactory.h"
#include "USPModel/ElementRefs.h"
#include "USPModel/IControlLinkObserver.h"
#include "USPModel/IParameterNotifier.h"

#include "PARI/CParamIdKeySet.h"
#include "PARI/CParameter.h"
#include "SWCI/CSewCombinationStitches.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace USP {

class CCombination;
class CCommandList;
class CUniversalSewingProcessorCB;
class IErrorManager;
class IElementPosition;

// The processor core as the command creator asks it.
class IProcessor {
public:
    virtual ~IProcessor() = default;

    // The parameter of the id as the current element's link, else the
    // processor's own, gives it; null when neither has one.
    virtual PARI::CParameterRef getParameter(std::int32_t paramId) = 0;
    // The same over the state outputs.
    virtual PARI::CParameterRef getStateOutputPropertyParameter(std::int32_t paramId) = 0;
    virtual bool isCombinationMode() = 0;
    // The limits of `SEW_MACHINE_RANGE_X`; -10000 and 10000 without it.
    virtual void getAbsoluteLimits(double& lower, double& upper) = 0;
    // The creator starts securing stitches, and a new pattern begins.
    virtual void notifySecuringStarts() = 0;
    virtual void notifyNextPatternBegins() = 0;
    // Where the walk stands in its segment.
    virtual bool isOnSecondAction() const = 0;
    virtual bool isOnLastAction() const = 0;
    // Whether a function chain sews its own securing stitches instead.
    virtual bool isSecuringDataOverridden() const = 0;
    // The element of the combination at the numbers; null when none is there.
    virtual AElement* getElementAt(std::int32_t pattern, std::int32_t segment, std::int32_t action) const = 0;
    // The securing stitches, one list for all command creators of the processor.
    virtual CCommandList& getSecuringData() = 0;

    // ---- What the command supply asks ----
    // The next command of the pattern; flag 1 when back-stepping asks for
    // the command of the position it stands on. Null when there is none.
    virtual RcCommandPtr getNextCommand(std::int32_t flag) = 0;
    // Whether a combination is there to deliver commands from.
    virtual bool canDeliverCommands() const = 0;
    // The commands of the current position recomputed, into `list`.
    virtual bool getDualLayeredCommandUpdate(CCommandList& list, bool useFirst, const RcCommandPtr& command) = 0;
    // Up to `count` commands sewn before the position (-1: the current
    // index) into `list`, oldest first; false when there are none.
    virtual bool getDualLayeredHistoryCommandList(CCommandList& list, std::int32_t count, std::int32_t pattern,
                                                  std::int32_t segment, std::int32_t action) = 0;
    // The addressed element's own parameter of the id; null when none.
    virtual PARI::CParameterRef getParameterAt(std::int32_t paramId, std::int32_t pattern, std::int32_t segment,
                                               std::int32_t action) const = 0;
    virtual bool setControlLinkValueAt(const PARI::CParameterRef& parameter, std::int32_t pattern, std::int32_t segment,
                                       std::int32_t action, bool informObservers, bool notifyLink, bool force,
                                       std::int32_t layer) = 0;
    // Where the command walk stands.
    virtual IElementPosition& getWalkPosition() = 0;
};

// One processor holds one combination at a time and serves one thread at a
// time (its caller's). Before a combination can be taken the links must be
// prepared (`prepareLinks`). The position the processor stands on is an
// element pointer into the combination; every move of it tells the link
// observers which link scopes were left, entered or changed.
//
// Lookups of a property go to the element of the current position (it
// searches itself and its owners) and then to the machine links.
class CProcessor : public IProcessor, public CMsgUSPCombination::CMsgUSPCombinationSender, public IControlLinkObserver {
public:
    // The cursor of the command walk (USP/CCommandIterator.h).
    class CCommandIterator;

    using LinkMap = std::map<std::int32_t, COperandRef>;

    // Where the closing stitches of a snapshot's runs start (1/1000); each
    // processor keeps its own from one snapshot to the next.
    struct SStitchStart {
        std::int32_t x{0};
        std::int32_t y{0};
    };
    // Selects the ring form of `getDualLayeredHistoryCommandList`.
    struct SRingHistory {};

    // The elements of the combination reach the processor's link operations
    // through it.
    class CParameterNotifierAdapter : public IParameterNotifier {
    public:
        explicit CParameterNotifierAdapter(CProcessor* processor) : myProcessor(processor) {}

        // Passed on to the user callback, when there is one.
        void registerParameters(const PARI::IParameterSet& parameters) override;
        void unregisterParameters(const PARI::IParameterSet& parameters) override;
        bool getCurrentPosition(std::int32_t& pattern, std::int32_t& segment, std::int32_t& action) override;
        // No element hands remainders in this way; nothing happens.
        void noteRepeatRemainder(PARI::CParameter& /*parameter*/) override {}
        // A range: all three numbers negative take the lookup, else the
        // address; the last flag is not used.
        void publishParameter(PARI::CParameter& parameter, bool informObservers, bool notifyLink, std::int32_t pattern,
                              std::int32_t segment, std::int32_t action, std::int32_t unused) override;
        // A value on `layer`.
        void publishParameter(PARI::CParameter& parameter, bool informObservers, bool notifyLink, std::int32_t pattern,
                              std::int32_t segment, std::int32_t action, std::int32_t layer,
                              std::int32_t force) override;
        // A state-output value; an address is a programming error.
        void publishParameter(PARI::CParameter& parameter, bool informObservers, bool notifyLink, std::int32_t pattern,
                              std::int32_t segment, std::int32_t action) override;
        void publishStateOutputRange(PARI::CParameter& parameter, bool informObservers, bool notifyLink,
                                     std::int32_t pattern, std::int32_t segment, std::int32_t action) override;
        void noticeId(std::int32_t id) override;

    private:
        CProcessor* myProcessor;
    };

    CProcessor(IErrorManager& errorManager, CMachineDefaultFactory& machineDefaults);
    ~CProcessor() override;
    CProcessor(const CProcessor&) = delete;
    CProcessor& operator=(const CProcessor&) = delete;

    void setUserCallbackHolder(CUniversalSewingProcessorCB* holder);
    CUniversalSewingProcessorCB* getUserCallbackHolder() const { return myUserCallbackHolder; }

    // The combination. One without children counts as none. False when
    // there is none afterwards or it could not be taken (links not prepared:
    // error 24).
    bool setCombination(const CElementRef& combination);
    CElementRef getCombination() const { return myCombination; }
    // Takes `myCombination`'s tree to its first position.
    bool initialize();
    // Checks the mode, lets the combination process itself and publishes it
    // (unless the process-wide switch is set). Status observers hear the
    // result.
    bool process(bool force);
    // Back to initialised and not processed.
    void reset(bool childrenFirst);

    // Layer `layer` of the properties cleared: the whole tree (pattern -1),
    // the two machine properties, the combination's own in combination mode,
    // the pattern's and its segments' (or one segment's) own.
    void clearParameterLayer(std::int32_t pattern, std::int32_t segment, std::int32_t layer, std::int32_t paramId);
    bool saveParameterLayerTempToUser();
    // TEMP and USER cleared and the run-time limits dropped on every link.
    void resetControlInputLinks();
    void resetStateOutputLinks();

    // Leaves every old link scope, rebuilds both maps from the machine
    // defaults (adding the sewable range and the snapshot mode where the
    // defaults lack them) and enters every new scope. Afterwards the
    // processor is neither initialised nor processed.
    void prepareLinks(bool observeTemporaryBreaks);
    bool isLinksPrepared() const { return myLinksPrepared; }
    bool isInitialized() const { return myIsInitialized; }
    bool isProcessed() const { return myIsProcessed; }
    bool isTemporaryBreakObserved() const { return myTemporaryBreaksObserved; }

    // Each answers false for a null parameter, a missing link or another
    // value type; a missing limit or value is also traced as an Error.
    bool setControlLinkRange(const PARI::CParameterRef& parameter, bool informObservers, bool notifyLink, bool force);
    // The address is not used: the link is the one the lookup finds.
    bool setControlLinkRangeAt(const PARI::CParameterRef& parameter, std::int32_t pattern, std::int32_t segment,
                               std::int32_t action, bool informObservers, bool notifyLink, bool force);
    // Layer 0 writes DEFAULT, any other TEMP. The combination's mirror
    // (`SEW_COMBINATION_MIRROR_HORIZONTAL`) mirrors each pattern instead.
    bool setControlLinkValue(const PARI::CParameterRef& parameter, bool informObservers, bool notifyLink, bool force,
                             std::int32_t layer);
    // Only the addressed element's own link counts; the link is told when
    // written, the observers never.
    bool setControlLinkValueAt(const PARI::CParameterRef& parameter, std::int32_t pattern, std::int32_t segment,
                               std::int32_t action, bool informObservers, bool notifyLink, bool force,
                               std::int32_t layer) override;
    bool setStateOutputRange(const PARI::CParameterRef& parameter, bool informObservers, bool notifyLink);
    // A missing old or new value is a programming error and answers false.
    bool setStateOutputValue(const PARI::CParameterRef& parameter, bool informObservers, bool notifyLink);
    // Sets the limits of the X, FFX and Y machine ranges, in that order.
    void setMachineRanges(const double* xMin, const double* xMax, const double* ffxMin, const double* ffxMax,
                          const double* yMin, const double* yMax);
    // X defaults to -10000 to 10000; FFX and Y are written only when their
    // parameter has a value.
    void getMachineRanges(double& xMin, double& xMax, double& ffxMin, double& ffxMax, double& yMin, double& yMax);
    // The machine X range narrowed by the restricted range.
    void getEffectiveRangeX(double& lower, double& upper);

    // Lookups through the current position, then the machine links.
    PARI::CParameterRef getParameter(std::int32_t paramId) override;
    PARI::CParameterRef getStateOutputPropertyParameter(std::int32_t paramId) override;
    // The addressed element's own link of the id.
    PARI::CParameterRef getControlInputParameterAt(std::int32_t paramId, std::int32_t pattern, std::int32_t segment,
                                                   std::int32_t action) const;
    PARI::CParameterRef getStateOutputParameterAt(std::int32_t paramId, std::int32_t pattern, std::int32_t segment,
                                                  std::int32_t action) const;
    // The machine links alone.
    PARI::CParameterRef getControlInputParameter(std::int32_t key) const;
    PARI::CParameterRef getStateOutputParameter(std::int32_t key) const;
    // The combination's link ids (error 25 when not initialised) and the
    // machine's.
    void acquireControlInputKeys(PARI::CParamIdKeySet& keys);
    void acquireStateOutputKeys(PARI::CParamIdKeySet& keys);
    void acquireLinkedInputKeys(PARI::CParamIdKeySet& keys) const;
    void acquireLinkedOutputKeys(PARI::CParamIdKeySet& keys) const;

    RcCommandPtr getCurrentCommand() const { return myCurrentCommand; }
    const CCommandSplitter& getCommandSplitter() const { return myCommandSplitter; }
    double getMinimumFeedStep() const { return myMinimumFeedStep; }
    const CElementPointer& getElementPosition() const;
    // The cursor of the command walk; the sewing side asks it where the
    // processor stands.
    CCommandIterator& getMainIterator() { return *myMainIterator; }
    // Moves the position to the element at the numbers and tells the link
    // observers the scopes left, entered and changed. False when nothing is
    // there (the position stays).
    bool moveTo(std::int32_t pattern, std::int32_t segment, std::int32_t action);
    // The command walk to the numbers: the temporary breaks are cleared and
    // the main iterator rewound; the status observers hear the result. An
    // unprocessed combination answers false with error 26.
    bool rewind(std::int32_t pattern, std::int32_t segment, std::int32_t action, std::int32_t arg);
    // The number of patterns minus 1; -1 without combination.
    std::int32_t getLastPatternIndex() const;
    bool isCombinationMode() override;
    bool isSnapshotMode();
    bool hasSidewayMotionOrDistortion();
    bool hasRotationOrSkipStitches();
    // The user callback's answers; false without one.
    bool hasFabricFeedX() const;
    bool hasNeedleBarClutch() const;
    bool queryReserved(std::int32_t /*a*/, std::int32_t /*b*/) const { return false; }

    void addControlInputObserver(USPI::IUniversalSewingProcessorParameterObserver* observer);
    void addStateOutputObserver(USPI::IUniversalSewingProcessorParameterObserver* observer);
    void removeControlInputObserver(USPI::IUniversalSewingProcessorParameterObserver* observer);
    void removeStateOutputObserver(USPI::IUniversalSewingProcessorParameterObserver* observer);
    CControlLinkObservers& getControlLinkObservers() { return myLinkObservers; }
    // Status observers are kept as often as they are added.
    void addStatusObserver(IProcessorStatusObserver* observer);
    void removeStatusObserver(IProcessorStatusObserver* observer);

    // 162 and 196 recompute the X ranges; any other id is a changed value
    // for the control-input observers.
    void onControlLinkChanged(std::uint16_t parameterId) override;

    // The switch is shared by every processor of the program: when set, no
    // processed combination is published.
    static void setGlobalSwitch(bool flag);
    static bool isGlobalSwitchSet();

    // ---- Command delivery ----
    // The next command of the main iterator as it comes (origins, skip
    // marks), with the break after it; the link observers hear of the move.
    RcCommandPtr getNextCommand();
    // The next command for the sewing controller: assembled, rotated and
    // fitted into the machine's feed ranges (a part of a split feed at a
    // time). Null when the walk has no command; the previous command is never
    // handed out again in its place.
    RcCommandPtr getNextFittedCommand(std::int32_t arg);
    // The next assembled command of the main iterator; the two look-ahead
    // iterators keep the iterator's state before this command and before the
    // one before it.
    RcCommandPtr fetchNextRawCommand(std::int32_t arg);
    // The splitter's step on `raw` (released when used up) into `current`.
    bool fitCommandInRanges(RcCommandPtr& raw, RcCommandPtr& current);
    // The command before the current one and the current one recomputed for
    // changed parameters, appended to `pair` (cleared first) in that order.
    // False without combination.
    bool getDualLayeredCommandUpdate(CCommandList& pair, std::int32_t arg);
    // The same for the command supply: `useFirst` and `command` are not used.
    bool getDualLayeredCommandUpdate(CCommandList& list, bool useFirst, const RcCommandPtr& command) override;
    // The fitted command of the walk (the flag does not change it).
    RcCommandPtr getNextCommand(std::int32_t flag) override;
    bool canDeliverCommands() const override { return myCombination && myIsProcessed; }
    // The ring form with its numbers clamped to 0 and above (`action` is
    // the position in the ring): false when the combination is not
    // processed, true doing nothing without combination or without that
    // pattern.
    bool getDualLayeredHistoryCommandList(CCommandList& list, std::int32_t count, std::int32_t pattern,
                                          std::int32_t segment, std::int32_t action) override;
    // The `count` fitted commands before position `position` of the
    // pattern taken as a ring, put in front of `list` in sewing order.
    bool getDualLayeredHistoryCommandList(SRingHistory form, CCommandList& list, std::int32_t count,
                                          std::int32_t pattern, std::int32_t position);
    PARI::CParameterRef getParameterAt(std::int32_t paramId, std::int32_t pattern, std::int32_t segment,
                                       std::int32_t action) const override
    {
        return getControlInputParameterAt(paramId, pattern, segment, action);
    }
    IElementPosition& getWalkPosition() override;
    // Withdrawn: an Error line and the assertion, and still the pair as the
    // look-ahead iterators give it.
    bool getSewCommandUpdate(CCommandList& pair, std::int32_t arg);
    // The splitter's last two commands fitted out of range.
    RcCommandPtr getMyCommandCurrent() const { return myCommandSplitter.getMyCommandCurrent(); }
    RcCommandPtr getMyCommandPrev() const { return myCommandSplitter.getMyCommandPrev(); }
    RcCommandPtr getLastDeliveredCommand() const { return myLastDeliveredCommand; }
    // The command creator keeps the walk's state at moments of its own.
    void saveIterator();
    void saveSecondIterator();
    bool hasLookAheadIterators() const { return myLookAheadIterator != nullptr; }

    // ---- Queries of the main iterator ----
    // `SEW_COMBINATION_ORIENTATION_ANGLE` and the current pattern's
    // `SEW_PATTERN_ORIENTATION_ANGLE` (0 when absent); false when the walk
    // stands on no pattern.
    bool getPatternOrientation(double& combinationAngle, double& patternAngle);
    bool isOnLastAction() const override;
    bool isOnSecondAction() const override;
    // ---- What the command creator asks ----
    void getAbsoluteLimits(double& lower, double& upper) override;
    // Securing keeps the walk's state in the second saved iterator, a new
    // pattern in the first.
    void notifySecuringStarts() override { saveSecondIterator(); }
    void notifyNextPatternBegins() override { saveIterator(); }
    bool isSecuringDataOverridden() const override { return isSecuringOverriddenForFunctionChain(); }
    AElement* getElementAt(std::int32_t pattern, std::int32_t segment, std::int32_t action) const override;
    CCommandList& getSecuringData() override { return mySecuringData; }
    // Shared by every processor of the program: a function chain sews its own
    // securing stitches while it is set.
    static void setSecuringOverriddenForFunctionChain(bool flag);
    static bool isSecuringOverriddenForFunctionChain();
    bool findLetteringGroupStart(std::int32_t& pattern, std::int32_t& segment, std::int32_t& action) const;
    // The reference Y extent and the scaled Y extent of the segment the
    // command creator works on; false without one.
    bool getCurrentRefExtY(double& value) const;
    bool getCurrentScaledExtendY(double& value) const;
    // Takes no element.
    bool acceptElement(const CElementRef& element);

    // ---- The visual stitch snapshot ----
    // The stitches of the whole combination (pattern -1), of one pattern or
    // of one segment into `stitches`, walked on a private iterator; the main
    // walk stays where it is. `ok` is only ever cleared: no allowed range
    // in `allowedRange` (a vector of lower and upper needle positions), or a
    // needle position outside all of them. False without combination, when
    // it is not processed (error 26) or the numbers name nothing.
    bool getVisualStitchSnapshot(std::int32_t pattern, std::int32_t segment, SWCI::CSewCombinationStitches& stitches,
                                 const PARI::CParameterRef& allowedRange, bool& ok);
    // A private iterator's creator set up as the main one, in preview mode.
    void preparePreviewIterator(CCommandIterator& iterator);
    // Snapshot mode: `SEW_SNAPSHOT_MODE` set without telling its link, and
    // the link observers told nothing meanwhile.
    void setSnapshotModeQuietly(bool on);
    const SStitchStart& getStitchStart() const { return myStitchStart; }

    void requestSkipToPatternEnd() { mySkipToPatternEndRequested = true; }
    bool isSkipToPatternEndRequested() const { return mySkipToPatternEndRequested; }

    CParameterNotifierAdapter& getParameterNotifierAdapter() { return *myParameterNotifierAdapter; }

private:
    CCombination* combination() const;
    // The lettering groups of `root` (the combination, as the iterators
    // walk it): made when the combination is processed, and again on the
    // first question after another combination was taken or the pattern
    // count changed.
    const CPatternGroups& patternGroups(const AElement* root) const;
    // The main iterator's pointer: where the processor stands.
    CElementPointer& position();
    const CElementPointer& position() const;
    // The element of the current position, null when it stands nowhere.
    AElement* currentElement() const;
    COperandRef findControlInputLink(std::int32_t paramId) const;
    COperandRef findStateOutputLink(std::int32_t paramId) const;
    COperandRef findMachineInputLink(std::int32_t paramId) const;
    COperandRef findMachineOutputLink(std::int32_t paramId) const;
    bool writeLinkValue(const char* operation, const PARI::CParameterRef& parameter, const COperandRef& link,
                        bool force, std::int32_t layer, bool& written);
    void mirrorPatterns();
    void notifyAll(CControlLinkObservers::EList list, CControlLinkObservers::EEvent event, const LinkMap& links);
    void informObservers(CControlLinkObservers::EList list, CControlLinkObservers::EEvent event, std::int32_t paramId);
    // Tells the link observers the scopes left, entered and changed, then
    // publishes the position `to`.
    void notifyScopeChange(const CElementPointer& from, const CElementPointer& to);
    void notifyScopes(const CElementPointer& from, const CElementPointer& to);
    // The four element index outputs with their upper limits.
    void publishPosition(const CElementPointer& at);
    void notifyProcessed(bool ok);
    void dropLookAheadIterators();
    // A zero `eSewDualLayered` command within the X range.
    RcCommandPtr makeZeroCommand();
    // The next updated command of a copy of `source`, eStopSkip sewn from
    // the last needle X.
    RcCommandPtr nextUpdatedCommand(const CCommandIterator& source);
    void skipToSegmentEnd(std::int32_t arg);
    void notifyNewCommand(const RcCommandPtr& command);
    void dropLinkObservers();
    // Recomputes the X range and writes it as the sewable range.
    void updateRanges();
    // The splitter's limits from the machine ranges.
    void resetFitState();
    bool checkMode();
    // Clears the layer of one element's properties and tells the links and
    // observers of each cleared one.
    void clearElementLayer(AElement& element, std::int32_t layer, std::int32_t paramId);
    void clearTreeLayer(AElement& element, std::int32_t layer, std::int32_t paramId);
    void pushRestrictedRange();
    void updateUserSettings();

    CElementRef myCombination;
    // The table of the lettering groups and the tree it was made of.
    mutable CPatternGroups myPatternGroups;
    mutable const AElement* myPatternGroupsRoot{nullptr};
    mutable bool myPatternGroupsStale{true};
    RcCommandPtr myCurrentCommand;
    // Where the processor stands; the command walk moves it.
    std::unique_ptr<CCommandIterator> myMainIterator;
    // Copies of the main iterator the command creator saved.
    std::unique_ptr<CCommandIterator> mySavedIterator;
    std::unique_ptr<CCommandIterator> mySecondSavedIterator;
    RcCommandPtr myLastDeliveredCommand;
    RcCommandPtr myNextRawCommand;
    double myMinimumFeedStep{0.001};
    CCommandSplitter myCommandSplitter;
    bool myTemporaryBreaksObserved{false};
    bool myNotifyLinkObservers{true};
    bool myIsInitialized{false};
    bool mySkipToPatternEndRequested{false};
    LinkMap myControlInputLinks;
    LinkMap myStateOutputLinks;
    bool myIsProcessed{false};
    bool myLinksPrepared{false};
    // The main iterator's state before the last fetched command, and before
    // the one before it.
    std::unique_ptr<CCommandIterator> myLookAheadIterator;
    std::unique_ptr<CCommandIterator> myLookAheadMarkIterator;
    std::unique_ptr<CParameterNotifierAdapter> myParameterNotifierAdapter;
    CControlLinkObservers myLinkObservers;
    IErrorManager& myErrorManager;
    CMachineDefaultFactory& myMachineDefaultFactory;
    std::vector<IProcessorStatusObserver*> myStatusObservers;
    CUniversalSewingProcessorCB* myUserCallbackHolder{nullptr};
    // The operands the processor observes; it leaves them when it goes.
    std::vector<COperandRef> myObservedLinks;
    CCommandList mySecuringData;
    SStitchStart myStitchStart;
};

}  // namespace USP
