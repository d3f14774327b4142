// The embroidery application on a window thread "UI" over the file-browser fixture's scripted devices, its things activated, bound and initialised as its area does.
#pragma once

#include "BrowserFixture.h"

#include "UICEby/CUICEbyApp.h"
#include "UICEby/CUICEbyControl.h"

#include "UICI/CUIThingContainer.h"

#include "UEPExp/CUepExpMGR.h"
#include "UEPI/IUepMGR.h"

#include <functional>
#include <memory>

namespace ebyapptest {

// The controller, noting the calls the application makes of it.
class CCountingEbyControl : public UICEby::CUICEbyControl {
public:
    using CUICEbyControl::CUICEbyControl;
    void resumeStitchOut() override { ++resumeStitchOutCalls; }
    void genSelectTestDesign() override { ++selectTestDesignCalls; }
    void openUserDesignFolder() override { ++openUserDesignFolderCalls; }
    int resumeStitchOutCalls{0};
    int selectTestDesignCalls{0};
    int openUserDesignFolderCalls{0};
};

// Counts the calls of the hoop-selection hook; its controller counts its own.
class CCountingEbyApp : public UICEby::CUICEbyApp {
public:
    void selectHoop() override { ++hoopSelections; }
    int hoopSelections{0};
    CCountingEbyControl* controller() const { return static_cast<CCountingEbyControl*>(CUICEbyApp::controller()); }

protected:
    std::unique_ptr<UICEby::CUICEbyControl> makeController(UICEby::CUICEbyCombinedDesign* design,
                                                           UICEby::CUICEbyModelHoop* hoop,
                                                           UICEby::CUICEbyEndlessEby* endless) override
    {
        return std::make_unique<CCountingEbyControl>(design, hoop, endless, nullptr);
    }
};

class EbyAppFixture : public browsertest::BrowserFixture {
protected:
    void TearDown() override
    {
        if (m_app != nullptr) {
            runOn(m_ui, [this] {
                m_app->terminate();
                m_app.reset();
            });
        }
        UEPI::IUepMGR::destroyInstance();
        BrowserFixture::TearDown();
    }

    // Built, and its things built, as its area has them (a counted thing
    // holds itself only from its own build on).
    CCountingEbyApp& make()
    {
        runOn(m_ui, [this] {
            m_app = std::make_unique<CCountingEbyApp>();
            EXPECT_TRUE(m_app->isReady());
            EXPECT_TRUE(m_app->container().isReady());
        });
        return *m_app;
    }
    // Built, and its things activated, bound to "UI" and initialised (no
    // message bus here: the application's own behaviour is not needed).
    CCountingEbyApp& makeRunning()
    {
        make();
        // The combined design binds a combined design of the design manager.
        if (UEPI::IUepMGR::getInstance() == nullptr) {
            UEPI::IUepMGR::setInstance(new UEPExp::CUepExpMGR);
        }
        runOn(m_ui, [this] {
            EXPECT_TRUE(m_app->container().activate());
            EXPECT_TRUE(m_app->container().attachThread(m_ui));
            m_app->container().initialize(nullptr);
        });
        return *m_app;
    }
    void onApp(const std::function<void(CCountingEbyApp&)>& work)
    {
        runOn(m_ui, [&] { work(*m_app); });
    }

    std::unique_ptr<CCountingEbyApp> m_app;
};

}  // namespace ebyapptest
