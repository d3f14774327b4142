// Drawing a combination of 70 patterns (zigzags of 24 stitches) into the sewing screen's combination picture,
// 460 x 180 pixels: the picture's own drawing (compact style, scrolled to the start) and the drawing through a
// stitch view set up like the window's "CombiView" (following the needle, highlight and shading), in ms per
// drawing.
//
// The picture is drawn again on every stitch while sewing: one drawing stays
// well below the 50 ms of a kit tick (under 20 ms).
#include "CombinationStitches.h"
#include "support/BenchFramework.h"
#include "support/CThreadRunner.h"

#include "UICSew/CUICSewStitchSnapshotCombination.h"
#include "UICSew/CUICSewStitchView.h"

#include "MSGI/MessageDelivery.h"
#include "OSSLinux/COSServiceMGR.h"
#include "UICI/CUIConfirmationToken.h"
#include "UIF/CUIFPanel.h"
#include "kit/L32Screen.h"
#include "kit/PegMessageQueue.h"
#include "kit/PegPresentationManager.h"
#include "oxf/OMThread.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace {

// With 24 steps each, the combination holds 70 * 24 = 1680 steps.
constexpr int kPatterns = 70;
constexpr int kStitches = 24;
// Ties the second panel to its view: the panel carries this name, and the view is created, and
// later found again, under the same one.
constexpr const char* kViewName = "BenchCombiView";

// The combination on "UI", loaded once, and two pictures of it.
class CBenchCombination {
public:
    CBenchCombination() : m_screen(PegRect(0, 0, 479, 271))
    {
        benchsupport::startFramework();
        m_thread = std::make_unique<OMThread>("UI", 0, 0, 256);
        m_runner = std::make_unique<testsupport::CThreadRunner>(m_thread.get());
        MSGI::startMessageDelivery();
        PegThing::setScreen(&m_screen);
        PegThing::setMessageQueue(&m_queue);
        m_runner->runAndWait([this] {
            m_presentation = std::make_unique<PegPresentationManager>(m_screen.getRect());
            PegThing::setPresentation(m_presentation.get());
            m_combination = new UICSew::CUICSewStitchSnapshotCombination;
            // This reference is given back by release() in the destructor, after deinitialize()
            // and terminate(), so the raw pointer stays usable until then.
            m_combination->retain();
            m_combination->isReady();
            m_combination->initialize(UICI::CUIConfirmationToken::share(new UICI::CUIConfirmationToken(nullptr)));
            sewsnaptest::SPatternRecipe zigzag;
            std::vector<sewsnaptest::SStitchStep> steps;
            for (int i = 0; i < kStitches; ++i) {
                // The first number alternates, the second stays: step 0 is {4000, 500}, step 1 is
                // {-4000, 500}.
                steps.push_back({i % 2 == 0 ? 4000 : -4000, 500});
            }
            zigzag.segments.push_back({steps, 1});
            // The one recipe is copied 70 times, so all patterns cost the same to draw.
            m_combination->setStitchData(
                sewsnaptest::makeCombination(std::vector<sewsnaptest::SPatternRecipe>(kPatterns, zigzag)), true);
            // 70 / 2 gives 35, a value in the middle of the combination rather than at either end.
            m_combination->setValue(static_cast<float>(kPatterns / 2));

            // Both panels have the same rectangle, so their times and inked pixels can be
            // compared. This one gets the compact style and no name; the other has style 0 and is
            // named to match the view.
            m_plain = std::make_unique<UIF::CUIFPanel>(10, 40, 460, 180, std::uint16_t{0},
                                                       UICSew::CUICSewStitchSnapshot::kStyleCompact);
            m_plain->setUserValue(-1.0f);
            m_viewed = std::make_unique<UIF::CUIFPanel>(10, 40, 460, 180, std::uint16_t{0}, std::uint16_t{0});
            m_viewed->setName(kViewName);
            // A reference to the view held under the name, so the settings below reach that very
            // object and not a copy.
            UICSew::CUICSewStitchView& view = *UICSew::CUICSewStitchView::getOrCreateView(kViewName);
            view.snapshot = m_combination;
            view.lineColor = UIF::CUIFColor(240, 240, 240, 0);
            view.highlightColor = UIF::CUIFColor(20, 20, 255, 50);
            view.highlightMode = UICSew::CUICSewStitchView::EHighlightMode::kSelectedPattern;
            view.highlightWidth = 3;
            view.shadowMode = 1;
            view.mappingMode = UICSew::CUICSewStitchView::EMappingMode::kFollow;
            view.mapping.setScale(45, 9000);
            view.iconMode = 2;
            view.showNeedlePosition = true;
            view.followOffsetY = 35;
        });
    }
    ~CBenchCombination()
    {
        m_runner->runAndWait([this] {
            // The view is reached by name and isn't owned here, so its pointer to the combination
            // is cleared before the combination is released.
            UICSew::CUICSewStitchView::getOrCreateView(kViewName)->snapshot = nullptr;
            m_plain.reset();
            m_viewed.reset();
            m_combination->deinitialize(UICI::CUIConfirmationToken::share(new UICI::CUIConfirmationToken(nullptr)));
            m_combination->terminate();
            m_combination->release();
            m_presentation.reset();
            PegThing::setPresentation(nullptr);
        });
        // Lets "UI" take one more turn after terminate() while the queue and the screen are still
        // set.
        m_runner->runAndWait([] {});
        PegThing::setMessageQueue(nullptr);
        PegThing::setScreen(nullptr);
    }

