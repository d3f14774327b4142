// The user interface's screen areas on a headless 480 x 272 kit: a switch from one area to another (the old window closed, the new one built) with the redraw it leaves, as the window thread does it; the switch into sewing with the sewing window's tree built; the switches from sewing into the stitch regulator's, the embroidery and the service windows and back, each window's tree as a switch builds it; and the first picture of a panel that slides in.
#include "UIM43/embroidery/CUISubAppEmbroidery.h"
#include "UIM43/embroidery/CUIWinEmbroidery.h"
#include "UIM43/regulator/CUISubAppZRG.h"
#include "UIM43/regulator/CUIWinZRG.h"
#include "UIM43/service/CUISubAppService.h"
#include "UIM43/service/CUIWinService.h"
#include "UIM43/sewing/CUISubAppSewing.h"
#include "UIM43/shared/CUIWinRoot.h"
#include "UIM43/sewing/CUIWinSewing.h"

#include "UIF/CUIFColor.h"
#include "UIF/CUIFFader.h"
#include "UIF/CUIFPanel.h"
#include "UIF/CUIFVisualAspect.h"
#include "UIF/CUIFWidget.h"

#include "kit/L32Screen.h"
#include "kit/PegMessageQueue.h"
#include "kit/PegPresentationManager.h"

#include <benchmark/benchmark.h>

#include <chrono>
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
// tree built and the screen redrawn. The sewing window is closed again
// outside the timing, as is its first build (the whole tree, which records
// what the later ones need of the screens they leave to be built when shown).
void BM_SwitchIntoSewing(benchmark::State& state)
{
    CKit kit;
    kit.m_sewing.close();
    kit.loopTurn();
    UIM43::CUISubAppSewing area;
    UIM43::CUIWinSewing window(&area);
    window.build(kit.m_root.get());
    kit.loopTurn();
    window.close();
    kit.loopTurn();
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

double secondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// From the sewing window into another area's window and back, each window's
// tree as a switch builds it (each window's first, whole build is outside
// the timing, a round of its own for the other area's): the one closed, the
// other built and the screen redrawn, as the window thread does a switch.
// The time is the switch into the area (`into_ms` the mean of those alone)
// and the one back to sewing (`back_ms`); an iteration is both.
template <typename Area, typename Window> void BM_AreaSwitch(benchmark::State& state)
{
    CKit kit;
    kit.m_sewing.close();
    kit.loopTurn();
    UIM43::CUISubAppSewing sewingArea;
    UIM43::CUIWinSewing sewing(&sewingArea);
    Area area;
    Window window(&area);
    const auto buildWindow = [&] {
        if constexpr (requires { window.createWindow(kit.m_root.get()); }) {
            window.createWindow(kit.m_root.get());
        } else {
            window.build(kit.m_root.get());
        }
    };
    sewing.build(kit.m_root.get());
    kit.loopTurn();
    sewing.close();
    buildWindow();
    kit.loopTurn();
    window.close();
    sewing.build(kit.m_root.get());
    kit.loopTurn();
    double into = 0.0;
    double back = 0.0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        sewing.close();
        buildWindow();
        kit.loopTurn();
        const double intoSeconds = secondsSince(start);
        const auto backStart = std::chrono::steady_clock::now();
        window.close();
        sewing.build(kit.m_root.get());
        kit.loopTurn();
        const double backSeconds = secondsSince(backStart);
        into += intoSeconds;
        back += backSeconds;
        state.SetIterationTime(intoSeconds + backSeconds);
    }
    sewing.close();
    kit.loopTurn();
    const double count = static_cast<double>(state.iterations());
    state.counters["into_ms"] = into * 1000.0 / count;
    state.counters["back_ms"] = back * 1000.0 / count;
}
BENCHMARK_TEMPLATE(BM_AreaSwitch, UIM43::CUISubAppZRG, UIM43::CUIWinZRG)
    ->Name("BM_AreaSwitch/regulator")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_AreaSwitch, UIM43::CUISubAppEmbroidery, UIM43::CUIWinEmbroidery)
    ->Name("BM_AreaSwitch/embroidery")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_AreaSwitch, UIM43::CUISubAppService, UIM43::CUIWinService)
    ->Name("BM_AreaSwitch/service")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// A panel of 400 x 200 sliding in from the right over the sewing stand-in,
// as a menu strip or a page does (400 ms, the exponential ease-out, drawn
// from a snapshot while it moves): the fade started, then the window
// thread's turn that takes the start, makes the first step (the capture of
// the panel) and draws it. The fade is finished again outside the timing.
void BM_SlideFirstPicture(benchmark::State& state)
{
    CKit kit;
    auto* panel = new UIF::CUIFPanel(40, 40, 400, 200);
    auto* aspect = new UIF::CUIFVisualAspect(0);
    aspect->fillColor() = UIF::CUIFColor(40, 120, 200, 0);
    panel->addVisualAspect(aspect);
    kit.m_root->add(panel);
    kit.loopTurn();
    UIF::CUIFFader fader(panel, 0, 720, 0, 1, 400, nullptr, UIF::CUIFFader::kSnapshotAutomatic);
    for (auto _ : state) {
        fader.execute(panel);
        kit.loopTurn();
        state.PauseTiming();
        fader.finishNow();
        kit.loopTurn();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SlideFirstPicture)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
