// The test screen on a headless 480 x 272 kit: a full redraw of the "Buttons" page, a click on "+" with its redraw, the snapshot's capture (under the display lock) and compression, a glide step of a scrollable panel of 100 buttons, a template list of 200 entries built, and a 20 KB help page parsed and laid out, and also drawn into a panel.
#include "UIF/CUIFActionButton.h"
#include "UIF/CUIFHTMLPanel.h"
#include "UIF/CUIFList.h"
#include "UIF/CUIFPanel.h"
#include "UIF/CUIFScrollablePanel.h"
#include "UIF/CUIFWidget.h"
#include "UIM43/testscreen/CUIM43TestScreen.h"

#include "kit/L32Screen.h"
#include "kit/PegMessageQueue.h"
#include "kit/PegPresentationManager.h"

#include <benchmark/benchmark.h>
#include <zlib.h>

#include <chrono>
#include <memory>
#include <string>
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

// A bare kit for widgets of a benchmark's own.
class CBareKit {
public:
    CBareKit()
    {
        PegThing::setScreen(&m_screen);
        PegThing::setMessageQueue(&m_queue);
        m_root = std::make_unique<PegPresentationManager>(m_screen.getRect());
        PegThing::setPresentation(m_root.get());
    }
    ~CBareKit()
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
    void pointer(std::uint16_t type, int x, int y, int dy)
    {
        PegMessage message(type);
        message.point = PegPoint{static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)};
        message.rect.bottom = static_cast<std::int16_t>(dy);
        message.data = type == PegMsg::kPointerUp ? 0 : 1;
        m_root->dispatch(message);
    }

    L32Screen m_screen{PegRect(0, 0, 479, 271)};
    PegMessageQueue m_queue;
    std::unique_ptr<PegPresentationManager> m_root;
};

UIF::CUIFVisualAspect* buttonLook()
{
    auto* aspect = new UIF::CUIFVisualAspect(0);
    aspect->fillColor() = UIF::CUIFColor(190, 210, 230, 0);
    aspect->frameColor() = UIF::CUIFColor(0, 0, 0, 0);
    aspect->setFrameStyle(4);
    return aspect;
}

// One 50 ms step of a gliding panel of 100 buttons with the loop turn's
// redraw; the panel is flung again, up or down, whenever it comes to rest.
void BM_FlingTickOverHundredButtons(benchmark::State& state)
{
    CBareKit kit;
    auto* panel = new UIF::CUIFScrollablePanel(0, 0, 480, 50 * 58);
    for (int i = 0; i < 100; ++i) {
        auto* button = new UIF::CUIFActionButton(static_cast<std::int16_t>(10 + i % 2 * 235),
                                                 static_cast<std::int16_t>(4 + i / 2 * 58), 225, 50);
        button->addVisualAspect(buttonLook());
        panel->add(button, false);
    }
    kit.m_root->add(panel);
    kit.idle();
    PegMessage tick(PegMsg::kTimer, panel);
    tick.data = UIF::CUIFScrollablePanel::kScrollTimer;
    int flings = 0;
    for (auto _ : state) {
        if (!panel->isMoving()) {
            const int dy = panel->scrollPosition() < -1000.0f ? 60 : -60;
            kit.pointer(PegMsg::kPointerDown, 240, 136, 0);
            kit.pointer(PegMsg::kPointerMove, 240, 136 + dy, dy);
            panel->message(tick);
            kit.pointer(PegMsg::kPointerUp, 240, 136 + dy, 0);
            ++flings;
        }
        panel->message(tick);
        kit.idle();
    }
    state.counters["flings"] = static_cast<double>(flings);
}
BENCHMARK(BM_FlingTickOverHundredButtons)->Unit(benchmark::kMicrosecond);

