/*
 * Lines up copies of the selected design along the stitch points of a chosen shape and shows them
 * in the combined design while the settings change. start() keeps a backup, swaps in clones of the
 * other designs and then runs loadShape(), computeSpacing(), placeCopies() and
 * buildShapedDesign(), in that order because each uses what the one before left in m_path,
 * m_spacing or m_placements. reshape() repeats the last three on the path already loaded.
 * outcome() ends the work by grouping the copies, putting the backup back or just removing the
 * copies. The copies are found again by their name, kCopyName.
 */
#include "UICEby/CUICEbyShaper.h"

#include "UICEby/CDesignTransformationShare.h"
#include "UICEby/CUICEbyCombinedDesign.h"
#include "UICEby/CUICEbyControl.h"
#include "UICEby/CUICEbyModelHoop.h"
#include "UICEby/IUIEbyDesignCB.h"

#include "EXMI/IExmMGR.h"
#include "OSSI/Assert.h"
#include "UEPI/CDesignTransformation.h"
#include "UEPI/ICombinedDesign.h"
#include "UEPI/IDesignIterator.h"
#include "UEPI/IStitchCoord.h"
#include "UEPI/IStitchIterator.h"
#include "UEPI/IUepMGR.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace UICEby {

namespace {

// The shaper's own figure for pi.
constexpr double kPi = 3.14159265;

// Not owned: setInstance() only stores the pointer, and the destructor clears it.
CUICEbyShaper* g_instance = nullptr;

// Takes the shaper's own reference on a new model; drop() in the destructor is its counterpart.
template <typename T> T* held(T* made)
{
    made->retain();
    return made;
}

template <typename T> void drop(T*& member)
{
    UIF::replaceHeld(member, static_cast<T*>(nullptr));
}

// The copy is let go when nothing holds it.
void discard(UEPI::IDesign* design)
{
    design->addRef();
    design->release();
}

}  // namespace

// ---- the shape list

void CUICEbyShaper::CModelShapeList::addShape(const std::string& name, const std::string& bytes)
{
    auto shape = std::make_unique<CDesignFileBytes>();
    shape->rawBytes() = bytes;
    m_shapes.push_back(std::move(shape));
    m_names.push_back(name);
    // The maximum is the last valid index, so a third shape makes it 2. Names and shapes are
    // appended together and share that index.
    setMaximum(static_cast<float>(m_shapes.size()) - 1.0f);
}

const CDesignFileBytes* CUICEbyShaper::CModelShapeList::chosenShape()
{
    // The value is an index that may be -1 for no shape. The negated test refuses NaN as well, and
    // a fraction is cut off, so 1.6 picks shape 1.
    const float chosen = value();
    if (!(chosen >= 0.0f && chosen < static_cast<float>(m_shapes.size()))) {
        return nullptr;
    }
    return m_shapes[static_cast<std::size_t>(chosen)].get();
}

// ---- the shaper

CUICEbyShaper::CUICEbyShaper(CUICEbyCombinedDesign* design, CUICEbyControl* control)
    : m_design(design),
      m_control(control),
      m_shapes(held(new CModelShapeList())),
      m_copies(held(new UIF::CUIFDefaultValueModel())),
      m_closed(held(new UIF::CUIFDefaultValueModel())),
      m_quarterTurns(held(new UIF::CUIFDefaultValueModel())),
      m_mirroring(held(new UIF::CUIFDefaultValueModel())),
      m_scale(held(new UIF::CUIFDefaultValueModel()))
{
    // -1 as value and maximum stands for an empty list; the first addShape() raises the maximum to
    // 0.
    m_shapes->setValue(-1.0f);
    m_shapes->setMaximum(-1.0f);
    m_scale->setValue(1.0f);
    m_quarterTurns->setMaximum(3.0f);
}

