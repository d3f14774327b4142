// The simulator window's adapter: creates the window and the kit, runs the kit's loop and turns window input into touch and kit messages.
#pragma once

#include "UUII/IUUIWinMsgAdapter.h"
#include "PDCI/CMsgPDCPointingStateChanged.h"
#include "kit/PegMessage.h"
#include "window/IWindowBackend.h"

#include <cstdint>
#include <memory>
#include <string>

class PegPresentationManager;

namespace UUII {
class CVxkPegMessageQueue;
}

namespace UUIWin32 {

class CGestureTranslation;
class CKeyTranslation;
class CKitTicker;
class CPegWinScreen32Bit;

// Made by the user-interface manager on the window thread; the window thread
// owns it from `startWinLoop` on. The left button becomes touch messages
// (`CMsgPDCPointingStateChanged`), which the adapter itself receives and
// turns into kit pointer messages; input before message delivery has started
// is dropped. The wheel and the touch gestures become the kit's gesture
// messages (gestures only once delivery has started), keys kit key
// messages; Ctrl+C writes the screen as a PNG file into the data directory.
// The pointer shows the hand over objects that ask for it.
class CWinMsgAdapter : public UUII::IUUIWinMsgAdapter,
                       public PDCI::CMsgPDCPointingStateChanged::CMsgPDCPointingStateChangedReceiver,
                       public PDCI::CMsgPDCPointingStateChanged::CMsgPDCPointingStateChangedSender {
public:
    // The screen picture Ctrl+C writes, in the data directory.
    static constexpr const char* kScreenCopyName = "ScreenCopy.png";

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
    IWindowBackend& getWindow() const { return *m_window; }

private:
    // Builds the window; false (with an Error line) when it cannot be opened.
    bool createWindow();
    void post(const PegMessage& message);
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
    bool m_movePending{false};
    int m_movedX{0};
    int m_movedY{0};
};

}  // namespace UUIWin32
