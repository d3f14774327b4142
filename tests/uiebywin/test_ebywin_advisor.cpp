// The embroidery window's advisor area (sub mode 205) over the embroidery screens' advisor control and a configuration of the test's own: its tree against the transcribed rows, the technique grid and the fabric list handing their choices to the control, the breadcrumbs' icons by the entries' names, the needle picture chosen by the first word found, the icons shown only while recommended, the help pages behind them, and the close, cancel and confirm buttons' mode requests and the advice applied.
#include "EbyCardsFixture.h"

#include "support/CStateRecorder.h"
#include "support/TranscribedTrees.h"

#include "UICEby/CUICEbyProxyGenericValue.h"
#include "UICEby/CUICEbyStitchAdvisorAction.h"
#include "UICEby/CUICEbyStitchAdvisorBreadCrumbProxy.h"
#include "UICEby/CUICEbyStitchAdvisorConfiguration.h"
#include "UICEby/CUICEbyStitchAdvisorControl.h"
#include "UICEby/CUICEbyStitchAdvisorGenericList.h"
#include "UICEby/CUICEbyStitchAdvisorThing.h"

#include "MACI/CMsgMACChangeSystemMode.h"
#include "MACI/CMsgMACChangeToPreviousRunMode.h"
#include "UICUtil/CUIActionInvokeSYMMode.h"
#include "UICUtil/CUIModelSYMSubMode.h"
#include "UIF/CUIFActionButton.h"
#include "UIF/CUIFHTMLPanel.h"
#include "UIF/CUIFList.h"
#include "PARI/CParameter.h"
#include "PARI/CVariant.h"
#include "SERI/CStringBufferReader.h"
#include "SERI/CXMLENV2ObjStreamer.h"

#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace ebywintest::advisortest {
namespace {

using Lines = std::vector<std::string>;
using UICEby::CUICEbyStitchAdvisorControl;

constexpr std::int32_t kAdvisorSubMode = 205;
constexpr std::int32_t kNeedle = 538;
constexpr std::int32_t kNeedleHelp = 539;
constexpr std::int32_t kThread = 530;
constexpr std::int32_t kLowerThread = 789;
constexpr std::int32_t kBasting = 786;
constexpr std::int32_t kBastingHelp = 793;
constexpr std::int32_t kCouching = 811;
constexpr std::int32_t kCouchingHelp = 812;
constexpr std::int32_t kBobbinWork = 796;
constexpr std::int32_t kAdhesive = 787;
// The overview's cells lie at (15, 50) on the screen.
constexpr int kCellsX = 15;
constexpr int kCellsY = 50;

// The mode requests the advisor's buttons send.
class CModeRequests : public MACI::CMsgMACChangeToPreviousRunMode::CMsgMACChangeToPreviousRunModeReceiver,
                      public MACI::CMsgMACChangeSystemMode::CMsgMACChangeSystemModeReceiver {
public:
    void onMsgMACChangeToPreviousRunMode(const MACI::CMsgMACChangeToPreviousRunMode& /*message*/) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_lines.emplace_back("previous run mode");
    }
    void onMsgMACChangeSystemMode(const MACI::CMsgMACChangeSystemMode& message) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_lines.push_back("mode " + std::to_string(message.getRunMode()) + " " + std::to_string(message.getSubMode()));
    }
    Lines take()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        Lines taken;
        taken.swap(m_lines);
        return taken;
    }

private:
    std::mutex m_mutex;
    Lines m_lines;
};

// A fabric of the test's configuration: its name and what it recommends
// (parameter id and value as the file writes it).
struct SFabricRow {
    std::string label;
    std::vector<std::pair<std::int32_t, std::string>> advice;
};
struct STechniqueRow {
    std::string label;
    std::vector<SFabricRow> fabrics;
};
using Techniques = std::vector<STechniqueRow>;