CUICEbyShaper::~CUICEbyShaper()
{
    // Another shaper may have been set as the instance since, and that one must stay.
    if (g_instance == this) {
        g_instance = nullptr;
    }
    // The hoop model holds a plain pointer to this shaper as callback, so it has to go before the
    // object does.
    if (m_hoopCallbackRegistered && m_design != nullptr && m_design->getHoopModel() != nullptr) {
        m_design->getHoopModel()->removeHoopCB(this);
    }
    releaseShaping();
    releaseShapeDesign();
    drop(m_shapes);
    drop(m_copies);
    drop(m_closed);
    drop(m_quarterTurns);
    drop(m_mirroring);
    drop(m_scale);
}

CUICEbyShaper* CUICEbyShaper::getInstance()
{
    return g_instance;
}

void CUICEbyShaper::setInstance(CUICEbyShaper* shaper)
{
    g_instance = shaper;
}

void CUICEbyShaper::start()
{
    m_offsetX = 0;
    m_offsetY = 0;
    m_xFactor = 1.0f;
    m_yFactor = 1.0f;
    // Gives back the references of an earlier run before new ones overwrite the pointers.
    releaseShaping();
    if (m_design == nullptr) {
        return;
    }
    // An own reference keeps the design as it was before shaping available after it is swapped out
    // below; cancel() and confirm() both need it.
    m_backup = m_design->getCombinedDesign();
    if (m_backup != nullptr) {
        m_backup->addRef();
    }
    // May be null, or the backup itself when the whole design is selected; later steps test for
    // both.
    m_designToShape = m_design->getSelectedDesign();
    if (m_designToShape != nullptr) {
        m_designToShape->addRef();
    }
    if (m_backup != nullptr) {
        m_design->makeRoomForStitches(m_design->getStitchCount());
        UEPI::IUepMGR* const manager = UEPI::IUepMGR::getInstance();
        // Up to here the shown design has not been replaced, so giving back the references is all
        // a failure needs.
        if (!VXK_CHECK(manager != nullptr, kSource, kAssertNoManager)) {
            releaseShaping();
            return;
        }
        UEPI::ICombinedDesign* const others = manager->createCombinedDesign();
        if (others == nullptr) {
            releaseShaping();
            return;
        }
        // Every design but the one to shape stays as it is.
        if (static_cast<UEPI::IDesign*>(m_backup) != m_designToShape) {
            // When the whole design is to be shaped this block is skipped and the new combined
            // design starts out empty.
            const UEPI::CIteratorAccess<UEPI::IDesignIterator*> designs = m_backup->getHeldDesignIterator();
            for (UEPI::IDesign* design = designs.isNull() ? nullptr : designs->next(); design != nullptr;
                 design = designs->next()) {
                if (design == m_designToShape) {
                    continue;
                }
                // Clones go into the new design, so the backup keeps its own objects untouched for
                // cancel().
                UEPI::IDesign* const copy = design->clone(true);
                if (copy != nullptr && others->addDesign(copy, CUICEbyCombinedDesign::kPlaceEnd) == nullptr) {
                    discard(copy);
                }
            }
        }
        m_design->replaceCombinedDesign(others);
    }
    m_scale->setValue(1.0f);
    m_quarterTurns->setValue(0.0f);
    m_mirroring->setValue(0.0f);
    // Comes after the swap, since the free room is worked out from the combined design now in
    // place.
    limitCopies();
    // start() can run again before an outcome; the flag keeps the callback from being added twice.
    if (!m_hoopCallbackRegistered && m_design->getHoopModel() != nullptr) {
        m_design->getHoopModel()->addHoopCB(this);
        m_hoopCallbackRegistered = true;
    }
    loadShape(true);
    computeSpacing();
    placeCopies();
    buildShapedDesign();
    notifyObservers();
}

