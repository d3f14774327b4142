/*
 * Turns the hoop and the designs into pixels for one widget at a time, and turns touches on that
 * widget back into design coordinates. Both directions go through `computeMapping`, so a touch is
 * read with the same fit that the widget was drawn with. State changes such as the drawing mode,
 * pan offset and design or hoop notifications don't draw by themselves: they call
 * `notifyObservers`, and drawing happens when `draw` is next called for a widget. The design and
 * the hoop must be set before much can be drawn, and `isReady` and `terminate` bracket the life of
 * the models and border actions.
 */
#include "UICEby/CUICEbyDrawer.h"

#include "UICEby/CDesignPositioningModels.h"
#include "UICEby/CDesignTransformationShare.h"
#include "UICEby/CUICEbyCombinedDesign.h"
#include "UICEby/CUICEbyDrawerModels.h"
#include "UICEby/CUICEbyModelHoop.h"
#include "UICEby/CView.h"

#include "OSSI/Assert.h"
#include "PARI/CCurrentValueTable.h"
#include "UEPI/CDesignExtent.h"
#include "UIF/CUIFWidget.h"

#include "kit/L32Screen.h"
#include "kit/PegThing.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace UICEby {

namespace {

constexpr PegColor kWhite = pegRgb(255, 255, 255);
constexpr PegColor kBlack = pegRgb(0, 0, 0);
constexpr PegColor kRed = pegRgb(255, 0, 0);
// The cross marker's arms.
constexpr int kMarkerArm = 12;
// The border view puts reference point 1 this far below the hoop's top.
constexpr std::int32_t kBorderDrop = 35;
// Screens higher than this show the fixed-scale views closer.
constexpr int kTallScreen = 320;
// Client width in pixels above which the close-up view uses its larger scale.
constexpr std::int32_t kWideClient = 250;

// Empties the slot before touching the object, so a getter called during `detach` already sees
// null and a second call does nothing. `detach` runs while the slot's reference still keeps the
// object alive; after `release` it may be gone.
template <typename T> void letGo(T*& slot)
{
    if (T* const held = std::exchange(slot, nullptr)) {
        held->detach();
        held->release();
    }
}

// A positioning toggle let go (it has nothing to detach).
template <typename T> void releaseToggle(T*& slot)
{
    if (T* const held = std::exchange(slot, nullptr)) {
        held->release();
    }
}

// Made once: a second build keeps what the first made.
template <typename T> void makeHeld(T*& slot, CUICEbyDrawer* drawer)
{
    if (slot == nullptr) {
        slot = new T(drawer);
        slot->retain();
    }
}

// A widget that is not a UIF widget counts as 0, which makes `computeMapping` follow the drawer's
// own mode.
float userValueOf(PegThing* widget)
{
    const UIF::CUIFWidget* const asWidget = UIF::CUIFWidget::asWidget(widget);
    return asWidget != nullptr ? asWidget->userValue() : 0.0f;
}

// Without a screen the height is 0, so the fixed-scale views take the scale for low screens.
int screenHeight()
{
    const L32Screen* const screen = PegThing::screen();
    return screen != nullptr ? screen->getHeight() : 0;
}

// `x` and `y` are copies that `designToScreen` overwrites. The clamp is needed because a
// `PegPoint` is filled with 16-bit values: a point at pixel 40000 would otherwise wrap to -25536
// and land on the opposite side; here it becomes 32767.
PegPoint pixelOf(const CCoordinateMapping& mapping, std::int32_t x, std::int32_t y)
{
    mapping.designToScreen(x, y);
    return PegPoint{static_cast<std::int16_t>(std::clamp<std::int32_t>(x, -32768, 32767)),
                    static_cast<std::int16_t>(std::clamp<std::int32_t>(y, -32768, 32767))};
}

// Keeps a pan coordinate within the limit on both sides: 29990 moved by 25 gives 30015, which is
// cut to 30000.
std::int32_t limited(std::int32_t value)
{
    return std::clamp(value, -CUICEbyDrawer::kPanLimit, CUICEbyDrawer::kPanLimit);
}

}  // namespace

