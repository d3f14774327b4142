/*
 * Builds the operations that carry parameters into and out of the sewing controller, and routes
 * traffic to them. In-operations are registered by id with two observer registries, one for change
 * requests and one for changed parameters. Out-operations sit in a map from id to operation, which
 * the onCL and onSO handlers consult. Static tables decide these bindings, and the attach, detach
 * and observe methods alter a few of them at run time. An operation must exist before its ids are
 * bound, and teardown empties the registries before it deletes the in-operations they point to.
 */
#include "SWC/CSwcOperations.h"

#include "SWC/CInOpActivateLMS.h"
#include "SWC/CInOpActivateManual.h"
#include "SWC/CInOpActivateMmCounter.h"
#include "SWC/CInOpActivateStitchCounter.h"
#include "SWC/CInOpChangePatternOffset.h"
#include "SWC/CInOpCombinationScaleXY.h"
#include "SWC/CInOpElongation.h"
#include "SWC/CInOpHeadFrameButtonMode.h"
#include "SWC/CInOpLMSSensor.h"
#include "SWC/CInOpMakeSameXY.h"
#include "SWC/CInOpMirrorHorizontal.h"
#include "SWC/CInOpOffsetX.h"
#include "SWC/CInOpPatternCuttingSpaceLength.h"
#include "SWC/CInOpPatternCuttingSpaceWidth.h"
#include "SWC/CInOpPatternRewind.h"
#include "SWC/CInOpPatternTaperingLength.h"
#include "SWC/CInOpPermanentReverseIteration.h"
#include "SWC/CInOpRepeatCount.h"
#include "SWC/CInOpSegmentChange.h"
#include "SWC/CInOpSelectPattern.h"
#include "SWC/CInOpScaleXY.h"
#include "SWC/CInOpSelectSegment.h"
#include "SWC/CInOpStitchDensity.h"
#include "SWC/CInOpTemporaryBreakAtEnd.h"
#include "SWC/CInOpWriteOnExecute.h"
#include "SWC/COutOpBackStepping.h"
#include "SWC/COutOpBalanceX.h"
#include "SWC/COutOpBaselinePosition.h"
#include "SWC/COutOpChangePatternOffset.h"
#include "SWC/COutOpCombinationDistortionX.h"
#include "SWC/COutOpCombinationDistortionY.h"
#include "SWC/COutOpCombinationScaleXY.h"
#include "SWC/COutOpDistortionX.h"
#include "SWC/COutOpElementIndex.h"
#include "SWC/COutOpElongation.h"
#include "SWC/COutOpFunctionChainIsActive.h"
#include "SWC/COutOpHiddenSegment.h"
#include "SWC/COutOpInsertSecuringStitchesInSingleMode.h"
#include "SWC/COutOpInsertZRGSecuringStitches.h"
#include "SWC/COutOpLMSCurrentLength.h"
#include "SWC/COutOpLengthControlMode.h"
#include "SWC/COutOpMirrorHorizontal.h"
#include "SWC/COutOpMirrorVertical.h"
#include "SWC/COutOpOffsetX.h"
#include "SWC/COutOpOrientationAngle.h"
#include "SWC/COutOpPatternCuttingSpaceLength.h"
#include "SWC/COutOpPatternCuttingSpaceWidth.h"
#include "SWC/COutOpPatternSiblingIndex.h"
#include "SWC/COutOpPatternTaperingLength.h"
#include "SWC/COutOpPermanentReverseY.h"
#include "SWC/COutOpRecordingFinished.h"
#include "SWC/COutOpRepeatCount.h"
#include "SWC/COutOpRepeatRemainder.h"
#include "SWC/COutOpResizeXY.h"
#include "SWC/COutOpRestrictedRangeX.h"
#include "SWC/COutOpScaleXY.h"
#include "SWC/COutOpSegmentChange.h"
#include "SWC/COutOpSewingSpeed.h"
#include "SWC/COutOpSkipStitches.h"
#include "SWC/COutOpStitchDensity.h"
#include "SWC/COutOpTemporaryReverseSewing.h"
#include "SWC/COutOpTemporaryReverseYIsNotAllowed.h"
#include "SWC/COutOpTieUpStrategy.h"
#include "SWC/COutOpToggleSingleCombiMode.h"
#include "SWC/COutOpUpdateSnapShot.h"
#include "SWC/CSwcSecuringInOperations.h"
#include "SWC/CSwcSettingInOperations.h"
#include "SWC/CSwcSettingOutOperations.h"
#include "SWC/ISewingController.h"
#include "SWC/SwcLengthControl.h"
#include "SWC/SwcParamIds.h"

#include "USPI/IUniversalSewingProcessor.h"

#include "PARI/CParamInfo.h"
#include "PARI/CParameterObserverRegistry.h"
#include "PARI/CParameterUseRecord.h"
#include "PARI/CVariant.h"
#include "PARI/IParameterSet.h"
#include "TCSI/Assert.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

#include <initializer_list>
#include <string>

