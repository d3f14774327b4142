#include "SWC/CSwcOperations.h"

#include "SWC/CInOpActivateLMS.h"
#include "SWC/CInOpActivateManual.h"
#include "SWC/CInOpActivateMmCounter.h"
#include "SWC/CInOpActivateStitchCounter.h"
#include "SWC/CInOpLMSSensor.h"
#include "SWC/CInOpPatternRewind.h"
#include "SWC/CInOpRepeatCount.h"
#include "SWC/CInOpSegmentChange.h"
#include "SWC/CInOpSelectPattern.h"
#include "SWC/CInOpSelectSegment.h"
#include "SWC/COutOpElementIndex.h"
#include "SWC/COutOpHiddenSegment.h"
#include "SWC/COutOpLMSCurrentLength.h"
#include "SWC/COutOpLengthControlMode.h"
#include "SWC/COutOpRecordingFinished.h"
#include "SWC/COutOpRepeatCount.h"
#include "SWC/COutOpSegmentChange.h"
#include "SWC/COutOpToggleSingleCombiMode.h"
#include "SWC/ISewingController.h"
#include "SWC/SwcLengthControl.h"
#include "SWC/SwcParamIds.h"

#include "USPI/IUniversalSewingProcessor.h"

#include "PARI/CParamInfo.h"
#include "PARI/CParameterObserverRegistry.h"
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

constexpr const char* kSource = "CSwcOperations";
constexpr std::int32_t kRestartCurrentPattern = 1;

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
    Plain,
    ElementIndex,
    RepeatCount,
    SegmentChange,
    HiddenSegment,
    ToggleSingleCombiMode,
    LengthControlMode,
    RecordingFinished,
    LMSCurrentLength,
};

struct SOutRow {
    EOutKind kind;
    std::initializer_list<std::int32_t> ids;
};

