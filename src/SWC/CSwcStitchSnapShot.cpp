/*
 * Fetches the stitches of a pattern or of the whole combination from the sewing processor and
 * passes them on. Requests are only noted, and a work notice tells the owner that something is
 * waiting; the send step then takes the snapshot, writes the trace table and sends a copy if
 * something changed. Taking a snapshot also publishes the overall sizes and reports the needle bar
 * range to the controller. The stored stitches are shared state: the table, the sizes and the
 * mapping of action indices all read the snapshot taken last.
 */
#include "SWC/CSwcStitchSnapShot.h"
#include "SWC/SwcParamIds.h"

#include "SWC/CSwcConfiguration.h"
#include "SWC/ISewingController.h"

#include "SWCI/CSewPatternStitches.h"
#include "SWCI/CSewSegmentStitches.h"
#include "SWCI/CSewStitch.h"
#include "USPI/CElementAddress.h"
#include "USPI/IUniversalSewingProcessor.h"

#include "BTI/NumericHelpers.h"
#include "PARI/EParamLayer.h"
#include "PARI/CParameter.h"
#include "PARI/CVariant.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace SWC {

namespace {

// The machine range X when the parameter has none.
constexpr double kDefaultMachineRangeX = 9.0;
// Stitch coordinates are divided by 1000 to get millimetres, so this grid equals one coordinate
// unit: 12345 units become 12.345 mm.
constexpr double kSizeGrid = 0.001;

// Every line of the table begins with this.
constexpr const char* kTablePrefix = "snapshot       ";
// Shared by the heading, the separator and the rows, which keeps the columns aligned. A longer
// label is not cut and pushes its own row to the right.
constexpr std::size_t kLabelWidth = 40;

// The trace kinds of the stitch rows by their class.
constexpr std::int32_t kKindAction = 4;
constexpr std::int32_t kKindStartSkip = 8;
constexpr std::int32_t kKindJumpSkip = 16;
constexpr std::int32_t kKindStopSkip = 32;
constexpr std::int32_t kKindFinalize = 128;

bool tableEnabled()
{
    return TCSI::isTraceLevelEnabled(TCSI::Channel::SWC, TCSI::kInfo);
}

void writeTableLine(const std::string& text, std::int32_t kind = kKindAction)
{
    if (tableEnabled()) {
        TCSI::trace(TCSI::Channel::SWC, TCSI::kInfo, kind, kTablePrefix + text);
    }
}

std::string padRight(const std::string& text)
{
    return text.size() >= kLabelWidth ? text : text + std::string(kLabelWidth - text.size(), ' ');
}

std::string padLeft(const std::string& text)
{
    return text.size() >= kLabelWidth ? text : std::string(kLabelWidth - text.size(), ' ') + text;
}

// The defaults serve the rows above stitch level: -1 marks an index that doesn't apply, and the
// row reads as real and in range.
struct SRow {
    std::int32_t repeat{1};
    std::string label;
    std::int32_t pattern{-1};
    std::int32_t segment{-1};
    std::int32_t action{-1};
    std::int32_t accumX{0};
    std::int32_t relX{0};
    std::int32_t relY{0};
    std::int32_t balanceX{0};
    std::int32_t balanceY{0};
    bool finalize{false};
    bool inRangeX{true};
};

std::string formatRow(const SRow& row, bool stitch)
{
    // Eight numbers of at most 11 characters and seven separators of 3 make 109 characters, so
    // even extreme values fit with the terminator. Another column needs this sum done again.
    char numbers[128];
    std::snprintf(numbers, sizeof(numbers), "%4d | %4d | %4d | %7d | %7d | %7d | %7d | %7d", row.pattern, row.segment,
                  row.action, row.accumX, row.relX, row.relY, row.balanceX, row.balanceY);
    char repeat[16];
    std::snprintf(repeat, sizeof(repeat), "%6d", row.repeat);
    return std::string(" ") + repeat + " | " + row.label + " | " + numbers + " | " +
           (row.finalize ? "Finalize" : "  real  ") + " | " + (row.inRangeX ? "inRangeX" : " OutOfX ") +
           (stitch ? " |" : " | ");
}

}  // namespace