CUICEbyDrawer::CUICEbyDrawer()
{
    CMsgPARParameterChangedReceiver::setListening(kParamGridMode, true);
}

CUICEbyDrawer::~CUICEbyDrawer()
{
    releaseMade();
    // Setting null unregisters the drawer as observer as well as dropping the reference, so
    // neither object can call a drawer that no longer exists.
    setCombinedDesign(nullptr);
    setHoopModel(nullptr);
    for (auto& [name, view] : m_views) {
        delete view;
    }
    m_views.clear();
}

void CUICEbyDrawer::setCombinedDesign(CUICEbyCombinedDesign* design)
{
    // Setting the same design again must change nothing, or the drawer would be unregistered and
    // registered anew for no gain.
    if (design == m_design) {
        return;
    }
    if (m_design != nullptr) {
        // Unregister before the replacement: `replaceHeld` gives up the reference to the old
        // design, which may not outlive it.
        m_design->removeDesignObserver(this);
    }
    UIF::replaceHeld(m_design, design);
    if (m_design != nullptr) {
        m_design->addDesignObserver(this);
    }
}

void CUICEbyDrawer::setHoopModel(CUICEbyModelHoop* hoop)
{
    if (hoop == m_hoop) {
        return;
    }
    if (m_hoop != nullptr) {
        // Same order as for the design: stop observing the old hoop while it is still held, then
        // swap, then observe the new one.
        m_hoop->removeHoopCB(this);
    }
    UIF::replaceHeld(m_hoop, hoop);
    if (m_hoop != nullptr) {
        m_hoop->addHoopCB(this);
    }
}

bool CUICEbyDrawer::isReady()
{
    // The drawer holds itself from here on; `terminate` gives this reference back.
    m_reference.take(*this);
    makeHeld(m_drawer, this);
    makeHeld(m_zoom, this);
    makeHeld(m_grid, this);
    makeHeld(m_pan, this);
    // The two toggles are built with the design held at this moment. A design set later is not
    // passed on to them here, so `setCombinedDesign` has to come before the first `isReady` for
    // them to receive it.
    if (m_boundingBox == nullptr) {
        m_boundingBox = new CModelBoundingBox(this, m_design);
        m_boundingBox->retain();
    }
    if (m_selectionPoints == nullptr) {
        m_selectionPoints = new CModelSelectionPoints(this, m_design);
        m_selectionPoints->retain();
    }
    makeHeld(m_startPoint, this);
    makeHeld(m_endPoint, this);
    m_panOffset = {};
    return UICI::IUIThing::isReady();
}

void CUICEbyDrawer::terminate()
{
    UICI::IUIThing::terminate();
    // The toggles observe the combined design: they go before it.
    releaseToggle(m_boundingBox);
    releaseToggle(m_selectionPoints);
    setCombinedDesign(nullptr);
    setHoopModel(nullptr);
    releaseMade();
    // Has to stay last: this may be the final reference, after which the drawer and its members
    // are gone.
    m_reference.give(*this);
}

void CUICEbyDrawer::releaseMade()
{
    letGo(m_drawer);
    letGo(m_zoom);
    letGo(m_grid);
    letGo(m_pan);
    letGo(m_startPoint);
    letGo(m_endPoint);
}

UIF::IUIFBitmapProvider* CUICEbyDrawer::bitmapProvider()
{
    return m_drawer;
}

bool CUICEbyDrawer::outOfHoop()
{
    // While a touch is moving the design the answer is false without asking the design, so margins
    // and outline keep their normal form during the drag and show the misfit only after the
    // release.
    return !m_moving && m_design != nullptr && !m_design->fitsInHoop();
}

// Uses the needle position if there is a hoop model, else the middle of the selected design's box.
// The second path reads `m_design` unchecked; `computeMapping` has already refused a null design
// before it calls this.
void CUICEbyDrawer::needleOrDesignCentre(std::int32_t& x, std::int32_t& y)
{
    if (m_hoop != nullptr) {
        const CUICEbyModelHoop::SPoint needle = m_hoop->getPosInHoop();
        x = needle.x;
        y = needle.y;
        return;
    }
    const UEPI::CDesignExtent box = m_design->getBoundingBox(m_design->getSelectedDesign());
    x = box.getCentreX();
    y = box.getCentreY();
}