const SOutRow kOutOperations[CSwcOperations::kOutCount] = {
    {EOutKind::Plain,
     {SEW_PATTERN_OVERALL_WIDTH, SEW_PATTERN_OVERALL_LENGTH, SEW_COMBINATION_OVERALL_WIDTH,
      SEW_COMBINATION_OVERALL_LENGTH, SEW_COMBINATION_THREAD_TENSION_OFFSET}},
    {EOutKind::Plain, {SEW_PATTERN_SIBLING_INDEX}},
    {EOutKind::Plain, {SEW_PERMANENT_REVERSE_Y, SEW_PERMANENT_REVERSE_Y_NOT_ALLOWED}},
    {EOutKind::Plain, {SEW_TEMPORARY_REVERSE_Y_NOT_ALLOWED}},
    {EOutKind::RepeatCount, {SEW_COMBINATION_REPEAT_COUNT, SEW_PATTERN_REPEAT_COUNT, SEW_SEGMENT_REPEAT_COUNT}},
    {EOutKind::Plain, {SEW_COMBINATION_REPEAT_REMAINDER, SEW_PATTERN_REPEAT_REMAINDER, SEW_SEGMENT_REPEAT_REMAINDER}},
    {EOutKind::Plain, {SEW_SCALE_X, SEW_SCALE_Y}},
    {EOutKind::Plain, {SEW_COMBINATION_SCALE_X, SEW_COMBINATION_SCALE_Y}},
    {EOutKind::Plain, {SEW_MAX_SPEED}},
    {EOutKind::SegmentChange, {SEW_SEGMENT_CHANGE}},
    {EOutKind::HiddenSegment, {SEW_HIDDEN_SEGMENT}},
    {EOutKind::Plain,
     {VXK_NEEDLE_RECOMMENDATION, VXK_NEEDLE_ALTERNATIVES, VXK_NEEDLE_ACCESSORIES, VXK_PRESSER_FOOT_RECOMMENDATION,
      VXK_PRESSER_FOOT_ALTERNATIVES, VXK_PRESSER_FOOT_ACCESSORIES, VXK_STITCH_PLATE_RECOMMENDATION,
      VXK_STITCH_PLATE_ALTERNATIVES, VXK_STITCH_PLATE_ACCESSORIES}},
    {EOutKind::Plain, {SEW_THREAD_TENSION}},
    {EOutKind::Plain, {SEW_PATTERN_TIE_UP_STRATEGY}},
    {EOutKind::Plain, {SEW_THREAD_TENSION_STRATEGY}},
    {EOutKind::Plain, {SEW_THREAD_TENSION_STRATEGY_DIRECTIONAL_SEWING}},
    {EOutKind::Plain, {SEW_PRESSER_FOOT_PRESSURE}},
    {EOutKind::Plain, {SEW_DEDICATED_PRESSER_FOOT_PRESSURE}},
    {EOutKind::Plain, {SEW_SKIP_STITCHES_COUNT}},
    {EOutKind::ToggleSingleCombiMode, {SEW_MODE_IS_COMBINATION}},
    {EOutKind::Plain,
     {SEW_BALANCE_Y, SEW_BALANCE_UPPER_Y, SEW_DISTORTION_Y, SEW_PATTERN_TAPERING_ANGLE,
      SEW_PATTERN_TAPERING_CENTER_LINE_POSITION}},
    {EOutKind::Plain, {SEW_RESTRICTED_RANGE_X}},
    {EOutKind::ElementIndex,
     {SEW_ELEMENT_COMBINATION_INDEX, SEW_ELEMENT_PATTERN_INDEX, SEW_ELEMENT_SEGMENT_INDEX, SEW_ELEMENT_ACTION_INDEX}},
    {EOutKind::LengthControlMode,
     {SEW_LENGTH_CONTROL_MODE, SEW_LMS_IS_ACTIVE, SEW_MM_COUNTER_IS_ACTIVE, SEW_STITCH_COUNTER_IS_ACTIVE,
      SEW_MANUAL_IS_ACTIVE}},
    {EOutKind::RecordingFinished, {SEW_RECORDING_OF_PATTERN_IS_FINISHED}},
    {EOutKind::LMSCurrentLength, {SEW_LMS_CURRENT_LENGTH}},
    {EOutKind::Plain, {SEW_PATTERN_CUTTING_SPACE_LENGTH}},
    {EOutKind::Plain,
     {SEW_COMBINATION_MIRROR_HORIZONTAL, SEW_PATTERN_MIRROR_HORIZONTAL, SEW_SEGMENT_MIRROR_HORIZONTAL}},
    {EOutKind::Plain, {SEW_COMBINATION_MIRROR_VERTICAL, SEW_PATTERN_MIRROR_VERTICAL, SEW_SEGMENT_MIRROR_VERTICAL}},
    {EOutKind::Plain,
     {SEW_ELONGATION_FACTOR, SEW_ELONGATION_SIZE_FACTOR, SEW_ELONGATION_X, SEW_ELONGATION_Y,
      SEW_PATTERN_TRIPLE_STITCH}},
    {EOutKind::Plain, {SEW_STITCH_DENSITY, SEW_ELONGATION_SATIN_DENSITY}},
    {EOutKind::Plain, {SEW_INSERT_SECURING_STITCHES}},
    {EOutKind::Plain, {SEW_FUNCTION_CHAIN_IS_ACTIVE}},
    {EOutKind::Plain, {ZRG_INSERT_SECURING_STITCHES}},
    {EOutKind::Plain, {SEW_PATTERN_NEEDS_FEED_DOG_INACTIVE}},
    {EOutKind::Plain, {SEW_TEMPORARY_REVERSE_Y}},
    {EOutKind::Plain, {SEW_BACK_STEPPING}},
    {EOutKind::Plain, {SEW_COMBINATION_ORIENTATION_ANGLE, SEW_PATTERN_ORIENTATION_ANGLE}},
    {EOutKind::Plain, {SEW_UPPER_FEED_Y_FACTOR, SEW_UPPER_FEED_Y_OFFSET}},
    {EOutKind::Plain, {SEW_PATTERN_TAPERING_LENGTH}},
    {EOutKind::Plain, {SEW_PATTERN_CUTTING_SPACE_WIDTH}},
    {EOutKind::Plain, {SEW_BALANCE_X}},
    {EOutKind::Plain, {SEW_COMBINATION_DISTORTION_X}},
    {EOutKind::Plain, {SEW_COMBINATION_DISTORTION_Y}},
    {EOutKind::Plain, {SEW_DISTORTION_X}},
    {EOutKind::Plain,
     {SEW_CHANGE_PATTERN_OFFSET_X, SEW_CHANGE_PATTERN_OFFSET_Y, SEW_CHANGE_PATTERN_OFFSET_BALANCE_X,
      SEW_CHANGE_PATTERN_OFFSET_BALANCE_Y}},
    {EOutKind::Plain, {SEW_OFFSET_X}},
    {EOutKind::Plain, {SEW_PATTERN_ALPHABET_WITH_SHIFTED_BASELINE}},
    {EOutKind::Plain, {SEW_PATTERN_RESIZE_X, SEW_PATTERN_RESIZE_Y}},
};