CSwcStitchSnapShot::CSwcStitchSnapShot(ISewingController* controller) : m_controller(controller)
{
    m_stitches.reset();
}

CSwcStitchSnapShot::~CSwcStitchSnapShot() = default;

void CSwcStitchSnapShot::requestSnapShot()
{
    if (!m_controller->isSnapShotEnabled()) {
        return;
    }
    // Stays set until a snapshot has been sent, so a pattern request arriving in between still
    // counts as one for the whole combination.
    m_wholeCombination = true;
    // A waiting request that already needs a release is widened to the whole combination instead
    // of being replaced, and no second notice is raised.
    if (m_requestPending && m_releaseNeeded) {
        m_requestedPatternIdx = -1;
        return;
    }
    m_requestedPatternIdx = -1;
    m_requestedSegmentIdx = -1;
    m_requestedActionIdx = -1;
    // The indices and this flag are set before the request is marked pending, because marking can
    // call the work notice at once and the callee should find a complete request.
    m_releaseNeeded = true;
    markRequestPending();
}

void CSwcStitchSnapShot::requestSnapShotOfPattern(std::int32_t patternIdx)
{
    if (m_controller->isSnapShotEnabled()) {
        recordRequest(patternIdx, -1, -1);
    }
}

void CSwcStitchSnapShot::requestSnapShotAt(std::int32_t /*first*/, std::int32_t /*second*/)
{
    // Both indices are ignored; a request for a single place takes the whole combination.
    requestSnapShot();
}

void CSwcStitchSnapShot::invalidateSnapShot()
{
    if (!m_controller->isSnapShotEnabled()) {
        return;
    }
    emptyStitches();
}

void CSwcStitchSnapShot::emptyStitches()
{
    m_stitches.reset();
    // Marking the emptied stitches as changed makes the next send step pass on an empty snapshot,
    // so receivers don't keep showing the old one.
    markChanged(true);
    m_releaseNeeded = true;
}

void CSwcStitchSnapShot::markRequestPending()
{
    // The state before the change has to be read first; the notice depends on the step from no
    // work to work.
    const bool hadWork = hasWork();
    m_requestPending = true;
    noticeIfWorkBegan(hadWork);
}

void CSwcStitchSnapShot::markChanged(bool changed)
{
    const bool hadWork = hasWork();
    m_changed = changed;
    noticeIfWorkBegan(hadWork);
}

void CSwcStitchSnapShot::noticeIfWorkBegan(bool hadWork)
{
    // Further requests while work is waiting raise no notice. The callback runs inside the
    // requesting call and may be unset.
    if (!hadWork && hasWork() && m_workNotice) {
        m_workNotice();
    }
}

void CSwcStitchSnapShot::recordRequest(std::int32_t patternIdx, std::int32_t segmentIdx, std::int32_t actionIdx)
{
    if (patternIdx < 0) {
        m_wholeCombination = true;
    }
    // Requests merge here. After a request for the whole combination, one for pattern 2 leaves the
    // index at -1. If no release is needed yet, the latest request wins: pattern 2 followed by
    // pattern 3 takes pattern 3.
    if (m_requestPending && m_releaseNeeded) {
        m_requestedPatternIdx = -1;
        return;
    }
    m_requestedPatternIdx = patternIdx;
    m_requestedSegmentIdx = segmentIdx;
    m_requestedActionIdx = actionIdx;
    if (m_wholeCombination) {
        m_releaseNeeded = true;
    }
    markRequestPending();
}

