// Context help: the dialog the help action opens, the page a tap chooses, the help window that shows it and
// closes the help; the test screen's page "Help".
#include "HtmlPagesFixture.h"

#include "UIF/CUIFContextHelpDialog.h"
#include "UIF/CUIFHTMLPanel.h"
#include "UIM43/testscreen/CUIM43TestScreen.h"

#include <vector>

namespace widgettest {
namespace {

using UIF::CUIFColor;
using UIF::CUIFContextHelpDialog;
using UIF::CUIFHTMLPanel;
using UIF::CUIFPanel;

// A transparent help window over the whole screen.
class CTestHelp : public UIF::IUIFWinContextHelp {
public:
    CTestHelp() : m_window(new CUIFPanel(0, 0, 480, 272)) { m_window->addVisualAspect(new UIF::CUIFVisualAspect(0)); }
    PegThing* helpWindow() override { return m_window; }

private:
    CUIFPanel* m_window;
};

// A presentation model that names a help page.
class CNamingModel : public UIF::CUIFDefaultPresentationModel {
public:
    explicit CNamingModel(const char* page) : m_page(page) {}
    const char* helpPage() override { return m_page; }

private:
    const char* m_page;
};

// Counts the notices of a model.
class CNotices : public UIF::CUIFModelCB {
public:
    void modelChanged() override { ++count; }
    int count{0};
};

class ContextHelp : public HtmlPagesFixture {
protected:
    void SetUp() override
    {
        HtmlPagesFixture::SetUp();
        // A panel with a page of its own holding a button without one (its model names one) and a button with one.
        auto* outer = new CUIFPanel(20, 20, 300, 200);
        outer->addVisualAspect(makeAspect(0, CUIFColor(200, 200, 240, 0), 1));
        outer->setHelpPage("outer.htm");
        auto* plus = new UIF::CUIFActionButton(20, 20, 60, 40, new CNamingModel("plus.htm"));
        plus->addVisualAspect(makeAspect(0, CUIFColor(230, 230, 230, 0), 4, "+"));
        outer->add(plus, false);
        auto* own = new UIF::CUIFActionButton(100, 20, 60, 40, new CNamingModel("model.htm"));
        own->addVisualAspect(makeAspect(0, CUIFColor(230, 230, 230, 0), 4, "O"));
        own->setHelpPage("own.htm");
        outer->add(own, false);
        show(outer);
    }
    void TearDown() override
    {
        closeHelp();
        HtmlPagesFixture::TearDown();
    }

