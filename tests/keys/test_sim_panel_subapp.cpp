// The simulator panel's sub-application through the life cycle (state sequence): the fabric view and the bobbin
// winder exist from the build to the end, de-initialising completes at once.
#include "KeyInputFixture.h"

#include "SYMI/CConfirmationToken.h"
#include "SYMI/IManagerCB.h"
#include "UICI/CUIConfirmationToken.h"
#include "UICSim/CUISimulation.h"

#include "support/CStateRecorder.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

class CSteps : public SYMI::IManagerCB {
public:
    void stepDone() override { ++done; }
    void stepFailed() override { ++failed; }
    std::atomic<int> done{0};
    std::atomic<int> failed{0};
};

class SimPanelSubAppTest : public keystest::KeyInputFixture {
protected:
    UICI::CUIConfirmationToken* token()
    {
        auto* made = new UICI::CUIConfirmationToken(new SYMI::CConfirmationToken(&m_steps));
        made->addRef();
        return made;
    }
    Lines entered()
    {
        Lines kept;
        for (const std::string& line : m_states.take()) {
            if (line.find(": Enter ") != std::string::npos) {
                kept.push_back(line);
            }
        }
        return kept;
    }

    CSteps m_steps;
    CStateRecorder m_states;
};

TEST_F(SimPanelSubAppTest, buildInitialiseStartDeinitialiseTerminate_viewsLiveFromBuildToTheEnd)
{
    auto app = makeOn<UICSim::CUISimulation>(m_thread);
    EXPECT_EQ(app->fabricObserver(), nullptr);
    runOn(m_thread, [&] {
        EXPECT_TRUE(app->isReady());
        EXPECT_TRUE(app->attachThread(m_thread));
    });
    EXPECT_NE(app->fabricObserver(), nullptr);
    EXPECT_NE(app->bobbinWinder(), nullptr);
    m_states.watch(*app, "Sim");
    m_states.ignoreDrops();

    app->initialize(token());
    settle();
    app->start();
    settle();
    EXPECT_EQ(entered(),
              (Lines{"Sim: Enter initializing", "Sim: Enter ready", "Sim: Enter initialized", "Sim: Enter started"}));
    EXPECT_EQ(m_steps.done.load(), 1);

    app->deinitialize(token());
    settle();
    EXPECT_EQ(entered(), (Lines{"Sim: Enter uninitializing", "Sim: Enter uninitialized"}));
    EXPECT_EQ(m_steps.done.load(), 2);
    EXPECT_NE(app->fabricObserver(), nullptr);

    app->terminate();
    settle();
    EXPECT_EQ(app->fabricObserver(), nullptr);
    EXPECT_EQ(app->bobbinWinder(), nullptr);
    EXPECT_EQ(m_steps.failed.load(), 0);
    destroyOn(m_thread, app);
}

}  // namespace
