/*
 * Fills the hoop with a vertical stack of copies of the current design and adds arrow markers at
 * chosen edge positions. isReady() makes the value models; before that the fill methods return
 * early. The steps build on each other: initFillHoop() saves a copy and picks a repeat count,
 * applyFillHoop() scales, completeFillHoop() centres and clones, and addLinkMarkers() adds the
 * arrows and hands over the saved copy for undo. Changes of a value, the design or the hoop reach
 * notifyPreview(), which tells the fill model's observers; its drawer calls drawFillPreview().
 */
#include "UICEby/CUICEbyEndlessEby.h"

#include "UICEby/CCoordinateMapping.h"
#include "UICEby/CDesignTransformationShare.h"
#include "UICEby/CUICEbyCombinedDesign.h"
#include "UICEby/CUICEbyModelHoop.h"

#include "OSSI/Assert.h"
#include "UEPI/CIteratorAccess.h"
#include "UEPI/CSimpleStitchIterator.h"
#include "UEPI/ICombinedDesign.h"
#include "UEPI/IDesign.h"
#include "UEPI/IStopLayer.h"
#include "UEPI/IStopLayerIterator.h"
#include "UEPI/IThreadData.h"

#include "kit/L32Screen.h"
#include "kit/PegThing.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace UICEby {

