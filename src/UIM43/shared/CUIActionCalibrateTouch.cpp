/*
 * Runs the touch calibration dialogue on the screen and reports its outcome to the run mode. A
 * request enters through run(), which queues an event; the states then call back into this object
 * to open the window, show the points in turn and ask for the verdict. The touch control answers
 * through two callbacks, which queue events as well, so its answers reach the states in turn with
 * the other events. The steps share m_service, m_window and m_failureBox, and each of these may be
 * null. Both the normal end and a terminate take the calibration window off the screen.
 */
#include "UIM43/shared/CUIActionCalibrateTouch.h"

#include "UIM43/shared/CUIWinRoot.h"
#include "UIM43/shared/UIM43Events.h"

#include "UICUtil/CUIAudioOutputDevice.h"

#include "OSSI/Assert.h"
#include "PDCI/ITouchCalibrationService.h"
#include "PDCI/ITouchControlMGR.h"
#include "TCSI/COutsideDoor.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"
#include "UICI/CUIConfirmationToken.h"
#include "UICI/CUIParameters.h"
#include "UICI/IMIEMapAction.h"
#include "UICI/IUIWinAdapter.h"
#include "UUII/IUUIMGR.h"
#include "kit/L32Screen.h"
#include "kit/PegMessageQueue.h"
#include "kit/PegMessageWindow.h"
#include "kit/PegPresentationManager.h"

#include <array>
#include <utility>