// Works in three steps: a named view that owns the widget may supply the mapping, otherwise
// margins are chosen from style and user value, and then the mode decides what is fitted into the
// remaining rectangle. On false the callers draw or change nothing, so `mapping` must not be used
// then.
bool CUICEbyDrawer::computeMapping(PegThing* widget, CCoordinateMapping& mapping)
{
    VXK_CHECK(widget != nullptr, kSource, kAssertNoWidget);
    VXK_CHECK(m_design != nullptr, kSource, kAssertNoDesign);
    if (widget == nullptr || m_design == nullptr) {
        return false;
    }
    // Views come first because a zoomable view keeps its own mapping for its widget; the first one
    // that answers wins and the style margins and modes below are not looked at.
    for (const auto& [name, view] : m_views) {
        if (view->getMappingFor(widget, mapping)) {
            return true;
        }
    }
    const std::uint16_t style = widget->getStyle();
    const bool endless = (style & kEndless) != 0;
    const PegRect client = widget->getClientRect();
    const float userValue = userValueOf(widget);

    SMargins margins;
    // Starting margins in pixels: 10 with the bounding box option, else 5 when the design does not
    // fit the hoop, else 2. The tests that follow overwrite these, and later ones win: with both
    // reference options on a view that is not endless, top ends at 30 and bottom at 1.
    margins.side = margins.top = margins.bottom = (style & kBoundingBox) != 0 ? 10 : (outOfHoop() ? 5 : 2);
    if ((style & kReference1) != 0) {
        if (endless) {
            margins.bottom = 5;
            // A client 200 pixels high gets a top margin of 50 here.
            margins.top = client.height() / 4;
        } else {
            margins.bottom = 30;
            margins.top = 1;
        }
    }
    if ((style & kReference2) != 0 && !endless) {
        margins.top = 30;
        margins.bottom = 1;
    }
    // Matches user values from -1 down to just above -2: -1.5 truncates to -1 and matches, -0.5
    // truncates to 0 and does not. As the value is negative it forces no mode, so the drawer's own
    // mode is tested.
    if (userValue < 0.0f && std::trunc(userValue) == -1.0f && m_drawMode == kModeDesigns) {
        margins.side = 42;
        margins.top = 10;
        margins.bottom = 10;
    }

    // The fraction is dropped, so 5.0 forces mode 5 and 0.5 forces mode 0, the hoop. Exactly 0
    // cannot force the hoop mode; it follows `m_drawMode`.
    const std::int32_t mode = userValue > 0.0f ? static_cast<std::int32_t>(userValue) : m_drawMode;
    if (mode == kModeDesigns || mode == kModeStopLayer || mode == kModeSelectedDesign) {
        // Of the margins set above only the endless top margin can be 0, when a quarter of the
        // client height rounds down to nothing (a client under 4 pixels high).
        for (std::int32_t* margin : {&margins.side, &margins.top, &margins.bottom}) {
            if (*margin == 0) {
                *margin = 10;
            }
        }
    }
    const CCoordinateMapping::SRect screen{client.left + margins.side, client.top + margins.top,
                                           client.right - margins.side, client.bottom - margins.bottom};
    const bool hoopSelected = m_hoop != nullptr && m_hoop->hasSelectedHoop();
    const std::int32_t centreX = (client.left + client.right) / 2;
    const std::int32_t centreY = (client.top + client.bottom) / 2;

    switch (mode) {
    case kModeHoop:
    case kModeWholeHoop:
    case kModeRotatedHoop: {
        if (!hoopSelected) {
            return false;
        }
        const CUICEbyModelHoop::SSize size = m_hoop->getCurrentHoopSize();
        // Design coordinates grow upwards, so the hoop's top edge is its height and its bottom
        // edge is 0, the reverse of the screen rectangle.
        const CCoordinateMapping::SRect hoop{0, size.height, size.width, 0};
        if (mode == kModeRotatedHoop) {
            mapping.setUpRotated(hoop, screen);
        } else {
            mapping.setUp(hoop, screen, true);
        }
        return true;
    }
    case kModeDesigns:
    case kModeStopLayer:
    case kModeSelectedDesign: {
        UEPI::CDesignExtent box;
        if (mode == kModeDesigns) {
            box = m_design->getBoundingBox();
        } else if (mode == kModeStopLayer) {
            box = CUICEbyCombinedDesign::getStopLayerBoundingBox(m_design->getSelectedStopLayer());
        } else {
            box = m_design->getBoundingBox(m_design->getSelectedDesign());
        }
        // Nothing to fit, for example with no stitches in the chosen box: the widget's draw pass
        // ends without drawing.
        if (box.isEmpty()) {
            return false;
        }
        std::int32_t left = box.getLeft();
        std::int32_t right = box.getRight();
        std::int32_t bottom = box.getBottom();
        std::int32_t top = box.getTop();
        const bool repeats = endless && mode != kModeStopLayer;
        // An endless view doubles the fitted height to leave room for half a repeat above and
        // below. A box from 100 to 300 has a half of 100 and is fitted as 0 to 400. The hoop limit
        // is not applied in this case.
        if (repeats) {
            const std::int32_t half = (top - bottom) / 2;
            top += half;
            bottom -= half;
        } else if (hoopSelected) {
            const CUICEbyModelHoop::SSize size = m_hoop->getCurrentHoopSize();
            // Limits the fitted box so that a far-off design doesn't shrink the whole picture.
            // With a hoop 1000 wide, a right edge at 1500 is fitted as 1200 and a left edge at
            // -900 as -200.
            right = std::min(right, size.width + kHoopReach);
            left = std::max(left, -kHoopReach);
            top = std::min(top, size.height + kHoopReach);
            bottom = std::max(bottom, -kHoopReach);
        }
        mapping.setUp({left, top, right, bottom}, screen, true);
        return true;
    }
    case kModeCloseUp: {
        // Extents form a ratio of pixels to design units: 10 pixels show 3 units in a wide client,
        // 4 pixels show 3 units in a narrow one.
        const std::int32_t extent = client.width() > kWideClient ? 10 : 4;
        mapping.setScreenExtents(extent, extent);
        mapping.setDesignExtents(3, 3);
        mapping.setScreenCentre(centreX, centreY);
        std::int32_t x = 0;
        std::int32_t y = 0;
        needleOrDesignCentre(x, y);
        mapping.setDesignCentre(x, y);
        return true;
    }
    case kModeReference: {
        // One pixel shows 1 design unit on a tall screen and 3 on others. With both reference
        // options set, point 1 is the centre, as it is tested first.
        const std::int32_t extent = screenHeight() > kTallScreen ? 1 : 3;
        mapping.setScreenExtents(1, 1);
        mapping.setDesignExtents(extent, extent);
        mapping.setScreenCentre(centreX, centreY);
        std::int32_t x = 0;
        std::int32_t y = 0;
        if ((style & kReference1) != 0) {
            const CUICEbyCombinedDesign::SPosition point = m_design->getReferencePoint1();
            x = point.x;
            y = point.y;
        } else if ((style & kReference2) != 0) {
            const CUICEbyCombinedDesign::SPosition point = m_design->getReferencePoint2();
            x = point.x;
            y = point.y;
        } else {
            needleOrDesignCentre(x, y);
        }
        mapping.setDesignCentre(x, y);
        return true;
    }
    case kModePanned: {
        const std::int32_t extent = screenHeight() > kTallScreen ? 2 : 4;
        mapping.setScreenExtents(1, 1);
        mapping.setDesignExtents(extent, extent);
        // The pan offset is in pixels and shifts the screen centre, while the design centre stays
        // on the stored position. A drag of 10 pixels therefore moves the picture by 10 pixels at
        // either scale.
        mapping.setScreenCentre(centreX + m_panOffset.x, centreY + m_panOffset.y);
        mapping.setDesignCentre(m_storedPosition.x, m_storedPosition.y);
        return true;
    }
    default:
        return false;
    }
}