void CUICEbyShaper::outcome(std::int32_t kind)
{
    // OK is only passed on to the control: the callback stays registered and the shaping goes on.
    if (kind == kOutcomeOK) {
        if (m_control != nullptr) {
            m_control->genOK();
        }
        return;
    }
    if (kind != kOutcomeConfirm && kind != kOutcomeCancel && kind != kOutcomeLeave) {
        return;
    }
    // Unregistered before the ending changes the design; clearing the flag lets a later start()
    // register again.
    if (m_hoopCallbackRegistered) {
        if (m_design != nullptr && m_design->getHoopModel() != nullptr) {
            m_design->getHoopModel()->removeHoopCB(this);
        }
        m_hoopCallbackRegistered = false;
    }
    switch (kind) {
    case kOutcomeConfirm:
        confirm();
        break;
    case kOutcomeCancel:
        cancel();
        break;
    default:
        leave();
        break;
    }
}

void CUICEbyShaper::reshape()
{
    computeSpacing();
    placeCopies();
    buildShapedDesign();
    notifyObservers();
}

void CUICEbyShaper::limitCopies()
{
    // Room is what the free capacity leaves beyond the stitches present, in 64 bits so the
    // difference cannot overflow. With a room of 2000 and 300 for one copy including its reserve,
    // the limit is 6, capped at kMaxCopies. No design to shape, or no room, gives 0.
    std::int64_t room = 0;
    std::int64_t stitches = 0;
    if (m_design != nullptr) {
        room = static_cast<std::int64_t>(m_design->getFreeStitchCapacity()) - m_design->getStitchCount();
        stitches = m_designToShape != nullptr ? m_design->getStitchCount(m_designToShape) : 0;
    }
    std::int64_t limit = 0;
    if (stitches > 0 && room > 0) {
        limit = std::min<std::int64_t>(room / (stitches + kStitchesPerCopyReserve), kMaxCopies);
    }
    // The choice starts again at one copy, or at 0 when not even one fits; then minimum and
    // maximum are both 0.
    const float least = limit > 0 ? 1.0f : 0.0f;
    m_copies->setMaximum(static_cast<float>(limit));
    m_copies->setValue(least);
    m_copies->setMinimum(least);
    m_copies->setDefaultValue(least);
}

void CUICEbyShaper::loadShape(bool fit)
{
    releaseShapeDesign();
    m_path.clear();
    const CDesignFileBytes* const shape = m_shapes->chosenShape();
    UEPI::IUepMGR* const manager = UEPI::IUepMGR::getInstance();
    if (shape != nullptr && manager != nullptr) {
        UEPI::ICombinedDesign* const into = manager->newCombinedDesign();
        if (into != nullptr) {
            // This reference becomes the one held by m_shapeDesign when loading succeeds, and is
            // given back when it fails.
            into->addRef();
            CDesignFileBytes::CReader reader(*shape);
            if (into->loadDesign(reader, nullptr, CUICEbyCombinedDesign::kPlaceEnd) != nullptr) {
                m_shapeDesign = into;
            } else {
                into->release();
            }
        }
    }
    // First reading, in the shape's own units: closedness, direction and size are all taken from
    // it before any scaling.
    readPath();
    m_forward = true;
    // The first step that moves sideways decides the direction. For x values 5, 5, 3 the first
    // difference is 0 and is skipped, the next is -2, so the path runs backwards and angleFrom()
    // adds a half turn.
    for (std::size_t i = 1; i < m_path.size(); ++i) {
        const float dx = m_path[i].x - m_path[i - 1].x;
        if (dx != 0.0f) {
            m_forward = dx > 0.0f;
            break;
        }
    }
    m_closed->setValue(isClosed() ? 1.0f : 0.0f);
    if (m_shapeDesign == nullptr || m_path.empty()) {
        return;
    }
    float left = m_path[0].x;
    float right = left;
    float bottom = m_path[0].y;
    float top = bottom;
    for (const SPoint& point : m_path) {
        left = std::min(left, point.x);
        right = std::max(right, point.x);
        bottom = std::min(bottom, point.y);
        top = std::max(top, point.y);
    }
    // The larger of the two ratios decides, so the shape fits both ways. A shape 400 wide and 200
    // high in an area of 800 by 800 has ratios 0.5 and 0.25; the factor is 1 / 0.5 = 2 and it
    // becomes 800 by 400. Without fit the earlier factor stays in use.
    CUICEbyCombinedDesign::SPosition hoop;
    if (fit && m_design != nullptr && m_design->getHoopSize(hoop)) {
        const std::int32_t width = hoop.x * kFitTenths / 10;
        const std::int32_t height = hoop.y * kFitTenths / 10;
        if (width > 0 && height > 0) {
            const float ratio =
                std::max((right - left) / static_cast<float>(width), (top - bottom) / static_cast<float>(height));
            // A shape of one point keeps its size.
            m_fitFactor = ratio > 0.0f ? 1.0f / ratio : 1.0f;
        }
    }
    UEPI::CDesignTransformation scaling;
    scaling.scale(static_cast<double>(m_xFactor * m_fitFactor), static_cast<double>(m_yFactor * m_fitFactor));
    m_shapeDesign->transformDesign(scaling);
    CUICEbyCombinedDesign::SPosition centre;
    if (m_design != nullptr && m_design->getHoopCentre(centre)) {
        // The box is measured after scaling, because the move must start from the centre the
        // scaled shape now has.
        UEPI::CDesignExtent box;
        m_shapeDesign->getExtent(box, false);
        UEPI::CDesignTransformation moving;
        moving.translate(static_cast<double>(centre.x - box.getCentreX()),
                         static_cast<double>(centre.y - box.getCentreY()));
        m_shapeDesign->transformDesign(moving);
    }
    // Second reading: m_path still holds the points from before scaling and centring, while the
    // copies need the final positions.
    readPath();
}

