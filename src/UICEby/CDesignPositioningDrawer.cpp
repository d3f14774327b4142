/*
 * Draws the box handles and marker points over the design view and lets the two encoders move or
 * stretch the design from them. drawOverlay stores the drawer and the mapping and places the
 * handles, and a later touch is tested against those rectangles. Pressing a first handle maps the
 * encoders to moving; confirming it makes it the reference point, and pressing a second one maps
 * them to stretching. The states normal, pressed and changed of the handles and markers steer all
 * of this, including when the encoder mappings are popped again.
 */
#include "UICEby/CDesignPositioningDrawer.h"

#include "UICEby/CDesignTransformationShare.h"
#include "UICEby/CUIActionEbyTransformDesign.h"
#include "UICEby/CUICEbyCombinedDesign.h"
#include "UICEby/CUICEbyDrawer.h"
#include "UICEby/CUICEbyModelHoop.h"

#include "PARI/CCurrentValueTable.h"
#include "PARI/CParameter.h"
#include "PARI/CVariant.h"
#include "UEPI/CDesignExtent.h"
#include "UEPI/IDesign.h"
#include "UEPI/IStitchCoord.h"
#include "UICI/IMIEMapAction.h"
#include "UICI/IUIAction.h"
#include "UICI/IUIWinAdapter.h"
#include "UIF/CUIFLoadableBitmapProvider.h"
#include "UIF/CUIFWidget.h"
#include "kit/L32Screen.h"
#include "kit/PegTypes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace UICEby {

namespace {

using EKind = CDesignTransformationShare::EKind;

// Indexed by a handle's state, so the order must follow the state values.
constexpr std::array<const char*, 3> kHandleBitmaps = {
    "ButtonSAABoundingboxHandle_Normal", "ButtonSAABoundingboxHandle_Pressed", "ButtonSAABoundingboxHandle_Changed"};
constexpr const char* kMarkerUpPressed = "ButtonSAACrosslinesUp_Pressed";
constexpr const char* kMarkerUpChanged = "ButtonSAACrosslinesUp_Changed";
constexpr const char* kMarkerDownPressed = "ButtonSAACrosslinesDown_Pressed";
constexpr const char* kMarkerDownChanged = "ButtonSAACrosslinesDown_Changed";

// The box points the lines join: the three rows, then the three columns.
constexpr std::array<std::array<std::int32_t, 2>, CDesignPositioningDrawer::kLineCount> kLineEnds = {
    {{0, 2}, {3, 5}, {6, 8}, {0, 6}, {1, 7}, {2, 8}}};

// Cuts towards zero, 2.9 to 2 and -2.9 to -2, and turns infinities and NaN into 0. The limits are
// applied in double because a float cannot hold 2147483647 exactly, and casting a value beyond the
// range is undefined.
std::int32_t truncated(float value)
{
    if (!std::isfinite(value)) {
        return 0;
    }
    return static_cast<std::int32_t>(std::clamp(static_cast<double>(value), -2147483648.0, 2147483647.0));
}

// Screen points are stored in 16 bits; a point far outside stays at the limit, 40000 becoming
// 32767, rather than wrapping back into view.
std::int16_t pixel(std::int32_t value)
{
    return static_cast<std::int16_t>(std::clamp<std::int32_t>(value, std::numeric_limits<std::int16_t>::min(),
                                                              std::numeric_limits<std::int16_t>::max()));
}

// A design point, truncated to whole units.
bool pointOf(UEPI::IStitchCoord* point, std::int32_t& x, std::int32_t& y)
{
    // Without a point x and y stay untouched, so callers must look at the result before using
    // them.
    if (point == nullptr) {
        return false;
    }
    float fx = 0.0F;
    float fy = 0.0F;
    point->getPosition(fx, fy);
    x = truncated(fx);
    y = truncated(fy);
    return true;
}

// Takes the reference that releaseAll later gives back. Null passes through, so the result of a
// create call can be wrapped directly.
UICI::IUIAction* held(UICI::IUIAction* action)
{
    if (action != nullptr) {
        action->retain();
    }
    return action;
}

void releaseAll(std::vector<UICI::IUIAction*>& actions)
{
    for (UICI::IUIAction* action : actions) {
        action->release();
    }
    actions.clear();
}

}  // namespace

