// The pattern i-dialog's pages in the entered sewing screen area, over a machine that keeps the parameters a test publishes and answers their change requests: which cells the function grid shows and where, the function page's column and settings row, the value pages' keys, dials and encoders, and the keypads.
#include "ZrgAppFixture.h"

#include "support/CTempFolder.h"

#include "UIM43/application/CUIMainApp.h"
#include "UIM43/sewing/CUISubAppSewing.h"
#include "UIM43/sewing/CUIWinSewing.h"

#include "FSAI/IAbstractFactory.h"
#include "FSAWin32/CFileAccessFactory.h"
#include "PLA/CZIPFileHandler.h"
#include "UIF/CUIFCardDeck.h"
#include "UIF/CUIFGridPanel.h"
#include "UIF/CUIFPanel.h"
#include "UIF/CUIFScrollablePanel.h"
#include "UIF/IUIFTextProvider.h"
#include "VFM/CKeyCodeMap.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace sewwintest {
namespace {

using UIM43::CUIWinSewing;
using zrgwintest::boolParameter;
using zrgwintest::CMachine;
using zrgwintest::floatParameter;
using zrgwintest::Lines;
using zrgwintest::longParameter;

// The child at `index` in add order (null beyond the last).
UIF::CUIFWidget* childAt(PegThing* parent, int index)
{
    PegThing* thing = parent != nullptr ? parent->getFirstChild() : nullptr;
    for (int i = 0; i < index && thing != nullptr; ++i) {
        thing = thing->getNext();
    }
    return UIF::CUIFWidget::asWidget(thing);
}

UIF::CUIFCardDeck* deckAt(PegThing* parent, int index)
{
    return dynamic_cast<UIF::CUIFCardDeck*>(childAt(parent, index));
}

// The widget of card `card` of `deck`.
UIF::CUIFWidget* cardOf(UIF::CUIFCardDeck* deck, std::size_t card)
{
    return deck != nullptr && card < deck->cardCount() ? deck->card(card)->widget() : nullptr;
}

// The grid's cells in the order the builder adds them.
const char* const kCells[] = {"mirror",      "securing",      "repeat",       "vertical mirror", "subdivider",
                              "combination", "upper balance", "variant",      "extend",          "delete",
                              "balance",     "skip stitches", "triple stitch"};

// Parameters of the function page.
constexpr std::int32_t kBalanceY = 13;
constexpr std::int32_t kPatternRepeatCount = 23;
constexpr std::int32_t kPatternRepeatRemainder = 26;
constexpr std::int32_t kMirrorHorizontal = 34;
constexpr std::int32_t kModeIsCombination = 81;
constexpr std::int32_t kLengthControlMode = 82;
constexpr std::int32_t kSidewayMotion = 120;
constexpr std::int32_t kStitchCounterIsActive = 123;
constexpr std::int32_t kCuttingSpaceWidth = 128;
constexpr std::int32_t kDarningLength = 395;
constexpr std::int32_t kElongationFactor = 520;
constexpr std::int32_t kHasUserSettings = 585;
constexpr std::int32_t kTripleStitch = 732;

class SewIDialogPages : public zrgwintest::ZrgAppFixture {
protected:
    // The sewing screen area instead of the stitch regulator's.
    void SetUp() override
    {
        AreaMachineFixture::SetUp();
        PARI::registerMessageCreators();
        enter(0, 0);
        publish(boolParameter(kModeIsCombination, false));
        ticks(kSlideTicks);
        machine();
    }
    void TearDown() override
    {
        runOn(m_thread, [] {
            UICSew::CUICSewModelIsDarningStitch::destroyInstance();
            UICSew::CUICSewModelAttributesChanged::destroyInstance();
        });
        ZrgAppFixture::TearDown();
    }

