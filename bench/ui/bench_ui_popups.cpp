// The exceptions, maintenance and system-mode pop-ups on their window thread over a headless 480 x 272 kit: one opening (the tree built, the dialog shown and the screen drawn) and its close.
#include "support/BenchFramework.h"
#include "support/CThreadRunner.h"

#include "UICUtil/CUIModelExceptions.h"
#include "UICUtil/CUIModelMaintenance.h"
#include "UIM43/popups/CUIWinExceptions.h"
#include "UIM43/popups/CUIWinMaintenance.h"
#include "UIM43/popups/CUIWinSystemMode.h"

#include "EXMI/CMsgEXMThrowException.h"
#include "MSGI/MessageDelivery.h"
#include "OSSLinux/COSServiceMGR.h"
#include "PARI/CMsgPARParameterChanged.h"
#include "PARI/CParameter.h"
#include "PARI/CVariant.h"
#include "SYMI/CConfirmationToken.h"
#include "SYMI/IManagerCB.h"
#include "UICI/CUIConfirmationToken.h"
#include "UIF/CUIFPanel.h"
#include "UIF/CUIFVisualAspect.h"
#include "UIF/CUIFWidget.h"
#include "kit/L32Screen.h"
#include "kit/PegMessageQueue.h"
#include "kit/PegPresentationManager.h"
#include "oxf/OMThread.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>

namespace {

class CIgnoringWaiter : public SYMI::IManagerCB {
public:
    void stepDone() override {}
    void stepFailed() override {}
};

// The kit, a full-screen window below, and both models with their windows, all on the thread "WinThread"; three
// exceptions listed and the oiling reminder due.
class CBenchPopups {
public:
    CBenchPopups()
    {
        benchsupport::startFramework();
        m_thread = std::make_unique<OMThread>("WinThread", 0, 0, 256);
        m_runner = std::make_unique<testsupport::CThreadRunner>(m_thread.get());
        MSGI::startMessageDelivery();
        m_runner->runAndWait([this] {
            PegThing::setScreen(&m_screen);
            PegThing::setMessageQueue(&m_queue);
            m_root = std::make_unique<PegPresentationManager>(m_screen.getRect());
            PegThing::setPresentation(m_root.get());
            auto* below = new UIF::CUIFPanel(0, 0, 480, 272);
            auto* aspect = new UIF::CUIFVisualAspect(0);
            aspect->fillColor() = UIF::CUIFColor(60, 120, 200, 0);
            below->addVisualAspect(aspect);
            m_root->add(below);
            m_exceptions = std::make_unique<UICUtil::CUIModelExceptions>(m_thread.get());
            m_exceptions->isReady();
            m_exceptionsWindow = std::make_unique<UIM43::CUIWinExceptions>(m_exceptions.get());
            m_maintenance = std::make_unique<UICUtil::CUIModelMaintenance>();
            m_maintenance->isReady();
            auto* token = new UICI::CUIConfirmationToken(new SYMI::CConfirmationToken(&m_waiter));
            token->addRef();
            m_maintenance->initialize(token);
            m_maintenanceWindow = std::make_unique<UIM43::CUIWinMaintenance>(m_maintenance.get());
            m_systemModeWindow = std::make_unique<UIM43::CUIWinSystemMode>();
        });
        EXMI::CMsgEXMThrowException::CMsgEXMThrowExceptionSender exceptions;
        for (const char* text : {"First", "Second", "Third"}) {
            exceptions.sendMsgEXMThrowException(3, 1, text);
        }
        auto* oiling =
            new PARI::CParameter(UICUtil::CUIModelMaintenance::kLubricationId, new PARI::CVariant(std::int32_t{1}));
        PARI::CMsgPARParameterChanged::CMsgPARParameterChangedSender().sendMsgPARParameterChanged(
            PARI::CParameterRef(oiling));
        // The deliveries were queued before this: both windows opened; they are closed again.
        m_runner->runAndWait([this] {
            m_exceptionsWindow->close();
            m_maintenanceWindow->close();
            turn();
        });
    }
    ~CBenchPopups()
    {
        m_runner->runAndWait([this] {
            m_exceptionsWindow.reset();
            m_maintenanceWindow.reset();
            m_systemModeWindow.reset();
            m_maintenance->terminate();
            m_maintenance.reset();
            m_exceptions.reset();
            m_root.reset();
            PegThing::setPresentation(nullptr);
            PegThing::setMessageQueue(nullptr);
            PegThing::setScreen(nullptr);
        });
    }
    void onThread(const std::function<void()>& work) { m_runner->runAndWait(work); }
    // The window thread's turn: the queued kit messages, then the redraw.
    void turn()
    {
        PegMessage message;
        while (m_queue.pop(message)) {
            m_root->dispatch(message);
        }
        UIF::CUIFWidget::redrawDirtyRegion();
        m_root->redraw();
    }

    std::unique_ptr<UIM43::CUIWinExceptions> m_exceptionsWindow;
    std::unique_ptr<UIM43::CUIWinMaintenance> m_maintenanceWindow;
    std::unique_ptr<UIM43::CUIWinSystemMode> m_systemModeWindow;
    std::unique_ptr<PegPresentationManager> m_root;

private:
    OSSLinux::COSServiceMGR m_services;
    std::unique_ptr<OMThread> m_thread;
    std::unique_ptr<testsupport::CThreadRunner> m_runner;
    L32Screen m_screen{PegRect(0, 0, 479, 271)};
    PegMessageQueue m_queue;
    std::unique_ptr<UICUtil::CUIModelExceptions> m_exceptions;
    std::unique_ptr<UICUtil::CUIModelMaintenance> m_maintenance;
    CIgnoringWaiter m_waiter;
};

CBenchPopups& getPopups()
{
    static CBenchPopups popups;
    return popups;
}

// The exceptions pop-up with three exceptions: built, shown and drawn; then closed and the screen below drawn again.
void BM_OpenExceptions(benchmark::State& state)
{
    CBenchPopups& popups = getPopups();
    for (auto _ : state) {
        popups.onThread([&popups] {
            popups.m_exceptionsWindow->open(popups.m_root.get());
            popups.turn();
            popups.m_exceptionsWindow->close();
            popups.turn();
        });
    }
}
BENCHMARK(BM_OpenExceptions)->Unit(benchmark::kMillisecond);

// The maintenance pop-up on the oiling card, likewise.
void BM_OpenMaintenance(benchmark::State& state)
{
    CBenchPopups& popups = getPopups();
    for (auto _ : state) {
        popups.onThread([&popups] {
            popups.m_maintenanceWindow->open(popups.m_root.get());
            popups.turn();
            popups.m_maintenanceWindow->close();
            popups.turn();
        });
    }
}
BENCHMARK(BM_OpenMaintenance)->Unit(benchmark::kMillisecond);

// The system-mode window on the machine-state view: built, shown, the observables listed for the first time and
// drawn; then closed and the screen below drawn again.
void BM_OpenMachineState(benchmark::State& state)
{
    CBenchPopups& popups = getPopups();
    for (auto _ : state) {
        popups.onThread([&popups] {
            popups.m_systemModeWindow->toggleMachineState();
            popups.turn();
            popups.m_systemModeWindow->toggleMachineState();
            popups.turn();
        });
    }
}
BENCHMARK(BM_OpenMachineState)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
