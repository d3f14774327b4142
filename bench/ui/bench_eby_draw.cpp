// Drawing a design of 20,000 stitches (20 colour layers of zigzags) into a 460 x 160 design widget of the
// embroidery screens: from the cache of finished drawings (the widget drawn again unchanged) and without it (every
// stitch walked), in ms per drawing.
//
// A drawing from the cache stays under 2 ms and one without it under 30 ms (Release): the widget is drawn again on
// every refresh of the screen while the user moves the design.
#include "support/BenchFramework.h"
#include "support/CThreadRunner.h"

#include "UICEby/CCoordinateMapping.h"
#include "UICEby/CUICEbyCombinedDesign.h"

#include "MSGI/MessageDelivery.h"
#include "OSSLinux/COSServiceMGR.h"
#include "UEPExp/CDesign.h"
#include "UEPExp/CStitchCoord.h"
#include "UEPExp/CStopLayer.h"
#include "UEPExp/CUepExpMGR.h"
#include "UEPI/ICombinedDesign.h"
#include "UEPI/IUepMGR.h"
#include "UIF/CUIFPanel.h"
#include "kit/L32Screen.h"
#include "kit/PegMessageQueue.h"
#include "oxf/OMThread.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <memory>

namespace {

// Bounded by the colour sums below: layer * 12 ends at 19 * 12 = 228, and from a 23rd layer on (22
// * 12 = 264) it would wrap in the uint8_t.
constexpr int kLayers = 20;
constexpr int kStitchesPerLayer = 1000;

// The design on "UI", and its widget.
class CBenchDesign {
public:
    CBenchDesign() : m_screen(PegRect(0, 0, 479, 271))
    {
        // The manager, the kit's screen and its queue are all set before the first task runs on
        // "UI", since that task builds the design and the widget.
        benchsupport::startFramework();
        m_thread = std::make_unique<OMThread>("UI", 0, 0, 256);
        m_runner = std::make_unique<testsupport::CThreadRunner>(m_thread.get());
        MSGI::startMessageDelivery();
        PegThing::setScreen(&m_screen);
        PegThing::setMessageQueue(&m_queue);
        UEPI::IUepMGR::setInstance(new UEPExp::CUepExpMGR);
        m_runner->runAndWait([this] {
            m_design = new UICEby::CUICEbyCombinedDesign;
            m_design->isReady();
            m_design->activate();
            auto* design = new UEPExp::CDesign(nullptr);
            for (int layer = 0; layer < kLayers; ++layer) {
                auto* stopLayer = new UEPExp::CStopLayer();
                {
                    // The inner block ends the appender's life before the layer is coloured and
                    // handed to the design.
                    UEPExp::CStopLayer::CAppender appender(*stopLayer);
                    for (int i = 0; i < kStitchesPerLayer; ++i) {
                        const float x = static_cast<float>(i * 3);
                        // Each layer is a band 35 high, 40 below the one before, so bands never
                        // overlap: layer 2, stitch 3 lies at x = 9, y = 2 * 40 + 35 = 115.
                        const float y = static_cast<float>(layer * 40 + (i % 2 == 0 ? 0 : 35));
                        appender.append(new UEPExp::CStitchCoord(x, y, UEPExp::kKindStitch));
                    }
                }
                stopLayer->setRed(static_cast<std::uint8_t>(layer * 12));
                stopLayer->setBlue(static_cast<std::uint8_t>(255 - layer * 12));
                design->appendStopLayer(stopLayer);
            }
            m_design->getCombinedDesign()->addDesign(design, 0);
            m_design->syncTransformationShares();
            m_widget = std::make_unique<UIF::CUIFPanel>(10, 40, 460, 160);
            // Read only after the design has been added and the shares synchronised, because the
            // mapping is set up from this box and the widget's rectangle.
            const UEPI::CDesignExtent box = m_design->getBoundingBox();
            const PegRect& rect = m_widget->getRect();
            m_mapping.setUp({box.getLeft(), box.getTop(), box.getRight(), box.getBottom()},
                            {rect.left, rect.top, rect.right, rect.bottom}, true);
        });
    }
    ~CBenchDesign()
    {
        m_runner->runAndWait([this] {
            m_widget.reset();
            m_design->terminate();
        });
        // An empty round trip through "UI", so that work terminate() may have left in the thread's
        // queue gets its turn before the manager goes.
        m_runner->runAndWait([] {});
        UEPI::IUepMGR::destroyInstance();
        PegThing::setMessageQueue(nullptr);
        PegThing::setScreen(nullptr);
    }
    CBenchDesign(const CBenchDesign&) = delete;
    CBenchDesign& operator=(const CBenchDesign&) = delete;

    // Ms of one drawing into the widget, on "UI".
    double draw(bool cached)
    {
        // Written by the task through a reference, so the result depends on runAndWait() returning
        // after the task has run.
        double ms = 0.0;
        m_runner->runAndWait([&] {
            if (!cached) {
                // Dropped before the clock starts: the uncached figure holds the walk over the
                // stitches, not the clearing of the cache.
                m_design->dropCachedDrawings();
            }
            const auto start = std::chrono::steady_clock::now();
            m_screen.beginDraw();
            m_design->drawDesigns(m_widget.get(), m_mapping, cached, false, true);
            m_screen.endDraw();
            ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        });
        return ms;
    }

private:
    // Members go in reverse order: the runner, which holds a plain pointer to the thread, is
    // destroyed before the thread, and the services last.
    OSSLinux::COSServiceMGR m_services;
    L32Screen m_screen;
    PegMessageQueue m_queue;
    std::unique_ptr<OMThread> m_thread;
    std::unique_ptr<testsupport::CThreadRunner> m_runner;
    // Created with new and ended by terminate() on "UI"; the destructor never deletes it.
    UICEby::CUICEbyCombinedDesign* m_design{nullptr};
    std::unique_ptr<UIF::CUIFPanel> m_widget;
    UICEby::CCoordinateMapping m_mapping;
};

CBenchDesign& getDesign()
{
    // Built on the first call and shared by both benchmarks, so the setup stays out of the
    // timings.
    static CBenchDesign design;
    return design;
}

void BM_EbyDrawFromCache(benchmark::State& state)
{
    CBenchDesign& design = getDesign();
    // One untimed drawing, so that the first measured iteration already finds the finished
    // drawings.
    design.draw(true);
    for (auto _ : state) {
        // SetIterationTime() takes seconds: 1.5 ms is passed as 0.0015. With manual time the hop
        // to "UI" isn't counted.
        state.SetIterationTime(design.draw(true) / 1000.0);
    }
}
BENCHMARK(BM_EbyDrawFromCache)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_EbyDrawWithoutCache(benchmark::State& state)
{
    CBenchDesign& design = getDesign();
    for (auto _ : state) {
        state.SetIterationTime(design.draw(false) / 1000.0);
    }
}
BENCHMARK(BM_EbyDrawWithoutCache)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