// Paints back to front: hoop outline, designs, outline again with grid, then the overlays chosen
// by the style word. Later steps cover earlier ones, so their order decides what stays visible.
void CUICEbyDrawer::draw(PegThing* widget)
{
    VXK_CHECK(widget != nullptr, kSource, kAssertNoWidget);
    VXK_CHECK(m_design != nullptr, kSource, kAssertNoDesign);
    L32Screen* const screen = PegThing::screen();
    if (widget == nullptr || m_design == nullptr || screen == nullptr) {
        return;
    }
    // Taken once before the mapping and used again for the second outline, which gets 2 when the
    // design does not fit and 1 otherwise.
    const bool outside = outOfHoop();
    CCoordinateMapping mapping;
    if (!computeMapping(widget, mapping)) {
        return;
    }
    const std::uint16_t style = widget->getStyle();
    const bool endless = (style & kEndless) != 0;
    const bool useCache = (style & kUseCache) != 0;
    const PegRect client = widget->getClientRect();

    if ((style & kHoopOutline) != 0 && m_hoop != nullptr) {
        m_hoop->drawOutline(widget, mapping, 0);
    }

    const CUICEbyCombinedDesign::SPosition reference1 = m_design->getReferencePoint1();
    const CUICEbyCombinedDesign::SPosition reference2 = m_design->getReferencePoint2();
    if (!endless) {
        // The cache option is withheld while the design is being dragged, as its position changes
        // with each step.
        m_design->drawDesigns(widget, mapping, useCache && !m_moving, false, true);
    } else if ((style & kReference1) != 0 && m_hoop != nullptr) {
        // Only the y of this point is used: it is the pixel row of the hoop's top edge. The copied
        // mapping keeps its scale and horizontal centre and puts the height of reference point 1
        // just below that row.
        const PegPoint top = pixelOf(mapping, 0, m_hoop->getCurrentHoopSize().height);
        CCoordinateMapping border = mapping;
        border.setScreenCentre(border.screenCentreX(), top.y + kBorderDrop);
        border.setDesignCentre(border.designCentreX(), reference1.y);
        m_design->drawDesigns(widget, border, useCache, false, true);
    } else {
        // Joins repeats by laying the start of one copy on the end of another: the shifted mapping
        // puts reference point 1 where point 2 appears. With point 1 at y 100 and point 2 at y
        // -100, the next copy lies 200 units lower. It is drawn first, so the current copy covers
        // it where they overlap.
        const PegPoint at2 = pixelOf(mapping, reference2.x, reference2.y);
        CCoordinateMapping next = mapping;
        next.setScreenCentre(at2.x, at2.y);
        next.setDesignCentre(reference1.x, reference1.y);
        m_design->drawDesigns(widget, next, useCache, true, true);
        m_design->drawDesigns(widget, mapping, useCache, false, true);
        // The preceding copy is the mirror case, with its point 2 laid on the current point 1. A
        // view with the second reference option leaves it out.
        if ((style & kReference2) == 0) {
            const PegPoint at1 = pixelOf(mapping, reference1.x, reference1.y);
            CCoordinateMapping before = mapping;
            before.setScreenCentre(at1.x, at1.y);
            before.setDesignCentre(reference2.x, reference2.y);
            m_design->drawDesigns(widget, before, useCache, false, true);
        }
    }

    if (m_hoop != nullptr) {
        if ((style & kHoopOutline) != 0) {
            m_hoop->drawOutline(widget, mapping, outside ? 2 : 1);
        }
        if ((style & kNoGrid) == 0) {
            // A cross-hair is drawn in both grid modes, after the grid lines so that it lies on
            // top of them.
            const std::int32_t grid = getGridMode();
            if (grid == kGridFull) {
                m_hoop->drawGrid(widget, mapping);
            }
            if (grid == kGridCrossHair || grid == kGridFull) {
                m_hoop->drawCrossHair(widget, mapping);
            }
        }
    }

    if ((style & kPositioning) != 0) {
        CDesignTransformationShare* const share = m_design->getTransformationShare(m_design->getSelectedDesign());
        if (share != nullptr) {
            share->drawPositioningOverlay(UIF::CUIFWidget::asWidget(widget), this);
        }
    }
    if ((style & kBoundingBox) != 0) {
        const UEPI::CDesignExtent box = m_design->getBoundingBox(m_design->getSelectedDesign());
        // Corners are sorted after the conversion because the mapping decides which one ends up
        // left or top on the screen; `PegRect` is given the smaller values first.
        const PegPoint a = pixelOf(mapping, box.getLeft(), box.getTop());
        const PegPoint b = pixelOf(mapping, box.getRight(), box.getBottom());
        PegBrush frame;
        frame.lineColor = kBlack;
        frame.flags = 0;
        frame.width = 1;
        screen->rectangle(PegRect(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)),
                          frame);
    }
    if ((style & kNeedle) != 0 && m_hoop != nullptr && m_design->getDesignCount() > 0) {
        m_hoop->drawPosInHoop(widget, mapping);
    }
    if ((style & kReference1) != 0) {
        const PegPoint at = pixelOf(mapping, reference1.x, reference1.y);
        drawCrossMarker(at.x, at.y);
    }
    if ((style & kReference2) != 0) {
        // Marks the column of reference point 1 over the whole client height, to compare with
        // point 2. When both share the same x there is no offset to show and the line is dropped.
        if (!endless && reference1.x != reference2.x) {
            const PegPoint at = pixelOf(mapping, reference1.x, reference1.y);
            screen->line(at.x, client.bottom, at.x, client.top, kRed, 2);
        }
        const PegPoint at = pixelOf(mapping, reference2.x, reference2.y);
        drawCrossMarker(at.x, at.y);
    }
    // The area is static in `CView`, shared by all drawers and views, and is held in design
    // coordinates, so it has to go through this widget's mapping.
    if ((style & kVisibleArea) != 0 && !CView::visibleArea().isEmpty()) {
        const CView::SVisibleArea& area = CView::visibleArea();
        const PegPoint a = pixelOf(mapping, area.left, area.top);
        const PegPoint b = pixelOf(mapping, area.right, area.bottom);
        PegBrush frame;
        frame.lineColor = kRed;
        frame.flags = 0;
        frame.width = 2;
        screen->rectangle(PegRect(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)),
                          frame);
    }
}