void CUICEbyShaper::computeSpacing()
{
    double length = 0.0;
    for (std::size_t i = 1; i < m_path.size(); ++i) {
        length += std::hypot(static_cast<double>(m_path[i].x - m_path[i - 1].x),
                             static_cast<double>(m_path[i].y - m_path[i - 1].y));
    }
    const std::int32_t copies = copyCount();
    m_spacing = 0.0f;
    // An open path has a copy at both ends and so one gap fewer than copies; a closed one also has
    // the gap back to the start. For a length of 1200 and 4 copies that is 400 open and 300
    // closed. A single copy needs no spacing and stands on the first point.
    if (copies > 1) {
        m_spacing = static_cast<float>(isClosedShape() ? length / copies : length / (copies - 1));
    }
}

void CUICEbyShaper::placeCopies()
{
    m_placements.clear();
    const std::int32_t copies = copyCount();
    // Without a path there is nowhere to stand.
    if (copies <= 0 || m_path.empty()) {
        return;
    }
    const auto count = static_cast<std::int64_t>(m_path.size());
    // The direction at a point is taken between neighbours kDirectionReach points away on either
    // side, which evens out small kinks; pointAt() handles indices beyond the ends.
    const auto turnedAt = [this](std::int64_t index) {
        return angleFrom(pointAt(index - kDirectionReach), pointAt(index + kDirectionReach));
    };
    place(0, m_path[0], turnedAt(0));
    double accumulated = 0.0;
    for (std::int64_t k = 1; k < count; ++k) {
        const SPoint& point = m_path[static_cast<std::size_t>(k)];
        const SPoint& before = m_path[static_cast<std::size_t>(k - 1)];
        accumulated += std::hypot(static_cast<double>(point.x - before.x), static_cast<double>(point.y - before.y));
        // Copies stand on path points only, at most one on each. The overshoot is carried on, so
        // errors do not add up: with points 30 apart and a spacing of 100, copies land at 120, 210
        // and 300.
        if (m_spacing > 0.0f && accumulated >= static_cast<double>(m_spacing) &&
            static_cast<std::int32_t>(m_placements.size()) < copies) {
            place(static_cast<std::int32_t>(m_placements.size()), point, turnedAt(k));
            accumulated -= static_cast<double>(m_spacing);
        }
    }
    // The walk can end one short, for instance when rounding leaves the accumulated length just
    // below the spacing at the end of an open path.
    if (static_cast<std::int32_t>(m_placements.size()) >= copies) {
        return;
    }
    // One more on the last point, turned over the end of the path.
    const bool closed = isClosedShape();
    SPoint from;
    if (count > kDirectionReach) {
        // This is kDirectionReach points before the last one, whose index is count - 1.
        from = m_path[static_cast<std::size_t>(count - kDirectionReach - 1)];
    } else if (!closed) {
        from = m_path[0];
    } else if (count >= 26) {
        from = m_path[static_cast<std::size_t>(2 * count - kDirectionReach - 1)];
    }
    SPoint to;
    if (!closed) {
        to = m_path.back();
    } else if (count > kDirectionReach - 1) {
        // Going kDirectionReach points on from the last one wraps past the start to index
        // kDirectionReach - 1; an open path ends at its last point instead.
        to = m_path[kDirectionReach - 1];
    }
    place(static_cast<std::int32_t>(m_placements.size()), m_path.back(), angleFrom(from, to));
}