std::int32_t CSwcStitchSnapShot::currentPatternIndex() const
{
    // Stays -1 without a processor, which callers take as no current pattern.
    std::int32_t pattern = -1;
    std::int32_t segment = -1;
    std::int32_t action = -1;
    if (USPI::IUniversalSewingProcessor* processor = m_controller->getItsIUniversalSewingProcessor()) {
        processor->getActualPosition(pattern, segment, action);
    }
    return pattern;
}

bool CSwcStitchSnapShot::releaseSnapShot(std::int32_t aPatternIdx, std::int32_t aSegmentIdx, std::int32_t aActionIdx)
{
    const CSwcConfiguration* configuration = m_controller->getConfiguration();
    // With 0, or without a configuration, nothing is taken and the stored stitches stay as they
    // are. With 2 the whole combination is taken whatever was asked for; other values follow the
    // request.
    const std::int32_t want = configuration == nullptr ? 0 : configuration->getWantGetSnapShot();
    if (want == 0) {
        TCSI::trace(TCSI::Channel::SWC, TCSI::kWarning, TCSI::kDefault,
                    " ======> the SnapShot is switched off due to ---> MyWantGetSnapShot() == 0 !!!  "
                    "CSwcStitchSnapShot::releaseSnapShot(aPatternIdx = " +
                        std::to_string(aPatternIdx) + " , aSegmentIdx = " + std::to_string(aSegmentIdx) +
                        " , aActionIdx = " + std::to_string(aActionIdx) + " ) ");
        return false;
    }
    const std::int32_t pattern = want == 2 ? -1 : aPatternIdx;
    const std::int32_t segment = want == 2 ? -1 : aSegmentIdx;
    USPI::IUniversalSewingProcessor* processor = m_controller->getItsIUniversalSewingProcessor();
    if (processor == nullptr || processor->isCombinationEmpty()) {
        // With nothing to show the old stitches are dropped. The result is false, yet the change
        // is marked, so the empty snapshot is still sent.
        emptyStitches();
        return false;
    }
    const PARI::CParameterRef allowedRange =
        processor->getControlLinkParameter(Param::VXK_ALLOWED_NEEDLE_BAR_RANGE, -1, -1, -1);
    bool inRange = true;
    markChanged(processor->getVisualStitchSnapshot(pattern, segment, m_stitches, allowedRange, inRange));
    // Remembered for the index mapping, which finds the pattern at its own index in a combination
    // snapshot but at 0 in a snapshot of one pattern.
    m_stitchesOfCombination = pattern < 0;
    // `inRange` is filled by the snapshot call above, so this has to follow it; stitches outside
    // the allowed needle bar range set the state to true.
    m_controller->setNeedleBarClutchState(!inRange);
    publishPatternSize();
    publishCombinationSize();
    m_controller->notifyMaxDifferenceCoords(0);
    // The offset is converted to millimetres: 2500 becomes 2.5.
    m_controller->checkMaxDifferenceCoords(static_cast<double>(m_stitches.getHorizontalOffset()) / 1000.0);
    return true;
}

void CSwcStitchSnapShot::setSize(std::int32_t paramId, double millimetres)
{
    // Rounds in place before the value is narrowed to float, so the processor and the queued
    // change carry the same rounded number.
    BTI::roundToGridDouble(millimetres, kSizeGrid);
    const PARI::CParameterRef parameter(
        new PARI::CParameter(static_cast<std::uint16_t>(paramId), new PARI::CVariant(static_cast<float>(millimetres))));
    if (USPI::IUniversalSewingProcessor* processor = m_controller->getItsIUniversalSewingProcessor()) {
        // Written to the temporary layer. The change below is queued even when there is no
        // processor to write to.
        processor->setControlLinkValue(parameter, nullptr, true, true, false, PARI::kLayerTemp);
    }
    m_controller->queueParameterChanged(parameter);
}

