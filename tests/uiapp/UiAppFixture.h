// The user-interface application on a framework thread ("WinThread") over a headless 480 x 272 kit: run-mode changes as the system drives them, and the screen they leave.
#pragma once

#include "support/MessageThreadsFixture.h"
#include "support/screen/ScreenCompare.h"

#include "SYMI/CConfirmationToken.h"
#include "SYMI/IManagerCB.h"
#include "UICI/CUIConfirmationToken.h"
#include "UIM43/application/CUIMainApp.h"
#include "UIM43/shared/SharedScreenModels.h"
#include "UIM43/shared/CUIModelLowerBobbinFillLevel.h"
#include "UIM43/shared/CUISewModelAttributesChangedModernStyle.h"

#include "PARI/CCurrentValueTable.h"
#include "UICEby/CUICEbyColorWheel.h"
#include "UICSew/CUICSewSmallModels.h"
#include "UICUtil/CNG2Fonts.h"
#include "UICI/CUIParamAdapter.h"
#include "UICUtil/CUIModelFoot.h"
#include "UIF/CUIFClickable.h"
#include "UIF/CUIFList.h"
#include "UIF/CUIFWidget.h"
#include "kit/L32Screen.h"
#include "kit/PegMessageQueue.h"
#include "kit/PegPresentationManager.h"

#include <atomic>
#include <memory>
#include <string>

namespace uiapptest {

class CStepWaiter : public SYMI::IManagerCB {
public:
    void stepDone() override { ++done; }
    void stepFailed() override { ++failed; }
    std::atomic<int> done{0};
    std::atomic<int> failed{0};
};

// The main application is built, attached and initialised in SetUp (no run
// mode yet); TearDown de-initialises and terminates it as the system does.
class UiAppFixture : public testsupport::MessageThreadsFixture {
protected:
    void SetUp() override
    {
        MessageThreadsFixture::SetUp();
        PegThing::setScreen(&m_screen);
        PegThing::setMessageQueue(&m_queue);
        m_root = std::make_unique<PegPresentationManager>(m_screen.getRect());
        PegThing::setPresentation(m_root.get());
        m_root->invalidate();
        UICI::IUIMainApp::resetFirstStartCheck();
        m_thread = makeOwnerThread("WinThread", 30);
        m_app = makeOn<UIM43::CUIMainApp>(m_thread);
        runOn(m_thread, [&] {
            EXPECT_TRUE(m_app->isReady());
            EXPECT_TRUE(m_app->attachThread(m_thread));
        });
        m_app->initialize(token());
        settle();
        idle();
    }
    void TearDown() override
    {
        // The shared models the screens bind to listen on this test's window
        // thread: they go with it, and the next test makes its own.
        if (m_thread != nullptr) {
            runOn(m_thread, [] { UIM43::releaseSharedScreenModels(); });
        }
        if (m_app != nullptr) {
            m_app->deinitialize(token());
            settle();
            m_app->terminate();
            settle();
            destroyOn(m_thread, m_app);
            // The embroidery window makes the process's colour wheel over
            // this test's combined design; the next test's makes its own.
            runOn(m_thread, [] { UICEby::CUICEbyColorWheel::destroyProcessWheel(); });
        }
        pump();
        m_root.reset();
        // The application's fonts stay loaded for the process, from the data
        // directory of the test that asked first: the next test loads its own.
        UICUtil::CNG2Fonts::forgetLoadedFontSet();
        PegThing::setPresentation(nullptr);
        PegThing::setMessageQueue(nullptr);
        PegThing::setScreen(nullptr);
        UIF::CUIFWidget::redrawDirtyRegion();
        UIF::CUIFClickable::resetPressedFeedback();
        // What the screen areas set for every list and parameter adapter.
        UIF::CUIFList::setGlobalOptionFlags(~0u, false);
        UICI::CUIParamAdapter::setScaleXMaximum(std::nullopt);
        PARI::CCurrentValueTable::getInstance().releaseAll();
        MessageThreadsFixture::TearDown();
    }

    // A root token standing for a fresh system token, with one reference for the callee.
    UICI::CUIConfirmationToken* token()
    {
        auto* made = new UICI::CUIConfirmationToken(new SYMI::CConfirmationToken(&m_waiter));
        made->addRef();
        return made;
    }
    // One run-mode change as the system drives it (prepare, enter, start,
    // each once the step before is done), then the window thread's loop
    // turns until the screen is drawn.
    void enter(std::int32_t runMode, std::int32_t subMode = 0)
    {
        m_app->prepareModeChange(token());
        settle();
        m_app->enterRunMode(runMode, subMode, token());
        settle();
        m_app->start();
        settle();
        pump();
    }
    // What the window thread does when its queue runs empty.
    void idle()
    {
        UIF::CUIFWidget::redrawDirtyRegion();
        m_root->redraw();
    }
    // The window thread's loop: the kit's messages are dispatched on it, as
    // in the program, so that what a handler makes (a script's executer)
    // belongs to that thread and not to the framework's main thread.
    void pump()
    {
        const auto dispatchAll = [this] {
            PegMessage message;
            while (m_queue.pop(message)) {
                m_root->dispatch(message);
            }
            idle();
        };
        if (m_thread != nullptr) {
            runOn(m_thread, dispatchAll);
        } else {
            dispatchAll();
        }
    }
    ::testing::AssertionResult expectScreen(const std::string& name)
    {
        return testsupport::compareScreen(VXK_UIAPP_REF_DIR, name, m_screen.getDisplayBuffer(), m_screen.getWidth(),
                                          m_screen.getHeight(), m_screen.getStride());
    }

    L32Screen m_screen{PegRect(0, 0, 479, 271)};
    PegMessageQueue m_queue;
    std::unique_ptr<PegPresentationManager> m_root;
    OMThread* m_thread{nullptr};
    std::unique_ptr<UIM43::CUIMainApp> m_app;
    CStepWaiter m_waiter;
};

}  // namespace uiapptest