void CUICEbyShaper::buildShapedDesign()
{
    m_builtCopies = 0;
    if (m_design == nullptr || m_design->getCombinedDesign() == nullptr) {
        return;
    }
    // Copies of the previous build go first, so repeated calls replace them rather than pile up.
    m_design->removeDesignsByName(kCopyName, false);
    UEPI::ICombinedDesign* const combined = m_design->getCombinedDesign();
    if (m_designToShape != nullptr) {
        const std::int32_t stitches = m_design->getStitchCount(m_designToShape);
        EXMI::IExmMGR* const exceptions = EXMI::IExmMGR::findInstance();
        for (const SPlacement& placement : m_placements) {
            // Under a memory alarm the build stops early and keeps the copies made so far;
            // m_builtCopies then is smaller than the number of placements.
            if (exceptions != nullptr && exceptions->isMemoryAlarm()) {
                break;
            }
            m_design->makeRoomForStitches(stitches);
            UEPI::IDesign* const copy = m_designToShape->clone(true);
            if (copy == nullptr) {
                break;
            }
            if (combined->addDesign(copy, CUICEbyCombinedDesign::kPlaceEnd) == nullptr) {
                discard(copy);
                break;
            }
            // The name is what removeDesignsByName() and findFirstCopy() go by; a copy without it
            // would stay behind at the next build.
            copy->setName(kCopyName);
            UEPI::CDesignExtent box;
            copy->getExtent(box, false);
            const auto x = static_cast<double>(placement.x);
            const auto y = static_cast<double>(placement.y);
            // The centre of the copy is first moved onto the placement; mirroring and turning then
            // use that same point, so they leave the copy in its place.
            UEPI::CDesignTransformation step;
            step.translate(x - box.getCentreX(), y - box.getCentreY());
            if (placement.mirrored) {
                step.mirror(true, false, x, y);
            }
            // Turns the opposite way to the angle from angleFrom(): 90 becomes 270.
            step.rotate(360.0 - placement.angle, x, y);
            copy->transformDesign(step);
            ++m_builtCopies;
        }
        // The whole design shaped: it is not one of the copies' neighbours.
        if (static_cast<UEPI::IDesign*>(m_backup) == m_designToShape &&
            m_design->getDesignIndex(m_designToShape) >= 0) {
            m_design->removeDesign(m_designToShape, false);
        }
    }
    // The transformation shares are brought in line with the new set of designs before the change
    // is announced.
    m_design->syncTransformationShares();
    m_design->designChanged(true, IUIEbyDesignCB::kReasonOrdinary);
}