void CUICEbyDrawer::drawCrossMarker(std::int32_t x, std::int32_t y)
{
    L32Screen* const screen = PegThing::screen();
    if (screen == nullptr) {
        return;
    }
    const int c = kMarkerArm;
    // White lines on both sides of each black arm keep the cross visible on dark and light
    // stitches. The black arms come last, or the white lines would cut through them near the
    // centre.
    screen->line(x - 1, y - c, x - 1, y + c, kWhite, 1);
    screen->line(x + 1, y - c, x + 1, y + c, kWhite, 1);
    screen->line(x - c, y - 1, x + c, y - 1, kWhite, 1);
    screen->line(x - c, y + 1, x + c, y + 1, kWhite, 1);
    screen->line(x, y - c, x, y + c, kBlack, 1);
    screen->line(x - c, y, x + c, y, kBlack, 1);
    PegBrush square;
    square.lineColor = kBlack;
    square.flags = 0;
    square.width = 2;
    screen->rectangle(PegRect(x - c, y - c, x + c, y + c), square);
}

// ---- modes

void CUICEbyDrawer::setDrawMode(std::int32_t mode)
{
    if (mode == m_drawMode) {
        return;
    }
    m_drawMode = mode;
    m_panOffset = {};
    // Freezes the needle position on entering the panned view, so later needle movements don't
    // shift the picture. It must precede the notifications, which may lead to a draw that reads
    // it.
    if (mode == kModePanned && m_hoop != nullptr) {
        const CUICEbyModelHoop::SPoint needle = m_hoop->getPosInHoop();
        m_storedPosition = {needle.x, needle.y};
    }
    notifyModels();
    notifyObservers();
}

