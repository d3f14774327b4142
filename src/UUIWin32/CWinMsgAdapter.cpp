/*
 * Joins the window backend to the kit: it builds the window, screen, queue, presentation and
 * ticker, then turns window events into kit messages. Keys, the wheel and gesture messages go
 * straight to the kit queue, while pointer input first goes out as a touch message and comes back
 * through onMsgPDCPointingStateChanged(), so that it shares one path with touches from elsewhere.
 * Input is dropped when the queue or the message pools run low. The kit's globals point at objects
 * this adapter owns, so building and tearing down keep a fixed order.
 */
#include "UUIWin32/CWinMsgAdapter.h"

#include "UUIWin32/CGestureTranslation.h"
#include "UUIWin32/CKeyTranslation.h"
#include "UUIWin32/CKitTicker.h"
#include "UUIWin32/CPegWinScreen32Bit.h"
#include "UUIWin32/CSimTouchControl.h"
#include "UUIWin32/CWindowPosition.h"
#include "UUII/CUUIWinThread.h"
#include "UUII/CVxkPegMessageQueue.h"
#include "UUII/UUIEvents.h"
#include "UUII/IUUIMGR.h"
#include "BTI/CVersionInfo.h"
#include "FSAI/IAbstractFactory.h"
#include "FSAI/IWriter.h"
#include "MSGI/MessageDelivery.h"
#include "OSSI/Assert.h"
#include "TCSI/COutsideDoor.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"
#include "kit/PegPresentationManager.h"
#include "oxf/OMClock.h"

#include <atomic>
#include <memory>
#include <string>

namespace UUIWin32 {

namespace {

// The first adapter takes this slot; a second one leaves it alone, and the destructor clears it
// only for the adapter it names.
std::atomic<CWinMsgAdapter*> g_current{nullptr};

constexpr float kZoomIn = 1.2f;
constexpr float kZoomOut = 0.8f;

PegPoint pointOf(int x, int y)
{
    return PegPoint{static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)};
}

}  // namespace

CWinMsgAdapter::CWinMsgAdapter(std::unique_ptr<IWindowBackend> window)
    : m_window(std::move(window)),
      m_keys(std::make_unique<CKeyTranslation>()),
      m_gestures(std::make_unique<CGestureTranslation>()),
      m_outsideTouchDoor(TCSI::Channel::UUIWin32, "Touch from outside the window")
{
    CWinMsgAdapter* expected = nullptr;
    if (!g_current.compare_exchange_strong(expected, this)) {
        ::assertionFailed("CWinMsgAdapter", 1);
    }
}

CWinMsgAdapter::~CWinMsgAdapter()
{
    // Written now because no later waitForInput() will do it.
    storePendingPosition();
    CWinMsgAdapter* expected = this;
    g_current.compare_exchange_strong(expected, nullptr);
    // Goes before the queue: the ticker holds a reference to it and its destructor still clears
    // the queue's hook.
    m_ticker.reset();
    if (UUII::CUUIWinThread* thread = UUII::CUUIWinThread::find()) {
        std::lock_guard<std::mutex> lock(thread->getAdapterLock());
        m_capturable = false;
    }
    // Each global is cleared before its object is destroyed, and only while it still names this
    // adapter's own object.
    if (PegThing::presentation() == m_presentation.get()) {
        PegThing::setPresentation(nullptr);
    }
    m_presentation.reset();
    if (PegThing::messageQueue() == m_queue.get()) {
        PegThing::setMessageQueue(nullptr);
    }
    m_queue.reset();
    if (PegThing::screen() == m_screen.get()) {
        PegThing::setScreen(nullptr);
    }
    m_screen.reset();
}

CWinMsgAdapter* CWinMsgAdapter::current()
{
    return g_current.load();
}