// Builds the encoder actions once, for the life of the drawer. Without a design there are no
// transform actions, and without those or the encoder map the three lists stay empty, so running
// them does nothing.
CDesignPositioningDrawer::CDesignPositioningDrawer(CDesignTransformationShare* share, CUICEbyCombinedDesign* design)
    : m_share(share), m_design(design)
{
    if (m_design != nullptr) {
        // The order matters: the push actions below pick these by index, 0 and 1 for moving, 2 and
        // 3 for stretching, with the x kind on the first encoder and the y kind on the second.
        for (const std::int32_t kind : {EKind::kPositionX, EKind::kPositionY, EKind::kStretchX, EKind::kStretchY}) {
            auto* action = new CUIActionEbyTransformDesign(m_design, kind);
            action->retain();
            m_transformActions.push_back(action);
        }
    }
    UICI::IMIEMapAction* const knobs = UICI::IUIWinAdapter::mieMapAction();
    if (knobs != nullptr && m_transformActions.size() == 4) {
        m_moveActions.push_back(held(knobs->createActionPushAction(kEncoder1, m_transformActions[0], kMoveFactor)));
        m_moveActions.push_back(held(knobs->createActionPushAction(kEncoder2, m_transformActions[1], kMoveFactor)));
        m_stretchActions.push_back(
            held(knobs->createActionPushAction(kEncoder1, m_transformActions[2], kStretchFactor)));
        m_stretchActions.push_back(
            held(knobs->createActionPushAction(kEncoder2, m_transformActions[3], kStretchFactor)));
        m_popActions.push_back(held(knobs->createActionPopAction(kEncoder1)));
        m_popActions.push_back(held(knobs->createActionPopAction(kEncoder2)));
        // Actions that could not be created are dropped here, because runAll and releaseAll call
        // through each pointer without a test.
        for (auto* list : {&m_moveActions, &m_stretchActions, &m_popActions}) {
            list->erase(std::remove(list->begin(), list->end(), nullptr), list->end());
        }
    }
    setListening(kParamBoundingBox, true);
    setListening(kParamSelectionPoints, true);
}

// Listening ends first, before the members that the message handler uses go away. The lists are
// then released ahead of the transform actions their entries were created with.
CDesignPositioningDrawer::~CDesignPositioningDrawer()
{
    setListening(kParamBoundingBox, false);
    setListening(kParamSelectionPoints, false);
    releaseAll(m_popActions);
    releaseAll(m_moveActions);
    releaseAll(m_stretchActions);
    for (CUIActionEbyTransformDesign* action : m_transformActions) {
        action->release();
    }
    for (auto& [name, provider] : m_bitmaps) {
        UIF::replaceHeld(provider, static_cast<UIF::IUIFBitmapProvider*>(nullptr));
    }
}

// A parameter that is not set or has no value counts as off.
bool CDesignPositioningDrawer::isOn(std::int32_t id)
{
    const PARI::CParameterRef parameter = PARI::getParameter(id);
    if (!PARI::isParameterValueSet(parameter)) {
        return false;
    }
    const PARI::CVariant* const value = parameter->getValue();
    return value != nullptr && value->getBool();
}

bool CDesignPositioningDrawer::fillMapping(UIF::CUIFWidget* widget, CUICEbyDrawer* drawer, CCoordinateMapping& mapping)
{
    // The overlay lies on the design view the drawer fitted.
    return drawer->computeMapping(widget, mapping);
}

const PegBitmap* CDesignPositioningDrawer::findBitmap(const char* name)
{
    // The reference goes into the map itself, so a provider once found serves later calls. While
    // the entry is null, each call asks for the provider again.
    UIF::IUIFBitmapProvider*& held = m_bitmaps[name];
    if (held == nullptr) {
        UIF::replaceHeld(held, static_cast<UIF::IUIFBitmapProvider*>(UIF::getBitmapProvider(name)));
    }
    return held != nullptr ? held->bitmap() : nullptr;
}

void CDesignPositioningDrawer::drawLine(UIF::CUIFWidget* /*widget*/, std::int32_t x0, std::int32_t y0, std::int32_t x1,
                                        std::int32_t y1)
{
    L32Screen* const screen = PegThing::screen();
    if (screen != nullptr) {
        screen->line(x0, y0, x1, y1, pegRgb(kLineGrey, kLineGrey, kLineGrey), 1);
    }
}

