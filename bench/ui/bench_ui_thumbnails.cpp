// Thumbnails of a PC-card folder of 200 entries, all still pending: drawing one page of the list (12 items with
// their placeholders) on the headless screen, and asking the page's item models for their pictures.
#include "CMemoryNodeFactory.h"
#include "CTestBitmapFactory.h"
#include "support/BenchFramework.h"
#include "support/CThreadRunner.h"

#include "UICUtil/CAsyncThumbnailGenerator.h"
#include "UICUtil/CUIStorageDeviceCatalog.h"
#include "UICUtil/ICatalogCB.h"
#include "UIF/CUIFActionButton.h"
#include "UIF/CUIFList.h"
#include "UIF/CUIFVisualAspect.h"
#include "UIF/CUIFWidget.h"
#include "UIF/IUIFBitmapProvider.h"
#include "UIF/IUIFBitmapStreamFactory.h"
#include "MSGI/MessageDelivery.h"
#include "OSSLinux/COSServiceMGR.h"
#include "PCC/CCatalogFolder.h"
#include "kit/L32Screen.h"
#include "kit/PegMessageQueue.h"
#include "kit/PegPresentationManager.h"
#include "oxf/OMOSFactory.h"
#include "oxf/OMThread.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// Fills an in-memory folder with entries, shows it through a storage catalog and a list on a "UI"
// thread, and times work on one page while no thumbnail can finish. The catalog's callback blocks
// the first request for entry information, so the requests behind it stay queued for as long as
// the fixture lives. Both benchmarks share one fixture and send their work to the UI thread,
// waiting for it to end. The callback has to be released before the fixture is taken down.
constexpr std::int32_t kEntries = 200;
constexpr std::int32_t kPage = 12;

// Memory nodes that report themselves as a file system folder; all else is inherited, the
// constructors included.
class CFileSystemFactory : public devicetest::CMemoryNodeFactory {
public:
    using CMemoryNodeFactory::CMemoryNodeFactory;
    bool isFileSystemFolder() const override { return true; }
};

// Holds the generator in its first request until the benchmark ends: every thumbnail stays pending.
class CHeldCB : public UICUtil::ICatalogCB {
public:
    CHeldCB() : m_gate(OMOSFactory::instance()->createOMOSEventFlag()) {}
    void visitEntry(const CEntryRef& /*entry*/) override {}
    void visitFolder(const CFolderRef& /*folder*/) override {}
    PARI::CParameterRef getEntryInfo(SDDI::ILogicDevice* /*device*/, const PCC::CCatalogNodeRef& /*folder*/,
                                     const PCC::CCatalogEntry& /*entry*/) override
    {
        // The flag decides, not the wake-up: a wait that ends before release() goes round again,
        // and a call made after release() does not wait at all.
        while (!m_released.load()) {
            m_gate->wait();
        }
        // An empty reference, so a released request ends without information about its entry.
        return {};
    }
    void release()
    {
        // The flag is set before the signal, so a thread woken by it finds the loop's condition
        // already met.
        m_released = true;
        m_gate->signal();
    }

private:
    std::unique_ptr<OMOSEventFlag> m_gate;
    std::atomic<bool> m_released{false};
};