void CSwcStitchSnapShot::publishPatternSize()
{
    // A processor that knows no current pattern shows the first one.
    const std::int32_t current = std::max(currentPatternIndex(), 0);
    SWCI::CSewCombinationStitches::CPatternIterator patterns;
    m_stitches.getPatternIterator(patterns);
    SWCI::CSewPatternStitchesRef pattern;
    // The pattern is found by its position within the snapshot, not by its stored index. If the
    // snapshot ends before that position, neither size is written.
    for (std::int32_t position = 0; m_stitches.getNextPattern(patterns, pattern); ++position) {
        if (position != current) {
            continue;
        }
        std::int32_t width = 0;
        std::int32_t length = 0;
        pattern->getExtent(width, length);
        double lengthMm = static_cast<double>(length) / 1000.0;
        // Outside combination mode, active length control publishes a pattern length of 0; the
        // width is not affected.
        if (!m_controller->isCombinationMode() && m_controller->isLengthControlModeActive()) {
            lengthMm = 0.0;
        }
        setSize(Param::SEW_PATTERN_OVERALL_LENGTH, lengthMm);
        setSize(Param::SEW_PATTERN_OVERALL_WIDTH, static_cast<double>(width) / 1000.0);
        return;
    }
}

void CSwcStitchSnapShot::publishCombinationSize()
{
    std::int32_t x0 = 0;
    std::int32_t y0 = 0;
    std::int32_t x1 = 0;
    std::int32_t y1 = 0;
    // Y runs along the length and X across the width: y from -500 to 20000 gives a length of 20.5
    // mm.
    m_stitches.getBoundingBox(x0, y0, x1, y1);
    setSize(Param::SEW_COMBINATION_OVERALL_LENGTH, static_cast<double>(y1 - y0) / 1000.0);
    setSize(Param::SEW_COMBINATION_OVERALL_WIDTH, static_cast<double>(x1 - x0) / 1000.0);
}

// Takes a snapshot at once, outside the request and send cycle. With `temporaryRange` the
// restricted X range is opened to the machine's full width for this one snapshot and the saved
// range is put back afterwards.
SWCI::CSewCombinationStitches* CSwcStitchSnapShot::releaseSnapShotOfCurrentPattern(bool temporaryRange)
{
    const std::int32_t pattern = m_controller->isCombinationMode() ? -1 : currentPatternIndex();
    USPI::IUniversalSewingProcessor* processor = m_controller->getItsIUniversalSewingProcessor();
    PARI::CParameterRef saved;
    if (temporaryRange && processor != nullptr) {
        double range = kDefaultMachineRangeX;
        const PARI::CParameterRef machine = processor->getControlLinkParameter(Param::SEW_MACHINE_RANGE_X, -1, -1, -1);
        if (!machine.isNull() && machine->getMin() != nullptr && !machine->getMin()->isNull() &&
            machine->getMax() != nullptr && !machine->getMax()->isNull()) {
            // Only the total width counts, and it is laid evenly around zero: limits of -3 and 6
            // give 9 and open -4.5 to 4.5. If either limit is missing the default width is used.
            range = std::abs(machine->getMin()->getDouble()) + std::abs(machine->getMax()->getDouble());
        }
        const PARI::CParameterRef restricted =
            processor->getControlLinkParameter(Param::SEW_RESTRICTED_RANGE_X, -1, -1, -1);
        if (!restricted.isNull()) {
            // A separate copy, so that the limits put back later don't depend on an object the
            // processor may change when the open range is set.
            saved = PARI::CParameterRef(new PARI::CParameter(*restricted));
        }
        const PARI::CParameterRef open(new PARI::CParameter(
            static_cast<std::uint16_t>(Param::SEW_RESTRICTED_RANGE_X), new PARI::CVariant(0.0F),
            new PARI::CVariant(static_cast<float>(-range / 2.0)), new PARI::CVariant(static_cast<float>(range / 2.0))));
        processor->setControlLinkRange(open, nullptr, false, false, false);
    }
    const bool taken = releaseSnapShot(pattern, -1, -1);
    // The range is put back whether or not a snapshot was taken, so this must stay ahead of the
    // return.
    if (temporaryRange && processor != nullptr && !saved.isNull()) {
        processor->setControlLinkRange(saved, nullptr, false, false, false);
    }
    // Points to the member, not to a copy: the caller doesn't own it, and the next release or
    // invalidation changes what it shows.
    return taken ? &m_stitches : nullptr;
}