void CDesignPositioningDrawer::drawBitmap(UIF::CUIFWidget* /*widget*/, std::int32_t x, std::int32_t y,
                                          const PegBitmap& bitmap)
{
    L32Screen* const screen = PegThing::screen();
    if (screen != nullptr) {
        screen->bitmap(PegPoint{pixel(x), pixel(y)}, bitmap);
    }
}

void CDesignPositioningDrawer::redraw()
{
    // The drawer is known only after a first drawOverlay; until then there is no one to notify.
    if (m_designDrawer != nullptr) {
        m_designDrawer->notifyObservers();
    }
}

void CDesignPositioningDrawer::drawOverlay(UIF::CUIFWidget* widget, CUICEbyDrawer* drawer)
{
    // Stored before any check, null included, because redraw and selectHandleAt use it later. The
    // mapping is likewise kept in a member, so that a touch is converted back with the one last
    // drawn.
    m_designDrawer = drawer;
    if (drawer == nullptr || !fillMapping(widget, drawer, m_mapping) || m_design == nullptr) {
        return;
    }
    if (m_design->getSelectedDesign() == nullptr) {
        return;
    }
    if (isOn(kParamBoundingBox)) {
        updateHandles();
        for (const SLine& line : m_lines) {
            drawLine(widget, line.startX, line.startY, line.endX, line.endY);
        }
        for (const SHandle& handle : m_handles) {
            // The state is limited to the range of the table before it serves as an index.
            const PegBitmap* const bitmap =
                findBitmap(kHandleBitmaps[static_cast<std::size_t>(std::clamp(handle.state, kNormal, kChanged))]);
            if (bitmap == nullptr) {
                continue;
            }
            // Both edges belong to the handle, hence the 1: edges 10 and 30 make a width of 21,
            // and a bitmap 15 wide starts at 10 + 3 = 13.
            const std::int32_t width = handle.right - handle.left + 1;
            const std::int32_t height = handle.bottom - handle.top + 1;
            drawBitmap(widget, handle.left + (width - bitmap->width) / 2, handle.top + (height - bitmap->height) / 2,
                       *bitmap);
        }
    }
    if (isOn(kParamSelectionPoints)) {
        updateMarkers();
        for (const SMarker& marker : m_markers) {
            // Markers in the normal state stay invisible.
            if (marker.state != kPressed && marker.state != kChanged) {
                continue;
            }
            const char* const name = marker.up ? (marker.state == kPressed ? kMarkerUpPressed : kMarkerUpChanged)
                                               : (marker.state == kPressed ? kMarkerDownPressed : kMarkerDownChanged);
            const PegBitmap* const bitmap = findBitmap(name);
            if (bitmap == nullptr) {
                continue;
            }
            // The bitmap stands above the point for an up marker and hangs below it for a down
            // marker, overlapping it by the inset. If the inset were 4 and the height 40, the tops
            // would be y - 36 and y - 4.
            const std::int32_t top = marker.up ? marker.y - (bitmap->height - kCrossInset) : marker.y - kCrossInset;
            drawBitmap(widget, marker.x - bitmap->width / 2, top, *bitmap);
        }
    }
}

// Places handles and lines anew on each drawing, from the design's box points and the current
// mapping. The caller has already made sure that a design is selected.
void CDesignPositioningDrawer::updateHandles()
{
    UEPI::IDesign* const design = m_design->getSelectedDesign();
    // Until this first drawing the list is empty and selectHandleAt ignores touches. The box
    // points are refreshed only here and when the box display is switched on, not on each drawing.
    if (m_handles.empty()) {
        m_handles.resize(kHandleCount);
        m_lines.resize(kLineCount);
        design->updateBoxPoints();
    }
    const auto screenPoint = [&](std::int32_t index, std::int32_t& x, std::int32_t& y) {
        if (!pointOf(design->getBoxPoint(index), x, y)) {
            return false;
        }
        m_mapping.designToScreen(x, y);
        return true;
    };
    for (std::int32_t index = 0; index < kHandleCount; ++index) {
        std::int32_t x = 0;
        std::int32_t y = 0;
        // A box point that is missing leaves the handle's last rectangle and its state as they
        // were.
        if (screenPoint(index, x, y)) {
            SHandle& handle = m_handles[static_cast<std::size_t>(index)];
            handle.left = pixel(x - kHandleReach);
            handle.right = pixel(x + kHandleReach);
            handle.top = pixel(y - kHandleReach);
            handle.bottom = pixel(y + kHandleReach);
        }
    }
    for (std::size_t index = 0; index < kLineEnds.size(); ++index) {
        std::int32_t startX = 0;
        std::int32_t startY = 0;
        std::int32_t endX = 0;
        std::int32_t endY = 0;
        // Without a start point the whole line keeps its old place; without an end point only the
        // end does.
        if (!screenPoint(kLineEnds[index][0], startX, startY)) {
            continue;
        }
        SLine& line = m_lines[index];
        line.startX = pixel(startX);
        line.startY = pixel(startY);
        if (screenPoint(kLineEnds[index][1], endX, endY)) {
            line.endX = pixel(endX);
            line.endY = pixel(endY);
        }
    }
}