// The advisor's configuration in the file dialect.
std::string configurationText(const Techniques& techniques)
{
    std::string text = "<root><EbyStitchAdvisor ID=\"1\" VERSION=\"0\"><Technics>";
    for (const STechniqueRow& technique : techniques) {
        text += "<Element v=\"EbyTechnic\"><Label>" + technique.label + "</Label><Image></Image><Help></Help><Fabrics>";
        for (const SFabricRow& fabric : technique.fabrics) {
            text += "<Element v=\"EbyFabric\"><Label>" + fabric.label +
                    "</Label><Image></Image><Help></Help><Parameters><Content>";
            for (const auto& [id, value] : fabric.advice) {
                text +=
                    "<Element v=\"Parameter\"><ID>" + std::to_string(id) + "</ID><Def>" + value + "</Def></Element>";
            }
            text += "</Content></Parameters></Element>";
        }
        text += "</Fabrics></Element>";
    }
    return text + "</Technics></EbyStitchAdvisor></root>";
}

class EbyWinAdvisor : public EbyCardsFixture {
protected:
    void SetUp() override
    {
        EbyCardsFixture::SetUp();
        m_requests = makeOn<CModeRequests>(m_machineThread);
    }
    void TearDown() override
    {
        destroyOn(m_machineThread, m_requests);
        EbyCardsFixture::TearDown();
    }
    CUICEbyStitchAdvisorControl& advisor() const { return *window()->getStitchAdvisorControl(); }
    // The advisor reads `techniques` as its configuration and shows them on
    // its first page, nothing chosen yet.
    void useConfiguration(const Techniques& techniques)
    {
        const std::string text = configurationText(techniques);
        runOn(m_ui, [&] {
            UICEby::CUICEbyStitchAdvisorConfiguration* const configuration =
                m_area->stitchAdvisorThing()->configuration();
            ASSERT_NE(configuration, nullptr);
            SERI::CStringBufferReader reader(text.data(), static_cast<std::int32_t>(text.size()));
            SERI::CXMLENV2ObjStreamer streamer(reader);
            streamer.streamComplexType(*configuration);
            ASSERT_EQ(streamer.getState(), SERI::kStateGood);
            advisor().fillTechniques();
            advisor().getModelPage()->setValue(advisor().getModelPage()->minimum());
        });
        pump();
    }
    // The tree built, two techniques with their fabrics read, sub mode 205.
    void showAdvisor()
    {
        build();
        useConfiguration({{"Embroidery Applique",
                           {{"Denim", {{kNeedle, "Embroidery 90"}, {kNeedleHelp, "t155.htm"}}}, {"Felt", {}}}},
                          {"Couching", {{"Light Weight Wovens", {}}}}});
        runOn(m_ui, [&] { window()->getModelSubMode()->setSubMode(kAdvisorSubMode); });
        pump();
    }
    int page()
    {
        int shownPage = -1;
        runOn(m_ui, [&] { shownPage = shownIndex(window()->advisorDeck()); });
        return shownPage;
    }
    int topic()
    {
        int shownTopic = -1;
        runOn(m_ui, [&] { shownTopic = shownIndex(window()->advisorTopicDeck()); });
        return shownTopic;
    }
    void chooseTechnique(int index)
    {
        runOn(m_ui, [&] { advisor().getTechnicList()->setValue(static_cast<float>(index)); });
        pump();
    }
    void chooseFabric(int index)
    {
        runOn(m_ui, [&] { advisor().getFabricList()->setValue(static_cast<float>(index)); });
        pump();
    }
    // The recommendation page with one fabric recommending `advice`.
    void recommend(std::vector<std::pair<std::int32_t, std::string>> advice)
    {
        useConfiguration({{"Embroidery Applique", {{"Denim", std::move(advice)}}}});
        chooseTechnique(0);
        chooseFabric(0);
        tick(12);
    }
    // The look of the picture the deck (or the deck inside its shown card)
    // shows: the first line of the shown icon cell's icon panel.
    static std::string lookOf(UIF::CUIFWidget* widget)
    {
        const std::string line = UIM43::describeTree(widget).at(0);
        const std::size_t at = line.find(" look ") + 6;
        return line.substr(at, line.find(' ', at) - at);
    }
    std::string needlePicture()
    {
        std::string look;
        runOn(m_ui, [&] {
            UIF::CUIFWidget* cells = childWidgets(cardOf(window()->advisorTopicDeck(), 0)).at(0);
            auto* deck = dynamic_cast<UIF::CUIFCardDeck*>(childWidgets(cells).at(0));
            while (deck != nullptr) {
                UIF::CUIFWidget* const card = shown(deck);
                ASSERT_NE(card, nullptr);
                UIF::CUIFWidget* const inner = childWidgets(card).at(0);
                if (auto* next = dynamic_cast<UIF::CUIFCardDeck*>(inner)) {
                    deck = next;
                    continue;
                }
                look = lookOf(inner);
                deck = nullptr;
            }
        });
        return look;
    }
    // The card index the breadcrumb icon deck shows (-1 none).
    int iconCard(UIF::CUIFCardDeck* deck)
    {
        int index = -2;
        runOn(m_ui, [&] { index = shownIndex(deck); });
        return index;
    }
    UIF::CUIFCardDeck* fabricPageTechniqueIcons()
    {
        UIF::CUIFCardDeck* deck = nullptr;
        runOn(m_ui, [&] {
            UIF::CUIFWidget* const fabrics = cardOf(window()->advisorDeck(), 1);
            UIF::CUIFWidget* const crumb = childWidgets(fabrics).at(3);
            deck = dynamic_cast<UIF::CUIFCardDeck*>(childWidgets(childWidgets(crumb).at(0)).at(0));
        });
        return deck;
    }
    // A list's crumb shows `icon` whatever the entries' names give.
    void showCrumb(UICEby::CUICEbyStitchAdvisorGenericList* list, float icon)
    {
        runOn(m_ui, [&] { list->getBreadCrumbProxy()->setTarget(new UICEby::CUICEbyStitchAdvisorBreadCrumb(icon)); });
        pump();
    }