// Both arguments are ignored. A true result means that a message was sent.
bool CSwcStitchSnapShot::sendSnapShotIfChanged(std::int32_t /*patternPosition*/, double /*scale*/)
{
    if (m_requestPending) {
        releaseSnapShot(m_requestedPatternIdx, m_requestedSegmentIdx, m_requestedActionIdx);
        // Cleared after the release, because emptying the stitches in there sets the release flag
        // again. A release that took nothing is not repeated, since the request is cleared
        // regardless of the result.
        m_requestPending = false;
        m_releaseNeeded = false;
    }
    if (!m_changed) {
        return false;
    }
    // Counts sent snapshots only, so the number in the table goes up by one with each message.
    ++m_snapShotNumber;
    writeTraceTable();
    // Receivers get their own copy because the member is refilled by the next release. Title,
    // range flag and offset are set on it separately after the stitches.
    SWCI::CSewCombinationStitchesRef copy(new SWCI::CSewCombinationStitches());
    m_stitches.copyTo(*copy);
    copy->setTitle(m_stitches.getTitle());
    copy->setOutOfRange(m_stitches.isOutOfRange());
    copy->setHorizontalOffset(m_stitches.getHorizontalOffset());
    sendMsgSWCStitchSnapShot(copy, m_requestedPatternIdx < 0);
    m_changed = false;
    // Cleared only now because the trace table above still reads it.
    m_wholeCombination = false;
    return true;
}