void CUICEbyShaper::setScreenOffset(std::int16_t dx, std::int16_t dy)
{
    // Kept in screen units; confirm() converts it to a distance in the design.
    m_offsetX = dx;
    m_offsetY = dy;
}

CUICEbyShaper::SPoint CUICEbyShaper::pointAt(std::int64_t index) const
{
    const auto count = static_cast<std::int64_t>(m_path.size());
    if (count == 0) {
        return {};
    }
    if (index < 0 || index >= count) {
        // A closed path wraps round once and an open one stops at its ends: with 100 points, -3
        // gives 97 or 0, and 102 gives 2 or 99. An index still outside after one wrap yields a
        // default point.
        if (isClosedShape()) {
            index += index < 0 ? count : -count;
        } else {
            index = std::clamp<std::int64_t>(index, 0, count - 1);
        }
    }
    if (index < 0 || index >= count) {
        return {};
    }
    return m_path[static_cast<std::size_t>(index)];
}

double CUICEbyShaper::angleFrom(const SPoint& from, const SPoint& to) const
{
    // Degrees, with the y difference reversed: a step from (0,0) to (10,0) gives 0, one to (0,10)
    // gives -90.
    double angle = std::atan2(static_cast<double>(from.y - to.y), static_cast<double>(to.x - from.x)) * 180.0 / kPi;
    if (m_quarterTurns->value() > 0.0f) {
        angle += 90.0 * static_cast<double>(m_quarterTurns->value());
    }
    // A path running towards smaller x would turn the copies upside down. From (10,0) to (0,0) the
    // angle is 180, and the half turn makes it 360, which is upright again.
    if (!m_forward) {
        angle += 180.0;
    }
    return angle;
}

void CUICEbyShaper::place(std::int32_t number, const SPoint& point, double angle)
{
    SPlacement placement;
    placement.angle = angle;
    placement.valid = true;
    placement.number = number;
    // With mirroring on, copies 1, 3, 5 and so on are mirrored, while the first, number 0, is not.
    placement.mirrored = m_mirroring->value() > 0.0f && (number % 2) == 1;
    placement.x = static_cast<std::int32_t>(point.x);
    placement.y = static_cast<std::int32_t>(point.y);
    m_placements.push_back(placement);
}

std::int32_t CUICEbyShaper::copyCount()
{
    const float copies = m_copies->value();
    // Fractions are cut off, so 3.7 means 3; anything below 1, and NaN, means no copies.
    return copies >= 1.0f ? static_cast<std::int32_t>(std::min(copies, static_cast<float>(kMaxCopies))) : 0;
}

bool CUICEbyShaper::isClosedShape() const
{
    // Reads the model, not the path; isClosed() measures the path, and loadShape() puts its result
    // into the model.
    return m_closed->value() >= 0.5f;
}

bool CUICEbyShaper::isClosed()
{
    if (m_path.size() < 2) {
        return false;
    }
    // Both differences must be below the distance, each on its own, so the ends may lie anywhere
    // within a square rather than a circle.
    return std::abs(m_path.back().x - m_path.front().x) < static_cast<float>(kClosingDistance) &&
           std::abs(m_path.back().y - m_path.front().y) < static_cast<float>(kClosingDistance);
}

void CUICEbyShaper::readPath()
{
    // Cleared first, so that without a shape design or iterator the path is empty and no copies
    // are placed.
    m_path.clear();
    if (m_shapeDesign == nullptr) {
        return;
    }
    const UEPI::CIteratorAccess<UEPI::IStitchIterator*> points = m_shapeDesign->getStitchIterator();
    if (points.isNull()) {
        return;
    }
    for (UEPI::IStitchCoord* point = points->next(); point != nullptr; point = points->next()) {
        SPoint at;
        point->getPosition(at.x, at.y);
        m_path.push_back(at);
    }
}