    std::unique_ptr<CModeRequests> m_requests;
};

TEST_F(EbyWinAdvisor, advisorArea_matchesItsTranscribedRows)
{
    build();
    const std::map<std::string, Lines> trees = testsupport::transcribedTrees(VXK_EBYWIN_ADVISOR_FILE);
    const auto found = trees.find("advisor area");
    ASSERT_NE(found, trees.end());
    Lines listed;
    runOn(m_ui, [&] { listed = widgetLines(cardOf(window()->areaDeck(), 0)); });
    EXPECT_EQ(listed, found->second);
}

TEST_F(EbyWinAdvisor, advisorArea_bindsTheScreensAdvisorControl)
{
    build();
    runOn(m_ui, [&] {
        ASSERT_NE(window()->getStitchAdvisorControl(), nullptr);
        EXPECT_EQ(window()->advisorDeck()->selector(), advisor().getModelPage());
        UIF::CUIFWidget* const techniques = cardOf(window()->advisorDeck(), 0);
        auto* grid = dynamic_cast<UIF::CUIFList*>(childWidgets(childWidgets(techniques).at(0)).at(0));
        ASSERT_NE(grid, nullptr);
        EXPECT_EQ(grid->model(), advisor().getTechnicList());
        auto* fabrics = dynamic_cast<UIF::CUIFList*>(childWidgets(cardOf(window()->advisorDeck(), 1)).at(0));
        ASSERT_NE(fabrics, nullptr);
        EXPECT_EQ(fabrics->model(), advisor().getFabricList());
    });
    EXPECT_EQ(fabricPageTechniqueIcons()->selector(), advisor().getTechnicList()->getBreadCrumbProxy());
}