bool CWinMsgAdapter::createWindow()
{
    UUII::IUUIWindowManager* manager = nullptr;
    if (UUII::IUUIMGR* ui = UUII::IUUIMGR::getInstance()) {
        manager = ui->windowManager();
    }
    int width = 0;
    int height = 0;
    m_windowManager = manager;
    if (manager != nullptr) {
        manager->screenSize(width, height);
    } else {
        UUII::getSharedScreenSize(width, height);
    }
    SWindowRequest request;
    request.width = width;
    request.height = height;
    const char* caption = manager != nullptr ? manager->caption() : nullptr;
    request.caption = caption != nullptr ? caption : BTI::programVersion().getShortText();
    int x = 0;
    int y = 0;
    if (CWindowPosition::read(x, y)) {
        request.hasPosition = true;
        // A stored position left of or above the origin is pulled in: (-8, 40) opens at (0, 40).
        request.x = x < 0 ? 0 : x;
        request.y = y < 0 ? 0 : y;
    }
    std::string error;
    if (!m_window->open(request, error)) {
        TCSI::trace(TCSI::Channel::UUIWin32, TCSI::kError, TCSI::kDefault,
                    "The window cannot be opened (" + error + "): running headless");
        // The replacement must come before the screen is made, since the screen keeps the
        // backend's plain pointer. The steps after this are the same with either backend.
        m_window = createHeadlessWindowBackend();
        m_window->open(request, error);
    }
    // The kit's rectangle is one row taller than the client area; that row is never shown.
    const PegRect rect(0, 0, width - 1, height);
    {
        // Made under the adapter lock, so a holder of it finds m_capturable set only when the
        // screen is there.
        std::lock_guard<std::mutex> lock(UUII::CUUIWinThread::instance().getAdapterLock());
        m_rootRect = rect;
        m_screen = std::make_unique<CPegWinScreen32Bit>(rect, m_window.get());
        m_queue = std::make_unique<UUII::CVxkPegMessageQueue>();
        m_presentation = std::make_unique<PegPresentationManager>(rect);
        m_capturable = true;
    }
    PegThing::setScreen(m_screen.get());
    PegThing::setMessageQueue(m_queue.get());
    PegThing::setPresentation(m_presentation.get());
    m_ticker = std::make_unique<CKitTicker>(&UUII::CUUIWinThread::instance(), *m_queue);
    m_ticker->startBehavior();
    if (manager != nullptr) {
        // Called once the kit's globals are set and the ticker has been started, so the manager
        // can build on them.
        manager->windowCreated();
    }
    // Snapshots and host taps cover the whole window, also when the machine's
    // screen is only a part of it (the window manager's root widget).
    m_presentation->invalidate();
    return true;
}

void CWinMsgAdapter::createWindowAndRun(SYMI::CTokenRef token)
{
    createWindow();
    // The initialise step completes now that the window exists.
    token.reset();
    // Comes after the token is dropped; otherwise the initialise step would stay open for as long
    // as this call runs.
    m_presentation->execute();
}

void CWinMsgAdapter::wake()
{
    m_window->wake();
}

void CWinMsgAdapter::waitForInput()
{
    if (m_window->isHeadless()) {
        // A headless backend is not polled; the thread waits for framework events alone.
        UUII::CUUIWinThread::instance().waitForFrameworkEvent();
        return;
    }
    m_window->waitForInput();
    SWindowEvent event;
    while (m_window->poll(event)) {
        handleWindowEvent(event);
    }
    // Stored after the events are drained, so a drag with many moves costs one write per round.
    storePendingPosition();
}

bool CWinMsgAdapter::captureRoot(PegCapture& out)
{
    // Before createWindow() and once the destructor has cleared the flag the call fails and leaves
    // the result untouched.
    if (!m_capturable || m_screen == nullptr) {
        return false;
    }
    return m_screen->capture(out, m_rootRect);
}

bool CWinMsgAdapter::getRootRect(PegRect& rect)
{
    if (!m_capturable || m_screen == nullptr) {
        return false;
    }
    rect = m_rootRect;
    return true;
}

// Writes the picture as a PNG to the file kScreenCopyName; the clipboard itself is not touched
// here.
void CWinMsgAdapter::copyScreenToClipboard()
{
    if (m_screen == nullptr) {
        return;
    }
    const std::vector<std::uint8_t> picture = m_screen->copyScreen(m_presentation->getRect());
    FSAI::IAbstractFactory* files = FSAI::IAbstractFactory::getInstance();
    bool written = false;
    if (files != nullptr && !picture.empty()) {
        std::unique_ptr<FSAI::IWriter> writer(files->createWriter(kScreenCopyName, true));
        // Counts as written only when the writer took every byte; a short write skips commit().
        written = writer != nullptr &&
                  writer->write(picture.data(), static_cast<std::int32_t>(picture.size())) ==
                      static_cast<std::int32_t>(picture.size()) &&
                  writer->commit();
    }
    if (!written) {
        TCSI::trace(TCSI::Channel::UUIWin32, TCSI::kWarning, TCSI::kDefault,
                    std::string("The screen picture could not be written to ") + kScreenCopyName);
    }
}

void CWinMsgAdapter::post(const PegMessage& message)
{
    if (m_queue != nullptr) {
        m_queue->post(message);
    }
}

