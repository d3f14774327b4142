/*
 * Turns an offset, a duration and a curve number into a list of points and walks it one timer
 * message at a time. `execute` builds the path and posts a start message; `start` takes the first
 * step, the timer the later ones, and `finish` clears the state before it runs the end action.
 * `step` applies the difference between neighbouring points to the widget, or reports it to the
 * position action. The model wrapper delays a value with this chain: its exit fader's end action
 * writes the value into the inner model.
 */
#include "UIF/CUIFFader.h"

#include "OSSI/Assert.h"

#include "kit/L32Screen.h"
#include "kit/PegMessageQueue.h"
#include "kit/PegPresentationManager.h"

#include <cmath>

namespace UIF {

namespace {

constexpr const char* kCUIFFaderSource = "CUIFFader";
constexpr std::int32_t kAssertNoWidget = 1;
constexpr std::int32_t kAssertNoModel = 2;
constexpr std::uint16_t kFaderStyle = 1;

}  // namespace

// ---- the wrapper model -----------------------------------------------------

void CUIFFader::CModel::CActionApply::execute(CUIFWidget* /*widget*/)
{
    // Null after `detach`: a fader can keep this action longer than the model lives, and running
    // it then changes nothing.
    if (m_model != nullptr) {
        m_model->innerModel()->setValue(m_value);
    }
}

CUIFFader::CModel::CActionRegisterExitValueFader::CActionRegisterExitValueFader(CModel* model, CUIFFader* fader)
{
    VXK_CHECK(model != nullptr, kCUIFFaderSource, kAssertNoModel);
    replaceHeld(m_model, model);
    replaceHeld(m_fader, fader);
}

CUIFFader::CModel::CActionRegisterExitValueFader::~CActionRegisterExitValueFader()
{
    replaceHeld(m_fader, static_cast<CUIFFader*>(nullptr));
    replaceHeld(m_model, static_cast<CModel*>(nullptr));
}

void CUIFFader::CModel::CActionRegisterExitValueFader::execute(CUIFWidget* /*widget*/)
{
    if (m_model != nullptr) {
        m_model->setExitFader(m_fader);
    }
}

CUIFFader::CModel::CModel(CUIFValueModel* model)
{
    replaceHeld(m_inner, model != nullptr ? model : static_cast<CUIFValueModel*>(new CUIFDefaultValueModel));
    m_inner->addObserver(this);
}

CUIFFader::CModel::~CModel()
{
    // The exit fader may live on with the pending action as its end action, so the action loses
    // its model pointer first.
    if (m_pending != nullptr) {
        m_pending->detach();
        replaceHeld(m_pending, static_cast<CActionApply*>(nullptr));
    }
    setExitFader(nullptr);
    // Must come before the inner model is let go: other holders can keep that model alive, and it
    // would notify a destroyed wrapper.
    m_inner->removeObserver(this);
    replaceHeld(m_inner, static_cast<CUIFValueModel*>(nullptr));
}

void CUIFFader::CModel::setExitFader(CUIFFader* fader)
{
    replaceHeld(m_exitFader, fader);
}

// Asking for the value already in force only notifies or, with a repeat value set, asks for that
// one instead. With value 3 and repeat value 0, `setValue(3)` becomes `setValue(0)`; the inner
// call cannot branch there again, because 0 differs from the current 3. A negative repeat value
// switches this off.
void CUIFFader::CModel::setValue(float value)
{
    if (value == this->value()) {
        if (m_repeatValue >= 0.0f && m_repeatValue != value) {
            setValue(m_repeatValue);
        } else {
            notifyObservers();
        }
        return;
    }
    if (m_exitFader == nullptr) {
        m_inner->setValue(value);
        return;
    }
    // The action does not hold the model (the model holds the fader, the
    // fader its end action); the model detaches it when it goes first.
    CUIFFader* const fader = m_exitFader;
    fader->retain();
    // A former exit fader may still carry the old action; detached, it can no longer write its
    // outdated value.
    if (m_pending != nullptr) {
        m_pending->detach();
    }
    replaceHeld(m_pending, new CActionApply(value, this));
    fader->setEndAction(m_pending);
    // Starting ends a running fade first, which now applies the new value at
    // once: the value asked for before is never applied.
    fader->execute(nullptr);
    fader->release();
}

// ---- the fader -------------------------------------------------------------

CUIFFader::CUIFFader(CUIFWidget* widget, std::int32_t direction, std::int32_t offsetX, std::int32_t offsetY,
                     std::int32_t curve, std::int32_t durationMs, IUIFActionCB* endAction, std::int32_t snapshotMode)
    : m_curve(curve),
      m_offsetX(offsetX),
      m_offsetY(offsetY),
      m_direction(direction),
      m_snapshotMode(snapshotMode),
      m_duration(durationMs),
      m_target(widget)
{
    VXK_CHECK(widget != nullptr, kCUIFFaderSource, kAssertNoWidget);
    setStyle(kFaderStyle);
    replaceHeld(m_endAction, endAction);
}

CUIFFader::CUIFFader(std::int32_t direction, std::int32_t baseX, std::int32_t baseY, std::int32_t offsetX,
                     std::int32_t offsetY, std::int32_t curve, std::int32_t durationMs, IUIFActionPosCB* positionAction,
                     IUIFActionCB* endAction)
    : m_curve(curve),
      m_offsetX(offsetX),
      m_offsetY(offsetY),
      m_direction(direction),
      m_baseX(baseX),
      m_baseY(baseY),
      m_duration(durationMs)
{
    // `m_target` stays null in this form, which is what the other methods test to choose between
    // moving a widget and reporting positions.
    setStyle(kFaderStyle);
    replaceHeld(m_endAction, endAction);
    replaceHeld(m_positionAction, positionAction);
}

CUIFFader::~CUIFFader()
{
    // Stops the timer without running the end action, unlike `finishNow`. While a picture exists
    // the widget is still dereferenced here, so it must not be destroyed first.
    clearFade();
    replaceHeld(m_endAction, static_cast<IUIFActionCB*>(nullptr));
    replaceHeld(m_positionAction, static_cast<IUIFActionPosCB*>(nullptr));
}

void CUIFFader::setEndAction(IUIFActionCB* action)
{
    replaceHeld(m_endAction, action);
}

// `h` is the share of the steps done. Curves 4, 7, 10 and 13 join two halves at 0.5: curve 4 gives
// 0.125 at 0.25, 0.5 at 0.5 and 0.875 at 0.75. The exponential curves miss an end slightly: curve
// 1 reaches only 1 - 1/1024 at `h` = 1, and curve 12 starts at 1/1024.
double CUIFFader::ease(std::int32_t curve, double h)
{
    const double m = 2.0 * h;
    switch (curve) {
    case 0:
        return h;
    case 1:
    case 11:
        return 1.0 - std::pow(2.0, -10.0 * h);
    case 2:
        return -h * (h - 2.0);
    case 3:
        return h * h;
    case 4:
        return m < 1.0 ? m * m / 2.0 : -((m - 1.0) * (m - 3.0) - 1.0) / 2.0;
    case 5:
        return std::pow(h - 1.0, 3) + 1.0;
    case 6:
        return h * h * h;
    case 7:
        return m < 1.0 ? m * m * m / 2.0 : (std::pow(m - 2.0, 3) + 2.0) / 2.0;
    case 8:
        return 1.0 - std::pow(h - 1.0, 4);
    case 9:
        return std::pow(h, 4);
    case 10:
        return m < 1.0 ? std::pow(m, 4) / 2.0 : -(std::pow(m - 2.0, 4) - 2.0) / 2.0;
    case 12:
        return std::pow(2.0, 10.0 * (h - 1.0));
    case 13:
        return m < 1.0 ? std::pow(2.0, 10.0 * (m - 1.0)) / 2.0 : (2.0 - std::pow(2.0, -10.0 * (m - 1.0))) / 2.0;
    default:
        return -1.0;
    }
}

std::vector<CUIFFader::SPoint> CUIFFader::buildPath(std::int32_t direction, std::int32_t offsetX, std::int32_t offsetY,
                                                    std::int32_t curve, std::int32_t durationMs)
{
    SPoint start;
    SPoint end;
    if (direction == 0) {
        start = SPoint{offsetX, offsetY};
    } else if (direction == 1) {
        end = SPoint{offsetX, offsetY};
    }
    std::vector<SPoint> path;
    std::int32_t steps = durationMs / kStepMs;
    // A negative duration counts as one step; a negative count would ask `reserve` for a huge size
    // and leave the path empty.
    if (durationMs < 0) {
        steps = 1;
    }
    if (steps == 0) {
        path.push_back(end);
        return path;
    }
    const double dx = end.x - start.x;
    const double dy = end.y - start.y;
    path.reserve(static_cast<std::size_t>(steps) + 2);
    // Direction 0, offset 100, 200 ms and curve 0 give 4 steps and the x values 100, 75, 50, 25,
    // 0.
    for (std::int32_t i = 0; i <= steps; ++i) {
        if (curve == 0) {
            path.push_back(SPoint{start.x + static_cast<std::int32_t>(std::trunc(dx / steps * i)),
                                  start.y + static_cast<std::int32_t>(std::trunc(dy / steps * i))});
            continue;
        }
        const double f = ease(curve, static_cast<double>(i) / steps);
        if (f < 0.0 && (curve < 0 || curve > 13)) {
            path.push_back(SPoint{});
            continue;
        }
        path.push_back(SPoint{static_cast<std::int32_t>(std::trunc(start.x + dx * f)),
                              static_cast<std::int32_t>(std::trunc(start.y + dy * f))});
    }
    // A curve that stops short can miss the end: direction 1, offset 100, 200 ms and curve 1 give
    // 0, 82, 96, 99, 99, and 100 is added here.
    if (!(path.back() == end)) {
        path.push_back(end);
    }
    return path;
}

void CUIFFader::clearFade()
{
    m_running = 0;
    m_startPending = 0;
    killTimer(kFaderTimer);
    m_path.clear();
    m_stepIndex = 0;
    // The widget points at the bitmap inside the capture, so it lets go before the capture is
    // destroyed.
    removeSnapshot();
    m_snapshot.reset();
}

void CUIFFader::execute(CUIFWidget* /*widget*/)
{
    finishNow();
    clearFade();
    m_path = buildPath(m_direction, m_offsetX, m_offsetY, m_curve, m_duration);
    if (PegMessageQueue* queue = messageQueue()) {
        queue->post(PegMessage(kStartMessage, this));
    }
    // The fade counts as running from here, not from its first step: `finishNow` before the start
    // message arrives still runs the end action, and the late message is then ignored.
    m_startPending = 1;
    m_running = 1;
}

void CUIFFader::finishNow()
{
    if (m_running != 0) {
        finish();
    }
}

int CUIFFader::message(const PegMessage& message)
{
    if (message.type == kStartMessage) {
        start();
    } else if (message.type == PegMsg::kTimer && message.data == kFaderTimer && m_running != 0) {
        if (step()) {
            finish();
        }
    }
    return 1;
}

bool CUIFFader::ancestorDrawnFromSnapshot() const
{
    for (PegThing* up = m_target->getParent(); up != nullptr && up->getType() == kTypeWidget; up = up->getParent()) {
        if (static_cast<CUIFWidget*>(up)->snapshot() != nullptr) {
            return true;
        }
    }
    return false;
}

void CUIFFader::start()
{
    // Only the start of the latest `execute` counts: a fade finished or
    // started again meanwhile left its start message queued.
    if (m_running == 0 || m_startPending == 0) {
        return;
    }
    m_startPending = 0;
    // Inside an ancestor that is drawn from a picture the fade is dropped: no step and no end
    // action.
    if (m_target != nullptr && ancestorDrawnFromSnapshot()) {
        m_running = 0;
        return;
    }
    bool done = true;
    if (m_target == nullptr || m_target->isShown()) {
        done = step();
    }
    if (!done) {
        m_running = 1;
        setTimer(kFaderTimer, 1, 1);
    } else {
        finish();
    }
}

bool CUIFFader::snapshotWanted() const
{
    return m_snapshotMode == kSnapshotAlways ||
           (m_snapshotMode == kSnapshotAutomatic && m_direction == 0 && m_target->width() > kAutomaticSnapshotWidth);
}

void CUIFFader::moveTarget(std::int32_t dx, std::int32_t dy)
{
    // The clip is marked before and after the move, so that both the place left and the place
    // reached are redrawn.
    CUIFWidget::addDirtyRect(m_target->getClip());
    m_target->resize(m_target->getRect().shifted(dx, dy));
    for (PegThing* child = m_target->getFirstChild(); child != nullptr; child = child->getNext()) {
        if (CUIFWidget* widget = CUIFWidget::asWidget(child)) {
            widget->updateRects();
        }
    }
    CUIFWidget::addDirtyRect(m_target->getClip());
}

bool CUIFFader::step()
{
    if (m_stepIndex >= m_path.size()) {
        return true;
    }
    const SPoint point = m_path[m_stepIndex];
    // The first move is measured from home, so the widget must be there when the fade begins. The
    // path 100, 75, 50 gives the moves +100, -25, -25.
    const SPoint previous = m_stepIndex == 0 ? SPoint{} : m_path[m_stepIndex - 1];
    const std::int32_t dx = point.x - previous.x;
    const std::int32_t dy = point.y - previous.y;
    bool captured = false;
    if (m_target != nullptr) {
        if (!m_target->isShown()) {
            removeSnapshot();
            return true;
        }
        L32Screen* const shownOn = screen();
        const PegRect clip = m_target->getClip();
        const bool snapshotNow =
            snapshotWanted() && m_target->snapshot() == nullptr && !clip.isEmpty() && shownOn != nullptr;
        if (snapshotNow) {
            // One drawing pass around the snapshot and the first move: the
            // widget drawn at home for its snapshot is never shown, or a
            // touch could come for a view already seen that has just moved
            // away again.
            shownOn->beginDraw();
            shownOn->invalidate(clip);
            // Draws the widget now, so that the capture gets current pixels; this has to precede
            // `moveTarget`, while the widget still lies in `clip`.
            if (PegPresentationManager* root = presentation()) {
                root->redraw();
            }
            if (m_snapshot == nullptr) {
                m_snapshot = std::make_unique<PegCapture>();
            }
            if (shownOn->captureDrawn(*m_snapshot, clip)) {
                m_target->setSnapshot(&m_snapshot->picture.bitmap());
                captured = true;
            }
        }
        moveTarget(dx, dy);
        if (captured) {
            CUIFWidget::redrawDirtyRegion();
        }
        if (snapshotNow) {
            shownOn->endDraw();
        }
    } else if (m_positionAction != nullptr) {
        SUIFPointerRecord record;
        record.x = m_baseX + point.x;
        record.y = m_baseY + point.y;
        record.moveX = dx;
        record.moveY = dy;
        IUIFActionPosCB* const action = m_positionAction;
        action->retain();
        action->execute(nullptr, record);
        action->release();
    }
    ++m_stepIndex;
    if (m_stepIndex < m_path.size()) {
        return false;
    }
    const bool hadSnapshot = m_target != nullptr && m_target->snapshot() != nullptr;
    removeSnapshot();
    if (hadSnapshot && m_direction == 0 && dx == 0 && dy == 0) {
        m_target->refresh(false);
    }
    // A picture taken in this very step keeps the fade open for one more tick; the next call finds
    // the path used up and answers true. A path of one point, as for 40 ms, can end this way.
    return !captured;
}

void CUIFFader::removeSnapshot()
{
    // Only this fader's own bitmap is taken off; a picture set by someone else stays.
    if (m_target != nullptr && m_snapshot != nullptr && m_target->snapshot() == &m_snapshot->picture.bitmap()) {
        m_target->setSnapshot(nullptr);
    }
}

void CUIFFader::finish()
{
    if (m_running == 0) {
        return;
    }
    if (m_target != nullptr) {
        removeSnapshot();
        if (m_direction == 0) {
            // A fade ended early leaves the widget somewhere on its path; `updateRects` works its
            // rectangle out again, and a redraw is asked for only if that changed it.
            const PegRect former = m_target->getClip();
            const PegRect before = m_target->getRect();
            m_target->updateRects();
            if (!(before == m_target->getRect())) {
                CUIFWidget::addDirtyRect(former);
                CUIFWidget::addDirtyRect(m_target->getClip());
                m_target->invalidate();
            }
        }
    }
    // Comes before the action, so that an action which calls `execute` on this fader finds it idle
    // instead of finishing it a second time.
    clearFade();
    m_running = 0;
    killTimer(kFaderTimer);
    if (m_endAction != nullptr) {
        IUIFActionCB* const action = m_endAction;
        // The action may be replaced through `setEndAction` while it runs; the extra hold keeps it
        // alive until it returns.
        action->retain();
        action->execute(m_target);
        action->release();
    }
}

}  // namespace UIF
