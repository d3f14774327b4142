/*
 * Turns touches, keys and the press timer into a pressed look and clicks. A pointer press runs
 * through pressBegin, the press actions, capture, and then click, which comes at once or waits for
 * the release, depending on actsOnPress. A drag, a long press, a hide or a pointer exit ends the
 * press early through pressEnd, and the cleared m_pressed keeps the later release from clicking.
 * The press point, the repeat count and the feedback picture are static, so clickables share them
 * and one press at a time is tracked.
 */
#include "UIF/CUIFClickable.h"

#include "UIF/CUIFActionButton.h"
#include "UIF/CUIFLoadableBitmapProvider.h"
#include "UIF/IUIFBitmapStreamFactory.h"

#include "kit/L32Screen.h"

#include <cstdlib>

namespace UIF {

namespace {

constexpr std::int32_t kKeyEnter = 13;
constexpr std::int32_t kKeySpace = 32;

bool isPressKey(std::int32_t key)
{
    return key == kKeyEnter || key == kKeySpace;
}

// The messages the kit takes to the object under the finger.
bool isTouchType(std::uint16_t type)
{
    // The second half is a range test: the gesture types must keep their values between kZoomBegin
    // and kTwoFingerTap.
    return type == PegMsg::kPointerMove || type == PegMsg::kPointerDown || type == PegMsg::kPointerUp ||
           (type >= PegMsg::kZoomBegin && type <= PegMsg::kTwoFingerTap);
}

}  // namespace

PegPoint CUIFClickable::s_pressPoint{};
// 0 for the click of the press itself; the first auto-repeat click carries 1.
std::int32_t CUIFClickable::s_repeatCount{0};
IUIFBitmapProvider* CUIFClickable::s_pressedFeedback{nullptr};
// Records that the lookup was made, not that it succeeded, so a missing picture isn't searched for
// on each press.
bool CUIFClickable::s_pressedFeedbackLooked{false};

CUIFClickable::CActionAction* CUIFClickable::CActionAction::create(CUIFWidget* widget)
{
    return new CActionAction(widget);
}

void CUIFClickable::CActionAction::execute(CUIFWidget* /*widget*/)
{
    // Calls the actions directly and not click(), so the target's parent gets no clicked signal.
    // The target isn't held and must outlive this action.
    if (m_target != nullptr) {
        m_target->runClickActions();
    }
}

void CUIFClickable::CParentActionAction::execute(CUIFWidget* widget)
{
    if (widget == nullptr) {
        return;
    }
    // The cast also yields null for a missing parent, so a widget at the top does nothing here.
    if (auto* button = dynamic_cast<CUIFActionButton*>(widget->parentWidget())) {
        button->runClickActions();
    }
}

// The act-on-press bit is added to whatever style the caller passes, so leaving it out of the
// argument doesn't give click on release.
CUIFClickable::CUIFClickable(std::int16_t x, std::int16_t y, std::int16_t width, std::int16_t height, std::uint16_t id,
                             std::uint16_t style)
    : CUIFWidget(x, y, width, height, id, static_cast<std::uint16_t>(style | kStyleActOnPress))
{
    addStatus(kStatusSelectable | kStatusEnabled);
    setSignals(kSignalClicked);
}

// The press state isn't copied: a copy made during a press starts idle. The enabling model goes
// through setValueModel so that the copy holds it and observes it in its own right.
CUIFClickable::CUIFClickable(const CUIFClickable& other)
    : CUIFWidget(other), m_pressMode(other.m_pressMode), m_options(other.m_options)
{
    setSignals(other.getSignals());
    setValueModel(other.m_enablingModel);
}

CUIFClickable::~CUIFClickable()
{
    stopPressTimer();
    if (m_enablingModel != nullptr) {
        // Stop observing before letting go, since this may be the last hold on the model.
        // setValueModel(nullptr) isn't used because it could run modelChanged on a widget being
        // destroyed.
        m_enablingModel->removeObserver(this);
        replaceHeld(m_enablingModel, static_cast<CUIFPresentationModel*>(nullptr));
    }
}

void CUIFClickable::setPressModeFlags(std::uint32_t bits, bool on)
{
    // Bits outside the mask keep their state: options 1 with bits 2 switched on give 3, and
    // switching bits 1 off then leaves 2.
    m_options = on ? (m_options | bits) : (m_options & ~bits);
}

void CUIFClickable::setValueModel(CUIFPresentationModel* enablingModel)
{
    // Setting the same model again changes nothing and doesn't run modelChanged.
    if (enablingModel == m_enablingModel) {
        return;
    }
    if (m_enablingModel != nullptr) {
        m_enablingModel->removeObserver(this);
    }
    replaceHeld(m_enablingModel, enablingModel);
    if (m_enablingModel != nullptr) {
        m_enablingModel->addObserver(this);
    }
    if (isShown()) {
        modelChanged();
    }
}

void CUIFClickable::resetPressedFeedback()
{
    replaceHeld(s_pressedFeedback, static_cast<IUIFBitmapProvider*>(nullptr));
    s_pressedFeedbackLooked = false;
}

// Pointer down and pointer up both ask this, so the style bit and the parent chain must stay the
// same during a press. If the answer changed in between, one touch would click twice or not at
// all.
bool CUIFClickable::actsOnPress() const
{
    if ((getStyle() & kStyleActOnPress) == 0) {
        return false;
    }
    for (CUIFWidget* ancestor = parentWidget(); ancestor != nullptr; ancestor = ancestor->parentWidget()) {
        if (ancestor->scrollsContent()) {
            return false;
        }
    }
    return true;
}

int CUIFClickable::message(const PegMessage& message)
{
    // A button that draws nothing in its state (no picture, no text, no
    // colour) inside a button is part of that button's face: a touch the kit
    // brought to it by its place is left to the parent (a view under its
    // gauge), unless the parent paints its face. Over a panel or over its
    // siblings it keeps the touch: it is a key of a painted picture or a
    // cover that catches every touch there.
    if (message.target == nullptr && isTouchType(message.type) && m_pressed == 0 && !hasCapture() &&
        (m_options & kOptionKeyOfParentsPicture) == 0 && dynamic_cast<CUIFClickable*>(getParent()) != nullptr &&
        drawsNothing()) {
        return 0;
    }
    switch (message.type) {
    case PegMsg::kPointerDown:
        return onPointerDown(message);
    case PegMsg::kPointerUp:
        return onPointerUp(message);
    case PegMsg::kPointerMove:
        if (message.data == 1) {
            return onPointerMove(message);
        }
        return CUIFWidget::message(message);
    case PegMsg::kTimer:
        if (message.data == kPressTimer) {
            onPressTimer();
            return 1;
        }
        return CUIFWidget::message(message);
    case PegMsg::kKeyDown:
    case PegMsg::kKeyUp:
        if (isPressKey(message.data)) {
            return onKey(message);
        }
        return CUIFWidget::message(message);
    case PegMsg::kHide:
        // A hidden widget may get no release, so the press and its timer are ended here, without a
        // click.
        if (m_pressed != 0) {
            pressEnd();
        }
        stopPressTimer();
        return CUIFWidget::message(message);
    case PegMsg::kPointerExit:
        if (m_pressed != 0) {
            pressEnd();
        }
        stopPressTimer();
        return 1;
    case PegMsg::kPointerEnter:
        return 1;
    default:
        return CUIFWidget::message(message);
    }
}

int CUIFClickable::onPointerDown(const PegMessage& message)
{
    // Set even when the touch is then ignored. A disabled widget still returns 1, so the touch
    // counts as handled.
    s_pressPoint = message.point;
    s_repeatCount = 0;
    if (m_pressed != 0 || !isEnabled()) {
        return 1;
    }
    pressBegin();
    notifyClickListeners(this);
    runPressActions(message.point.x, message.point.y);
    capturePointer();
    // The click comes after the capture and the press actions, so its handlers find the press
    // fully set up.
    if (actsOnPress()) {
        click(0);
    }
    // The click may have hidden the widget, in which case no timer may start. In repeat mode a
    // press held for one second clicks at 0, 450 and 800 ms (9 ticks, then 7 more), with counts 0,
    // 1 and 2.
    if (isShown() && isVisible()) {
        if (m_pressMode == kModeRepeat) {
            setTimer(kPressTimer, kRepeatFirstTicks, kRepeatNextTicks);
        } else if (m_pressMode == kModeLongPress) {
            setTimer(kPressTimer, kLongPressTicks, 0);
        }
    }
    return 1;
}

int CUIFClickable::onPointerUp(const PegMessage& message)
{
    s_repeatCount = 0;
    // Release actions need the capture: after a drag was handed to the scroller they don't run.
    if (hasCapture()) {
        releaseAllCaptures();
        stopPressTimer();
        runReleaseActions(message.point.x, message.point.y);
    }
    // After a long press this is already 0, so the release doesn't add a click.
    if (m_pressed != 0) {
        pressEnd();
        if (!actsOnPress() && isEnabled()) {
            click(0);
        }
    }
    return 1;
}

int CUIFClickable::onPointerMove(const PegMessage& message)
{
    CUIFWidget* scroller = nullptr;
    for (CUIFWidget* ancestor = parentWidget(); ancestor != nullptr; ancestor = ancestor->parentWidget()) {
        if (ancestor->scrollsContent()) {
            scroller = ancestor;
            break;
        }
    }
    if (scroller != nullptr) {
        // Measured from the press point, not from the last move, and vertically only: a press at y
        // 100 is handed over at y 107 or 93, but not at 106, however far it moves sideways.
        if (std::abs(message.point.y - s_pressPoint.y) >= kScrollHandOffPixels) {
            releaseAllCaptures();
            stopPressTimer();
            // The press must end before the scroller takes the drag, or the release could still
            // click.
            pressEnd();
            scroller->message(message);
            return 1;
        }
        if (!hasCapture()) {
            capturePointer();
        }
    }
    return CUIFWidget::message(message);
}

// Keys test the style bit itself and not actsOnPress, so a scrolling ancestor doesn't delay a key
// click. With the bit set, key down clicks without entering the pressed state, and key up then
// finds nothing to do.
int CUIFClickable::onKey(const PegMessage& message)
{
    if (message.type == PegMsg::kKeyDown) {
        if (m_pressed != 0 || !isEnabled()) {
            return 1;
        }
        if ((getStyle() & kStyleActOnPress) != 0) {
            click(s_repeatCount);
        } else {
            const PegRect client = getClientRect();
            // A key has no position, so the client corner stands in as the point for feedbackRect.
            s_pressPoint = PegPoint{client.left, client.top};
            pressBegin();
        }
        return 1;
    }
    if (hasCapture()) {
        releasePointer();
        stopPressTimer();
    }
    if (m_pressed != 0) {
        pressEnd();
        if (isEnabled()) {
            click(s_repeatCount);
        }
    }
    return 1;
}

void CUIFClickable::onPressTimer()
{
    if (m_pressed == 0 || !isEnabled()) {
        return;
    }
    if (m_pressMode == kModeRepeat) {
        // Counted before the click, so handlers reading repeatCounter see the number of the
        // current repeat.
        ++s_repeatCount;
        click(s_repeatCount);
    } else if (m_pressMode == kModeLongPress) {
        notifyClickListeners(this);
        longPress();
        // Ends the press while the finger is still down; the capture stays until the release,
        // which then runs the release actions but no click.
        pressEnd();
    }
}

void CUIFClickable::stopPressTimer()
{
    if (m_pressMode == kModeRepeat || m_pressMode == kModeLongPress) {
        killTimer(kPressTimer);
    }
}

// The signal needs a non-zero id, the clicked signal switched on and a shown parent; the click
// actions run regardless. The parent's handler runs first, so it must not delete this widget.
void CUIFClickable::click(std::int32_t /*repeatCount*/)
{
    PegThing* const parent = getParent();
    if (getId() != 0 && (getSignals() & kSignalClicked) != 0 && parent != nullptr && parent->isShown()) {
        PegMessage signal(signalType(getId(), kSignalClickedNumber), parent);
        signal.data = getId();
        parent->message(signal);
    }
    runClickActions();
}

void CUIFClickable::pressBegin()
{
    if (m_pressed != 0) {
        return;
    }
    if (!s_pressedFeedbackLooked) {
        // Set before the lookup, so a failed search also counts as done until
        // resetPressedFeedback.
        s_pressedFeedbackLooked = true;
        IUIFBitmapStreamFactory* const factory = bitmapStreamFactory();
        if (factory != nullptr && factory->exists(kPressedFeedbackName)) {
            replaceHeld(s_pressedFeedback, static_cast<IUIFBitmapProvider*>(getBitmapProvider(kPressedFeedbackName)));
        }
    }
    m_pressed = 1;
    refresh(true);
}

void CUIFClickable::pressEnd()
{
    if (m_pressed == 0) {
        return;
    }
    m_pressed = 0;
    refresh(false);
    // The picture may reach beyond the widget, so its own area is marked for redrawing too. This
    // relies on s_pressPoint being unchanged since the picture was drawn.
    if (s_pressedFeedback != nullptr) {
        if (const PegBitmap* picture = s_pressedFeedback->bitmap()) {
            addDirtyRect(feedbackRect(picture->width, picture->height));
        }
    }
}

PegRect CUIFClickable::feedbackRect(int width, int height) const
{
    const PegRect& r = getRect();
    int left = 0;
    int top = 0;
    // A widget more than three times the picture's size in either direction shows it at the
    // finger; otherwise it is centred. A 40 x 40 picture in a 200 x 50 widget (120 < 200) pressed
    // at (150, 20) starts at (130, 0). In a 100 x 50 widget it starts 30 right of and 5 below the
    // widget's corner.
    if (3 * width < r.width() || 3 * height < r.height()) {
        left = s_pressPoint.x - width / 2;
        top = s_pressPoint.y - height / 2;
    } else {
        left = r.left + (r.width() - width) / 2;
        top = r.top + (r.height() - height) / 2;
    }
    return PegRect(left, top, left + width, top + height);
}

void CUIFClickable::drawBitmaps()
{
    // The base draws first, so the feedback lies over the widget's own pictures.
    CUIFWidget::drawBitmaps();
    if (m_pressed == 0 || !isEnabled() || s_pressedFeedback == nullptr || screen() == nullptr) {
        return;
    }
    if (const PegBitmap* picture = s_pressedFeedback->bitmap()) {
        const PegRect at = feedbackRect(picture->width, picture->height);
        screen()->bitmap(PegPoint{at.left, at.top}, *picture);
    }
}

bool CUIFClickable::isEnabled()
{
    if (m_enablingModel != nullptr && !m_enablingModel->isEnabled()) {
        return false;
    }
    bool enabled = CUIFWidget::isEnabled();
    if (enabled && (m_options & kOptionDisableInsteadOfHide) != 0) {
        // Asks the base class on purpose: the override below can report a hidden widget as
        // visible, which would leave it enabled.
        enabled = CUIFWidget::isVisible();
    }
    return enabled;
}

bool CUIFClickable::isVisible()
{
    const bool visible = CUIFWidget::isVisible();
    if (visible || (m_options & kOptionDisableInsteadOfHide) == 0) {
        return visible;
    }
    // Reached when the base reports the widget invisible and the option is set;
    // hiddenByVisibleModel alone then decides.
    return !hiddenByVisibleModel();
}

}  // namespace UIF