void CDesignPositioningDrawer::makeMarkers()
{
    // Runs its body once. It may be called from the parameter message while nothing is selected,
    // so the design is tested here although updateMarkers does not need it.
    if (m_markers.empty()) {
        m_markers.resize(kMarkerCount);
        UEPI::IDesign* const design = m_design != nullptr ? m_design->getSelectedDesign() : nullptr;
        if (design != nullptr) {
            design->updateFreeMarkerPoints();
        }
    }
}

void CDesignPositioningDrawer::updateMarkers()
{
    makeMarkers();
    UEPI::IDesign* const design = m_design->getSelectedDesign();
    for (std::int32_t index = 0; index < kMarkerCount; ++index) {
        std::int32_t x = 0;
        std::int32_t y = 0;
        if (!pointOf(design->getFreeMarkerPoint(index), x, y)) {
            continue;
        }
        const UEPI::CDesignExtent box = m_design->getBoundingBox(design);
        SMarker& marker = m_markers[static_cast<std::size_t>(index)];
        // Design y grows upwards: above the middle of the box is up.
        marker.up = static_cast<double>(y) > (static_cast<double>(box.getBottom()) + box.getTop()) / 2.0;
        // The side has to be decided before this call, which overwrites x and y with pixels whose
        // y runs the other way.
        m_mapping.designToScreen(x, y);
        marker.x = x;
        marker.y = y;
    }
}

// Presses the handle under a touch, maps the encoders to it and moves the hoop to its centre. A
// touch beside the handles lets go of a pressed one. Confirmed handles do not react, and nothing
// happens while kReferencePointCount handles are pressed.
void CDesignPositioningDrawer::selectHandleAt(std::int32_t x, std::int32_t y)
{
    if (m_handles.empty() || countHandles(kPressed) >= kReferencePointCount) {
        return;
    }
    // Not a pure test: it presses the handle that is hit and returns a pressed one that is missed
    // to normal.
    const auto hits = [x, y](SHandle& handle) {
        if (handle.state == kChanged) {
            return false;
        }
        if (x >= handle.left && x <= handle.right && y >= handle.top && y <= handle.bottom) {
            handle.state = kPressed;
            return true;
        }
        if (handle.state == kPressed) {
            handle.state = kNormal;
        }
        return false;
    };
    // Counted before the loop, which lets go of missed handles. Afterwards pop could no longer see
    // from the states that one had been pressed, so it is told by this flag.
    const bool pressedBefore = countHandles(kPressed) > 0;
    bool hit = false;
    for (SHandle& handle : m_handles) {
        if (hits(handle)) {
            hit = true;
            break;
        }
    }
    if (!hit) {
        // A pressed handle let go of returns the knobs too.
        pop(pressedBefore);
        return;
    }
    // The first loop stopped at its first hit, so this one goes through all handles to let go of
    // pressed ones further on as well. Where rectangles overlap, each handle hit is treated in
    // turn and the last stays selected.
    for (std::size_t index = 0; index < m_handles.size(); ++index) {
        if (!hits(m_handles[index])) {
            continue;
        }
        // Must be set before mapStretchActions, which takes the stretch point from this index.
        m_selectedHandle = static_cast<std::int32_t>(index);
        CUICEbyModelHoop* const hoop = m_designDrawer != nullptr ? m_designDrawer->hoopModel() : nullptr;
        // Without a hoop model the handle stays pressed, but the encoders are not mapped.
        if (hoop == nullptr) {
            continue;
        }
        const std::int32_t changed = countHandles(kChanged);
        // No confirmed handle yet means that this one moves the design; one confirmed means that
        // it stretches. With more, the encoders are left alone, yet the hoop still moves.
        if (changed == 0) {
            mapMoveActions();
        } else if (changed == 1) {
            mapStretchActions();
        }
        const SHandle& handle = m_handles[index];
        // The centre of the handle, not the touch, is the target, so the hoop goes to the same
        // place wherever the handle is hit.
        std::int32_t cx = (handle.left + handle.right) / 2;
        std::int32_t cy = (handle.top + handle.bottom) / 2;
        UEPI::IDesign* const design = m_design != nullptr ? m_design->getSelectedDesign() : nullptr;
        if (design != nullptr) {
            design->selectBoxPoint(m_selectedHandle);
            m_mapping.screenToDesign(cx, cy);
            hoop->moveHoopTo(cx, cy);
        }
    }
}

