// The test screen on a headless 480 x 272 kit: a full redraw of the "Buttons" page, a click on "+" with its redraw, and the snapshot's capture (under the display lock) and compression.
#include "UIF/CUIFWidget.h"
#include "UIM43/CUIM43TestScreen.h"

#include "kit/L32Screen.h"
#include "kit/PegMessageQueue.h"
#include "kit/PegPresentationManager.h"

#include <benchmark/benchmark.h>
#include <zlib.h>

#include <chrono>
#include <memory>
#include <vector>

namespace {

// The kit with the test screen shown.
class CKit {
public:
    CKit()
    {
        PegThing::setScreen(&m_screen);
        PegThing::setMessageQueue(&m_queue);
        m_root = std::make_unique<PegPresentationManager>(m_screen.getRect());
        PegThing::setPresentation(m_root.get());
        m_root->add(m_testScreen.releaseRoot());
        idle();
    }
    ~CKit()
    {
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
    void pointer(std::uint16_t type, int x, int y)
    {
        PegMessage message(type);
        message.point = PegPoint{static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)};
        message.data = type == PegMsg::kPointerUp ? 0 : 1;
        m_root->dispatch(message);
    }

    L32Screen m_screen{PegRect(0, 0, 479, 271)};
    PegMessageQueue m_queue;
    std::unique_ptr<PegPresentationManager> m_root;
    UIM43::CUIM43TestScreen m_testScreen;
};

void BM_FullRedrawOfButtons(benchmark::State& state)
{
    CKit kit;
    for (auto _ : state) {
        kit.m_root->invalidate();
        kit.idle();
    }
}
BENCHMARK(BM_FullRedrawOfButtons)->Unit(benchmark::kMicrosecond);

// Press and release of "+" with the loop turn's redraw; the value stays
// between 10 and 90, away from the limits.
void BM_ClickOnPlus(benchmark::State& state)
{
    CKit kit;
    kit.m_testScreen.counter()->setValue(10.0f);
    kit.idle();
    std::int64_t dirtyPixels = 0;
    for (auto _ : state) {
        if (kit.m_testScreen.counter()->value() >= 90.0f) {
            kit.m_testScreen.counter()->setValue(10.0f);
            kit.idle();
        }
        kit.pointer(PegMsg::kPointerDown, 190, 156);
        dirtyPixels = UIF::CUIFWidget::dirtyRect().width() * UIF::CUIFWidget::dirtyRect().height();
        kit.idle();
        kit.pointer(PegMsg::kPointerUp, 190, 156);
        kit.idle();
    }
    state.counters["dirty_pixels"] = static_cast<double>(dirtyPixels);
}
BENCHMARK(BM_ClickOnPlus)->Unit(benchmark::kMicrosecond);

// The capture copies the shown picture under the display lock; the
// compression of the snapshot service (level 6, row by row) against one
// plain `compress` call over the same pixels.
void BM_SnapshotCaptureAndCompress(benchmark::State& state)
{
    CKit kit;
    const PegRect whole = kit.m_screen.getRect();
    double lockMicros = 0.0;
    uLongf rowWise = 0;
    uLongf plain = 0;
    for (auto _ : state) {
        PegCapture capture;
        const auto before = std::chrono::steady_clock::now();
        kit.m_screen.capture(capture, whole);
        lockMicros = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - before).count();
        const PegBitmap& picture = capture.picture.bitmap();
        const auto bytes = static_cast<uLong>(picture.width * picture.height * 4);
        std::vector<Bytef> packed(compressBound(bytes));
        z_stream stream{};
        deflateInit(&stream, Z_DEFAULT_COMPRESSION);
        stream.next_out = packed.data();
        stream.avail_out = static_cast<uInt>(packed.size());
        for (int y = 0; y < picture.height; ++y) {
            stream.next_in = reinterpret_cast<Bytef*>(picture.pixels + static_cast<std::size_t>(y) * picture.width);
            stream.avail_in = static_cast<uInt>(picture.width * 4);
            deflate(&stream, Z_NO_FLUSH);
        }
        deflate(&stream, Z_FINISH);
        rowWise = stream.total_out;
        deflateEnd(&stream);
        plain = static_cast<uLongf>(packed.size());
        compress(packed.data(), &plain, reinterpret_cast<const Bytef*>(picture.pixels), bytes);
    }
    state.counters["capture_us"] = lockMicros;
    state.counters["snapshot_bytes"] = static_cast<double>(rowWise);
    state.counters["plain_zlib_bytes"] = static_cast<double>(plain);
    state.counters["ratio"] = plain > 0 ? static_cast<double>(rowWise) / static_cast<double>(plain) : 0.0;
}
BENCHMARK(BM_SnapshotCaptureAndCompress)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