    CUIWinSewing* sewing() const { return m_app->sewing()->window(); }
    UIF::CUIFCardDeck* pages() const { return sewing()->iDialogPageDeck(); }
    // Opens the i-dialog on `page` and lets it slide in.
    void open(int page)
    {
        runOn(m_thread, [&] {
            UIF::CUIFValueModel* const model = sewing()->windowModel(CUIWinSewing::kIDialogPage);
            model->setValue(model->minimum() + static_cast<float>(page));
            model->notifyObservers();
            UIF::CUIFValueModel* const right = sewing()->rightDeck()->selector();
            right->setValue(right->minimum() + 1.0f);
            right->notifyObservers();
        });
        pump();
        ticks(kSlideTicks);
    }
    int shownPage()
    {
        int page = -2;
        runOn(m_thread, [&] { page = zrgwintest::shown(pages()); });
        return page;
    }
    // The shown page's panel, and on page 6 the card of its frame deck.
    UIF::CUIFWidget* page(int index) const { return cardOf(pages(), static_cast<std::size_t>(index)); }
    // The function page's pieces: body > sliding panel > upper area > scroll
    // area > grid, column scroller; the sliding panel's bottom row.
    UIF::CUIFWidget* sliding() const { return childAt(childAt(page(0), 1), 0); }
    UIF::CUIFWidget* scrollArea() const { return childAt(childAt(sliding(), 0), 0); }
    UIF::CUIFScrollablePanel* gridCells() const
    {
        auto* grid = dynamic_cast<UIF::CUIFGridPanel*>(childAt(scrollArea(), 0));
        return grid != nullptr ? grid->scrollHost() : nullptr;
    }
    // The length-control column's deck, in its 55-pixel scroller (the grid's
    // own scrollable panel joins the scroll area once the grid is shown).
    UIF::CUIFCardDeck* column() const
    {
        for (PegThing* child = scrollArea()->getFirstChild(); child != nullptr; child = child->getNext()) {
            auto* scroller = dynamic_cast<UIF::CUIFScrollablePanel*>(child);
            if (scroller != nullptr && scroller->width() == 55) {
                return deckAt(scroller, 0);
            }
        }
        return nullptr;
    }
    // The settings cell's save (0) or reset (1) switch.
    UIF::CUIFCardDeck* settings(int which) const { return deckAt(cardOf(deckAt(sliding(), 4), 0), which); }

