// The combined design and the hoop: handing the stitches to the embroidery component, finding where stitching can
// start in the hoop, the fit of the designs, the choice of a hoop, the stitch nearest to a touch, the hoop's target
// and the basting stitches.
#include "UICEby/CUICEbyCombinedDesign.h"

#include "UICEby/CDesignFileBytes.h"
#include "UICEby/CDesignTransformationShare.h"
#include "UICEby/CUICEbyCombinedDesignModels.h"
#include "UICEby/CUICEbyModelHoop.h"

#include "EBYI/CEBYStitches.h"
#include "OSSI/Assert.h"
#include "PARI/CCurrentValueTable.h"
#include "PARI/CVariant.h"
#include "PARI/IParameterSet.h"
#include "SDDI/CDeviceCatalogWriter.h"
#include "UEPI/CSimpleStitchIterator.h"
#include "UEPI/ICombinedDesign.h"
#include "UEPI/IDesignIterator.h"
#include "UEPI/IDesignOptimizer.h"
#include "UEPI/IStitchCoord.h"
#include "UEPI/IStitchIterator.h"
#include "UEPI/IStopLayer.h"
#include "UEPI/IStopLayerIterator.h"
#include "UEPI/IThreadData.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

namespace UICEby {

namespace {

constexpr std::int32_t kParamOptimisationLevel = 692;        // "EBY_OPTIMIZATION_LEVEL"
constexpr std::int32_t kParamOptimisationMinDistance = 693;  // "EBY_OPTIMIZATION_MIN_DISTANCE"
// The optimiser level after which the snapshot files are written.
constexpr std::int32_t kOptimiserSnapshotLevel = 4;
// The type of a move without a stitch.
constexpr std::int32_t kJumpType = 1;
// The basting grid, its margin around the designs and the hoop outline's least point distance.
constexpr std::int32_t kBastingGrid = 60;
constexpr std::int32_t kBastingMargin = 30;
// The basting around the hoop: points this far apart (6 mm).
constexpr std::int32_t kBastingOutlineDistance = 60;
// Step by which a point outside the hoop is moved in y. With 100 further tries after the first
// step, a point travels at most 101 * 20 = 2020 units before it is given up.
constexpr std::int32_t kBastingShift = 20;
constexpr std::int32_t kBastingShiftTries = 100;
constexpr std::uint8_t kBastingGrey = 70;
constexpr const char* kBastingMarker = "BastingMarker";
constexpr const char* kBastingNumber = "1";

// A design coordinate as the module gets it: truncated towards zero, held in the 32-bit range.
std::int32_t wholeCoordinate(float value)
{
    // NaN has to go first: std::clamp would pass it through, and casting it to an integer is
    // undefined, as is casting a value outside the 32-bit range. So -3.7 gives -3, 1e12 gives
    // 2147483647 and NaN gives 0.
    if (std::isnan(value)) {
        return 0;
    }
    const double held = std::clamp(static_cast<double>(value), -2147483648.0, 2147483647.0);
    return static_cast<std::int32_t>(held);
}

// The integer form of a stitch position that the hoop tests and distances here work with. The
// stitch records for the module do not go through it; they keep the float coordinates.
CUICEbyCombinedDesign::SPosition positionOf(const UEPI::IStitchCoord& stitch)
{
    float x = 0.0F;
    float y = 0.0F;
    stitch.getPosition(x, y);
    return {wholeCoordinate(x), wholeCoordinate(y)};
}

// Widens before subtracting and leaves the root out, since callers only compare. Points 50000
// apart already give 2500000000, more than 32 bits hold.
std::int64_t squaredDistance(const CUICEbyCombinedDesign::SPosition& a, std::int32_t x, std::int32_t y)
{
    const std::int64_t dx = static_cast<std::int64_t>(a.x) - x;
    const std::int64_t dy = static_cast<std::int64_t>(a.y) - y;
    return dx * dx + dy * dy;
}

// The midpoint of two coordinates, rounded down.
std::int32_t lowerMidpoint(std::int32_t low, std::int32_t high)
{
    // The sum is 64-bit because two large coordinates can overflow 32 bits. Integer division drops
    // towards zero, so an odd negative sum needs the extra -1: for -3 and 0 the result is -4 / 2 =
    // -2, where plain division would give -1.
    const std::int64_t sum = static_cast<std::int64_t>(low) + high;
    return static_cast<std::int32_t>(sum >= 0 ? sum / 2 : (sum - 1) / 2);
}

// Basting is told from other designs by its name alone, the same name insertBastingStitches() sets
// and removeBastingStitches() looks for. An unnamed design counts as ordinary.
bool isBastingDesign(UEPI::IDesign& design)
{
    const char* const name = design.getName();
    return name != nullptr && std::strcmp(name, CUICEbyCombinedDesign::kBastingDesignName) == 0;
}

// Calls `visit` (index, stitch) for every stitch of `element` in order until it answers false.
template <typename TVisit> void walkStitches(UEPI::IDesignElement& element, TVisit visit)
{
    // The walk starts at the front of a fresh iterator and has no way to jump ahead, so a lookup
    // by index costs time in proportion to the index. Jumps are counted too, which keeps the index
    // equal to the position in the element. Without an iterator `visit` is not called at all.
    const UEPI::CIteratorAccess<UEPI::IStitchIterator*> stitches = element.getStitchIterator();
    if (stitches.isNull()) {
        return;
    }
    std::int32_t index = 0;
    for (UEPI::IStitchCoord* stitch = stitches->next(); stitch != nullptr; stitch = stitches->next()) {
        if (!visit(index, *stitch)) {
            return;
        }
        ++index;
    }
}

// A nearest stitch: its index and squared distance.
struct SNearest {
    // While `index` is kNoStitch the other two fields mean nothing. offer() therefore takes the
    // first stitch whatever its distance; comparing it with the initial distance of 0 would turn
    // nearly all stitches away.
    std::int32_t index{CUICEbyCombinedDesign::kNoStitch};
    std::int64_t distance{0};
    std::int32_t layer{-1};

