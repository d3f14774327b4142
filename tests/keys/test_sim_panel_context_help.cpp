// The simulator panel's context help on the manual clock: the page of the widget under the pointer, its rest, slow
// scroll and jump back; and the button that opens the embroidery storage folder.
#include "KeyInputFixture.h"

#include "PDCI/CMsgPDCPointingStateChanged.h"
#include "UICSim/CUISimActionOpenEbyStitchFolder.h"
#include "UICSim/CUISimModelContextHelp.h"
#include "UIF/CUIFHTMLPanel.h"
#include "UIF/CUIFPanel.h"
#include "UIF/CUIFValueModel.h"

#include "kit/PegPresentationManager.h"
#include "support/CTempFolder.h"
#include "support/FileBytes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

using UICSim::CUISimModelContextHelp;

// What the model shows: its page, the scroll value, the timer's period and the process-wide flag.
struct SHelpState {
    std::string page;
    float scroll{0.0f};
    std::uint32_t period{0};
    bool autoScroll{false};

    bool operator==(const SHelpState&) const = default;
};

void PrintTo(const SHelpState& state, std::ostream* out)
{
    *out << "{" << state.page << ", " << state.scroll << ", " << state.period << ", " << state.autoScroll << "}";
}

class SimPanelContextHelpTest : public keystest::KeyInputFixture {
protected:
    void SetUp() override
    {
        KeyInputFixture::SetUp();
        CUISimModelContextHelp::setAutoScrolling(false);
        runOn(m_thread, [this] {
            m_screen = std::make_unique<PegPresentationManager>(PegRect(0, 0, 199, 99));
            PegThing::setPresentation(m_screen.get());
            // Page A with a child of its own without a page, page B, and a panel without a page.
            auto* withA = new UIF::CUIFPanel(10, 10, 50, 50);
            withA->setHelpPage("pageA.htm");
            withA->add(new UIF::CUIFPanel(5, 5, 10, 10), false);
            auto* withB = new UIF::CUIFPanel(100, 10, 50, 50);
            withB->setHelpPage("pageB.htm");
            auto* without = new UIF::CUIFPanel(0, 70, 50, 20);
            for (UIF::CUIFPanel* panel : {withA, withB, without}) {
                m_screen->add(panel, false);
                panel->updateRects();
            }
            m_model = new CUISimModelContextHelp();
            m_model->retain();
            m_page = std::make_unique<UIF::CUIFHTMLPanel>(0, 0, 100, 50, m_model);
            m_scroll = new UIF::CUIFDefaultValueModel();
            m_scroll->setMinimum(0.0f);
            m_scroll->setMaximum(3.0f);
            m_page->setValueModel(m_scroll);
        });
    }
    void TearDown() override
    {
        runOn(m_thread, [this] {
            m_page.reset();
            m_model->release();
            PegThing::setPresentation(nullptr);
            m_screen.reset();
        });
        CUISimModelContextHelp::setAutoScrolling(false);
        KeyInputFixture::TearDown();
    }

    void point(std::int32_t x, std::int32_t y)
    {
        m_pointer.sendMsgPDCPointingStateChanged(PDCI::CMsgPDCPointingStateChanged::kMoved, 0, x, y);
        settle();
    }
    void wait(std::uint32_t ms)
    {
        advance(ms);
        settle();
    }
    SHelpState state()
    {
        SHelpState now;
        runOn(m_thread, [&] {
            now.page = m_model->currentPage();
            now.scroll = m_scroll->value();
            now.period = m_model->period();
            now.autoScroll = CUISimModelContextHelp::isAutoScrolling();
        });
        return now;
    }

    std::unique_ptr<PegPresentationManager> m_screen;
    CUISimModelContextHelp* m_model{nullptr};
    std::unique_ptr<UIF::CUIFHTMLPanel> m_page;
    UIF::CUIFDefaultValueModel* m_scroll{nullptr};
    PDCI::CMsgPDCPointingStateChanged::CMsgPDCPointingStateChangedSender m_pointer;
};

TEST_F(SimPanelContextHelpTest, pointerMovesBeforeAPanelDrewWithIt_startNoTimer)
{
    point(20, 20);
    wait(600);
    EXPECT_EQ(state(), (SHelpState{"", 0.0f, 0, false}));
}

