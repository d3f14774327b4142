// The stitch-regulator window's slide-in views and its full-screen help card: their trees against the transcribed
// rows, the slides between views with the encoders' bindings, the needle and plate lists over the machine's
// parameters, the needle-type list made from its template, the save request on leaving the offset and needle-type
// pages, and the help page's history keys.
#include "ZrgAppFixture.h"
#include "ZrgWinFixture.h"

#include "support/CStateRecorder.h"
#include "support/CTempFolder.h"
#include "support/TranscribedTrees.h"

#include "UIM43/application/CUIMainApp.h"
#include "UIM43/application/LookInspector.h"

#include "FSAI/IAbstractFactory.h"
#include "FSAWin32/CFileAccessFactory.h"
#include "PLA/CZIPFileHandler.h"
#include "UICUtil/CMIEMapAction.h"
#include "UICUtil/CUIManualIncrementEncoderItems.h"
#include "UICUtil/CUIModelIsPunchToolActive.h"
#include "UICUtil/CUIModelVectorParam.h"
#include "UIF/CUIFActionButton.h"
#include "UIF/CUIFFader.h"
#include "UIF/CUIFHTMLPanel.h"
#include "UIF/CUIFList.h"
#include "UIF/CUIFPanel.h"
#include "UIF/CUIFValueButton.h"
#include "UIF/IUIFTextProvider.h"
#include "VFM/CKeyCodeMap.h"

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace zrgwintest {
namespace {

using UIM43::CUIWinZRG;

// The lister's lines under `root` without the aspect lines; the side bar's
// subtree (a child (0,0,54,272) of the view card) becomes the one line "side
// bar", its own lines go to `sideBar`.
Lines viewLines(PegThing* root, Lines* sideBar)
{
    Lines lines;
    const std::string barRoot = "  CUIFPanel (0,0,54,272) look styleNormalFrameFlat";
    bool inBar = false;
    for (const std::string& line : UIM43::describeTree(root)) {
        if (line.find("aspect ") != std::string::npos) {
            continue;
        }
        if (inBar && line.rfind("   ", 0) == 0) {
            sideBar->push_back(line.substr(2));
            continue;
        }
        inBar = line.rfind(barRoot, 0) == 0;
        if (inBar) {
            sideBar->push_back(line.substr(2));
            lines.emplace_back("  side bar");
            continue;
        }
        lines.push_back(line);
    }
    return lines;
}

Lines widgetLines(PegThing* root)
{
    Lines lines;
    for (const std::string& line : UIM43::describeTree(root)) {
        if (line.find("aspect ") == std::string::npos) {
            lines.push_back(line);
        }
    }
    return lines;
}

using ZrgViewTrees = ZrgWinFixture;

TEST_F(ZrgViewTrees, viewsOneToFive_theHelpCardAndTheEmptyCard_matchTheirTranscribedRows)
{
    m_window->build(m_presentation.get());
    pump();
    const std::map<std::string, Lines> trees = testsupport::transcribedTrees(VXK_ZRGWIN_VIEWS_FILE);
    EXPECT_EQ(widgetLines(m_window->sideBar()), trees.at("side bar"));
    for (std::size_t view = 1; view < 6; ++view) {
        const std::string name = "view " + std::to_string(view);
        // Shown, and slid in: its side bar is laid out as the main view's.
        m_window->viewDeck()->selector()->setValue(static_cast<float>(view));
        for (int tick = 0; tick < 30; ++tick) {
            m_queue.timerTick();
            pump();
        }
        ASSERT_EQ(m_window->viewDeck()->currentCard(), m_window->viewDeck()->card(view)) << name;
        Lines bar;
        const Lines lines = viewLines(m_window->viewDeck()->card(view)->widget(), &bar);
        EXPECT_EQ(lines, trees.at(name)) << name;
        // Every view carries the side bar of its table.
        EXPECT_EQ(bar, trees.at("side bar")) << name;
    }
    EXPECT_EQ(widgetLines(m_window->tutorialDeck()->card(1)->widget()), trees.at("help card"));
    // The plate list's look, the service window's shared one: the model's
    // text, black, font 5, centred, no frame.
    UIF::CUIFWidget* plates = nullptr;
    for (PegThing* at = m_window->needlePages()->card(0)->widget()->getFirstChild(); at != nullptr;
         at = at->getNext()) {
        if (at->getRect().top == 43) {
            plates = UIF::CUIFWidget::asWidget(at->getFirstChild()->getNext()->getFirstChild());
        }
    }
    ASSERT_NE(dynamic_cast<UIF::CUIFList*>(plates), nullptr);
    EXPECT_EQ(
        UIM43::describeAspects(plates),
        Lines{"aspect 0 frame 1 fill none line none bg none fg none text1 none text2 model C0/M0 ink 0,0,0,0 font 5"});
    EXPECT_EQ(widgetLines(m_window->screenDeck()->card(1)->widget()), trees.at("empty card"));
}

// The lister with the bindings over the main view's side bar: the entries
// bound to a parameter name it, and each deck tells the card it shows (the
// bobbin deck its plain key, as "LTO" is not registered here).
TEST_F(ZrgViewTrees, theSideBarsBindings_nameTheirParametersAndTheDecksShownCards)
{
    m_window->build(m_presentation.get());
    pump();
    const Lines lines = UIM43::describeTree(m_window->sideBar(), UIM43::ETreeDetail::kWithBindings);
    // The binding line that follows the first widget line holding `widget`.
    const auto bindingOf = [&](const std::string& widget) {
        for (std::size_t at = 0; at + 1 < lines.size(); ++at) {
            if (lines[at].find(widget) != std::string::npos) {
                return lines[at + 1];
            }
        }
        return std::string("no ") + widget;
    };
    struct SCase {
        const char* widget;
        const char* binding;
    };
    const SCase cases[] = {
        {"look styleZrgSideBarFeedDogButton ", " param 55 show "},
        {"look styleZrgSideBarFootPressureButtonText ", " param 316 show "},
        {"CUIFCardDeck (3,201,50,66) look applyCentredTextStyle ", " shows 0"},
        {"CUIFCardDeck (0,0,48,44) look styleZrgSideBarTensionIconDeck ",
         " selector UICUtil::CUIModelModifiedPercentage shows "},
    };
    for (const SCase& c : cases) {
        const std::string binding = bindingOf(c.widget);
        EXPECT_NE(binding.find(c.binding), std::string::npos) << c.widget << ": " << binding;
        EXPECT_NE(binding.find("binds model "), std::string::npos) << c.widget << ": " << binding;
    }
}

// The click actions the views' buttons got: each selects one card of its
// deck.
TEST_F(ZrgViewTrees, theViewsButtons_selectTheirCards)
{
    m_window->build(m_presentation.get());
    pump();
    std::map<std::string, int> counts;
    for (const std::string& line : UIM43::describeSelectActions(m_window->root())) {
        // Views 1 to 5 are cards 1 to 5 of the view deck, itself card 0.0.0 of
        // the screen, tutorial and view decks.
        for (int view = 1; view < 6; ++view) {
            if (line.find(" in 0.0." + std::to_string(view)) != std::string::npos) {
                ++counts["view " + std::to_string(view)];
            }
        }
        if (line.find(" in 0.1") != std::string::npos) {
            ++counts["help card"];
        }
    }
    // View 1: offset key, two close keys, back key, tab and the side bar's
    // seven; views 2, 3 and 5: close key, tab, side bar; view 4: close key,
    // "W5035", back area, close key, tab, side bar.
    EXPECT_EQ(counts,
              (std::map<std::string, int>{
                  {"view 1", 12}, {"view 2", 9}, {"view 3", 9}, {"view 4", 12}, {"view 5", 9}, {"help card", 1}}));
}

// The views in the entered screen area, with the machine's encoders and a
// machine that answers the change requests.
class ZrgViews : public ZrgAppFixture {
protected:
    void SetUp() override
    {
        // Only the test's own lines: no machine of the framework.
        m_recorder.setLabeller([](const OMReactive& /*reactive*/) { return std::string(); });
        // The program's data directory "AppData" beside its executable, the
        // laid-out template: the shipped pictures and help pages.
        std::filesystem::create_directories(m_folder.path() + "/bin");
        std::filesystem::create_directory_symlink(VXK_BUILT_DATA_DIR, m_folder.path() + "/bin/AppData");
        FSAI::IAbstractFactory::setInstance(
            new FSAWin32::CFileAccessFactory(m_folder.path() + "/bin/SimulatorVelmoraQ71"));
        m_zip = std::make_unique<PLA::CZIPFileHandler>();
        ZrgAppFixture::SetUp();
        // The middle panel's encoders change the stitch width and length.
        publish(floatParameter(215, 1.0f, 1.0f, 0.5f, 2.0f));
        publish(floatParameter(216, 1.0f, 1.0f, 0.5f, 2.0f));
        machine();
        m_recorder.take();
    }
    void TearDown() override
    {
        ZrgAppFixture::TearDown();
        m_zip.reset();
        FSAI::IAbstractFactory::destroyInstance();
        // The screen areas ask for the key-code map, made on demand.
        VFM::CKeyCodeMap::destroyInstance();
    }

    UIF::CUIFCardDeck* views() const { return window()->viewDeck(); }
    // Selects card `card` of `deck` the way the window's buttons do.
    void select(UIF::CUIFCardDeck* deck, int card) { choose(deck, card); }
    void tick()
    {
        m_queue.timerTick();
        pump();
        settle();
        pump();
    }
    // What slides when view `view` comes or goes: the main view's right-hand
    // deck, another view's content panel.
    UIF::CUIFWidget* moving(int view) const
    {
        if (view == 0) {
            return window()->rightDeck();
        }
        PegThing* content = views()->card(static_cast<std::size_t>(view))->widget()->getFirstChild();
        if (view == 2) {
            content = content->getFirstChild();
        }
        return UIF::CUIFWidget::asWidget(content);
    }
    // The top binding of encoder `code`: a parameter, a scroll position, or
    // none.
    std::string knob(std::int16_t code)
    {
        auto* map = dynamic_cast<UICUtil::CUIManualIncrementEncoder::CMIEMapAction*>(m_app->mieMapAction());
        UICUtil::CUIManualIncrementEncoder* const encoder = map != nullptr ? map->findEncoder(code) : nullptr;
        if (encoder == nullptr || encoder->topItem() == nullptr) {
            return "none";
        }
        UICUtil::CUIManualIncrementEncoder::CActionItem* const top = encoder->topItem();
        if (dynamic_cast<UICUtil::CUIManualIncrementEncoder::CActionIncrementParam*>(top) != nullptr) {
            return "parameter";
        }
        return dynamic_cast<UICUtil::CUIManualIncrementEncoder::CActionIncrementValue*>(top) != nullptr ? "scroll"
                                                                                                        : "other";
    }
    // One line of the sequence when it differs from the last: the view shown,
    // where its sliding part is, what the encoders drive.
    void note()
    {
        std::string line;
        runOn(m_thread, [&] {
            const int view = shown(views());
            line = "view " + std::to_string(view);
            if (view >= 0) {
                line += " x " + std::to_string(moving(view)->getRect().left);
            }
            line += " knobs " + knob(1) + " " + knob(2);
        });
        if (line != m_last) {
            m_recorder.note(line);
            m_last = line;
        }
    }
    // Turns encoder `code` by `ticks` on the window thread.
    void turn(std::int16_t code, std::int32_t ticks)
    {
        runOn(m_thread, [&] {
            auto* map = dynamic_cast<UICUtil::CUIManualIncrementEncoder::CMIEMapAction*>(m_app->mieMapAction());
            map->findEncoder(code)->applyIncrements(ticks);
        });
        settle();
        pump();
    }
    // A press held over `count` kit ticks, then released.
    void hold(int x, int y, int count)
    {
        PegMessage down(PegMsg::kPointerDown);
        down.point = PegPoint{static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)};
        down.data = 1;
        m_queue.post(down);
        pump();
        for (int i = 0; i < count; ++i) {
            tick();
        }
        PegMessage up(PegMsg::kPointerUp);
        up.point = down.point;
        m_queue.post(up);
        pump();
        settle();
    }
    // The list over the choice of parameter `valueId`.
    UIF::CUIFList* listOf(std::int32_t valueId)
    {
        std::vector<UIF::CUIFWidget*> found;
        runOn(m_thread, [&] {
            collect(
                window()->root(),
                [&](UIF::CUIFWidget* widget) {
                    auto* list = dynamic_cast<UIF::CUIFList*>(widget);
                    auto* choice =
                        list != nullptr ? dynamic_cast<UICUtil::CUIModelVectorParam*>(list->model()) : nullptr;
                    return choice != nullptr && choice->valueId() == valueId;
                },
                found);
        });
        return found.size() == 1 ? static_cast<UIF::CUIFList*>(found.front()) : nullptr;
    }
    // The lines a slide of `moving` from `left` leaves: its places along the
    // fader's path while view `view` is shown.
    static Lines slide(int view, int left, std::int32_t direction, std::int32_t offset, std::int32_t ms,
                       const std::string& knobs)
    {
        Lines lines;
        for (const UIF::CUIFFader::SPoint& point : UIF::CUIFFader::buildPath(direction, offset, 0, 1, ms)) {
            const std::string line =
                "view " + std::to_string(view) + " x " + std::to_string(left + point.x) + " knobs " + knobs;
            if (lines.empty() || lines.back() != line) {
                lines.push_back(line);
            }
        }
        return lines;
    }

    testsupport::CTempFolder m_folder;
    std::unique_ptr<PLA::CZIPFileHandler> m_zip;
    CStateRecorder m_recorder;
    std::string m_last;
};

TEST_F(ZrgViews, viewsTwoThreeThenZero_eachSlidesTheLeftViewOutBeforeTheNextSlidesIn_andTheEncodersComeBack)
{
    const auto run = [&](int view) {
        select(views(), view);
        note();
        for (int i = 0; i < 30; ++i) {
            tick();
            note();
        }
    };
    note();
    run(2);
    run(3);
    run(0);
    Lines expected;
    const auto add = [&](const Lines& lines) {
        for (const std::string& line : lines) {
            if (expected.empty() || expected.back() != line) {
                expected.push_back(line);
            }
        }
    };
    // The main view's right-hand deck slides 350 pixels out in 500 ms, then
    // view 2 slides in from 720 pixels right in 500 ms; the help page binds
    // both encoders while it is shown.
    add(slide(0, 232, 1, 350, 500, "parameter parameter"));
    expected.pop_back();
    add(slide(2, 48, 0, 720, 500, "scroll scroll"));
    add(slide(2, 48, 1, 720, 500, "scroll scroll"));
    expected.pop_back();
    add(slide(3, 48, 0, 720, 500, "scroll scroll"));
    add(slide(3, 48, 1, 720, 500, "scroll scroll"));
    expected.pop_back();
    add({"view 0 x 232 knobs parameter parameter"});
    EXPECT_EQ(m_recorder.take(), expected);

    // Back on the main view, encoder 1 changes the stitch width again.
    turn(1, 1);
    const Lines requests = machine();
    ASSERT_FALSE(requests.empty());
    EXPECT_EQ(requests.front().rfind("215=", 0), 0u) << requests.front();
}

TEST_F(ZrgViews, aHelpPage_scrollsByTheEncoders_theSecondTwiceAsFar_andOnlyAsFarAsThePageReaches)
{
    // The help page of view 2, 3 or 5, in its holder after the close key.
    const auto pageOf = [&](int view) {
        UIF::CUIFHTMLPanel* page = nullptr;
        runOn(m_thread, [&] {
            PegThing* const holder = moving(view)->getFirstChild()->getNext();
            page = dynamic_cast<UIF::CUIFHTMLPanel*>(holder->getFirstChild());
        });
        return page;
    };
    constexpr int kHolderHeight = 254;
    struct SRow {
        int view;
        const char* page;
        bool scrolls;
    };
    for (const SRow row : {SRow{2, "t303.htm", true}, SRow{3, "t155.htm", false}, SRow{5, "t156.htm", false}}) {
        select(views(), row.view);
        ticks(2 * kSlideTicks);
        UIF::CUIFHTMLPanel* const page = pageOf(row.view);
        ASSERT_NE(page, nullptr) << row.page;
        float maximum = 0.0f;
        int height = 0;
        int right = 0;
        float first = 0.0f;
        float second = 0.0f;
        runOn(m_thread, [&] {
            EXPECT_EQ(page->pageName(), row.page);
            ASSERT_NE(page->rootItem(), nullptr) << row.page;
            maximum = page->scrollModel()->maximum();
            height = page->height();
            right = page->rootItem()->x() + page->rootItem()->width();
            // The encoders' steps: the second goes twice as far a detent.
            auto* map = dynamic_cast<UICUtil::CUIManualIncrementEncoder::CMIEMapAction*>(m_app->mieMapAction());
            ASSERT_NE(map, nullptr);
            UICUtil::CUIManualIncrementEncoder* const firstKnob = map->findEncoder(1);
            UICUtil::CUIManualIncrementEncoder* const secondKnob = map->findEncoder(2);
            ASSERT_NE(firstKnob, nullptr);
            ASSERT_NE(secondKnob, nullptr);
            const auto* const firstStep = firstKnob->topItem();
            const auto* const secondStep = secondKnob->topItem();
            ASSERT_NE(firstStep, nullptr);
            ASSERT_NE(secondStep, nullptr);
            first = firstStep->factor();
            second = secondStep->factor();
        });
        // Laid out once for the holder's width, however often the slide moved it.
        EXPECT_LE(right - page->getRect().left, 358) << row.page;
        EXPECT_EQ(row.scrolls, height > kHolderHeight) << row.page << " " << height;
        if (row.scrolls) {
            EXPECT_EQ(maximum, static_cast<float>(height - kHolderHeight)) << row.page;
        }
        EXPECT_GT(first, 0.0f);
        EXPECT_EQ(second, 2.0f * first);
        // A turn moves a tall page up, no further than its end; a page that fits stays.
        int top = 0;
        runOn(m_thread, [&] { top = page->getRect().top; });
        turn(1, 1);
        runOn(m_thread, [&] {
            const float scrolled = row.scrolls ? std::min(maximum, first) : 0.0f;
            EXPECT_EQ(page->getRect().top, top - static_cast<int>(scrolled)) << row.page;
            page->scrollModel()->setValue(0.0f);
        });
    }
}

// A list's items: whether each shows an entry, and which is selected.
std::string items(UIF::CUIFList* list)
{
    std::string line;
    for (PegThing* child = list->getFirstChild(); child != nullptr; child = child->getNext()) {
        UIF::CUIFPresentationModel* const model = UIF::CUIFWidget::asWidget(child)->model();
        line += model == nullptr ? '-' : (model->isSelected() ? 'S' : 'o');
    }
    return line;
}

PARI::CParameter* texts(std::int32_t id, const CVariant::StringVector& values)
{
    return parameter(id, new CVariant(CVariant::StringVector{}), new CVariant(values));
}
PARI::CParameter* text(std::int32_t id, const char* value)
{
    return parameter(id, new CVariant(""), new CVariant(value));
}
CVariant::StringVector numbered(const char* prefix, int count)
{
    CVariant::StringVector names;
    for (int i = 0; i < count; ++i) {
        names.push_back(prefix + std::to_string(10 + i));
    }
    return names;
}

TEST_F(ZrgViews, needleAndPlateLists_followTheParameters_pageToTheCurrentOne_andMarkThePunchTool)
{
    select(views(), 4);
    ticks(kSlideTicks);
    UIF::CUIFList* const needles = listOf(534);
    UIF::CUIFList* const plates = listOf(525);
    ASSERT_NE(needles, nullptr);
    ASSERT_NE(plates, nullptr);
    const std::vector<UIF::CUIFCardDeck*> punch = decks(
        [](UIF::CUIFWidget* widget) { return widget->model() == UICUtil::CUIModelIsPunchToolActive::getInstance(); },
        window()->root());
    ASSERT_EQ(punch.size(), 4u);
    publish(texts(211, {"ZZ9", "ZZ0", "CUT"}));
    publish(text(525, "ZZ0"));

    struct SRow {
        const char* what;
        CVariant::StringVector needles;
        const char* needle;
        const char* plate;
        int page;
        const char* shown;  // per item: - no entry, o an entry, S the current one
        bool banderole;
    };
    const std::vector<SRow> rows = {
        {"the current needle on the first page", numbered("N", 3), "N11", "ZZ0", 0, "oSo----------", true},
        {"twenty needles, the sixteenth current: the second page", numbered("N", 20), "N25", "ZZ0", 13, "ooSoooo------",
         true},
        {"a name not offered: nothing selected, the page stays", numbered("N", 20), "N99", "ZZ0", 13, "ooooooo------",
         true},
        {"the punch plate hides the banderoles", numbered("N", 3), "N10", "PUNCH", 0, "Soo----------", false},
        {"the punch needle hides them too", {"N10", "PUNCH"}, "PUNCH", "ZZ0", 0, "oS-----------", false},
    };
    for (const SRow& row : rows) {
        publish(texts(533, row.needles));
        publish(text(534, row.needle));
        publish(text(525, row.plate));
        ticks(1);
        runOn(m_thread, [&] {
            EXPECT_EQ(needles->scrollPosition(), row.page) << row.what;
            EXPECT_EQ(items(needles), row.shown) << row.what;
            // The punch decks' other cards draw nothing, so they show none.
            for (UIF::CUIFCardDeck* deck : punch) {
                EXPECT_EQ(shown(deck) == 0, row.banderole) << row.what;
            }
        });
    }
    // The plates: "ZZ0" is the second of three.
    runOn(m_thread, [&] { EXPECT_EQ(items(plates), "oSo--"); });
}

TEST_F(ZrgViews, aNeedleWithoutItsPicture_showsItsName_aNeedleWithOne_itsPicture)
{
    select(views(), 4);
    ticks(kSlideTicks);
    publish(texts(533, {"N80", "PUNCH"}));
    publish(text(534, "N80"));
    UIF::CUIFList* const needles = listOf(534);
    ASSERT_NE(needles, nullptr);
    runOn(m_thread, [&] {
        UIF::CUIFPresentationModel* const plain = UIF::CUIFWidget::asWidget(needles->getFirstChild())->model();
        UIF::CUIFPresentationModel* const pictured =
            UIF::CUIFWidget::asWidget(needles->getFirstChild()->getNext())->model();
        ASSERT_NE(plain, nullptr);
        ASSERT_NE(pictured, nullptr);
        EXPECT_EQ(plain->bitmapProvider(), nullptr);
        ASSERT_NE(plain->textProvider(), nullptr);
        EXPECT_STREQ(plain->textProvider()->text(), "N80");
        EXPECT_NE(pictured->bitmapProvider(), nullptr);
        EXPECT_EQ(pictured->textProvider(), nullptr);
        EXPECT_STREQ(pictured->helpPage(), "needle_PUNCH");
    });
}

// Page 1 of the needle view: its place on the screen.
constexpr int kPageX = 48 + 6 + 5;
constexpr int kTypeButton[2] = {kPageX + 349 + 30, 50 + 32};
constexpr int kBackArea[2] = {kPageX + 25, 8 + 14};
constexpr int kNeedleClose[2] = {kPageX + 378 + 19, 3 + 19};

TEST_F(ZrgViews, needleTypeList_makesOneItemPerTypeFromItsTemplate_andTheSizeListPagesToTheCurrentSize)
{
    select(views(), 4);
    ticks(kSlideTicks);
    tap(kTypeButton[0], kTypeButton[1]);
    ASSERT_EQ(shownOn(window()->needlePages()), 1);
    UIF::CUIFList* const types = listOf(378);
    UIF::CUIFList* const sizes = listOf(380);
    ASSERT_NE(types, nullptr);
    ASSERT_NE(sizes, nullptr);
    const auto rects = [&] {
        Lines lines;
        runOn(m_thread, [&] {
            for (PegThing* child = types->getFirstChild(); child != nullptr; child = child->getNext()) {
                const PegRect r = child->getRect();
                const PegRect list = types->getRect();
                lines.push_back(std::to_string(r.left - list.left) + "," + std::to_string(r.top - list.top) + " " +
                                std::to_string(r.width()) + "x" + std::to_string(r.height()));
            }
        });
        return lines;
    };
    publish(texts(212, {"Universal", "Jeans", "Stretch"}));
    publish(text(378, "Jeans"));
    ticks(1);
    EXPECT_EQ(rects(), (Lines{"4,9 282x73", "4,88 282x73", "4,167 282x73"}));
    publish(texts(212, numbered("T", 12)));
    ticks(1);
    EXPECT_EQ(rects().size(), 12u);

    struct SRow {
        int count;
        int current;
        int page;
    };
    for (const SRow& row : {SRow{12, 9, 8}, SRow{8, 7, 0}, SRow{12, 2, 0}}) {
        std::vector<std::int32_t> offered;
        for (int i = 0; i < row.count; ++i) {
            offered.push_back(60 + 5 * i);
        }
        publish(parameter(379, new CVariant(std::vector<std::int32_t>{}), new CVariant(offered)));
        publish(longParameter(380, offered[static_cast<std::size_t>(row.current)]));
        ticks(1);
        runOn(m_thread, [&] { EXPECT_EQ(sizes->scrollPosition(), row.page) << row.count << " " << row.current; });
    }
}

TEST_F(ZrgViews, needleTypePage_leftByItsBackAreaOrTheCloseKey_asksOnceForTheSave_andTheViewOpensOnPageZero)
{
    select(views(), 4);
    ticks(kSlideTicks);
    ASSERT_TRUE(machine().empty());
    for (int visit = 0; visit < 2; ++visit) {
        tap(kTypeButton[0], kTypeButton[1]);
        // Page 1 without a slide of the view.
        EXPECT_EQ(shownOn(window()->needlePages()), 1) << visit;
        EXPECT_EQ(shownOn(views()), 4) << visit;
        EXPECT_TRUE(machine().empty()) << visit;
        tap(kBackArea[0], kBackArea[1]);
        EXPECT_EQ(shownOn(window()->needlePages()), 0) << visit;
        EXPECT_EQ(machine(), Lines{"save"}) << visit;
    }
    tap(kTypeButton[0], kTypeButton[1]);
    tap(kNeedleClose[0], kNeedleClose[1]);
    EXPECT_EQ(shownOn(views()), 0);
    EXPECT_EQ(machine(), Lines{"save"});
    // Shown again on page 0, with no save.
    select(views(), 4);
    ticks(kSlideTicks);
    EXPECT_EQ(shownOn(window()->needlePages()), 0);
    EXPECT_TRUE(machine().empty());
}

// The thread-tension view's pages: the offset key (23, 49, 106, 48) of page
// 0, the close key and back key of page 1.
constexpr int kOffsetKey[2] = {48 + 23 + 53, 49 + 24};
constexpr int kTensionClose[2] = {48 + 389 + 19, 3 + 19};
constexpr int kOffsetBack[2] = {48 + 8 + 20, 1 + 18};

TEST_F(ZrgViews, threadTensionView_opensOnItsTensionPage_offersTheOffsetOnlyWhenSet_andItsOffsetPageSavesOnLeaving)
{
    publish(floatParameter(14, 5.0f, 5.0f, 1.0f, 9.0f));
    publish(floatParameter(15, 0.0f, 0.0f, -2.0f, 2.0f));
    select(views(), 1);
    ticks(kSlideTicks);
    UIF::CUIFCardDeck* const pages = window()->tensionPages();
    ASSERT_EQ(shownOn(pages), 0);
    const std::vector<UIF::CUIFCardDeck*> offsetDecks = decks(
        [](UIF::CUIFWidget* widget) {
            auto* deck = static_cast<UIF::CUIFCardDeck*>(widget);
            if (deck->cardCount() != 2 || deck->card(1)->widget() == nullptr) {
                return false;
            }
            UIF::CUIFWidget* const key = UIF::CUIFWidget::asWidget(deck->card(1)->widget()->getFirstChild());
            return key != nullptr && hasLook(key, "styleZrgValueDialSetupOverride");
        },
        window()->root());
    ASSERT_EQ(offsetDecks.size(), 1u);
    // No offset: an empty place that opens nothing.
    EXPECT_NE(shownOn(offsetDecks.front()), 1);
    tap(kOffsetKey[0], kOffsetKey[1]);
    EXPECT_EQ(shownOn(pages), 0);

    // Turning an encoder changes the tension to a multiple of 0.025.
    turn(1, 1);
    Lines requests = machine();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests.front().rfind("14=", 0), 0u) << requests.front();

    publish(floatParameter(15, 0.0f, 0.5f, -2.0f, 2.0f));
    EXPECT_EQ(shownOn(offsetDecks.front()), 1);
    tap(kOffsetKey[0], kOffsetKey[1]);
    EXPECT_EQ(shownOn(pages), 1);
    EXPECT_TRUE(machine().empty());
    // Left by the close key: one save, and the next showing opens page 0.
    tap(kTensionClose[0], kTensionClose[1]);
    EXPECT_EQ(shownOn(views()), 0);
    EXPECT_EQ(machine(), Lines{"save"});
    select(views(), 1);
    ticks(kSlideTicks);
    EXPECT_EQ(shownOn(pages), 0);
    EXPECT_TRUE(machine().empty());
    // Left by its back key: one save.
    tap(kOffsetKey[0], kOffsetKey[1]);
    tap(kOffsetBack[0], kOffsetBack[1]);
    EXPECT_EQ(shownOn(pages), 0);
    EXPECT_EQ(machine(), Lines{"save"});
}

