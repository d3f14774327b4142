// The user interface's screen areas on a headless 480 x 272 kit: a switch from one area to another (the old window closed, the new one built) with the redraw it leaves, as the window thread does it; and the switch into sewing with the sewing window's whole tree built.
#include "UIM43/sewing/CUISubAppSewing.h"
#include "UIM43/shared/CUIWinRoot.h"
#include "UIM43/sewing/CUIWinSewing.h"

#include "UIF/CUIFColor.h"
#include "UIF/CUIFWidget.h"

#include "kit/L32Screen.h"
#include "kit/PegMessageQueue.h"
#include "kit/PegPresentationManager.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// The kit with the sewing area's window shown.
class CKit {
public:
    CKit()
    {
        PegThing::setScreen(&m_screen);
        PegThing::setMessageQueue(&m_queue);
        m_root = std::make_unique<PegPresentationManager>(m_screen.getRect());
        PegThing::setPresentation(m_root.get());
        m_sewing.buildStandIn(m_root.get(), "Sewing", UIF::CUIFColor(206, 226, 246, 0));
        loopTurn();
    }
    ~CKit()
    {
        m_root.reset();
        PegThing::setPresentation(nullptr);
        PegThing::setMessageQueue(nullptr);
        PegThing::setScreen(nullptr);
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

    L32Screen m_screen{PegRect(0, 0, 479, 271)};
    PegMessageQueue m_queue;
    std::unique_ptr<PegPresentationManager> m_root;
    UIM43::CUIWinRoot m_sewing;
    UIM43::CUIWinRoot m_setup;
};

// Sewing to Setup and back, each switch a close, a build and the redraw of
// the whole screen that the close asks for. One iteration is two switches.
void BM_SwitchBetweenTwoAreas(benchmark::State& state)
{
    CKit kit;
    for (auto _ : state) {
        kit.m_sewing.close();
        kit.m_setup.buildStandIn(kit.m_root.get(), "Setup", UIF::CUIFColor(226, 218, 244, 0));
        kit.loopTurn();
        kit.m_setup.close();
        kit.m_sewing.buildStandIn(kit.m_root.get(), "Sewing", UIF::CUIFColor(206, 226, 246, 0));
        kit.loopTurn();
    }
    state.counters["switches"] = benchmark::Counter(2.0 * static_cast<double>(state.iterations()),
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_SwitchBetweenTwoAreas)->Unit(benchmark::kMillisecond);

// Into sewing from the setup stand-in: the setup closed, the sewing window's
// whole tree built and the screen redrawn. The sewing window is closed
// again outside the timing.
void BM_SwitchIntoSewing(benchmark::State& state)
{
    CKit kit;
    kit.m_sewing.close();
    kit.loopTurn();
    UIM43::CUISubAppSewing area;
    UIM43::CUIWinSewing window(&area);
    for (auto _ : state) {
        kit.m_setup.buildStandIn(kit.m_root.get(), "Setup", UIF::CUIFColor(226, 218, 244, 0));
        kit.loopTurn();
        kit.m_setup.close();
        window.build(kit.m_root.get());
        kit.loopTurn();
        state.PauseTiming();
        window.close();
        kit.loopTurn();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SwitchIntoSewing)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