TEST_F(SimPanelContextHelpTest, pageRests8s_stepsEvery100ms_rests4sAtItsEnd_jumpsBackAndRestsAgain)
{
    runOn(m_thread, [this] { m_model->setAuxiliaryState(m_page.get()); });
    point(20, 20);
    EXPECT_EQ(state(), (SHelpState{"", 0.0f, 600, false}));
    wait(600);
    EXPECT_EQ(state(), (SHelpState{"pageA.htm", 0.0f, 600, false}));
    runOn(m_thread, [this] { EXPECT_EQ(m_page->pageName(), "pageA.htm"); });
    wait(600);
    EXPECT_EQ(state(), (SHelpState{"pageA.htm", 0.0f, 8000, true}));
    wait(7900);
    EXPECT_EQ(state().scroll, 0.0f);
    wait(100);
    EXPECT_EQ(state(), (SHelpState{"pageA.htm", 1.0f, 100, true}));
    wait(100);
    EXPECT_EQ(state(), (SHelpState{"pageA.htm", 2.0f, 100, true}));
    wait(100);
    EXPECT_EQ(state(), (SHelpState{"pageA.htm", 3.0f, 4000, true}));
    wait(3900);
    EXPECT_EQ(state().scroll, 3.0f);
    wait(100);
    EXPECT_EQ(state(), (SHelpState{"pageA.htm", 0.0f, 100, false}));
    wait(100);
    EXPECT_EQ(state(), (SHelpState{"pageA.htm", 0.0f, 8000, true}));
}

TEST_F(SimPanelContextHelpTest, pointerOnAnotherPage_replacesItWithin600ms_aWidgetWithoutAPageKeepsIt)
{
    runOn(m_thread, [this] { m_model->setAuxiliaryState(m_page.get()); });
    // The child without a page shows its parent's.
    point(17, 17);
    wait(600);
    EXPECT_EQ(state().page, "pageA.htm");
    wait(600);
    ASSERT_TRUE(state().autoScroll);
    point(110, 20);
    EXPECT_EQ(state().period, 600u);
    wait(600);
    EXPECT_EQ(state(), (SHelpState{"pageB.htm", 0.0f, 600, false}));
    point(20, 80);
    wait(600);
    wait(600);
    EXPECT_EQ(state(), (SHelpState{"pageB.htm", 0.0f, 600, false}));
    // Far outside the window, also beyond the kit's coordinates.
    point(70000, -70000);
    wait(600);
    EXPECT_EQ(state(), (SHelpState{"pageB.htm", 0.0f, 600, false}));
}

TEST_F(SimPanelContextHelpTest, theAutoScrollFlagIsOneForEveryModel)
{
    runOn(m_thread, [this] { m_model->setAuxiliaryState(m_page.get()); });
    point(20, 20);
    wait(1200);
    ASSERT_TRUE(state().autoScroll);
    bool seenByAnother = false;
    runOn(m_thread, [&] {
        auto* other = new CUISimModelContextHelp();
        other->retain();
        seenByAnother = other->isAutoScrolling();
        other->release();
    });
    EXPECT_TRUE(seenByAnother);
}

// The folder the last run handed to the file manager.
std::vector<std::string> g_opened;

bool recordOpening(const std::string& folder)
{
    g_opened.push_back(folder);
    return true;
}

class SimPanelOpenFolderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_previousOpener = UICSim::CUISimActionOpenEbyStitchFolder::setOpener(&recordOpening);
        m_previousDirectory = std::filesystem::current_path();
        std::filesystem::current_path(m_folder.path());
        g_opened.clear();
    }
    void TearDown() override
    {
        std::filesystem::current_path(m_previousDirectory);
        UICSim::CUISimActionOpenEbyStitchFolder::setOpener(m_previousOpener);
    }

    testsupport::CTempFolder m_folder;
    std::filesystem::path m_previousDirectory;
    UICSim::CUISimActionOpenEbyStitchFolder::Opener m_previousOpener{nullptr};
};

TEST_F(SimPanelOpenFolderTest, missingFolderIsMadeAndOpened_anExistingOneKeepsItsFiles)
{
    UICSim::CUISimActionOpenEbyStitchFolder action;
    const std::filesystem::path folder = std::filesystem::path(m_folder.path()) / "EBY_PC_CARD";
    action.execute(nullptr);
    ASSERT_TRUE(std::filesystem::is_directory(folder));
    const std::string expected = std::filesystem::current_path().string() + "/EBY_PC_CARD/";
    EXPECT_EQ(g_opened, std::vector<std::string>{expected});

    std::filesystem::create_directory(folder / "designs");
    action.execute(nullptr);
    EXPECT_TRUE(std::filesystem::is_directory(folder / "designs"));
    EXPECT_EQ(g_opened, (std::vector<std::string>{expected, expected}));
}

TEST_F(SimPanelOpenFolderTest, aFileInTheFoldersPlace_opensNothing)
{
    UICSim::CUISimActionOpenEbyStitchFolder action;
    testsupport::writeFile(std::filesystem::path(m_folder.path()) / "EBY_PC_CARD", "not a folder");
    action.execute(nullptr);
    EXPECT_TRUE(g_opened.empty());
    EXPECT_TRUE(action.lastFolder().empty());
}

}  // namespace