void CUICEbyDrawer::notifyModels()
{
    // Either model is null before `isReady` and after `terminate`; a mode change is allowed then
    // and simply skips it.
    for (UIF::CUIFModel* model : {static_cast<UIF::CUIFModel*>(m_zoom), static_cast<UIF::CUIFModel*>(m_pan)}) {
        if (model != nullptr) {
            model->notifyObservers();
        }
    }
}

void CUICEbyDrawer::setPanMode(bool on)
{
    if (on == m_panMode) {
        return;
    }
    m_panMode = on;
    if (m_pan != nullptr) {
        m_pan->notifyObservers();
    }
}

std::int32_t CUICEbyDrawer::getGridMode() const
{
    std::int32_t mode = kGridOff;
    // `mode` is only trusted when the parameter reports a value; otherwise the grid is off.
    return PARI::getLongParameterValue(kParamGridMode, mode) ? mode : kGridOff;
}

void CUICEbyDrawer::setGridMode(std::int32_t mode)
{
    // Nothing is stored here. The views change once the parameter's change message arrives in
    // `onMsgPARParameterChanged`.
    sendMsgPARChangeParameter(kParamGridMode, mode);
}

// ---- touch

void CUICEbyDrawer::moveBy(PegThing* widget, std::int32_t dx, std::int32_t dy)
{
    // Stays set until the pointing release in `onMsgPDCPointingStateChanged`, which also turns the
    // artistic view back on.
    m_moving = true;
    if (m_design != nullptr) {
        m_design->setArtisticView(false);
    }
    // Panning needs neither a design nor a mapping, so it is settled before both are checked.
    if (isPanning()) {
        m_panOffset = {limited(m_panOffset.x + dx), limited(m_panOffset.y + dy)};
        notifyObservers();
        return;
    }
    CCoordinateMapping mapping;
    if (m_design == nullptr || !computeMapping(widget, mapping)) {
        return;
    }
    std::int32_t x0 = 0;
    std::int32_t y0 = 0;
    std::int32_t x1 = dx;
    std::int32_t y1 = dy;
    // Converts the start and the end of the movement and uses the difference, which cancels the
    // mapping's origin and leaves scale and direction. At 3 units per pixel a dx of 10 becomes 30
    // units. If both ends fall on the same design point, no transformation is sent.
    mapping.screenToDesign(x0, y0);
    mapping.screenToDesign(x1, y1);
    if (x1 != x0 || y1 != y0) {
        m_design->transformDesign(CView::kMoveBy, static_cast<float>(x1 - x0), static_cast<float>(y1 - y0), true);
    }
}

