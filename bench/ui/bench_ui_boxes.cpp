// Message boxes on a headless 480 x 272 kit over a full-screen window: one box opened (its window built and drawn), answered by a tap and closed, the screen below drawn again; for a question and for a number entry.
#include "UICUtil/IUIWinMsgBox.h"
#include "UIM43/msgbox/CUIWinMsgBox.h"

#include "PARI/CParameter.h"
#include "PARI/CVariant.h"
#include "UIF/CUIFPanel.h"
#include "UIF/CUIFVisualAspect.h"
#include "UIF/CUIFWidget.h"

#include "kit/L32Screen.h"
#include "kit/PegMessageQueue.h"
#include "kit/PegPresentationManager.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>

namespace {

// Runs `whenEmpty` once each time the box's loop finds the queue empty.
class CStepQueue : public PegMessageQueue {
public:
    // Returns false only when the queue is empty and no step is pending. Otherwise the step runs
    // and the base queue is tried again, so messages the step posts come out of this same call.
    bool pop(PegMessage& out) override
    {
        while (!PegMessageQueue::pop(out)) {
            if (!whenEmpty) {
                return false;
            }
            // Moved out and cleared before the call: the step may set a new whenEmpty, which
            // clearing afterwards would wipe, and a moved-from std::function is not guaranteed to
            // be empty.
            std::function<void()> step = std::move(whenEmpty);
            whenEmpty = nullptr;
            step();
        }
        return true;
    }
    std::function<void()> whenEmpty;
};

class CKit {
public:
    CKit()
    {
        PegThing::setScreen(&m_screen);
        PegThing::setMessageQueue(&m_queue);
        m_root = std::make_unique<PegPresentationManager>(m_screen.getRect());
        PegThing::setPresentation(m_root.get());
        auto* below = new UIF::CUIFPanel(0, 0, 480, 272);
        auto* aspect = new UIF::CUIFVisualAspect(0);
        aspect->fillColor() = UIF::CUIFColor(60, 120, 200, 0);
        below->addVisualAspect(aspect);
        m_root->add(below);
        UICUtil::IUIWinMsgBox::setFactory(new UIM43::CUIWinMsgBox::CFactory());
        idle();
    }
    ~CKit()
    {
        UICUtil::IUIWinMsgBox::deleteFactory();
        // The widget tree goes while the screen and the queue are still registered, so its
        // destructors run with both in place.
        m_root.reset();
        PegThing::setPresentation(nullptr);
        PegThing::setMessageQueue(nullptr);
        PegThing::setScreen(nullptr);
    }
    void idle()
    {
        UIF::CUIFWidget::redrawDirtyRegion();
        m_root->redraw();
    }
    void drain()
    {
        PegMessage message;
        // The qualified call bypasses CStepQueue::pop, so draining does not set off a pending
        // step.
        while (m_queue.PegMessageQueue::pop(message)) {
            m_root->dispatch(message);
        }
        idle();
    }
    // Draws the open box, then taps at (x, y).
    void drawThenTap(int x, int y)
    {
        // Only stored here. It runs later, when the box's loop finds the queue empty, so x and y
        // are captured by value; by then the box is open, and idle() draws it before the tap is
        // posted.
        m_queue.whenEmpty = [this, x, y] {
            idle();
            PegMessage down(PegMsg::kPointerDown);
            down.point = PegPoint{static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)};
            down.data = 1;
            m_queue.post(down);
            PegMessage up(PegMsg::kPointerUp);
            up.point = down.point;
            m_queue.post(up);
        };
    }

    // The corners are inclusive: 0 to 479 and 0 to 271 give 480 x 272 pixels.
    L32Screen m_screen{PegRect(0, 0, 479, 271)};
    CStepQueue m_queue;
    std::unique_ptr<PegPresentationManager> m_root;
};

void BM_QuestionBoxOpenAnswerClose(benchmark::State& state)
{
    CKit kit;
    for (auto _ : state) {
        // The tap has to be armed before show(), whose loop consumes it. It lands at (377, 244).
        kit.drawThenTap(336 + 41, 222 + 22);
        benchmark::DoNotOptimize(UICUtil::IUIWinMsgBox::show(2, "Save the changes?", {}, nullptr, ""));
        kit.drain();
    }
}
BENCHMARK(BM_QuestionBoxOpenAnswerClose)->Unit(benchmark::kMillisecond);

void BM_NumberEntryBoxOpenAnswerClose(benchmark::State& state)
{
    CKit kit;
    // Made outside the timed loop, so every run passes the same parameter and its construction is
    // not measured.
    const PARI::CParameterRef value(new PARI::CParameter(74, new PARI::CVariant(std::int32_t{12})));
    for (auto _ : state) {
        kit.drawThenTap(336 + 41, 222 + 22);
        benchmark::DoNotOptimize(UICUtil::IUIWinMsgBox::show(6, "Stitch length", value, nullptr, ""));
        kit.drain();
    }
}
BENCHMARK(BM_NumberEntryBoxOpenAnswerClose)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