TEST_F(EbyWinAdvisor, subMode205_showsTheTechniqueGrid_andATouchedTechniqueOpensItsFabrics)
{
    showAdvisor();
    runOn(m_ui, [&] { EXPECT_EQ(shown(window()->areaDeck()), cardOf(window()->areaDeck(), 0)); });
    EXPECT_EQ(page(), 0);
    UIF::CUIFList* grid = nullptr;
    runOn(m_ui, [&] {
        grid = dynamic_cast<UIF::CUIFList*>(childWidgets(childWidgets(cardOf(window()->advisorDeck(), 0)).at(0)).at(0));
    });
    ASSERT_NE(grid, nullptr);
    // The second technique's button, right of the first (70 wide, 1 apart).
    tap(10 + 5 + 71 + 35, 53 + 5 + 35);
    EXPECT_EQ(page(), 1);
    runOn(m_ui, [&] {
        EXPECT_EQ(advisor().getTechnicList()->value(), 1.0f);
        EXPECT_EQ(advisor().getFabricList()->itemCount(), 1U);
    });
    // The first crumb leads back; nothing is cleared.
    tick(12);
    tap(3 + 28, 3 + 19);
    EXPECT_EQ(page(), 0);
    runOn(m_ui, [&] { EXPECT_EQ(advisor().getTechnicList()->value(), 1.0f); });
}

TEST_F(EbyWinAdvisor, aTechniqueWithNoFabricEntry_goesStraightToTheRecommendationPage)
{
    build();
    useConfiguration({{"Couching", {{"Denim", {}}}}, {"Punchwork", {{"No Fabric", {{kNeedle, "Punch tool"}}}}}});
    runOn(m_ui, [&] { window()->getModelSubMode()->setSubMode(kAdvisorSubMode); });
    pump();
    tap(10 + 5 + 71 + 35, 53 + 5 + 35);
    tick(12);
    EXPECT_EQ(page(), 2);
    EXPECT_EQ(topic(), 0);
    EXPECT_EQ(needlePicture(), "ebyStyle411");
    runOn(m_ui, [&] { EXPECT_EQ(advisor().getChosenEntry()->target()->label(), "No Fabric"); });
}

TEST_F(EbyWinAdvisor, techniqueIcon_showsTheCardOfTheIconNumber_noneFor0OrAbove12)
{
    showAdvisor();
    UIF::CUIFCardDeck* const icons = fabricPageTechniqueIcons();
    ASSERT_NE(icons, nullptr);
    EXPECT_EQ(iconCard(icons), -1) << "before any choice";
    // The icon number is the name's place in the technique names.
    const std::pair<const char*, int> cases[] = {{"Embroidery", 0},  {"Couching", 11}, {"Trapunto", 8},
                                                 {"GemlineWork", 3}, {"Bladeline", 1}, {"Quilting", -1}};
    for (const auto& [name, card] : cases) {
        useConfiguration({{name, {}}});
        chooseTechnique(0);
        EXPECT_EQ(iconCard(icons), card) << name;
    }
    for (const float icon : {13.0f, 40.0f}) {
        showCrumb(advisor().getTechnicList(), icon);
        EXPECT_EQ(iconCard(icons), -1) << icon;
    }
    // The overview's fabric crumb: card N - 1 for fabric icon N, none for 0
    // or above 13.
    UIF::CUIFCardDeck* fabrics = nullptr;
    runOn(m_ui, [&] {
        UIF::CUIFWidget* const crumb = childWidgets(cardOf(window()->advisorTopicDeck(), 0)).back();
        fabrics = dynamic_cast<UIF::CUIFCardDeck*>(childWidgets(childWidgets(crumb).at(0)).at(0));
    });
    ASSERT_NE(fabrics, nullptr);
    const std::pair<const char*, int> fabricCases[] = {
        {"Denim", 0}, {"Towelling", 12}, {"Medium Weight Wovens", 9}, {"Silk", -1}};
    for (const auto& [name, card] : fabricCases) {
        useConfiguration({{"Embroidery", {{name, {}}}}});
        chooseTechnique(0);
        chooseFabric(0);
        EXPECT_EQ(iconCard(fabrics), card) << name;
    }
    showCrumb(advisor().getFabricList(), 14.0f);
    EXPECT_EQ(iconCard(fabrics), -1);
}

