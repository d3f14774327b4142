// The embroidery window's build: the top of the tree against its transcribed rows, one tree however often it is asked for, close and build again, the screens off the screen built when first shown from the second tree on, which card each top deck shows for its selector, and card selections made while building.
#include "EbyWinFixture.h"

#include "UIM43/shared/CTreeBuilder.h"
#include "UIM43/embroidery/EbyTreeSteps.h"
#include "UIM43/application/LookInspector.h"
#include "UIM43/msgbox/MsgBoxLooks.h"
#include "support/PictureKeyStates.h"

#include "UICEby/CUICEbyControl.h"
#include "UICUtil/CUIModelSYMSubMode.h"
#include "UICUtil/CUIModelValue.h"

#include "UIF/CUIFActionButton.h"
#include "UIF/CUIFBitmapProviderCache.h"
#include "UIF/CUIFFader.h"
#include "UIF/CUIFLoadableBitmapProvider.h"
#include "UIF/CUIFPanel.h"
#include "UIF/CUIFValueModel.h"

#include <fstream>
#include <string>
#include <vector>

namespace ebywintest {
namespace {

std::vector<std::string> transcribed(const char* file)
{
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line[0] != '#') {
            lines.push_back(line);
        }
    }
    return lines;
}

// The lister's lines with the subtree of the advisor area (its own rows
// file) collapsed to the area's line and its aspect.
std::vector<std::string> withoutAdvisorContent(const std::vector<std::string>& lines)
{
    std::vector<std::string> kept;
    std::size_t areaDepth = SIZE_MAX;
    for (const std::string& line : lines) {
        const std::size_t depth = line.find_first_not_of(' ') / 2;
        if (areaDepth != SIZE_MAX && depth > areaDepth + 1) {
            continue;
        }
        if (areaDepth != SIZE_MAX && depth == areaDepth + 1 && line.find("aspect ", depth * 2) != depth * 2) {
            continue;
        }
        if (areaDepth != SIZE_MAX && depth <= areaDepth) {
            areaDepth = SIZE_MAX;
        }
        if (areaDepth == SIZE_MAX &&
            line.find("look styleNormalFrameThin name - help - value 205 ") != std::string::npos) {
            areaDepth = depth;
        }
        kept.push_back(line);
    }
    return kept;
}

using EbyWinBuild = EbyWinFixture;

TEST_F(EbyWinBuild, topOfTheTree_matchesItsTranscribedRows_andTheViewCardsCarryTheViewNumbers)
{
    build();
    std::vector<std::string> listed;
    runOn(m_ui, [&] { listed = withoutAdvisorContent(UIM43::describeTree(window()->root())); });
    const std::vector<std::string> top = transcribed(VXK_EBYWIN_TOP_FILE);
    ASSERT_EQ(top.size(), 22U);
    ASSERT_GE(listed.size(), top.size());
    EXPECT_EQ(std::vector<std::string>(listed.begin(), listed.begin() + static_cast<std::ptrdiff_t>(top.size())), top);

    UIF::CUIFCardDeck* const views = window()->viewDeck();
    ASSERT_NE(views, nullptr);
    EXPECT_EQ(views->pagingMode(), UIF::CUIFCardDeck::kModeUserValue);
    EXPECT_EQ(views->selector(), static_cast<UIF::CUIFValueModel*>(m_area->controller()));
    const std::vector<int> numbers{0,  8, 9, 10, 11, 14, 15, 1, 19, 2,  20, 21, 22, 16, 23, 7,
                                   24, 5, 3, 28, 27, 26, 25, 6, 13, 30, 31, 4,  12, 33, 34};
    std::vector<int> userValues;
    for (std::size_t card = 0; card < views->cardCount(); ++card) {
        userValues.push_back(static_cast<int>(cardOf(views, card)->userValue()));
    }
    EXPECT_EQ(userValues, numbers);
    EXPECT_TRUE(assertions().empty());
}