COutOperation* makeOutOperation(EOutKind kind, ISewingController* controller)
{
    switch (kind) {
    case EOutKind::ElementIndex:
        return new COutOpElementIndex(controller);
    case EOutKind::RepeatCount:
        return new COutOpRepeatCount(controller);
    case EOutKind::SegmentChange:
        return new COutOpSegmentChange(controller);
    case EOutKind::HiddenSegment:
        return new COutOpHiddenSegment(controller);
    case EOutKind::ToggleSingleCombiMode:
        return new COutOpToggleSingleCombiMode(controller);
    case EOutKind::LengthControlMode:
        return new COutOpLengthControlMode(controller);
    case EOutKind::RecordingFinished:
        return new COutOpRecordingFinished(controller);
    case EOutKind::LMSCurrentLength:
        return new COutOpLMSCurrentLength(controller);
    default:
        return new COutOperation(controller);
    }
}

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

}  // namespace

bool CInOpAllowedNeedleBarRange::notifyMachineStarted()
{
    return false;
}

bool CInOpAllowedNeedleBarRange::notifyMachineStopped()
{
    return false;
}

CSwcOperations::CSwcOperations(ISewingController* controller) : m_controller(controller)
{
    if (m_controller == nullptr) {
        ::assertionFailed(kSource, 218);
    }
    createOperations();
}

CSwcOperations::~CSwcOperations()
{
    deleteOperations();
    if (m_changeRequests == nullptr) {
        ::assertionFailed(kSource, 229);
    }
    if (m_parameterChanged == nullptr) {
        ::assertionFailed(kSource, 234);
    }
}

void CSwcOperations::createOperations()
{
    m_changeRequests = std::make_unique<PARI::CParameterObserverRegistry>();
    m_parameterChanged = std::make_unique<PARI::CParameterObserverRegistry>();
    if (m_controller == nullptr) {
        ::assertionFailed(kSource, 820);
    }
    createInOperations();
    createParameterObservers();
    createOutOperations();
}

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
        m_allowedNeedleBarRange = new CInOpAllowedNeedleBarRange(m_controller);
        return m_allowedNeedleBarRange;
    default:
        return new CInOperation(m_controller);
    }
}

void CSwcOperations::addInOperation(EIn which)
{
    CInOperation* operation = makeInOperation(which);
    m_in[static_cast<std::size_t>(which)] = operation;
    m_inList.push_back(operation);
}

void CSwcOperations::observe(PARI::CParameterObserverRegistry& registry, EIn which, std::int32_t paramId)
{
    registry.registerObserver(paramId, getInOperation(which));
}

void CSwcOperations::createInOperations()
{
    for (std::size_t index = 0; index < static_cast<std::size_t>(EIn::HeadFrameButtonMode); ++index) {
        addInOperation(static_cast<EIn>(index));
    }
    for (const SInBinding& binding : kChangeRequestBindings) {
        for (std::int32_t paramId : binding.ids) {
            observe(*m_changeRequests, binding.operation, paramId);
        }
    }
}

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

void CSwcOperations::createOutOperations()
{
    for (const SOutRow& row : kOutOperations) {
        COutOperation* operation = makeOutOperation(row.kind, m_controller);
        m_outList.push_back(operation);
        if (m_genericOut == nullptr) {
            m_genericOut = operation;
        }
    }
    for (std::size_t index = 0; index < kOutCount; ++index) {
        for (std::int32_t paramId : kOutOperations[index].ids) {
            addOutOperation(paramId, m_outList[index]);
        }
    }
}