void CUICEbyShaper::releaseShapeDesign()
{
    // Setting the pointer to null makes a second call harmless; loadShape() and the destructor
    // both come here.
    if (m_shapeDesign != nullptr) {
        m_shapeDesign->release();
        m_shapeDesign = nullptr;
    }
}

void CUICEbyShaper::releaseShaping()
{
    if (m_backup != nullptr) {
        m_backup->release();
        m_backup = nullptr;
    }
    if (m_designToShape != nullptr) {
        m_designToShape->release();
        m_designToShape = nullptr;
    }
}

void CUICEbyShaper::confirm()
{
    if (m_design == nullptr) {
        return;
    }
    UEPI::IDesign* const first = findFirstCopy();
    if (first != nullptr) {
        first->setName("");
        // Read before grouping: the group is afterwards fetched by this position, not through the
        // pointer to the first copy.
        const std::int32_t at = m_design->getDesignIndex(first);
        // The copies were added at the end one after another, so the built number counted from the
        // first one covers them all.
        m_design->groupDesigns(first, std::max(m_builtCopies, std::int32_t{1}), false);
        UEPI::IDesign* const group = at >= 0 ? m_design->getDesign(at) : nullptr;
        if (m_offsetX != 0 || m_offsetY != 0) {
            // The offset is a distance: both ends mapped, the difference taken.
            std::int32_t x = m_offsetX;
            std::int32_t y = m_offsetY;
            // Example: if the mapping doubles and adds 100, an offset of 5 maps to 110 and the
            // origin to 100, leaving a move of 10. Using 110 alone would count the shift of the
            // origin as movement.
            std::int32_t originX = 0;
            std::int32_t originY = 0;
            m_mapping.plainScreenToDesign(x, y);
            m_mapping.plainScreenToDesign(originX, originY);
            if (CDesignTransformationShare* const share = m_design->getTransformationShare(group); share != nullptr) {
                share->applyTransformation(CDesignTransformationShare::kMoveBy, static_cast<float>(x - originX),
                                           static_cast<float>(y - originY));
            }
        } else {
            m_design->centreInHoop(false, group, false);
        }
        if (m_backup != nullptr) {
            // Recorded as one step back to the backup, which the record holds from now on.
            m_design->replaceCombinedDesignRecorded(m_backup);
            // Cleared without a release, so that releaseShaping() below does not give back the
            // reference the record now relies on.
            m_backup = nullptr;
        }
        const std::int32_t index = group != nullptr ? m_design->getDesignIndex(group) : -1;
        if (index >= 0) {
            m_design->selectDesign(index);
        }
    }
    releaseShaping();
}

void CUICEbyShaper::cancel()
{
    if (m_design != nullptr && m_backup != nullptr) {
        m_design->replaceCombinedDesign(m_backup);
        // Looked up only once the backup is back in place, since the design to shape belongs to it
        // and not to the clones; if it is not found, nothing is selected.
        const std::int32_t index = m_design->getDesignIndex(m_designToShape);
        m_design->selectDesign(index >= 0 ? index : CUICEbyCombinedDesign::kNoSelection);
    }
    releaseShaping();
}

void CUICEbyShaper::leave()
{
    if (m_design != nullptr) {
        // Unlike cancel(), this works on the current design and does not put the backup back.
        m_design->removeDesignsByName(kCopyName, false);
    }
    releaseShaping();
}

UEPI::IDesign* CUICEbyShaper::findFirstCopy()
{
    const std::int32_t count = m_design->getDesignCount();
    // Searches upwards, as confirm() groups from the lowest copy onwards. The caller has already
    // checked m_design.
    for (std::int32_t index = 0; index < count; ++index) {
        UEPI::IDesign* const design = m_design->getDesign(index);
        const char* const name = design != nullptr ? design->getName() : nullptr;
        if (name != nullptr && std::strcmp(name, kCopyName) == 0) {
            return design;
        }
    }
    return nullptr;
}

}  // namespace UICEby