TEST_F(EbyWinBuild, buildTwice_leavesOneTree_andTheSecondOnlyAsksForOneRedraw)
{
    build();
    PegThing* const root = window()->root();
    ASSERT_NE(root, nullptr);
    std::vector<std::string> first;
    runOn(m_ui, [&] { first = UIM43::describeTree(root); });

    runOn(m_ui, [&] { window()->createWindow(m_presentation.get()); });
    EXPECT_EQ(pump(), 1);
    EXPECT_EQ(window()->root(), root);
    EXPECT_EQ(rootCount(), 1);
    std::vector<std::string> second;
    runOn(m_ui, [&] { second = UIM43::describeTree(root); });
    EXPECT_EQ(second, first);
}

TEST_F(EbyWinBuild, closeThenBuild_listsTheSameTree_closeWithoutATreeDoesNothing)
{
    runOn(m_ui, [&] { window()->close(); });
    EXPECT_EQ(pump(), 0);

    build();
    std::vector<std::string> first;
    runOn(m_ui, [&] { first = UIM43::describeTree(window()->root()); });
    runOn(m_ui, [&] { window()->close(); });
    EXPECT_EQ(pump(), 1);
    EXPECT_EQ(window()->root(), nullptr);
    EXPECT_EQ(window()->viewDeck(), nullptr);
    EXPECT_EQ(rootCount(), 0);

    build();
    EXPECT_EQ(rootCount(), 1);
    std::vector<std::string> again;
    runOn(m_ui, [&] { again = UIM43::describeTree(window()->root()); });
    EXPECT_EQ(again, first);
    ASSERT_NE(window()->disabledModel(), nullptr);
    EXPECT_FALSE(window()->disabledModel()->isEnabled());
}

// The window's first tree is built whole, as it always was; from the second
// on the build makes what is on the screen and the two view cards whose
// decks other cards select (the edit view, the thread colours), and every
// other card of the decks is built when its deck first shows it. Meanwhile
// the pictures of those cards are cached with the key colours their looks
// give them, as the first tree left them: whatever else shows them looks the
// same.
TEST_F(EbyWinBuild, fromTheSecondTree_theCardsOffTheScreenAreBuiltWhenFirstShown_theirPicturesKeyedAsBefore)
{
    // The area entered on the design selection (view 0, card 0).
    std::vector<UIF::SPictureKey> keys;
    onArea([&](UIM43::CUISubAppEmbroidery& area) {
        area.controller()->setValue(0.0f);
        const UIF::CPictureKeyRecording recording(keys);
        window()->createWindow(m_presentation.get());
    });
    pump();
    ASSERT_FALSE(keys.empty());
    std::vector<testsupport::SPictureKeyState> first;
    runOn(m_ui, [&] { first = testsupport::pictureKeyStates(keys); });
    for (const testsupport::SPictureKeyState& picture : first) {
        ASSERT_TRUE(picture.cached) << picture.name;
    }

    // Cards 23 and 25 of the view deck are the edit view and the thread
    // colours.
    std::vector<bool> laterViews(CUIWinEmbroidery::kViewCards, false);
    for (const std::size_t card : {0, 23, 25}) {
        laterViews[card] = true;
    }
    struct SRow {
        const char* name;
        UIF::CUIFCardDeck* (CUIWinEmbroidery::*deck)() const;
        std::vector<bool> laterTree;
    };
    const SRow rows[] = {{"window", &CUIWinEmbroidery::windowDeck, {true, true}},
                         {"area", &CUIWinEmbroidery::areaDeck, {false, true}},
                         {"main", &CUIWinEmbroidery::mainDeck, {true, false}},
                         {"mode", &CUIWinEmbroidery::modeDeck, {true, false, false, false, false, false, false, false}},
                         {"view", &CUIWinEmbroidery::viewDeck, laterViews}};
    const auto expectMade = [&](bool firstTree) {
        runOn(m_ui, [&] {
            for (const SRow& row : rows) {
                UIF::CUIFCardDeck* const deck = (window()->*row.deck)();
                ASSERT_NE(deck, nullptr) << row.name;
                ASSERT_EQ(deck->cardCount(), row.laterTree.size()) << row.name;
                for (std::size_t card = 0; card < row.laterTree.size(); ++card) {
                    EXPECT_EQ(deck->card(card)->isMade(), firstTree || row.laterTree[card])
                        << row.name << " card " << card;
                }
            }
        });
    };
    expectMade(true);

    runOn(m_ui, [&] { window()->close(); });
    pump();
    build();
    expectMade(false);
    runOn(m_ui, [&] { EXPECT_EQ(testsupport::pictureKeyStates(keys), first); });

    // The design actions (view 31, card 26) as the controller names them:
    // built and shown, the card after it not built.
    runOn(m_ui, [&] { m_area->controller()->setValue(31.0f); });
    pump();
    runOn(m_ui, [&] {
        UIF::CUIFCardDeck* const views = window()->viewDeck();
        EXPECT_EQ(views->currentCard(), views->card(26));
        ASSERT_TRUE(views->card(26)->isMade());
        EXPECT_EQ(views->getFirstChild(), views->card(26)->widget());
        EXPECT_TRUE(views->card(26)->widget()->isShown());
        EXPECT_EQ(views->card(26)->widget()->userValue(), 31.0f);
        EXPECT_FALSE(views->card(27)->isMade());
    });

    // A tree closed before its cards were shown builds none of them.
    runOn(m_ui, [&] { window()->close(); });
    pump();
    EXPECT_EQ(rootCount(), 0);
    EXPECT_TRUE(assertions().empty());
}