    // The visible cells of the grid in their places: "<cell> <row>,<column>",
    // row by row.
    Lines cellPlaces()
    {
        Lines lines;
        runOn(m_thread, [&] {
            UIF::CUIFScrollablePanel* const host = gridCells();
            const PegRect area = host->getClientRect();
            std::vector<std::pair<int, std::string>> placed;
            for (int index = 0; index < 13; ++index) {
                UIF::CUIFWidget* const cell = childAt(host, index);
                if (cell == nullptr || !cell->isVisible()) {
                    continue;
                }
                const PegRect rect = cell->getRect();
                // Cells of 52 x 48, one pixel apart in a row.
                const int row = (rect.top - area.top) / 48 + 1;
                const int column = (rect.left - area.left) / 53 + 1;
                placed.emplace_back(row * 10 + column, std::string(kCells[index]) + " " + std::to_string(row) + "," +
                                                           std::to_string(column));
            }
            std::sort(placed.begin(), placed.end());
            for (const auto& cell : placed) {
                lines.push_back(cell.second);
            }
        });
        return lines;
    }
    // The grid cell `index` (in add order) and the widget its shown card
    // holds at `path` (each step a child index; a deck steps to its shown
    // card first).
    UIF::CUIFWidget* shownIn(UIF::CUIFWidget* widget, std::initializer_list<int> path)
    {
        UIF::CUIFWidget* at = widget;
        for (const int step : path) {
            if (auto* deck = dynamic_cast<UIF::CUIFCardDeck*>(at)) {
                at = deck->currentCard() != nullptr ? deck->currentCard()->widget() : nullptr;
            }
            at = childAt(at, step);
        }
        return at;
    }
    // Taps the middle of `widget`.
    void tapOn(UIF::CUIFWidget* widget)
    {
        PegRect rect;
        runOn(m_thread, [&] { rect = widget->getRect(); });
        tap((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
    }
    bool enabled(UIF::CUIFWidget* widget)
    {
        bool on = false;
        runOn(m_thread, [&] { on = widget->isEnabled(); });
        return on;
    }
    bool visible(UIF::CUIFWidget* widget)
    {
        bool on = false;
        runOn(m_thread, [&] { on = widget->isVisible(); });
        return on;
    }
    int shownCardOf(UIF::CUIFCardDeck* deck) { return shownOn(deck); }
    std::string text(UIF::CUIFWidget* widget)
    {
        std::string made;
        runOn(m_thread, [&] {
            UIF::IUIFTextProvider* const provider =
                widget->model() != nullptr ? widget->model()->textProvider() : nullptr;
            made = provider != nullptr && provider->text() != nullptr ? provider->text() : "";
        });
        return made;
    }
    // Selects card `card` of `deck` the way the window's buttons do.
    void select(UIF::CUIFCardDeck* deck, int card)
    {
        choose(deck, card);
        ticks(kSlideTicks);
    }
};

// Which cells the grid shows, and where, for the kinds of pattern: the first
// cell of row 2, the cells that close up when one takes no place (the skip
// stitches take none without the needle-bar clutch), the balance cell only
// where a balance applies.
TEST_F(SewIDialogPages, functionGrid_showsTheCellsThatApply_inTheirRowsAndColumns)
{
    publish(boolParameter(kMirrorHorizontal, false));
    publish(boolParameter(kSidewayMotion, false));
    publish(floatParameter(kBalanceY, 0.0f, 0.0f, -1.0f, 1.0f));
    publish(boolParameter(kTripleStitch, false));
    open(0);
    EXPECT_EQ(cellPlaces(), (Lines{"securing 1,1", "repeat 1,2", "variant 1,3", "mirror 2,1", "vertical mirror 2,2",
                                   "extend 2,3", "delete 3,1", "combination 3,2", "subdivider 3,3", "balance 4,1",
                                   "upper balance 4,2", "triple stitch 4,3"}));
    // The mirror button of row 2's first cell, on its card for a pattern
    // without the length-control feature.
    EXPECT_EQ(shownCardOf(deckAt(gridCells(), 0)), 0);
    tapOn(shownIn(childAt(gridCells(), 0), {0}));
    EXPECT_EQ(machine(), (Lines{"34=1"}));

    // A pattern to which no balance applies: no balance cell.
    runOn(m_machineThread, [&] { m_machine->publish(new PARI::CParameter(kBalanceY)); });
    settle();
    pump();
    ticks(2);
    EXPECT_EQ(cellPlaces(),
              (Lines{"securing 1,1", "repeat 1,2", "variant 1,3", "mirror 2,1", "vertical mirror 2,2", "extend 2,3",
                     "delete 3,1", "combination 3,2", "subdivider 3,3", "upper balance 4,1", "triple stitch 4,2"}));
}

// The pattern-repeat button: a press opens page 7 and leaves the count; a
// 500 ms hold sets the reference count. It shows the count, or the remainder
// mark while a remainder is left.
TEST_F(SewIDialogPages, patternRepeatButton_pressOpensPage7_holdSetsTheReference_markWhileARemainderIsLeft)
{
    // Count 5 over its reference 1.
    publish(zrgwintest::parameter(kPatternRepeatCount, new PARI::CVariant(1), new PARI::CVariant(5),
                                  new PARI::CVariant(1), new PARI::CVariant(99)));
    publish(longParameter(kPatternRepeatRemainder, 0, 0, 99));
    open(0);
    UIF::CUIFWidget* const button = shownIn(childAt(gridCells(), 2), {0, 0});
    ASSERT_NE(button, nullptr);
    auto* remainder = deckAt(button, 0);
    EXPECT_EQ(shownCardOf(remainder), 0);
    publish(longParameter(kPatternRepeatRemainder, 2, 0, 99));
    EXPECT_EQ(shownCardOf(remainder), 1);

    // Held over ten kit ticks: the reference count, and no page change.
    PegRect rect;
    runOn(m_thread, [&] { rect = button->getRect(); });
    PegMessage down(PegMsg::kPointerDown);
    down.point = PegPoint{static_cast<std::int16_t>((rect.left + rect.right) / 2),
                          static_cast<std::int16_t>((rect.top + rect.bottom) / 2)};
    down.data = 1;
    m_queue.post(down);
    pump();
    for (int i = 0; i < 11; ++i) {
        m_queue.timerTick();
        pump();
    }
    PegMessage up(PegMsg::kPointerUp);
    up.point = down.point;
    m_queue.post(up);
    pump();
    settle();
    EXPECT_EQ(machine(), (Lines{"23=1"}));
    EXPECT_EQ(shownPage(), 0);

    // A press: page 7, the count as it was (at most asked for again).
    publish(zrgwintest::parameter(kPatternRepeatCount, new PARI::CVariant(1), new PARI::CVariant(5),
                                  new PARI::CVariant(1), new PARI::CVariant(99)));
    tapOn(button);
    EXPECT_EQ(shownPage(), 7);
    for (const std::string& line : machine()) {
        EXPECT_EQ(line, "23=5");
    }
}

// A buttonhole with the length-control feature: the slit button lies over
// the mirror and opens page 3.
TEST_F(SewIDialogPages, functionGrid_aButtonholeWithTheLengthControlFeature_opensTheSlitPage)
{
    publish(longParameter(kLengthControlMode, 0, 0, 7));
    publish(floatParameter(kCuttingSpaceWidth, 0.4f, 0.4f, 0.0f, 2.0f));
    open(0);
    EXPECT_EQ(shownCardOf(deckAt(gridCells(), 0)), 1);
    // The inner deck's card: mirror, then the slit button over it.
    UIF::CUIFWidget* const slit = shownIn(childAt(gridCells(), 0), {0, 1});
    ASSERT_NE(slit, nullptr);
    EXPECT_TRUE(visible(slit));
    tapOn(slit);
    EXPECT_EQ(shownPage(), 3);
    EXPECT_EQ(machine(), Lines{});
}

// In combination mode with not all patterns selected: the repeat cell shows
// the disabled repeat picture, the subdivider cell its working button.
TEST_F(SewIDialogPages, functionGrid_inCombinationModeWithNotAllSelected_disabledRepeatAndAWorkingSubdivider)
{
    publish(boolParameter(kModeIsCombination, true));
    open(0);
    UIF::CUIFWidget* const repeat = childAt(gridCells(), 2);
    EXPECT_EQ(shownCardOf(static_cast<UIF::CUIFCardDeck*>(repeat)), 1);
    UIF::CUIFWidget* const whole = shownIn(repeat, {0});
    EXPECT_EQ(shownCardOf(dynamic_cast<UIF::CUIFCardDeck*>(whole)), 0);
    UIF::CUIFWidget* const disabledRepeat = shownIn(whole, {0});
    ASSERT_NE(disabledRepeat, nullptr);
    EXPECT_FALSE(enabled(disabledRepeat));
    UIF::CUIFWidget* const subdivider = shownIn(childAt(gridCells(), 4), {0});
    ASSERT_NE(subdivider, nullptr);
    EXPECT_TRUE(enabled(subdivider));
    tapOn(subdivider);
    EXPECT_EQ(shownPage(), 5);
}

// The function page: in combination mode the column shows the inactive bar
// and save and reset are their disabled pictures; for a single pattern the
// stitch counter toggles its parameter, and the save button shows only
// while the pattern's own settings apply.
TEST_F(SewIDialogPages, functionPage_columnAndSettings_followTheModeAndTheParameters)
{
    publish(boolParameter(kStitchCounterIsActive, false));
    open(0);
    EXPECT_EQ(shownCardOf(column()), 1);
    // The stitch counter: the toggles' third place.
    UIF::CUIFWidget* const counter = shownIn(column(), {2});
    ASSERT_NE(counter, nullptr);
    tapOn(counter);
    EXPECT_EQ(machine(), (Lines{"123=1"}));
    tapOn(counter);
    EXPECT_EQ(machine(), (Lines{"123=0"}));

    UIF::CUIFWidget* const save = shownIn(settings(0), {0});
    UIF::CUIFWidget* const reset = shownIn(settings(1), {0});
    EXPECT_FALSE(visible(save));
    EXPECT_TRUE(visible(reset));
    publish(boolParameter(kHasUserSettings, false));
    EXPECT_TRUE(visible(save));

    publish(boolParameter(kModeIsCombination, true));
    ticks(2);
    EXPECT_EQ(shownCardOf(column()), 0);
    EXPECT_EQ(shownCardOf(settings(0)), 1);
    EXPECT_EQ(shownCardOf(settings(1)), 1);
    EXPECT_FALSE(enabled(shownIn(settings(0), {0})));
    EXPECT_FALSE(enabled(shownIn(settings(1), {0})));
}

// The value pages' keys stop at the limits and are disabled there; the dial
// is disabled at the reference and sets it again.
TEST_F(SewIDialogPages, valuePages_plusAndMinusStopAtTheLimits_theDialRestoresTheReference)
{
    struct SRow {
        int page;
        std::int32_t id;
        // Where the minus, plus and dial lie under the page's body.
        std::vector<int> minus;
        std::vector<int> plus;
        std::vector<int> dial;
        float reference;
        float minimum;
        float maximum;
        const char* down;
        const char* up;
    };
    const SRow rows[] = {
        {1, kBalanceY, {2, 0, 1}, {2, 0, 2}, {2, 0, 3}, 0.0f, -1.0f, 1.0f, "13=-0.99", "13=0.99"},
        {2, kDarningLength, {2, 1}, {2, 2}, {2, 0}, 10.0f, 5.0f, 20.0f, "395=5.50", "395=19.50"},
        {4, kElongationFactor, {3, 0, 2}, {3, 0, 3}, {3, 0, 1}, 1.0f, 0.5f, 2.0f, "520=0.51", "520=1.99"},
    };
    for (const SRow& row : rows) {
        SCOPED_TRACE(row.page);
        open(row.page);
        ASSERT_EQ(shownPage(), row.page);
        const auto at = [this, &row](const std::vector<int>& path) {
            UIF::CUIFWidget* widget = page(row.page);
            for (const int step : path) {
                widget = childAt(widget, step);
            }
            return widget;
        };
        UIF::CUIFWidget* const minus = at(row.minus);
        UIF::CUIFWidget* const plus = at(row.plus);
        UIF::CUIFWidget* const dial = at(row.dial);
        ASSERT_NE(dial, nullptr);

        // At the minimum: minus disabled and a tap asks for nothing.
        publish(floatParameter(row.id, row.reference, row.minimum, row.minimum, row.maximum));
        EXPECT_FALSE(enabled(minus));
        EXPECT_TRUE(enabled(plus));
        EXPECT_TRUE(enabled(dial));
        tapOn(minus);
        EXPECT_EQ(machine(), Lines{});
        tapOn(plus);
        EXPECT_EQ(machine(), Lines{row.down});
        // At the maximum the other way round.
        publish(floatParameter(row.id, row.reference, row.maximum, row.minimum, row.maximum));
        EXPECT_FALSE(enabled(plus));
        EXPECT_TRUE(enabled(minus));
        tapOn(plus);
        EXPECT_EQ(machine(), Lines{});
        tapOn(minus);
        EXPECT_EQ(machine(), Lines{row.up});
        // The dial sets the reference again and is disabled there.
        tapOn(dial);
        Lines reset = machine();
        ASSERT_EQ(reset.size(), 1u);
        EXPECT_EQ(std::stof(reset[0].substr(reset[0].find('=') + 1)), row.reference);
        EXPECT_FALSE(enabled(dial));
    }
}

// The extension page shows the factor in percent; its keys step by one
// percent, the factor step button by a whole 1.0 with wrap-around.
TEST_F(SewIDialogPages, patternExtend_showsTheFactorInPercent_stepsByOnePercent)
{
    publish(floatParameter(kElongationFactor, 1.0f, 1.0f, 0.5f, 2.0f));
    open(4);
    UIF::CUIFWidget* const extend = childAt(childAt(page(4), 3), 0);
    EXPECT_EQ(text(childAt(childAt(extend, 1), 0)), "100 %");
    tapOn(childAt(extend, 3));
    EXPECT_EQ(machine(), (Lines{"520=1.01"}));
    EXPECT_EQ(text(childAt(childAt(extend, 1), 0)), "101 %");
    // The factor step button adds 1.0; past the maximum it starts again from
    // the minimum, brought to a whole step as a value button does for steps
    // of 1 and more.
    publish(floatParameter(kElongationFactor, 1.0f, 1.0f, 0.5f, 2.0f));
    tapOn(childAt(extend, 0));
    EXPECT_EQ(machine(), (Lines{"520=2.00"}));
    tapOn(childAt(extend, 0));
    EXPECT_EQ(machine(), (Lines{"520=1.00"}));
}

// The encoders while a value page is shown: on the darning-length and slit
// pages both step the value; on the balance page only encoder 2 does.
TEST_F(SewIDialogPages, valuePages_encoders_stepTheValue_butEncoder1OnTheBalancePageDoesNothing)
{
    struct SRow {
        int page;
        std::int32_t id;
        float value;
        bool encoder1;
    };
    const SRow rows[] = {
        {1, kBalanceY, 0.0f, false},
        {2, kDarningLength, 10.0f, true},
        {3, kCuttingSpaceWidth, 0.4f, true},
    };
    for (const SRow& row : rows) {
        SCOPED_TRACE(row.page);
        publish(floatParameter(row.id, row.value, row.value, -5.0f, 30.0f));
        open(row.page);
        turn(1, 8);
        const Lines first = machine();
        EXPECT_EQ(first.size(), row.encoder1 ? 1u : 0u);
        publish(floatParameter(row.id, row.value, row.value, -5.0f, 30.0f));
        turn(2, 8);
        const Lines second = machine();
        ASSERT_EQ(second.size(), 1u);
        EXPECT_GT(std::stof(second[0].substr(second[0].find('=') + 1)), row.value);
    }
}

// Page 7: the typed count, confirmed, becomes the pattern repeat count,
// limited to 1 to 99; an empty field changes nothing.
TEST_F(SewIDialogPages, patternRepeatKeypad_confirmsTheTypedCountWithinOneTo99)
{
    publish(longParameter(kPatternRepeatCount, 1, 1, 99));
    struct SRow {
        std::vector<int> digits;
        Lines changes;
    };
    const SRow rows[] = {
        {{1, 2, 0}, {"23=99"}},
        {{0}, {"23=1"}},
        {{}, {}},
        {{4, 2}, {"23=42"}},
    };
    open(7);
    // The keypad: backspace, the digits 1 to 9 and 0, field, confirm, cancel.
    UIF::CUIFWidget* const keypad = childAt(childAt(page(7), 1), 0);
    for (const SRow& row : rows) {
        SCOPED_TRACE(std::to_string(row.digits.size()));
        tapOn(childAt(keypad, 13));
        for (const int digit : row.digits) {
            tapOn(childAt(keypad, digit == 0 ? 10 : digit));
        }
        tapOn(childAt(keypad, 12));
        EXPECT_EQ(machine(), row.changes);
        EXPECT_EQ(shownPage(), 7);
    }
}

// Cancelling on the pattern-number keypad returns the selection type to
// where it was before the search by number, and the outer deck to the pages.
TEST_F(SewIDialogPages, patternNumberKeypad_cancel_restoresTheSelectionType_andShowsThePages)
{
    open(0);
    auto* outer = deckAt(cardOf(sewing()->rightDeck(), 1), 0);
    ASSERT_NE(outer, nullptr);
    float before = 0.0f;
    runOn(m_thread, [&] { before = sewing()->modelPatternSelectionType()->value(); });
    runOn(m_thread, [&] {
        UIF::CUIFValueModel* const type = sewing()->modelPatternSelectionType();
        type->setValue(5.0f);
        type->notifyObservers();
    });
    select(outer, 1);
    EXPECT_EQ(shownCardOf(outer), 1);
    float searching = 0.0f;
    runOn(m_thread, [&] { searching = sewing()->modelPatternSelectionType()->value(); });
    EXPECT_EQ(searching, 5.0f);
    // The keypad's cancel key: body > keypad > its last key.
    tapOn(childAt(childAt(childAt(cardOf(outer, 1), 0), 0), 13));
    EXPECT_EQ(shownCardOf(outer), 0);
    float after = 0.0f;
    runOn(m_thread, [&] { after = sewing()->modelPatternSelectionType()->value(); });
    EXPECT_EQ(after, before);
}

}  // namespace
}  // namespace sewwintest

namespace sewwintest {
namespace {

// The pages as they are drawn, over the shipped pictures of the laid-out
// data directory: the i-dialog card alone (x 235 to 478), compared with its
// reference picture.
class SewIDialogPictures : public SewIDialogPages {
protected:
    void SetUp() override
    {
        std::filesystem::create_directories(m_folder.path() + "/bin");
        std::filesystem::create_directory_symlink(VXK_BUILT_DATA_DIR, m_folder.path() + "/bin/AppData");
        FSAI::IAbstractFactory::setInstance(
            new FSAWin32::CFileAccessFactory(m_folder.path() + "/bin/SimulatorVelmoraQ71"));
        m_zip = std::make_unique<PLA::CZIPFileHandler>();
        SewIDialogPages::SetUp();
    }
    void TearDown() override
    {
        SewIDialogPages::TearDown();
        m_zip.reset();
        FSAI::IAbstractFactory::destroyInstance();
        VFM::CKeyCodeMap::destroyInstance();
    }
    ::testing::AssertionResult expectCard(const std::string& name)
    {
        constexpr int kLeft = 232 + 3;
        constexpr int kWidth = 244;
        return testsupport::compareScreen(VXK_UIAPP_REF_DIR, name, m_screen.getDisplayBuffer() + kLeft, kWidth,
                                          m_screen.getHeight(), m_screen.getStride());
    }

    testsupport::CTempFolder m_folder;
    std::unique_ptr<PLA::CZIPFileHandler> m_zip;
};

TEST_F(SewIDialogPictures, pages_drawTheirPieces)
{
    publish(boolParameter(kMirrorHorizontal, true));
    publish(boolParameter(kSidewayMotion, false));
    publish(floatParameter(kBalanceY, 0.0f, 0.25f, -1.0f, 1.0f));
    publish(longParameter(kPatternRepeatCount, 3, 1, 99));
    publish(boolParameter(kStitchCounterIsActive, false));
    publish(boolParameter(kHasUserSettings, false));
    publish(floatParameter(kElongationFactor, 1.0f, 1.25f, 0.5f, 2.0f));
    struct SRow {
        int page;
        const char* picture;
    };
    const SRow rows[] = {
        {0, "idialog_function_page.png"},
        {1, "idialog_balance_page.png"},
        {4, "idialog_pattern_extend_page.png"},
        {7, "idialog_pattern_repeat_page.png"},
    };
    for (const SRow& row : rows) {
        SCOPED_TRACE(row.picture);
        open(row.page);
        ticks(kSlideTicks);
        EXPECT_TRUE(expectCard(row.picture));
    }
}

}  // namespace
}  // namespace sewwintest