// The browser on "UI" with all 200 item models made (their requests pending) and a list of one page shown.
class CBenchThumbnails {
public:
    CBenchThumbnails() : m_screen(PegRect(0, 0, 479, 271))
    {
        benchsupport::startFramework();
        m_thread = std::make_unique<OMThread>("UI", 0, 0, 256);
        m_runner = std::make_unique<testsupport::CThreadRunner>(m_thread.get());
        MSGI::startMessageDelivery();
        std::vector<devicetest::SPlannedNode> plan;
        for (std::int32_t index = 0; index < kEntries; ++index) {
            plan.push_back(devicetest::entry("Design " + std::to_string(index) + ".exp"));
        }
        m_root = PCC::CCatalogFolderRef(new PCC::CCatalogFolder(
            "Card", nullptr,
            new CFileSystemFactory(std::move(plan), std::make_shared<devicetest::CMemoryNodeFactory::SCounts>())));
        // The placeholder is served from memory under the name "usdf0023", a plain grey 100 x 80
        // picture, so no archive is read.
        m_pictures.streams["usdf0023"] = uifwtest::solidPeg(100, 80, 200, 200, 200);
        UIF::setBitmapStreamFactory(&m_pictures);
        PegThing::setScreen(&m_screen);
        PegThing::setMessageQueue(&m_queue);
        // The presentation, catalog and list are made on the UI thread, the same one that later
        // draws and asks for pictures.
        m_runner->runAndWait([this] {
            m_presentation = std::make_unique<PegPresentationManager>(m_screen.getRect());
            PegThing::setPresentation(m_presentation.get());
            m_browser = new UICUtil::CUIStorageDeviceCatalog();
            m_browser->isReady();
            m_browser->attachThread(m_thread.get());
            // Set before the folder is shown and the models are made, so that the first request
            // already meets the blocking callback.
            m_browser->setCatalogCB(&m_callback);
            m_browser->showFolder(PCC::CCatalogNodeRef(m_root.get()));
            // Goes over all 200 entries, not just the 12 on the page, to fill the queue of
            // requests.
            for (std::int32_t index = 0; index < kEntries; ++index) {
                m_browser->itemModel(static_cast<float>(index));
            }
            m_list = new UIF::CUIFList(0, 0, 480, 272, m_browser);
            for (std::int32_t index = 0; index < kPage; ++index) {
                // Four columns of 120 and three rows of 90 fill 480 x 270 of the screen. Index 7
                // gives column 3 and row 1, so x 360 and y 90.
                auto* item = new UIF::CUIFActionButton(static_cast<std::int16_t>((index % 4) * 120),
                                                       static_cast<std::int16_t>((index / 4) * 90), 120, 90);
                auto* aspect = new UIF::CUIFVisualAspect(0);
                aspect->fillColor() = UIF::CUIFColor(255, 255, 255, 0);
                aspect->frameColor() = UIF::CUIFColor(0, 0, 0, 0);
                aspect->setFrameStyle(2);
                item->addVisualAspect(aspect);
                m_list->addItem(item);
            }
            m_list->setPageSize(kPage);
            m_presentation->add(m_list);
            m_presentation->redraw();
            // The held request counts as in flight rather than waiting, so both numbers are added.
            pending = UICUtil::thumbnailGenerator()->waitingCount() + UICUtil::thumbnailGenerator()->inFlightCount();
        });
    }
    ~CBenchThumbnails()
    {
        // Has to come first: until the release, the thread that runs the held request stays inside
        // getEntryInfo.
        m_callback.release();
        m_runner->runAndWait([this] {
            m_presentation.reset();
            PegThing::setPresentation(nullptr);
            // The catalog lets go of the callback before it is terminated, as m_callback is a
            // member that dies with this fixture.
            m_browser->setCatalogCB(nullptr);
            m_browser->terminate();
        });
        // An empty job gives the UI thread one more turn after the terminate, before the queue and
        // the screen are taken away.
        m_runner->runAndWait([] {});
        PegThing::setMessageQueue(nullptr);
        PegThing::setScreen(nullptr);
    }

    // Capturing by reference is enough because the call returns after the job has run.
    void onThread(const std::function<void(UIF::CUIFList&, UICUtil::CUIStorageDeviceCatalog&)>& work)
    {
        m_runner->runAndWait([&] { work(*m_list, *m_browser); });
    }
    // Draws on the calling thread, so it is meant to be called from inside a job given to
    // onThread.
    void redraw() { m_presentation->redraw(); }

    // Written once by the constructor's job and not updated afterwards.
    std::size_t pending{0};

private:
    OSSLinux::COSServiceMGR m_services;
    uifwtest::CTestBitmapFactory m_pictures;
    L32Screen m_screen;
    PegMessageQueue m_queue;
    std::unique_ptr<OMThread> m_thread;
    std::unique_ptr<testsupport::CThreadRunner> m_runner;
    std::unique_ptr<PegPresentationManager> m_presentation;
    PCC::CCatalogFolderRef m_root;
    CHeldCB m_callback;
    // Plain pointers: the catalog is ended through terminate() and the list is handed to the
    // presentation, so neither is deleted here.
    UICUtil::CUIStorageDeviceCatalog* m_browser{nullptr};
    UIF::CUIFList* m_list{nullptr};
};

CBenchThumbnails& getThumbnails()
{
    // Built on first use and kept until the program exits, so the 200 entries are set up once for
    // both benchmarks.
    static CBenchThumbnails thumbnails;
    return thumbnails;
}

// The whole page drawn again while every thumbnail is pending (the placeholders at once).
void BM_DrawAPageWhileThumbnailsPend(benchmark::State& state)
{
    CBenchThumbnails& thumbnails = getThumbnails();
    for (auto _ : state) {
        thumbnails.onThread([&](UIF::CUIFList& list, UICUtil::CUIStorageDeviceCatalog& /*browser*/) {
            // Marks the list as needing paint again; the constructor has already drawn it once,
            // and each iteration should paint the full page.
            list.invalidate();
            thumbnails.redraw();
        });
    }
    state.counters["pending"] = static_cast<double>(thumbnails.pending);
}
BENCHMARK(BM_DrawAPageWhileThumbnailsPend)->Unit(benchmark::kMillisecond);

// The page's item models asked for their pictures, as each draw does.
void BM_AskAPageForItsPictures(benchmark::State& state)
{
    CBenchThumbnails& thumbnails = getThumbnails();
    for (auto _ : state) {
        thumbnails.onThread([](UIF::CUIFList& /*list*/, UICUtil::CUIStorageDeviceCatalog& browser) {
            // One iteration covers indices 0 to 11, whose models the constructor has already asked
            // for; nothing is drawn here.
            for (std::int32_t index = 0; index < kPage; ++index) {
                benchmark::DoNotOptimize(browser.itemModel(static_cast<float>(index))->bitmapProvider());
            }
        });
    }
}
BENCHMARK(BM_AskAPageForItsPictures)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