// A deck shows no card that draws nothing, as the stand-in cards of views
// not built yet are: each card the test expects to see gets a framed child.
void mark(UIF::CUIFCardDeck* deck, std::size_t card)
{
    auto* marker = new UIF::CUIFPanel(0, 0, 10, 10);
    UIM43::styleNormalFrameThin(marker);
    deck->card(card)->widget()->add(marker, false);
}

TEST_F(EbyWinBuild, eachDeck_showsTheCardOfItsSelector)
{
    build();
    CUIWinEmbroidery* const win = window();
    UIF::CUIFCardDeck* const views = win->viewDeck();
    runOn(m_ui, [&] {
        for (std::size_t card : {1, 25, 30}) {
            mark(views, card);
        }
        mark(win->windowDeck(), 1);
        mark(win->areaDeck(), 0);
        for (std::size_t card : {3, 7}) {
            mark(win->modeDeck(), card);
        }
        mark(win->mainDeck(), 1);
    });
    struct SView {
        float number;
        int card;  // -1: none
    };
    // Numbers no view card serves leave the deck empty.
    const SView viewCases[] = {{-1.0f, -1}, {17.0f, -1}, {18.0f, -1}, {29.0f, -1}, {32.0f, -1},
                               {35.0f, -1}, {0.0f, 0},   {8.0f, 1},   {30.0f, 25}, {34.0f, 30}};
    for (const SView& test : viewCases) {
        SCOPED_TRACE(test.number);
        runOn(m_ui, [&] {
            m_area->controller()->setValue(test.number);
            EXPECT_EQ(shown(views), test.card < 0 ? nullptr : cardOf(views, static_cast<std::size_t>(test.card)));
        });
    }

    runOn(m_ui, [&] {
        UIF::CUIFCardDeck* const windowDeck = win->windowDeck();
        m_area->activityModel()->setValue(1.0f);
        EXPECT_EQ(shown(windowDeck), cardOf(windowDeck, 1));
        m_area->activityModel()->setValue(0.0f);
        EXPECT_EQ(shown(windowDeck), cardOf(windowDeck, 0));

        // The advisor in its sub mode, the work area in every other.
        UIF::CUIFCardDeck* const area = win->areaDeck();
        const std::pair<std::int32_t, int> subModes[] = {{205, 0}, {0, 1}, {7, 1}, {152, 1}};
        for (const auto& [subMode, card] : subModes) {
            m_area->subModeModel()->setSubMode(subMode);
            EXPECT_EQ(shown(area), cardOf(area, static_cast<std::size_t>(card))) << subMode;
        }

        // The mode deck: its own fader model, ranged to its eight cards.
        UIF::CUIFCardDeck* const modes = win->modeDeck();
        UIF::CUIFValueModel* const mode = modes->selector();
        EXPECT_NE(dynamic_cast<UIF::CUIFFader::CModel*>(mode), nullptr);
        EXPECT_EQ(mode->maximum(), 7.0f);
        EXPECT_EQ(shown(modes), cardOf(modes, 0));
        const std::pair<float, int> modeCases[] = {{3.0f, 3}, {7.0f, 7}, {9.0f, 7}, {0.0f, 0}};
        auto* faders = dynamic_cast<UIF::CUIFFader::CModel*>(mode);
        for (const auto& [value, card] : modeCases) {
            mode->setValue(value);
            // A setting card's content slides out first; here at once.
            if (faders != nullptr && faders->exitFader() != nullptr && faders->exitFader()->isRunning()) {
                faders->exitFader()->finishNow();
            }
            EXPECT_EQ(shown(modes), cardOf(modes, static_cast<std::size_t>(card))) << value;
        }
        EXPECT_EQ(cardOf(modes, 7)->userValue(), 30.0f);

        // The tutorial's help card covers the work area.
        UIF::CUIFCardDeck* const main = win->mainDeck();
        EXPECT_EQ(shown(main), cardOf(main, 0));
        m_area->controller()->setTutorialActive(true);
        EXPECT_EQ(shown(main), cardOf(main, 1));
        m_area->controller()->setTutorialActive(false);
        EXPECT_EQ(shown(main), cardOf(main, 0));
    });
}

