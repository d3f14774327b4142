// Help pages on the screen: the items drawn, the HTML panel's names, history and its controls, links, scripts,
// image maps and drag scrolling, a widget showing a page inside itself.
#include "HtmlPagesFixture.h"

#include "UIF/CUIFDerivedModels.h"
#include "UIF/CUIFHTMLPanel.h"

#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

#include "kit/PegFont.h"

namespace widgettest {
namespace {

using UIF::CUIFColor;
using UIF::CUIFHTMLItem;
using UIF::CUIFHTMLPanel;
using UIF::CUIFHTMLPen;

// The first text item (depth first) that reads `text`.
const CUIFHTMLPanel::CItemText* findText(const CUIFHTMLItem& item, const std::string& text)
{
    if (const auto* own = dynamic_cast<const CUIFHTMLPanel::CItemText*>(&item); own != nullptr && own->text() == text) {
        return own;
    }
    for (const auto& child : item.children()) {
        if (const CUIFHTMLPanel::CItemText* found = findText(*child, text); found != nullptr) {
            return found;
        }
    }
    return nullptr;
}

int lineHeight()
{
    return PegFont::builtin16().getHeight();
}

class HtmlDraw : public HtmlPagesFixture {
protected:
    // Pixels of the row `y` from `left` to `right` (inclusive) in `color`.
    int countInRow(int y, int left, int right, PegColor color)
    {
        int count = 0;
        for (int x = left; x <= right; ++x) {
            if ((m_screen.getPixel(x, y) & 0xFFFFFFu) == color) {
                ++count;
            }
        }
        return count;
    }
};

TEST_F(HtmlDraw, itemsOfAPage_matchReference_linksUnderlinedButNotTheirBoldText_bulletsByType)
{
    CUIFHTMLPanel* panel = showPage(
        "<body bgcolor=silver><font size=3 color=#FF0000>Red</font> plain <b>bold</b><br>"
        "<a href=x>link text</a> <a href=y><b>bold link</b></a>"
        "<ul><li>disc</li><li type=square>square</li><li type=circle>circle</li></ul>"
        "<table width=400><tr><td bgcolor=yellow width=50%>a cell that wraps at half of the table's width</td>"
        "<td bgcolor=green>two</td></tr></table><p>One</p><p>Two</p></body>",
        10, 10, 460, 252);
    ASSERT_NE(panel->rootItem(), nullptr);
    EXPECT_TRUE(expectScreen("html_items.png"));

    const PegColor blue = pegRgb(0, 0, 255);
    const CUIFHTMLPanel::CItemText* link = findText(*panel->rootItem(), "link text");
    const CUIFHTMLPanel::CItemText* boldLink = findText(*panel->rootItem(), "bold link");
    ASSERT_NE(link, nullptr);
    ASSERT_NE(boldLink, nullptr);
    const CUIFHTMLPen at = link->absolutePosition();
    EXPECT_EQ(countInRow(at.y + lineHeight() - 2, at.x, at.x + link->width(), blue), link->width() + 1);
    const CUIFHTMLPen boldAt = boldLink->absolutePosition();
    EXPECT_LT(countInRow(boldAt.y + lineHeight() - 2, boldAt.x, boldAt.x + boldLink->width(), blue),
              boldLink->width() / 2);
    // The text above the underline is blue too.
    EXPECT_GT(countInRow(at.y + lineHeight() / 2, at.x, at.x + link->width(), blue), 0);

    // Bullets: the centre of a disc and of a square is black, of a circle the page's background.
    const CUIFHTMLItem* found = nullptr;
    for (const auto& child : panel->rootItem()->children()) {
        if (dynamic_cast<const CUIFHTMLPanel::CItemUL*>(child.get()) != nullptr) {
            found = child.get();
        }
    }
    ASSERT_NE(found, nullptr);
    const CUIFHTMLItem& list = *found;
    ASSERT_EQ(list.children().size(), 3U);
    const struct {
        std::size_t item;
        PegColor centre;
    } bullets[] = {{0, pegRgb(0, 0, 0)}, {1, pegRgb(0, 0, 0)}, {2, pegRgb(192, 192, 192)}};
    for (const auto& b : bullets) {
        const auto& item = dynamic_cast<const CUIFHTMLPanel::CItemLI&>(*list.children()[b.item]);
        const CUIFHTMLPen topLeft = item.absolutePosition();
        const int width = item.bulletWidth();
        const int cx = topLeft.x + width / 2 + width / 12;
        const int cy = topLeft.y + width / 6 + width / 12;
        EXPECT_EQ(m_screen.getPixel(cx, cy) & 0xFFFFFFu, b.centre) << b.item;
        // Every bullet has a black edge on its left.
        EXPECT_EQ(m_screen.getPixel(topLeft.x + width / 2, cy) & 0xFFFFFFu, pegRgb(0, 0, 0)) << b.item;
    }
}

// A value model that gives its value as text.
class CTextValueModel : public UIF::CUIFDefaultValueModel {
public:
    class CText : public UIF::IUIFTextProvider {
    public:
        explicit CText(CTextValueModel& model) : m_model(model) {}
        const char* text() override
        {
            m_text = std::to_string(static_cast<int>(m_model.value()));
            return m_text.c_str();
        }

