// The user interface's resource factory over the shipped archives (a private copy of the built data directory): a
// name found only in the last archive looked in (the language archive, after the skin, graphics and thumbnails
// archives and the prefix lookup), and a cached 100 x 100 picture drawn into a kit object.
#include "UICUtil/CUIBitmapStreamFactory.h"

#include "UIF/CUIFLoadableBitmapProvider.h"
#include "UIF/CUIFPlacement.h"
#include "UIF/IUIFBitmapProvider.h"
#include "support/BenchFramework.h"
#include "support/CThreadRunner.h"

#include "FSAI/IAbstractFactory.h"
#include "FSAWin32/CFileAccessFactory.h"
#include "MSGI/MessageDelivery.h"
#include "OSSLinux/COSServiceMGR.h"
#include "PLA/CZIPFileHandler.h"
#include "kit/L32Screen.h"
#include "kit/PegMessageQueue.h"
#include "kit/PegThing.h"
#include "oxf/OMThread.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {

namespace fs = std::filesystem;

// The factory on a window thread of its own, reading a copy of the shipped archives.
class CResources {
public:
    CResources()
    {
        benchsupport::startFramework();
        m_folder = fs::temp_directory_path() / ("bench_ui_resources_" + std::to_string(::getpid()));
        fs::create_directories(m_folder / "AppData");
        for (const char* archive :
             {"ui_graphics.zip", "ui_thumbnails.zip", "ui_language_english.zip", "ui_language_german.zip"}) {
            fs::copy_file(fs::path(VXK_BUILT_DATA_DIR) / archive, m_folder / "AppData" / archive,
                          fs::copy_options::overwrite_existing);
        }
        FSAI::IAbstractFactory::setInstance(
            new FSAWin32::CFileAccessFactory((m_folder / "SimulatorVelmoraQ71").string()));
        m_zip = std::make_unique<PLA::CZIPFileHandler>();
        m_thread = std::make_unique<OMThread>("WinThread", 0, 0, 64);
        m_runner = std::make_unique<testsupport::CThreadRunner>(m_thread.get());
        m_runner->runAndWait([&] { m_factory = std::make_unique<UICUtil::CUIBitmapStreamFactory>(); });
    }
    ~CResources()
    {
        m_runner->runAndWait([&] { m_factory.reset(); });
        m_zip.reset();
        FSAI::IAbstractFactory::destroyInstance();
        std::error_code ignored;
        fs::remove_all(m_folder, ignored);
    }
    UICUtil::CUIBitmapStreamFactory& factory() { return *m_factory; }

private:
    OSSLinux::COSServiceMGR m_services;
    fs::path m_folder;
    std::unique_ptr<PLA::CZIPFileHandler> m_zip;
    std::unique_ptr<OMThread> m_thread;
    std::unique_ptr<testsupport::CThreadRunner> m_runner;
    std::unique_ptr<UICUtil::CUIBitmapStreamFactory> m_factory;
};

CResources& resources()
{
    static CResources shared;
    return shared;
}

// "languagenormal" is only in the language archives: every archive before is
// asked for it with each picture ending first (the archives already open).
void BM_NameInTheLastArchive(benchmark::State& state)
{
    UICUtil::CUIBitmapStreamFactory& factory = resources().factory();
    if (!factory.exists("language::languagenormal") || !factory.exists("languagenormal")) {
        state.SkipWithError("the shipped language archive has no languagenormal.png");
        return;
    }
    for (auto _ : state) {
        auto reader = factory.openReader("languagenormal");
        benchmark::DoNotOptimize(reader);
    }
}
BENCHMARK(BM_NameInTheLastArchive)->Unit(benchmark::kMicrosecond);

// The thumbnail placeholder "usdf0023" (100 x 100), decoded once and kept by
// the bitmap cache, drawn as a widget draws it.
void BM_CachedPictureDrawn(benchmark::State& state)
{
    resources();
    L32Screen screen{PegRect(0, 0, 479, 271)};
    PegMessageQueue queue;
    PegThing::setScreen(&screen);
    PegThing::setMessageQueue(&queue);
    {
        PegThing thing(PegRect(10, 10, 109, 109));
        UIF::CUIFLoadableBitmapProvider* picture = UIF::getBitmapProvider("usdf0023");
        picture->retain();
        if (picture->bitmap() == nullptr || picture->bitmap()->width != 100) {
            state.SkipWithError("the shipped thumbnails archive has no 100 x 100 usdf0023");
        } else {
            screen.invalidate(screen.getRect());
            screen.beginDraw();
            for (auto _ : state) {
                PegRect rect = thing.getRect();
                PegRect remaining = rect;
                picture->draw(&thing, UIF::CUIFPlacement(), UIF::kDrawPlain, rect, remaining);
            }
            screen.endDraw();
        }
        picture->release();
    }
    PegThing::setMessageQueue(nullptr);
    PegThing::setScreen(nullptr);
}
BENCHMARK(BM_CachedPictureDrawn)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