bool CWinMsgAdapter::admitInput(std::uint32_t touchMessages)
{
    const UUII::CUUIWinThread& thread = UUII::CUUIWinThread::instance();
    const std::size_t queued = thread.getQueuedCount();
    const std::size_t capacity = thread.getQueueCapacity();
    // The counts are unsigned: without the comparison, more entries queued than the capacity would
    // wrap to a huge free count.
    const std::size_t queueFree = capacity > queued ? capacity - queued : 0;
    const std::uint32_t kitFree = UUII::evUUIPegMessage::getClassPool().getFreeCount();
    const std::uint32_t touchFree = PDCI::CMsgPDCPointingStateChanged::getClassPool().getFreeCount();
    // The reserve must be exceeded, not just met; touchMessages is 0 for input that needs no touch
    // message, and that test then passes.
    if (queueFree > kInputReserve && kitFree > kInputReserve && touchFree >= touchMessages) {
        return true;
    }
    // One line for a burst: at most one a second.
    const std::uint64_t now = OMClock::nowMillis();
    if (!m_dropWarned || now - m_dropWarnedAt >= kDropWarningPeriodMs) {
        m_dropWarned = true;
        m_dropWarnedAt = now;
        TCSI::trace(TCSI::Channel::UUIWin32, TCSI::kWarning, TCSI::kDefault,
                    "Window input arrives faster than the window thread takes it: input is dropped (" +
                        std::to_string(queueFree) + " queue entries, " + std::to_string(kitFree) + " kit messages, " +
                        std::to_string(touchFree) + " touch messages free)");
    }
    return false;
}

bool CWinMsgAdapter::tryPostInput(const PegMessage& message)
{
    if (m_queue == nullptr || !admitInput(0)) {
        return false;
    }
    m_queue->post(message);
    return true;
}

void CWinMsgAdapter::sendPointing(std::int32_t action, std::int32_t x, std::int32_t y)
{
    using PDCI::CMsgPDCPointingStateChanged;
    if (action == CMsgPDCPointingStateChanged::kPressed) {
        // A press keeps a touch message for its release, and a touch
        // message is delivered only while its pool keeps a free block.
        m_pressDropped = !admitInput(3);
        // A dropped press is remembered so that its release is dropped too; otherwise the kit
        // would get an up without its down. Each new press sets the flag afresh.
        if (m_pressDropped) {
            return;
        }
    } else if (action == CMsgPDCPointingStateChanged::kReleased && m_pressDropped) {
        m_pressDropped = false;
        return;
    }
    sendWindowPointing(action, 1, x, y);
}

void CWinMsgAdapter::storePendingPosition()
{
    if (m_movePending) {
        m_movePending = false;
        CWindowPosition::write(m_movedX, m_movedY);
    }
}

bool CWinMsgAdapter::isHandCursorAt(PegThing* root, PegPoint point)
{
    // Climbs from the widget under the point through its parents, so a hand cursor set on a
    // container also holds over its children.
    for (PegThing* thing = root != nullptr ? root->findUnder(point) : nullptr; thing != nullptr;
         thing = thing->getParent()) {
        if ((thing->getCursorWord() & PegThing::kHandCursor) != 0) {
            return true;
        }
    }
    return false;
}

void CWinMsgAdapter::handleWindowEvent(const SWindowEvent& event)
{
    using EKind = SWindowEvent::EKind;
    switch (event.kind) {
    case EKind::kPointerMove:
        // Done before the position test, so the cursor is set anew even when the pointer has not
        // moved.
        m_window->setHandCursor(isHandCursorAt(m_presentation.get(), pointOf(event.x, event.y)));
        if (event.x == m_lastX && event.y == m_lastY) {
            return;
        }
        // A move that cannot merge needs a touch message of its own, which
        // is delivered only while the pool keeps a free block; without them
        // it waits for the next move (the position is not taken).
        if (PDCI::CMsgPDCPointingStateChanged::getClassPool().getFreeCount() < 2) {
            return;
        }
        // The position is taken even before message delivery has started; that move is then not
        // sent later.
        m_lastX = event.x;
        m_lastY = event.y;
        if (MSGI::isMessageDeliveryStarted()) {
            sendWindowPointing(PDCI::CMsgPDCPointingStateChanged::kMoved, 1, event.x, event.y);
        }
        return;
    case EKind::kPointerDown:
    case EKind::kPointerUp:
        if (MSGI::isMessageDeliveryStarted()) {
            sendPointing(event.kind == EKind::kPointerDown ? PDCI::CMsgPDCPointingStateChanged::kPressed
                                                           : PDCI::CMsgPDCPointingStateChanged::kReleased,
                         event.x, event.y);
        }
        return;
    case EKind::kWheel: {
        PegMessage zoom(PegMsg::kZoomChange);
        zoom.point = pointOf(event.x, event.y);
        // Only the wheel's sign counts, not how far it turned: a positive value zooms by 1.2,
        // another by 0.8.
        zoom.setFloat(event.wheel > 0 ? kZoomIn : kZoomOut);
        tryPostInput(zoom);
        return;
    }
    case EKind::kKeyDown:
    case EKind::kKeyUp:
    case EKind::kCharacter: {
        bool copy = false;
        // A character event counts as a press, and passing kOther makes the code come from the
        // character instead of the key table.
        const bool down = event.kind != EKind::kKeyUp;
        const std::optional<PegMessage> message =
            m_keys->translate(down, event.kind == EKind::kCharacter ? EWindowKey::kOther : event.key, event.character,
                              event.keyStates, copy);
        // The picture is made only for a copy message that was really queued.
        if (!message || !tryPostInput(*message)) {
            return;
        }
        if (copy) {
            copyScreenToClipboard();
        }
        return;
    }
    case EKind::kClose:
        // Folded: closing again while the first close waits changes nothing.
        if (m_queue != nullptr) {
            m_queue->fold(PegMessage(PegMsg::kExit, m_presentation.get()));
        }
        return;
    case EKind::kMoved:
        // Only noted here; a later move replaces the position, and storePendingPosition() writes
        // the last one.
        m_movePending = true;
        m_movedX = event.x;
        m_movedY = event.y;
        return;
    case EKind::kExpose:
        // One pending redraw paints every exposed part.
        if (m_queue != nullptr) {
            m_queue->fold(PegMessage(PegMsg::kDraw, m_presentation.get()));
        }
        return;
    case EKind::kGesture: {
        // Gestures are left out before the translation, so the translator's previous step does not
        // advance either.
        if (!MSGI::isMessageDeliveryStarted()) {
            return;
        }
        const SGestureResult result = m_gestures->translate(event);
        if (result.message) {
            tryPostInput(*result.message);
        }
        for (const std::int32_t action : result.touchActions) {
            sendPointing(action, result.x, result.y);
        }
        return;
    }
    }
}