TEST_F(EbyWinAdvisor, fabricPage_slidesTheTechniqueIconIn_eachTimeItIsShown)
{
    showAdvisor();
    UIF::CUIFCardDeck* const icons = fabricPageTechniqueIcons();
    auto iconLeft = [&] {
        int left = 0;
        runOn(m_ui, [&] { left = icons->getParent()->getRect().left; });
        return left;
    };
    // The crumb at (47, 3), its icon frame at (10, 5): at x 57 when in place.
    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE(visit);
        chooseTechnique(0);
        EXPECT_EQ(iconLeft(), 57 - 64);
        tick(12);
        EXPECT_EQ(iconLeft(), 57);
        runOn(m_ui, [&] { advisor().getModelPage()->setValue(0.0f); });
        pump();
    }
}

TEST_F(EbyWinAdvisor, needlePicture_isThatOfTheFirstWordFound_inTheOrderPenStumpCutPunch)
{
    showAdvisor();
    const std::pair<const char*, const char*> cases[] = {{"Embroidery 90", "ebyStyle409"},
                                                         {"Pen and Cut", "ebyStyle366"},
                                                         {"pen and Cut", "ebyStyle170"},
                                                         {"Cut stump", "ebyStyle281"},
                                                         {"Cut needle", "ebyStyle366"},
                                                         {"Punch tool", "ebyStyle411"},
                                                         {"", "ebyStyle409"}};
    for (const auto& [text, look] : cases) {
        recommend({{kNeedle, text}});
        EXPECT_EQ(needlePicture(), look) << text;
    }
}

TEST_F(EbyWinAdvisor, optionalIcons_showOnlyWhileRecommended_andOpenTheirOwnHelpPage)
{
    showAdvisor();
    // Whether the cell at (x, y) shows its icon; its empty card counts as
    // showing nothing at all.
    auto cellShows = [&](int x, int y) {
        int index = -2;
        runOn(m_ui, [&] {
            UIF::CUIFWidget* const cells = childWidgets(cardOf(window()->advisorTopicDeck(), 0)).at(0);
            for (UIF::CUIFWidget* child : childWidgets(cells)) {
                auto* deck = dynamic_cast<UIF::CUIFCardDeck*>(child);
                if (deck != nullptr && child->position().x == x && child->position().y == y) {
                    index = shownIndex(deck);
                }
            }
        });
        EXPECT_NE(index, -2) << "no cell at " << x << ", " << y;
        return index == 1;
    };
    // Nothing recommended: only the needle and the foot.
    recommend({});
    EXPECT_FALSE(cellShows(1, 45));
    EXPECT_FALSE(cellShows(1, 135));
    EXPECT_FALSE(cellShows(370, 45));
    // A text, a value of 1: their icons.
    recommend({{kThread, "Rayon 40"},
               {kLowerThread, ""},
               {kBasting, "1"},
               {kCouching, "1"},
               {kAdhesive, "0"},
               {kBastingHelp, "t156.htm"},
               {kCouchingHelp, "t155.htm"}});
    EXPECT_TRUE(cellShows(1, 45));
    EXPECT_FALSE(cellShows(1, 135)) << "an empty text hides its cell";
    EXPECT_TRUE(cellShows(370, 45));
    EXPECT_TRUE(cellShows(370, 90));
    EXPECT_FALSE(cellShows(180, 90));
    // A hidden cell opens nothing: the overview stays.
    tap(kCellsX + 1 + 21, kCellsY + 135 + 21);
    EXPECT_EQ(topic(), 0);

    // Basting opens card 11 (its page by the help text), couching card 10.
    tap(kCellsX + 370 + 21, kCellsY + 45 + 21);
    EXPECT_EQ(topic(), 11);
    runOn(m_ui, [&] {
        auto* html = dynamic_cast<UIF::CUIFHTMLPanel*>(
            childWidgets(childWidgets(cardOf(window()->advisorTopicDeck(), 11)).at(0)).at(0));
        ASSERT_NE(html, nullptr);
        EXPECT_EQ(html->pageName(), "t156.htm");
    });
    // The third crumb: back to the overview.
    tap(91 + 28, 3 + 19);
    EXPECT_EQ(topic(), 0);
    tap(kCellsX + 370 + 21, kCellsY + 90 + 21);
    EXPECT_EQ(topic(), 10);
}

