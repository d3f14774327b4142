// The simulator window's adapter: creates the window and the kit, runs the kit's loop and turns window input into touch and kit messages.
#pragma once

#include "UUII/IUUIWinMsgAdapter.h"
#include "PDCI/CMsgPDCPointingStateChanged.h"
#include "TCSI/COutsideDoor.h"
#include "kit/PegMessage.h"
#include "window/IWindowBackend.h"

#include <cstdint>
#include <memory>
#include <string>

class PegPresentationManager;

namespace UUII {
class IUUIWindowManager;
class CVxkPegMessageQueue;
}  // namespace UUII

namespace UUIWin32 {

class CGestureTranslation;
class CKeyTranslation;
class CKitTicker;
class CPegWinScreen32Bit;
class CSimTouchControl;

// Made by the user-interface manager on the window thread; the window thread
// owns it from `startWinLoop` on. The left button becomes touch messages
// (`CMsgPDCPointingStateChanged`), which the adapter itself receives and
// turns into kit pointer messages; input before message delivery has started
// is dropped. The wheel and the touch gestures become the kit's gesture
// messages (gestures only once delivery has started), keys kit key
// messages; Ctrl+C writes the screen as a PNG file into the data directory.
// The pointer shows the hand over objects that ask for it.
//
// Window input is outside input: a burst of it (a thousand keys pumped at
// once) must not fill the window thread's event queue or the kit message
// pool. Moves merge (into the pending touch message, and into the pending
// kit move); keys, presses, wheel turns and gestures are dropped, with one
// Warning a second, while either has no more than `kInputReserve` entries
// free. A press also needs three free touch messages (its own, its
// release's, and the one a delivery leaves free); a release whose press was
// dropped is dropped with it.
class CWinMsgAdapter : public UUII::IUUIWinMsgAdapter,
                       public PDCI::CMsgPDCPointingStateChanged::CMsgPDCPointingStateChangedReceiver,
                       public PDCI::CMsgPDCPointingStateChanged::CMsgPDCPointingStateChangedSender {
public:
    // The screen picture Ctrl+C writes, in the data directory.
    static constexpr const char* kScreenCopyName = "ScreenCopy.png";
    // Entries of the window thread's event queue and of the kit message pool
    // kept for the program's own traffic (timers, redraws, deliveries).
    static constexpr std::size_t kInputReserve = 100;
    static_assert(kInputReserve < 500, "the window thread's queue and the kit pool hold 500");
    static constexpr std::uint64_t kDropWarningPeriodMs = 1000;

    explicit CWinMsgAdapter(std::unique_ptr<IWindowBackend> window = createWindowBackend());
    ~CWinMsgAdapter() override;

    // The adapter that lives now, or null.
    static CWinMsgAdapter* current();

    void copyScreenToClipboard() override;
    void createWindowAndRun(SYMI::CTokenRef token) override;
    void wake() override;
    void waitForInput() override;
    bool captureRoot(PegCapture& out) override;
    bool getRootRect(PegRect& rect) override;

    void onMsgPDCPointingStateChanged(const PDCI::CMsgPDCPointingStateChanged& message) override;

    // Whether the pointer at `point` shows the hand: the object under it or
    // one of its parents has the hand-cursor bit.
    static bool isHandCursorAt(PegThing* root, PegPoint point);

    // One input event of the window (window thread).
    void handleWindowEvent(const SWindowEvent& event);
    CPegWinScreen32Bit* getScreen() const { return m_screen.get(); }
    // The touch control that takes calibration touches and corrects the
    // others (none: touches go to the kit as they are).
    void setTouchControl(CSimTouchControl* touchControl) { m_touchControl = touchControl; }
    // The window manager that says where a press from outside may reach the
    // window: the one the window was made for (tests set their own).
    void setWindowManager(UUII::IUUIWindowManager* manager) { m_windowManager = manager; }
    IWindowBackend& getWindow() const { return *m_window; }

private:
    // Builds the window; false (with an Error line) when it cannot be opened.
    bool createWindow();
    void post(const PegMessage& message);
    // Window input: posted when there is room (true), else dropped.
    bool tryPostInput(const PegMessage& message);
    // A touch message for window input (press and release through the door).
    void sendPointing(std::int32_t action, std::int32_t x, std::int32_t y);
    // A press from outside the window (a host's tap, an injected message, a
    // script's click) where the window manager takes only the window's own
    // pointer is refused (one Error line a second), and so is its release.
    bool admitOutsideTouch(const PDCI::CMsgPDCPointingStateChanged& message, std::int32_t x, std::int32_t y);
    // Whether window input may take one more queue entry and kit message,
    // and `touchMessages` touch messages; a refusal writes the Warning.
    bool admitInput(std::uint32_t touchMessages);
    void storePendingPosition();

    std::unique_ptr<IWindowBackend> m_window;
    std::unique_ptr<CPegWinScreen32Bit> m_screen;
    std::unique_ptr<UUII::CVxkPegMessageQueue> m_queue;
    std::unique_ptr<PegPresentationManager> m_presentation;
    std::unique_ptr<CKitTicker> m_ticker;
    std::unique_ptr<CKeyTranslation> m_keys;
    std::unique_ptr<CGestureTranslation> m_gestures;
    // Written under the window thread's adapter lock: what other threads may read.
    bool m_capturable{false};
    PegRect m_rootRect{};
    int m_lastX{-1};
    int m_lastY{-1};
    bool m_pressed{false};
    CSimTouchControl* m_touchControl{nullptr};
    UUII::IUUIWindowManager* m_windowManager{nullptr};
    bool m_movePending{false};
    // When input was last dropped with a Warning (framework clock).
    bool m_dropWarned{false};
    std::uint64_t m_dropWarnedAt{0};
    // The last press of the window was dropped: so is its release.
    bool m_pressDropped{false};
    // The last press from outside was refused: so is the next release from outside.
    bool m_outsidePressRefused{false};
    // Refuses presses from outside where the window manager keeps the
    // window's own pointer. The adapter's own, as the drop Warning's time:
    // a new window's first refusal writes its line.
    TCSI::COutsideDoor m_outsideTouchDoor;
    int m_movedX{0};
    int m_movedY{0};
};

}  // namespace UUIWin32