// A template list in a scrollable panel building its 200 items (the removal
// of the former ones is not timed).
void BM_TemplateListOfTwoHundred(benchmark::State& state)
{
    CBareKit kit;
    auto* view = new UIF::CUIFScrollablePanel(0, 0, 480, 272);
    auto* entries = new UIF::CUIFDefaultValueModel;
    entries->setMaximum(-1.0f);
    auto* list = new UIF::CUIFList(0, 0, 480, 272, entries);
    list->setTemplateMode(true);
    list->setPageSize(0);
    auto* item = new UIF::CUIFActionButton(0, 0, 90, 60);
    item->addVisualAspect(buttonLook());
    list->addItem(item);
    view->add(list, false);
    kit.m_root->add(view);
    kit.idle();
    for (auto _ : state) {
        entries->setMaximum(199.0f);
        benchmark::DoNotOptimize(list->itemCount());
        state.PauseTiming();
        entries->setMaximum(-1.0f);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_TemplateListOfTwoHundred)->Unit(benchmark::kMicrosecond);

// A help page of about `size` bytes (20 KB by default): paragraphs of links, bold and coloured text, lists and a
// table.
std::string helpPage(std::size_t size = 20 * 1024)
{
    std::string page = "<html><body>";
    while (page.size() < size) {
        page +=
            "<p>Thread the needle &amp; lower the <b>presser foot</b> before you "
            "<a href=w4724.htm>start</a> sewing.</p>\n"
            "<font size=2 color=#0000FF>Tension &lt;3&gt; suits most fabrics.</font><br>\n"
            "<ul><li>Cotton</li><li>Denim &ndash; heavy</li></ul>\n"
            "<table width=400><tr><td width=50%>Stitch length</td><td>2.5 mm</td></tr></table>\n";
    }
    return page + "</body></html>";
}

// Parsing and laying out the page for the panel's width.
void BM_HelpPageParseAndLayout(benchmark::State& state)
{
    const std::string page = helpPage();
    for (auto _ : state) {
        std::size_t length = page.size();
        std::unique_ptr<UIF::CUIFHTMLItem> root = UIF::CUIFHTMLPanel::parseItem(page, length);
        root->layout({0, 0}, 480);
        root->bind();
        benchmark::DoNotOptimize(root->height());
    }
}
BENCHMARK(BM_HelpPageParseAndLayout)->Unit(benchmark::kMicrosecond);

// The largest page the resources hand out (1 MiB), parsed and laid out: the parse reads it in one pass, and the
// layout stops where the page reaches beyond what the panel can show.
void BM_HelpPageOfOneMebibyteParseAndLayout(benchmark::State& state)
{
    const std::string page = helpPage(1024 * 1024);
    for (auto _ : state) {
        std::size_t length = page.size();
        std::unique_ptr<UIF::CUIFHTMLItem> root = UIF::CUIFHTMLPanel::parseItem(page, length);
        root->layout({0, 0}, 480);
        root->bind();
        benchmark::DoNotOptimize(root->height());
    }
}
BENCHMARK(BM_HelpPageOfOneMebibyteParseAndLayout)->Unit(benchmark::kMillisecond);

// 880 kB of tags without end tags (40,000 times "<b><i><font color=red>"), parsed and laid out.
void BM_HelpPageOfOpenTagsParseAndLayout(benchmark::State& state)
{
    std::string page = "<html><body>";
    for (int i = 0; i < 40000; ++i) {
        page += "<b><i><font color=red>";
    }
    page += "Deep</body></html>";
    for (auto _ : state) {
        std::size_t length = page.size();
        std::unique_ptr<UIF::CUIFHTMLItem> root = UIF::CUIFHTMLPanel::parseItem(page, length);
        root->layout({0, 0}, 480);
        root->bind();
        benchmark::DoNotOptimize(root->height());
    }
}
BENCHMARK(BM_HelpPageOfOpenTagsParseAndLayout)->Unit(benchmark::kMillisecond);

// Parsing, laying out and drawing the page into a panel over the whole screen, as a panel showing it does when
// it loads the page.
void BM_HelpPageParseLayoutAndDraw(benchmark::State& state)
{
    CKit kit;
    auto* panel = new UIF::CUIFPanel(0, 0, 480, 272);
    kit.m_root->add(panel);
    kit.idle();
    const std::string page = helpPage();
    for (auto _ : state) {
        std::size_t length = page.size();
        std::unique_ptr<UIF::CUIFHTMLItem> root = UIF::CUIFHTMLPanel::parseItem(page, length);
        root->layout({0, 0}, 480);
        root->bind();
        kit.m_screen.beginDraw();
        kit.m_screen.setClip(panel->getClip());
        root->draw({0, 0}, *panel);
        kit.m_screen.endDraw();
        benchmark::DoNotOptimize(kit.m_screen.getPixel(10, 10));
    }
}
BENCHMARK(BM_HelpPageParseLayoutAndDraw)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