namespace {

using EKind = CDesignTransformationShare::EKind;

constexpr float kFullScale = 100.0F;
constexpr PegColor kMarkerPreviewColour = pegRgb(191, 0, 0);
constexpr PegColor kOutlineBlack = pegRgb(0, 0, 0);
constexpr PegColor kOutlineRed = pegRgb(255, 0, 0);
constexpr PegColor kOutlineFill = pegRgb(255, 255, 255);
constexpr std::int32_t kOutlineNormal = 3;
constexpr std::int32_t kOutlineRedMode = 4;
constexpr std::int32_t kRedOutlineWidth = 3;

// Callers form their sums in 64 bits and pin them here, so a coordinate past the 32-bit range
// lands on the limit instead of wrapping.
std::int32_t clamped(std::int64_t value)
{
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

std::int32_t clamped(double value)
{
    // NaN would pass through std::clamp unchanged, and converting it to an integer is undefined.
    // Infinity also becomes 0 here, not the nearest limit.
    if (!std::isfinite(value)) {
        return 0;
    }
    return static_cast<std::int32_t>(
        std::clamp<double>(value, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

std::int32_t half(std::int64_t sum)
{
    // The division cuts toward zero: 601 gives 300 and -3 gives -1.
    return clamped(sum / 2);
}

// Positions 1 to 3 lie on the bottom edge in linkPosition(), but mirroredLinkPosition() carries
// them to the top edge, and it is that mirrored side which counts here.
bool above(std::int32_t index)
{
    return index >= 1 && index <= 3;
}

// The reverse case: top edge positions whose markers go to the bottom edge. 0, 4 and 8 are false
// in both tests, so callers treat them separately.
bool below(std::int32_t index)
{
    return index >= 5 && index <= 7;
}

void scaleShareTo100(CDesignTransformationShare* share)
{
    if (share != nullptr) {
        share->setHorizontalScale(kFullScale);
        share->setUniformScale(kFullScale);
        share->setVerticalScale(kFullScale);
    }
}

}  // namespace

// ---- the value models

CUICEbyEndlessEby::CValue::CValue(std::int32_t value, std::int32_t minimum, std::int32_t maximum)
    : m_value(value), m_reference(value), m_maximum(maximum), m_minimum(minimum)
{
}

// Cuts toward zero: 2.9 becomes 2 and -2.9 becomes -2. On false, whole keeps its former value,
// which lets the setters below pass their member directly.
bool CUICEbyEndlessEby::CValue::truncated(float value, std::int32_t& whole)
{
    // Beyond 32 bits (or no number at all) there is nothing to keep.
    if (!std::isfinite(value) || value >= 2147483648.0F || value < -2147483648.0F) {
        return false;
    }
    whole = static_cast<std::int32_t>(value);
    return true;
}

void CUICEbyEndlessEby::CValue::setValue(float value)
{
    // Observers are told of a real change only: 3.7 over a stored 3 stays silent. The minimum and
    // maximum are not applied here.
    std::int32_t whole = 0;
    if (truncated(value, whole) && whole != m_value) {
        m_value = whole;
        notifyObservers();
    }
}

// Unlike setValue(), this setter and the two for the limits notify even when the same whole number
// is set again.
void CUICEbyEndlessEby::CValue::setDefaultValue(float value)
{
    if (truncated(value, m_reference)) {
        notifyObservers();
    }
}

void CUICEbyEndlessEby::CValue::setMaximum(float value)
{
    if (truncated(value, m_maximum)) {
        notifyObservers();
    }
}

void CUICEbyEndlessEby::CValue::setMinimum(float value)
{
    if (truncated(value, m_minimum)) {
        notifyObservers();
    }
}

// ---- the fill preview's model

CUICEbyEndlessEby::CModelFillHoop::~CModelFillHoop()
{
    // Detached before the release, because someone else may still hold the provider, which would
    // otherwise go on calling the owner.
    if (m_drawer != nullptr) {
        m_drawer->detach();
        m_drawer->release();
    }
}

UIF::IUIFBitmapProvider* CUICEbyEndlessEby::CModelFillHoop::bitmapProvider()
{
    // Made on the first request and retained by this model, so later calls return the same object.
    // A drawer first made after detach() gets a null owner and draws nothing.
    if (m_drawer == nullptr) {
        m_drawer = new CDrawer(m_owner);
        m_drawer->retain();
    }
    return m_drawer;
}

void CUICEbyEndlessEby::CModelFillHoop::detach()
{
    // The drawer has its own copy of the owner pointer, so both have to be cleared.
    m_owner = nullptr;
    if (m_drawer != nullptr) {
        m_drawer->detach();
    }
}

void CUICEbyEndlessEby::CModelFillHoop::CDrawer::drawWithoutBitmap(PegThing* widget)
{
    if (m_owner != nullptr) {
        m_owner->drawFillPreview(widget);
    }
}

// ---- the actions

CUICEbyEndlessEby::CActionInitFillHoop::CActionInitFillHoop(CUICEbyEndlessEby* owner) : m_owner(owner)
{
    VXK_CHECK(owner != nullptr, kSource, kAssertInitNoOwner);
}

void CUICEbyEndlessEby::CActionInitFillHoop::run(float /*context*/)
{
    if (m_owner != nullptr) {
        m_owner->initFillHoop();
    }
}

CUICEbyEndlessEby::CActionApplyFillHoop::CActionApplyFillHoop(CUICEbyEndlessEby* owner) : m_owner(owner)
{
    VXK_CHECK(owner != nullptr, kSource, kAssertApplyNoOwner);
}

void CUICEbyEndlessEby::CActionApplyFillHoop::run(float /*context*/)
{
    if (m_owner != nullptr) {
        m_owner->applyFillHoop();
    }
}

CUICEbyEndlessEby::CActionSelectReferenceLinkPoint::CActionSelectReferenceLinkPoint(CUICEbyEndlessEby* owner,
                                                                                    std::int32_t index)
    : m_owner(owner), m_index(index)
{
    VXK_CHECK(owner != nullptr, kSource, kAssertSelectNoOwner);
}

void CUICEbyEndlessEby::CActionSelectReferenceLinkPoint::run(float /*context*/)
{
    if (m_owner != nullptr) {
        m_owner->selectReferenceLinkPoint(m_index);
    }
}

// ---- the endless embroidery

CUICEbyEndlessEby::CUICEbyEndlessEby(CUICEbyCombinedDesign* design, CUICEbyModelHoop* hoop)
    : m_design(design), m_hoop(hoop)
{
    // Design and hoop are both optional, and the methods that use them check for null. Each
    // registration is paired with a reference, and the destructor undoes both.
    if (m_design != nullptr) {
        m_design->addDesignObserver(this);
        m_design->retain();
    }
    if (m_hoop != nullptr) {
        m_hoop->addHoopCB(this);
        m_hoop->retain();
    }
}

CUICEbyEndlessEby::~CUICEbyEndlessEby()
{
    // The models go first, so no value change can call back while the rest is taken down.
    // Callbacks are removed before the references are given back, because a release may end the
    // partner.
    releaseModels();
    replaceSaved(nullptr);
    if (m_hoop != nullptr) {
        m_hoop->removeHoopCB(this);
        m_hoop->release();
    }
    if (m_design != nullptr) {
        m_design->removeDesignObserver(this);
        m_design->release();
    }
}

bool CUICEbyEndlessEby::isReady()
{
    // m_repeats stands for the whole set of value models. They are made together here and let go
    // together in releaseModels(), so the other methods test one pointer and then use the rest.
    // Calling this again makes nothing new.
    if (m_repeats == nullptr) {
        const auto make = [this](std::int32_t value, std::int32_t minimum, std::int32_t maximum) {
            auto* const model = new CValue(value, minimum, maximum);
            model->retain();
            model->addObserver(this);
            return model;
        };
        m_gap = make(0, -kGapLimit, kGapLimit);
        m_repeats = make(1, 1, kMostRepeats);
        m_fit = make(0, 0, 1);
        for (std::int32_t index = 0; index < kPoints; ++index) {
            m_linkPoints[static_cast<std::size_t>(index)] = make(0, 0, 1);
            // Markers 5 and 7 start switched on: the arrows at the lower edge of the stack, right
            // and left.
            m_markers[static_cast<std::size_t>(index)] = make(index == 5 || index == 7 ? 1 : 0, 0, 1);
        }
    }
    return IUIThing::isReady();
}

void CUICEbyEndlessEby::releaseModels()
{
    // Takes the pointer by reference so that the member itself becomes null and the null checks
    // elsewhere hold. The observer is removed before the release, since another holder may keep
    // the model alive longer than this object.
    const auto let = [this](CValue*& model) {
        if (model != nullptr) {
            model->removeObserver(this);
            model->release();
            model = nullptr;
        }
    };
    let(m_gap);
    let(m_repeats);
    let(m_fit);
    for (CValue*& model : m_linkPoints) {
        let(model);
    }
    for (CValue*& model : m_markers) {
        let(model);
    }
    if (m_fillHoop != nullptr) {
        // The fill model points back to this object without retaining it, so that link is cut
        // before the reference is given up.
        m_fillHoop->detach();
        m_fillHoop->release();
        m_fillHoop = nullptr;
    }
}

CUICEbyEndlessEby::CModelFillHoop* CUICEbyEndlessEby::getModelFillHoop()
{
    // Made on demand; until someone asks for it, notifyPreview() has nobody to tell. The reference
    // taken here belongs to this object, and the caller gets none added.
    if (m_fillHoop == nullptr) {
        m_fillHoop = new CModelFillHoop(this);
        m_fillHoop->retain();
    }
    return m_fillHoop;
}

CUICEbyEndlessEby::CValue* CUICEbyEndlessEby::getModelReferenceLinkPoint(std::int32_t index) const
{
    // An index outside 0 to kPoints - 1 is asserted and answered with null. A valid index also
    // gives null until isReady() has made the models.
    if (!VXK_CHECK(index >= 0 && index < kPoints, kSource, kAssertLinkPointIndex)) {
        return nullptr;
    }
    return m_linkPoints[static_cast<std::size_t>(index)];
}

CUICEbyEndlessEby::CValue* CUICEbyEndlessEby::getModelLinkMarker(std::int32_t index) const
{
    if (!VXK_CHECK(index >= 0 && index < kPoints, kSource, kAssertMarkerIndex)) {
        return nullptr;
    }
    return m_markers[static_cast<std::size_t>(index)];
}

CUICEbyEndlessEby::CActionInitFillHoop* CUICEbyEndlessEby::createActionInitFillHoop()
{
    return new CActionInitFillHoop(this);
}

CUICEbyEndlessEby::CActionApplyFillHoop* CUICEbyEndlessEby::createActionApplyFillHoop()
{
    return new CActionApplyFillHoop(this);
}

CUICEbyEndlessEby::CActionSelectReferenceLinkPoint* CUICEbyEndlessEby::createActionSelectReferenceLinkPoint(
    std::int32_t index)
{
    return new CActionSelectReferenceLinkPoint(this, index);
}

// ---- the fill

void CUICEbyEndlessEby::initFillHoop()
{
    if (m_repeats == nullptr || m_design == nullptr) {
        return;
    }
    // The design as it was stays for an escape and for the undo step of the
    // whole fill; without designs there is nothing to keep or to repeat.
    const bool designs = m_design->getDesignCount() > 0;
    // The clone is taken before the old markers are removed, so a restored design has them again.
    replaceSaved(designs ? m_design->cloneCombinedDesign() : nullptr);
    if (designs) {
        m_design->removeDesignsByName(kMarkerName, false);
        m_design->removeDesignsByName(kMarkerThreadName, false);
    }

    // Counted after the markers are gone, so arrows from an earlier fill do not lower the number
    // of repeats.
    const std::int32_t stitches = m_design->getStitchCount();
    const std::int32_t free = stitches > 0 ? m_design->getFreeStitchCapacity() : 0;
    // With 1000 stitches in the design and room for 3500 more, the capacity is 3. A design without
    // stitches gets 1, which also avoids dividing by zero.
    std::int32_t capacity = stitches > 0 ? free / stitches : 1;
    capacity = std::min(capacity, kMostRepeats);
    if (capacity == 0 && free > kOneRepeatFreeStitches) {
        capacity = 1;
    }
    // The upper limit never falls below the lower one: one repeat is the design itself.
    capacity = std::max(capacity, 1);
    m_repeats->setMaximum(static_cast<float>(capacity));
    m_gap->setValue(0.0F);
    m_fit->setValue(0.0F);

    const std::int32_t fits = fitCount(m_design->getBoundingBox(nullptr), hoopSize());
    // The smaller of what memory and hoop allow: a capacity of 3 with five fitting copies gives 3.
    // Value and default are set alike.
    const std::int32_t repeats = std::min(capacity, fits);
    m_repeats->setValue(static_cast<float>(repeats));
    m_repeats->setDefaultValue(static_cast<float>(repeats));
    m_design->selectDesign(CUICEbyCombinedDesign::kNoSelection);
}

void CUICEbyEndlessEby::applyFillHoop()
{
    if (m_fit == nullptr || m_design == nullptr) {
        return;
    }
    m_design->selectDesign(CUICEbyCombinedDesign::kNoSelection);
    // Without the fit setting the design keeps its size; the selection has been cleared all the
    // same.
    if (m_fit->get() != 1) {
        return;
    }
    const double factor = getFillFactor();
    // getFillFactor() also answers exactly 1.0 when it has no box, no inner rectangle or no usable
    // result, so those cases end here too.
    if (factor == 1.0) {
        return;
    }
    // With one design "none selected" is that design: its share carries the scale.
    const std::int32_t selected = m_design->getSelectedDesignIndex();
    CDesignTransformationShare* const share = selected >= 0
                                                  ? m_design->getTransformationShare(m_design->getSelectedDesign())
                                                  : m_design->getCombinedDesignShare();
    const double scale = share != nullptr ? share->getUniformScale() : kFullScale;
    // kScaleTo is given an absolute percentage, so the factor is multiplied onto the present
    // scale: 80 with a factor of 1.25 becomes 100.
    m_design->transformDesign(EKind::kScaleTo, static_cast<float>(scale * factor), 0.0F, false);
}

bool CUICEbyEndlessEby::completeFillHoop()
{
    // The flag carries a failed fill over to addLinkMarkers(), which reads and clears it. Having
    // no design to fill counts as success and returns true.
    m_fillFailed = false;
    if (m_repeats == nullptr || m_design == nullptr || m_design->getCombinedDesign() == nullptr) {
        return true;
    }
    const SHoop hoop = hoopSize();
    const UEPI::CDesignExtent box = m_design->getBoundingBox(nullptr);
    const std::int64_t repeats = m_repeats->get();
    const std::int64_t gap = m_gap->get();
    const std::int64_t width = box.getWidth();
    const std::int64_t height = box.getHeight();

    // 1. The stack of repeats centred in the hoop, the first copy on top.
    CDesignTransformationShare* const whole = m_design->getCombinedDesignShare();
    // y grows upward, and dy brings the box's top to the top of the centred stack. For a hoop
    // height of 1000 and 3 repeats of height 200 with gap 50, the stack is 700 high and the margin
    // 150, so the top belongs at 850; a box top at 500 gives dy = 350.
    if (hoop.ok && whole != nullptr && m_design->getDesignCount() > 0) {
        const std::int64_t dx = (hoop.width - width) / 2 - box.getLeft();
        const std::int64_t dy = hoop.height - (hoop.height - (repeats - 1) * gap - repeats * height) / 2 - box.getTop();
        if (dx != 0 || dy != 0) {
            whole->applyTransformation(EKind::kMoveBy, static_cast<float>(dx), static_cast<float>(dy));
        }
    }

    // 2. and 3. Room for the copies.
    const std::int32_t needed = clamped(static_cast<std::int64_t>(m_design->getStitchCount()) * (repeats - 1));
    const std::int32_t capacity = m_design->getFreeStitchCapacity();
    bool room = capacity >= needed;
    if (room) {
        // The saved design takes stitch memory as well. If the capacity less its stitches no
        // longer covers the copies, it is given up in favour of the fill, and restoreSavedDesign()
        // then has nothing to bring back.
        if (m_saved != nullptr && static_cast<std::int64_t>(capacity) - m_design->getStitchCount(m_saved) < needed) {
            replaceSaved(nullptr);
        }
        // A first refusal gives up the saved design, if it is still there, and the request is made
        // once more with that memory free.
        if (!m_design->makeRoomForStitches(needed)) {
            replaceSaved(nullptr);
            room = m_design->makeRoomForStitches(needed);
        }
    }
    if (!room) {
        // 5. Not enough stitch memory: the design as it was comes back.
        m_design->raiseLowMemory(needed);
        // The restore reads m_saved, so it has to come before the drop. The clone loop below fails
        // in the same order.
        restoreSavedDesign();
        replaceSaved(nullptr);
        m_fillFailed = true;
        return false;
    }
    scaleShareTo100(m_design->getCombinedDesignShare());

    // 4. The copies, each below the one before.
    const std::int32_t designs = m_design->getDesignCount();
    UEPI::IDesign* firstClone = nullptr;
    for (std::int64_t k = 1; k < repeats; ++k) {
        for (std::int32_t index = 0; index < designs; ++index) {
            m_design->selectDesign(index);
            UEPI::IDesign* const clone = m_design->cloneDesign(m_design->getDesign(index), false);
            if (clone == nullptr) {
                m_design->raiseLowMemory(needed);
                restoreSavedDesign();
                replaceSaved(nullptr);
                m_fillFailed = true;
                return false;
            }
            clone->setName(kClonedName);
            // Remembered as the start of the range that is grouped after the loop.
            if (firstClone == nullptr) {
                firstClone = clone;
            }
            // The distance is measured from the original, not from the copy before: height 200 and
            // gap 50 give -250 for k = 1 and -500 for k = 2. A negative y moves down.
            const float down = static_cast<float>(-k * (height + gap));
            if (CDesignTransformationShare* const share = m_design->getTransformationShare(clone); share != nullptr) {
                share->applyTransformation(EKind::kMoveBy, 0.0F, down);
                scaleShareTo100(share);
            }
        }
    }
    // With a single repeat the loop makes no clone and there is nothing to group. Otherwise the
    // group is looked up at index designs, the first place behind the originals.
    if (firstClone != nullptr) {
        m_design->groupDesigns(firstClone, 0, false);
        // The group of the copies is known by the copies' name.
        if (UEPI::IDesign* const group = m_design->getDesign(designs); group != nullptr) {
            group->setName(kClonedName);
        }
    }
    // The selection models are refreshed first, so observers told by designChanged() find them up
    // to date.
    m_design->refreshSelectionModels();
    m_design->designChanged(true, IUIEbyDesignCB::kReasonOrdinary);
    return true;
}

void CUICEbyEndlessEby::addLinkMarkers()
{
    if (m_fillFailed) {
        // The fill did not happen: the design as it was gets no markers.
        m_fillFailed = false;
        return;
    }
    if (m_repeats == nullptr || m_design == nullptr || m_design->getCombinedDesign() == nullptr) {
        return;
    }
    // Box, gap and count are taken before the first marker is added. Measured later, the box would
    // include the arrows already placed and push the next ones outward.
    const UEPI::CDesignExtent box = m_design->getBoundingBox(nullptr);
    const std::int32_t gap = markerGap();
    const std::int32_t firstIndex = m_design->getDesignCount();
    UEPI::IDesign* firstMarker = nullptr;
    std::int32_t made = 0;
    std::int32_t last = 0;
    // Starts at 1 because position 0 takes its points from the top stitch and has no shape in
    // markerPath().
    for (std::int32_t index = 1; index < kPoints; ++index) {
        if (!markerWanted(index)) {
            continue;
        }
        auto* const points = new UEPI::CSimpleStitchIterator;
        UEPI::CIteratorAccess<UEPI::IStitchIterator*> stitches(points);
        for (const SPoint& point : markerPath(index, mirroredLinkPosition(index, box, gap))) {
            points->addStitch(static_cast<float>(point.x), static_cast<float>(point.y), 0);
        }
        UEPI::IDesign* const marker =
            m_design->addDesignFromStitches(stitches, CUICEbyCombinedDesign::kPlaceEnd, false);
        // A marker that cannot be made is passed over and the others still follow; made and last
        // cover the successful ones alone.
        if (marker == nullptr) {
            continue;
        }
        // initFillHoop() removes designs by this name and by the thread name set below, so a
        // change to either name has to be made in both methods.
        marker->setName(kMarkerName);
        const UEPI::CIteratorAccess<UEPI::IStopLayerIterator*> layers = marker->getStopLayerIterator();
        UEPI::IStopLayer* const layer = layers.isNull() ? nullptr : layers->next();
        if (UEPI::IThreadData* const thread = layer != nullptr ? layer->getThreadData() : nullptr; thread != nullptr) {
            thread->setRed(255);
            thread->setGreen(0);
            thread->setBlue(0);
            thread->setText1(kMarkerThreadName);
            thread->setText2(kMarkerThreadNumber);
        }
        if (firstMarker == nullptr) {
            firstMarker = marker;
        }
        ++made;
        last = index;
    }
    // A single marker keeps its own name and needs no group; then just the selection models are
    // refreshed.
    if (made >= 2) {
        m_design->groupDesigns(firstMarker, 0, false);
        // The next init finds the group of the markers by their name.
        if (UEPI::IDesign* const group = m_design->getDesign(firstIndex); group != nullptr) {
            group->setName(kMarkerName);
        }
    } else if (made == 1) {
        m_design->refreshSelectionModels();
    }
    m_design->selectDesign(0);
    m_design->selectDesign(CUICEbyCombinedDesign::kNoSelection);
    // last is the highest position that received a marker. It is 0 if none did, and then the
    // reference points come from the top stitch.
    selectReferenceLinkPoint(last);
    // The whole fill is one undoable replacement of the design as it was.
    UEPI::ICombinedDesign* const previous = m_saved;
    m_saved = nullptr;
    m_design->replaceCombinedDesignRecorded(previous);
    m_design->designChanged(true, IUIEbyDesignCB::kReasonOrdinary);
}

void CUICEbyEndlessEby::restoreSavedDesign()
{
    if (m_saved == nullptr || m_design == nullptr) {
        return;
    }
    // m_saved stays set afterwards, so the caller decides when to drop it.
    m_design->replaceCombinedDesign(m_saved);
    m_design->refreshSelectionModels();
    m_design->designChanged(true, IUIEbyDesignCB::kReasonOrdinary);
}

void CUICEbyEndlessEby::dropSavedDesign()
{
    replaceSaved(nullptr);
}

void CUICEbyEndlessEby::replaceSaved(UEPI::ICombinedDesign* design)
{
    // `design` comes with the reference this object keeps.
    UEPI::ICombinedDesign* const old = m_saved;
    m_saved = design;
    if (old != nullptr && old != design) {
        old->release();
    }
}

// ---- reference link points

void CUICEbyEndlessEby::selectReferenceLinkPoint(std::int32_t index)
{
    if (m_linkPoints[0] == nullptr || m_design == nullptr || index < 0 || index >= kPoints) {
        return;
    }
    const UEPI::CDesignExtent box = m_design->getDesignsBoundingBox();
    // The combined design keeps both points relative to the box: they are given here as they lie.
    if (index > 0) {
        // Only an overlap shifts the first point: a gap of 40 counts as 0, while -20 stays. For
        // position 2 and a box from bottom 100 to top 500, a gap of -20 puts the first point at y
        // = 480 and the second at y = 100.
        const std::int32_t gap = std::min(m_gap->get(), 0);
        const SPoint first = mirroredLinkPosition(index, box, gap);
        const SPoint second = linkPosition(index, box);
        m_design->setReferencePoint1(first.x, first.y, true);
        m_design->setReferencePoint2(second.x, second.y, true);
    } else {
        // Both points are first taken from the top stitch; then the second keeps its x and is
        // moved to the top edge of the box.
        m_design->setReferencePointsFromTopStitch();
        const CUICEbyCombinedDesign::SPosition second = m_design->getReferencePoint2();
        m_design->setReferencePoint2(second.x, box.getTop(), true);
    }
    // The link points act as a one-of-many choice, so all are cleared before one is set. Choosing
    // the current position again still notifies, because its value passes through 0.
    for (CValue* model : m_linkPoints) {
        model->setValue(0.0F);
    }
    m_linkPoints[static_cast<std::size_t>(index)]->setValue(1.0F);
}

// The positions run round the box: 1 to 3 along the bottom from left to right, 4 at the middle of
// the left side, 5 to 7 along the top from right to left, 8 at the middle of the right side. Those
// next to a corner are moved inward by kLinkInset. Any other index gives a default point.
CUICEbyEndlessEby::SPoint CUICEbyEndlessEby::linkPosition(std::int32_t index, const UEPI::CDesignExtent& box)
{
    const std::int32_t left = box.getLeft();
    const std::int32_t right = box.getRight();
    const std::int32_t bottom = box.getBottom();
    const std::int32_t top = box.getTop();
    const std::int32_t middleX = half(static_cast<std::int64_t>(left) + right);
    const std::int32_t middleY = half(static_cast<std::int64_t>(bottom) + top);
    switch (index) {
    case 1:
        return {clamped(static_cast<std::int64_t>(left) + kLinkInset), bottom};
    case 2:
        return {middleX, bottom};
    case 3:
        return {clamped(static_cast<std::int64_t>(right) - kLinkInset), bottom};
    case 4:
        return {left, middleY};
    case 5:
        return {clamped(static_cast<std::int64_t>(right) - kLinkInset), top};
    case 6:
        return {middleX, top};
    case 7:
        return {clamped(static_cast<std::int64_t>(left) + kLinkInset), top};
    case 8:
        return {right, middleY};
    default:
        return {};
    }
}

CUICEbyEndlessEby::SPoint CUICEbyEndlessEby::mirroredLinkPosition(std::int32_t index, const UEPI::CDesignExtent& box,
                                                                  std::int32_t gap)
{
    // The point is carried to the opposite edge, and a positive gap moves it outward. With top
    // 500, bottom 100 and gap 40, position 2 lands at y = 540 and position 6 at y = 60. Positions
    // 4 and 8 change sides without a gap.
    SPoint point = linkPosition(index, box);
    if (above(index)) {
        point.y = clamped(static_cast<std::int64_t>(box.getTop()) + gap);
    } else if (below(index)) {
        point.y = clamped(static_cast<std::int64_t>(box.getBottom()) - gap);
    } else if (index == 4) {
        point.x = box.getRight();
    } else if (index == 8) {
        point.x = box.getLeft();
    }
    return point;
}

// Returns the arrow as one continuous line, used both as stitches and as preview lines. It goes
// back to the tip between the two strokes of the head, so no jump is needed. Index 0 gives an
// empty path.
std::vector<CUICEbyEndlessEby::SPoint> CUICEbyEndlessEby::markerPath(std::int32_t index, SPoint tip)
{
    const std::int32_t x = tip.x;
    const std::int32_t y = tip.y;
    const auto at = [](std::int64_t px, std::int64_t py) { return SPoint{clamped(px), clamped(py)}; };
    if (above(index) || below(index)) {
        // The shaft above the tip for the markers below the designs, below it for those above.
        const std::int64_t s = below(index) ? 1 : -1;
        const SPoint end = at(x, y + s * kArrowShaft);
        const SPoint point = at(x, y);
        return {end,
                end,
                end,
                point,
                at(static_cast<std::int64_t>(x) - kArrowHead, y + s * kArrowHead),
                point,
                at(static_cast<std::int64_t>(x) + kArrowHead, y + s * kArrowHead),
                point,
                end,
                end};
    }
    if (index == 4 || index == 8) {
        // The shaft to the left of the tip for position 4, to the right for 8.
        const std::int64_t s = index == 4 ? -1 : 1;
        const SPoint end = at(x + s * kArrowShaft, y);
        const SPoint point = at(x, y);
        return {end,
                end,
                end,
                point,
                at(x + s * kArrowHead, static_cast<std::int64_t>(y) + kArrowHead),
                point,
                at(x + s * kArrowHead, static_cast<std::int64_t>(y) - kArrowHead),
                point,
                end,
                end};
    }
    return {};
}

// ---- geometry of the hoop

CUICEbyEndlessEby::SHoop CUICEbyEndlessEby::hoopSize() const
{
    if (m_hoop == nullptr) {
        return {};
    }
    const CUICEbyModelHoop::SSize size = m_hoop->getCurrentHoopSize();
    // Only positive sizes count as ok, which is why innerRectangle() may divide by the width once
    // it has checked ok.
    if (!size.ok || size.width <= 0 || size.height <= 0) {
        return {};
    }
    return {true, size.width, size.height};
}

bool CUICEbyEndlessEby::isInHoop(std::int32_t x, std::int32_t y) const
{
    return m_hoop != nullptr && m_hoop->isInHoop(x, y);
}

CUICEbyEndlessEby::SInner CUICEbyEndlessEby::innerRectangle(const SHoop& hoop) const
{
    if (!hoop.ok) {
        return {};
    }
    // The vertical step is in proportion to the hoop, so the tested corner moves from the upper
    // right toward the centre roughly along the diagonal.
    const std::int64_t stepY = static_cast<std::int64_t>(kInnerStep) * hoop.height / hoop.width;
    std::int64_t x = hoop.width;
    std::int64_t y = hoop.height;
    // Up to the centre: past it the corner would span nothing.
    while (2 * x >= hoop.width && 2 * y >= hoop.height) {
        if (isInHoop(clamped(x), clamped(y))) {
            // The rectangle is the corner mirrored about the centre: (900, 540) in a hoop of 1000
            // by 600 gives 800 by 480.
            return {true, clamped(2 * x - hoop.width), clamped(2 * y - hoop.height)};
        }
        x -= kInnerStep;
        y -= stepY;
    }
    return {};
}

std::int32_t CUICEbyEndlessEby::fitCount(const UEPI::CDesignExtent& box, const SHoop& hoop) const
{
    if (box.isEmpty() || !hoop.ok) {
        return 1;
    }
    // Into the hoop at half its height, one unit further ...
    std::int64_t x = box.getLeft();
    bool found = false;
    // The step limit ends the search for a box lying far to the left of the hoop; the answer is
    // then 1.
    for (std::int64_t steps = 0; steps <= hoop.width && x <= hoop.width; ++steps, ++x) {
        if (isInHoop(clamped(x), hoop.height / 2)) {
            found = true;
            break;
        }
    }
    if (!found) {
        return 1;
    }
    ++x;
    // ... up from the bottom to the hoop, one unit further ...
    std::int64_t y = 0;
    found = false;
    for (; y <= hoop.height; ++y) {
        if (isInHoop(clamped(x), clamped(y))) {
            found = true;
            break;
        }
    }
    if (!found) {
        return 1;
    }
    ++y;
    // ... and one design height after the other while the point stays in the hoop.
    const std::int64_t height = std::max(1, box.getHeight());
    std::int64_t steps = 0;
    do {
        y += height;
        ++steps;
    } while (y <= 2 * static_cast<std::int64_t>(hoop.height) && isInHoop(clamped(x), clamped(y)));
    // The last step left the hoop and does not count. Starting at y = 1 with height 300 in a hoop
    // reaching to 1000, the points 301, 601 and 901 are inside and 1201 is not: 4 steps, 3
    // repeats. The gap plays no part here.
    return steps >= 2 ? clamped(steps - 1) : 1;
}

double CUICEbyEndlessEby::getFillFactor()
{
    if (m_repeats == nullptr || m_design == nullptr) {
        return 1.0;
    }
    const SInner inner = innerRectangle(hoopSize());
    const UEPI::CDesignExtent box = m_design->getBoundingBox(nullptr);
    if (!inner.found || box.isEmpty()) {
        return 1.0;
    }
    const double repeats = m_repeats->get();
    const double gap = m_gap->get();
    // The gaps keep their size and the designs share the rest. An inner height of 600, 3 repeats,
    // gap 30 and a box height of 90 give 540 / 270 = 2.
    double factor = (inner.height - gap * (repeats - 1.0)) / (repeats * box.getHeight());
    if (box.getWidth() * factor > inner.width) {
        // The width sets the limit where it is tighter: a box 500 wide would be 1000 at factor 2,
        // so an inner width of 800 lowers the factor to 1.6.
        factor = static_cast<double>(inner.width) / box.getWidth();
    }
    // A gap that takes the whole hoop leaves nothing to scale to.
    return factor > 0.0 && std::isfinite(factor) ? factor : 1.0;
}

std::int32_t CUICEbyEndlessEby::markerGap() const
{
    const std::int32_t gap = m_gap != nullptr ? m_gap->get() : 0;
    const bool wantsAbove = markerWanted(1) || markerWanted(2) || markerWanted(3);
    const bool wantsBelow = markerWanted(5) || markerWanted(6) || markerWanted(7);
    // With arrows on both sides a positive gap is divided between them, 41 giving 20 each. With
    // arrows on one side, or an overlap, the value is used whole.
    return gap > 0 && wantsAbove && wantsBelow ? gap / 2 : gap;
}

bool CUICEbyEndlessEby::markerWanted(std::int32_t index) const
{
    // The index is not checked, so callers have to stay within 0 to kPoints - 1. Before isReady()
    // the entry is null and no marker is wanted.
    const CValue* const model = m_markers[static_cast<std::size_t>(index)];
    return model != nullptr && model->get() == 1;
}

// ---- the preview

void CUICEbyEndlessEby::drawFillPreview(PegThing* widget)
{
    const SHoop hoop = hoopSize();
    if (widget == nullptr || m_repeats == nullptr || m_design == nullptr || !hoop.ok) {
        return;
    }
    const std::int32_t w = hoop.width;
    const std::int32_t h = hoop.height;
    const PegRect client = widget->getClientRect();
    CCoordinateMapping mapping;
    // The hoop rectangle has its larger y at the top and the widget's its smaller one, because
    // design coordinates grow upward and screen coordinates downward.
    mapping.setUp(CCoordinateMapping::SRect{kPreviewHoopMargin, h - kPreviewHoopMargin, w - kPreviewHoopMargin,
                                            kPreviewHoopMargin},
                  CCoordinateMapping::SRect{client.left + kPreviewWidgetMargin, client.top + kPreviewWidgetMargin,
                                            client.right - kPreviewWidgetMargin, client.bottom - kPreviewWidgetMargin},
                  true);
    const bool fit = m_fit->get() == 1;
    const double factor = fit ? getFillFactor() : 1.0;
    const UEPI::CDesignExtent box = m_design->getBoundingBox(nullptr);
    const double repeats = m_repeats->get();
    const double gap = m_gap->get();
    const double bw = box.isEmpty() ? 0.0 : box.getWidth();
    const double bh = box.isEmpty() ? 0.0 : box.getHeight();
    // The same centring as in completeFillHoop(), but in unscaled design units: the copies are
    // enlarged by their mapping, so the gap is divided by the factor to keep its true size on
    // screen. With factor 1, height 1000, 3 repeats of 200 and gap 50 the top is again 850.
    const double top = h - (h - repeats * bh - (repeats - 1.0) * gap / factor) / 2.0;
    const std::int32_t left = clamped((w - bw) / 2.0);
    // The upper left corner of the first copy decides the warning colour; a fitted stack is not
    // tested.
    const bool leaves = !fit && !isInHoop(left, clamped(top));
    // The outline is filled, so it has to be drawn before the designs or it would cover them.
    drawHoopOutline(widget, mapping, leaves ? kOutlineRedMode : kOutlineNormal);
    if (box.isEmpty()) {
        return;
    }

    for (std::int32_t index = 0; index < m_repeats->get(); ++index) {
        CCoordinateMapping copy = mapping;
        if (factor != 1.0) {
            // Fewer design units per pixel draw the design larger: 4 units per pixel at factor 2
            // become 2. Multiplying by kScaledExtent keeps the fraction of that ratio in whole
            // numbers.
            copy.setScale(kScaledExtent, kScaledExtent,
                          clamped(static_cast<double>(mapping.designExtentX()) / mapping.screenExtentX() / factor *
                                  kScaledExtent),
                          clamped(static_cast<double>(mapping.designExtentY()) / mapping.screenExtentY() / factor *
                                  kScaledExtent));
        }
        const std::int32_t copyTop = clamped(top - index * (gap / factor + bh));
        // The design itself is not moved. The centre of the mapping is shifted by the distance
        // between the real box and the wanted place, so the box appears at left and copyTop.
        copy.setDesignCentre(clamped(static_cast<std::int64_t>(mapping.designCentreX()) + box.getLeft() - left),
                             clamped(static_cast<std::int64_t>(mapping.designCentreY()) + box.getTop() - copyTop));
        m_design->drawDesigns(widget, copy, true, false, false);
    }

    // The markers around the whole stack.
    L32Screen* const screen = PegThing::screen();
    if (screen == nullptr) {
        return;
    }
    // From here on sizes are true ones, with the factor applied to the design but not to the gap,
    // so the markers go through the unscaled mapping.
    const std::int32_t stackWidth = clamped(bw * factor);
    const std::int32_t stackHeight = clamped(repeats * bh * factor + (repeats - 1.0) * gap);
    const std::int32_t stackLeft = (w - stackWidth) / 2;
    const std::int32_t stackBottom = (h - stackHeight) / 2;
    // The box's right and top edges are inclusive, hence the -1: a stack of width 200 starting at
    // 100 ends at 299.
    const UEPI::CDesignExtent stack(stackLeft, stackLeft + stackWidth - 1, stackBottom, stackBottom + stackHeight - 1);
    const std::int32_t markerGapValue = markerGap();
    for (std::int32_t index = 1; index < kPoints; ++index) {
        if (!markerWanted(index)) {
            continue;
        }
        bool first = true;
        std::int32_t lastX = 0;
        std::int32_t lastY = 0;
        for (const SPoint& point : markerPath(index, mirroredLinkPosition(index, stack, markerGapValue))) {
            std::int32_t x = point.x;
            std::int32_t y = point.y;
            mapping.designToScreen(x, y);
            // The first point just sets the start; lines are drawn from the second point on.
            if (!first) {
                screen->line(lastX, lastY, x, y, kMarkerPreviewColour, 1);
            }
            first = false;
            lastX = x;
            lastY = y;
        }
    }
}

void CUICEbyEndlessEby::drawHoopOutline(PegThing* /*widget*/, const CCoordinateMapping& mapping, std::int32_t mode)
{
    L32Screen* const screen = PegThing::screen();
    const SHoop hoop = hoopSize();
    if (screen == nullptr || !hoop.ok) {
        return;
    }
    std::int32_t left = 0;
    std::int32_t top = hoop.height;
    std::int32_t right = hoop.width;
    std::int32_t bottom = 0;
    // designToScreen() changes its arguments in place, so after these calls the corners are in
    // pixels.
    mapping.designToScreen(left, top);
    mapping.designToScreen(right, bottom);
    PegBrush brush;
    brush.fillColor = kOutlineFill;
    brush.flags = PegBrush::kFill;
    brush.lineColor = mode == kOutlineRedMode ? kOutlineRed : kOutlineBlack;
    brush.width = mode == kOutlineRedMode ? kRedOutlineWidth : 1;
    screen->rectangle(PegRect(left, top, right, bottom), brush);
}

// ---- observers

void CUICEbyEndlessEby::notifyPreview()
{
    // The model exists only once a preview has been asked for; before that a change needs no
    // redraw.
    if (m_fillHoop != nullptr) {
        m_fillHoop->notifyObservers();
    }
}

void CUICEbyEndlessEby::onDesignChanged(bool /*full*/, std::int32_t /*reason*/)
{
    notifyPreview();
}

void CUICEbyEndlessEby::modelChanged()
{
    notifyPreview();
}

void CUICEbyEndlessEby::onSelectedHoopChanged()
{
    if (m_repeats == nullptr || m_design == nullptr) {
        return;
    }
    const SInner inner = innerRectangle(hoopSize());
    const UEPI::CDesignExtent box = m_design->getBoundingBox(nullptr);
    // Whole design heights within the inner rectangle, without the gap: 800 and 300 give 2. The
    // result is at least 1, and a height of 0 is taken as 1 to keep the division valid.
    const std::int32_t repeats = box.isEmpty() ? 1 : std::max(1, inner.height / std::max(1, box.getHeight()));
    m_repeats->setValue(static_cast<float>(repeats));
    m_repeats->setDefaultValue(static_cast<float>(repeats));
    m_design->selectDesign(CUICEbyCombinedDesign::kNoSelection);
    // Needed even after the setters above: they are silent when the new value cannot be kept, and
    // the outline depends on the hoop whatever the count is.
    notifyPreview();
}

}  // namespace UICEby
