/*
 * Scrolls a panel inside its parent by moving the panel's own rectangle. Pointer moves add up in
 * m_dragAccumulator; the scroll timer's tick() turns the sum into m_velocity, the velocity into
 * m_position, and applyPosition() turns that into a new rectangle for the panel and its children.
 * After release the same timer carries on with friction or a spring until stop() ends it.
 * updateRect() takes the scroll limits from the parent's height, so they are 0 until it has run.
 * drawOverlay() works from the rectangle last applied.
 */
#include "UIF/CUIFScrollablePanel.h"

#include "MMU/PooledClass.h"
#include "OSSI/Assert.h"

#include "kit/L32Screen.h"
#include "kit/PegPresentationManager.h"

#include <algorithm>
#include <cmath>
#include <new>

namespace UIF {

namespace {

constexpr const char* kCUIFScrollablePanelSource = "CUIFScrollablePanel";
constexpr std::int32_t kAssertWrongSize = 1;
// Past an end by less than this the content counts as inside.
constexpr float kEndSlack = 0.2f;
constexpr std::uint8_t kShadowStartAlpha = 240;
constexpr std::uint8_t kIndicatorAlpha = 10;
constexpr int kShadowRightGap = 5;

MMU::CUntypedMemPool& pool()
{
    static MMU::CUntypedMemPool* const made =
        MMU::createClassPool(CUIFScrollablePanel::kPoolBlocks, sizeof(CUIFScrollablePanel), kCUIFScrollablePanelSource);
    return *made;
}

// Makes the pool while the statics are initialised; the local static in pool() also serves a
// caller that comes earlier.
[[maybe_unused]] const MMU::CUntypedMemPool& kPoolStarter = pool();

PegColor withAlpha(PegColor rgb, std::int32_t alpha)
{
    // The clamp keeps alpha within its byte (300 becomes 255), and the mask drops an alpha that
    // `rgb` may carry.
    return (static_cast<PegColor>(std::clamp(alpha, 0, 255)) << 24) | (rgb & 0xFFFFFFu);
}

}  // namespace

CUIFScrollablePanel::CUIFScrollablePanel(std::int16_t x, std::int16_t y, std::int16_t width, std::int16_t height,
                                         std::uint16_t id, std::uint16_t style)
    : CUIFPanel(x, y, width, height, id, style), m_shadowColor(45, 45, 45, 40)
{
    // Set in the body because members are initialised in declaration order: m_shadowAlpha comes
    // after the colour and has no value yet in its initialiser.
    m_shadowColor.setAlpha(static_cast<std::uint8_t>(m_shadowAlpha));
}

// Copies the look but no scroll state: the copy starts at position 0, at rest and without a timer,
// even if `other` is gliding.
CUIFScrollablePanel::CUIFScrollablePanel(const CUIFScrollablePanel& other)
    : CUIFPanel(other),
      m_shadowColor(other.m_shadowColor),
      m_shadowHeight(other.m_shadowHeight),
      m_shadowAlpha(other.m_shadowAlpha),
      m_indicatorInset(other.m_indicatorInset),
      m_indicatorAlways(other.m_indicatorAlways)
{
}

CUIFScrollablePanel::~CUIFScrollablePanel()
{
    killTimer(kScrollTimer);
}

void* CUIFScrollablePanel::operator new(std::size_t size)
{
    // A derived class without its own operator new arrives here with its own size; the pool's
    // blocks are cut for this class, so other sizes go to the general heap.
    if (!VXK_CHECK(size == sizeof(CUIFScrollablePanel), kCUIFScrollablePanelSource, kAssertWrongSize)) {
        return ::operator new(size);
    }
    return pool().allocate();
}

void CUIFScrollablePanel::operator delete(void* block, std::size_t size) noexcept
{
    // The same size test as in operator new, so that each block returns to where it came from; the
    // virtual destructor makes `size` that of the real class.
    if (size != sizeof(CUIFScrollablePanel)) {
        ::operator delete(block);
        return;
    }
    pool().free(block);
}

CUIFWidget* CUIFScrollablePanel::clone()
{
    return new CUIFScrollablePanel(*this);
}

int CUIFScrollablePanel::message(const PegMessage& message)
{
    switch (message.type) {
    case PegMsg::kPointerDown:
        capturePointer();
        // A touch during a glide halts it: the timer keeps running, and with an empty sum the next
        // tick computes a velocity of 0.
        m_dragAccumulator = 0;
        m_velocity = 0.0f;
        m_dragging = 1;
        return 1;
    case PegMsg::kPointerMove:
        if (message.data != 1) {
            return 1;
        }
        // A move a pressed widget inside did not take up is offered to its
        // parents: the drag stays the widget's until it hands it over.
        if (PegPresentationManager* root = presentation();
            root != nullptr && root->getPointerOwner() != nullptr && root->getPointerOwner() != this) {
            return 1;
        }
        if (!hasCapture()) {
            capturePointer();
        }
        // Set here as well as on pointer down, because a drag handed over by a widget inside may
        // reach the panel with its first move.
        m_dragging = 1;
        // Several moves can arrive between two ticks, so they are summed here and taken together
        // by tick().
        m_dragAccumulator += message.rect.bottom;
        if (m_timerRunning == 0) {
            m_timerRunning = 1;
            setTimer(kScrollTimer, 1, 1);
        }
        return 1;
    case PegMsg::kPointerUp:
        m_dragging = 0;
        // With the timer running the captures stay until stop() ends the glide. After a press
        // without a move there is no timer to get there, so they are released at once.
        if (m_timerRunning == 0) {
            releaseAllCaptures();
        }
        return 1;
    case PegMsg::kTimer:
        // A timer message that still arrives after stop() finds m_timerRunning at 0 and moves
        // nothing.
        if (message.data == kScrollTimer && m_timerRunning != 0) {
            tick();
        }
        return 1;
    case PegMsg::kHide:
        stop();
        return CUIFPanel::message(message);
    case PegMsg::kSize:
        CUIFPanel::message(message);
        if (m_timerRunning != 0) {
            stop();
        }
        // The old offset may lie beyond the end that the new height allows, so the content goes
        // back to its top before updateRect() works out new limits.
        m_position = 0.0f;
        applyPosition();
        updateRect();
        return 1;
    case PegMsg::kShowArea:
        CUIFPanel::message(message);
        if (m_timerRunning != 0) {
            stop();
        }
        showArea(message.extra, message.data);
        return 1;
    default:
        return CUIFPanel::message(message);
    }
}

// Ends the motion but keeps m_position, so the content stays where it is.
void CUIFScrollablePanel::stop()
{
    m_timerRunning = 0;
    killTimer(kScrollTimer);
    m_dragAccumulator = 0;
    m_velocity = 0.0f;
    releaseAllCaptures();
}

void CUIFScrollablePanel::tick()
{
    const float tickTime = m_tickTime;
    const float maxScroll = static_cast<float>(m_maxScroll);
    if (m_dragging != 0) {
        // The division by the tick time is undone by the multiplication at the end, so the content
        // follows the finger: 15 pixels give a velocity of 300 and a shift of 15. The last
        // velocity computed here starts the glide after release.
        m_velocity = static_cast<float>(m_dragAccumulator) / tickTime;
        m_dragAccumulator = 0;
        float overshoot = 0.0f;
        // Only movement further out is damped; dragging back towards the content keeps its full
        // speed.
        if (m_position > 0.0f && m_velocity > 0.0f) {
            overshoot = m_position;
        } else if (m_position < -maxScroll && m_velocity < 0.0f) {
            overshoot = maxScroll + m_position;
        }
        if (overshoot != 0.0f && m_overscrollLimit > 0) {
            // With a limit of 100, an overshoot of 50 halves the velocity and one of 100 or more
            // stops it.
            m_velocity *= std::max(0.0f, 1.0f - std::fabs(overshoot) / static_cast<float>(m_overscrollLimit));
        }
    } else if (m_position > kEndSlack) {
        // Movement outwards first loses 200 per tick until it is 0, then the pull back starts.
        // From position 10 that gives a velocity of -120, a shift of -6 and a new position of 4,
        // so each tick leaves 40% of the overshoot.
        if (m_velocity <= 0.0f) {
            m_velocity = -std::fabs(3.0f * m_position) * m_springFactor;
        } else {
            m_velocity = std::max(0.0f, m_velocity - m_springDeceleration * tickTime);
        }
    } else if (m_position < -maxScroll - kEndSlack) {
        // The mirror case at the lower end: with m_maxScroll 300 and position -310 the sum is -10
        // and the velocity becomes +120.
        if (m_velocity >= 0.0f) {
            m_velocity = std::fabs(3.0f * (maxScroll + m_position)) * m_springFactor;
        } else {
            m_velocity = std::min(0.0f, m_velocity + m_springDeceleration * tickTime);
        }
    } else {
        // Friction takes 10 from the speed per tick. A speed below that would change sign, so it
        // counts as rest.
        const float slowdown = m_friction * tickTime;
        if (std::fabs(m_velocity) < slowdown) {
            stop();
            // The indicator may be drawn only while the timer runs, so the parent's area is
            // repainted once more to remove it.
            if (PegThing* parent = getParent()) {
                addDirtyRect(parent->getClientRect());
            }
        } else {
            m_velocity += m_velocity > 0.0f ? -slowdown : slowdown;
        }
    }
    // After stop() the velocity is 0 and this leaves the position unchanged.
    m_position += tickTime * m_velocity;
    applyPosition();
}

void CUIFScrollablePanel::applyPosition()
{
    PegThing* const parent = getParent();
    if (parent == nullptr || isHiddenByVisibility()) {
        return;
    }
    const PegRect client = parent->getClientRect();
    // Computed afresh from the parent each time, not by shifting the current rectangle, so
    // rounding errors can't add up.
    const int left = client.left + position().x;
    const int top = client.top + position().y + static_cast<int>(std::trunc(m_position));
    // The right and bottom edges are inclusive: a height of 100 from top 0 ends at 99.
    const PegRect moved(left, top, left + width() - 1, top + height() - 1);
    // A shift of less than a pixel often gives the same rectangle; m_position keeps the fraction
    // for later ticks.
    if (moved == getRect()) {
        return;
    }
    resize(moved);
    for (PegThing* child = getFirstChild(); child != nullptr; child = child->getNext()) {
        if (CUIFWidget* widget = asWidget(child)) {
            widget->updateRects();
        }
    }
    // The parent's whole area, because the indicator and shadows are placed by its edges and the
    // move uncovers parts of it.
    addDirtyRect(client);
}

void CUIFScrollablePanel::updateRect()
{
    CUIFPanel::updateRect();
    PegThing* const parent = getParent();
    if (parent == nullptr) {
        return;
    }
    const int parentHeight = parent->getClientRect().height();
    // Content of 1000 in a parent of 400 scrolls by 600 and may be dragged about 100 past an end;
    // content that fits scrolls by 0.
    m_maxScroll = std::max(0, height() - parentHeight);
    m_overscrollLimit = parentHeight / 4;
    if (!isHiddenByVisibility()) {
        // Puts the scroll offset back on the rectangle, truncated as in applyPosition() so that
        // both give the same pixels.
        setRect(getRect().shifted(0, static_cast<int>(std::trunc(m_position))));
    }
    m_dragAccumulator = 0;
    m_velocity = 0.0f;
}

void CUIFScrollablePanel::showArea(std::int32_t y, std::int32_t areaHeight)
{
    PegThing* const parent = getParent();
    if (parent == nullptr) {
        return;
    }
    const PegRect parentClient = parent->getClientRect();
    const std::int32_t viewHeight = parentClient.height();
    const std::int32_t contentHeight = height();
    const std::int32_t panelTop = getRect().top;
    const std::int32_t v1 = parentClient.top - panelTop - position().y;
    const std::int32_t v2 = parent->getRect().bottom - panelTop - position().y;
    // An area that is mostly in view causes no scrolling: up to half may be hidden above and a
    // quarter below. With the parent from 0 to 399, panelTop -100, position().y 0 and a height of
    // 40, v1 is 100 and v2 499, so y from 80 to 469 stays.
    if (v1 - areaHeight / 2 <= y && y <= v2 - 3 * areaHeight / 4) {
        return;
    }
    // Brings y to the top of the view, but not past the end: with content of 1000 and a view of
    // 400, y 300 gives -300 and y 800 gives -600.
    m_position =
        contentHeight - y < viewHeight ? static_cast<float>(viewHeight - contentHeight) : static_cast<float>(-y);
    applyPosition();
    updateRect();
}

void CUIFScrollablePanel::drawOverlay()
{
    PegThing* const parent = getParent();
    if (parent == nullptr || screen() == nullptr) {
        return;
    }
    const PegRect parentClient = parent->getClientRect();
    if (m_timerRunning != 0 || m_indicatorAlways != 0) {
        drawIndicator(parentClient);
    }
    if (m_shadowColor.isUsed()) {
        drawShadows(parentClient);
    }
}

void CUIFScrollablePanel::drawIndicator(const PegRect& parentClient)
{
    const int viewHeight = parentClient.height();
    const int contentHeight = height();
    // Content that fits needs no indicator, and the test keeps the division below from a zero
    // height.
    if (viewHeight >= contentHeight || contentHeight <= 0) {
        return;
    }
    const float ratio = static_cast<float>(viewHeight) / static_cast<float>(contentHeight);
    const PegRect& r = getRect();
    int visible = viewHeight;
    // Past an end, less content is in view and the bar shrinks: with a view of 400, content of
    // 1000 and a gap of 50, it is 140 long, not 160.
    if (r.top > parentClient.top) {
        visible -= r.top - parentClient.top;
    } else if (r.bottom < parentClient.bottom) {
        visible -= parentClient.bottom - r.bottom;
    }
    const int scrolledAway = std::max(0, parentClient.top - r.top);
    // The lower bound of 1 keeps x1 from passing x2 when the inset is small.
    const int x1 = r.right - std::max(1, m_indicatorInset - 2);
    const int x2 = r.right - 1;
    const int y1 = parentClient.top + static_cast<int>(std::trunc(static_cast<float>(scrolledAway) * ratio));
    const int y2 = y1 + static_cast<int>(std::trunc(static_cast<float>(std::max(0, visible)) * ratio));
    const PegColor colour = withAlpha(pegRgb(255, 255, 255), kIndicatorAlpha);
    PegBrush brush;
    brush.fillColor = colour;
    brush.lineColor = pegRgb(192, 192, 192);
    brush.flags = PegBrush::kFill | PegBrush::kBlendFill;
    brush.width = 0;
    L32Screen* const shownOn = screen();
    shownOn->rectangle(PegRect(x1, y1, x2, y2), brush);
    // The side lines are a pixel shorter at both ends, which rounds the bar's corners.
    shownOn->line(x1 - 1, y1 + 1, x1 - 1, y2 - 1, colour, 1, true);
    shownOn->line(x2 + 1, y1 + 1, x2 + 1, y2 - 1, colour, 1, true);
}

void CUIFScrollablePanel::drawShadows(const PegRect& parentClient)
{
    L32Screen* const shownOn = screen();
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    m_shadowColor.getRgb(red, green, blue);
    const PegColor rgb = pegRgb(red, green, blue);
    const int shadowHeight = static_cast<int>(m_shadowHeight);
    const int alphaRange = kShadowStartAlpha - static_cast<int>(m_shadowAlpha);
    const int left = parentClient.left;
    const int right = parentClient.right - kShadowRightGap;
    const PegRect& r = getRect();
    // The height test also protects the division by shadowHeight.
    if (r.top < parentClient.top && shadowHeight > 0) {
        int alpha = kShadowStartAlpha;
        const int step = alphaRange / shadowHeight;
        // Runs from the inner row out to the edge: with height 7 and alpha 40 the step is 28, so
        // alpha falls from 240 to 72.
        for (int y = parentClient.top + shadowHeight - 1; y >= parentClient.top; --y) {
            shownOn->line(left, y, right, y, withAlpha(rgb, alpha), 1, true);
            alpha -= step;
        }
    }
    if (r.bottom > parentClient.bottom) {
        int alpha = kShadowStartAlpha;
        // The loop below covers shadowHeight + 2 rows, both ends included; height 7 gives 9 rows,
        // a step of 22 and a last alpha of 64.
        const int step = alphaRange / (shadowHeight + 2);
        for (int y = parentClient.bottom - shadowHeight - 1; y <= parentClient.bottom; ++y) {
            shownOn->line(left, y, right, y, withAlpha(rgb, alpha), 1, true);
            alpha -= step;
        }
    }
}

}  // namespace UIF
