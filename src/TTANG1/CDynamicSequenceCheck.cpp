/*
 * Plays through the stitches about to be sewn to find the largest tension change among them.
 * Snapshots are kept by setStitches until checkSequence runs. It picks the patterns, lets one
 * CPositionWalk turn their steps into a list of lateral positions, closes that list into a ring
 * and moves a window of four positions over it. The pattern interface gives a stepper time for
 * each window, and the largest one goes back to it through setMinWindowTime.
 */
#include "TTANG1/CDynamicSequenceCheck.h"

#include "TTANG1/IDynamicPattern.h"
#include "TTANG1/TensionParameters.h"
#include "PARI/CCurrentValueTable.h"
#include "PARI/CParameter.h"
#include "PARI/CVariant.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

#include <sstream>
#include <vector>

namespace TTANG1 {

namespace {

constexpr std::int32_t kParamSewModeIsCombination = 81;  // SEW_MODE_IS_COMBINATION
constexpr std::int32_t kParamElementPointerIndex = 575;  // SEW_ELEMENT_POINTER_INDEX
constexpr std::int32_t kNoPattern = -1;

bool isLogging()
{
    return TCSI::isTraceLevelEnabled(TCSI::Channel::TTANG1, TCSI::kInfo);
}

void log(const std::string& text)
{
    if (isLogging()) {
        TCSI::trace(TCSI::Channel::TTANG1, TCSI::kInfo, TCSI::kDefault, text);
    }
}

// The lateral positions (1/1000 mm) of the stitches where the tension may
// change, with the feed of each, collected along one walk.
class CPositionWalk {
public:
    // Two placeholders stand for the predecessors of the first window, so the first collected
    // stitch has index 2. The feeds get the same two, which keeps both vectors in step until
    // closeRing.
    CPositionWalk() : m_positions{0, 0}, m_feeds{0, 0} {}

    void walkPattern(const SWCI::CSewPatternStitches& pattern)
    {
        SWCI::CSewPatternStitches::CSegmentIterator segments;
        pattern.getSegmentIterator(segments);
        SWCI::CSewSegmentStitchesRef segment;
        std::int32_t number = 0;
        while (pattern.getNextSegment(segments, segment)) {
            ++number;
            log("Segment: " + std::to_string(number));
            walkSegment(*segment);
        }
    }

    // The first windows see the end of the pattern as their predecessors,
    // the last ones wrap to its beginning.
    void closeRing()
    {
        // With a, b and c collected, the list 0 0 a b c becomes b c a b c a b c when c differs
        // from a. With nothing collected it stays at two entries, too few for a window.
        const std::size_t n = m_positions.size();
        m_positions[0] = m_positions[n - 2];
        m_positions[1] = m_positions[n - 1];
        // The first stitch is repeated after the last one unless both lie at the same position and
        // the first came without feed, as the repeat would then add no movement.
        if (n > 2 && (m_positions[n - 1] != m_positions[2] || m_feeds[2] != 0)) {
            m_positions.push_back(m_positions[2]);
        }
        if (m_positions.size() > 3) {
            m_positions.push_back(m_positions[3]);
        }
        if (m_positions.size() > 4) {
            m_positions.push_back(m_positions[4]);
        }
    }

    const std::vector<std::int32_t>& getPositions() const { return m_positions; }

private:
    // The running position and both flags carry on from segment to segment and from pattern to
    // pattern, because one walk serves the whole check. Reading one stitch ahead shows which
    // stitch ends the segment.
    void walkSegment(const SWCI::CSewSegmentStitches& segment)
    {
        SWCI::CSewSegmentStitches::CStitchIterator stitches;
        segment.getStitchIterator(stitches);
        // The last stitch is the one with no stitch after it: the segment's
        // count is kept in 16 bits and wraps on longer segments.
        const SWCI::CSewStitch* next = segment.getNextStitch(stitches);
        while (next != nullptr) {
            const SWCI::CSewStitch* stitch = next;
            next = segment.getNextStitch(stitches);
            // Wraps like the 32-bit position it stands for.
            m_runningX = static_cast<std::int32_t>(static_cast<std::uint32_t>(m_runningX) +
                                                   static_cast<std::uint32_t>(stitch->stepX));
            // A stitch that neither leaves the last collected position nor feeds brings no tension
            // change. Taken before any collecting, the result holds for the whole pass.
            const bool same = m_runningX == m_lastCollected && stitch->stepY == 0;
            // Settles the end of the previous segment with the first stitch of this one, whatever
            // that stitch's move flag says.
            if (m_deferred) {
                m_deferred = false;
                if (!same) {
                    collect(stitch->stepY);
                }
            }
            if (next == nullptr) {
                // The end of a segment is taken from the stitch after it.
                m_deferred = true;
            } else if (m_first) {
                // The first stitch of the whole walk only sets the starting position and is not
                // collected itself.
                m_first = false;
            } else if (stitch->moveFlag == 0 && !same) {
                collect(stitch->stepY);
            }
        }
    }

