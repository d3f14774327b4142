/*
 * Decides what the segment-change key does: mark the change in the combination, restart at the
 * next segment, or both. `execute` chooses by length-control mode, number of actions and whether
 * the machine runs. `advanceSegment` works out the target from the current position and, for
 * recording modes, first lets `countDown` adjust the stitch counter, which can also veto the move.
 */
#include "SWC/CInOpSegmentChange.h"

#include "SWC/CSWCHelper.h"
#include "SWC/CSwcCombinationStarter.h"
#include "SWC/ISewingController.h"
#include "SWC/SwcParamIds.h"
#include "SWC/SwcLengthControl.h"

#include "USPI/IUniversalSewingProcessor.h"

#include "PARI/CVariant.h"
#include "TCSI/Assert.h"

#include <algorithm>
#include <limits>

namespace SWC {

namespace {

// Above this `SEW_SCALE_X` the pattern has a width, and the key only marks the change.
constexpr float kNoWidth = 0.01F;

// A count of 0, the value `execute` starts from, is not short and so causes no advance here.
bool isShortSegment(std::int32_t actions)
{
    return actions == 1 || actions == 2;
}

}  // namespace

CInOpSegmentChange::CInOpSegmentChange(ISewingController* controller) : CInOperation(controller)
{
}

// A missing, unset or non-scalar mode reads as 0, so callers need no null check.
std::int32_t CInOpSegmentChange::readLengthControlMode()
{
    const PARI::CParameterRef mode = readControlLink(Param::SEW_LENGTH_CONTROL_MODE);
    if (mode.isNull()) {
        return 0;
    }
    if (mode->getId() != Param::SEW_LENGTH_CONTROL_MODE) {
        ::assertionFailed("CInOpSegmentChange", 81);
    }
    return PARI::isParameterValueSet(mode) && mode->getValue()->isScalar() ? mode->getValue()->getLong() : 0;
}

void CInOpSegmentChange::execute()
{
    if (processor() == nullptr) {
        return;
    }
    std::int32_t patterns = 0;
    std::int32_t segments = 0;
    std::int32_t actions = 0;
    CSWCHelper::getElementCounts(patterns, segments, actions);
    const PARI::CParameterRef change(
        new PARI::CParameter(static_cast<std::uint16_t>(Param::SEW_SEGMENT_CHANGE), new PARI::CVariant(true)));
    const bool running = m_controller->isMachineRunning();
    const std::int32_t mode = readLengthControlMode();
    if (LengthControl::isReplay(mode)) {
        return;
    }
    if (LengthControl::isRecording(mode)) {
        // Marked before any restart, while the position is still in the segment being ended.
        notifyChange(change);
        // Three actions advance only on a standing machine; while it runs they get just the mark.
        // A dynamic feed range with a value suppresses the advance in either case.
        const bool advance = isShortSegment(actions) || (!running && actions == 3);
        if (advance && !PARI::isParameterValueSet(readControlLink(Param::SEW_DYNAMIC_FEED_RANGE))) {
            advanceSegment(true);
        }
        return;
    }
    if (mode == LengthControl::kManual) {
        // The mere presence of `SEW_BREAK_AT_END` decides here, its value is not read. A running
        // machine without it falls through to the marking below.
        if (!running || !readControlLink(Param::SEW_BREAK_AT_END).isNull()) {
            advanceSegment(false);
            return;
        }
    } else {
        // In the remaining modes a scale of at most 0.01 advances without a mark; a scale that is
        // missing or no number goes on to the marking.
        const PARI::CParameterRef scale = readControlLink(Param::SEW_SCALE_X);
        if (PARI::isParameterValueSet(scale) && scale->getValue()->isScalar() &&
            scale->getValue()->getFloat() <= kNoWidth) {
            advanceSegment(false);
            return;
        }
    }
    notifyChange(change);
    if (isShortSegment(actions)) {
        advanceSegment(false);
    }
}

void CInOpSegmentChange::advanceSegment(bool countDown)
{
    std::int32_t patterns = 0;
    std::int32_t segments = 0;
    std::int32_t actions = 0;
    CSWCHelper::getElementCounts(patterns, segments, actions);
    std::int32_t pattern = -1;
    std::int32_t segment = -1;
    std::int32_t action = -1;
    CSWCHelper::getCurrentPosition(pattern, segment, action);
    // With 4 segments, segment 1 leads to 2 and segment 3 wraps to 0; a pattern of one segment
    // restarts at 0.
    const std::int32_t next = segment < segments - 1 ? segment + 1 : 0;
    // The parameter hides the method of the same name, hence `this->`. The counter is adjusted
    // before the restart, because the amount depends on the action reached so far.
    if (countDown && !this->countDown(segments, actions, action)) {
        return;
    }
    if (CSwcCombinationStarter* starter = m_controller->getCombinationStarter(); starter != nullptr) {
        starter->restartAt(pattern, next, -1, countDown ? 1 : 0);
    }
}

// From 10, a running machine stores 9. Standing with 2 actions, 3 segments and an active command
// getter it stores 10 - (1 + 2) = 7; standing with 5 actions, past the first, and no active getter
// it stores 9.
bool CInOpSegmentChange::countDown(std::int32_t segments, std::int32_t actions, std::int32_t action)
{
    const PARI::CParameterRef counter = readControlLink(Param::SEW_STITCH_COUNTER_AMOUNT);
    // Without a usable counter there is nothing to lower, and the move goes ahead.
    if (!PARI::isParameterValueSet(counter) || !counter->getValue()->isScalar()) {
        return true;
    }
    // Counted in 64 bits: the stored amount may be anywhere in its range.
    std::int64_t amount = counter->getValue()->getLong();
    const bool running = m_controller->isMachineRunning();
    const std::int32_t getterSteps = m_controller->isCommandGetterActive() ? 2 : 1;
    if (actions > 2 && action == 0) {
        // On the first action nothing was sewn of the segment yet: only the mark moves.
        writeCounter(amount - 1);
        if (USPI::IUniversalSewingProcessor* usp = processor(); usp != nullptr) {
            usp->setProcessorMark();
        }
        return false;
    }
    if (running) {
        amount -= 1;
    } else if (actions <= 2) {
        amount -= (segments > 2 ? 1 : 0) + getterSteps;
    } else {
        amount -= getterSteps;
    }
    // The counter stops at 1 here: 2 lowered by 3 gives -1 and is stored as 1.
    writeCounter(std::max<std::int64_t>(amount, 1));
    return true;
}

// Clamps before narrowing, so an amount one below the 32-bit minimum is stored as that minimum
// instead of wrapping. The write is forced, unlike the mark of the change.
void CInOpSegmentChange::writeCounter(std::int64_t amount)
{
    const auto stored = static_cast<std::int32_t>(std::clamp<std::int64_t>(
        amount, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
    writeCombination(PARI::CParameterRef(new PARI::CParameter(
                         static_cast<std::uint16_t>(Param::SEW_STITCH_COUNTER_AMOUNT), new PARI::CVariant(stored))),
                     true);
}

}  // namespace SWC
