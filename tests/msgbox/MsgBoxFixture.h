// A headless kit (480 x 272) whose message queue runs the test's next step whenever it runs empty, so that a message box's nested dialog loop can be driven from the test; with the message-box window's factory installed.
#pragma once

#include "support/MessageThreadsFixture.h"
#include "support/screen/ScreenCompare.h"

#include "UICUtil/IUIWinMsgBox.h"
#include "UICI/CMsgUICMessageBoxClose.h"
#include "MSGI/CMsgRef.h"
#include "UIM43/msgbox/CUIWinMsgBox.h"

#include "UIF/CUIFClickable.h"
#include "UIF/CUIFPanel.h"
#include "UIF/CUIFVisualAspect.h"
#include "UIF/CUIFWidget.h"

#include "kit/L32Screen.h"
#include "kit/PegMessageQueue.h"
#include "kit/PegPresentationManager.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <string>

namespace msgboxtest {

// When the queue is empty, `pop` runs the next step (which may post
// messages) and tries again; with no step left it answers false, which
// also ends a dialog loop that is still running.
class CScriptedQueue : public PegMessageQueue {
public:
    bool pop(PegMessage& out) override
    {
        while (!PegMessageQueue::pop(out)) {
            if (steps.empty()) {
                return false;
            }
            std::function<void()> step = std::move(steps.front());
            steps.pop_front();
            step();
        }
        return true;
    }
    std::deque<std::function<void()>> steps;
};

// `Base` is the test's own fixture (plain, or with message threads).
template <typename Base> class MsgBoxFixtureT : public Base {
protected:
    void SetUp() override
    {
        Base::SetUp();
        PegThing::setScreen(&m_screen);
        PegThing::setMessageQueue(&m_queue);
        m_root = std::make_unique<PegPresentationManager>(m_screen.getRect());
        PegThing::setPresentation(m_root.get());
        m_root->invalidate();
        UICUtil::IUIWinMsgBox::setFactory(new UIM43::CUIWinMsgBox::CFactory());
        // The screen below the boxes.
        m_below = new UIF::CUIFPanel(0, 0, 480, 272);
        auto* aspect = new UIF::CUIFVisualAspect(0);
        aspect->fillColor() = UIF::CUIFColor(60, 120, 200, 0);
        aspect->setFrameStyle(1);
        m_below->addVisualAspect(aspect);
        m_root->add(m_below);
        pump();
    }
    void TearDown() override
    {
        UICUtil::IUIWinMsgBox::deleteFactory();
        m_queue.steps.clear();
        pump();
        m_root.reset();
        PegThing::setPresentation(nullptr);
        PegThing::setMessageQueue(nullptr);
        PegThing::setScreen(nullptr);
        UIF::CUIFWidget::redrawDirtyRegion();
        UIF::CUIFClickable::resetPressedFeedback();
        Base::TearDown();
    }

    // What the window thread does when its queue runs empty.
    void idle()
    {
        UIF::CUIFWidget::redrawDirtyRegion();
        m_root->redraw();
    }
    // Dispatches what is queued (no steps), then redraws.
    void pump()
    {
        PegMessage message;
        while (m_queue.PegMessageQueue::pop(message)) {
            m_root->dispatch(message);
        }
        idle();
    }
    // Queues a step for the next time the queue runs empty.
    void then(std::function<void()> step) { m_queue.steps.push_back(std::move(step)); }
    // A step that taps at (x, y).
    void thenTap(int x, int y)
    {
        then([this, x, y] { postTap(x, y); });
    }
    void postTap(int x, int y)
    {
        PegMessage down(PegMsg::kPointerDown);
        down.point = PegPoint{static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)};
        down.data = 1;
        m_queue.post(down);
        PegMessage up(PegMsg::kPointerUp);
        up.point = down.point;
        m_queue.post(up);
    }
    ::testing::AssertionResult expectScreen(const std::string& name)
    {
        return testsupport::compareScreen(VXK_MSGBOX_REF_DIR, name, m_screen.getDisplayBuffer(), m_screen.getWidth(),
                                          m_screen.getHeight(), m_screen.getStride());
    }

    // The button places of the message-box window.
    static constexpr int kConfirmX = 336 + 41, kConfirmY = 222 + 22;
    static constexpr int kCancelX = 257 + 41, kCancelY = 222 + 22;
    static constexpr int kCloseX = 392 + 19, kCloseY = 3 + 19;
    // The text-entry cards: confirm, cancel, close and backspace; the centre
    // of a key at (column, row) of a keyboard page and of mode key `mode`;
    // the paging keys and the input line.
    static constexpr int kKbConfirmX = 390 + 37, kKbConfirmY = 221 + 20;
    static constexpr int kKbCancelX = 315 + 37, kKbCancelY = 221 + 20;
    static constexpr int kKbCloseX = 437 + 19, kKbCloseY = 3 + 19;
    static constexpr int kBackspaceX = 315 + 25, kBackspaceY = 11 + 20;
    static int pageKeyX(int column) { return 15 + 50 * column + 25; }
    static int pageKeyY(int row) { return 48 + 5 + 42 * row + 20; }
    static int modeKeyX(int mode) { return 15 + 75 * mode + 37; }
    static constexpr int kModeKeyY = 221 + 20;
    static constexpr int kPreviousX = 315 + 25, kNextX = 415 + 25, kPagingY = 48 + 131 + 20;
    static constexpr int kInputLineX = 15 + 5 + 145, kInputLineY = 11 + 5 + 15;
    // Digit key `n` of the entry cards.
    static int keyX(int n) { return 40 + n * 40 + 18; }
    static constexpr int kKeyY = 136 + 18;

    L32Screen m_screen{PegRect(0, 0, 479, 271)};
    CScriptedQueue m_queue;
    std::unique_ptr<PegPresentationManager> m_root;
    UIF::CUIFPanel* m_below{nullptr};
};

// With message delivery running: the boxes send messages (the initial
// user setup's save request, parameter change requests).
class MsgBoxFixture : public MsgBoxFixtureT<testsupport::MessageThreadsFixture> {
protected:
    std::size_t assertionCount(const std::string& file, std::int32_t line)
    {
        std::size_t count = 0;
        for (const auto& [source, at] : assertions()) {
            count += source == file && at == line ? 1 : 0;
        }
        return count;
    }
};

// A new close request for `boxId`, held by the caller.
inline MSGI::CMsgRef closeRequest(std::int32_t boxId)
{
    auto* message = new UICI::CMsgUICMessageBoxClose();
    message->setBoxId(boxId);
    return MSGI::CMsgRef(message);
}
inline const UICI::CMsgUICMessageBoxClose& asClose(const MSGI::CMsgRef& message)
{
    return static_cast<const UICI::CMsgUICMessageBoxClose&>(*message);
}

}  // namespace msgboxtest