    void collect(std::int32_t feed)
    {
        m_positions.push_back(m_runningX);
        m_feeds.push_back(feed);
        // Kept apart from m_runningX, so that small steps of stitches that are not collected still
        // add up against the last collected position.
        m_lastCollected = m_runningX;
    }

    std::vector<std::int32_t> m_positions;
    std::vector<std::int32_t> m_feeds;
    std::int32_t m_runningX{0};
    std::int32_t m_lastCollected{0};
    bool m_deferred{false};
    bool m_first{true};
};

}  // namespace

CDynamicSequenceCheck::CDynamicSequenceCheck(IDynamicPattern& pattern) : m_pattern(pattern)
{
}

void CDynamicSequenceCheck::setStitches(const SWCI::CSewCombinationStitchesRef& stitches, bool patternUpdate)
{
    if (patternUpdate) {
        m_patternUpdate = stitches;
        return;
    }
    m_patternUpdate = SWCI::CSewCombinationStitchesRef();
    m_combination = stitches;
}

bool CDynamicSequenceCheck::getPatternSelection(std::int32_t& selected) const
{
    bool onlySelected = true;
    bool combinationMode = false;
    // A mode that cannot be read counts as no combination mode, so only the selected pattern is
    // walked.
    if (readParameter(kParamSewModeIsCombination, combinationMode)) {
        onlySelected = !combinationMode;
    }
    const PARI::CParameterRef pointer = PARI::getParameter(kParamElementPointerIndex);
    if (PARI::isParameterValueSet(pointer)) {
        const PARI::CVariant* value = pointer.get()->getValue();
        if (value != nullptr && value->isLongVector() && value->getLongVector().size() >= 3) {
            const std::int32_t first = value->getLongVector().front();
            // A negative index becomes 0. If the parameter gives no usable list, `selected` keeps
            // the caller's value, which is 0 in checkSequence.
            selected = first < 0 ? 0 : first;
        }
    }
    return onlySelected;
}

std::int32_t CDynamicSequenceCheck::checkSequence()
{
    log("Begin check sequence ");
    std::int32_t selected = 0;
    const bool onlySelected = getPatternSelection(selected);

    std::int32_t replacedIndex = kNoPattern;
    SWCI::CSewPatternStitchesRef replacement;
    if (!m_patternUpdate.isNull()) {
        SWCI::CSewCombinationStitches::CPatternIterator patterns;
        m_patternUpdate->getPatternIterator(patterns);
        // Only the first pattern of the update is used; its index tells which pattern of the
        // combination it stands in for.
        if (m_patternUpdate->getNextPattern(patterns, replacement)) {
            replacedIndex = replacement->getPatternIndex();
        }
    }
    if (m_combination.isNull()) {
        return 0;
    }

    CPositionWalk walk;
    SWCI::CSewCombinationStitches::CPatternIterator patterns;
    m_combination->getPatternIterator(patterns);
    SWCI::CSewPatternStitchesRef pattern;
    while (m_combination->getNextPattern(patterns, pattern)) {
        const SWCI::CSewPatternStitches* walked = pattern.get();
        // The updated pattern takes the place of the one with the same index, so the order of the
        // walk and the selection below stay the same.
        if (walked->getPatternIndex() == replacedIndex) {
            walked = replacement.get();
        }
        const std::int32_t index = walked->getPatternIndex();
        log("Pattern: " + std::to_string(index));
        if (onlySelected && index != selected) {
            continue;
        }
        walk.walkPattern(*walked);
    }
    walk.closeRing();

    const std::vector<std::int32_t>& positions = walk.getPositions();
    if (isLogging()) {
        for (const std::int32_t position : positions) {
            log("xPosition: " + std::to_string(position));
        }
    }
    // Goes into each computeOffset as the offset of the window before and comes out as the new
    // one, so the time belongs to the change between neighbouring windows. The first window starts
    // from 0.
    double carried = 0.0;
    std::int32_t largestTime = 0;
    double largestOffset = 0.0;
    std::int32_t largestArrangement = 0;
    // Position i is the next stitch, i - 1 the actual, i - 2 the last and i - 3 the old one;
    // starting at 3 gives the first window all four.
    for (std::size_t i = 3; i < positions.size(); ++i) {
        std::int32_t time = 0;
        const std::int32_t arrangement =
            m_pattern.computeOffset(time, carried, positions[i - 2], positions[i - 1], positions[i], positions[i - 3]);
        if (time > largestTime) {
            largestTime = time;
            largestOffset = carried;
            largestArrangement = arrangement;
        }
    }
    if (isLogging()) {
        std::ostringstream text;
        text << "maximal PatternTime: " << largestTime << " TensionOffset: " << largestOffset;
        log(text.str());
    }
    // Also reached when no window gave a time: 0 then replaces the former minimum time.
    m_pattern.setMinWindowTime(largestTime);
    log("End check sequence ");
    return largestArrangement;
}

}  // namespace TTANG1
