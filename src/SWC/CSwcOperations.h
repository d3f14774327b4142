// The operations registry: creates the sewing controller's in- and out-operations, binds them to parameter ids and dispatches the processor's parameter events.
#pragma once

#include "SWC/ASwcObject.h"
#include "SWC/CInOpAllowedNeedleBarRange.h"
#include "SWC/CInOperation.h"
#include "SWC/COutOperation.h"

#include "PARI/CParameter.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace PARI {
class CParameterObserverRegistry;
class IParameterSet;
}  // namespace PARI

namespace SWC {

// The in-operations bound to the ten virtual functions, by their handlers' names.
enum class ESwcHandlerOperation : std::int32_t {
    ReverseSewingStart,
    ReverseSewingStop,
    BackSteppingPressed,
    BackSteppingReleased,
    SegmentChange,
    PatternTemporaryBreakAtEnd,
    FunctionChainSecuring,
    FunctionChainPatternTemporaryBreakAtEnd,
    ActionTemporaryImmediatelyInsertSecuringStitches,
    FunctionChainFootControllerBackKick,
};
inline constexpr std::int32_t kSwcHandlerCount = 10;

// One instance, owned by the controller; everything runs on the
// controller's thread. In-operations observe ids in two observer
// registries (change requests, broadcasts), switched on while the
// message-bus client is connected. Out-operations serve ids through the
// dispatch map; an id without one goes to the generic out-operation.
// Operations that no dedicated class serves yet are generic ones of their
// family, bound where the dedicated class will be.
class CSwcOperations : public ASwcObject {
public:
    // The in-operations, in order of creation.
    enum class EIn : std::int32_t {
        Generic,
        ThreadTension,
        ScaleXY,
        CombinationScaleXY,
        MakeSameXY,
        MaxSpeed,
        OffsetX,
        PatternRewind,
        PermanentReverseSewing,
        TemporaryReverseSewingStart,
        TemporaryReverseSewingStop,
        PermanentReverseIteration,
        TemporaryReverseIterationStart,
        TemporaryReverseIterationStop,
        BackSteppingPressed,
        BackSteppingReleased,
        SegmentChange,
        ActionTemporaryImmediatelyInsertSecuringStitches,
        FunctionChainSecuring,
        FunctionChainPatternTemporaryBreakAtEnd,
        FunctionChainFootControllerBackKick,
        CombinationTemporaryBreakAtEnd,
        PatternTemporaryBreakAtEnd,
        SegmentTemporaryBreakAtEnd,
        SelectPattern,
        SelectSegment,
        LMSSensor,
        ActivateLMS,
        ActivateStitchCounter,
        ActivateMmCounter,
        ActivateManual,
        InsertSecuringStitchesInSingleMode,
        InsertSecuringStitchesOnThreadCutterStarted,
        Elongation,
        StitchDensity,
        MirrorHorizontal,
        PatternTaperingLength,
        PatternCuttingSpaceLength,
        PatternCuttingSpaceWidth,
        ChangePatternOffset,
        OrientationAngle,
        ThreadTensionCorrection,
        PresserFootChangeObserver,
        PresserFootPressure,
        RepeatCount,
        // The observers of broadcasts.
        HeadFrameButtonMode,
        AllowedNeedleBarRange,
        MachineUpperFeedYFactorChanged,
        ThreadTensionOffsetChanged,
        TieUpStitchesEnabled,
        InsertTieUpStitches,
        ThreadlessStitching,
        PresserFootPositionObserver,
        UpperFeedIsActivatedObserver,
        SewingToolNeedleName,
        SewingToolStitchPlateName,
        Count
    };
    static constexpr std::size_t kInCount = static_cast<std::size_t>(EIn::Count);
    static constexpr std::size_t kOutCount = 49;

    // A null controller asserts.
    explicit CSwcOperations(ISewingController* controller);
    // Out-operations, then in-operations, each in order of creation; then
    // both observer registries.
    ~CSwcOperations() override;