void CUICEbyDrawer::setReferencePoint1At(PegThing* widget, std::int32_t x, std::int32_t y)
{
    CCoordinateMapping mapping;
    if (m_design != nullptr && widget != nullptr && computeMapping(widget, mapping)) {
        // Overwrites the parameters, which arrive as screen pixels and are design units from here
        // on.
        mapping.screenToDesign(x, y);
        m_design->setReferencePoint1(x, y, false);
    }
}

void CUICEbyDrawer::setReferencePoint2At(PegThing* widget, std::int32_t x, std::int32_t y)
{
    CCoordinateMapping mapping;
    if (m_design != nullptr && widget != nullptr && computeMapping(widget, mapping)) {
        mapping.screenToDesign(x, y);
        m_design->setReferencePoint2(x, y, false);
    }
}

void CUICEbyDrawer::setHoopPositionMode(bool on)
{
    if (m_design != nullptr) {
        m_design->setHoopPositionMode(on);
    }
}

std::int32_t CUICEbyDrawer::pickRadius(const CCoordinateMapping& mapping)
{
    const L32Screen* const screen = PegThing::screen();
    const std::int64_t pixels = screen != nullptr && screen->getWidth() > kWideScreen ? kPickRadiusWide : kPickRadius;
    // The product is formed in 64 bits and divided last, with the fraction dropped. At 10 pixels
    // to 3 units, 12 pixels give 36 / 10 = 3 units; dividing first would lose the scale.
    return static_cast<std::int32_t>(pixels * mapping.designExtentX() / mapping.screenExtentX());
}

void CUICEbyDrawer::selectStitchAt(PegThing* widget, std::int32_t x, std::int32_t y)
{
    CCoordinateMapping mapping;
    if (m_design == nullptr || widget == nullptr || !computeMapping(widget, mapping)) {
        return;
    }
    m_design->setArtisticView(false);
    mapping.screenToDesign(x, y);
    m_design->selectStitchAt(x, y, pickRadius(mapping));
}