    private:
        CTextValueModel& m_model;
        std::string m_text;
    };
    CTextValueModel() : m_text(new CText(*this)) { m_text->retain(); }
    ~CTextValueModel() override { m_text->release(); }
    UIF::IUIFTextProvider* textProvider() override { return m_text; }

private:
    CText* m_text;
};

TEST_F(HtmlDraw, placeholders_showTheirModelsText_aNameNoModelKnowsAsWritten_andAChangeRedraws)
{
    auto* speed = new CTextValueModel;
    speed->retain();
    speed->setValue(3.0f);
    m_pages.parameters["speed"] = speed;
    CUIFHTMLPanel* panel = showPage("<body>Speed $$speed$$ of $$nosuch$$ here</body>");
    auto* text = const_cast<CUIFHTMLPanel::CItemText*>(
        dynamic_cast<const CUIFHTMLPanel::CItemText*>(panel->rootItem()->children()[0].get()));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->expandPlaceholders(text->lines()[0]), "Speed 3 of nosuch here");
    EXPECT_EQ(speed->observerCount(), 1U);
    idle();
    EXPECT_FALSE(UIF::CUIFWidget::hasDirtyRect());
    speed->setValue(4.0f);
    EXPECT_TRUE(UIF::CUIFWidget::hasDirtyRect());
    EXPECT_EQ(text->expandPlaceholders(text->lines()[0]), "Speed 4 of nosuch here");
    // The page goes: the model is no longer observed nor held by it.
    m_root->destroy(panel);
    EXPECT_EQ(speed->observerCount(), 0U);
    EXPECT_EQ(speed->referenceCount(), 1);
    speed->release();
}

class HtmlPanel : public HtmlPagesFixture {};

TEST_F(HtmlPanel, loadPage_addsHtmToNamesWithoutDot_keepsTheFileName_andIgnoresThePageShown)
{
    m_pages.pages["index.htm"] = "<body>index</body>";
    m_pages.pages["start.htm"] = "<body>start</body>";
    auto* panel = show(new CUIFHTMLPanel(0, 0, 200, 100));
    const struct {
        const char* name;
        bool loads;
        const char* page;
    } steps[] = {
        {"index", true, "index.htm"},
        {"index", true, "index.htm"},
        {"index.htm", false, "index.htm"},
        {"", false, "index.htm"},
        {"help/topics/start.htm", true, "start.htm"},
        {"start.htm", false, "start.htm"},
    };
    for (const auto& step : steps) {
        m_pages.asked.clear();
        EXPECT_EQ(panel->loadPage(step.name, true), step.loads) << step.name;
        EXPECT_EQ(panel->pageName(), step.page) << step.name;
        if (step.loads) {
            // Shown: the page is built at once, asked for by its file name.
            EXPECT_EQ(m_pages.asked, std::vector<std::string>{step.page}) << step.name;
            ASSERT_NE(panel->rootItem(), nullptr) << step.name;
        } else {
            EXPECT_TRUE(m_pages.asked.empty()) << step.name;
        }
    }
    EXPECT_EQ(panel->history(), (std::vector<std::string>{"index.htm", "index.htm", "start.htm"}));
}

TEST_F(HtmlPanel, backTwiceThenRecording_dropsTheEntriesAfterTheCurrentOne)
{
    auto* panel = show(new CUIFHTMLPanel(0, 0, 200, 100));
    for (const char* page : {"A", "B", "C"}) {
        panel->loadPage(page, true);
    }
    panel->back();
    panel->back();
    EXPECT_EQ(panel->historyIndex(), 0);
    EXPECT_EQ(panel->pageName(), "A.htm");
    panel->back();
    EXPECT_EQ(panel->historyIndex(), 0);
    panel->forward();
    EXPECT_EQ(panel->pageName(), "B.htm");
    panel->back();
    panel->loadPage("D", true);
    EXPECT_EQ(panel->history(), (std::vector<std::string>{"A.htm", "D.htm"}));
    EXPECT_EQ(panel->historyIndex(), 1);
}

TEST_F(HtmlPanel, historyControls_invisibleWithOnePage_backEnabledAndForwardDisabledAtTheEnd_andTheyMove)
{
    auto* panel = show(new CUIFHTMLPanel(0, 0, 200, 100));
    auto* backButton = show(new UIF::CUIFActionButton(300, 0, 60, 40));
    auto* forwardButton = show(new UIF::CUIFActionButton(380, 0, 60, 40));
    // As the builders call them: the "back widget" moves forward and the "forward widget" back.
    panel->setHistoryForwardWidget(backButton);
    panel->setHistoryBackWidget(forwardButton);
    UIF::CUIFPresentationModel* back = backButton->model();
    UIF::CUIFPresentationModel* forward = forwardButton->model();
    EXPECT_FALSE(back->isVisible());
    EXPECT_FALSE(forward->isVisible());
    panel->loadPage("A", true);
    EXPECT_FALSE(back->isVisible());
    EXPECT_FALSE(forward->isVisible());
    panel->loadPage("B", true);
    EXPECT_TRUE(back->isVisible());
    EXPECT_TRUE(back->isEnabled());
    EXPECT_TRUE(forward->isVisible());
    EXPECT_FALSE(forward->isEnabled());

    backButton->runClickActions();
    EXPECT_EQ(panel->pageName(), "A.htm");
    EXPECT_FALSE(back->isEnabled());
    EXPECT_TRUE(forward->isEnabled());
    forwardButton->runClickActions();
    EXPECT_EQ(panel->pageName(), "B.htm");
    panel->clearHistory();
    EXPECT_FALSE(back->isVisible());
    EXPECT_FALSE(forward->isVisible());
}

TEST_F(HtmlPanel, aPageTheFactoryCannotGive_leavesThePanelEmptyWithAnErrorLine)
{
    auto* panel = show(new CUIFHTMLPanel(0, 0, 200, 100));
    panel->loadPage("missing", true);
    EXPECT_EQ(panel->rootItem(), nullptr);
    EXPECT_EQ(m_trace.countLines(TCSI::Channel::UIF, TCSI::kError, "Failed to load HTM-Page: missing.htm"), 1U);
}

TEST_F(HtmlPanel, aPageTallerThanTheLayoutReaches_isCutThere_withOneWarning)
{
    std::string page = "<body>";
    for (int i = 0; i < 3000; ++i) {
        page += "<p>Paragraph " + std::to_string(i) + "</p>";
    }
    page += "</body>";
    UIF::CUIFHTMLPanel* panel = showPage(page);
    ASSERT_NE(panel->rootItem(), nullptr);
    EXPECT_TRUE(panel->rootItem()->isPageCut());
    EXPECT_LE(panel->rootItem()->height(), UIF::CUIFHTMLItem::kMaxExtent);
    EXPECT_LT(panel->rootItem()->children().size(), 3000U);
    panel->updateRect();
    EXPECT_EQ(m_trace.countLines(TCSI::Channel::UIF, TCSI::kWarning, "t.htm too large to lay out"), 1U);
}

// Where every text item of the page lies on it and how large it is, with the panel's height.
std::string layoutOf(const CUIFHTMLPanel& panel)
{
    std::string line = "panel " + std::to_string(panel.height());
    const CUIFHTMLPen origin = panel.rootItem()->absolutePosition();
    std::vector<const CUIFHTMLItem*> open{panel.rootItem()};
    while (!open.empty()) {
        const CUIFHTMLItem* const item = open.back();
        open.pop_back();
        if (const auto* text = dynamic_cast<const CUIFHTMLPanel::CItemText*>(item); text != nullptr) {
            const CUIFHTMLPen at = text->absolutePosition();
            line += " | " + text->text().substr(0, 8) + " " + std::to_string(at.x - origin.x) + "," +
                    std::to_string(at.y - origin.y) + " " + std::to_string(text->width()) + "x" +
                    std::to_string(text->height());
        }
        for (auto child = item->children().rbegin(); child != item->children().rend(); ++child) {
            open.push_back(child->get());
        }
    }
    return line;
}

// A panel whose width a test sets, as content that sizes its panel does.
class CSizedHtmlPanel : public CUIFHTMLPanel {
public:
    using CUIFHTMLPanel::CUIFHTMLPanel;
    void setWidth(std::int16_t width) { setSize(width, height()); }
};

TEST_F(HtmlPanel, geometryUpdatesOfTheShownPage_keepItsLayout_aNewWidthLaysItOutForThatWidth)
{
    // As the help pages are written: a bold title, a break, paragraphs that wrap.
    std::string page = "<body><b>Title of the page</b><br>";
    for (int i = 0; i < 4; ++i) {
        page += "<p>Paragraph " + std::to_string(i) + " with words enough to wrap at the panel's width.</p>";
    }
    page += "</body>";
    auto* holder = show(new UIF::CUIFPanel(20, 0, 300, 150));
    m_pages.pages["t.htm"] = page;
    auto* panel = new CSizedHtmlPanel(0, 0, 300, 150);
    holder->add(panel);
    panel->loadPage("t.htm", true);
    pump();
    ASSERT_NE(panel->rootItem(), nullptr);
    const std::string first = layoutOf(*panel);
    const float range = panel->scrollModel()->maximum();
    EXPECT_EQ(first,
              "panel 224 | Title of 0,0 103x16 | Paragrap 0,26 293x32 | Paragrap 0,78 293x32 | "
              "Paragrap 0,130 293x32 | Paragrap 0,182 293x32");

    // A sliding parent moves the page step by step: each step updates its rectangles.
    for (int step = 0; step < 5; ++step) {
        holder->resize(holder->getRect().shifted(10, 0));
        holder->updateRects();
    }
    holder->resize(holder->getRect().shifted(-50, 0));
    holder->updateRects();
    pump();
    EXPECT_EQ(layoutOf(*panel), first);
    EXPECT_EQ(panel->scrollModel()->maximum(), range);
    EXPECT_EQ(m_trace.countLines(TCSI::Channel::UIF, TCSI::kWarning, "too large to lay out"), 0U);

    // Narrower, the paragraphs wrap into more lines; as wide again, the page is as it was. (The page is laid
    // out for the client width in place when an update starts: a new width counts from the next update on.)
    panel->setWidth(120);
    holder->updateRects();
    holder->updateRects();
    EXPECT_EQ(layoutOf(*panel),
              "panel 352 | Title of 0,0 103x16 | Paragrap 0,26 107x64 | Paragrap 0,110 107x64 | "
              "Paragrap 0,194 107x64 | Paragrap 0,278 107x64");
    panel->setWidth(300);
    holder->updateRects();
    holder->updateRects();
    EXPECT_EQ(layoutOf(*panel), first);
}

class HtmlLinks : public HtmlPagesFixture {
protected:
    void SetUp() override
    {
        HtmlPagesFixture::SetUp();
        m_pages.pages["p2.htm"] = "<body>page two</body>";
    }
    // The centre of the first text item reading `text`.
    PegPoint centreOf(CUIFHTMLPanel& panel, const std::string& text)
    {
        const CUIFHTMLPanel::CItemText* item = findText(*panel.rootItem(), text);
        if (item == nullptr) {
            ADD_FAILURE() << "no text " << text;
            return PegPoint{0, 0};
        }
        const CUIFHTMLPen at = item->absolutePosition();
        return PegPoint{static_cast<std::int16_t>(at.x + item->width() / 2),
                        static_cast<std::int16_t>(at.y + item->height() / 2)};
    }
    void move(PegPoint at, int stepY)
    {
        PegMessage message(PegMsg::kPointerMove);
        message.point = at;
        message.data = 1;
        message.rect.bottom = static_cast<std::int16_t>(stepY);
        m_queue.post(message);
        pump();
    }
};

TEST_F(HtmlLinks, tapOnALink_loadsItsPage_aTapBesideItDoesNothing_andClickListenersHearIt)
{
    // Held by the listener list while it is in it.
    auto* listener = new CCountingAction;
    listener->retain();
    UIF::CUIFWidget::addClickListener(listener);
    CUIFHTMLPanel* panel = showPage("<body>plain <a href=p2><b>link</b></a></body>");
    const PegPoint plain = centreOf(*panel, "plain ");
    tap(plain.x, plain.y);
    EXPECT_EQ(panel->pageName(), "t.htm");
    EXPECT_EQ(listener->runs, 0);
    const PegPoint link = centreOf(*panel, "link");
    tap(link.x, link.y);
    EXPECT_EQ(panel->pageName(), "p2.htm");
    EXPECT_EQ(listener->runs, 1);
    EXPECT_EQ(listener->widgets.back(), panel);
    EXPECT_EQ(panel->linkFeedbackPoint(), (PegPoint{0, 0}));
    EXPECT_NE(findText(*panel->rootItem(), "page two"), nullptr);
    UIF::CUIFWidget::removeClickListener(listener);
    listener->release();
}

TEST_F(HtmlLinks, scriptLink_runsTheScriptAndKeepsThePage)
{
    CUIFHTMLPanel* panel = showPage("<body><a href=script://servicescripts.zip|test.xml>run</a></body>");
    const PegPoint link = centreOf(*panel, "run");
    tap(link.x, link.y);
    EXPECT_EQ(m_pages.scripts, std::vector<std::string>{"servicescripts.zip|test.xml"});
    EXPECT_EQ(panel->pageName(), "t.htm");
    EXPECT_EQ(panel->history(), std::vector<std::string>{"t.htm"});
}

TEST_F(HtmlLinks, imageMap_theAreaOfTheImageLinks)
{
    m_pages.streams["language::maptest"] = uifwtest::solidPeg(40, 30, 0, 128, 0);
    CUIFHTMLPanel* panel = showPage(
        "<body><map name=m><area shape=rect coords=0,0,10,10 href=p2></map><img src=maptest.png usemap=#m></body>");
    const CUIFHTMLItem& image = *panel->rootItem()->children()[1];
    EXPECT_EQ(image.width(), 40);
    EXPECT_EQ(image.height(), 30);
    EXPECT_EQ(m_screen.getPixel(20, 20) & 0xFFFFFFu, pegRgb(0, 128, 0));
    // Outside the area the image is no link.
    tap(20, 20);
    EXPECT_EQ(panel->pageName(), "t.htm");
    tap(5, 5);
    EXPECT_EQ(panel->pageName(), "p2.htm");
}

TEST_F(HtmlLinks, aTapOnAnImage_isTheImagesOwn_unlessTheImageIsALink)
{
    m_pages.streams["language::clicktest"] = uifwtest::solidPeg(40, 30, 200, 0, 0);
    const struct {
        const char* page;
        const char* after;
    } cases[] = {
        {"<body><img src=clicktest.png></body>", "t.htm"},
        {"<body><a href=p2><img src=clicktest.png></a></body>", "p2.htm"},
    };
    for (const auto& c : cases) {
        CUIFHTMLPanel* panel = showPage(c.page);
        tap(20, 15);
        EXPECT_EQ(panel->pageName(), c.after) << c.page;
        m_root->destroy(panel);
    }
}

TEST_F(HtmlLinks, clone_takesHistoryAndPageName_andBuildsThePageAgain)
{
    CUIFHTMLPanel* panel = showPage("<body><a href=p2>link</a></body>");
    panel->loadPage("p2", true);
    std::unique_ptr<UIF::CUIFWidget> copy(panel->clone());
    auto* twin = dynamic_cast<CUIFHTMLPanel*>(copy.get());
    ASSERT_NE(twin, nullptr);
    EXPECT_EQ(twin->history(), panel->history());
    EXPECT_EQ(twin->historyIndex(), 1);
    EXPECT_EQ(twin->pageName(), "p2.htm");
    EXPECT_EQ(twin->rootItem(), nullptr);
    twin->back();
    EXPECT_EQ(twin->pageName(), "t.htm");
    EXPECT_EQ(panel->pageName(), "p2.htm");
}

TEST_F(HtmlLinks, dragOfSmallSteps_stillFollowsTheLink_aStepOverFivePixelsDoesNot)
{
    CUIFHTMLPanel* panel = showPage("<body><a href=p2>link</a></body>");
    const PegPoint link = centreOf(*panel, "link");
    for (const auto& [step, follows] : {std::pair{5, true}, std::pair{6, false}}) {
        panel->loadPage("t.htm", true);
        press(link.x, link.y);
        move(link, step);
        move(link, -step);
        release(link.x, link.y);
        EXPECT_EQ(panel->pageName(), follows ? "p2.htm" : "t.htm") << step;
        EXPECT_EQ(CUIFHTMLPanel::isDragging(), !follows) << step;
    }
}

TEST_F(HtmlLinks, dragScrollsATallPage_withinItsRange)
{
    std::string lines = "<body>";
    for (int i = 0; i < 40; ++i) {
        lines += "line<br>";
    }
    lines += "</body>";
    auto* view = show(new UIF::CUIFPanel(0, 0, 300, 100));
    m_pages.pages["t.htm"] = lines;
    auto* panel = new CUIFHTMLPanel(0, 0, 300, 100);
    view->add(panel);
    panel->loadPage("t.htm", true);
    pump();
    ASSERT_NE(panel->rootItem(), nullptr);
    EXPECT_EQ(panel->height(), 40 * lineHeight());
    UIF::CUIFValueModel* scroll = panel->scrollModel();
    EXPECT_EQ(scroll->maximum(), static_cast<float>(40 * lineHeight() - 100));
    // The view scrolls with the page it shows.
    EXPECT_EQ(view->scrollModel(), scroll);
    move(PegPoint{50, 50}, -30);
    EXPECT_EQ(scroll->value(), 30.0f);
    EXPECT_EQ(panel->getRect().top, -30);
    move(PegPoint{50, 50}, 100);
    EXPECT_EQ(scroll->value(), 0.0f);
    move(PegPoint{50, 50}, -5000);
    EXPECT_EQ(scroll->value(), scroll->maximum());
}

TEST_F(HtmlLinks, hidingAndShowing_returnsToTheFirstPageOfTheHistory)
{
    auto* holder = show(new UIF::CUIFPanel(0, 0, 480, 272));
    m_pages.pages["t.htm"] = "<body><a href=p2>link</a></body>";
    auto* panel = new CUIFHTMLPanel(0, 0, 480, 272);
    holder->add(panel);
    panel->loadPage("t.htm", true);
    pump();
    const PegPoint link = centreOf(*panel, "link");
    tap(link.x, link.y);
    ASSERT_EQ(panel->pageName(), "p2.htm");
    m_root->remove(holder);
    EXPECT_EQ(panel->rootItem(), nullptr);
    EXPECT_EQ(panel->history(), std::vector<std::string>{"t.htm"});
    show(holder);
    EXPECT_EQ(panel->pageName(), "t.htm");
    ASSERT_NE(panel->rootItem(), nullptr);
    EXPECT_NE(findText(*panel->rootItem(), "link"), nullptr);
}

TEST_F(HtmlLinks, modelWithHelpPageOrTextProvider_choosesThePage)
{
    m_pages.pages["named.htm"] = "<body>named</body>";
    auto* byText = new UIF::CUIFSimpleTextPresentationModel("p2", true);
    auto* panel = show(new CUIFHTMLPanel(0, 0, 200, 100, byText));
    EXPECT_EQ(panel->pageName(), "p2.htm");
    ASSERT_NE(panel->rootItem(), nullptr);
    byText->notifyObservers();
    EXPECT_EQ(panel->history(), std::vector<std::string>{"p2.htm"});
}

TEST_F(HtmlLinks, showHtmlPage_putsAPanelInsideTheWidget_insetByThreeInAFrame)
{
    m_pages.pages["inside.htm"] = "<body>inside</body>";
    for (const auto& [frameStyle, inset] : {std::pair{4U, 3}, std::pair{1U, 0}}) {
        auto* host = new UIF::CUIFPanel(100, 50, 200, 100);
        host->addVisualAspect(makeAspect(0, CUIFColor(255, 255, 255, 0), frameStyle));
        show(host);
        EXPECT_TRUE(host->showHtmlPage("inside"));
        auto* panel = dynamic_cast<CUIFHTMLPanel*>(host->getFirstChild());
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->getRect(), PegRect(100 + inset, 50 + inset, 299 - inset, 149 - inset)) << frameStyle;
        EXPECT_EQ(panel->pageName(), "inside.htm");
        EXPECT_NE(host->getStatus() & PegThing::kStatusOrdered, 0);
        m_root->destroy(host);
    }
}

}  // namespace
}  // namespace widgettest