// Turns the pressed handle, or the next marker, into a confirmed one. The first confirmed point
// becomes the share's reference point; with the second, the encoders are given back.
void CDesignPositioningDrawer::confirmReference()
{
    if (m_design == nullptr || m_share == nullptr) {
        return;
    }
    UEPI::IDesign* const design = m_design->getSelectedDesign();
    std::int32_t count = 0;
    if (isOn(kParamBoundingBox) && !m_handles.empty()) {
        // Stays -1 when no handle was pressed; then an earlier reference point is not set again,
        // though the encoders are still popped.
        std::int32_t confirmed = -1;
        for (std::size_t index = 0; index < m_handles.size(); ++index) {
            SHandle& handle = m_handles[index];
            if (handle.state == kPressed) {
                handle.state = kChanged;
                confirmed = static_cast<std::int32_t>(index);
            }
            count += handle.state == kChanged ? 1 : 0;
        }
        if (count == 1) {
            // Popped before the point is set, because pop can clear the share's reference points
            // and would take the new one with them.
            popEncoderActions();
            std::int32_t px = 0;
            std::int32_t py = 0;
            if (design != nullptr && confirmed >= 0 && pointOf(design->getBoxPoint(confirmed), px, py)) {
                m_share->setReferencePoint(px, py);
            }
        } else if (count == 2) {
            popEncoderActions();
        }
    }
    if (isOn(kParamSelectionPoints)) {
        // Confirms the first marker that is not yet confirmed and counts up to it. With the box
        // display off, the first call ends at 1 and makes marker 0 the reference point; the second
        // ends at 2 and only pops the encoders.
        for (SMarker& marker : m_markers) {
            ++count;
            if (marker.state != kChanged) {
                marker.state = kChanged;
                break;
            }
        }
        if (count == 1) {
            popEncoderActions();
            std::int32_t px = 0;
            std::int32_t py = 0;
            if (design != nullptr && pointOf(design->getFreeMarkerPoint(0), px, py)) {
                m_share->setReferencePoint(px, py);
            }
        } else if (count == 2) {
            popEncoderActions();
        }
    }
    redraw();
}

void CDesignPositioningDrawer::popEncoderActions()
{
    pop(false);
}

// Whether there is a mapping to take back is judged from the states: one pressed or confirmed
// handle or marker is enough. force covers a handle that has just been let go of and no longer
// shows.
void CDesignPositioningDrawer::pop(bool force)
{
    const std::int32_t markersPressed = countMarkers(kPressed);
    const std::int32_t markersChanged = countMarkers(kChanged);
    const std::int32_t handlesPressed = countHandles(kPressed);
    const std::int32_t handlesChanged = countHandles(kChanged);
    // Once all reference points of either sort are confirmed, the positioning is complete and the
    // share's points are dropped.
    if ((markersChanged == kReferencePointCount || handlesChanged == kReferencePointCount) && m_share != nullptr) {
        m_share->clearReferencePoints();
    }
    if (force || markersPressed > 0 || markersChanged > 0 || handlesPressed > 0 || handlesChanged > 0) {
        runAll(m_popActions);
    }
}

