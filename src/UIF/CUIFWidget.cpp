/*
 * Takes a widget from its models to the screen and from kit messages to its actions. A model
 * change marks a dirty rectangle; the later draw picks the aspect for the current state number and
 * paints frame, background, content, foreground, texts, children and overlay. Two fields carry
 * state between message(), modelChanged() and the drawing tests: m_feedbackTime is negative while
 * press feedback runs, and m_hiddenByVisibility marks a widget shrunk to an empty rectangle
 * because a model hides it. Action lists and aspects hold a reference to each entry. The dirty
 * region, the styler and the click listeners are shared by the whole process.
 */
#include "UIF/CUIFWidget.h"

#include "UIF/CUIFBitmapProviderCache.h"
#include "UIF/CUIFHTMLPanel.h"
#include "UIF/CUIFTextPainter.h"

#include "OSSI/Assert.h"

#include "kit/L32Screen.h"
#include "kit/PegMessageQueue.h"
#include "kit/PegPresentationManager.h"

#include <algorithm>

namespace UIF {

namespace {

// Takes the part of a picture placed with the cut flag out of `remaining` (a
// centred one takes nothing); nothing for a descriptor that shows no picture.
void cutPicture(const CUIFBitmapDescriptor* descriptor, IUIFBitmapProvider* fallback, PegRect& remaining)
{
    if (descriptor == nullptr || !descriptor->placement().cuts()) {
        return;
    }
    // Picks the provider by the same rule as drawBitmap(), so the part cut off belongs to the
    // picture that was drawn.
    IUIFBitmapProvider* const provider = descriptor->provider() != nullptr ? descriptor->provider() : fallback;
    const PegBitmap* const picture = provider != nullptr ? provider->bitmap() : nullptr;
    if (picture == nullptr || picture->width == 0 || picture->height == 0) {
        return;
    }
    remaining = descriptor->placement().pictureRest(remaining, picture->width, picture->height);
}

constexpr const char* kCUIFWidgetSource = "CUIFWidget";
constexpr std::int32_t kAssertNoTimedAction = 1;
constexpr std::int32_t kAssertHiddenNotEmpty = 2;
constexpr std::int32_t kMaxClonedAspect = 9;
constexpr std::int32_t kGreyedDrawMode = 2;

std::int32_t ticksOf(std::int32_t ms)
{
    // The division rounds towards zero, so a time shorter than one tick becomes 0; CActionTimed
    // raises its delay to 1 for that reason.
    return ms / CUIFWidget::kTickMs;
}

// Runs `run` on each held action of a snapshot of `list`: an action may add
// or remove actions, or release the widget's hold on itself, while it runs.
template <typename T, typename Run> void runEach(const std::vector<T*>& list, Run run)
{
    const std::vector<T*> snapshot = list;
    // All entries are retained before the first one runs, because an early action may remove a
    // later one from the list. The removed action still runs in this round, and one added
    // meanwhile waits for the next.
    for (T* action : snapshot) {
        action->retain();
    }
    for (T* action : snapshot) {
        run(action);
    }
    for (T* action : snapshot) {
        action->release();
    }
}

}  // namespace

PegRect CUIFWidget::s_dirty{};
// Only the first s_dirtyCount entries are valid; the rest are leftovers.
std::array<PegRect, CUIFWidget::kMaxDirtyRects> CUIFWidget::s_dirtyRects{};
std::size_t CUIFWidget::s_dirtyCount{0};
IUIFWidgetStyler* CUIFWidget::s_styler{nullptr};
std::vector<IUIFActionCB*> CUIFWidget::s_clickListeners;

// ---- actions -------------------------------------------------------------

CUIFWidget::CActionTimed::CActionTimed(std::int32_t delayMs, std::int32_t periodMs, IUIFActionCB* action)
    : m_delayTicks(std::max<std::int32_t>(1, ticksOf(delayMs))),
      m_periodTicks(std::max<std::int32_t>(0, ticksOf(periodMs)))
{
    // The delay is at least one tick and the period is never negative, whatever the caller passes.
    // message() tests for a null action again before it runs anything.
    VXK_CHECK(action != nullptr, kCUIFWidgetSource, kAssertNoTimedAction);
    replaceHeld(m_action, action);
}

CUIFWidget::CActionTimed::~CActionTimed()
{
    // The timer stops before the action is released, so no tick is left to arrive for an object
    // that is going away.
    killTimer(kTimedActionTimer);
    replaceHeld(m_action, static_cast<IUIFActionCB*>(nullptr));
}

void CUIFWidget::CActionTimed::execute(CUIFWidget* /*widget*/)
{
    // Only starts the timer; the held action runs from message() when the tick arrives.
    setTimer(kTimedActionTimer, m_delayTicks, m_periodTicks);
}

int CUIFWidget::CActionTimed::message(const PegMessage& message)
{
    if (message.type == PegMsg::kTimer && message.data == kTimedActionTimer) {
        if (m_action != nullptr) {
            // The action may cause this object to be replaced while it runs. The local pointer and
            // its own reference keep the action valid until execute() returns, without reading the
            // member again.
            IUIFActionCB* const action = m_action;
            action->retain();
            // A timed action gets no widget, so it must not rely on the argument.
            action->execute(nullptr);
            action->release();
        }
        return 1;
    }
    return PegThing::message(message);
}

CUIFWidget::CActionStopTimed* CUIFWidget::CActionStopTimed::create(CUIFWidget* widget)
{
    return new CActionStopTimed(widget);
}

void CUIFWidget::CActionStopTimed::execute(CUIFWidget* /*widget*/)
{
    // Works on the stored widget and ignores the argument, so it stops that widget's timed action
    // no matter which widget it is attached to.
    if (m_widget != nullptr && m_widget->m_timedAction != nullptr) {
        m_widget->m_timedAction->stop();
    }
}

CUIFWidget::CActionFreeResources* CUIFWidget::CActionFreeResources::create(CUIFWidget* widget, std::int32_t level)
{
    return new CActionFreeResources(widget, level);
}

void CUIFWidget::CActionFreeResources::execute(CUIFWidget* /*widget*/)
{
    if (m_widget != nullptr) {
        m_widget->freeResources(m_level);
    }
}

// ---- construction --------------------------------------------------------

CUIFWidget::CUIFWidget(std::int16_t x, std::int16_t y, std::int16_t width, std::int16_t height, std::uint16_t id,
                       std::uint16_t style)
    : PegThing(PegRect(), id), m_height(height), m_x(x), m_y(y), m_width(width)
{
    // asWidget() relies on this type mark before it casts a PegThing to a CUIFWidget.
    setType(kTypeWidget);
    setStyle(style);
    updateRect();
}

// Copies geometry, look, click actions and child widgets. Aspects are shared, not duplicated, so
// changing one through the copy also changes the source. Gesture, show, hide, press, release and
// pointer-move actions, the timed action and the visible model are not taken over.
CUIFWidget::CUIFWidget(const CUIFWidget& other)
    : PegThing(PegRect(), other.getId()),
      CUIFModelCB(),
      IUIFBitmapCB(),
      m_height(other.m_height),
      m_helpPage(other.m_helpPage),
      m_x(other.m_x),
      m_y(other.m_y),
      m_userValue(other.m_userValue),
      m_lookName(other.m_lookName),
      m_width(other.m_width)
{
    setType(other.getType());
    setStyle(other.getStyle());
    // The copy is not part of any displayed tree and holds no capture.
    addStatus(static_cast<std::uint16_t>(other.getStatus() & ~(kStatusShown | kStatusHasCapture)));
    setCursorWord(other.getCursorWord());
    // Only the state numbers 0 to 9 are looked up; an aspect with a higher number does not reach
    // the copy.
    for (std::int32_t n = 0; n <= kMaxClonedAspect; ++n) {
        if (CUIFVisualAspect* aspect = other.findVisualAspect(n)) {
            aspect->retain();
            m_aspects.push_back(aspect);
        }
    }
    for (IUIFActionCB* action : other.m_clickActions) {
        addUnique(m_clickActions, action);
    }
    // The copy has no parent yet, so its rectangle holds the bare position; updateRect() adds the
    // parent's offset later.
    setRect(PegRect(m_x, m_y, m_x + m_width - 1, m_y + m_height - 1));
    for (PegThing* child = other.getFirstChild(); child != nullptr; child = child->getNext()) {
        if (CUIFWidget* widget = asWidget(child)) {
            // clone() is virtual, so each child keeps its own class. Children that are not widgets
            // are left out.
            add(widget->clone(), false);
        }
    }
}

CUIFWidget::~CUIFWidget()
{
    // The children go while this widget is still whole.
    destroyChildren();
    releaseAll(m_clickActions);
    releaseAll(m_gestureActions);
    releaseAll(m_hideActions);
    releaseAll(m_pressActions);
    releaseAll(m_releaseActions);
    releaseAll(m_pointerMoveActions);
    releaseAll(m_showActions);
    releaseAll(m_aspects);
    if (m_timedAction != nullptr) {
        // setTimedAction() hands the pointer out, so someone else may still hold this object;
        // without the stop its timer could go on after the widget has gone.
        m_timedAction->stop();
        replaceHeld(m_timedAction, static_cast<CActionTimed*>(nullptr));
    }
    if (m_visibleModel != nullptr) {
        // The model may outlive the widget, so it must forget this observer before the reference
        // is given up.
        m_visibleModel->removeObserver(this);
        replaceHeld(m_visibleModel, static_cast<CUIFPresentationModel*>(nullptr));
    }
    unwatchBitmaps(nullptr);
}

// ---- list helpers --------------------------------------------------------

template <typename T> void CUIFWidget::addUnique(std::vector<T*>& list, T* action)
{
    // An action added twice is held once: it runs once per event, and a single removal is enough.
    if (action == nullptr || std::find(list.begin(), list.end(), action) != list.end()) {
        return;
    }
    action->retain();
    list.push_back(action);
}

template <typename T> void CUIFWidget::removeHeld(std::vector<T*>& list, T* action)
{
    if (action == nullptr) {
        return;
    }
    const auto it = std::find(list.begin(), list.end(), action);
    if (it != list.end()) {
        // The entry leaves the list before the release, so the list never points to an action that
        // the release has destroyed.
        list.erase(it);
        action->release();
    }
}

template <typename T> void CUIFWidget::releaseAll(std::vector<T*>& list)
{
    std::vector<T*> held;
    // The list is already empty when the first release runs, so a destructor that reaches back
    // into the widget finds no stale entries.
    held.swap(list);
    for (T* item : held) {
        item->release();
    }
}

// ---- kit side ------------------------------------------------------------

int CUIFWidget::message(const PegMessage& message)
{
    switch (message.type) {
    case PegMsg::kSize:
        PegThing::message(message);
        // Keeps the stored size in step with the rectangle, because updateRect() rebuilds the
        // rectangle from these fields.
        m_width = static_cast<std::int16_t>(message.rect.width());
        m_height = static_cast<std::int16_t>(message.rect.height());
        return 1;
    case PegMsg::kHide:
        PegThing::message(message);
        // A widget hidden by a model has either run its hide actions in collapse() or was never
        // announced as shown, so only the flag is cleared. Running the actions here would report a
        // hide twice or without a show.
        if (m_hiddenByVisibility) {
            m_hiddenByVisibility = false;
        } else {
            runHideActions();
        }
        if (m_feedbackTime != 0) {
            killTimer(kFeedbackTimer);
        }
        unwatchBitmaps(nullptr);
        return 1;
    case PegMsg::kShow:
        updateRect();
        // A negative time means feedback was still running when the widget was last on screen; it
        // starts again unpressed.
        if (m_feedbackTime < 0) {
            m_feedbackTime = -m_feedbackTime;
        }
        if (isVisible()) {
            runShowActions();
        } else if (!m_hiddenByVisibility) {
            // The widget joins the screen with an empty rectangle and without show actions. The
            // flag lets modelChanged() call expand() once the model becomes visible, and the
            // actions run then.
            m_hiddenByVisibility = true;
            const PegRect& outer = getRect();
            setRect(PegRect(outer.left, outer.top, outer.left - 1, outer.top - 1));
        }
        return PegThing::message(message);
    case PegMsg::kPointerMove: {
        const bool pressed = message.data == 1;
        // Moves without a press always reach the actions; moves during a press do so only while
        // this widget holds the capture.
        if (!pressed || hasCapture()) {
            SUIFPointerRecord record;
            // The message's rectangle carries the distance moved here, right for x and bottom for
            // y, not an area.
            record.moveX = message.rect.right;
            record.moveY = message.rect.bottom;
            record.x = message.point.x;
            record.y = message.point.y;
            record.pressed = pressed ? 1 : 0;
            runPointerMoveActions(record);
        }
        // Only the horizontal distance drives the animations; a purely vertical drag sends no
        // command.
        if (pressed && message.rect.right != 0) {
            sendAnimationCommand(nullptr, 1, message.rect.right);
        }
        return PegThing::message(message);
    }
    case PegMsg::kPointerDown:
        if (allowsPlayPause(nullptr)) {
            toggleAnimations(nullptr);
        }
        return PegThing::message(message);
    case PegMsg::kTimer:
        if (message.data == kFeedbackTimer) {
            // modelChanged() sets a repeating timer, so it has to be stopped at its first tick.
            killTimer(kFeedbackTimer);
            if (m_feedbackTime < 0) {
                // The positive sign ends the feedback: isPressed() goes back to the model's
                // answer, and the dirty rectangle makes the change visible.
                m_feedbackTime = -m_feedbackTime;
                addDirtyRect(getClip());
            }
        }
        // A timer belongs to its owner: never offered to the parents.
        return 1;
    case PegMsg::kWidgetDestroy:
        if (m_feedbackTime != 0) {
            killTimer(kFeedbackTimer);
        }
        if (PegPresentationManager* presentationManager = presentation()) {
            // No member is touched after destroy(), since this call ends the widget.
            presentationManager->destroy(this);
        }
        return 1;
    default:
        // Gestures are recognised by their numeric range, so a gesture type outside kZoomBegin to
        // kTwoFingerTap would go to the base class instead.
        if (message.type >= PegMsg::kZoomBegin && message.type <= PegMsg::kTwoFingerTap) {
            handleGesture(message);
            return 1;
        }
        return PegThing::message(message);
    }
}

void CUIFWidget::handleGesture(const PegMessage& message)
{
    switch (message.type) {
    case PegMsg::kZoomBegin:
    case PegMsg::kRotateBegin:
    case PegMsg::kPanBegin:
        // From its begin to its end message a zoom, turn or pan belongs to this widget, even when
        // the pointer leaves its area.
        capturePointer();
        break;
    case PegMsg::kZoomEnd:
    case PegMsg::kRotateEnd:
    case PegMsg::kPanEnd:
        releaseAllCaptures();
        break;
    default:
        break;
    }
    // Filled and passed on after the capture has changed, so an action that runs on an end message
    // finds the captures already released. As with pointer moves, the rectangle carries the
    // distance.
    SUIFGestureRecord record;
    record.moveX = message.rect.right;
    record.moveY = message.rect.bottom;
    record.kind = gestureKindOfMessage(message.type);
    record.x = message.point.x;
    record.y = message.point.y;
    record.value = message.getFloat();
    runGestureActions(record);
}

void CUIFWidget::draw(const PegRect& invalid)
{
    L32Screen* const shownOn = screen();
    if (shownOn == nullptr) {
        return;
    }
    // Every path from here reaches endDraw(), so the two calls stay paired; the return for a
    // missing screen comes before.
    shownOn->beginDraw();
    if (isShown() && isVisible()) {
        // A snapshot stands in for everything, children and overlay included; neither the styler
        // nor the model is asked.
        if (m_snapshot != nullptr) {
            const PegRect client = getClientRect();
            shownOn->bitmap(PegPoint{client.left, client.top}, *m_snapshot);
        } else {
            // The styler and the auxiliary state come first because the drawing steps each look up
            // the current aspect themselves, so a change made here already shows in this pass.
            if (s_styler != nullptr) {
                s_styler->styleWidget(this);
            }
            if (CUIFPresentationModel* shown = model()) {
                shown->setAuxiliaryState(this);
            }
            drawFrame();
            drawBitmaps();
            drawChildren(invalid);
            drawOverlay();
        }
    }
    shownOn->endDraw();
}

// ---- virtual operations --------------------------------------------------

void CUIFWidget::addVisualAspect(CUIFVisualAspect* aspect)
{
    if (aspect == nullptr) {
        return;
    }
    // At most one aspect is kept per state number. A newcomer replaces the one with its number;
    // adding the held one again changes nothing, so its reference is not dropped and taken anew.
    for (auto it = m_aspects.begin(); it != m_aspects.end(); ++it) {
        if ((*it)->stateNumber() == aspect->stateNumber()) {
            if (*it == aspect) {
                return;
            }
            CUIFVisualAspect* const old = *it;
            m_aspects.erase(it);
            old->release();
            // The erase has made the iterator invalid, so the loop must end here.
            break;
        }
    }
    aspect->retain();
    m_aspects.push_back(aspect);
}

// Destroys the widget later through the queue instead of at once, so it can be called from the
// widget's own actions. Until kWidgetDestroy arrives in message(), the widget stays whole.
void CUIFWidget::postDestroy()
{
    if (PegMessageQueue* queue = messageQueue()) {
        queue->post(PegMessage(PegMsg::kWidgetDestroy, this));
    }
}

void CUIFWidget::drawBitmap(PegThing* target, CUIFBitmapDescriptor* descriptor, IUIFBitmapProvider* fallback,
                            const PegRect& rect, const PegRect& /*clip*/)
{
    if (descriptor == nullptr) {
        return;
    }
    IUIFBitmapProvider* const provider = descriptor->provider() != nullptr ? descriptor->provider() : fallback;
    if (provider == nullptr) {
        return;
    }
    PegRect remaining = rect;
    // What draw() leaves in the local rectangle is dropped; drawBitmaps() works out the rest with
    // cutPicture().
    provider->draw(target, descriptor->placement(), descriptor->drawMode(), rect, remaining);
    // Watched from the first drawing on, so that a change of the picture reaches bitmapChanged();
    // hiding the widget ends the watch.
    watchBitmap(provider);
}

void CUIFWidget::freeResources(std::int32_t level)
{
    // Level 0 frees the pictures of this widget's aspects, level 1 those of the whole subtree with
    // the children first, and level 2 empties the shared cache only. Other levels do nothing.
    switch (level) {
    case 1:
        for (PegThing* child = getFirstChild(); child != nullptr; child = child->getNext()) {
            if (CUIFWidget* widget = asWidget(child)) {
                widget->freeResources(1);
            }
        }
        [[fallthrough]];
    case 0:
        for (CUIFVisualAspect* aspect : m_aspects) {
            aspect->freeBitmapResources();
        }
        break;
    case 2:
        bitmapCache().releaseAllBitmaps();
        break;
    default:
        break;
    }
}

// Enabled states are even and their disabled partners one higher: 0 and 1 plain, 2 and 3 selected,
// 4 and 5 pressed. Pressed wins over selected, so a disabled widget that is both gets 5, and one
// that is only selected gets 3. Without a model the state is 0.
std::int32_t CUIFWidget::stateNumber()
{
    CUIFPresentationModel* const shown = model();
    if (shown == nullptr) {
        return 0;
    }
    const bool pressed = isPressed();
    const bool selected = isSelected();
    if (isEnabled()) {
        return pressed ? 4 : (selected ? 2 : 0);
    }
    return pressed ? 5 : (selected ? 3 : 1);
}

const char* CUIFWidget::helpPage()
{
    if (m_helpPage != nullptr) {
        return m_helpPage;
    }
    CUIFPresentationModel* const shown = model();
    return shown != nullptr ? shown->helpPage() : nullptr;
}

bool CUIFWidget::isPressed()
{
    // Running feedback counts as pressed even when the model says otherwise, which keeps a short
    // press visible for the feedback time.
    if (m_feedbackTime < 0) {
        return true;
    }
    CUIFPresentationModel* const shown = model();
    return shown != nullptr && shown->isPressed();
}

bool CUIFWidget::isEnabled()
{
    CUIFPresentationModel* const shown = model();
    return shown != nullptr && shown->isEnabled();
}

// Follows what the drawing steps would show, so a new source of pictures or text there needs a
// test here as well. Any child counts as something drawn.
bool CUIFWidget::drawsNothing()
{
    CUIFVisualAspect* const aspect = currentVisualAspect();
    if (aspect == nullptr) {
        return true;
    }
    if (getFirstChild() != nullptr || aspect->drawsSomething()) {
        return false;
    }
    CUIFPresentationModel* const shown = model();
    // A model's picture stands in for a foreground the look leaves empty
    // (as drawBitmaps draws it).
    if (shown != nullptr && shown->bitmapProvider() != nullptr) {
        return false;
    }
    // drawsSomething() has already covered a text with a provider of its own; what is left is the
    // model's text or number, which needs the colour of the secondary text.
    const CUIFTextDescriptor* const secondary = aspect->findSecondaryText();
    if (shown == nullptr || secondary == nullptr || !secondary->color().isUsed()) {
        return true;
    }
    return shown->textProvider() == nullptr && shown->numericValueProvider() == nullptr;
}

bool CUIFWidget::isTransparent()
{
    CUIFVisualAspect* const aspect = currentVisualAspect();
    return aspect != nullptr && !aspect->fillColor().isUsed();
}

bool CUIFWidget::isSelected()
{
    CUIFPresentationModel* const shown = model();
    return shown != nullptr && shown->isSelected();
}

bool CUIFWidget::isVisible()
{
    // The visible model can only hide: when it allows showing, the widget's own model still
    // decides, and a widget without a model is never visible.
    if (hiddenByVisibleModel()) {
        return false;
    }
    CUIFPresentationModel* const shown = model();
    return shown != nullptr && shown->isVisible();
}

// Stores the position only; the rectangle on screen follows at the next updateRect().
void CUIFWidget::setPosition(PegPoint point)
{
    m_x = point.x;
    m_y = point.y;
}

void CUIFWidget::removeClickAction(IUIFActionCB* action)
{
    removeHeld(m_clickActions, action);
}

void CUIFWidget::removeGestureAction(IUIFActionGestureCB* action)
{
    removeHeld(m_gestureActions, action);
}

void CUIFWidget::removeHideAction(IUIFActionCB* action)
{
    removeHeld(m_hideActions, action);
}

void CUIFWidget::removePressAction(IUIFActionPosCB* action)
{
    removeHeld(m_pressActions, action);
}

void CUIFWidget::removeReleaseAction(IUIFActionPosCB* action)
{
    removeHeld(m_releaseActions, action);
}

void CUIFWidget::removePointerMoveAction(IUIFActionPosCB* action)
{
    removeHeld(m_pointerMoveActions, action);
}

void CUIFWidget::removeShowAction(IUIFActionCB* action)
{
    removeHeld(m_showActions, action);
}

void CUIFWidget::refresh(bool immediate)
{
    if (!isShown() || !isVisible()) {
        return;
    }
    // Immediate drawing bypasses the dirty list and happens only while that list is empty. If
    // changes are already waiting, this one joins them and is drawn together with them.
    if (immediate && !hasDirtyRect()) {
        L32Screen* const shownOn = screen();
        PegPresentationManager* const root = presentation();
        if (shownOn != nullptr && root != nullptr) {
            shownOn->invalidate(getClip());
            root->redraw();
        }
        return;
    }
    addDirtyRect(getClip());
}

PegColor CUIFWidget::kitColor(const CUIFColor& color)
{
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    color.getRgb(red, green, blue);
    // The top byte holds transparency, not opacity: 0 is a solid colour.
    return (static_cast<PegColor>(color.alpha()) << 24) | pegRgb(red, green, blue);
}

void CUIFWidget::drawFrame()
{
    L32Screen* const shownOn = screen();
    CUIFVisualAspect* const aspect = currentVisualAspect();
    if (shownOn == nullptr || aspect == nullptr) {
        return;
    }
    const CUIFColor& fill = aspect->fillColor();
    const CUIFColor& frame = aspect->frameColor();
    if (!fill.isUsed() && !frame.isUsed()) {
        return;
    }
    const std::uint32_t style = aspect->frameStyle();
    int frameWidth = 0;
    if (frame.isUsed()) {
        // Style 1 has no frame line, style 3 one of two pixels and the others one of a single
        // pixel. An unused frame colour gives width 0 in every style.
        frameWidth = style == 1 ? 0 : (style == 3 ? 2 : 1);
    }
    PegBrush brush;
    brush.lineColor = kitColor(frame);
    brush.fillColor = kitColor(fill);
    brush.flags = fill.blendFlags();
    // A fill with a transparency is laid over what lies under the widget:
    // transparency n keeps n/255 of each pixel's colour.
    if (fill.alpha() != 0) {
        brush.flags = static_cast<std::uint8_t>(brush.flags | PegBrush::kBlendFill);
    }
    // The flags come from the fill colour even when it is not in use, so the fill bit is taken out
    // to leave only the outline.
    if (!fill.isUsed()) {
        brush.flags = static_cast<std::uint8_t>(brush.flags & ~PegBrush::kFill);
    }
    brush.width = frameWidth;
    const PegRect& r = getRect();
    switch (style) {
    // A frame with corners cut by two pixels, made of eight lines. For a rectangle from 0 to 20
    // the top edge runs from x 17 to x 2, and the right corner from (18, 0) to (20, 2). The fill
    // is drawn first so that the lines lie on it.
    case 7: {
        if (fill.isUsed()) {
            PegBrush plain = brush;
            plain.width = 0;
            shownOn->rectangle(r, plain);
        }
        // At least one of the two colours is in use, or the method would have returned above, so
        // the line has a usable colour either way.
        const PegColor line = frame.isUsed() ? brush.lineColor : brush.fillColor;
        const int L = r.left;
        const int T = r.top;
        const int R = r.right;
        const int B = r.bottom;
        shownOn->line(R - 3, T, L + 2, T, line);
        shownOn->line(L + 2, T, L, T + 2, line);
        shownOn->line(L, T + 2, L, B - 3, line);
        shownOn->line(R - 2, T, R, T + 2, line);
        shownOn->line(R, T + 2, R, B - 2, line);
        shownOn->line(R, B - 2, R - 2, B, line);
        shownOn->line(R - 2, B, L + 2, B, line);
        shownOn->line(L + 2, B, L, B - 2, line);
        break;
    }
    case 8:
        shownOn->ellipse(r, brush);
        break;
    default:
        shownOn->rectangle(r, brush);
        // In blend mode 1 the frame is drawn once more with all flags off, so this outline is
        // neither filled nor blended.
        if (frameWidth != 0 && fill.blendMode() == 1) {
            PegBrush outline = brush;
            outline.flags = 0;
            shownOn->rectangle(r, outline);
        }
        break;
    }
}

void CUIFWidget::drawBitmaps()
{
    CUIFVisualAspect* const aspect = currentVisualAspect();
    if (aspect == nullptr) {
        return;
    }
    const PegRect rect = getClientRect();
    // The contents share one rectangle: an item placed with the cut flag
    // leaves the items after it only the rest.
    PegRect remaining = rect;
    CUIFBitmapDescriptor* const background = aspect->findBackgroundBitmap();
    drawBitmap(this, background, nullptr, remaining, rect);
    cutPicture(background, nullptr, remaining);
    // Drawn between the two bitmaps, so the foreground and the texts lie over the content and the
    // background under it.
    drawContent();
    CUIFPresentationModel* const shown = model();
    IUIFBitmapProvider* fallback = nullptr;
    CUIFBitmapDescriptor* foreground = aspect->findForegroundBitmap();
    if (shown != nullptr && (foreground == nullptr || foreground->provider() == nullptr)) {
        fallback = shown->bitmapProvider();
        if (fallback != nullptr) {
            // Keeps the model's picture alive for both the drawing and the cutting, even if the
            // model drops it meanwhile.
            fallback->retain();
            // Makes an empty descriptor if there is none, because the drawing needs its placement.
            // The picture is not stored in it, so the next drawing asks the model again.
            foreground = aspect->foregroundBitmap();
        }
    }
    drawBitmap(this, foreground, fallback, remaining, rect);
    cutPicture(foreground, fallback, remaining);
    if (fallback != nullptr) {
        fallback->release();
    }
    drawTextDescriptors(aspect, remaining);
}

void CUIFWidget::drawTextDescriptors(CUIFVisualAspect* aspect, PegRect rect)
{
    CUIFPresentationModel* const shown = model();
    const CUIFTextDescriptor* const primary = aspect->findPrimaryText();
    if (primary != nullptr && primary->color().isUsed()) {
        IUIFTextProvider* const auxiliary = shown != nullptr ? shown->auxiliaryProvider() : nullptr;
        if (auxiliary != nullptr) {
            auxiliary->retain();
        }
        // The painter gets the address of this method's own copy of the rectangle, so the
        // secondary text is drawn in whatever the primary text leaves there.
        CUIFTextPainter::draw(primary, auxiliary, nullptr, rect, &rect);
        if (auxiliary != nullptr) {
            auxiliary->release();
        }
    }
    const CUIFTextDescriptor* const secondary = aspect->findSecondaryText();
    if (secondary != nullptr && secondary->color().isUsed()) {
        IUIFTextProvider* const text = shown != nullptr ? shown->textProvider() : nullptr;
        // The model's text comes before its number; the number is used only when there is no text
        // and showsModelNumber() agrees.
        IUIFNumericValueProvider* const number =
            (shown != nullptr && text == nullptr && showsModelNumber()) ? shown->numericValueProvider() : nullptr;
        if (text != nullptr) {
            text->retain();
        }
        if (number != nullptr) {
            number->retain();
        }
        if (text != nullptr || number != nullptr) {
            CUIFTextPainter::draw(secondary, text, number, rect);
        }
        if (text != nullptr) {
            text->release();
        }
        if (number != nullptr) {
            number->release();
        }
    }
}

// Turns the position inside the parent into screen coordinates with inclusive edges. With x 10,
// width 50 and a parent whose client area starts at 100, the widget runs from 110 to 159.
void CUIFWidget::updateRect()
{
    PegRect outer(m_x, m_y, m_x + m_width - 1, m_y + m_height - 1);
    if (PegThing* parent = getParent()) {
        const PegRect client = parent->getClientRect();
        outer = outer.shifted(client.left, client.top);
    }
    if (m_hiddenByVisibility) {
        // A right edge one below the left makes the rectangle empty while the top left corner
        // stays known.
        outer = PegRect(outer.left, outer.top, outer.left - 1, outer.top - 1);
    }
    setRect(outer);
}

// ---- observer sides ------------------------------------------------------

void CUIFWidget::collapse()
{
    m_hiddenByVisibility = true;
    // Taken before the resize: afterwards the clip is empty, and the area the widget leaves would
    // not be redrawn.
    const PegRect former = getClip();
    const PegRect& outer = getRect();
    resize(PegRect(outer.left, outer.top, outer.left - 1, outer.top - 1));
    if (isShown()) {
        runHideActions();
        addDirtyRect(former);
    }
}

void CUIFWidget::expand()
{
    m_hiddenByVisibility = false;
    const PegRect& outer = getRect();
    // The empty rectangle has kept its top left corner, so the full size can be laid out from
    // there.
    resize(PegRect(outer.left, outer.top, outer.left + m_width - 1, outer.top + m_height - 1));
    if (isShown()) {
        runShowActions();
        addDirtyRect(getClip());
    }
}

void CUIFWidget::modelChanged()
{
    // A change off screen needs no work, because kShow looks at the visibility afresh.
    if (!isShown()) {
        return;
    }
    if (isVisible()) {
        if (m_feedbackTime != 0) {
            killTimer(kFeedbackTimer);
            // Each change restarts the feedback. With a time of 200, or -200 if feedback is
            // already running, the timer is set for 200 ms and the field becomes -200; the tick
            // turns it back to 200. A time of 0 means no feedback.
            m_feedbackTime = std::abs(m_feedbackTime);
            const std::int32_t ticks = ticksOf(m_feedbackTime);
            setTimer(kFeedbackTimer, ticks, ticks);
            m_feedbackTime = -m_feedbackTime;
        }
        if (m_hiddenByVisibility) {
            expand();
            // expand() has already marked the area, as collapse() does below, so no refresh
            // follows.
            return;
        }
    } else if (!m_hiddenByVisibility) {
        collapse();
        return;
    } else {
        // Still hidden as before, so the rectangle must still be the empty one that collapse() or
        // kShow gave it.
        VXK_CHECK(getRect().isEmpty(), kCUIFWidgetSource, kAssertHiddenNotEmpty);
    }
    refresh(false);
}

void CUIFWidget::modelChangedIn(const IUIFChangedArea& area)
{
    if (!isShown()) {
        return;
    }
    // Redrawing a part is enough only when the rest looks the same. Feedback changes the whole
    // look and a change of visibility changes the rectangle, so both take the full path.
    if (m_feedbackTime != 0 || m_hiddenByVisibility || !isVisible()) {
        modelChanged();
        return;
    }
    addDirtyRect(area.changedIn(*this).intersect(getClip()));
}

void CUIFWidget::bitmapChanged(IUIFBitmapProvider* /*provider*/)
{
    refresh(false);
}

bool CUIFWidget::allowsPlayPause(IUIFBitmapProvider* /*provider*/)
{
    // The decision rests on the widget's name alone: two reserved names opt out, and a widget
    // without a name takes part.
    if (m_name == nullptr) {
        return true;
    }
    const std::string_view name(m_name);
    return name != "_background" && name != "_noPlayPauseDecoration";
}

// ---- aspects -------------------------------------------------------------

CUIFVisualAspect* CUIFWidget::findVisualAspect(std::int32_t number) const
{
    for (CUIFVisualAspect* aspect : m_aspects) {
        if (static_cast<std::int32_t>(aspect->stateNumber()) == number) {
            return aspect;
        }
    }
    return nullptr;
}

// Finds the aspect for a state or makes one and keeps it. State 1 is derived from 0 and 3 from 2;
// state 5 comes from 4, else it borrows an existing 1, else it is derived from 0. Any other number
// gets an empty aspect. The widget holds the result; the caller gets no reference.
CUIFVisualAspect* CUIFWidget::visualAspect(std::int32_t number)
{
    if (CUIFVisualAspect* existing = findVisualAspect(number)) {
        return existing;
    }
    std::int32_t base = -1;
    switch (number) {
    case 3:
        base = 2;
        break;
    case 5:
        if (findVisualAspect(4) != nullptr) {
            base = 4;
        } else if (CUIFVisualAspect* disabled = findVisualAspect(1)) {
            // This is the aspect of state 1 itself, so a change the caller makes for state 5 also
            // shows in state 1.
            return disabled;
        } else {
            base = 0;
        }
        break;
    case 1:
        base = 0;
        break;
    default:
        break;
    }
    CUIFVisualAspect* made = nullptr;
    CUIFVisualAspect* const source = base >= 0 ? findVisualAspect(base) : nullptr;
    // A missing base leaves nothing to copy: asking for 3 without an aspect 2 gives an empty
    // aspect numbered 3.
    if (source == nullptr) {
        made = new CUIFVisualAspect(static_cast<std::uint32_t>(number));
    } else {
        // The copy has descriptors of its own, so greying its pictures below does not touch the
        // base.
        made = new CUIFVisualAspect(*source);
        made->setStateNumber(static_cast<std::uint32_t>(number));
        if (made->frameStyle() == 4) {
            made->setFrameStyle(5);
        }
        // Only a disabled look taken from state 0 loses its fill; 3 derived from 2 and 5 derived
        // from 4 keep theirs.
        if (number == 1 || (number == 5 && base == 0)) {
            made->fillColor().setUsed(false);
        }
        // Only the pictures the copy holds are dimmed: a slot the base leaves
        // empty stays empty, so a model's picture never appears there.
        for (CUIFBitmapDescriptor* copied : {made->findBackgroundBitmap(), made->findForegroundBitmap()}) {
            if (copied != nullptr) {
                copied->setDrawMode(kGreyedDrawMode);
            }
        }
    }
    addVisualAspect(made);
    return made;
}

// Prefers the exact aspect, then derives one for a disabled state, then falls back. Pressed and
// selected without an aspect 4 gives aspect 2 if there is one, else 0. The result is null when the
// widget has no aspect that fits.
CUIFVisualAspect* CUIFWidget::currentVisualAspect()
{
    const std::int32_t number = stateNumber();
    if (CUIFVisualAspect* exact = findVisualAspect(number)) {
        return exact;
    }
    if (number == 1 || number == 3 || number == 5) {
        // The derived aspect joins the list, so it is made once and found as an exact match from
        // then on.
        if (CUIFVisualAspect* derived = visualAspect(number)) {
            return derived;
        }
    }
    if (isSelected()) {
        if (CUIFVisualAspect* selected = findVisualAspect(2)) {
            return selected;
        }
    }
    return findVisualAspect(0);
}

// ---- actions -------------------------------------------------------------

void CUIFWidget::addClickAction(IUIFActionCB* action)
{
    addUnique(m_clickActions, action);
}

void CUIFWidget::addGestureAction(IUIFActionGestureCB* action)
{
    addUnique(m_gestureActions, action);
}

void CUIFWidget::addHideAction(IUIFActionCB* action)
{
    addUnique(m_hideActions, action);
}

void CUIFWidget::addPressPositionAction(IUIFActionPosCB* action)
{
    addUnique(m_pressActions, action);
}

void CUIFWidget::addReleasePositionAction(IUIFActionPosCB* action)
{
    addUnique(m_releaseActions, action);
}

void CUIFWidget::addPointerMoveAction(IUIFActionPosCB* action)
{
    addUnique(m_pointerMoveActions, action);
}

void CUIFWidget::addShowAction(IUIFActionCB* action)
{
    addUnique(m_showActions, action);
}

void CUIFWidget::addPressAction(IUIFActionCB* action)
{
    if (action != nullptr) {
        // Each call makes a new adapter, so the test for duplicates does not see the same action
        // again: added twice, it runs twice per press.
        addUnique(m_pressActions, static_cast<IUIFActionPosCB*>(new CUIFActionPosToActionCB(action)));
    }
}

void CUIFWidget::addReleaseAction(IUIFActionCB* action)
{
    if (action != nullptr) {
        addUnique(m_releaseActions, static_cast<IUIFActionPosCB*>(new CUIFActionPosToActionCB(action)));
    }
}

void CUIFWidget::runClickActions()
{
    runEach(m_clickActions, [this](IUIFActionCB* action) { action->execute(this); });
}

void CUIFWidget::runHideActions()
{
    runEach(m_hideActions, [this](IUIFActionCB* action) { action->execute(this); });
}

void CUIFWidget::runShowActions()
{
    runEach(m_showActions, [this](IUIFActionCB* action) { action->execute(this); });
}

void CUIFWidget::runPressActions(std::int32_t x, std::int32_t y)
{
    // Only position and pressed mark are filled in; the movement fields keep their defaults.
    SUIFPointerRecord record;
    record.x = x;
    record.y = y;
    record.pressed = 1;
    runEach(m_pressActions, [&](IUIFActionPosCB* action) { action->execute(this, record); });
}

void CUIFWidget::runReleaseActions(std::int32_t x, std::int32_t y)
{
    SUIFPointerRecord record;
    record.x = x;
    record.y = y;
    record.pressed = 0;
    runEach(m_releaseActions, [&](IUIFActionPosCB* action) { action->execute(this, record); });
}

void CUIFWidget::runPointerMoveActions(const SUIFPointerRecord& record)
{
    runEach(m_pointerMoveActions, [&](IUIFActionPosCB* action) { action->execute(this, record); });
}

void CUIFWidget::runGestureActions(const SUIFGestureRecord& record)
{
    runEach(m_gestureActions, [&](IUIFActionGestureCB* action) { action->execute(this, record); });
}

// ---- models and helpers --------------------------------------------------

void CUIFWidget::setVisibleModel(CUIFPresentationModel* visibleModel)
{
    if (visibleModel == m_visibleModel) {
        return;
    }
    if (m_visibleModel != nullptr) {
        // The observer is taken off while the old model is still held, and put on the new one only
        // after that is held.
        m_visibleModel->removeObserver(this);
    }
    replaceHeld(m_visibleModel, visibleModel);
    if (m_visibleModel != nullptr) {
        m_visibleModel->addObserver(this);
    }
    if (isShown()) {
        // The new model may hide or reveal the widget, so a shown one adapts at once; one off
        // screen does so at its next kShow.
        modelChanged();
    }
}

bool CUIFWidget::hiddenByVisibleModel()
{
    return m_visibleModel != nullptr && !m_visibleModel->isVisible();
}

// Stops the former timed action first, as others may still hold it. The new one does not run yet:
// its execute() starts the timer. The widget keeps the reference to the returned object.
CUIFWidget::CActionTimed* CUIFWidget::setTimedAction(std::int32_t delayMs, std::int32_t periodMs, IUIFActionCB* action)
{
    if (m_timedAction != nullptr) {
        m_timedAction->stop();
    }
    replaceHeld(m_timedAction, new CActionTimed(delayMs, periodMs, action));
    return m_timedAction;
}

void CUIFWidget::setTextProvider(IUIFTextProvider* provider)
{
    for (CUIFVisualAspect* aspect : m_aspects) {
        // Reaches only the aspects that exist now and gives each a primary text if it has none.
        // Aspects derived later copy the provider from their base.
        aspect->primaryText()->setTextProvider(provider);
    }
}

void CUIFWidget::centreOn(CUIFWidget* other)
{
    if (other == nullptr) {
        return;
    }
    const PegRect& theirs = other->getRect();
    const PegRect& mine = getRect();
    // With the other widget 100 wide at left 40 and this one 60 wide, x is 20 and the new left
    // edge 60. A wider widget gets a negative offset and sticks out evenly on both sides.
    const int x = (theirs.width() - mine.width()) / 2;
    const int y = (theirs.height() - mine.height()) / 2;
    // The stored position is counted from the other widget's corner, while the rectangle below is
    // in screen coordinates.
    setPosition(PegPoint{static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)});
    resize(mine.shifted(theirs.left + x - mine.left, theirs.top + y - mine.top));
}

