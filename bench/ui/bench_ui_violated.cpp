// The pop-up of violated machine conditions on a headless 480 x 272 kit: opening it over one pending item (the tree
// with its 56 picture cards built, the first picture drawn) and closing it again, as the window thread does it.
#include "UICUtil/CUIModelViolatedConditions.h"
#include "UIM43/popups/CUIWinViolatedConditions.h"

#include "UIF/CUIFWidget.h"
#include "support/BenchFramework.h"
#include "support/CThreadRunner.h"

#include "OSSLinux/COSServiceMGR.h"
#include "kit/L32Screen.h"
#include "kit/PegMessageQueue.h"
#include "kit/PegPresentationManager.h"
#include "oxf/OMThread.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>

namespace {

// One pending item, the lowered presser foot, whatever the conditions say.
class COnePending : public UICUtil::CUIModelViolatedConditions {
public:
    explicit COnePending(OMThread* thread) : CUIModelViolatedConditions(thread), m_entry(new CCondition(23))
    {
        m_entry->retain();
    }
    ~COnePending() override { m_entry->release(); }
    float maximum() override { return 1.0f; }
    UIF::CUIFPresentationModel* itemModel(float index) override { return index == 1.0f ? m_entry : nullptr; }

private:
    CCondition* m_entry;
};

// The kit, the model and the window on a window thread of their own.
class CPopup {
public:
    CPopup()
    {
        benchsupport::startFramework();
        m_thread = std::make_unique<OMThread>("WinThread", 0, 0, 64);
        m_runner = std::make_unique<testsupport::CThreadRunner>(m_thread.get());
        m_runner->runAndWait([this] {
            PegThing::setScreen(&m_screen);
            PegThing::setMessageQueue(&m_queue);
            m_root = std::make_unique<PegPresentationManager>(m_screen.getRect());
            PegThing::setPresentation(m_root.get());
            m_model = new COnePending(m_thread.get());
            m_model->retain();
            m_model->isReady();
            m_window = std::make_unique<UIM43::CUIWinViolatedConditions>(m_model);
            loopTurn();
        });
    }
    ~CPopup()
    {
        m_runner->runAndWait([this] {
            m_window->close();
            loopTurn();
            m_window.reset();
            m_root.reset();
            // The end gives the build step's reference back, then the bench's goes.
            m_model->terminateThings();
            m_model->release();
            PegThing::setPresentation(nullptr);
            PegThing::setMessageQueue(nullptr);
            PegThing::setScreen(nullptr);
        });
    }
    // The window thread's turn: the queued kit messages, then the redraw.
    void loopTurn()
    {
        PegMessage message;
        while (m_queue.pop(message)) {
            m_root->dispatch(message);
        }
        UIF::CUIFWidget::redrawDirtyRegion();
        m_root->redraw();
    }
    void run(const std::function<void()>& work) { m_runner->runAndWait(work); }

    OSSLinux::COSServiceMGR m_services;
    L32Screen m_screen{PegRect(0, 0, 479, 271)};
    PegMessageQueue m_queue;
    std::unique_ptr<PegPresentationManager> m_root;
    std::unique_ptr<OMThread> m_thread;
    std::unique_ptr<testsupport::CThreadRunner> m_runner;
    COnePending* m_model{nullptr};
    std::unique_ptr<UIM43::CUIWinViolatedConditions> m_window;
};

// One opening: the tree built, the first picture drawn; the closing is timed apart.
void BM_ViolatedConditionsOpen(benchmark::State& state)
{
    CPopup popup;
    for (auto _ : state) {
        popup.run([&] {
            popup.m_window->open(popup.m_root.get());
            popup.loopTurn();
        });
        state.PauseTiming();
        popup.run([&] {
            popup.m_window->close();
            popup.loopTurn();
        });
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ViolatedConditionsOpen)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