void CSwcOperations::deleteOperations()
{
    for (COutOperation* operation : m_outList) {
        delete operation;
    }
    m_outList.clear();
    m_dispatch.clear();
    m_genericOut = nullptr;
    // The registries hold the in-operations: they fall silent and let go first.
    for (PARI::CParameterObserverRegistry* registry : {m_changeRequests.get(), m_parameterChanged.get()}) {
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
    for (auto it = parameters.begin(); parameters.isValid(it);) {
        ok = m_changeRequests->registerObserver(parameters.nextId(it), generic) && ok;
    }
    return ok;
}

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

void CSwcOperations::addOutOperation(std::int32_t paramId, COutOperation* operation)
{
    if (operation == nullptr) {
        ::assertionFailed(kSource, 791);
        return;
    }
    const auto [found, added] = m_dispatch.emplace(paramId, operation);
    if (added) {
        return;
    }
    if (TCSI::isTraceLevelEnabled(TCSI::Channel::SWC, TCSI::kError)) {
        const char* name = PARI::CParamInfo::getName(paramId);
        TCSI::trace(TCSI::Channel::SWC, TCSI::kError, TCSI::kDefault,
                    std::string("CSwcOperations::addOutOperation( ") + (name != nullptr ? name : "") + " )");
    }
    ::assertionFailed(kSource, 803);
}

COutOperation* CSwcOperations::findOutOperation(std::int32_t paramId) const
{
    const auto found = m_dispatch.find(paramId);
    return found != m_dispatch.end() ? found->second : m_genericOut;
}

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

void CSwcOperations::enableParameterObservation(bool on)
{
    m_changeRequests->enableChangeRequests(on);
    m_parameterChanged->enableChangeNotifications(on);
}

void CSwcOperations::attachFunctionChainSecuring()
{
    observe(*m_changeRequests, EIn::FunctionChainSecuring, SEW_INSERT_SECURING_STITCHES);
}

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
    const bool attached = m_changeRequests->unregisterObserver(SEW_INSERT_SECURING_STITCHES,
                                                               getInOperation(EIn::InsertSecuringStitchesInSingleMode));
    m_controller->queueParameterChanged(
        PARI::CParameterRef(new PARI::CParameter(static_cast<std::uint16_t>(SEW_INSERT_SECURING_STITCHES))));
    return attached;
}

void CSwcOperations::observeZrgSecuringStitches(bool on)
{
    if (on) {
        observe(*m_changeRequests, EIn::Generic, ZRG_INSERT_SECURING_STITCHES);
    } else {
        m_changeRequests->unregisterObserver(ZRG_INSERT_SECURING_STITCHES, getInOperation(EIn::Generic));
    }
}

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

void CSwcOperations::deliverChangeRequest(const PARI::CParameterRef& parameter)
{
    if (parameter.isNull()) {
        ::assertionFailed(kSource, 688);
        return;
    }
    m_changeRequests->notifyChangeRequest(parameter);
}

void CSwcOperations::deliverParameterChanged(const PARI::CParameterRef& parameter)
{
    if (parameter.isNull()) {
        ::assertionFailed(kSource, 695);
        return;
    }
    m_changeRequests->notifyParameterChanged(parameter);
}

void CSwcOperations::restoreLengthControlMode(std::int32_t mode)
{
    const std::int32_t restored = LengthControl::recordingModeOf(mode);
    if (restored != mode) {
        m_controller->restartCombination(kRestartCurrentPattern);
    }
    USPI::IUniversalSewingProcessor* processor = m_controller->getItsIUniversalSewingProcessor();
    if (processor == nullptr) {
        return;
    }
    const PARI::CParameterRef parameter(
        new PARI::CParameter(static_cast<std::uint16_t>(SEW_LENGTH_CONTROL_MODE), new PARI::CVariant(restored)));
    processor->setControlLinkValue(parameter, nullptr, true, true, true, PARI::kLayerTemp);
}

CInOperation* CSwcOperations::getHandlerOperation(ESwcHandlerOperation which) const
{
    return getInOperation(kHandlerOperations[static_cast<std::size_t>(which)]);
}

}  // namespace SWC