namespace UIM43 {

namespace {

constexpr const char* kCUIActionCalibrateTouchSource = "CUIActionCalibrateTouch";
// The kLine values go through raise() to VXK_CHECK together with the source name above, so a
// failed check tells which event could not be queued.
constexpr std::int32_t kLineTerminate = 253;
constexpr std::int32_t kLinePointDone = 224;
constexpr std::int32_t kLinePointFailed = 228;
constexpr std::int32_t kLineDone = 211;
constexpr std::int32_t kLineFailed = 215;
constexpr std::int32_t kFeedbackKind = 0;

constexpr std::uint8_t kClear = 255;
constexpr std::int32_t kMarkSide = CUIActionCalibrateTouch::kMarkSize;

// The calibration mark: a fingertip target, 8 bits per pixel, palette index
// 255 transparent. Made at compile time and kept as raw pixels.
constexpr std::array<std::uint8_t, kMarkSide * kMarkSide> makeMark()
{
    std::array<std::uint8_t, kMarkSide * kMarkSide> pixels{};
    constexpr std::int32_t centre2 = kMarkSide - 1;  // twice the centre, so halves stay whole
    for (std::int32_t y = 0; y < kMarkSide; ++y) {
        for (std::int32_t x = 0; x < kMarkSide; ++x) {
            // Distances are doubled like the centre, so r2 is four times the squared radius and
            // each limit below carries a factor of 4. With centre2 = 21, pixel (10, 10) gives dx =
            // dy = -1 and r2 = 2, index 1; pixel (4, 10) gives 169 + 1 = 170, within 196, index 2;
            // pixel (0, 10) gives 442, above 400, and stays clear.
            const std::int32_t dx = 2 * x - centre2;
            const std::int32_t dy = 2 * y - centre2;
            const std::int32_t r2 = dx * dx + dy * dy;
            std::uint8_t index = kClear;
            if (r2 <= 4 * 4 * 4) {
                index = 1;
            } else if (r2 <= 7 * 7 * 4) {
                index = 2;
            } else if (r2 <= 10 * 10 * 4) {
                index = 0;
            }
            pixels[static_cast<std::size_t>(y * kMarkSide + x)] = index;
        }
    }
    return pixels;
}

constexpr std::array<std::uint8_t, kMarkSide* kMarkSide> kMarkPixels = makeMark();
// Indexed by the values makeMark() writes: a red core (1), a white ring (2) and a black rim (0).
// kClear has no entry here, so drawMark() must skip it before the lookup.
constexpr PegColor kMarkPalette[] = {pegRgb(0, 0, 0), pegRgb(200, 0, 0), pegRgb(255, 255, 255)};
constexpr PegColor kBlack = pegRgb(0, 0, 0);

void drawMark(L32Screen& screen, std::int32_t left, std::int32_t top)
{
    for (std::int32_t y = 0; y < kMarkSide; ++y) {
        for (std::int32_t x = 0; x < kMarkSide; ++x) {
            const std::uint8_t index = kMarkPixels[static_cast<std::size_t>(y * kMarkSide + x)];
            if (index != kClear) {
                screen.line(left + x, top + y, left + x, top + y, kMarkPalette[index]);
            }
        }
    }
}

void postRedrawAll()
{
    // The redraw is queued instead of done here, so it happens after the caller has finished.
    // Without a queue or presentation manager nothing is posted.
    PegMessageQueue* const queue = PegThing::messageQueue();
    PegPresentationManager* const presentation = PegThing::presentation();
    if (queue != nullptr && presentation != nullptr) {
        queue->post(PegMessage(PegMsg::kDraw, presentation));
    }
}

void runOnce(UICI::IUIAction* action)
{
    if (action == nullptr) {
        return;
    }
    // The reference held across run() keeps the action alive while it works; release() then gives
    // it up, so the caller must not use the pointer afterwards.
    action->retain();
    action->run(0.0f);
    action->release();
}

}  // namespace

CUIActionCalibrateTouch::CCalibrateWindow::CCalibrateWindow(const PegRect& rect) : PegWindow(rect, kWindowStyle)
{
}

void CUIActionCalibrateTouch::CCalibrateWindow::setCross(std::int32_t x, std::int32_t y)
{
    // Stores the position without repainting; showPoint() invalidates the window and redraws it.
    m_crossX = x;
    m_crossY = y;
}

void CUIActionCalibrateTouch::CCalibrateWindow::draw(const PegRect& invalid)
{
    PegWindow::draw(invalid);
    L32Screen* const screen = PegThing::screen();
    // Both coordinates start at -1, so a draw before the first setCross() shows the bare window.
    if (screen == nullptr || m_crossX < 0 || m_crossY < 0) {
        return;
    }
    const std::int32_t x = m_crossX;
    const std::int32_t y = m_crossY;
    screen->line(x - kCrossArm, y, x + kCrossArm, y, kBlack);
    screen->line(x, y - kCrossArm, x, y + kCrossArm, kBlack);
    PegBrush pen;
    pen.lineColor = kBlack;
    pen.width = 1;
    screen->ellipse(PegRect(x - kCircleRadius, y - kCircleRadius, x + kCircleRadius, y + kCircleRadius), pen);
    // The mark lies below and to the right of the cross: with offset 8 and side 22 it covers x + 8
    // to x + 29, clear of the circle of radius 6 around the target.
    drawMark(*screen, x + kMarkOffset, y + kMarkOffset);
}

CUIActionCalibrateTouch::CUIActionCalibrateTouch()
    : OMReactive(nullptr),
      m_initialized(*this, getRootState()),
      m_idle(*this, m_initialized),
      m_calibrate(*this, m_initialized),
      m_point1(*this, m_calibrate, "point1", 1),
      m_point2(*this, m_calibrate, "point2", 2),
      m_point3(*this, m_calibrate, "point3", 3),
      m_waitForConfirmation(*this, m_initialized)
{
    getRootState().setDefault(m_initialized);
    m_initialized.setDefault(m_idle);
    m_calibrate.setDefault(m_point1);
    // The history lets a failed point be repeated: re-entering calibrate resumes the point that
    // was active instead of the default point 1.
    m_calibrate.setHistory(OMHistory::Shallow);
    m_point1.setNext(m_point2);
    // Point 3 gets no successor; its handler must go to the verdict without touching the null next
    // pointer.
    m_point2.setNext(m_point3);
}

CUIActionCalibrateTouch::~CUIActionCalibrateTouch()
{
    // Dispatching stops before any member goes, so no event reaches a half-destroyed machine. The
    // failure box can still be on the screen, and its handler holds this object's address, so it
    // is cleared too.
    stopDispatching();
    if (m_failureBox != nullptr) {
        m_failureBox->setCloseHandler(nullptr);
    }
}

void* CUIActionCalibrateTouch::operator new(std::size_t size)
{
    return ::operator new(size);
}

void CUIActionCalibrateTouch::operator delete(CUIActionCalibrateTouch* object, std::destroying_delete_t)
{
    // A destroying delete runs no destructor by itself, so destroy() receives an object that is
    // still complete.
    OMReactive::destroy(object);
}

void CUIActionCalibrateTouch::operator delete(void* block) noexcept
{
    ::operator delete(block);
}

void CUIActionCalibrateTouch::run(float /*context*/)
{
    // Buttons run it: a burst of clicks must not take the event pool's reserve.
    static TCSI::COutsideDoor door(TCSI::Channel::UICM2, "Touch calibration request");
    // Only a started machine that has not ended can take the event. The door is static, so all
    // instances share it.
    const bool running = isBehaviorStarted() && !isBehaviorEnded();
    if (running && door.tryPost(*this, door.tryCreate<evUICPerformAction>())) {
        return;
    }
    // A calibration under way still ends with its own report.
    if (!running || isIn(m_idle)) {
        refuseCalibration();
    }
}

void CUIActionCalibrateTouch::destroySelf()
{
    // A machine that never started or has already ended would not handle a terminate event, so the
    // object is deleted directly.
    if (!isBehaviorStarted() || isBehaviorEnded()) {
        delete this;
        return;
    }
    raise<evUICTerminate>(kLineTerminate);
}

void CUIActionCalibrateTouch::onCalibrationResult(bool ok)
{
    if (ok) {
        raise<evUICCalibrateDone>(kLineDone);
    } else {
        raise<evUICCalibrateFailed>(kLineFailed);
    }
}

void CUIActionCalibrateTouch::onCalibrationPoint(bool ok)
{
    if (ok) {
        raise<evUICCalibratePointDone>(kLinePointDone);
    } else {
        raise<evUICCalibratePointFailed>(kLinePointFailed);
    }
}

bool CUIActionCalibrateTouch::isReady()
{
    // Taken here and given back in terminate(); the two calls must stay paired.
    m_reference.take(*this);
    return true;
}

void CUIActionCalibrateTouch::initialize(UICI::CUIConfirmationToken* token)
{
    UICI::CUIConfirmationToken::releaseConfirmationTokenHolder(token);
}

void CUIActionCalibrateTouch::deinitialize(UICI::CUIConfirmationToken* token)
{
    UICI::CUIConfirmationToken::releaseConfirmationTokenHolder(token);
}

bool CUIActionCalibrateTouch::activate()
{
    PDCI::ITouchControlMGR* const touchControl = PDCI::ITouchControlMGR::getInstance();
    if (touchControl != nullptr) {
        m_service = touchControl->touchCalibrationService();
    }
    if (touchControl == nullptr || m_service == nullptr || UUII::IUUIMGR::uiThreadOwner() == nullptr) {
        TCSI::trace(TCSI::Channel::UICM2, TCSI::kWarning, TCSI::kDefault, kNoTouchControl);
    }
    // Activation succeeds even without a service: the machine still runs, and the idle state
    // refuses each request.
    return true;
}

void CUIActionCalibrateTouch::terminate()
{
    // May end the object: the last step.
    m_reference.give(*this);
}

bool CUIActionCalibrateTouch::attachThread(OMThread* thread)
{
    // The thread is set before the behavior starts, so the machine belongs to it from its first
    // step.
    setThread(thread);
    return startBehavior();
}

void CUIActionCalibrateTouch::openCalibrationWindow()
{
    if (m_service == nullptr) {
        return;
    }
    UICI::IMIEMapAction* const knobs = UICI::IUIWinAdapter::mieMapAction();
    if (m_parameters != nullptr && knobs != nullptr) {
        runOnce(knobs->createActionPushParamAction(kKnobContrast, m_parameters->adapter(kContrastId),
                                                   kKnobDegreesPerRange, 0.0f));
        runOnce(knobs->createActionPushParamAction(kKnobBrightness, m_parameters->adapter(kBrightnessId),
                                                   kKnobDegreesPerRange, 0.0f));
    }
    PegThing* const root = screenRootWidget();
    const PegRect rect =
        root != nullptr ? root->getRect() : PegRect(0, 0, CUIWinRoot::kWidth - 1, CUIWinRoot::kHeight - 1);
    // The points must be filled before showPoint() reads them. For a rect from (0, 0) to (639,
    // 479) they are (40, 40), (599, 239) and (319, 439).
    m_points[0] = SPoint{rect.left + kEdgeDistance, rect.top + kEdgeDistance};
    m_points[1] = SPoint{rect.right - kEdgeDistance, (rect.top + rect.bottom) / 2};
    m_points[2] = SPoint{(rect.left + rect.right) / 2, rect.bottom - kEdgeDistance};
    m_service->beginCalibration(this);
    // Without a root there is no window, yet the calibration goes on; showPoint() then just passes
    // the target to the service.
    if (root != nullptr) {
        m_window = new CCalibrateWindow(rect);
        root->add(m_window);
    }
}

void CUIActionCalibrateTouch::showPoint(std::int32_t n)
{
    if (m_service == nullptr || n < 1 || n > kPointCount) {
        return;
    }
    const SPoint& target = m_points[n - 1];
    if (m_window != nullptr) {
        m_window->setCross(target.x, target.y);
        m_window->invalidate();
        // Redraws at once, so the cross is visible before the touch control is given its target.
        if (PegPresentationManager* const presentation = PegThing::presentation()) {
            presentation->redraw();
        }
    }
    m_service->setCalibrationPoint(target.x, target.y);
}

void CUIActionCalibrateTouch::playKeyFeedback()
{
    UICUtil::CUIAudioOutputDevice::playKeyFeedback(kFeedbackKind);
}

void CUIActionCalibrateTouch::askForVerdict()
{
    if (m_service != nullptr) {
        m_service->endCalibration();
    }
}

void CUIActionCalibrateTouch::finishCalibration(bool ok)
{
    // Pops the two knob mappings that openCalibrationWindow() pushed.
    if (UICI::IMIEMapAction* const knobs = UICI::IUIWinAdapter::mieMapAction()) {
        runOnce(knobs->createActionPopAction(kKnobContrast));
        runOnce(knobs->createActionPopAction(kKnobBrightness));
    }
    closeCalibrationWindow();
    PegThing* const root = screenRootWidget();
    if (ok || root == nullptr) {
        reportToRunMode(ok);
        return;
    }
    // The box takes every touch while it shows; the run mode hears of the
    // failure once the user closed it.
    auto* box = new PegMessageWindow(root->getRect(), kFailureTitle, kFailureText, kFailureBoxStyle);
    box->setCloseHandler([this](int /*result*/) {
        m_failureBox = nullptr;
        reportToRunMode(false);
    });
    // An earlier box may still be open after a previous failure. Its handler is dropped, since
    // closing it would clear the pointer to the new box and report too early.
    if (m_failureBox != nullptr) {
        m_failureBox->setCloseHandler(nullptr);
    }
    m_failureBox = box;
    root->add(box);
}

void CUIActionCalibrateTouch::refuseCalibration()
{
    reportToRunMode(false);
}

void CUIActionCalibrateTouch::reportToRunMode(bool ok)
{
    if (!m_startedByRunMode) {
        return;
    }
    // Cleared before sending, so one start by the run mode gives one report; later calls return
    // above.
    m_startedByRunMode = false;
    if (ok) {
        // The parameter is changed before the save is requested, so that the saved settings can
        // include it.
        sendMsgPARChangeParameter(kCalibrationDoneId, true);
        sendMsgPARSaveParameterSettings();
    }
    sendMsgMACEnterInitialMode();
}

void CUIActionCalibrateTouch::endCalibrationMachine()
{
    if (m_service != nullptr && !isIn(m_idle)) {
        // The touch control must not call back into a deleted object.
        m_service->beginCalibration(nullptr);
    }
    closeCalibrationWindow();
    if (m_failureBox != nullptr) {
        m_failureBox->setCloseHandler(nullptr);
        m_failureBox = nullptr;
    }
    // Must stay last: the object may be deleted by it, so no member may be used afterwards.
    endBehavior(true);
}

void CUIActionCalibrateTouch::closeCalibrationWindow()
{
    // Clearing the member first makes a second call harmless, as when a terminate follows a
    // finished calibration.
    CCalibrateWindow* const window = std::exchange(m_window, nullptr);
    if (window == nullptr) {
        return;
    }
    if (PegPresentationManager* const presentation = PegThing::presentation()) {
        presentation->destroy(window);
        postRedrawAll();
        return;
    }
    // Without a presentation manager the window goes at once while the
    // screen's tree still holds it; a tree that is gone took it along.
    if (screenRootWidget() != nullptr) {
        if (window->getParent() != nullptr) {
            // The parent lets go of the window before the delete, so the tree keeps no dangling
            // child.
            window->getParent()->remove(window);
        }
        delete window;
    }
}

template <typename Event> void CUIActionCalibrateTouch::raise(std::int32_t assertionLine)
{
    VXK_CHECK(gen(new Event), kCUIActionCalibrateTouchSource, assertionLine);
}

}  // namespace UIM43