void CUIFWidget::simulateClick(CUIFWidget* widget)
{
    if (widget == nullptr || !widget->isShown()) {
        return;
    }
    CUIFPresentationModel* const shown = widget->model();
    // A widget a user could not press gets no simulated press either.
    if (shown == nullptr || !shown->isVisible() || !shown->isEnabled()) {
        return;
    }
    const PegRect client = widget->getClientRect();
    PegMessage press(PegMsg::kPointerDown, widget);
    press.point = PegPoint{client.left, client.top};
    press.data = 1;
    // The press is handled before this call returns, while the release waits in the queue and
    // follows in a later turn, in the order of a real click.
    widget->message(press);
    if (PegMessageQueue* queue = messageQueue()) {
        PegMessage release(PegMsg::kPointerUp);
        release.point = press.point;
        queue->post(release);
    }
}

bool CUIFWidget::showHtmlPage(const char* path)
{
    constexpr std::int16_t kFramedInset = 3;
    constexpr std::uint32_t kMinInsetFrameStyle = 2;
    addStatus(kStatusOrdered);
    const CUIFVisualAspect* const aspect = currentVisualAspect();
    // A framed widget leaves three pixels free on every side: with a width of 100 the panel starts
    // at 3 and is 94 wide.
    const std::int16_t inset = aspect != nullptr && aspect->frameStyle() >= kMinInsetFrameStyle ? kFramedInset : 0;
    auto* panel = new CUIFHTMLPanel(inset, inset, static_cast<std::int16_t>(m_width - 2 * inset),
                                    static_cast<std::int16_t>(m_height - 2 * inset));
    add(panel, true);
    // The panel is a child before the page is loaded and stays one whatever the result is.
    return panel->loadPage(path, true);
}