TEST_F(EbyWinBuild, aCardSelection_setsTheValueComputedWhenItWasMade_whateverTheLimitsDoLater)
{
    build();
    UIF::CUIFCardDeck* const modes = window()->modeDeck();
    runOn(m_ui, [&] {
        UIF::CUIFValueModel* const mode = modes->selector();
        // A deck's card selection, made by the wiring pass with the lower
        // limit of that moment.
        mark(modes, 1);
        auto* button = new UIF::CUIFActionButton(0, 0, 10, 10);
        UIM43::CTreeBuilder builder;
        builder.selectCard(button, UIM43::CTreeBuilder::EWhen::kClick, modes, 3);
        builder.makeSelectActions();
        mode->setMinimum(2.0f);
        button->runClickActions();
        EXPECT_EQ(mode->value(), 3.0f);
        EXPECT_EQ(shown(modes), cardOf(modes, 1));
        mode->setMinimum(0.0f);
        mode->setValue(0.0f);
        delete button;
    });
}

}  // namespace
}  // namespace ebywintest

namespace ebywintest {
namespace {

// The idioms later trees share: a click on release, and a click that selects
// a fixed value of a model (none without a model).
TEST_F(EbyWinBuild, clickOnRelease_runsTheClickWhenThePointerGoesUp_aPlainButtonWhenItGoesDown)
{
    runOn(m_ui, [&] {
        auto* root = new UIF::CUIFPanel(0, 0, 480, 272);
        auto* plain = new UIF::CUIFActionButton(10, 10, 40, 40);
        auto* onRelease = new UIF::CUIFActionButton(100, 10, 40, 40);
        auto* plainClicked = new UIF::CUIFDefaultValueModel;
        auto* releaseClicked = new UIF::CUIFDefaultValueModel;
        plainClicked->retain();
        releaseClicked->retain();
        UIM43::EbyTree::clickSelect(plain, plainClicked, 1.0f);
        UIM43::EbyTree::clickSelect(onRelease, releaseClicked, 1.0f);
        UIM43::EbyTree::clickSelect(onRelease, nullptr, 1.0f);
        UIM43::EbyTree::clickOnRelease(onRelease);
        root->add(plain, false);
        root->add(onRelease, false);
        m_presentation->add(root, true);

        auto press = [&](std::int16_t x, std::uint16_t type) {
            PegMessage message(type);
            message.point = PegPoint{x, 20};
            message.data = 1;
            m_presentation->dispatch(message);
        };
        press(20, PegMsg::kPointerDown);
        EXPECT_EQ(plainClicked->value(), 1.0f);
        press(20, PegMsg::kPointerUp);
        press(110, PegMsg::kPointerDown);
        EXPECT_EQ(releaseClicked->value(), 0.0f);
        press(110, PegMsg::kPointerUp);
        EXPECT_EQ(releaseClicked->value(), 1.0f);

        m_presentation->remove(root, false);
        delete root;
        plainClicked->release();
        releaseClicked->release();
    });
}

}  // namespace
}  // namespace ebywintest
