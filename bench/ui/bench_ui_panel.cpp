// The simulator panel: a whole redraw of the 1124 x 735 window (model 20's background, the operating elements, an
// empty machine screen) over the shipped pictures, as the window thread draws it after an invalidation.
#include "UICSim/CUISimulation.h"
#include "UICSimCorvel/CUIWinSimulation.h"
#include "UICUtil/CUIBitmapStreamFactory.h"
#include "UIF/CUIFPanel.h"
#include "UIF/CUIFWidget.h"
#include "support/BenchFramework.h"
#include "support/CThreadRunner.h"

#include "FSAI/IAbstractFactory.h"
#include "FSAWin32/CFileAccessFactory.h"
#include "MSGI/MessageDelivery.h"
#include "OSSLinux/COSServiceMGR.h"
#include "PARI/CMsgPARParameterChanged.h"
#include "PARI/CParameter.h"
#include "PLA/CZIPFileHandler.h"

#include "kit/L32Screen.h"
#include "kit/PegMessageQueue.h"
#include "kit/PegPresentationManager.h"
#include "oxf/OMThread.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// The panel on a window thread of its own, with the resource factory over a copy of the shipped archives.
class CBenchPanel {
public:
    CBenchPanel()
    {
        benchsupport::startFramework();
        // The process id keeps runs that go on at the same time out of each other's folder.
        m_folder = fs::temp_directory_path() / ("bench_ui_panel_" + std::to_string(::getpid()));
        fs::create_directories(m_folder / "AppData");
        for (const char* archive :
             {"ui_graphics.zip", "ui_thumbnails.zip", "ui_language_english.zip", "ui_language_german.zip"}) {
            // Without overwrite_existing, an archive left in a folder of the same name would make
            // copy_file throw.
            fs::copy_file(fs::path(VXK_BUILT_DATA_DIR) / archive, m_folder / "AppData" / archive,
                          fs::copy_options::overwrite_existing);
        }
        FSAI::IAbstractFactory::setInstance(
            new FSAWin32::CFileAccessFactory((m_folder / "SimulatorVelmoraQ71").string()));
        m_zip = std::make_unique<PLA::CZIPFileHandler>();
        m_thread = std::make_unique<OMThread>("WinThread", 0, 0, 256);
        m_runner = std::make_unique<testsupport::CThreadRunner>(m_thread.get());
        MSGI::startMessageDelivery();
        PegThing::setScreen(&m_screen);
        PegThing::setMessageQueue(&m_queue);
        // Everything the panel consists of is made on the window thread, which also draws and
        // destroys it. The window takes a reference to m_app, so m_app is made first and has to
        // outlive it.
        m_runner->runAndWait([this] {
            m_factory = std::make_unique<UICUtil::CUIBitmapStreamFactory>();
            m_root = std::make_unique<PegPresentationManager>(m_screen.getRect());
            PegThing::setPresentation(m_root.get());
            m_app = std::make_unique<UICSim::CUISimulation>();
            m_app->isReady();
            m_window = std::make_unique<UICSimCorvel::CUIWinSimulation>(*m_app);
            m_window->windowCreated();
        });
        // The machine model shown: its background is drawn.
        PARI::CMsgPARParameterChanged::CMsgPARParameterChangedSender().sendMsgPARParameterChanged(PARI::CParameterRef(
            new PARI::CParameter(UICSimCorvel::CUIWinSimulation::kModelId, new PARI::CVariant(std::int32_t{20}))));
        // An empty job queued behind the parameter message: once it has run, the window thread has
        // handled the model change, and the redraw below already includes the background.
        m_runner->runAndWait([] {});
        // The first draw happens here, so one-time costs of drawing stay out of the timed loop.
        redraw();
    }
    ~CBenchPanel()
    {
        // Taken down on the window thread in an order that respects the references: the widget
        // tree first, then the window before the m_app it refers to, and the bitmap factory last.
        m_runner->runAndWait([this] {
            m_root.reset();
            PegThing::setPresentation(nullptr);
            m_window.reset();
            m_app.reset();
            m_factory.reset();
        });
        PegThing::setMessageQueue(nullptr);
        PegThing::setScreen(nullptr);
        // Reverse of the constructor: the zip handler goes before the file access factory that was
        // installed ahead of it.
        m_zip.reset();
        FSAI::IAbstractFactory::destroyInstance();
        std::error_code ignored;
        // The error_code overload reports a failed removal instead of throwing; an exception
        // leaving a destructor would end the program.
        fs::remove_all(m_folder, ignored);
    }
    // The whole window invalidated and drawn, on the window thread.
    void redraw()
    {
        m_runner->runAndWait([this] {
            PegMessage message;
            // Runs until the queue is empty, so messages posted by a dispatch are handled in the
            // same turn, before the drawing.
            while (m_queue.pop(message)) {
                m_root->dispatch(message);
            }
            // Every run has to mark the whole window again; otherwise a later run would have only
            // the changes since the last draw to paint, and the time would not be that of a full
            // redraw.
            m_root->invalidate();
            UIF::CUIFWidget::redrawDirtyRegion();
            m_root->redraw();
        });
    }

private:
    OSSLinux::COSServiceMGR m_services;
    fs::path m_folder;
    std::unique_ptr<PLA::CZIPFileHandler> m_zip;
    std::unique_ptr<OMThread> m_thread;
    std::unique_ptr<testsupport::CThreadRunner> m_runner;
    L32Screen m_screen{
        PegRect(0, 0, UICSimCorvel::CUIWinSimulation::kWidth - 1, UICSimCorvel::CUIWinSimulation::kHeight)};
    PegMessageQueue m_queue;
    std::unique_ptr<UICUtil::CUIBitmapStreamFactory> m_factory;
    std::unique_ptr<PegPresentationManager> m_root;
    std::unique_ptr<UICSim::CUISimulation> m_app;
    std::unique_ptr<UICSimCorvel::CUIWinSimulation> m_window;
};

// Budget: 30 ms for the whole window.
void BM_RedrawWholePanel(benchmark::State& state)
{
    // Built once and kept until the program ends, so repeated calls of this function do not copy
    // the archives again.
    static CBenchPanel bench;
    for (auto _ : state) {
        // The measured time includes handing the job to the window thread and waiting for it,
        // besides the drawing itself.
        bench.redraw();
    }
}
BENCHMARK(BM_RedrawWholePanel)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