// Every view's close key (at 48 + 389 and 3 in views 1, 2, 3 and 5; at 48 + 6
// + 5 + 378 in view 4: the same place), and the tab of view 2, the one tab
// added over the side bar, return to the main view.
TEST_F(ZrgViews, theViewsCloseKeys_andTheTabOverTheSideBar_returnToTheMainView)
{
    struct SRow {
        int view;
        int x;
        int y;
    };
    for (const SRow& row : {SRow{1, 456, 22}, SRow{2, 456, 22}, SRow{3, 456, 22}, SRow{4, 456, 22}, SRow{5, 456, 22},
                            SRow{2, 25, 90 + 21}}) {
        select(views(), row.view);
        ticks(kSlideTicks);
        ASSERT_EQ(shownOn(views()), row.view);
        tap(row.x, row.y);
        EXPECT_EQ(shownOn(views()), 0) << row.view << " at " << row.x << "," << row.y;
    }
}

// The wiring as the user meets it: a button of the shown view, found by
// its place on its parent, clicked; the view and page shown after the slides.
TEST_F(ZrgViews, theWiring_sideBarEntriesSelectTheSameViewFromEveryView_closeKeysAndTabsTheMainView_pageKeysTheirPage)
{
    struct SRow {
        const char* what;
        int from;
        int x, y, width, height;
        int view;
    };
    const std::vector<SRow> rows = {
        {"needle entry from the feed-dog view", 3, 0, 134, 54, 50, 4},
        {"bobbin entry while its view is shown", 5, 0, 0, 48, 44, 5},
        {"pressure entry from the tension view", 1, 0, 0, 54, 44, 2},
        {"tension entry from the bobbin view", 5, 0, 0, 54, 45, 1},
        {"feed-dog entry from the needle view", 4, 0, 183, 54, 44, 3},
        {"tension view's close key", 1, 389, 3, 39, 39, 0},
        {"tension view's tab", 1, 1, 3, 48, 40, 0},
        {"pressure view's close key", 2, 389, 3, 39, 39, 0},
        {"pressure view's tab", 2, 1, 90, 48, 42, 0},
        {"feed-dog view's close key", 3, 389, 3, 39, 39, 0},
        {"feed-dog view's tab", 3, 1, 184, 48, 42, 0},
        {"needle view's close key", 4, 378, 3, 39, 39, 0},
        {"needle view's tab", 4, 1, 134, 48, 47, 0},
        {"bobbin view's close key", 5, 389, 3, 39, 39, 0},
        {"bobbin view's tab", 5, 1, 228, 48, 42, 0},
    };
    // The first action button with click actions of view `view` at that
    // place on its parent: in the side bar while `bar`, else anywhere.
    const auto button = [&](int view, int x, int y, int width, int height, bool bar) {
        std::vector<UIF::CUIFWidget*> found;
        runOn(m_thread, [&] {
            // The side bar's entries in the side bar, the view's keys beside it.
            PegThing* const card = views()->card(static_cast<std::size_t>(view))->widget();
            PegThing* under = card;
            for (PegThing* child = card->getFirstChild(); child != nullptr && bar; child = child->getNext()) {
                if (child->getRect().width() == 54 && child->getRect().height() == 272) {
                    under = child;
                }
            }
            collect(
                under,
                [&](UIF::CUIFWidget* widget) {
                    return dynamic_cast<UIF::CUIFActionButton*>(widget) != nullptr && !widget->clickActions().empty() &&
                           widget->position().x == x && widget->position().y == y && widget->width() == width &&
                           widget->height() == height;
                },
                found);
        });
        return found.empty() ? nullptr : found.front();
    };
    const auto click = [&](UIF::CUIFWidget* widget) {
        runOn(m_thread, [&] { widget->runClickActions(); });
        pump();
    };
    for (const SRow& row : rows) {
        select(views(), row.from);
        ticks(kSlideTicks);
        ASSERT_EQ(shownOn(views()), row.from) << row.what;
        UIF::CUIFWidget* const pressed = button(row.from, row.x, row.y, row.width, row.height, row.x == 0);
        ASSERT_NE(pressed, nullptr) << row.what;
        click(pressed);
        ticks(kSlideTicks);
        EXPECT_EQ(shownOn(views()), row.view) << row.what;
    }

    // The needle view's pages switch at once: "W5035" shows the type page,
    // its back area the needle page; the view does not move.
    select(views(), 4);
    ticks(kSlideTicks);
    UIF::CUIFWidget* const types = button(4, 349, 50, 61, 64, false);
    UIF::CUIFWidget* const back = button(4, 0, 8, 51, 29, false);
    ASSERT_NE(types, nullptr);
    ASSERT_NE(back, nullptr);
    int left = 0;
    runOn(m_thread, [&] { left = moving(4)->getRect().left; });
    click(types);
    EXPECT_EQ(shownOn(window()->needlePages()), 1);
    runOn(m_thread, [&] { EXPECT_EQ(moving(4)->getRect().left, left); });
    click(back);
    EXPECT_EQ(shownOn(window()->needlePages()), 0);
    EXPECT_EQ(shownOn(views()), 4);
}