// Maps the processor's action index to a stitch index of the stored snapshot, in place. When the
// processor's cycle is shorter than the segment in the snapshot, each pass through the cycle moves
// an offset on, so that repeated actions walk along the whole segment. This offset lives from call
// to call, which makes the result depend on the calls before it.
void CSwcStitchSnapShot::mapActionIndex(std::int32_t& patternIdx, std::int32_t& segmentIdx, std::int32_t& actionIdx,
                                        bool keep)
{
    // Progress through the repeats holds only within one pattern and segment; a change of either,
    // a negative index or a false `keep` starts again from zero.
    if (patternIdx < 0 || segmentIdx < 0 || actionIdx < 0 || patternIdx != m_lastPatternIdx ||
        segmentIdx != m_lastSegmentIdx || !keep) {
        m_repeatCount = 0;
        m_repeatOffset = 0;
    }
    USPI::IUniversalSewingProcessor* processor = m_controller->getItsIUniversalSewingProcessor();
    if (processor != nullptr && PARI::isParameterValueSet(processor->getControlLinkParameter(
                                    Param::SEW_PATTERN_SIBLING_INDEX, patternIdx, -1, -1))) {
        segmentIdx = 0;
    }
    if (actionIdx >= 0) {
        const std::int32_t lookup = m_stitchesOfCombination ? patternIdx : 0;
        const std::int32_t n = m_stitches.getSegmentStitchCount(lookup, segmentIdx);
        // `h` is the threshold that `m` is compared with: as long as `h` is greater, the snapshot
        // has stitches beyond the current cycle. Ten stitches give 7.
        const std::int32_t h = n < 3 ? 0 : n - 3;
        std::int32_t x = 0;
        std::int32_t y = 0;
        std::int32_t z = 0;
        if (processor != nullptr) {
            processor->getActualPositionValidated(x, y, z);
        }
        std::int32_t m = z - 2;
        if (actionIdx == 0) {
            if (!m_controller->isCombinationMode()) {
                if (processor != nullptr) {
                    processor->getActualPositionValidated(x, y, z);
                }
                m = z - 2;
                // Action 0 continues where the last pass stopped. With ten stitches and z = 5, `m`
                // is 3; after one pass the offset is 4, so action 0 gives index 3.
                if (h > m) {
                    actionIdx = m_repeatOffset > 0 ? m_repeatOffset - 1 : m_repeatOffset;
                    // With z = 2 the cycle has no later action that could move the offset, so
                    // action 0 does it itself. Repeated calls with ten stitches then give 0, 0, 1,
                    // 2 and so on.
                    if (z <= 2 && actionIdx >= m) {
                        ++m_repeatCount;
                        m_repeatOffset = (m + 1) * m_repeatCount;
                    }
                } else {
                    // The cycle covers the segment, so no offset is needed. With ten stitches and
                    // z = 10, action 0 gives 8 if y is at most 1, and otherwise 0.
                    actionIdx = y <= 1 ? m : 0;
                    m_repeatOffset = 0;
                }
            }
        } else {
            // Decided on the incoming index, before the offset changes it below.
            const bool stepDue = actionIdx >= m && h > m;
            if (m_repeatCount > 0 && actionIdx == 1 && z == 2 && h == 0) {
                actionIdx = 0;
                m_repeatOffset = 0;
            } else {
                // The current action still uses the old offset; the step after it serves the next
                // pass. With ten stitches and z = 5, actions 1, 2, 3 give 0, 1, 2 and the offset
                // becomes 4; the next pass gives 4, 5, 6 for the same actions and the offset
                // becomes 8.
                actionIdx += m_repeatOffset;
                if (actionIdx > 0) {
                    --actionIdx;
                }
            }
            if (stepDue) {
                ++m_repeatCount;
                m_repeatOffset = (m + 1) * m_repeatCount;
            }
        }
        // Holds the result within the segment when the last pass runs over its end: for ten
        // stitches the highest index is 8, so a computed 9 becomes 8.
        actionIdx = std::clamp(actionIdx, 0, h + 1);
    }
    // The mapped values are stored, not the incoming ones, and the next call compares its pattern
    // and segment with them.
    m_lastPatternIdx = patternIdx;
    m_lastSegmentIdx = segmentIdx;
    m_lastMappedActionIdx = actionIdx;
}