    virtual bool registerGenericInOperations(PARI::IParameterSet& parameters);
    virtual bool readConfiguration();
    virtual bool unregisterGenericInOperations(PARI::IParameterSet& parameters);

    // A second binding of an id is a programming error: a line at Error
    // level, the assertion, and the first binding stays.
    void addOutOperation(std::int32_t paramId, COutOperation* operation);

    // The processor's events, each passed to the out-operation of the id.
    void onCLChangeRange(std::int32_t paramId);
    void onCLChangeScope(std::int32_t paramId);
    void onCLChangeValue(std::int32_t paramId);
    void onCLEnterScope(std::int32_t paramId);
    void onCLExitScope(std::int32_t paramId);
    void onSOChangeRange(std::int32_t paramId);
    void onSOChangeScope(std::int32_t paramId);
    void onSOChangeValue(std::int32_t paramId);
    void onSOEnterScope(std::int32_t paramId);
    void onSOExitScope(std::int32_t paramId);

    // Switches the receiving of change requests, then of broadcasts (which
    // hands every observed id's current value to its observers) on or off.
    void enableParameterObservation(bool on);
    // The two observers of `SEW_INSERT_SECURING_STITCHES`.
    void attachFunctionChainSecuring();
    bool detachFunctionChainSecuring();
    void attachSingleModeSecuring();
    // Also publishes the id without value; true when it was attached.
    bool detachSingleModeSecuring();
    void observeZrgSecuringStitches(bool on);
    void observeTieUpStitches(bool on);
    // Hands a parameter to the change-request observers of its id, as a
    // change (`notifyChange`) or as an increment (`onParameterChanged`).
    void deliverChangeRequest(const PARI::CParameterRef& parameter);
    void deliverParameterChanged(const PARI::CParameterRef& parameter);
    // After a reset of the stitch settings: writes the length-control mode
    // read before it back, a replay as its recording mode after a restart
    // at the current pattern.
    void restoreLengthControlMode(std::int32_t mode);

    CInOperation* getInOperation(EIn which) const { return m_in[static_cast<std::size_t>(which)]; }
    CInOperation* getHandlerOperation(ESwcHandlerOperation which) const;
    CInOpAllowedNeedleBarRange* getAllowedNeedleBarRange() const { return m_allowedNeedleBarRange; }
    CInOperation* getTemporaryReverseSewingStop() const { return getInOperation(EIn::TemporaryReverseSewingStop); }
    COutOperation* getGenericOutOperation() const { return m_genericOut; }
    // The out-operation the events of the id reach.
    COutOperation* findOutOperation(std::int32_t paramId) const;
    PARI::CParameterObserverRegistry& getChangeRequests() { return *m_changeRequests; }
    PARI::CParameterObserverRegistry& getParameterChanged() { return *m_parameterChanged; }

protected:
    ISewingController* m_controller;

private:
    void createOperations();
    void createInOperations();
    void createParameterObservers();
    void createOutOperations();
    CInOperation* makeInOperation(EIn which);
    // `kind` is one of the kinds of the out-operation table.
    COutOperation* makeOutOperation(std::int32_t kind);
    void addInOperation(EIn which);
    void observe(PARI::CParameterObserverRegistry& registry, EIn which, std::int32_t paramId);
    void deleteOperations();

    std::array<CInOperation*, kInCount> m_in{};
    CInOpAllowedNeedleBarRange* m_allowedNeedleBarRange{nullptr};
    std::vector<CInOperation*> m_inList;
    COutOperation* m_genericOut{nullptr};
    std::map<std::int32_t, COutOperation*> m_dispatch;
    std::vector<COutOperation*> m_outList;
    std::unique_ptr<PARI::CParameterObserverRegistry> m_changeRequests;
    std::unique_ptr<PARI::CParameterObserverRegistry> m_parameterChanged;
};

}  // namespace SWC
