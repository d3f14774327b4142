/*
 * Keeps the zoomed and panned picture of the hoop for one widget at a time and turns gestures and
 * drags into view changes or design edits. initView must run first: it derives the fitted base
 * mapping and the scale limits that zooming and panning start from. setZoom, pan and onGesture
 * then change m_viewMapping, publish the visible area and notify the drawer, whose observers can
 * fetch the mapping through getMappingFor. Small action and model objects connect widgets to these
 * methods.
 */
#include "UICEby/CView.h"

#include "UICEby/CUICEbyCombinedDesign.h"
#include "UICEby/CUICEbyDrawer.h"
#include "UICEby/CUICEbyModelHoop.h"

#include "UIF/CUIFWidget.h"

#include "kit/L32Screen.h"
#include "kit/PegThing.h"

#include <cmath>
#include <cstdlib>
#include <utility>

namespace UICEby {

// One area for the whole process: whichever view published last determines it.
CView::SVisibleArea CView::s_visibleArea;

namespace {

float scaleOf(const CCoordinateMapping& mapping)
{
    // Screen units per design unit, measured on the x axis only.
    return static_cast<float>(mapping.screenExtentX()) / static_cast<float>(mapping.designExtentX());
}

// trunc(extent × scale), at least 1 (a mapping never divides by 0).
std::int32_t scaledExtent(std::int32_t extent, float scale)
{
    const double value = std::trunc(static_cast<double>(extent) * static_cast<double>(scale));
    // The negated comparison also catches NaN. An extent of 1000 at scale 0.0001 gives 0.1, which
    // truncates to 0 and becomes 1.
    if (!(value >= 1.0)) {
        return 1;
    }
    // Converting a double beyond the int32 range is undefined, so large values are capped first.
    return value > 2.0e9 ? 2000000000 : static_cast<std::int32_t>(value);
}

bool isWideScreen()
{
    const L32Screen* const screen = PegThing::screen();
    return screen != nullptr && screen->getWidth() > CUICEbyDrawer::kWideScreen;
}

}  // namespace

CView::CView(std::string name, CUICEbyDrawer* drawer) : m_name(std::move(name)), m_drawer(drawer)
{
}

CView::~CView()
{
    // The models are reference counted and may outlive the view. They are detached before the
    // view's reference is released, and their methods cope with a null view.
    if (m_isPanning != nullptr) {
        m_isPanning->detach();
        std::exchange(m_isPanning, nullptr)->release();
    }
    if (m_zoomIn != nullptr) {
        m_zoomIn->detach();
        std::exchange(m_zoomIn, nullptr)->release();
    }
}

void CView::initView(PegThing* widget)
{
    CUICEbyModelHoop* const hoop = m_drawer != nullptr ? m_drawer->hoopModel() : nullptr;
    // Without a drawer, a selected hoop or a widget, the previous mapping, limits and widget stay
    // as they were.
    if (hoop == nullptr || !hoop->hasSelectedHoop() || widget == nullptr) {
        return;
    }
    // While this is null getMappingFor refuses requests, so nobody is given the old mapping while
    // the new one is being worked out.
    m_widget = nullptr;
    m_drawer->computeMapping(widget, m_baseMapping);
    m_baseScale = scaleOf(m_baseMapping);
    m_viewMapping = m_baseMapping;
    m_largestScale = isWideScreen() ? kLargestScaleWide : kLargestScale;

    const CUICEbyModelHoop::SSize size = hoop->getCurrentHoopSize();
    std::int32_t x0 = 0;
    std::int32_t y0 = 0;
    std::int32_t x1 = size.width;
    std::int32_t y1 = size.height;
    m_viewMapping.designToScreen(x0, y0);
    m_viewMapping.designToScreen(x1, y1);
    // Widened to 64 bits, so that the difference of two far apart coordinates can't overflow.
    const auto dx = static_cast<float>(std::abs(static_cast<std::int64_t>(x1) - x0));
    const auto dy = static_cast<float>(std::abs(static_cast<std::int64_t>(y1) - y0));
    const PegRect client = widget->getClientRect();
    const auto w = static_cast<float>(client.width());
    const auto h = static_cast<float>(client.height());
    // A hoop without a size on the screen cannot be fitted any closer: the
    // view keeps the fitted picture.
    if (dx <= 0.0f || dy <= 0.0f) {
        m_smallestScale = m_baseScale;
    } else if (dx / w > dy / h) {
        // The axis on which the hoop fills the larger share of the client area decides. With w =
        // 400, dx = 800 and a base scale of 0.5, the result is 0.25, at which the hoop just spans
        // the width.
        m_smallestScale = w * m_baseScale / dx;
    } else {
        m_smallestScale = h * m_baseScale / dy;
    }
    // The fitted scale must lie within the limits, so the lower limit never exceeds it. If the
    // base is already above the upper limit, that limit is raised by 1 past it, which keeps the
    // range positive.
    if (m_smallestScale > m_baseScale) {
        m_smallestScale = m_baseScale;
        if (m_smallestScale > m_largestScale) {
            m_largestScale = m_smallestScale + 1.0f;
        }
    }
    // Set only now that the mapping and limits belong together; from here getMappingFor answers
    // for this widget.
    m_widget = widget;
    const float range = m_largestScale - m_smallestScale;
    // Expresses the fitted scale as a zoom value. With limits 0.25 and 4.25 and a base of 0.5, it
    // is 4 * 0.25 / 4 = 0.25. An empty range gives 0 instead of a division by zero.
    m_zoom = range != 0.0f ? 4.0f * (m_baseScale - m_smallestScale) / range : 0.0f;
    if (m_zoomIn != nullptr) {
        m_zoomIn->notifyObservers();
    }
}

void CView::exitView(PegThing* widget)
{
    // Only the widget being shown can end the view, so a late exit from an earlier widget doesn't
    // disturb its successor.
    if (widget != nullptr && widget == m_widget) {
        m_widget = nullptr;
    }
}

void CView::setZoom(float zoom)
{
    // An unchanged value causes no notifications, which also stops a model and its observers from
    // calling each other in circles.
    if (zoom == m_zoom) {
        return;
    }
    if (zoom > 1.0f) {
        zoom = 1.0f;
    } else if (!(zoom > kNoZoom)) {
        zoom = 0.0f;
    }
    m_zoom = zoom;
    // Up to kZoomBend the zoom is multiplied by kZoomFlattening, so the scale follows the two
    // ranges at different rates. Zoom 0 gives exactly the smallest scale.
    const float factor = m_zoom > kZoomBend ? m_zoom : m_zoom * kZoomFlattening;
    const float scale = (m_largestScale - m_smallestScale) * factor + m_smallestScale;
    // Starting from the base mapping avoids piling up rounding from earlier zooms, and it drops
    // any earlier panning.
    m_viewMapping = m_baseMapping;
    const std::int32_t extent = scaledExtent(m_baseMapping.designExtentX(), scale);
    m_viewMapping.setScreenExtents(extent, extent);
    CUICEbyModelHoop* const hoop = m_drawer != nullptr ? m_drawer->hoopModel() : nullptr;
    if (m_widget != nullptr && hoop != nullptr) {
        const CUICEbyModelHoop::SPoint needle = hoop->getPosInHoop();
        std::int32_t x = needle.x;
        std::int32_t y = needle.y;
        m_viewMapping.designToScreen(x, y);
        const PegRect client = m_widget->getClientRect();
        // If the needle position would fall outside the client area, the picture is shifted to
        // bring it to the middle. In a client from 0 to 400 with the needle at x = 500, the screen
        // centre moves by 200 - 500 = -300.
        if (!client.contains(x, y)) {
            const std::int32_t cx = (client.left + client.right) / 2;
            const std::int32_t cy = (client.top + client.bottom) / 2;
            m_viewMapping.setScreenCentre(m_viewMapping.screenCentreX() + cx - x,
                                          m_viewMapping.screenCentreY() + cy - y);
        }
    }
    publishVisibleArea();
    if (m_zoomIn != nullptr) {
        m_zoomIn->notifyObservers();
    }
    if (m_isPanning != nullptr) {
        m_isPanning->notifyObservers();
    }
    notifyDrawer();
}

void CView::pan(std::int32_t dx, std::int32_t dy)
{
    CUICEbyModelHoop* const hoop = m_drawer != nullptr ? m_drawer->hoopModel() : nullptr;
    if (m_widget != nullptr && hoop != nullptr) {
        const CUICEbyModelHoop::SSize size = hoop->getCurrentHoopSize();
        std::int32_t x0 = 0;
        std::int32_t y0 = 0;
        std::int32_t x1 = size.width;
        std::int32_t y1 = size.height;
        m_viewMapping.designToScreen(x0, y0);
        m_viewMapping.designToScreen(x1, y1);
        const PegRect& full = m_widget->getRect();
        // Limits the move so that kPanKeep of the hoop stays on the widget. With x0 = 300, a right
        // edge of 400 and dx = 200, dx becomes 100 - kPanKeep. The y tests are mirrored because
        // the hoop's origin corner is treated as its lower one on the screen.
        if (x0 + dx + kPanKeep > full.right) {
            dx = full.right - x0 - kPanKeep;
        } else if (x1 + dx - kPanKeep < full.left) {
            dx = full.left - x1 + kPanKeep;
        }
        if (y0 + dy - kPanKeep < full.top) {
            dy = full.top - y0 + kPanKeep;
        } else if (y1 + dy + kPanKeep > full.bottom) {
            dy = full.bottom - y1 - kPanKeep;
        }
    }
    m_viewMapping.setScreenCentre(m_viewMapping.screenCentreX() + dx, m_viewMapping.screenCentreY() + dy);
    publishVisibleArea();
    notifyDrawer();
}

void CView::moveDesign(std::int32_t dx, std::int32_t dy)
{
    CUICEbyCombinedDesign* const design = m_drawer != nullptr ? m_drawer->getCombinedDesign() : nullptr;
    if (design == nullptr) {
        return;
    }
    // screenToDesign works on whole numbers, so a small drag could be lost. If one pixel is 0.4
    // design units, 100 pixels convert to 40, and dividing by 100 later restores 0.4.
    constexpr std::int32_t kPrecision = 100;
    std::int32_t x = kPrecision * dx;
    std::int32_t y = kPrecision * dy;
    std::int32_t x0 = 0;
    std::int32_t y0 = 0;
    m_viewMapping.screenToDesign(x, y);
    m_viewMapping.screenToDesign(x0, y0);
    // Subtracting the converted origin removes the mapping's offset and leaves a pure distance.
    const std::int32_t moveX = x - x0;
    const std::int32_t moveY = y - y0;
    // Leaves before the artistic view is switched off, so a drag without effect changes nothing.
    if (moveX == 0 && moveY == 0) {
        return;
    }
    design->setArtisticView(false);
    design->transformDesign(kMoveBy, static_cast<float>(moveX) / static_cast<float>(kPrecision),
                            static_cast<float>(moveY) / static_cast<float>(kPrecision), true);
}

void CView::onGesture(const UIF::SUIFGestureRecord& gesture)
{
    switch (gesture.kind) {
    case kGestureZoom: {
        const float scale = gesture.value * scaleOf(m_viewMapping);
        // Zooming out to the fitted scale or below snaps back to the fitted picture, dropping any
        // panning.
        if (!(m_baseScale < scale)) {
            m_viewMapping = m_baseMapping;
        } else {
            std::int32_t x = gesture.x;
            std::int32_t y = gesture.y;
            // Must use the old mapping, before the centres change. The design point under the
            // gesture then becomes the centre at that same screen position and stays put while the
            // scale changes.
            m_viewMapping.screenToDesign(x, y);
            m_viewMapping.setScreenCentre(gesture.x, gesture.y);
            m_viewMapping.setDesignCentre(x, y);
            m_viewMapping.setScreenExtents(scaledExtent(m_viewMapping.designExtentX(), scale),
                                           scaledExtent(m_viewMapping.designExtentY(), scale));
            pan(gesture.moveX, gesture.moveY);
        }
        publishVisibleArea();
        notifyDrawer();
        return;
    }
    case kGestureRotate: {
        CUICEbyCombinedDesign* const design = m_drawer != nullptr ? m_drawer->getCombinedDesign() : nullptr;
        if (design != nullptr) {
            // Removes whole turns and keeps the sign: 450 becomes 90 and -450 becomes -90.
            const float turns = std::trunc(gesture.value / 360.0f);
            design->setArtisticView(false);
            design->transformDesign(kRotateBy, gesture.value - turns * 360.0f, 0.0f, true);
        }
        // The picture follows the fingers only when enlarged beyond the fitted scale.
        if (scaleOf(m_viewMapping) > m_baseScale) {
            pan(gesture.moveX, gesture.moveY);
        }
        return;
    }
    case kGesturePan:
        if (scaleOf(m_viewMapping) > m_baseScale) {
            pan(gesture.moveX, gesture.moveY);
        }
        return;
    case kGestureGrid:
        if (m_drawer != nullptr) {
            // Any mode other than off is switched off, so this toggles between off and the full
            // grid only.
            m_drawer->setGridMode(m_drawer->getGridMode() == CUICEbyDrawer::kGridOff ? CUICEbyDrawer::kGridFull
                                                                                     : CUICEbyDrawer::kGridOff);
        }
        m_viewMapping = m_baseMapping;
        notifyDrawer();
        return;
    default:
        return;
    }
}

bool CView::getMappingFor(const PegThing* widget, CCoordinateMapping& mapping) const
{
    // For any other widget the mapping passed in is left untouched, and the caller must test the
    // result.
    if (widget == nullptr || widget != m_widget) {
        return false;
    }
    mapping = m_viewMapping;
    return true;
}

void CView::setPanFlag(bool on)
{
    m_panFlag = on;
    if (m_isPanning != nullptr) {
        m_isPanning->notifyObservers();
    }
}

void CView::publishVisibleArea()
{
    if (m_widget == nullptr) {
        return;
    }
    // At zoom 0 the area is reset to its default value instead of being computed.
    if (m_zoom == 0.0f) {
        s_visibleArea = {};
        return;
    }
    const PegRect& full = m_widget->getRect();
    std::int32_t left = full.left;
    std::int32_t top = full.top;
    std::int32_t right = full.right;
    std::int32_t bottom = full.bottom;
    m_viewMapping.screenToDesign(left, top);
    m_viewMapping.screenToDesign(right, bottom);
    s_visibleArea = {left, right, bottom, top};
}

void CView::notifyDrawer()
{
    if (m_drawer != nullptr) {
        m_drawer->notifyObservers();
    }
}

UIF::IUIFActionCB* CView::createActionInitView()
{
    return new CActionInitView(this, m_drawer);
}

UIF::IUIFActionCB* CView::createActionExitView()
{
    return new CActionExitView(this, m_drawer);
}

UIF::IUIFActionGestureCB* CView::createActionGesture()
{
    return new CActionGesture(this, m_drawer);
}

UIF::IUIFActionPosCB* CView::createActionMoveOrPan()
{
    return new CActionMoveOrPan(this, m_drawer);
}

UIF::IUIFActionPosCB* CView::createActionPan()
{
    return new CActionPan(this, m_drawer);
}

CView::CModelIsPanning* CView::getModelIsPanning()
{
    // Made on the first request and then shared. The view's own reference keeps it alive until the
    // destructor.
    if (m_isPanning == nullptr) {
        m_isPanning = new CModelIsPanning(this);
        m_isPanning->retain();
    }
    return m_isPanning;
}

CView::CModelZoomIn* CView::getModelZoomIn()
{
    if (m_zoomIn == nullptr) {
        m_zoomIn = new CModelZoomIn(this);
        m_zoomIn->retain();
    }
    return m_zoomIn;
}

// ---- the actions and models

void CView::CActionInitView::execute(UIF::CUIFWidget* widget)
{
    if (drawer() != nullptr) {
        m_view->initView(widget);
    }
}

void CView::CActionExitView::execute(UIF::CUIFWidget* widget)
{
    if (drawer() != nullptr) {
        m_view->exitView(widget);
    }
}

void CView::CActionGesture::execute(UIF::CUIFWidget* /*widget*/, const UIF::SUIFGestureRecord& record)
{
    if (drawer() != nullptr) {
        m_view->onGesture(record);
    }
}

void CView::CActionMoveOrPan::execute(UIF::CUIFWidget* /*widget*/, const UIF::SUIFPointerRecord& record)
{
    // Movement without a press is ignored, so merely passing over the widget moves nothing.
    if (drawer() == nullptr || record.pressed == 0) {
        return;
    }
    // The pan flag decides whether the same drag shifts the picture or edits the design.
    if (m_view->isPanning()) {
        m_view->pan(record.moveX, record.moveY);
    } else {
        m_view->moveDesign(record.moveX, record.moveY);
    }
}

void CView::CActionPan::execute(UIF::CUIFWidget* /*widget*/, const UIF::SUIFPointerRecord& record)
{
    if (drawer() != nullptr && record.pressed != 0) {
        m_view->pan(record.moveX, record.moveY);
    }
}

float CView::CModelIsPanning::value()
{
    return m_view != nullptr && m_view->isPanning() ? 1.0f : 0.0f;
}

bool CView::CModelIsPanning::isSelected()
{
    return m_view != nullptr && m_view->isPanning();
}

bool CView::CModelIsPanning::isVisible()
{
    // Offered only above zoom 0.
    return m_view != nullptr && m_view->getZoom() > 0.0f;
}

void CView::CModelIsPanning::setValue(float value)
{
    if (m_view != nullptr) {
        // Only exactly 1 switches panning on; any other value switches it off.
        m_view->setPanFlag(value == 1.0f);
    } else {
        // With no view to store the value, observers are still told, so they read back 0.
        notifyObservers();
    }
}

float CView::CModelZoomIn::value()
{
    // Scales the zoom to the control's steps; setValue divides by the same factor, and setZoom
    // limits the result.
    return m_view != nullptr ? m_view->getZoom() * kZoomSteps : 0.0f;
}

void CView::CModelZoomIn::setValue(float value)
{
    if (m_view != nullptr) {
        m_view->setZoom(value / kZoomSteps);
    }
}

}  // namespace UICEby