void CSwcStitchSnapShot::writeTraceTable()
{
    // Each line tests the trace level again, but returning here saves walking all stitches and
    // building strings nobody reads.
    if (!tableEnabled()) {
        return;
    }
    const std::string rule(104, '=');
    const std::string separator = "--------|-" + std::string(kLabelWidth, '-') +
                                  "-|------|------|------|---------|---------|---------|---------|---------|----------|"
                                  "----------|";
    USPI::IUniversalSewingProcessor* processor = m_controller->getItsIUniversalSewingProcessor();
    std::string title = "undefined";
    m_controller->getCombinationName(title);
    const std::int32_t objectId = processor == nullptr ? 0 : processor->getCombinationObjectId();
    writeTableLine(rule);
    writeTableLine(" Snapshot-Nr: " + std::to_string(m_snapShotNumber) + "  ObjId: " + std::to_string(objectId) +
                   "      Title: " + title);
    writeTableLine(rule);
    writeTableLine(" RptCnt | " + std::string(kLabelWidth, ' ') +
                   " | PIdx | SIdx | AIdx | accum x |  rel x  |   rel y |   xBal. |  yBal.  | ViewOnly | inRangeX |");
    writeTableLine(separator);

    // The combination row: its stitch range is the first and the last stitch's number.
    std::int32_t stitchCount = 0;
    SWCI::CSewCombinationStitches::CPatternIterator patterns;
    SWCI::CSewPatternStitchesRef pattern;
    m_stitches.getPatternIterator(patterns);
    while (m_stitches.getNextPattern(patterns, pattern)) {
        SWCI::CSewPatternStitches::CSegmentIterator segments;
        SWCI::CSewSegmentStitchesRef segment;
        pattern->getSegmentIterator(segments);
        while (pattern->getNextSegment(segments, segment)) {
            stitchCount += segment->getStitchCount();
        }
    }
    const std::int32_t current = currentPatternIndex();
    SRow combination;
    combination.label = padRight("C: " + m_stitches.getTitle());
    combination.pattern = !m_wholeCombination && current >= 0 ? current - 1 : -1;
    combination.relX = 0;
    // The last stitch's number counts from zero over all patterns: 25 stitches give 24, and an
    // empty snapshot gives 0.
    combination.relY = stitchCount > 0 ? stitchCount - 1 : 0;
    writeTableLine(formatRow(combination, false));

    // Runs on through all segments and patterns without a reset. Pattern and segment rows show the
    // value reached before their first stitch.
    std::int32_t accumX = 0;
    m_stitches.getPatternIterator(patterns);
    while (m_stitches.getNextPattern(patterns, pattern)) {
        SRow patternRow;
        patternRow.label = padRight("P: " + pattern->getName());
        patternRow.pattern = pattern->getPatternIndex();
        patternRow.accumX = accumX;
        writeTableLine(formatRow(patternRow, false));
        SWCI::CSewPatternStitches::CSegmentIterator segments;
        SWCI::CSewSegmentStitchesRef segment;
        pattern->getSegmentIterator(segments);
        while (pattern->getNextSegment(segments, segment)) {
            SRow segmentRow;
            segmentRow.repeat = segment->getRepeatCount();
            segmentRow.label = padRight("S: " + segment->getName());
            segmentRow.pattern = pattern->getPatternIndex();
            segmentRow.segment = segment->getSegmentIndex();
            segmentRow.accumX = accumX;
            writeTableLine(formatRow(segmentRow, false));
            const std::int32_t count = segment->getStitchCount();
            SWCI::CSewSegmentStitches::CStitchIterator stitches;
            segment->getStitchIterator(stitches);
            std::int32_t position = 0;
            for (const SWCI::CSewStitch* stitch = segment->getNextStitch(stitches); stitch != nullptr;
                 stitch = segment->getNextStitch(stitches), ++position) {
                SRow row;
                std::int32_t kind = kKindAction;
                const char* label = "   Action";
                // The first position is tested first, so a flagged stitch that is alone in its
                // segment is a StartSkip and not a StopSkip.
                if (stitch->moveFlag != 0) {
                    if (position == 0) {
                        label = "StartSkip";
                        kind = kKindStartSkip;
                    } else if (position == count - 1) {
                        label = " StopSkip";
                        kind = kKindStopSkip;
                    } else {
                        label = " JumpSkip";
                        kind = kKindJumpSkip;
                    }
                }
                row.finalize = stitch->marker != 0;
                // Finalize overrides the trace kind chosen above, while the label keeps naming the
                // skip or action.
                if (row.finalize) {
                    kind = kKindFinalize;
                }
                row.label = padLeft(label);
                row.pattern = pattern->getPatternIndex();
                row.segment = segment->getSegmentIndex();
                row.action = position;
                // Added before the row is filled, so a row includes its own step: steps of 500 and
                // -200 show 500 and then 300.
                accumX += stitch->stepX;
                row.accumX = accumX;
                row.relX = stitch->stepX;
                row.relY = stitch->stepY;
                row.balanceX = stitch->balanceX;
                row.balanceY = stitch->balanceY;
                row.inRangeX = stitch->inRangeFlag != 0;
                writeTableLine(formatRow(row, true), kind);
            }
            writeTableLine(separator);
        }
        // Comes on top of the separator of the last segment, so a double line marks the end of a
        // pattern.
        writeTableLine(separator);
    }
}

}  // namespace SWC