// Maps the encoders again according to the present states, for instance after popEncoderActions.
// One pressed and none confirmed gives moving; one pressed and one confirmed gives stretching;
// none pressed gives nothing.
void CDesignPositioningDrawer::pushEncoderActions()
{
    const auto push = [this](std::int32_t changed, std::int32_t pressed) {
        if (changed >= kReferencePointCount || pressed == 0) {
            return;
        }
        if (changed == 0) {
            mapMoveActions();
        } else {
            mapStretchActions();
        }
    };
    if (isOn(kParamBoundingBox) && !m_handles.empty()) {
        push(countHandles(kChanged), countHandles(kPressed));
    }
    if (isOn(kParamSelectionPoints) && !m_markers.empty()) {
        push(countMarkers(kChanged), countMarkers(kPressed));
    }
}

void CDesignPositioningDrawer::mapMoveActions()
{
    // Popped first so that a new mapping does not pile up on the one before.
    popEncoderActions();
    runAll(m_moveActions);
}

void CDesignPositioningDrawer::mapStretchActions()
{
    // Comes before the checks, so the encoders are given back even when no stretch can follow.
    popEncoderActions();
    if (m_share == nullptr || m_design == nullptr) {
        return;
    }
    UEPI::IDesign* const design = m_design->getSelectedDesign();
    if (design == nullptr) {
        return;
    }
    // The grabbed point is both the second reference point and the start of the stretch. A stretch
    // command records that second point and merges only with commands that have the same one. If
    // the point is missing, the encoders are mapped all the same.
    const auto stretchFrom = [this](UEPI::IStitchCoord* point) {
        std::int32_t x = 0;
        std::int32_t y = 0;
        if (pointOf(point, x, y)) {
            m_share->setSecondReferencePoint(x, y);
            m_share->setStretchPoint(x, y);
        }
        runAll(m_stretchActions);
    };
    if (isOn(kParamBoundingBox)) {
        stretchFrom(design->getBoxPoint(m_selectedHandle));
    }
    if (isOn(kParamSelectionPoints)) {
        // Marker 0 served as the reference point in confirmReference, so the stretch starts from
        // marker 1.
        stretchFrom(design->getFreeMarkerPoint(1));
    }
}

void CDesignPositioningDrawer::resetStates()
{
    // Has to come before the states are cleared, since pop reads them to decide whether to run.
    popEncoderActions();
    for (SHandle& handle : m_handles) {
        handle.state = kNormal;
    }
    for (SMarker& marker : m_markers) {
        marker.state = kNormal;
    }
    redraw();
}

// Reacts only to a display being switched on; off, unset or without a value changes nothing. The
// design's points are refreshed here because the drawing methods do so only when they first create
// their lists.
void CDesignPositioningDrawer::onMsgPARParameterChanged(const PARI::CMsgPARParameterChanged& message)
{
    const PARI::CParameterRef& parameter = message.getParameter();
    if (parameter.isNull() || !PARI::isParameterValueSet(parameter)) {
        return;
    }
    const PARI::CVariant* const value = parameter->getValue();
    if (value == nullptr || !value->getBool() || m_design == nullptr) {
        return;
    }
    UEPI::IDesign* const design = m_design->getSelectedDesign();
    if (parameter->getId() == kParamBoundingBox) {
        if (design != nullptr) {
            design->updateBoxPoints();
        }
    } else if (parameter->getId() == kParamSelectionPoints) {
        makeMarkers();
        if (design != nullptr) {
            design->updateFreeMarkerPoints();
        }
    }
}

// An index outside the list is ignored, which includes any index before the markers have been
// made.
void CDesignPositioningDrawer::setMarkerState(std::int32_t index, std::int32_t state)
{
    if (index >= 0 && index < getMarkerCount()) {
        m_markers[static_cast<std::size_t>(index)].state = state;
    }
}

std::int32_t CDesignPositioningDrawer::countMarkers(std::int32_t state) const
{
    return static_cast<std::int32_t>(
        std::count_if(m_markers.begin(), m_markers.end(), [state](const SMarker& m) { return m.state == state; }));
}

std::int32_t CDesignPositioningDrawer::countHandles(std::int32_t state) const
{
    return static_cast<std::int32_t>(
        std::count_if(m_handles.begin(), m_handles.end(), [state](const SHandle& h) { return h.state == state; }));
}

// The lists hold no null entries, as the constructor removed them; an empty list is a plain no-op.
void CDesignPositioningDrawer::runAll(const std::vector<UICI::IUIAction*>& actions)
{
    for (UICI::IUIAction* action : actions) {
        action->run(0.0F);
    }
}

}  // namespace UICEby