// The segments the i-dialog's length-control column shows: the help ids
// of the value buttons on the cards its decks show, top to bottom; "off"
// for the disabled picture.
TEST_F(ZrgViews, lengthControlColumn_showsTheSegmentsOfTheDarningTaperingAndManualVariants)
{
    const std::vector<UIF::CUIFCardDeck*> found = decks([](UIF::CUIFWidget* widget) {
        return widget->position().x == 9 && widget->position().y == 7 && widget->width() == 52 &&
               widget->height() == 198;
    });
    ASSERT_EQ(found.size(), 1U);
    UIF::CUIFCardDeck* const column = found.front();
    const auto segments = [&] {
        std::string line;
        runOn(m_thread, [&] {
            const std::function<void(PegThing*)> walk = [&](PegThing* thing) {
                if (auto* deck = dynamic_cast<UIF::CUIFCardDeck*>(thing)) {
                    if (deck->currentCard() != nullptr && deck->currentCard()->widget() != nullptr) {
                        walk(deck->currentCard()->widget());
                    }
                    return;
                }
                if (auto* button = dynamic_cast<UIF::CUIFValueButton*>(thing)) {
                    line += std::string(line.empty() ? "" : " ") + button->helpPage();
                    if (button->model() != nullptr && button->model()->isSelected()) {
                        line += "*";
                    }
                }
                for (PegThing* child = thing->getFirstChild(); child != nullptr; child = child->getNext()) {
                    walk(child);
                }
            };
            if (shown(column) == 0) {
                line = "off";
            } else {
                walk(column->currentCard()->widget());
            }
        });
        return line;
    };
    // Length control offered: the mode and the length counter have values.
    publish(longParameter(82, 0, 0, 7));
    publish(boolParameter(314, false));
    publish(boolParameter(61, false));
    publish(boolParameter(301, false));
    struct SRow {
        const char* what;
        PARI::CParameter* change;
        const char* shown;
    };
    const std::vector<SRow> rows = {
        {"plain: the counter, the cutting space, the stitch counter, manual", nullptr, "w4931 w0286 w0232 w0321"},
        {"combination mode: the disabled picture", boolParameter(81, true), "off"},
        {"single pattern again", boolParameter(81, false), "w4931 w0286 w0232 w0321"},
        {"tapering: its top, its length, its bottom", boolParameter(301, true), "w4593 w4592 w0232 w4784"},
        {"a darning stitch: its top and its length", floatParameter(395, 0.0f, 20.0f, 0.0f, 100.0f),
         "w5097 w5098 w0232 w4784"},
        {"the stitch counter's mode selects its segment", longParameter(82, 3, 0, 7), "w5097 w5098 w0232* w4784"},
    };
    for (const SRow& row : rows) {
        if (row.change != nullptr) {
            publish(row.change);
        }
        EXPECT_EQ(segments(), row.shown) << row.what;
    }
}

