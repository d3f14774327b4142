// The simulator panel's fabric area: drawing a full track of 800 stitch points into a 116 x 190 area, as the window
// thread's redraw does it.
#include "support/BenchFramework.h"
#include "support/CThreadRunner.h"

#include "MSGI/MessageDelivery.h"
#include "OSSLinux/COSServiceMGR.h"
#include "UICSim/CSimFabricObserver.h"
#include "UIF/CUIFPanel.h"
#include "kit/L32Screen.h"
#include "kit/PegMessageQueue.h"
#include "oxf/OMThread.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// A fabric observer on the thread "UI" holding 800 points of a zigzag that
// stays inside the area (the feed goes back and forth).
class CBenchFabric {
public:
    CBenchFabric()
    {
        benchsupport::startFramework();
        m_thread = std::make_unique<OMThread>("UI", 0, 0, 256);
        m_runner = std::make_unique<testsupport::CThreadRunner>(m_thread.get());
        MSGI::startMessageDelivery();
        // The observer is made and fed on the thread "UI"; runAndWait returns once the job is
        // done, so the track is complete before any drawing.
        m_runner->runAndWait([this] {
            m_fabric = std::make_unique<UICSim::CSimFabricObserver>();
            m_fabric->fabricModel();
            using Item = UICSim::CSimFabricObserver;
            // The feed moves by 2 per stitch and turns without a jump: 0 to 38 over stitches 0 to
            // 19, 40 at stitch 20, back down to 2 at stitch 39 and 0 again at stitch 40. The 800
            // stitches make 20 such round trips.
            for (int stitch = 0; stitch < 800; ++stitch) {
                m_fabric->onItemValue(Item::kNeedlePosition, stitch % 2 == 0 ? -3.0 : 3.0);
                m_fabric->onItemValue(Item::kFeedDogY,
                                      (stitch / 20) % 2 == 0 ? 2.0 * (stitch % 20) : 40.0 - 2.0 * (stitch % 20));
                // Position and feed come first, so both already hold this stitch's values when the
                // needle bar goes from 0 to 1.
                m_fabric->onItemValue(Item::kNeedleBar, 0.0);
                m_fabric->onItemValue(Item::kNeedleBar, 1.0);
            }
        });
        PegThing::setScreen(&m_screen);
        PegThing::setMessageQueue(&m_queue);
    }
    ~CBenchFabric()
    {
        PegThing::setMessageQueue(nullptr);
        PegThing::setScreen(nullptr);
        // Destroyed on the thread that made it, while the runner and the thread, destroyed after
        // this body, still exist.
        m_runner->runAndWait([this] { m_fabric.reset(); });
    }

    OSSLinux::COSServiceMGR m_services;
    std::unique_ptr<OMThread> m_thread;
    std::unique_ptr<testsupport::CThreadRunner> m_runner;
    std::unique_ptr<UICSim::CSimFabricObserver> m_fabric;
    L32Screen m_screen{PegRect(0, 0, 479, 799)};
    PegMessageQueue m_queue;
};

void BM_DrawFullTrack(benchmark::State& state)
{
    // Static, so the track is built once even if the library calls this function several times to
    // settle the iteration count.
    static CBenchFabric bench;
    UIF::CUIFPanel panel(385, 530, 116, 190);
    panel.setUserValue(4.0f);
    UIF::IUIFBitmapProvider* drawer = bench.m_fabric->fabricModel()->bitmapProvider();
    for (auto _ : state) {
        bench.m_screen.beginDraw();
        drawer->drawWithoutBitmap(&panel);
        bench.m_screen.endDraw();
    }
    // Shows how many points the track really holds, so the time can be read against them.
    state.counters["points"] = static_cast<double>(bench.m_fabric->track().size());
}
BENCHMARK(BM_DrawFullTrack)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