    // Ms of one drawing of the picture through its drawer, on "UI".
    double draw(bool throughView)
    {
        double ms = 0.0;
        m_runner->runAndWait([&] {
            // The panel alone decides which of the two drawings is measured; the drawer and the
            // call are the same for both.
            UIF::CUIFPanel& panel = throughView ? *m_viewed : *m_plain;
            // Started inside the task, so waiting for "UI" to pick it up isn't part of the figure.
            const auto start = std::chrono::steady_clock::now();
            m_screen.beginDraw();
            m_combination->drawer()->drawWithoutBitmap(&panel);
            m_screen.endDraw();
            ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        });
        return ms;
    }

    // The pixels one drawing inks inside the picture's rectangle (cleared
    // first): shows that the timed drawing draws stitches.
    double inkedPixels(bool throughView)
    {
        std::size_t inked = 0;
        m_runner->runAndWait([&] {
            UIF::CUIFPanel& panel = throughView ? *m_viewed : *m_plain;
            const PegRect rect = panel.getRect();
            // Taken once for both passes: clearing and counting must see the buffer that is drawn
            // into, so this relies on beginDraw() and endDraw() leaving it in place.
            PegColor* const pixels = m_screen.getDrawBuffer();
            const auto each = [&](auto visit) {
                // Right and bottom belong to the rectangle, hence <=, just as the screen's 0 to
                // 479 spans 480 columns.
                for (int y = rect.top; y <= rect.bottom; ++y) {
                    for (int x = rect.left; x <= rect.right; ++x) {
                        // The stride counts pixels, not bytes, since it indexes PegColor: with a
                        // stride of 480, the pixel at x = 10, y = 40 has index 40 * 480 + 10 =
                        // 19210.
                        visit(pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(m_screen.getStride()) +
                                     static_cast<std::size_t>(x)]);
                    }
                }
            };
            // Zero is the "not inked" mark for the count below, so leftovers of earlier drawings
            // must go first; a pixel drawn with the value 0 isn't counted.
            each([](PegColor& pixel) { pixel = 0; });
            m_screen.beginDraw();
            m_combination->drawer()->drawWithoutBitmap(&panel);
            m_screen.endDraw();
            each([&](const PegColor& pixel) { inked += pixel != 0 ? 1 : 0; });
        });
        return static_cast<double>(inked);
    }

private:
    // The order matters for destruction, which runs backwards: panels and presentation first, then
    // the runner before the thread it points to, and the services at the end.
    OSSLinux::COSServiceMGR m_services;
    L32Screen m_screen;
    PegMessageQueue m_queue;
    std::unique_ptr<OMThread> m_thread;
    std::unique_ptr<testsupport::CThreadRunner> m_runner;
    std::unique_ptr<PegPresentationManager> m_presentation;
    UICSew::CUICSewStitchSnapshotCombination* m_combination{nullptr};
    std::unique_ptr<UIF::CUIFPanel> m_plain;
    std::unique_ptr<UIF::CUIFPanel> m_viewed;
};

CBenchCombination& getCombination()
{
    // Loaded on the first call and kept for both benchmarks; the destructor runs at program exit.
    static CBenchCombination combination;
    return combination;
}

void runDrawing(benchmark::State& state, bool throughView)
{
    CBenchCombination& combination = getCombination();
    for (auto _ : state) {
        state.SetIterationTime(combination.draw(throughView) / 1000.0);
    }
    // Makes one more drawing after the timed loop, so clearing and counting pixels don't touch the
    // times. A count of 0 would reveal that nothing visible was drawn.
    state.counters["inked_pixels"] = combination.inkedPixels(throughView);
}

void BM_CombinationDraw(benchmark::State& state)
{
    runDrawing(state, false);
}
BENCHMARK(BM_CombinationDraw)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_CombinationDrawThroughView(benchmark::State& state)
{
    runDrawing(state, true);
}
BENCHMARK(BM_CombinationDrawThroughView)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