// The full-screen help card's keys.
constexpr int kHelpBack[2] = {429 + 21, 218 + 20};
constexpr int kHelpForward[2] = {429 + 21, 168 + 20};
constexpr int kHelpClose[2] = {437 + 19, 2 + 19};

TEST_F(ZrgViews, helpCard_itsHistoryKeysFollowTheHistory_holdingBackStopsAtTheFirstPage_closeEndsTheTutorial)
{
    runOn(m_thread, [&] { window()->tutorialModel()->setValue(1.0f); });
    pump();
    ASSERT_EQ(shownOn(window()->tutorialDeck()), 1);
    UIF::CUIFHTMLPanel* const page = window()->helpPage();
    ASSERT_NE(page, nullptr);
    // The hourglass for one tick, then the help panel.
    UIF::CUIFCardDeck* hourglass = nullptr;
    runOn(m_thread, [&] {
        hourglass = dynamic_cast<UIF::CUIFCardDeck*>(window()->tutorialDeck()->card(1)->widget()->getFirstChild());
    });
    ASSERT_NE(hourglass, nullptr);
    EXPECT_EQ(shownOn(hourglass), 0);
    tick();
    EXPECT_EQ(shownOn(hourglass), 1);

    const auto keys = [&] {
        std::string line;
        runOn(m_thread, [&] {
            PegThing* const holder = page->getParent();
            const auto state = [](PegThing* key) {
                UIF::CUIFPresentationModel* const model = UIF::CUIFWidget::asWidget(key)->model();
                if (model == nullptr || !model->isVisible()) {
                    return std::string("hidden");
                }
                return std::string(model->isEnabled() ? "enabled" : "disabled");
            };
            line = page->pageName() + " back " + state(holder->getNext()) + " forward " +
                   state(holder->getNext()->getNext());
        });
        return line;
    };
    EXPECT_EQ(keys(), "sewing.htm back hidden forward hidden");
    // A link followed.
    runOn(m_thread, [&] { page->loadPage("t155.htm", true); });
    pump();
    EXPECT_EQ(keys(), "t155.htm back enabled forward disabled");
    tap(kHelpBack[0], kHelpBack[1]);
    EXPECT_EQ(keys(), "sewing.htm back disabled forward enabled");
    tap(kHelpForward[0], kHelpForward[1]);
    EXPECT_EQ(keys(), "t155.htm back enabled forward disabled");
    runOn(m_thread, [&] {
        page->loadPage("t156.htm", true);
        page->loadPage("t303.htm", true);
    });
    pump();
    EXPECT_EQ(keys(), "t303.htm back enabled forward disabled");
    // Held, the back key repeats down to the first page and stops there.
    hold(kHelpBack[0], kHelpBack[1], 40);
    EXPECT_EQ(keys(), "sewing.htm back disabled forward enabled");

    tap(kHelpClose[0], kHelpClose[1]);
    EXPECT_EQ(window()->tutorialModel()->value(), 0.0f);
    EXPECT_EQ(shownOn(window()->tutorialDeck()), 0);
}