    CTestHelp* openHelp()
    {
        auto* help = new CTestHelp;
        EXPECT_TRUE(UIF::showContextHelpDialog(new CUIFContextHelpDialog(help), m_root.get()));
        pump();
        return help;
    }
    // The help window leaves its dialog, which closes itself.
    void closeHelp()
    {
        if (CUIFContextHelpDialog* open = CUIFContextHelpDialog::openDialog(); open != nullptr && open->window()) {
            m_root->destroy(open->window());
            pump();
        }
    }
};

TEST_F(ContextHelp, aTapChoosesTheInnermostWidgetWithAHelpPage_orTheDefaultPage)
{
    const struct {
        PegPoint point;
        const char* page;
    } cases[] = {
        {{60, 60}, "plus.htm"},  // the button's model names the page
        {{140, 60}, "own.htm"},  // the button's own page, inside a panel with one
        {{200, 150}, "outer.htm"},
        {{400, 250}, "w4724.htm"},
    };
    for (const auto& c : cases) {
        CTestHelp* help = openHelp();
        ASSERT_EQ(CUIFContextHelpDialog::openDialog()->help(), help);
        EXPECT_EQ(help->helpShownModel()->value(), 0.0f);
        tap(c.point.x, c.point.y);
        EXPECT_EQ(CUIFContextHelpDialog::chosenPage(), c.page) << c.page;
        EXPECT_STREQ(help->helpModel()->pageName(), c.page);
        UIF::IUIFTextProvider* text = help->helpModel()->textProvider();
        ASSERT_NE(text, nullptr);
        EXPECT_STREQ(text->text(), c.page);
        EXPECT_EQ(help->helpShownModel()->value(), 1.0f);
        closeHelp();
        EXPECT_EQ(CUIFContextHelpDialog::openDialog(), nullptr) << c.page;
    }
}

TEST_F(ContextHelp, overlappingWindows_theOneOnTopChoosesThePage)
{
    // A window added later lies over the panel, and within it a later child
    // over an earlier one: the tap's page is the one seen there.
    auto* over = new CUIFPanel(150, 100, 200, 150);
    over->addVisualAspect(makeAspect(0, CUIFColor(240, 200, 200, 0), 1));
    auto* below = new CUIFPanel(0, 0, 100, 100);
    below->addVisualAspect(makeAspect(0, CUIFColor(200, 240, 200, 0), 1));
    below->setHelpPage("below.htm");
    over->add(below, false);
    auto* above = new CUIFPanel(50, 50, 100, 100);
    above->addVisualAspect(makeAspect(0, CUIFColor(200, 200, 200, 0), 1));
    above->setHelpPage("above.htm");
    over->add(above, false);
    show(over);
    const struct {
        PegPoint point;
        const char* page;
    } cases[] = {
        {{170, 120}, "below.htm"},
        {{220, 170}, "above.htm"},
        {{310, 110}, "w4724.htm"},  // the window on top has none there, the panel below has one
        {{60, 60}, "plus.htm"},
    };
    for (const auto& c : cases) {
        openHelp();
        tap(c.point.x, c.point.y);
        EXPECT_EQ(CUIFContextHelpDialog::chosenPage(), c.page) << c.page;
        closeHelp();
    }
}

TEST_F(ContextHelp, aSecondTapAfterAPageWasChosen_hasNoEffect)
{
    CTestHelp* help = openHelp();
    CNotices notices;
    help->helpModel()->addObserver(&notices);
    tap(60, 60);
    EXPECT_EQ(notices.count, 1);
    tap(140, 60);
    EXPECT_EQ(notices.count, 1);
    EXPECT_EQ(help->helpShownModel()->value(), 1.0f);
    help->helpModel()->removeObserver(&notices);
}

TEST_F(ContextHelp, openingTwice_closesTheFirstAndOpensNone_andTheScreenComesBack)
{
    openHelp();
    CUIFContextHelpDialog* first = CUIFContextHelpDialog::openDialog();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(m_root->getFrontChild(), first);
    EXPECT_FALSE(UIF::showContextHelpDialog(new CUIFContextHelpDialog(new CTestHelp), m_root.get()));
    pump();
    EXPECT_EQ(CUIFContextHelpDialog::openDialog(), nullptr);
    // Only the panel of the screen is left, shown.
    ASSERT_NE(m_root->getFirstChild(), nullptr);
    EXPECT_EQ(m_root->getFirstChild()->getNext(), nullptr);
    EXPECT_TRUE(m_root->getFirstChild()->isShown());
    // A tap reaches the screen again.
    EXPECT_TRUE(openHelp() != nullptr);
}

// An area opened while the help is up (its panel key, a host's mode change) builds its window under the help: the
// help keeps the front and the touches, the window is shown and seen through the overlay, and a tap while choosing
// takes its page; a page already shown stays. Closed, the help leaves the window in front (before, the window
// covered the open help, which still took the touches and found no page under them).
TEST_F(ContextHelp, aWindowAddedWhileTheHelpIsUp_goesUnderItShown_andATapChoosesAmongItsWidgets)
{
    const auto pixels = [this] {
        const PegColor* const rows = m_screen.getDisplayBuffer();
        return std::vector<PegColor>(rows,
                                     rows + static_cast<std::size_t>(m_screen.getStride()) * m_screen.getHeight());
    };
    for (const bool pageShown : {false, true}) {
        SCOPED_TRACE(pageShown ? "page shown" : "choosing");
        CTestHelp* help = openHelp();
        CUIFContextHelpDialog* const dialog = CUIFContextHelpDialog::openDialog();
        ASSERT_NE(dialog, nullptr);
        if (pageShown) {
            tap(400, 250);
        }
        auto* area = new CUIFPanel(240, 120, 200, 120);
        area->addVisualAspect(makeAspect(0, CUIFColor(240, 200, 200, 0), 1));
        area->setHelpPage("area.htm");
        show(area);
        EXPECT_EQ(m_root->getFrontChild(), dialog);
        EXPECT_TRUE(area->isShown());
        EXPECT_TRUE(dialog->isShown());
        const std::vector<PegColor> seen = pixels();
        CNotices notices;
        help->helpModel()->addObserver(&notices);
        tap(300, 200);
        if (pageShown) {
            EXPECT_EQ(notices.count, 0) << "the page shown stays";
        } else {
            EXPECT_STREQ(help->helpModel()->pageName(), "area.htm");
        }
        EXPECT_EQ(help->helpShownModel()->value(), 1.0f);
        help->helpModel()->removeObserver(&notices);

        closeHelp();
        EXPECT_EQ(CUIFContextHelpDialog::openDialog(), nullptr);
        EXPECT_EQ(m_root->getFrontChild(), area);
        EXPECT_TRUE(area->isShown());
        EXPECT_TRUE(pixels() == seen) << "the see-through help showed the window as the screen shows it alone";
        m_root->destroy(area);
        pump();
    }
}

class ContextHelpScreen : public HtmlPagesFixture {
protected:
    void SetUp() override
    {
        HtmlPagesFixture::SetUp();
        for (const char* page : {"toolkit.htm", "toolkit_links.htm", "toolkit_plus.htm", "w4724.htm"}) {
            m_pages.pages[page] = shippedPage(page);
            ASSERT_FALSE(m_pages.pages[page].empty()) << page;
        }
    }
    void TearDown() override
    {
        if (CUIFContextHelpDialog* open = CUIFContextHelpDialog::openDialog(); open != nullptr && open->window()) {
            m_root->destroy(open->window());
            pump();
        }
        HtmlPagesFixture::TearDown();
    }
};

TEST_F(ContextHelpScreen, helpPage_matchesReference_followsItsLink_andHelpOnPlusShowsItsPage)
{
    UIM43::CUIM43TestScreen screen;
    screen.setTitle("Sewing 0");
    show(screen.releaseRoot());
    for (int i = 0; i < UIM43::CUIM43TestScreen::kPageHelp; ++i) {
        tap(456, 18);
    }
    ASSERT_EQ(screen.pageSelector()->value(), static_cast<float>(UIM43::CUIM43TestScreen::kPageHelp));
    CUIFHTMLPanel& page = *screen.helpPage().htmlPanel();
    ASSERT_NE(page.rootItem(), nullptr);
    EXPECT_TRUE(expectScreen("testscreen_help.png"));

    // The places the running program's test taps as well: "the second page".
    tap(186, 146);
    EXPECT_EQ(page.pageName(), "toolkit_links.htm");
    EXPECT_TRUE(expectScreen("testscreen_help_links.png"));
    // "Back to the toolkit page".
    tap(85, 140);
    EXPECT_EQ(page.pageName(), "toolkit.htm");
    EXPECT_TRUE(expectScreen("testscreen_help.png"));

    // "run the script".
    tap(182, 162);
    EXPECT_EQ(m_pages.scripts, std::vector<std::string>{"toolkit_script.xml"});

    // "?", then "+": the help window shows the page "+" names; "+" itself does not count.
    tap(440, 36 + 60);
    ASSERT_NE(CUIFContextHelpDialog::openDialog(), nullptr);
    tap(440, 36 + 120);
    EXPECT_EQ(CUIFContextHelpDialog::chosenPage(), "toolkit_plus.htm");
    EXPECT_EQ(screen.counter()->value(), 0.0f);
    EXPECT_TRUE(expectScreen("testscreen_help_plus.png"));
    // "Close" at the bottom of the help window.
    tap(240, 272 - 20 - 4 - 18);
    EXPECT_EQ(CUIFContextHelpDialog::openDialog(), nullptr);
    EXPECT_TRUE(expectScreen("testscreen_help.png"));
    tap(440, 36 + 120);
    EXPECT_EQ(screen.counter()->value(), 1.0f);
}

}  // namespace
}  // namespace widgettest