TEST_F(EbyWinAdvisor, recommendationPage_showsTheOverviewAgain_whenReturningFromTheFabricPageAfterAHelpPage)
{
    showAdvisor();
    chooseTechnique(0);
    chooseFabric(0);
    tick(12);
    EXPECT_EQ(page(), 2);
    EXPECT_EQ(topic(), 0);
    // The needle's help page, then the fabric page through the second crumb.
    tap(kCellsX + 1 + 21, kCellsY + 21);
    EXPECT_EQ(topic(), 1);
    tap(47 + 28, 3 + 19);
    EXPECT_EQ(page(), 1);
    tick(12);
    // Choosing again: the recommendations open at their overview.
    tap(7 + 10 + 58, 43 + 10 + 32);
    EXPECT_EQ(page(), 2);
    EXPECT_EQ(topic(), 0);
    runOn(m_ui, [&] { EXPECT_EQ(advisor().getChosenEntry()->target()->label(), "Denim"); });
}

TEST_F(EbyWinAdvisor, closeAndCancel_requestThePreviousRunMode_confirmAdvisesThenReturnsToEmbroidery)
{
    build();
    // A bobbin-work technique asks for its switch first when its advice is applied.
    publish(new PARI::CParameter(static_cast<std::uint16_t>(kBobbinWork), new PARI::CVariant(false)));
    useConfiguration({{"BobbinWork", {{"Denim", {}}}}});
    runOn(m_ui, [&] { window()->getModelSubMode()->setSubMode(kAdvisorSubMode); });
    pump();
    // The close button of each of the three steps.
    tap(437 + 19, 3 + 19);
    chooseTechnique(0);
    tick(12);
    tap(437 + 19, 3 + 19);
    chooseFabric(0);
    tick(12);
    tap(437 + 19, 3 + 19);
    settle();
    EXPECT_EQ(m_requests->take(), (Lines{"previous run mode", "previous run mode", "previous run mode"}));

    tap(kCellsX + 350 + 40, kCellsY + 170 + 20);
    settle();
    EXPECT_EQ(m_requests->take(), (Lines{"previous run mode"}));
    EXPECT_EQ(requests(), Lines{});
    tap(kCellsX + 260 + 40, kCellsY + 170 + 20);
    settle();
    EXPECT_EQ(m_requests->take(), (Lines{"mode 1 0"}));
    EXPECT_EQ(requests(), (Lines{"796=1"}));
    runOn(m_ui, [&] {
        // The advice first, then the mode change.
        UIF::CUIFWidget* const cells = childWidgets(cardOf(window()->advisorTopicDeck(), 0)).at(0);
        const std::vector<UIF::CUIFWidget*> children = childWidgets(cells);
        const std::vector<UIF::IUIFActionCB*>& clicks = children.at(children.size() - 2)->clickActions();
        ASSERT_EQ(clicks.size(), 2U);
        EXPECT_EQ(clicks[0], advisor().getActionApply());
        auto* mode = dynamic_cast<UICUtil::CUIActionInvokeSYMMode*>(clicks[1]);
        ASSERT_NE(mode, nullptr);
        EXPECT_EQ(mode->kind(), UICUtil::CUIActionInvokeSYMMode::kChangeSystemMode);
    });
}

}  // namespace
}  // namespace ebywintest::advisortest