TEST_F(ZrgViews, theTensionAndNeedleViews_onTheScreen)
{
    publish(floatParameter(14, 5.0f, 6.5f, 1.0f, 9.0f));
    publish(floatParameter(15, 0.0f, 0.5f, -2.0f, 2.0f));
    select(views(), 1);
    ticks(kSlideTicks);
    EXPECT_TRUE(expectScreen("zrg_tension_view.png"));
    publish(texts(533, {"PUNCH", "N80", "N90"}));
    publish(text(534, "N80"));
    publish(texts(211, {"ZZ9", "ZZ0", "CUT", "PUNCH"}));
    publish(text(525, "ZZ0"));
    select(views(), 4);
    ticks(kSlideTicks);
    EXPECT_TRUE(expectScreen("zrg_needle_view.png"));
}

// The i-dialog with the shipped pictures: the length-control column and the
// function tiles of a single pattern repeated four times with a remainder of
// two, its second of three variants.
TEST_F(ZrgViews, theIDialogsTiles_onTheScreen)
{
    publish(longParameter(82, 0, 0, 7));
    publish(longParameter(23, 4, 0, 9));
    publish(longParameter(26, 2, 0, 9));
    publish(longParameter(562, 1, 0, 2));
    for (const std::int32_t id : {12, 13, 22, 128, 213, 408, 520, 521}) {
        publish(longParameter(id, 0, 0, 9));
    }
    for (const std::int32_t id : {34, 37, 56, 102, 120, 292}) {
        publish(boolParameter(id, id == 102 || id == 292));
    }
    tap(44 + 139 + 23, 47 + 23);
    ticks(kSlideTicks);
    EXPECT_TRUE(expectScreen("zrg_idialog_tiles.png"));
}
}  // namespace
}  // namespace zrgwintest