namespace SWC {

namespace {

using namespace Param;
using EIn = CSwcOperations::EIn;

// Passed as the source name to assertionFailed throughout this class, so that its assertions can
// be told from those of other classes.
constexpr const char* kCSwcOperationsSource = "CSwcOperations";
// Handed to restartCombination when restoreLengthControlMode has to put another mode in place of
// the one it was given.
constexpr std::int32_t kRestartCurrentPattern = 1;

// One in-operation with the ids it observes. The ids member does not own its elements: for the
// namespace-scope tables below the arrays behind it last as long as the program, but a row built
// inside a function would refer to an array that ends with that scope.
struct SInBinding {
    EIn operation;
    std::initializer_list<std::int32_t> ids;
};

// Change requests, in binding order: where two operations observe one id,
// the first listed is called first.
const SInBinding kChangeRequestBindings[] = {
    {EIn::ThreadTension, {SEW_THREAD_TENSION}},
    {EIn::PatternCuttingSpaceWidth, {SEW_PATTERN_CUTTING_SPACE_WIDTH}},
    {EIn::Generic,
     {SEW_COMBINATION_THREAD_TENSION_OFFSET,
      SEW_PATTERN_SIBLING_INDEX,
      SEW_MULTI_PATTERN_MOVE,
      SEW_PATTERN_TAPERING_ANGLE,
      SEW_PATTERN_TAPERING_CENTER_LINE_POSITION,
      ZRG_INSERT_SECURING_STITCHES,
      SEW_PATTERN_TRIPLE_STITCH,
      SEW_SKIP_STITCHES_COUNT,
      SEW_PATTERN_CUTTING_SPACE_SYMETRY_IS_RIGHT,
      SEW_PATTERN_CUTTING_SPACE_WIDTH,
      SEW_BALANCE_X,
      SEW_BALANCE_Y,
      SEW_BALANCE_UPPER_Y,
      SEW_PATTERN_RESIZE_X,
      SEW_PATTERN_RESIZE_Y,
      SEW_COMBINATION_DISTORTION_X,
      SEW_DISTORTION_X,
      SEW_COMBINATION_DISTORTION_Y,
      SEW_DISTORTION_Y,
      SEW_SEGMENT_MIRROR_HORIZONTAL,
      SEW_COMBINATION_MIRROR_VERTICAL,
      SEW_PATTERN_MIRROR_VERTICAL,
      SEW_SEGMENT_MIRROR_VERTICAL,
      SEW_TEMPORARY_REVERSE_ITERATION,
      SEW_TEMPORARY_REVERSE_Y,
      SEW_SEGMENT_CHANGE,
      SEW_BACK_STEPPING,
      SEW_MODE_IS_COMBINATION,
      SEW_THREAD_TENSION,
      SEW_UPPER_FEED_Y_FACTOR,
      SEW_UPPER_FEED_Y_OFFSET,
      VXK_PRESSER_FOOT_RECOMMENDATION}},
    {EIn::PatternTaperingLength, {SEW_PATTERN_TAPERING_LENGTH}},
    {EIn::InsertSecuringStitchesInSingleMode, {SEW_INSERT_SECURING_STITCHES}},
    {EIn::FunctionChainSecuring, {SEW_INSERT_SECURING_STITCHES}},
    {EIn::InsertSecuringStitchesOnThreadCutterStarted, {VXK_INSERT_SECURING_STITCHES_ON_TC}},
    {EIn::ChangePatternOffset,
     {SEW_CHANGE_PATTERN_OFFSET_X, SEW_CHANGE_PATTERN_OFFSET_Y, SEW_CHANGE_PATTERN_OFFSET_BALANCE_X,
      SEW_CHANGE_PATTERN_OFFSET_BALANCE_Y}},
    {EIn::PatternCuttingSpaceLength, {SEW_PATTERN_DARNING_LENGTH, SEW_PATTERN_CUTTING_SPACE_LENGTH}},
    {EIn::LMSSensor, {SEW_LMS_CURRENT_LENGTH}},
    {EIn::ActivateLMS, {SEW_LMS_IS_ACTIVE}},
    {EIn::ActivateStitchCounter, {SEW_STITCH_COUNTER_IS_ACTIVE}},
    {EIn::ActivateMmCounter, {SEW_MM_COUNTER_IS_ACTIVE}},
    {EIn::ActivateManual, {SEW_MANUAL_IS_ACTIVE}},
    {EIn::SelectPattern, {SEW_ELEMENT_PATTERN_INDEX}},
    {EIn::SelectSegment, {SEW_ELEMENT_SEGMENT_INDEX}},
    {EIn::Elongation, {SEW_ELONGATION_FACTOR, SEW_ELONGATION_SIZE_FACTOR, SEW_ELONGATION_X, SEW_ELONGATION_Y}},
    {EIn::StitchDensity, {SEW_STITCH_DENSITY, SEW_ELONGATION_SATIN_DENSITY}},
    {EIn::MirrorHorizontal, {SEW_COMBINATION_MIRROR_HORIZONTAL, SEW_PATTERN_MIRROR_HORIZONTAL}},
    {EIn::RepeatCount, {SEW_COMBINATION_REPEAT_COUNT, SEW_PATTERN_REPEAT_COUNT, SEW_SEGMENT_REPEAT_COUNT}},
    {EIn::OffsetX, {SEW_OFFSET_X}},
    {EIn::ScaleXY, {SEW_SCALE_X, SEW_SCALE_Y}},
    {EIn::CombinationScaleXY, {SEW_COMBINATION_SCALE_X, SEW_COMBINATION_SCALE_Y}},
    {EIn::MakeSameXY, {SEW_MAKE_SAME_WIDTH, SEW_MAKE_SAME_LENGTH}},
    {EIn::PermanentReverseIteration, {SEW_PERMANENT_REVERSE_ITERATION}},
    {EIn::PermanentReverseSewing, {SEW_PERMANENT_REVERSE_Y}},
    {EIn::CombinationTemporaryBreakAtEnd, {SEW_COMBINATION_TEMPORARY_BREAK_AT_END}},
    {EIn::PatternTemporaryBreakAtEnd, {SEW_PATTERN_TEMPORARY_BREAK_AT_END}},
    {EIn::SegmentTemporaryBreakAtEnd, {SEW_SEGMENT_TEMPORARY_BREAK_AT_END}},
    {EIn::ThreadTensionCorrection, {SEW_THREAD_TENSION_CORRECTION}},
    {EIn::PresserFootChangeObserver, {VXK_PRESSER_FOOT_NAME}},
    {EIn::PresserFootPressure, {SEW_PRESSER_FOOT_PRESSURE}},
    {EIn::OrientationAngle, {SEW_COMBINATION_ORIENTATION_ANGLE, SEW_PATTERN_ORIENTATION_ANGLE}},
};

// Bindings for the second registry, made by createParameterObservers. An operation named here may
// come from either creation loop, since both have run by then. Generic shows this: it is the same
// object that the request table binds, so it stands in both registries and both must let go of it
// before it is deleted.
const SInBinding kParameterChangedBindings[] = {
    {EIn::ThreadTensionOffsetChanged, {SEW_THREAD_TENSION_OFFSET}},
    {EIn::HeadFrameButtonMode, {SEW_HEAD_FRAME_BUTTON_MODE}},
    {EIn::InsertTieUpStitches, {SEW_TIE_UP_STITCHES, VXK_TIE_UP_STITCHES}},
    {EIn::TieUpStitchesEnabled, {VXK_TIE_UP_STITCHES_ENABLED}},
    {EIn::AllowedNeedleBarRange, {VXK_ALLOWED_NEEDLE_BAR_RANGE}},
    {EIn::Generic,
     {VXK_FADE_DISTANCE_TO_STOP, SEW_MIN_STEP_X, SEW_MAX_STEP_X, SEW_X_AXIS_RESOLUTION, SEW_MIN_STEP_Y, SEW_MAX_STEP_Y,
      SEW_Y_AXIS_RESOLUTION}},
    {EIn::MachineUpperFeedYFactorChanged, {VXK_UPPER_FEED_Y_FACTOR, VXK_UPPER_FEED_Y_OFFSET}},
    {EIn::UpperFeedIsActivatedObserver, {VXK_UPPER_FEED_IS_ACTIVATED}},
    {EIn::ThreadlessStitching, {VXK_THREADLESS_STITCHING}},
    {EIn::PresserFootPositionObserver, {VXK_PRESSER_FOOT_LOGICAL_NOMINAL_POSITION}},
    {EIn::SewingToolNeedleName, {VXK_NEEDLE_NAME}},
    {EIn::SewingToolStitchPlateName, {VXK_STITCH_PLATE_NAME}},
};

// The out-operations in order of creation with the ids each serves; the
// first is the generic one.
enum class EOutKind {
    // The one kind without a case in makeOutOperation, which gives it the base COutOperation. It
    // is also the value 0, so a table row left out at the end of kOutOperations would be filled in
    // as Plain with no ids.
    Plain,
    ElementIndex,
    SewingSpeed,
    PresserFootPressure,
    DedicatedPresserFootPressure,
    ThreadTension,
    ThreadTensionStrategy,
    ThreadTensionStrategyDirectionalSewing,
    UpperFeedY,
    PatternNeedsFeedDogInactive,
    SewingToolNotification,
    PatternSiblingIndex,
    PermanentReverseY,
    TemporaryReverseYIsNotAllowed,
    RepeatRemainder,
    TieUpStrategy,
    SkipStitches,
    MirrorHorizontal,
    MirrorVertical,
    InsertSecuringStitchesInSingleMode,
    FunctionChainIsActive,
    InsertZRGSecuringStitches,
    TemporaryReverseSewing,
    BackStepping,
    OrientationAngle,
    BalanceX,
    CombinationDistortionX,
    CombinationDistortionY,
    DistortionX,
    ChangePatternOffset,
    OffsetX,
    BaselinePosition,
    ScaleXY,
    CombinationScaleXY,
    ResizeXY,
    Elongation,
    StitchDensity,
    PatternCuttingSpaceLength,
    PatternCuttingSpaceWidth,
    PatternTaperingLength,
    RestrictedRangeX,
    UpdateSnapShot,
    RepeatCount,
    SegmentChange,
    HiddenSegment,
    ToggleSingleCombiMode,
    LengthControlMode,
    RecordingFinished,
    LMSCurrentLength,
};

// One out-operation with the ids it serves. As in SInBinding, the list refers to its elements
// without owning them, which suits a static table but not a row put together at run time.
struct SOutRow {
    EOutKind kind;
    std::initializer_list<std::int32_t> ids;
};

// The position of a row here, not the value of its kind, is the index of its operation in
// m_outList. PatternSiblingIndex, for example, is enumerator 11 but row 1, so its operation is
// m_outList[1]. An id may stand in one row only, because addOutOperation asserts on the second.
// More rows than kOutCount do not compile, while fewer compile and leave empty Plain rows at the
// end, so the constant must follow the table.
const SOutRow kOutOperations[CSwcOperations::kOutCount] = {
    {EOutKind::Plain,
     {SEW_PATTERN_OVERALL_WIDTH, SEW_PATTERN_OVERALL_LENGTH, SEW_COMBINATION_OVERALL_WIDTH,
      SEW_COMBINATION_OVERALL_LENGTH, SEW_COMBINATION_THREAD_TENSION_OFFSET}},
    {EOutKind::PatternSiblingIndex, {SEW_PATTERN_SIBLING_INDEX}},
    {EOutKind::PermanentReverseY, {SEW_PERMANENT_REVERSE_Y, SEW_PERMANENT_REVERSE_Y_NOT_ALLOWED}},
    {EOutKind::TemporaryReverseYIsNotAllowed, {SEW_TEMPORARY_REVERSE_Y_NOT_ALLOWED}},
    {EOutKind::RepeatCount, {SEW_COMBINATION_REPEAT_COUNT, SEW_PATTERN_REPEAT_COUNT, SEW_SEGMENT_REPEAT_COUNT}},
    {EOutKind::RepeatRemainder,
     {SEW_COMBINATION_REPEAT_REMAINDER, SEW_PATTERN_REPEAT_REMAINDER, SEW_SEGMENT_REPEAT_REMAINDER}},
    {EOutKind::ScaleXY, {SEW_SCALE_X, SEW_SCALE_Y}},
    {EOutKind::CombinationScaleXY, {SEW_COMBINATION_SCALE_X, SEW_COMBINATION_SCALE_Y}},
    {EOutKind::SewingSpeed, {SEW_MAX_SPEED}},
    {EOutKind::SegmentChange, {SEW_SEGMENT_CHANGE}},
    {EOutKind::HiddenSegment, {SEW_HIDDEN_SEGMENT}},
    {EOutKind::SewingToolNotification,
     {VXK_NEEDLE_RECOMMENDATION, VXK_NEEDLE_ALTERNATIVES, VXK_NEEDLE_ACCESSORIES, VXK_PRESSER_FOOT_RECOMMENDATION,
      VXK_PRESSER_FOOT_ALTERNATIVES, VXK_PRESSER_FOOT_ACCESSORIES, VXK_STITCH_PLATE_RECOMMENDATION,
      VXK_STITCH_PLATE_ALTERNATIVES, VXK_STITCH_PLATE_ACCESSORIES}},
    {EOutKind::ThreadTension, {SEW_THREAD_TENSION}},
    {EOutKind::TieUpStrategy, {SEW_PATTERN_TIE_UP_STRATEGY}},
    {EOutKind::ThreadTensionStrategy, {SEW_THREAD_TENSION_STRATEGY}},
    {EOutKind::ThreadTensionStrategyDirectionalSewing, {SEW_THREAD_TENSION_STRATEGY_DIRECTIONAL_SEWING}},
    {EOutKind::PresserFootPressure, {SEW_PRESSER_FOOT_PRESSURE}},
    {EOutKind::DedicatedPresserFootPressure, {SEW_DEDICATED_PRESSER_FOOT_PRESSURE}},
    {EOutKind::SkipStitches, {SEW_SKIP_STITCHES_COUNT}},
    {EOutKind::ToggleSingleCombiMode, {SEW_MODE_IS_COMBINATION}},
    {EOutKind::UpdateSnapShot,
     {SEW_BALANCE_Y, SEW_BALANCE_UPPER_Y, SEW_DISTORTION_Y, SEW_PATTERN_TAPERING_ANGLE,
      SEW_PATTERN_TAPERING_CENTER_LINE_POSITION}},
    {EOutKind::RestrictedRangeX, {SEW_RESTRICTED_RANGE_X}},
    {EOutKind::ElementIndex,
     {SEW_ELEMENT_COMBINATION_INDEX, SEW_ELEMENT_PATTERN_INDEX, SEW_ELEMENT_SEGMENT_INDEX, SEW_ELEMENT_ACTION_INDEX}},
    {EOutKind::LengthControlMode,
     {SEW_LENGTH_CONTROL_MODE, SEW_LMS_IS_ACTIVE, SEW_MM_COUNTER_IS_ACTIVE, SEW_STITCH_COUNTER_IS_ACTIVE,
      SEW_MANUAL_IS_ACTIVE}},
    {EOutKind::RecordingFinished, {SEW_RECORDING_OF_PATTERN_IS_FINISHED}},
    {EOutKind::LMSCurrentLength, {SEW_LMS_CURRENT_LENGTH}},
    {EOutKind::PatternCuttingSpaceLength, {SEW_PATTERN_CUTTING_SPACE_LENGTH}},
    {EOutKind::MirrorHorizontal,
     {SEW_COMBINATION_MIRROR_HORIZONTAL, SEW_PATTERN_MIRROR_HORIZONTAL, SEW_SEGMENT_MIRROR_HORIZONTAL}},
    {EOutKind::MirrorVertical,
     {SEW_COMBINATION_MIRROR_VERTICAL, SEW_PATTERN_MIRROR_VERTICAL, SEW_SEGMENT_MIRROR_VERTICAL}},
    {EOutKind::Elongation,
     {SEW_ELONGATION_FACTOR, SEW_ELONGATION_SIZE_FACTOR, SEW_ELONGATION_X, SEW_ELONGATION_Y,
      SEW_PATTERN_TRIPLE_STITCH}},
    {EOutKind::StitchDensity, {SEW_STITCH_DENSITY, SEW_ELONGATION_SATIN_DENSITY}},
    {EOutKind::InsertSecuringStitchesInSingleMode, {SEW_INSERT_SECURING_STITCHES}},
    {EOutKind::FunctionChainIsActive, {SEW_FUNCTION_CHAIN_IS_ACTIVE}},
    {EOutKind::InsertZRGSecuringStitches, {ZRG_INSERT_SECURING_STITCHES}},
    {EOutKind::PatternNeedsFeedDogInactive, {SEW_PATTERN_NEEDS_FEED_DOG_INACTIVE}},
    {EOutKind::TemporaryReverseSewing, {SEW_TEMPORARY_REVERSE_Y}},
    {EOutKind::BackStepping, {SEW_BACK_STEPPING}},
    {EOutKind::OrientationAngle, {SEW_COMBINATION_ORIENTATION_ANGLE, SEW_PATTERN_ORIENTATION_ANGLE}},
    {EOutKind::UpperFeedY, {SEW_UPPER_FEED_Y_FACTOR, SEW_UPPER_FEED_Y_OFFSET}},
    {EOutKind::PatternTaperingLength, {SEW_PATTERN_TAPERING_LENGTH}},
    {EOutKind::PatternCuttingSpaceWidth, {SEW_PATTERN_CUTTING_SPACE_WIDTH}},
    {EOutKind::BalanceX, {SEW_BALANCE_X}},
    {EOutKind::CombinationDistortionX, {SEW_COMBINATION_DISTORTION_X}},
    {EOutKind::CombinationDistortionY, {SEW_COMBINATION_DISTORTION_Y}},
    {EOutKind::DistortionX, {SEW_DISTORTION_X}},
    {EOutKind::ChangePatternOffset,
     {SEW_CHANGE_PATTERN_OFFSET_X, SEW_CHANGE_PATTERN_OFFSET_Y, SEW_CHANGE_PATTERN_OFFSET_BALANCE_X,
      SEW_CHANGE_PATTERN_OFFSET_BALANCE_Y}},
    {EOutKind::OffsetX, {SEW_OFFSET_X}},
    {EOutKind::BaselinePosition, {SEW_PATTERN_ALPHABET_WITH_SHIFTED_BASELINE}},
    {EOutKind::ResizeXY, {SEW_PATTERN_RESIZE_X, SEW_PATTERN_RESIZE_Y}},
};

// The in-operation each virtual-function handler executes.
constexpr EIn kHandlerOperations[kSwcHandlerCount] = {
    EIn::TemporaryReverseSewingStart,
    EIn::TemporaryReverseSewingStop,
    EIn::BackSteppingPressed,
    EIn::BackSteppingReleased,
    EIn::SegmentChange,
    EIn::PatternTemporaryBreakAtEnd,
    EIn::FunctionChainSecuring,
    EIn::FunctionChainPatternTemporaryBreakAtEnd,
    EIn::ActionTemporaryImmediatelyInsertSecuringStitches,
    EIn::FunctionChainFootControllerBackKick,
};

// The in-operations of securing, tie-up and the machine's settings; null for the others.
CInOperation* makeMachineSettingInOperation(EIn which, ISewingController* controller)
{
    // Tried by makeInOperation after its own cases. A kind that has a case there is never looked
    // up here, so adding one to both switches leaves the one here without effect.
    switch (which) {
    case EIn::InsertSecuringStitchesInSingleMode:
        // The function chain objects are fetched from the controller at this moment, and this runs
        // inside the CSwcOperations constructor. The controller must therefore be able to answer
        // getFunctionChainSecuring and getFunctionChainFootControllerBackKick before it makes its
        // CSwcOperations, and the operations are given whatever it answers then.
        return new CInOpInsertSecuringStitchesInSingleMode(controller, controller->getFunctionChainSecuring());
    case EIn::FunctionChainSecuring:
        return new CInOpFunctionChainSecuring(controller, controller->getFunctionChainSecuring());
    case EIn::FunctionChainPatternTemporaryBreakAtEnd:
        return new CInOpFunctionChainPatternTemporaryBreakAtEnd(controller, controller->getFunctionChainSecuring());
    case EIn::FunctionChainFootControllerBackKick:
        return new CInOpFunctionChainFootControllerBackKick(controller,
                                                            controller->getFunctionChainFootControllerBackKick());
    case EIn::ActionTemporaryImmediatelyInsertSecuringStitches:
        return new CInOpActionTemporaryImmediatelyInsertSecuringStitches(controller);
    case EIn::InsertSecuringStitchesOnThreadCutterStarted:
        return new CInOpInsertSecuringStitchesOnThreadCutterStarted(controller);
    case EIn::InsertTieUpStitches:
        return new CInOpInsertTieUpStitches(controller);
    case EIn::TieUpStitchesEnabled:
        return new CInOpTieUpStitchesEnabled(controller);
    case EIn::ThreadTension:
        return new CInOpThreadTension(controller);
    case EIn::ThreadTensionCorrection:
        return new CInOpThreadTensionCorrection(controller);
    case EIn::ThreadTensionOffsetChanged:
        return new CInOpThreadTensionOffsetChanged(controller);
    case EIn::PresserFootChangeObserver:
        return new CInOpPresserFootChangeObserver(controller);
    case EIn::PresserFootPositionObserver:
        return new CInOpPresserFootPositionObserver(controller);
    case EIn::PresserFootPressure:
        return new CInOpPresserFootPressure(controller);
    case EIn::UpperFeedIsActivatedObserver:
        return new CInOpUpperFeedIsActivatedObserver(controller);
    case EIn::MachineUpperFeedYFactorChanged:
        return new CInOpMachineUpperFeedYFactorChanged(controller);
    case EIn::SewingToolNeedleName:
        return new CInOpSewingToolNeedleName(controller);
    case EIn::SewingToolStitchPlateName:
        return new CInOpSewingToolStitchPlateName(controller);
    case EIn::ThreadlessStitching:
        return new CInOpThreadlessStitching(controller);
    case EIn::MaxSpeed:
        return new CInOpMaxSpeed(controller);
    default:
        // Null is an expected answer and no error: it tells makeInOperation to fall back to the
        // base class.
        return nullptr;
    }
}

}  // namespace

// Makes the operation for one row of kOutOperations. The kind travels as an integer because
// EOutKind is local to this source file and the class declaration cannot name it;
// createOutOperations casts it one way and the switch casts it back. The caller takes over the new
// object and puts it in m_outList.
COutOperation* CSwcOperations::makeOutOperation(std::int32_t kind)
{
    switch (static_cast<EOutKind>(kind)) {
    case EOutKind::ElementIndex:
        return new COutOpElementIndex(m_controller);
    case EOutKind::PatternSiblingIndex:
        return new COutOpPatternSiblingIndex(m_controller);
    case EOutKind::PermanentReverseY:
        return new COutOpPermanentReverseY(m_controller);
    case EOutKind::TemporaryReverseYIsNotAllowed:
        return new COutOpTemporaryReverseYIsNotAllowed(m_controller);
    case EOutKind::RepeatRemainder:
        return new COutOpRepeatRemainder(m_controller);
    case EOutKind::TieUpStrategy:
        return new COutOpTieUpStrategy(m_controller);
    case EOutKind::SkipStitches:
        return new COutOpSkipStitches(m_controller);
    case EOutKind::MirrorHorizontal:
        return new COutOpMirrorHorizontal(m_controller);
    case EOutKind::MirrorVertical:
        return new COutOpMirrorVertical(m_controller);
    case EOutKind::InsertSecuringStitchesInSingleMode:
        return new COutOpInsertSecuringStitchesInSingleMode(m_controller);
    case EOutKind::FunctionChainIsActive:
        return new COutOpFunctionChainIsActive(m_controller);
    case EOutKind::InsertZRGSecuringStitches:
        return new COutOpInsertZRGSecuringStitches(m_controller);
    case EOutKind::TemporaryReverseSewing:
        return new COutOpTemporaryReverseSewing(m_controller);
    case EOutKind::BackStepping:
        return new COutOpBackStepping(m_controller);
    case EOutKind::OrientationAngle:
        return new COutOpOrientationAngle(m_controller);
    case EOutKind::BalanceX:
        return new COutOpBalanceX(m_controller);
    case EOutKind::CombinationDistortionX:
        return new COutOpCombinationDistortionX(m_controller);
    case EOutKind::CombinationDistortionY:
        return new COutOpCombinationDistortionY(m_controller);
    case EOutKind::DistortionX:
        return new COutOpDistortionX(m_controller);
    case EOutKind::ChangePatternOffset:
        return new COutOpChangePatternOffset(m_controller);
    case EOutKind::OffsetX:
        return new COutOpOffsetX(m_controller);
    case EOutKind::BaselinePosition:
        return new COutOpBaselinePosition(m_controller);
    case EOutKind::SewingSpeed:
        return new COutOpSewingSpeed(m_controller);
    case EOutKind::PresserFootPressure:
        return new COutOpPresserFootPressure(m_controller);
    case EOutKind::DedicatedPresserFootPressure:
        return new COutOpDedicatedPresserFootPressure(m_controller);
    case EOutKind::ThreadTension:
        return new COutOpThreadTension(m_controller);
    case EOutKind::ThreadTensionStrategy:
        return new COutOpThreadTensionStrategy(m_controller);
    case EOutKind::ThreadTensionStrategyDirectionalSewing:
        return new COutOpThreadTensionStrategyDirectionalSewing(m_controller);
    case EOutKind::UpperFeedY:
        return new COutOpUpperFeedY(m_controller);
    case EOutKind::PatternNeedsFeedDogInactive:
        return new COutOpPatternNeedsFeedDogInactive(m_controller);
    case EOutKind::SewingToolNotification:
        return new COutOpSewingToolNotification(m_controller);
    case EOutKind::ScaleXY:
        return new COutOpScaleXY(m_controller);
    case EOutKind::CombinationScaleXY:
        return new COutOpCombinationScaleXY(m_controller);
    case EOutKind::ResizeXY:
        return new COutOpResizeXY(m_controller);
    case EOutKind::Elongation:
        return new COutOpElongation(m_controller);
    case EOutKind::StitchDensity:
        return new COutOpStitchDensity(m_controller);
    case EOutKind::PatternCuttingSpaceLength:
        return new COutOpPatternCuttingSpaceLength(m_controller);
    case EOutKind::PatternCuttingSpaceWidth:
        return new COutOpPatternCuttingSpaceWidth(m_controller);
    case EOutKind::PatternTaperingLength:
        return new COutOpPatternTaperingLength(m_controller);
    case EOutKind::RestrictedRangeX:
        return new COutOpRestrictedRangeX(m_controller);
    case EOutKind::UpdateSnapShot:
        return new COutOpUpdateSnapShot(m_controller);
    case EOutKind::RepeatCount:
        return new COutOpRepeatCount(m_controller);
    case EOutKind::SegmentChange:
        return new COutOpSegmentChange(m_controller);
    case EOutKind::HiddenSegment:
        return new COutOpHiddenSegment(m_controller);
    case EOutKind::ToggleSingleCombiMode:
        return new COutOpToggleSingleCombiMode(m_controller);
    case EOutKind::LengthControlMode:
        return new COutOpLengthControlMode(m_controller);
    case EOutKind::RecordingFinished:
        return new COutOpRecordingFinished(m_controller);
    case EOutKind::LMSCurrentLength:
        return new COutOpLMSCurrentLength(m_controller);
    default:
        // Reached by Plain. A kind added to EOutKind without a case of its own would also end here
        // and behave as the base class, with no assertion to point it out.
        return new COutOperation(m_controller);
    }
}

// Everything is built here, so the object is complete when the constructor returns. The controller
// pointer is kept without ownership and passed to each operation made, and must therefore outlive
// this object.
CSwcOperations::CSwcOperations(ISewingController* controller) : m_controller(controller)
{
    if (m_controller == nullptr) {
        ::assertionFailed(kCSwcOperationsSource, 218);
    }
    createOperations();
}

CSwcOperations::~CSwcOperations()
{
    // Must come while the registries still exist, because deleteOperations clears them. It empties
    // them but does not release them, so the two checks below still expect non-null pointers; the
    // registries themselves go afterwards, when the members are destroyed.
    deleteOperations();
    if (m_changeRequests == nullptr) {
        ::assertionFailed(kCSwcOperationsSource, 229);
    }
    if (m_parameterChanged == nullptr) {
        ::assertionFailed(kCSwcOperationsSource, 234);
    }
}

// Sets up the registries, then the operations and their bindings. The registries have to be made
// first because the two in-operation steps register with them, and createInOperations has to
// precede createParameterObservers because the second table binds Generic, which the first step
// creates.
void CSwcOperations::createOperations()
{
    m_changeRequests = std::make_unique<PARI::CParameterObserverRegistry>();
    m_parameterChanged = std::make_unique<PARI::CParameterObserverRegistry>();
    if (m_controller == nullptr) {
        ::assertionFailed(kCSwcOperationsSource, 820);
    }
    // A request taken is told with the controller's next batch: it counts as
    // handled once that went, so that whoever asked reads the value taken.
    m_changeRequests->setHandledKeeper(
        [controller = m_controller](std::int32_t id, PARI::CMsgPARChangeParameter::CHandledNotice notice) {
            if (controller != nullptr) {
                // The notice is moved on, so responsibility for letting it go passes to the
                // controller and nothing is kept here.
                controller->holdUntilPublished(id, std::move(notice));
            }
        });
    createInOperations();
    createParameterObservers();
    createOutOperations();
}

// Makes the object for one EIn value and leaves ownership to the caller, which is addInOperation.
// The choice has three stages: the cases here, then makeMachineSettingInOperation, then the plain
// CInOperation.
CInOperation* CSwcOperations::makeInOperation(EIn which)
{
    switch (which) {
    case EIn::PatternRewind:
        return new CInOpPatternRewind(m_controller);
    case EIn::SegmentChange:
        return new CInOpSegmentChange(m_controller);
    case EIn::SelectPattern:
        return new CInOpSelectPattern(m_controller);
    case EIn::SelectSegment:
        return new CInOpSelectSegment(m_controller);
    case EIn::RepeatCount:
        return new CInOpRepeatCount(m_controller);
    case EIn::OffsetX:
        return new CInOpOffsetX(m_controller);
    case EIn::MirrorHorizontal:
        return new CInOpMirrorHorizontal(m_controller);
    case EIn::ChangePatternOffset:
        return new CInOpChangePatternOffset(m_controller);
    case EIn::TemporaryReverseSewingStart:
        return new CInOpTemporaryReverseSewingStart(m_controller);
    case EIn::TemporaryReverseSewingStop:
        return new CInOpTemporaryReverseSewingStop(m_controller);
    case EIn::BackSteppingPressed:
        return new CInOpBackSteppingPressed(m_controller);
    case EIn::BackSteppingReleased:
        return new CInOpBackSteppingReleased(m_controller);
    case EIn::TemporaryReverseIterationStart:
        return new CInOpTemporaryReverseIterationStart(m_controller);
    case EIn::TemporaryReverseIterationStop:
        return new CInOpTemporaryReverseIterationStop(m_controller);
    case EIn::PermanentReverseIteration:
        return new CInOpPermanentReverseIteration(m_controller);
    case EIn::CombinationTemporaryBreakAtEnd:
        return new CInOpCombinationTemporaryBreakAtEnd(m_controller);
    case EIn::PatternTemporaryBreakAtEnd:
        return new CInOpPatternTemporaryBreakAtEnd(m_controller);
    case EIn::SegmentTemporaryBreakAtEnd:
        return new CInOpSegmentTemporaryBreakAtEnd(m_controller);
    case EIn::HeadFrameButtonMode:
        return new CInOpHeadFrameButtonMode(m_controller);
    case EIn::ScaleXY:
        return new CInOpScaleXY(m_controller);
    case EIn::CombinationScaleXY:
        return new CInOpCombinationScaleXY(m_controller);
    case EIn::MakeSameXY:
        return new CInOpMakeSameXY(m_controller);
    case EIn::Elongation:
        return new CInOpElongation(m_controller);
    case EIn::StitchDensity:
        return new CInOpStitchDensity(m_controller);
    case EIn::PatternTaperingLength:
        return new CInOpPatternTaperingLength(m_controller);
    case EIn::PatternCuttingSpaceLength:
        return new CInOpPatternCuttingSpaceLength(m_controller);
    case EIn::PatternCuttingSpaceWidth:
        return new CInOpPatternCuttingSpaceWidth(m_controller);
    case EIn::LMSSensor:
        return new CInOpLMSSensor(m_controller);
    case EIn::ActivateLMS:
        return new CInOpActivateLMS(m_controller);
    case EIn::ActivateStitchCounter:
        return new CInOpActivateStitchCounter(m_controller);
    case EIn::ActivateMmCounter:
        return new CInOpActivateMmCounter(m_controller);
    case EIn::ActivateManual:
        return new CInOpActivateManual(m_controller);
    case EIn::AllowedNeedleBarRange:
        // A second, typed pointer to the same object, kept because m_in and m_inList know it only
        // as a CInOperation. It owns nothing: deletion goes through m_inList, and deleteOperations
        // sets this pointer to null afterwards.
        m_allowedNeedleBarRange = new CInOpAllowedNeedleBarRange(m_controller);
        return m_allowedNeedleBarRange;
    default:
        if (CInOperation* operation = makeMachineSettingInOperation(which, m_controller)) {
            return operation;
        }
        // Generic, PermanentReverseSewing and OrientationAngle have no case in either switch and
        // arrive here. Each gets an object of its own, so a registration for
        // PermanentReverseSewing can be removed without touching those of Generic. An EIn value
        // added without a case also ends here quietly.
        return new CInOperation(m_controller);
    }
}

// Stores one pointer in two places: m_in finds the operation by its EIn value, and m_inList owns
// it and keeps the order of creation. Calling this twice for one value would replace the slot in
// m_in while registrations made earlier went on pointing to the first object, so the two creation
// loops cover separate ranges.
void CSwcOperations::addInOperation(EIn which)
{
    CInOperation* operation = makeInOperation(which);
    m_in[static_cast<std::size_t>(which)] = operation;
    m_inList.push_back(operation);
}

// Binds one id to one in-operation. The operation is looked up at the time of the call, so
// addInOperation must have run for it before.
void CSwcOperations::observe(PARI::CParameterObserverRegistry& registry, EIn which, std::int32_t paramId)
{
    // Compared by address, because both registries have the same type. Just the ids whose change
    // requests are taken are noted as carried; an id that is merely listened to through
    // m_parameterChanged is not.
    if (&registry == m_changeRequests.get()) {
        PARI::noteParameterUse(paramId, PARI::EParameterUse::kCarried);
    }
    registry.registerObserver(paramId, getInOperation(which));
}

// Creates the operations that come before HeadFrameButtonMode in EIn and binds the request table.
// The order of the enumerators matters here: an operation named in kChangeRequestBindings has to
// lie before HeadFrameButtonMode, since otherwise it would not exist yet when its ids are
// registered.
void CSwcOperations::createInOperations()
{
    for (std::size_t index = 0; index < static_cast<std::size_t>(EIn::HeadFrameButtonMode); ++index) {
        addInOperation(static_cast<EIn>(index));
    }
    // Walks rows and ids in table order, and that order settles who hears a shared id first.
    // SEW_THREAD_TENSION stands in the ThreadTension row and again in the Generic row further
    // down, so the dedicated operation is registered before the generic one.
    // SEW_INSERT_SECURING_STITCHES likewise goes to the single mode operation and then to the
    // function chain.
    for (const SInBinding& binding : kChangeRequestBindings) {
        for (std::int32_t paramId : binding.ids) {
            observe(*m_changeRequests, binding.operation, paramId);
        }
    }
}

// Carries on where createInOperations stopped: from HeadFrameButtonMode itself up to, but not
// including, kInCount. Together the two loops cover each EIn value once, provided that the values
// stay consecutive and start at 0.
void CSwcOperations::createParameterObservers()
{
    for (std::size_t index = static_cast<std::size_t>(EIn::HeadFrameButtonMode); index < kInCount; ++index) {
        addInOperation(static_cast<EIn>(index));
    }
    for (const SInBinding& binding : kParameterChangedBindings) {
        for (std::int32_t paramId : binding.ids) {
            observe(*m_parameterChanged, binding.operation, paramId);
        }
    }
}

// Works in two passes: the first makes one operation per row, the second enters the ids. An
// operation with several ids is thus made once and shared, as SEW_SCALE_X and SEW_SCALE_Y share
// the ScaleXY operation.
void CSwcOperations::createOutOperations()
{
    for (const SOutRow& row : kOutOperations) {
        COutOperation* operation = makeOutOperation(static_cast<std::int32_t>(row.kind));
        m_outList.push_back(operation);
        // True for the first row alone, which is why the Plain row has to stay at the top of the
        // table. With another row there, ids that no row lists would be sent to that row's
        // specialised operation.
        if (m_genericOut == nullptr) {
            m_genericOut = operation;
        }
    }
    // Relies on m_outList holding exactly one entry per row in table order. The list must
    // therefore be empty when this method starts, as it is after construction or deleteOperations;
    // leftovers would shift the index and give ids to the wrong operations.
    for (std::size_t index = 0; index < kOutCount; ++index) {
        for (std::int32_t paramId : kOutOperations[index].ids) {
            // Published from the combination as its patterns give it.
            PARI::noteParameterUse(paramId, PARI::EParameterUse::kCarried);
            addOutOperation(paramId, m_outList[index]);
        }
    }
}

// Takes apart what createOperations built, except for the registry objects, which stay and are
// merely emptied. Once it has run, findOutOperation has nothing to answer but null, so no onCL or
// onSO call may come after it.
void CSwcOperations::deleteOperations()
{
    // Deletion goes by m_outList, where each operation stands once. The map would name some of
    // them repeatedly: the four ids of ChangePatternOffset lead to one object, which would then be
    // deleted four times.
    for (COutOperation* operation : m_outList) {
        delete operation;
    }
    m_outList.clear();
    m_dispatch.clear();
    m_genericOut = nullptr;
    // The registries hold the in-operations: they fall silent and let go first.
    for (PARI::CParameterObserverRegistry* registry : {m_changeRequests.get(), m_parameterChanged.get()}) {
        // Both pointers are tested because this method can do its work without the registries; the
        // destructor checks for them afterwards.
        if (registry != nullptr) {
            registry->enableChangeRequests(false);
            registry->enableChangeNotifications(false);
            registry->clear();
        }
    }
    for (CInOperation* operation : m_inList) {
        delete operation;
    }
    m_inList.clear();
    // The slots in m_in still hold the addresses just deleted, so they are wiped along with the
    // list.
    m_in.fill(nullptr);
    m_allowedNeedleBarRange = nullptr;
}

// The generic in-operation lives from the constructor to the destructor
// (allocation never answers null: a failed heap ends the program), so the
// null answer below only keeps the result defined.
bool CSwcOperations::registerGenericInOperations(PARI::IParameterSet& parameters)
{
    CInOperation* generic = getInOperation(EIn::Generic);
    if (generic == nullptr) {
        return false;
    }
    bool ok = true;
    // The loop has no step of its own: nextId yields the id and moves the iterator on, so it must
    // be called exactly once per round. The id is kept in a local because it is needed twice.
    for (auto it = parameters.begin(); parameters.isValid(it);) {
        const std::int32_t id = parameters.nextId(it);
        PARI::noteParameterUse(id, PARI::EParameterUse::kCarried);
        // The call stands to the left of the && so that it is made even after an earlier failure.
        // If the second of three ids fails, the third is still registered and the result is false;
        // with the operands swapped, the third would be skipped.
        ok = m_changeRequests->registerObserver(id, generic) && ok;
    }
    return ok;
}

// Counterpart of registerGenericInOperations, to be called with the same set. It asks for the
// removal of an id together with the generic operation, the same pair the request table binds. A
// set that contains SEW_BALANCE_X therefore asks for the table's own binding to be removed as
// well. The use noted at registration is not withdrawn.
bool CSwcOperations::unregisterGenericInOperations(PARI::IParameterSet& parameters)
{
    CInOperation* generic = getInOperation(EIn::Generic);
    if (generic == nullptr) {
        return false;
    }
    bool ok = true;
    for (auto it = parameters.begin(); parameters.isValid(it);) {
        ok = m_changeRequests->unregisterObserver(parameters.nextId(it), generic) && ok;
    }
    return ok;
}

bool CSwcOperations::readConfiguration()
{
    m_controller->getConfiguration();
    return true;
}

// Enters one id in the map that findOutOperation reads. The map does not own the operation, which
// must already be in m_outList to be deleted later. A null operation is not entered, so an id that
// is found leads to a real object.
void CSwcOperations::addOutOperation(std::int32_t paramId, COutOperation* operation)
{
    if (operation == nullptr) {
        ::assertionFailed(kCSwcOperationsSource, 791);
        return;
    }
    // An id already present keeps its first operation, because emplace does not overwrite. The
    // code after the return is reached just for such a duplicate.
    const auto [found, added] = m_dispatch.emplace(paramId, operation);
    if (added) {
        return;
    }
    // Asked first so that the name lookup and the text are spared when errors are not traced. The
    // assertion below does not depend on it.
    if (TCSI::isTraceLevelEnabled(TCSI::Channel::SWC, TCSI::kError)) {
        const char* name = PARI::CParamInfo::getName(paramId);
        TCSI::trace(TCSI::Channel::SWC, TCSI::kError, TCSI::kDefault,
                    std::string("CSwcOperations::addOutOperation( ") + (name != nullptr ? name : "") + " )");
    }
    ::assertionFailed(kCSwcOperationsSource, 803);
}

// An id that no row lists is no error: it goes to the generic operation. This is what lets the
// handlers below use the result without a null check, as long as the operations exist.
COutOperation* CSwcOperations::findOutOperation(std::int32_t paramId) const
{
    const auto found = m_dispatch.find(paramId);
    return found != m_dispatch.end() ? found->second : m_genericOut;
}

// The ten handlers from here to onSOExitScope share one pattern: look up the operation by id, then
// pass on the same event. The id goes along because one operation may serve several. For
// SEW_SCALE_Y the ScaleXY operation is found and receives SEW_SCALE_Y, which is how it can tell it
// from SEW_SCALE_X.
void CSwcOperations::onCLChangeRange(std::int32_t paramId)
{
    findOutOperation(paramId)->onCLChangeRange(paramId);
}

void CSwcOperations::onCLChangeScope(std::int32_t paramId)
{
    findOutOperation(paramId)->onCLChangeScope(paramId);
}

void CSwcOperations::onCLChangeValue(std::int32_t paramId)
{
    findOutOperation(paramId)->onCLChangeValue(paramId);
}

void CSwcOperations::onCLEnterScope(std::int32_t paramId)
{
    findOutOperation(paramId)->onCLEnterScope(paramId);
}

void CSwcOperations::onCLExitScope(std::int32_t paramId)
{
    findOutOperation(paramId)->onCLExitScope(paramId);
}

// The onSO events use the same map as the onCL events. For a given id both families therefore
// reach the same object, and anything such an operation remembers is shared between them.
void CSwcOperations::onSOChangeRange(std::int32_t paramId)
{
    findOutOperation(paramId)->onSOChangeRange(paramId);
}

void CSwcOperations::onSOChangeScope(std::int32_t paramId)
{
    findOutOperation(paramId)->onSOChangeScope(paramId);
}

void CSwcOperations::onSOChangeValue(std::int32_t paramId)
{
    findOutOperation(paramId)->onSOChangeValue(paramId);
}

void CSwcOperations::onSOEnterScope(std::int32_t paramId)
{
    findOutOperation(paramId)->onSOEnterScope(paramId);
}

void CSwcOperations::onSOExitScope(std::int32_t paramId)
{
    findOutOperation(paramId)->onSOExitScope(paramId);
}

// Switches the two registries together, each for the kind of message its table is meant for. No
// registration is added or removed here, and createOperations does not make this call, so whoever
// owns the object has to ask for observation.
void CSwcOperations::enableParameterObservation(bool on)
{
    m_changeRequests->enableChangeRequests(on);
    m_parameterChanged->enableChangeNotifications(on);
}

// SEW_INSERT_SECURING_STITCHES has two observers from the request table, the function chain
// operation and the single mode operation. This method and the three after it add or remove one of
// the two without disturbing the other. The table has already attached both, so attaching again
// makes sense after a detach.
void CSwcOperations::attachFunctionChainSecuring()
{
    observe(*m_changeRequests, EIn::FunctionChainSecuring, SEW_INSERT_SECURING_STITCHES);
}

// Answers what the registry reports for the removal, so the caller can learn whether it succeeded.
bool CSwcOperations::detachFunctionChainSecuring()
{
    return m_changeRequests->unregisterObserver(SEW_INSERT_SECURING_STITCHES,
                                                getInOperation(EIn::FunctionChainSecuring));
}

void CSwcOperations::attachSingleModeSecuring()
{
    observe(*m_changeRequests, EIn::InsertSecuringStitchesInSingleMode, SEW_INSERT_SECURING_STITCHES);
}

bool CSwcOperations::detachSingleModeSecuring()
{
    // The result is taken before the parameter is queued and returned unchanged, so the caller
    // hears about the removal and not about the queuing.
    const bool attached = m_changeRequests->unregisterObserver(SEW_INSERT_SECURING_STITCHES,
                                                               getInOperation(EIn::InsertSecuringStitchesInSingleMode));
    // Announces the id after the single mode operation has been removed, whether or not the
    // removal succeeded. The parameter is built from the id alone, without the CVariant that
    // restoreLengthControlMode supplies. The counterpart detachFunctionChainSecuring queues
    // nothing.
    m_controller->queueParameterChanged(
        PARI::CParameterRef(new PARI::CParameter(static_cast<std::uint16_t>(SEW_INSERT_SECURING_STITCHES))));
    return attached;
}

// Turns the generic operation's interest in this one id on or off; its other ids are untouched.
// The request table binds the id at construction, so it is observed until the first call with
// false. The outcome of the registration or removal is not reported.
void CSwcOperations::observeZrgSecuringStitches(bool on)
{
    if (on) {
        observe(*m_changeRequests, EIn::Generic, ZRG_INSERT_SECURING_STITCHES);
    } else {
        m_changeRequests->unregisterObserver(ZRG_INSERT_SECURING_STITCHES, getInOperation(EIn::Generic));
    }
}

// Adds or removes both tie-up ids as a pair, because one operation listens to the two of them. The
// table for changed parameters binds them at construction, so they are observed until a call with
// false. The registry is used directly here, as observe would note nothing for this one.
void CSwcOperations::observeTieUpStitches(bool on)
{
    CInOperation* tieUp = getInOperation(EIn::InsertTieUpStitches);
    if (on) {
        m_parameterChanged->registerObserver(VXK_TIE_UP_STITCHES, tieUp);
        m_parameterChanged->registerObserver(SEW_TIE_UP_STITCHES, tieUp);
    } else {
        m_parameterChanged->unregisterObserver(SEW_TIE_UP_STITCHES, tieUp);
        m_parameterChanged->unregisterObserver(VXK_TIE_UP_STITCHES, tieUp);
    }
}

// Hands a request straight to the request registry, whose observers for the id are then the ones
// bound by the table and by the attach methods. The return after the assertion keeps a null
// parameter from reaching them even where the assertion comes back.
void CSwcOperations::deliverChangeRequest(const PARI::CParameterRef& parameter)
{
    if (parameter.isNull()) {
        ::assertionFailed(kCSwcOperationsSource, 688);
        return;
    }
    m_changeRequests->notifyChangeRequest(parameter);
}

void CSwcOperations::deliverParameterChanged(const PARI::CParameterRef& parameter)
{
    if (parameter.isNull()) {
        ::assertionFailed(kCSwcOperationsSource, 695);
        return;
    }
    m_changeRequests->notifyParameterChanged(parameter);
}

// Puts a length control mode back, after recordingModeOf has turned it into the mode to be used.
// If that function gives back the mode it was passed, the value is simply written. If it gives a
// different one, the combination is restarted first and the different mode is written, not the one
// the caller passed.
void CSwcOperations::restoreLengthControlMode(std::int32_t mode)
{
    const std::int32_t restored = LengthControl::recordingModeOf(mode);
    // The restart comes before the write and before the processor is looked up. It therefore takes
    // place even when there is no processor to receive the value.
    if (restored != mode) {
        m_controller->restartCombination(kRestartCurrentPattern);
    }
    USPI::IUniversalSewingProcessor* processor = m_controller->getItsIUniversalSewingProcessor();
    // Having no processor is accepted without an assertion: the mode is then not written, and the
    // caller is not told.
    if (processor == nullptr) {
        return;
    }
    const PARI::CParameterRef parameter(
        new PARI::CParameter(static_cast<std::uint16_t>(SEW_LENGTH_CONTROL_MODE), new PARI::CVariant(restored)));
    // The write goes to the temporary layer, and it is made even when the mode did not have to be
    // changed.
    processor->setControlLinkValue(parameter, nullptr, true, true, true, PARI::kLayerTemp);
}

// Finds the in-operation behind a virtual-function handler. The enumerator serves as an index, so
// kHandlerOperations must list its entries in the order of ESwcHandlerOperation. The result is the
// object held in m_in and not a copy: the handler for PatternTemporaryBreakAtEnd runs the very
// operation that observes SEW_PATTERN_TEMPORARY_BREAK_AT_END. It stays owned by this class, so
// callers must not delete it or keep it beyond deleteOperations.
CInOperation* CSwcOperations::getHandlerOperation(ESwcHandlerOperation which) const
{
    return getInOperation(kHandlerOperations[static_cast<std::size_t>(which)]);
}

}  // namespace SWC