    void offer(std::int32_t stitch, std::int64_t squared, std::int32_t stopLayer)
    {
        // On equal distance the later stitch wins.
        if (index == CUICEbyCombinedDesign::kNoStitch || squared <= distance) {
            index = stitch;
            distance = squared;
            layer = stopLayer;
        }
    }
    bool found() const { return index != CUICEbyCombinedDesign::kNoStitch; }
};

}  // namespace

// ---- the hoop

void CUICEbyCombinedDesign::chooseHoop()
{
    // An attached hoop decides the matter unless s_chooseHoopBySize is set. Otherwise hoops are
    // tried in index order, and the search ends at the first basic hoop that the designs really
    // fit after centring. If some were large enough but none passed, the last one selected stays.
    if (m_hoop == nullptr) {
        return;
    }
    if (m_hoop->hasAttachedHoop() && !s_chooseHoopBySize) {
        m_hoop->selectHoop(m_hoop->getAttachedHoopIndex());
        centreInHoop(true, nullptr, true);
        return;
    }
    const UEPI::CDesignExtent box = getBoundingBox();
    const std::int32_t width = box.getWidth();
    const std::int32_t height = box.getHeight();
    const auto largest = static_cast<std::int32_t>(m_hoop->maximum());
    bool anyLargeEnough = false;
    for (std::int32_t index = 0; index <= largest; ++index) {
        const CUICEbyModelHoop::SSize size = m_hoop->getHoopSize(index);
        // An equal size is not enough: a design 1000 wide passes over a hoop 1000 wide and needs
        // at least 1001.
        if (!size.ok || size.width <= width || size.height <= height) {
            continue;
        }
        anyLargeEnough = true;
        if (!m_hoop->selectHoop(index)) {
            continue;
        }
        centreInHoop(true, nullptr, true);
        // Selecting and centring change what the hoop test sees, so the stored answer from the
        // previous hoop must go before fitsInHoop() is asked. Otherwise it would return the old
        // result at once.
        m_fitsInHoop = kFitsUnknown;
        if (m_hoop->isBasicHoop() && fitsInHoop()) {
            return;
        }
    }
    // Hoops that exceed the box but failed the finer test still count here, so the fallback to the
    // last hoop index is kept for designs too wide or too high for all of them.
    if (anyLargeEnough) {
        return;
    }
    // Larger than every hoop: the largest one, and the fit known for the screens.
    m_hoop->selectHoop(largest);
    centreInHoop(true, nullptr, true);
    m_fitsInHoop = kFitsUnknown;
    // Called for its side effect: it stores the answer in m_fitsInHoop.
    fitsInHoop();
}

bool CUICEbyCombinedDesign::fitsInHoop()
{
    if (m_hoop == nullptr || !m_hoop->hasSelectedHoop()) {
        return false;
    }
    // The answer is worked out once and kept in m_fitsInHoop, so code that moves designs or
    // changes the hoop has to set kFitsUnknown again. The false given for a hoop that is not
    // selected is not stored, and a later selection starts fresh.
    if (m_fitsInHoop != kFitsUnknown) {
        return m_fitsInHoop == 1;
    }
    const UEPI::CDesignExtent box = getBoundingBox();
    // The quick test: with all four corners of the bounding box in the hoop, the stitches are not
    // looked at.
    bool fits = m_hoop->isInHoop(box.getLeft(), box.getBottom()) && m_hoop->isInHoop(box.getLeft(), box.getTop()) &&
                m_hoop->isInHoop(box.getRight(), box.getBottom()) && m_hoop->isInHoop(box.getRight(), box.getTop());
    if (!fits) {
        // Corners may lie outside while the stitching does not, as with a round design in a round
        // hoop. So the answer starts again at true, and the first real stitch outside turns it
        // false and ends both loops. Basting is left out, so it cannot make a design count as too
        // large; jumps are left out as well.
        fits = true;
        const UEPI::CIteratorAccess<UEPI::IDesignIterator*> designs = heldDesigns();
        if (!designs.isNull()) {
            for (UEPI::IDesign* design = designs->next(); design != nullptr && fits; design = designs->next()) {
                if (isBastingDesign(*design)) {
                    continue;
                }
                walkStitches(*design, [&](std::int32_t /*index*/, const UEPI::IStitchCoord& stitch) {
                    if (stitch.isNeedlePointKind()) {
                        const SPosition at = positionOf(stitch);
                        fits = m_hoop->isInHoop(at.x, at.y);
                    }
                    return fits;
                });
            }
        }
    }
    m_fitsInHoop = fits ? 1 : 0;
    return fits;
}

// Answers an index into the combined design, jumps included, or kNoStitch. Two neighbouring real
// stitches inside the hoop are preferred to a lone one, and jumps between them do not part the
// pair. A start of 0 is searched forwards whatever `forwards` says, as nothing lies before it.
std::int32_t CUICEbyCombinedDesign::findStitchInHoop(std::int32_t start, bool forwards)
{
    if (m_hoop == nullptr) {
        assertionFailed(kSource, kAssertNoHoop);
        return kNoStitch;
    }
    if (m_combined == nullptr) {
        return kNoStitch;
    }
    std::int32_t answer = kNoStitch;
    if (forwards || start == 0) {
        // The first of two real stitches in a row in the hoop; else the last lone one.
        bool previousInside = false;
        walkStitches(*m_combined, [&](std::int32_t index, const UEPI::IStitchCoord& stitch) {
            if (!stitch.isNeedlePointKind() || index < start) {
                return true;
            }
            const SPosition at = positionOf(stitch);
            const bool inside = m_hoop->isInHoop(at.x, at.y);
            // The pair's first stitch is already in `answer`, so the walk can end. With real
            // stitches 0 inside, 1 outside, 2 and 3 inside, `answer` goes 0, then 2, and stitch 3
            // ends the walk with 2.
            if (inside && previousInside) {
                return false;
            }
            if (inside) {
                answer = index;
            }
            previousInside = inside;
            return true;
        });
        return answer;
    }
    // Backwards: the first stitch of the last pair up to the start (the pair
    // may end right after it); past a start that is no real stitch, up to the
    // first real stitch in the hoop after it.
    const std::int64_t end = static_cast<std::int64_t>(start) + 1;
    bool beyond = false;
    bool previousInside = false;
    std::int32_t previous = kNoStitch;
    walkStitches(*m_combined, [&](std::int32_t index, const UEPI::IStitchCoord& stitch) {
        if (index > end && !beyond) {
            return false;
        }
        const bool real = stitch.isNeedlePointKind();
        // When the start is a jump, the limit of start + 1 is lifted, because the real stitch that
        // completes the pair may lie further on. With 4 inside, 5 and 6 jumps, 7 inside and a
        // start of 5, the walk goes on to 7 and answers 4.
        if (index == start && !real) {
            beyond = true;
        }
        if (!real) {
            return true;
        }
        const SPosition at = positionOf(stitch);
        const bool inside = m_hoop->isInHoop(at.x, at.y);
        if (inside && previousInside) {
            // Unlike the forward search, a later pair replaces an earlier one, and a lone stitch
            // inside sets nothing. If all stitches are real and inside, a start of 5 is walked to
            // 6 and answers 5.
            answer = previous;
        }
        previousInside = inside;
        previous = index;
        return !(beyond && index > start && inside);
    });
    return answer;
}

CUICEbyCombinedDesign::SPosition CUICEbyCombinedDesign::getStitchPosition(std::int32_t index)
{
    // An index below zero or past the end gives a default SPosition; callers cannot tell that from
    // a stitch at the same place.
    SPosition found;
    if (m_combined == nullptr || index < 0) {
        return found;
    }
    walkStitches(*m_combined, [&](std::int32_t at, const UEPI::IStitchCoord& stitch) {
        if (at == index) {
            found = positionOf(stitch);
            return false;
        }
        return true;
    });
    return found;
}

// Both ends are included, so a caller that wants the stitches passed when moving from one to
// another starts one after the lower. Jumps are not counted, though `from` and `to` are indexes
// that include them.
std::int32_t CUICEbyCombinedDesign::countRealStitches(std::int32_t from, std::int32_t to)
{
    std::int32_t count = 0;
    if (m_combined == nullptr || to < from) {
        return count;
    }
    walkStitches(*m_combined, [&](std::int32_t index, const UEPI::IStitchCoord& stitch) {
        if (index > to) {
            return false;
        }
        if (index >= from && stitch.isNeedlePointKind()) {
            ++count;
        }
        return true;
    });
    return count;
}

std::int32_t CUICEbyCombinedDesign::getStopLayerStitchCount(std::int32_t layerIndex)
{
    UEPI::IStopLayer* const layer = getStopLayer(layerIndex);
    if (layer == nullptr) {
        return 0;
    }
    const UEPI::CIteratorAccess<UEPI::IStitchIterator*> stitches = layer->getStitchIterator();
    return stitches.isNull() ? 0 : stitches->getCount();
}

std::int32_t CUICEbyCombinedDesign::getFirstStitchOfStopLayer(std::int32_t layerIndex)
{
    const std::int32_t first = getStopLayerStartStitch(layerIndex);
    if (m_hoop == nullptr) {
        return first;
    }
    // The search runs on through the whole combined design, not just this layer, so the answer may
    // lie in a later one. Without a hoop, or with nothing found in it, the layer's own start is
    // used.
    const std::int32_t found = findStitchInHoop(first, true);
    return found != kNoStitch ? found : first;
}

std::int32_t CUICEbyCombinedDesign::getStopLayerOfStitch(std::int32_t index)
{
    if (m_combined == nullptr || index < 0) {
        return -1;
    }
    const UEPI::CIteratorAccess<UEPI::IStopLayerIterator*> layers = m_combined->getStopLayerIterator();
    if (layers.isNull()) {
        return -1;
    }
    std::int64_t end = 0;
    std::int32_t position = 0;
    for (UEPI::IStopLayer* layer = layers->next(); layer != nullptr; layer = layers->next()) {
        const UEPI::CIteratorAccess<UEPI::IStitchIterator*> stitches = layer->getStitchIterator();
        end += stitches.isNull() ? 0 : stitches->getCount();
        // `end` is the index just past the layers seen so far. With layers of 10 and 5 stitches,
        // index 9 is in layer 0, index 10 in layer 1 and index 15 in none, giving -1. An empty
        // layer leaves `end` as it was and is never the answer.
        if (end > index) {
            return position;
        }
        ++position;
    }
    return -1;
}

void CUICEbyCombinedDesign::getOptimisationSettings(std::int32_t& level, float& minDistance)
{
    // Both values are set together or stay zero. Level 0 means no optimiser to sendStitchData(),
    // so a missing or non-scalar distance also switches optimisation off.
    level = 0;
    minDistance = 0.0F;
    const PARI::CParameterRef distance = PARI::getParameter(kParamOptimisationMinDistance);
    std::int32_t read = 0;
    if (!PARI::getLongParameterValue(kParamOptimisationLevel, read) || !PARI::isParameterValueSet(distance) ||
        !distance->getValue()->isScalar()) {
        return;
    }
    level = read;
    minDistance = distance->getValue()->getFloat();
}

bool CUICEbyCombinedDesign::isEmpty()
{
    return getDesignCount() == 0;
}

bool CUICEbyCombinedDesign::needsRecalculation()
{
    return m_combined != nullptr && m_combined->needsRecalculation();
}

void CUICEbyCombinedDesign::getProperties(PARI::IParameterSet& properties)
{
    if (m_combined == nullptr) {
        return;
    }
    const PARI::CParameterRef threads = m_combined->getThreadDataParameter();
    if (!threads.isNull()) {
        properties.insertParameter(threads);
    }
}

bool CUICEbyCombinedDesign::writeDesignTo(SDDI::CDeviceCatalogWriter& writer)
{
    if (m_combined == nullptr) {
        return false;
    }
    // The start point must be set before the stream is made from the combined design.
    applyStartPoint();
    std::vector<std::uint8_t> stream;
    if (!m_combined->writeExpStream(stream)) {
        return false;
    }
    CDesignFileBytes content;
    content.rawBytes().assign(stream.begin(), stream.end());
    return writer.write(content);
}

void CUICEbyCombinedDesign::applyStartPoint()
{
    // The start point is the last hoop centre; a design with rhinestones only gets none.
    if (m_combined == nullptr || isRhinestoneOnly()) {
        return;
    }
    m_combined->setStartPoint(static_cast<float>(m_lastHoopCentre.x), static_cast<float>(m_lastHoopCentre.y));
}

// ---- the current stitch

void CUICEbyCombinedDesign::selectStitchAt(std::int32_t x, std::int32_t y, std::int32_t maxDistance)
{
    // A touch outside the hoop is ignored. Inside it, three candidates are gathered in one pass:
    // the nearest real stitch overall, in the selected stop layer and in the selected design. The
    // selection's own candidate may then win over a nearer stitch elsewhere.
    if (m_hoop != nullptr && !m_hoop->isInHoop(x, y)) {
        return;
    }
    if (m_combined == nullptr) {
        return;
    }
    SNearest overall;
    SNearest inLayer;
    SNearest inDesign;
    // These counters run on across designs and layers instead of restarting, so that the result is
    // an index into the combined design, as m_currentStitch is. That needs the held designs to be
    // walked in the combined order.
    std::int32_t stitchIndex = 0;
    std::int32_t layerIndex = 0;
    std::int32_t designIndex = 0;
    const UEPI::CIteratorAccess<UEPI::IDesignIterator*> designs = heldDesigns();
    for (UEPI::IDesign* design = designs.isNull() ? nullptr : designs->next(); design != nullptr;
         design = designs->next(), ++designIndex) {
        const UEPI::CIteratorAccess<UEPI::IStopLayerIterator*> layers = design->getStopLayerIterator();
        for (UEPI::IStopLayer* layer = layers.isNull() ? nullptr : layers->next(); layer != nullptr;
             layer = layers->next(), ++layerIndex) {
            walkStitches(*layer, [&](std::int32_t /*index*/, const UEPI::IStitchCoord& stitch) {
                if (stitch.isNeedlePointKind()) {
                    const std::int64_t squared = squaredDistance(positionOf(stitch), x, y);
                    overall.offer(stitchIndex, squared, layerIndex);
                    if (layerIndex == m_selectedStopLayer) {
                        inLayer.offer(stitchIndex, squared, layerIndex);
                    }
                    if (designIndex == m_selectedDesign) {
                        inDesign.offer(stitchIndex, squared, layerIndex);
                    }
                }
                // Counted for jumps too; otherwise the index would drift from the one the other
                // methods use.
                ++stitchIndex;
                return true;
            });
        }
    }
    if (!overall.found()) {
        return;
    }
    // Only the preference for the selection is bound by maxDistance; the overall nearest is taken
    // however far away it is. With maxDistance 50 the reach is 2500, so a selected-layer stitch at
    // squared distance 2401 beats another layer's at 100, while one at exactly 2500 does not.
    const std::int64_t reach = static_cast<std::int64_t>(maxDistance) * maxDistance;
    std::int32_t chosen = overall.index;
    if (m_stopLayerMode) {
        if (inLayer.found() && overall.layer != m_selectedStopLayer && reach > inLayer.distance) {
            chosen = inLayer.index;
        }
    } else if (m_selectedDesign >= 0 && inDesign.found() && overall.index != inDesign.index &&
               getDesignOfStopLayer(overall.layer) != m_selectedDesign && reach > inDesign.distance) {
        chosen = inDesign.index;
    }
    const std::int32_t old = m_currentStitch;
    if (chosen != old) {
        const std::int32_t low = std::min(old, chosen);
        const std::int32_t high = std::max(old, chosen);
        // Counts the real stitches passed, without the lower end, and gives the sign of the
        // direction. If all are real, 3 to 7 gives 4 and 7 to 3 gives -4.
        std::int32_t count = countRealStitches(low + 1, high);
        if (chosen < old) {
            count = -count;
        }
        // The loop runs over a copy because a callback may add or remove observers, which would
        // invalidate iteration over the member. The check before the call skips those removed
        // meanwhile. Observers are told before setCurrentStitch(), so during the callback
        // m_currentStitch still holds the old stitch.
        const std::vector<IUIEbyDesignCB*> observers = m_observers;
        for (IUIEbyDesignCB* observer : observers) {
            if (hasDesignObserver(observer)) {
                observer->onCurrentStitchMoved(old, chosen, count);
            }
        }
        setCurrentStitch(chosen);
        designChanged(false, IUIEbyDesignCB::kReasonOrdinary);
    }
    if (CDesignTransformationShare* const share = getTransformationShare(getSelectedDesign()); share != nullptr) {
        share->placeSelectionMarker();
    }
}

CUICEbyCombinedDesign::SPosition CUICEbyCombinedDesign::getHoopTargetPosition()
{
    // Outside hoop position mode, and in stop layer mode, the target is the current stitch.
    // Otherwise it is the middle of the selected design's box, or of the whole combined design
    // when none is selected.
    if (!m_hoopPosMode || m_stopLayerMode) {
        return getStitchPosition(m_currentStitch);
    }
    UEPI::IDesign* const design = m_selectedDesign >= 0 ? getSelectedDesign() : m_combined;
    const UEPI::CDesignExtent box = getBoundingBox(design);
    return {lowerMidpoint(box.getLeft(), box.getRight()), lowerMidpoint(box.getBottom(), box.getTop())};
}

// ---- the stitches for the module

bool CUICEbyCombinedDesign::sendStitchData(std::int32_t start)
{
    if (m_combined == nullptr) {
        return false;
    }
    // The module drops what it held.
    {
        // Sent before anything that can fail, so an early false leaves the module with no stitches
        // instead of those of an earlier design. Only the last false, when no stitch lies in the
        // hoop, comes after the new stitches were sent.
        const EBYI::CEBYStitchesRef empty(new EBYI::CEBYStitches);
        sendMsgEBYStitchData(empty.get());
    }
    m_stopLayerSelector->clearText();
    m_stopLayerSelector->notifyAll();

    const UEPI::CIteratorAccess<UEPI::IStitchIterator*> stitches = m_combined->getStitchIterator();
    if (stitches.isNull()) {
        return false;
    }
    // Each move the iterator gives lands on the stitch after the one it
    // passes; the first stitch gets a record of its own, so that record i is
    // stitch i, the index the screens and the module share ("EBY_STITCH_INDEX").
    const UEPI::IStitchCoord* const firstStitch = stitches->peekNext();
    std::optional<EBYI::CEBYStitches::CStitch> firstRecord;
    if (firstStitch != nullptr) {
        float firstX = 0.0F;
        float firstY = 0.0F;
        firstStitch->getPosition(firstX, firstY);
        const std::int32_t firstType = firstStitch->isNeedlePointKind() ? firstStitch->getKind() : kJumpType;
        firstRecord.emplace(firstX, firstY, static_cast<std::uint8_t>(firstType), 0);
    }
    std::int32_t level = 0;
    float minDistance = 0.0F;
    getOptimisationSettings(level, minDistance);
    std::unique_ptr<UEPI::IDesignOptimizer> optimiser;
    if (level != 0) {
        optimiser.reset(m_combined->createOptimizer(level, minDistance));
        if (optimiser != nullptr && !optimiser->start(stitches.get())) {
            // An optimiser that does not start is dropped, and the loop below takes the plain
            // moves from the iterator.
            optimiser.reset();
        }
    }
    const std::int32_t count = getStitchCount();
    if (count <= 0) {
        return false;
    }
    const std::size_t records = static_cast<std::size_t>(count) + (firstRecord.has_value() ? 1U : 0U);
    const EBYI::CEBYStitchesRef data(new EBYI::CEBYStitches);
    // reserve() answers how much room is lacking, so zero is success. On a shortage room is made
    // once and the reservation tried again; a second shortage ends the transfer.
    const std::size_t missing = data->reserve(records);
    if (missing > 0) {
        makeRoomForStitches(static_cast<std::int32_t>(missing / 2));
        if (data->reserve(records) > 0) {
            return false;
        }
    }

    std::int32_t layer = 0;
    std::int32_t index = 0;
    std::int32_t layerFirst = 0;
    if (firstRecord.has_value()) {
        data->addStitch(*firstRecord);
        // From here `index` is the index of the record to be added next; the first layer still
        // begins at 0.
        ++index;
    }
    std::int32_t mode = getStopLayerType(getStopLayer(0));
    float x = 0.0F;
    float y = 0.0F;
    std::int32_t type = 0;
    for (;;) {
        const bool more =
            optimiser != nullptr ? optimiser->nextAbsolute(x, y, type, mode == 0) : stitches->nextMove(x, y, type);
        if (!more) {
            break;
        }
        data->addStitch(EBYI::CEBYStitches::CStitch(x, y, static_cast<std::uint8_t>(type), layer));
        // The record that carries the step is the last one of the layer it closes, and is added
        // with the old layer number. If record 4 ends the first layer, that layer runs from 0 to
        // 4, layerFirst becomes 5 and later records carry layer 1. The end step closes its layer
        // in the same way.
        if (type == UEPI::kStepNextLayer || type == UEPI::kStepEnd) {
            EBYI::CEBYStitches::CLayer record;
            // `mode` is the type of the layer this record closes.
            record.setMode(mode);
            record.setStitchIdxFirst(layerFirst);
            record.setStitchIdxLast(index);
            data->addLayer(record);
            layerFirst = index + 1;
            ++layer;
            // Must be renewed before the next move is read, because the optimiser is told with
            // each step whether the mode is 0.
            mode = getStopLayerType(getStopLayer(layer));
        }
        ++index;
        if (type == UEPI::kStepEnd) {
            break;
        }
    }
    if (optimiser != nullptr && level == kOptimiserSnapshotLevel) {
        saveSnapshot();
    }
    sendMsgEBYStitchData(data.get());

    // Looks from the wished start first, then from the beginning, so a start behind the last
    // stitch in the hoop still finds one.
    std::int32_t first = findStitchInHoop(start, true);
    if (first == kNoStitch) {
        first = findStitchInHoop(0, true);
    }
    if (first == kNoStitch) {
        return false;
    }
    setCurrentStitch(first);
    const SPosition at = getStitchPosition(first);
    // m_hoop needs no test here: findStitchInHoop() gives kNoStitch when there is no hoop, and
    // that has already returned.
    m_hoop->setPosInHoop(at.x, at.y);
    sendMsgEBYMoveHoopToPositionAndSetStitchIndex(at.x, at.y, first);
    return true;
}

// ---- basting

void CUICEbyCombinedDesign::removeBastingStitches()
{
    removeDesignsByName(kBastingDesignName, false);
}

void CUICEbyCombinedDesign::insertBastingStitches(std::int32_t kind)
{
    // The old basting goes first, so a repeated call does not pile it up and the new box is not
    // measured around it. If no points result below, the old basting stays removed.
    removeBastingStitches();
    if (m_combined == nullptr) {
        return;
    }
    auto* const points = new UEPI::CSimpleStitchIterator;
    UEPI::CIteratorAccess<UEPI::IStitchIterator*> stitches(points);
    // Any kind but 0 follows the outline of the hoop; 0 puts a rectangle around the designs.
    if (kind != 0) {
        collectHoopOutline(*points);
    } else if (m_hoop != nullptr) {
        addBastingAroundDesigns(*points);
    }
    if (points->getCount() == 0) {
        return;
    }
    UEPI::IDesign* const basting = m_combined->addDesignFromStitches(stitches, kPlaceEnd);
    if (basting == nullptr) {
        return;
    }
    // The name is what fitsInHoop() and removeBastingStitches() know the basting by, so it has to
    // be set before anything else looks at the designs.
    basting->setName(kBastingDesignName);
    const UEPI::CIteratorAccess<UEPI::IStopLayerIterator*> layers = basting->getStopLayerIterator();
    UEPI::IStopLayer* const layer = layers.isNull() ? nullptr : layers->next();
    if (UEPI::IThreadData* const thread = layer != nullptr ? layer->getThreadData() : nullptr; thread != nullptr) {
        thread->setRed(kBastingGrey);
        thread->setGreen(kBastingGrey);
        thread->setBlue(kBastingGrey);
        thread->setText1(kBastingMarker);
        thread->setText2(kBastingNumber);
    }
    syncTransformationShares();
    refreshStopLayerModeText();
    refreshStopLayerModels();
    designChanged(true, IUIEbyDesignCB::kReasonOrdinary);
}

void CUICEbyCombinedDesign::collectHoopOutline(UEPI::CSimpleStitchIterator& points)
{
    if (m_hoop == nullptr) {
        return;
    }
    const UEPI::CIteratorAccess<UEPI::IStitchIterator*> outline =
        m_hoop->createOutlineStitches(kBastingOutlineDistance);
    for (UEPI::IStitchCoord* stitch = outline->next(); stitch != nullptr; stitch = outline->next()) {
        float x = 0.0f;
        float y = 0.0f;
        stitch->getPosition(x, y);
        points.addStitch(x, y, 0);
    }
}

void CUICEbyCombinedDesign::addBastingAroundDesigns(UEPI::CSimpleStitchIterator& points)
{
    // Walks a rectangle around the designs: down the left side, along the bottom, up the right
    // side and back along the top. `x` and `y` carry over from side to side, so the order of the
    // loops matters. `top` is the smaller y and `bottom` the larger. The caller has checked
    // m_hoop.
    const UEPI::CDesignExtent box = getBoundingBox();
    const std::int64_t x0 = box.getLeft();
    const std::int64_t x1 = box.getRight();
    const std::int64_t y0 = box.getBottom();
    const std::int64_t y1 = box.getTop();
    // C++ division and remainder drop the fraction towards zero, as the grid asks.
    const std::int64_t wx = x1 - x0 + kBastingGrid + 1;
    std::int64_t left = x0 - kBastingMargin + ((wx % kBastingGrid) - kBastingGrid) / 2;
    std::int64_t right = left + (wx / kBastingGrid) * kBastingGrid + kBastingGrid;
    const std::int64_t wy = y1 - y0 + kBastingGrid + 1;
    const std::int64_t top = y0 - kBastingMargin + ((wy % kBastingGrid) - kBastingGrid) / 2;
    const std::int64_t bottom = top + (wy / kBastingGrid) * kBastingGrid + kBastingGrid;
    const CUICEbyModelHoop::SSize hoop = m_hoop->getCurrentHoopSize();
    const std::int64_t width = hoop.width;
    const std::int64_t height = hoop.height;
    // Only the x range is held within the hoop's width; y is left to the inside test. A raised
    // `left` no longer lies a whole number of steps from `right`: with -9 raised to 1 and a right
    // of 291, the bottom side steps on to 301.
    left = std::max<std::int64_t>(left, 1);
    right = std::min<std::int64_t>(right, width - 1);

    const auto inside = [this](std::int64_t x, std::int64_t y) {
        // The range is tested before the casts, so a coordinate beyond 32 bits counts as outside
        // instead of wrapping into the hoop.
        return x >= std::numeric_limits<std::int32_t>::min() && x <= std::numeric_limits<std::int32_t>::max() &&
               y >= std::numeric_limits<std::int32_t>::min() && y <= std::numeric_limits<std::int32_t>::max() &&
               m_hoop->isInHoop(static_cast<std::int32_t>(x), static_cast<std::int32_t>(y));
    };
    const auto place = [&points](std::int64_t x, std::int64_t y) {
        points.addStitch(static_cast<float>(x), static_cast<float>(y), 0);
    };
    // An outside point of a side moves up or down (away from the hoop's nearer edge) until it is inside.
    const auto shifted = [&](std::int64_t x, std::int64_t y) -> std::optional<std::int64_t> {
        // The step leads towards the middle of the hoop. With a height of 1000, a point at y 980
        // is tried at 960, 940 and so on, one at 20 at 40, 60 and so on. If no try is inside, the
        // point is left out.
        const std::int64_t step = y > height / 2 ? -kBastingShift : kBastingShift;
        std::int64_t moved = y + step;
        for (std::int32_t tries = 0; tries < kBastingShiftTries && !inside(x, moved); ++tries) {
            moved += step;
        }
        if (inside(x, moved)) {
            return moved;
        }
        return std::nullopt;
    };

    // a. The corner.
    if (inside(left, top)) {
        place(left, top);
    }
    // b. The left side, to the first y at or past the bottom.
    std::int64_t y = top;
    do {
        y += kBastingGrid;
        if (inside(left, y)) {
            place(left, y);
        }
    } while (y < bottom);
    // c. The bottom side, to the first x at or past the right.
    std::int64_t x = left;
    do {
        // The cap guarantees that the loop ends: `right` is at most width - 1, so `x` reaches it
        // even when the last step is a short one.
        x = std::min(x + kBastingGrid, width - 1);
        if (inside(x, y)) {
            place(x, y);
        } else if (x > right) {
            break;
        } else if (const std::optional<std::int64_t> moved = shifted(x, y)) {
            place(x, *moved);
        }
    } while (x < right);
    // d. The right side, up to the first y at or before the top.
    do {
        // The left and right sides only drop points outside the hoop; shifting in y would just
        // slide them along the same side. As `top` and `bottom` are whole steps apart, `y` ends
        // exactly on `top`.
        y -= kBastingGrid;
        if (inside(x, y)) {
            place(x, y);
        }
    } while (y > top);
    // e. The top side, back to the first x at or before the left.
    std::optional<SPosition> lastOnTop;
    do {
        x -= kBastingGrid;
        if (inside(x, y)) {
            place(x, y);
            lastOnTop = SPosition{static_cast<std::int32_t>(x), static_cast<std::int32_t>(y)};
        } else if (x >= left) {
            if (const std::optional<std::int64_t> moved = shifted(x, y)) {
                place(x, *moved);
                lastOnTop = SPosition{static_cast<std::int32_t>(x), static_cast<std::int32_t>(*moved)};
            }
        }
    } while (x > left);
    // f. The last point of the top side once more.
    if (lastOnTop) {
        place(lastOnTop->x, lastOnTop->y);
    }
}

}  // namespace UICEby