// ---- factories

CActionMoveDesign* CUICEbyDrawer::createActionMoveDesign()
{
    return new CActionMoveDesign(this);
}

CActionSelectHoopPosInMiddleOfDesign* CUICEbyDrawer::createActionSelectHoopPosInMiddleOfDesign()
{
    return new CActionSelectHoopPosInMiddleOfDesign(this);
}

CActionSelectStitch* CUICEbyDrawer::createActionSelectStitch()
{
    return new CActionSelectStitch(this);
}

// Requests with the same name share one view, so the actions and models made for that name work on
// common state. The reference stays valid until the drawer is destroyed, since views are not
// removed before that.
CView& CUICEbyDrawer::getView(const std::string& name)
{
    auto found = m_views.find(name);
    if (found == m_views.end()) {
        found = m_views.emplace(name, new CView(name, this)).first;
    }
    return *found->second;
}

UIF::IUIFActionCB* CUICEbyDrawer::createActionExitView(const std::string& view)
{
    return getView(view).createActionExitView();
}

UIF::IUIFActionGestureCB* CUICEbyDrawer::createActionGesture(const std::string& view)
{
    return getView(view).createActionGesture();
}

UIF::IUIFActionCB* CUICEbyDrawer::createActionInitView(const std::string& view)
{
    return getView(view).createActionInitView();
}

UIF::IUIFActionPosCB* CUICEbyDrawer::createActionMoveOrPan(const std::string& view)
{
    return getView(view).createActionMoveOrPan();
}

UIF::IUIFActionPosCB* CUICEbyDrawer::createActionPan(const std::string& view)
{
    return getView(view).createActionPan();
}

UIF::CUIFValueModel* CUICEbyDrawer::getModelIsPanning(const std::string& view)
{
    return getView(view).getModelIsPanning();
}

UIF::CUIFValueModel* CUICEbyDrawer::getModelZoomIn(const std::string& view)
{
    return getView(view).getModelZoomIn();
}

// ---- notifications

void CUICEbyDrawer::onDesignChanged(bool /*full*/, std::int32_t /*reason*/)
{
    notifyObservers();
}

void CUICEbyDrawer::onHoopDataChanged()
{
    // Only views that have a widget are set up again for the new hoop data. This and the reset of
    // the fit come before the notification, because a draw it causes relies on both.
    for (const auto& [name, view] : m_views) {
        if (PegThing* const widget = view->getWidget()) {
            view->initView(widget);
        }
    }
    if (m_design != nullptr) {
        m_design->resetFitsInHoop();
    }
    notifyObservers();
}

void CUICEbyDrawer::onHoopPosChanged()
{
    // A stored position of (0, 0) stands for "none yet", the state `onSelectedHoopChanged` leaves
    // behind. The first needle position reported afterwards is kept; later ones only redraw.
    if (m_storedPosition == SOffset{} && m_hoop != nullptr) {
        const CUICEbyModelHoop::SPoint needle = m_hoop->getPosInHoop();
        m_storedPosition = {needle.x, needle.y};
    }
    notifyObservers();
}

void CUICEbyDrawer::onSelectedHoopChanged()
{
    m_storedPosition = {};
    m_panOffset = {};
}

void CUICEbyDrawer::onMsgPDCPointingStateChanged(const PDCI::CMsgPDCPointingStateChanged& message)
{
    // Other pointing actions leave the drag state alone; only a release ends it.
    if (message.getAction() != PDCI::CMsgPDCPointingStateChanged::kReleased) {
        return;
    }
    m_moving = false;
    if (m_design != nullptr) {
        m_design->setArtisticView(true);
    }
}

void CUICEbyDrawer::onMsgPARParameterChanged(const PARI::CMsgPARParameterChanged& message)
{
    const PARI::CParameterRef& parameter = message.getParameter();
    // The null test has to come first, as the id is read through the reference.
    if (parameter.isNull() || parameter->getId() != kParamGridMode) {
        return;
    }
    notifyObservers();
    if (m_grid != nullptr) {
        m_grid->notifyObservers();
    }
}

}  // namespace UICEby