void CUIFWidget::updateRects()
{
    // The parent goes first, because each child's rectangle is worked out from its parent's client
    // area.
    updateRect();
    for (PegThing* child = getFirstChild(); child != nullptr; child = child->getNext()) {
        if (CUIFWidget* widget = asWidget(child)) {
            widget->updateRects();
        }
    }
}

CUIFWidget* CUIFWidget::parentWidget() const
{
    return asWidget(getParent());
}

CUIFWidget* CUIFWidget::asWidget(PegThing* thing)
{
    // Only the type mark makes the cast below valid, so no class outside CUIFWidget's family may
    // carry kTypeWidget.
    if (thing == nullptr || thing->getType() != kTypeWidget) {
        return nullptr;
    }
    return static_cast<CUIFWidget*>(thing);
}

// ---- process-wide --------------------------------------------------------

namespace {

std::int64_t pixelsOf(const PegRect& rect)
{
    // Counted in 64 bits so that the product and the sums made from it cannot overflow.
    return rect.isEmpty() ? 0 : static_cast<std::int64_t>(rect.width()) * rect.height();
}

}  // namespace

void CUIFWidget::addDirtyRect(const PegRect& rect)
{
    if (rect.isEmpty()) {
        return;
    }
    // redrawDirtyRegion() resets only the count and leaves s_dirty as it was, so the first
    // rectangle of a new region has to overwrite it.
    s_dirty = hasDirtyRect() ? s_dirty.unite(rect) : rect;
    // Changes far apart (a needle mark and a gauge across the panel) stay
    // apart: one rectangle around both would redraw everything between them.
    // A rectangle that costs no more pixels joined than apart is joined, and
    // the joined one may then take in others.
    PegRect added = rect;
    for (std::size_t i = 0; i < s_dirtyCount;) {
        const PegRect joined = s_dirtyRects[i].unite(added);
        // Two areas of 10 by 10 side by side join, as 200 pixels cost no more than 100 and 100.
        // With a gap of 10 between them the joined area has 300, so they stay apart.
        if (pixelsOf(joined) <= pixelsOf(s_dirtyRects[i]) + pixelsOf(added)) {
            added = joined;
            // The last entry fills the gap, and the search starts over because the larger
            // rectangle may now take in one that was passed before. It ends, since each join
            // shortens the list.
            s_dirtyRects[i] = s_dirtyRects[--s_dirtyCount];
            i = 0;
        } else {
            ++i;
        }
    }
    if (s_dirtyCount < kMaxDirtyRects) {
        s_dirtyRects[s_dirtyCount++] = added;
        return;
    }
    // All places taken: the rectangle that grows least takes it.
    std::size_t best = 0;
    std::int64_t bestGrowth = 0;
    for (std::size_t i = 0; i < s_dirtyCount; ++i) {
        const std::int64_t growth = pixelsOf(s_dirtyRects[i].unite(added)) - pixelsOf(s_dirtyRects[i]);
        if (i == 0 || growth < bestGrowth) {
            best = i;
            bestGrowth = growth;
        }
    }
    // The grown rectangle is not compared with the others again; an overlap only means that some
    // pixels are covered twice.
    s_dirtyRects[best] = s_dirtyRects[best].unite(added);
}

void CUIFWidget::redrawDirtyRegion()
{
    if (!hasDirtyRect()) {
        return;
    }
    // A copy: drawing may already add to the next region.
    const std::array<PegRect, kMaxDirtyRects> parts = s_dirtyRects;
    const std::size_t count = s_dirtyCount;
    // Reset before the drawing, as a reset afterwards would also wipe out what the drawing itself
    // has marked.
    s_dirtyCount = 0;
    if (PegPresentationManager* const root = presentation()) {
        root->redraw(std::span<const PegRect>(parts.data(), count));
    }
}

void CUIFWidget::addClickListener(IUIFActionCB* action)
{
    addUnique(s_clickListeners, action);
}

void CUIFWidget::removeClickListener(IUIFActionCB* action)
{
    removeHeld(s_clickListeners, action);
}

void CUIFWidget::notifyClickListeners(CUIFWidget* widget)
{
    // Listeners are told which widget it was, so one listener can serve the whole process.
    runEach(s_clickListeners, [widget](IUIFActionCB* action) { action->execute(widget); });
}

}  // namespace UIF