void CWinMsgAdapter::onMsgPDCPointingStateChanged(const PDCI::CMsgPDCPointingStateChanged& message)
{
    std::int32_t x = message.getPositionX();
    std::int32_t y = message.getPositionY();
    if (m_touchControl != nullptr) {
        // Calibration sees the position uncorrected, as it measures the raw offset. The correction
        // is applied before the outside check, which therefore judges the place the kit would get.
        if (m_touchControl->takeTouch(message.getAction(), x, y)) {
            return;
        }
        m_touchControl->correct(x, y);
    }
    if (!admitOutsideTouch(message, x, y)) {
        return;
    }
    PegMessage pointer;
    pointer.point = pointOf(x, y);
    // The deltas need no correction, since a constant offset cancels out between two positions.
    pointer.rect.right = static_cast<std::int16_t>(message.getDeltaX());
    pointer.rect.bottom = static_cast<std::int16_t>(message.getDeltaY());
    switch (message.getAction()) {
    case PDCI::CMsgPDCPointingStateChanged::kPressed:
        pointer.type = PegMsg::kPointerDown;
        pointer.data = 1;
        m_pressed = true;
        post(pointer);
        return;
    case PDCI::CMsgPDCPointingStateChanged::kReleased:
        pointer.type = PegMsg::kPointerUp;
        pointer.data = 0;
        m_pressed = false;
        post(pointer);
        return;
    case PDCI::CMsgPDCPointingStateChanged::kMoved:
        pointer.type = PegMsg::kPointerMove;
        // m_pressed follows the presses and releases that get this far, so a move tells the kit
        // whether the button is held.
        pointer.data = m_pressed ? 1 : 0;
        // Moves are folded, so a burst need not fill the queue, while presses and releases are
        // posted one by one.
        if (m_queue != nullptr) {
            m_queue->fold(pointer);
        }
        return;
    default:
        return;
    }
}

bool CWinMsgAdapter::admitOutsideTouch(const PDCI::CMsgPDCPointingStateChanged& message, std::int32_t x, std::int32_t y)
{
    if (message.isWindowInput()) {
        return true;
    }
    switch (message.getAction()) {
    case PDCI::CMsgPDCPointingStateChanged::kPressed: {
        // Without a window manager the press is accepted. Each outside press sets the flag afresh,
        // and a refusal also refuses the outside release that follows.
        m_outsidePressRefused = m_windowManager != nullptr && !m_windowManager->takesOutsideTouchAt(pointOf(x, y));
        if (m_outsidePressRefused) {
            m_outsideTouchDoor.refuse("(" + std::to_string(x) + ", " + std::to_string(y) +
                                      ") takes only the pointer of the program's own window");
        }
        return !m_outsidePressRefused;
    }
    case PDCI::CMsgPDCPointingStateChanged::kReleased:
        if (m_outsidePressRefused) {
            m_outsidePressRefused = false;
            return false;
        }
        return true;
    default:
        return true;
    }
}

}  // namespace UUIWin32
