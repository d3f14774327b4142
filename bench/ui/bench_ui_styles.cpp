// The looks of the GUI style over the shipped wallpaper archive (a private copy of the built data directory): a
// notice of the style parameter that chooses a style with a picture (the thumbnails listed, the 480 x 272 wallpaper
// decoded, the set made current) and the whole-screen redraw it asks for, over a window of wallpaper, dialog and box.
#include "UICUtil/CUIVisualStyleFactory.h"

#include "UIF/CUIFActionButton.h"
#include "UIF/CUIFPanel.h"
#include "UIF/CUIFVisualAspect.h"
#include "UIF/CUIFWidget.h"
#include "support/BenchFramework.h"
#include "support/CThreadRunner.h"

#include "FSAI/IAbstractFactory.h"
#include "FSAWin32/CFileAccessFactory.h"
#include "OSSLinux/COSServiceMGR.h"
#include "PARI/CMsgPARParameterChanged.h"
#include "PARI/CParameter.h"
#include "PARI/CVariant.h"
#include "PLA/CZIPFileHandler.h"
#include "kit/L32Screen.h"
#include "kit/PegMessageQueue.h"
#include "kit/PegPresentationManager.h"
#include "oxf/OMThread.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

namespace {

namespace fs = std::filesystem;

// Builds a small window on a headless screen, creates the style factory on a second thread, and
// times a parameter notice together with the repaint that follows it. The notice is handled on
// that thread while the benchmark thread waits; the benchmark thread then empties the kit's
// message queue and redraws. The file access, archive handler, screen and queue are set up before
// the window and the factory, and the factory is the first to go at the end.
constexpr std::int32_t kStyleWithPicture = 1;

// The caller gets a bare pointer and hands it on to addVisualAspect; nothing here deletes it.
UIF::CUIFVisualAspect* look(std::uint8_t red, std::uint8_t green, std::uint8_t blue)
{
    auto* aspect = new UIF::CUIFVisualAspect(0);
    aspect->fillColor().setRgb(red, green, blue);
    aspect->frameColor().setRgb(0, 0, 0);
    aspect->setFrameStyle(1);
    return aspect;
}

// The factory on a window thread of its own, the window on a headless kit.
class CStyles {
public:
    CStyles()
    {
        benchsupport::startFramework();
        // The process id in the name keeps two runs at the same time out of each other's folder,
        // which the destructor deletes whole.
        m_folder = fs::temp_directory_path() / ("bench_ui_styles_" + std::to_string(::getpid()));
        fs::create_directories(m_folder / "AppData");
        fs::copy_file(fs::path(VXK_BUILT_DATA_DIR) / "ui_wallpapers.zip", m_folder / "AppData" / "ui_wallpapers.zip",
                      fs::copy_options::overwrite_existing);
        FSAI::IAbstractFactory::setInstance(
            new FSAWin32::CFileAccessFactory((m_folder / "SimulatorVelmoraQ71").string()));
        // Made after the file access factory is set and dropped before that is destroyed, so the
        // handler has it for its whole life.
        m_zip = std::make_unique<PLA::CZIPFileHandler>();
        PegThing::setScreen(&m_screen);
        PegThing::setMessageQueue(&m_queue);
        m_root = std::make_unique<PegPresentationManager>(m_screen.getRect());
        PegThing::setPresentation(m_root.get());
        auto* wallpaper = new UIF::CUIFPanel(0, 0, 480, 272);
        wallpaper->setName("_wallpaper");
        wallpaper->addVisualAspect(look(100, 100, 100));
        wallpaper->findVisualAspect(0)->backgroundBitmap();
        // The dialog spans x 40 to 239 and the box x 270 to 439, so they do not overlap and a
        // strip of wallpaper stays between them.
        auto* dialog = new UIF::CUIFPanel(40, 40, 200, 150);
        dialog->setName("_dialog");
        dialog->addVisualAspect(look(0, 0, 200));
        auto* ok = new UIF::CUIFActionButton(60, 60, 100, 40);
        ok->setName("ok");
        ok->addVisualAspect(look(0, 200, 0));
        dialog->add(ok);
        auto* box = new UIF::CUIFPanel(270, 40, 170, 150);
        box->setName("_box");
        box->addVisualAspect(look(200, 0, 0));
        wallpaper->add(dialog);
        wallpaper->add(box);
        m_root->add(wallpaper);
        m_thread = std::make_unique<OMThread>("WinThread", 0, 0, 64);
        m_runner = std::make_unique<testsupport::CThreadRunner>(m_thread.get());
        m_runner->runAndWait([&] { m_factory = std::make_unique<UICUtil::CUIVisualStyleFactory>(); });
        // Built once, outside the timing, and sent unchanged by each call of noticeAndRedraw.
        m_notice.setParameter(PARI::CParameterRef(
            new PARI::CParameter(static_cast<std::uint16_t>(UICUtil::CUIVisualStyleFactory::kGuiStyleId),
                                 new PARI::CVariant(kStyleWithPicture))));
    }
    ~CStyles()
    {
        // The factory goes on the thread it was made on, while the window and the archive are
        // still there. The widget tree follows before the kit's pointers to the screen and the
        // queue are cleared.
        m_runner->runAndWait([&] { m_factory.reset(); });
        m_root.reset();
        PegThing::setPresentation(nullptr);
        PegThing::setMessageQueue(nullptr);
        PegThing::setScreen(nullptr);
        m_zip.reset();
        FSAI::IAbstractFactory::destroyInstance();
        // With an error code remove_all reports a failure instead of throwing, and an exception
        // leaving a destructor would end the program.
        std::error_code ignored;
        fs::remove_all(m_folder, ignored);
    }
    // One notice, then the kit's messages and the redraw it asked for.
    bool noticeAndRedraw()
    {
        m_runner->runAndWait([&] { m_factory->onMsgPARParameterChanged(m_notice); });
        PegMessage message;
        // Runs until the queue is empty, so messages posted by a dispatch are handled in this turn
        // too, ahead of the redraw.
        while (m_queue.pop(message)) {
            m_root->dispatch(message);
        }
        UIF::CUIFWidget::redrawDirtyRegion();
        m_root->redraw();
        // The set is named after the style number as text, so style 1 is current when the name
        // reads "1".
        return m_factory->currentSetName() == "1";
    }

private:
    // Declared first, so it is constructed before the other members and destroyed after them.
    OSSLinux::COSServiceMGR m_services;
    fs::path m_folder;
    std::unique_ptr<PLA::CZIPFileHandler> m_zip;
    L32Screen m_screen{PegRect(0, 0, 479, 271)};
    PegMessageQueue m_queue;
    std::unique_ptr<PegPresentationManager> m_root;
    std::unique_ptr<OMThread> m_thread;
    std::unique_ptr<testsupport::CThreadRunner> m_runner;
    std::unique_ptr<UICUtil::CUIVisualStyleFactory> m_factory;
    PARI::CMsgPARParameterChanged m_notice;
};

void BM_StyleNoticeWithPictureAndWholeRedraw(benchmark::State& state)
{
    // A local fixture: its setup and the first notice, which also serves as the check, stay
    // outside the timed loop.
    CStyles styles;
    if (!styles.noticeAndRedraw()) {
        state.SkipWithError("the shipped wallpaper archive has no picture for style 1");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(styles.noticeAndRedraw());
    }
}
BENCHMARK(BM_StyleNoticeWithPictureAndWholeRedraw)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
