// The combination picture of the sewing screen over the sewing controller's stitch containers: its pattern
// pictures, the selection and its models, removing patterns, the display width, the pattern pictures' stitch
// records and drawing, and the touches that select and move patterns.
#include "CombinationStitches.h"

#include "UICSew/CUICSewStitchSnapshotCombination.h"
#include "UICSew/CUICSewStitchSnapshotPattern.h"
#include "UICSew/CUICSewStitchView.h"
#include "UICSew/CUICSewApp.h"
#include "UICSew/CUICSewUSBStickDevice.h"
#include "UICSew/CUICSewWin.h"
#include "UICI/IUIAction.h"

#include "PARI/CCurrentValueTable.h"
#include "PARI/CMsgPARChangeParameter.h"
#include "PARI/CMsgPARParameterChanged.h"
#include "SWCI/CMsgSWCRemovePatternFromCombination.h"
#include "UICI/CUIConfirmationToken.h"
#include "UIF/CUIFPanel.h"
#include "UIF/IUIFTextProvider.h"

#include "kit/L32Screen.h"
#include "support/MessageThreadsFixture.h"

#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <vector>

namespace sewsnaptest {
namespace {

using UICSew::CUICSewStitchSnapshot;
using UICSew::CUICSewStitchSnapshotCombination;
using UICSew::CUICSewStitchSnapshotPattern;
using Lines = std::vector<std::string>;

// Parameter ids as they appear in the noted lines: choosing pattern 2 is noted as "69=2", an X
// offset of 300 as "382=300".
constexpr std::int32_t kPatternIndex = 69;
constexpr std::int32_t kSegmentIndex = 70;
constexpr std::int32_t kOffsetX = 382;
constexpr std::int32_t kOffsetY = 383;

// The sewing controller's side: notes change requests and removals.
class CSewingSide : public PARI::CMsgPARChangeParameter::CMsgPARChangeParameterReceiver,
                    public SWCI::CMsgSWCRemovePatternFromCombination::CMsgSWCRemovePatternFromCombinationReceiver {
public:
    CSewingSide()
    {
        // Serves exactly the four parameters whose change requests the tests compare; a test that
        // expects another id in the notes has to add it here.
        for (const std::int32_t id : {kPatternIndex, kSegmentIndex, kOffsetX, kOffsetY}) {
            setServing(id, true);
        }
    }
    void onMsgPARChangeParameter(const PARI::CMsgPARChangeParameter& message) override
    {
        const PARI::CVariant* const value = message.getParameter()->getValue();
        // A null or non-scalar value is noted as "?", so an unexpected request shows up as a
        // differing line in the comparison.
        note(std::to_string(message.getParameter()->getId()) + "=" +
             (value != nullptr && value->isScalar() ? std::to_string(value->getLong()) : std::string("?")));
    }
    void onMsgSewRemovePatternFromCombination(const SWCI::CMsgSWCRemovePatternFromCombination& message) override
    {
        note("remove " + std::to_string(message.getPosition()));
    }
    // Swaps the notes out under the lock, so each call returns only what came in since the call
    // before and leaves the list empty. Tests use this both to check requests and to forget those
    // of their preparation.
    Lines take()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        Lines taken;
        taken.swap(m_lines);
        return taken;
    }

private:
    void note(const std::string& line)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_lines.push_back(line);
    }
    // Guards the lines: the receiver is made on the owner thread, while the test body calls take()
    // from its own thread.
    std::mutex m_mutex;
    Lines m_lines;
};

// Counts notifications without a lock, so the tests read the count inside work that runs on the UI
// thread. It has to be removed from its model before it goes out of scope.
class CObserver : public UIF::CUIFModelCB {
public:
    void modelChanged() override { ++changes; }
    int changes{0};
};

class CombinationSnapshot : public testsupport::MessageThreadsFixture {
protected:
    void SetUp() override
    {
        MessageThreadsFixture::SetUp();
        // The table is a singleton: values left in it would otherwise decide the mode, needle or
        // width that the next test sees.
        PARI::CCurrentValueTable::getInstance().releaseAll();
        PegThing::setScreen(&m_screen);
        m_ui = makeOwnerThread("UI");
        m_owner = makeOwnerThread("OWNER");
        // The receiver is made before the combination is initialized, so it is already there for
        // the first request the combination may send.
        m_side = makeOn<CSewingSide>(m_owner);
        runOn(m_ui, [&] {
            m_combination = new CUICSewStitchSnapshotCombination;
            // Takes the fixture's own reference straight after creation; the release in TearDown
            // gives it back.
            m_combination->retain();
            m_combination->isReady();
            m_combination->initialize(UICI::CUIConfirmationToken::share(new UICI::CUIConfirmationToken(nullptr)));
        });
    }
    void TearDown() override
    {
        // The combination is ended and released on the thread that made it, and before the
        // receiver and the screen go away.
        runOn(m_ui, [&] {
            m_combination->terminate();
            m_combination->release();
        });
        destroyOn(m_owner, m_side);
        PegThing::setScreen(nullptr);
        PARI::CCurrentValueTable::getInstance().releaseAll();
        // Width and compact mode are static, so they outlive the combination; without the reset a
        // test that changes them would alter the pictures of the next one.
        CUICSewStitchSnapshot::setDisplayWidth(CUICSewStitchSnapshot::kMinDisplayWidth);
        CUICSewStitchSnapshot::compactThumbnails = false;
        // An assertion recorded during the test fails it here, even when every expectation in the
        // body held.
        for (const auto& [source, line] : assertions()) {
            ADD_FAILURE() << "assertion " << source << " " << line;
        }
        MessageThreadsFixture::TearDown();
    }
    // Runs the work on the UI thread, where the combination lives. Callers capture locals by
    // reference and read the results on the next line, so this counts on runOn returning only
    // after the work is done.
    void onUi(const std::function<void(CUICSewStitchSnapshotCombination&)>& work)
    {
        runOn(m_ui, [&] { work(*m_combination); });
    }
    // `count` straight seams, pattern `selected` chosen (its request forgotten).
    void load(std::int32_t count, std::int32_t selected)
    {
        // The data comes first, because a selection is limited to the patterns present: with none
        // loaded there is nothing to choose.
        onUi([&](CUICSewStitchSnapshotCombination& c) {
            c.setStitchData(straightSeams(count), true);
            c.setValue(static_cast<float>(selected));
        });
        // Drops the "69=..." request of the selection, so the test's next take() holds only what
        // its own steps caused.
        m_side->take();
    }
    // The owner's broadcast of a parameter's new value.
    void broadcast(std::int32_t id, PARI::CVariant* value)
    {
        const PARI::CParameterRef parameter(new PARI::CParameter(static_cast<std::uint16_t>(id), value));
        // Stored before it is sent, so a receiver that looks the value up in the table instead of
        // the message finds the new one as well.
        PARI::CCurrentValueTable::getInstance().store(parameter);
        runOn(m_owner, [&] {
            PARI::CMsgPARParameterChanged::CMsgPARParameterChangedSender().sendMsgPARParameterChanged(parameter);
        });
    }
    // Gives the patterns' own indices, not their positions. The two differ after a removal: with
    // the middle one of three gone, positions 0 and 1 hold the indices 0 and 2.
    std::vector<std::int32_t> patternIndices()
    {
        std::vector<std::int32_t> indices;
        onUi([&](CUICSewStitchSnapshotCombination& c) {
            for (const CUICSewStitchSnapshotPattern* p : c.patterns()) {
                indices.push_back(p->patternIndex());
            }
        });
        return indices;
    }

    // The corners are inclusive, which makes the screen 480 x 272 pixels.
    L32Screen m_screen{PegRect(0, 0, 479, 271)};
    OMThread* m_ui{nullptr};
    OMThread* m_owner{nullptr};
    std::unique_ptr<CSewingSide> m_side;
    CUICSewStitchSnapshotCombination* m_combination{nullptr};
};

TEST_F(CombinationSnapshot, freshCombination_hasNoPatternAndSelectsNone)
{
    onUi([](CUICSewStitchSnapshotCombination& c) {
        EXPECT_EQ(c.getCurrentPattern(), -1);
        EXPECT_EQ(c.getPatternCount(), 0);
        // The highest position is the pattern count less one, so it is -1 here. The position model
        // starts at 0 while there is no pattern; once patterns are loaded it goes down to -1.
        EXPECT_EQ(c.maximum(), -1.0f);
        EXPECT_EQ(c.getPatternPositionModel()->minimum(), 0.0f);
    });
}

// Each row loads fresh patterns, removes one and checks the message, the indices left and the
// selection. Removing the selected last pattern moves the selection from 2 to 1; removing one in
// front of it moves it from 1 to 0, so the same picture stays selected; removing one behind it
// changes nothing. Position -1 removes all patterns and is sent as a single "remove -1".
TEST_F(CombinationSnapshot, removePattern_updatesTheSelection_andSendsTheIndex)
{
    struct SCase {
        std::int32_t count;
        std::int32_t selected;
        std::int32_t removed;
        std::int32_t selectionAfter;
        std::vector<std::int32_t> left;
        Lines sent;
    };
    const SCase cases[] = {
        {3, 2, 2, 1, {0, 1}, {"remove 2"}},
        {3, 0, 1, 0, {0, 2}, {"remove 1"}},
        {3, 1, 0, 0, {1, 2}, {"remove 0"}},
        {1, 0, 0, -1, {}, {"remove 0"}},
        {3, 1, -1, -1, {}, {"remove -1"}},
        // Beyond the last pattern: nothing removed, nothing sent.
        {3, 1, 3, 1, {0, 1, 2}, {}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.count) + " patterns, " + std::to_string(c.selected) + " selected, remove " +
                     std::to_string(c.removed));
        load(c.count, c.selected);
        std::int32_t result = 0;
        onUi([&](CUICSewStitchSnapshotCombination& combination) { result = combination.removePattern(c.removed); });
        // The result is checked only for the refused removal, where it is the last position: 2 for
        // three patterns.
        if (c.sent.empty()) {
            EXPECT_EQ(result, c.count - 1);
        }
        // The whole list is compared, so this also shows that a selection moved by the removal
        // sends no "69=..." request of its own.
        EXPECT_EQ(m_side->take(), c.sent);
        // The patterns left keep their old indices and are not renumbered.
        EXPECT_EQ(patternIndices(), c.left);
        onUi([&](CUICSewStitchSnapshotCombination& combination) {
            EXPECT_EQ(combination.getCurrentPattern(), c.selectionAfter);
        });
    }
}

TEST_F(CombinationSnapshot, selection_requestsThePatternIndex_andFollowsItsBroadcast)
{
    load(3, 0);
    onUi([](CUICSewStitchSnapshotCombination& c) {
        c.setValue(2.0f);
        // The same value again asks nothing; above the last pattern asks for the last.
        c.setValue(2.0f);
        // 7 is limited to the last position, 2. Although 2 is already selected, the request goes
        // out again, because the value asked for differs from the current one; hence two equal
        // lines below.
        c.setValue(7.0f);
        EXPECT_EQ(c.getCurrentPattern(), 2);
    });
    EXPECT_EQ(m_side->take(), (Lines{"69=2", "69=2"}));
    // The broadcast differs from the selection, 2, so the change to 1 can only come from following
    // it.
    broadcast(kPatternIndex, new PARI::CVariant(std::int32_t{1}));
    onUi([](CUICSewStitchSnapshotCombination& c) { EXPECT_EQ(c.getCurrentPattern(), 1); });
    // A null value reads -1.
    broadcast(kPatternIndex, nullptr);
    onUi([](CUICSewStitchSnapshotCombination& c) { EXPECT_EQ(c.getCurrentPattern(), -1); });
    // Following a broadcast sends no request back; an echo here could make the two sides answer
    // each other without end.
    EXPECT_TRUE(m_side->take().empty());
}

// The position model puts one more choice, -1, in front of the patterns. The combination itself
// keeps 0 as its value then, so the choice is held apart from the selected pattern.
TEST_F(CombinationSnapshot, positionMinusOne_selectsTheWholeCombination_counterStillReadsOne)
{
    load(3, 2);
    onUi([](CUICSewStitchSnapshotCombination& c) {
        CUICSewStitchSnapshotCombination::CModelPatternPosition& position = *c.getPatternPositionModel();
        EXPECT_EQ(position.minimum(), -1.0f);
        position.setValue(-1.0f);
        EXPECT_EQ(c.value(), 0.0f);
        EXPECT_EQ(position.value(), -1.0f);
        EXPECT_TRUE(c.isWholeCombinationSelected());
        // The counter is made from the selected pattern, 0 + 1 of 3, and not from the position -1,
        // which would read "0/3".
        EXPECT_STREQ(c.getCounterTextModel()->textProvider()->text(), "1/3");
        // Choosing a real position ends the selection of the whole combination.
        position.setValue(1.0f);
        EXPECT_FALSE(c.isWholeCombinationSelected());
        EXPECT_EQ(position.value(), 1.0f);
        EXPECT_STREQ(c.getCounterTextModel()->textProvider()->text(), "2/3");
    });
    // The whole combination is requested as pattern 0; the -1 stays inside the picture and is
    // never sent.
    EXPECT_EQ(m_side->take(), (Lines{"69=0", "69=1"}));
}

TEST_F(CombinationSnapshot, selectedPatternModel_answersForTheSelectedPicture_withItsSegmentCounter)
{
    onUi([](CUICSewStitchSnapshotCombination& c) {
        // The model is fetched while no pattern exists and the same reference is used after
        // loading. It looks up the selected picture at each question, so it can be held across
        // changes of the selection and the data.
        UIF::CUIFValueModel& selected = *c.getSelectedPatternModel();
        EXPECT_EQ(selected.value(), -1.0f);
        EXPECT_EQ(selected.maximum(), -1.0f);
        EXPECT_EQ(selected.bitmapProvider(), nullptr);
        SPatternRecipe twoSegments = straightSeam();
        // Copies the vector's own first element to its end; the standard library keeps this valid
        // even if the vector has to grow for it.
        twoSegments.segments.push_back(twoSegments.segments.front());
        c.setStitchData(makeCombination({straightSeam(), twoSegments}), true);
        c.setValue(1.0f);
        // Two segments, so the highest segment position is 1. The first pattern has one segment
        // and would give 0, which shows that the second is answering.
        EXPECT_EQ(selected.maximum(), 1.0f);
        EXPECT_NE(selected.bitmapProvider(), nullptr);
        // The same drawer object as the pattern's own, not a second picture of it.
        EXPECT_EQ(selected.bitmapProvider(), c.findPattern(1)->drawer());
    });
}

TEST_F(CombinationSnapshot, allPatternsSelected_madeOnFirstUse_clearedBySingleModeAndBySelecting)
{
    load(2, 0);
    // Declared outside the work because it has to stay registered over several calls on the UI
    // thread; it is removed in the last one.
    CObserver observer;
    onUi([&](CUICSewStitchSnapshotCombination& c) {
        EXPECT_FALSE(c.areAllPatternsSelected());
        c.addObserver(&observer);
        auto* const all = c.getAllPatternsSelectedModel();
        // A second call returns the same model, so a value or an observer set through one pointer
        // also holds for the other.
        EXPECT_EQ(c.getAllPatternsSelectedModel(), all);
        all->setValue(1.0f);
        EXPECT_TRUE(c.areAllPatternsSelected());
        // Pattern 0 is the current one, so pattern 1 counts as selected only through the model for
        // all patterns.
        EXPECT_TRUE(c.findPattern(1)->isSelected());
        // A change of the model makes the selection notify.
        EXPECT_EQ(observer.changes, 1);
    });
    // Parameter 81 is the combination mode. Its broadcast with false ends the selection of all
    // patterns; the next step sets it again to show that choosing a single pattern does so too.
    broadcast(81, new PARI::CVariant(false));
    onUi([&](CUICSewStitchSnapshotCombination& c) {
        EXPECT_FALSE(c.areAllPatternsSelected());
        c.getAllPatternsSelectedModel()->setValue(1.0f);
        c.setValue(1.0f);
        EXPECT_FALSE(c.areAllPatternsSelected());
        c.removeObserver(&observer);
    });
}

TEST_F(CombinationSnapshot, newDataWithoutRebuild_updatesThePatternsItCarries_andKeepsTheOthers)
{
    // The sewing controller's snapshot of one changed pattern comes without a
    // rebuild: the pictures of the patterns it does not carry must stay.
    load(3, 0);
    // Keeps the addresses of the pictures, to tell an updated picture from a new one. They are
    // compared only before the rebuild, which replaces the pictures, and must not be followed
    // after it.
    std::vector<const CUICSewStitchSnapshotPattern*> before;
    onUi([&](CUICSewStitchSnapshotCombination& c) {
        before.assign(c.patterns().begin(), c.patterns().end());
        // Data for two of three patterns without a rebuild: all three addresses stay, the third
        // one's too, although the data says nothing about it.
        c.setStitchData(straightSeams(2), false);
        ASSERT_EQ(c.patterns().size(), 3u);
        EXPECT_EQ(c.patterns()[0], before[0]);
        EXPECT_EQ(c.patterns()[1], before[1]);
        EXPECT_EQ(c.patterns()[2], before[2]);
        // Empty data without a rebuild changes neither the pictures nor the selection, whereas the
        // same data with a rebuild clears both.
        c.setStitchData(makeCombination({}), false);
        EXPECT_EQ(c.patterns().size(), 3u);
        EXPECT_EQ(c.getCurrentPattern(), 0);
        // With a rebuild every picture is new, and only the data's patterns are left.
        c.setStitchData(straightSeams(2), true);
        EXPECT_EQ(c.patterns().size(), 2u);
        // No pattern left: nothing selected.
        c.setStitchData(makeCombination({}), true);
        EXPECT_EQ(c.getCurrentPattern(), -1);
    });
}

TEST_F(CombinationSnapshot, layout_eachPatternStartsWhereTheOneBeforeEnds)
{
    onUi([](CUICSewStitchSnapshotCombination& c) {
        // Starts at (100, 200). Three steps of 1000 end the first pattern at y 3200, where the
        // second begins; its two steps of 500 end at 4200. X stays 100 throughout.
        c.setStitchData(makeCombination({straightSeam(3, 1000), straightSeam(2, 500)}, 100, 200), true);
        std::int32_t x = 0;
        std::int32_t y = 0;
        c.patterns()[1]->getStartPosition(x, y);
        EXPECT_EQ(x, 100);
        EXPECT_EQ(y, 3200);
        std::int32_t minX = 0;
        std::int32_t maxX = 0;
        std::int32_t minY = 0;
        std::int32_t maxY = 0;
        c.getExtents(minX, maxX, minY, maxY, false, true);
        EXPECT_EQ(minY, 200);
        EXPECT_EQ(maxY, 4200);
    });
}

// The narrower of the two ranges is raised to the next step: 5 mm and 0.5 mm both give 5500, while
// 6 mm from the last row gives 9000, not 6000.
TEST_F(CombinationSnapshot, displayWidth_isTheNarrowerOfMachineAndFoot_inThreeSteps)
{
    struct SCase {
        float machineLow;
        float machineHigh;
        std::vector<double> foot;
        std::int32_t width;
    };
    const SCase cases[] = {
        {-6.0f, 6.0f, {-4.5, 4.5}, 9000},
        {-6.0f, 6.0f, {-2.5, 2.5}, 5500},
        // Without a foot range the foot counts 5.5 mm wide.
        {-6.0f, 6.0f, {}, 5500},
        {-0.25f, 0.25f, {}, 5500},
        {-3.0f, 3.0f, {-6.0, 6.0}, 9000},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.machineHigh - c.machineLow) + " mm machine, " + std::to_string(c.foot.size()));
        // Without this the foot range of an earlier row would still be in the table for the rows
        // that mean to have none.
        PARI::CCurrentValueTable::getInstance().releaseAll();
        // The machine's range is given by the lower and upper limits of parameter 196; its value,
        // 0, plays no part.
        PARI::CCurrentValueTable::getInstance().store(PARI::CParameterRef(new PARI::CParameter(
            196, new PARI::CVariant(0.0f), new PARI::CVariant(c.machineLow), new PARI::CVariant(c.machineHigh))));
        if (!c.foot.empty()) {
            PARI::CCurrentValueTable::getInstance().store(
                PARI::CParameterRef(new PARI::CParameter(359, new PARI::CVariant(c.foot))));
        }
        // The values were stored without a broadcast, so the width has to be brought up to date by
        // this call.
        onUi([](CUICSewStitchSnapshotCombination& combination) { combination.updateDisplayWidth(); });
        EXPECT_EQ(CUICSewStitchSnapshot::displayWidth(), c.width);
    }
}

// ---- the pattern pictures ----------------------------------------------------

TEST_F(CombinationSnapshot, patternPasses_byRepetitions_zeroDrawsTenOrFiftyCompact_sidewaysOnce)
{
    struct SCase {
        std::int32_t repeat;
        bool sideways;
        bool compact;
        std::size_t records;
    };
    // The seam has five steps, so the records are five times the passes: 3 repetitions give 15,
    // endless repetition (0) gives 10 passes and 50 records, or 50 passes and 250 records in
    // compact mode. A sideways pattern stays at one pass whatever its repetitions.
    const SCase cases[] = {
        {1, false, false, 5}, {3, false, false, 15}, {0, false, false, 50}, {0, false, true, 250}, {4, true, false, 5},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.repeat) + (c.sideways ? " sideways" : "") + (c.compact ? " compact" : ""));
        SPatternRecipe recipe = straightSeam();
        recipe.repeat = c.repeat;
        recipe.sideways = c.sideways;
        CUICSewStitchSnapshot::compactThumbnails = c.compact;
        onUi([&](CUICSewStitchSnapshotCombination& combination) {
            combination.setStitchData(makeCombination({recipe}), true);
            EXPECT_EQ(combination.patterns()[0]->collectStitches(false, false).size(), c.records);
            // With the second flag set one pass is collected, so the number is 5 in each row.
            EXPECT_EQ(combination.patterns()[0]->collectStitches(false, true).size(), 5u);
        });
    }
}

TEST_F(CombinationSnapshot, segmentList_choosingASegmentOnlyRequestsIt)
{
    load(1, 0);
    onUi([](CUICSewStitchSnapshotCombination& c) {
        CUICSewStitchSnapshotPattern& pattern = *c.patterns()[0];
        EXPECT_EQ(pattern.maximum(), 0.0f);
        // The shown number counts from 1, while the value counts from 0.
        EXPECT_EQ(pattern.displayValue(), 1.0f);
        // Unlike the pattern selection, the request is not limited: 3 goes out as it is, though
        // the only segment is 0. The value stays 0, since only the request is made here.
        pattern.setValue(3.0f);
        EXPECT_EQ(pattern.value(), 0.0f);
        EXPECT_NE(pattern.itemModel(0.0f), nullptr);
        // The item model is kept, so asking twice gives the same object.
        EXPECT_EQ(pattern.itemModel(0.0f), pattern.itemModel(0.0f));
    });
    EXPECT_EQ(m_side->take(), (Lines{"70=3"}));
}

// Draws the combination in a panel at (0, 0) of 200 x 100 pixels, 1 mm = 10 pixels, model (0, 0) at (100, 10).
class CombinationDrawing : public CombinationSnapshot {
protected:
    // Calls drawContent with a fixed mapping instead of letting the picture fit itself, so that
    // pixels can be worked out by hand: a point 2 mm along the seam lies at (100, 10 + 20).
    void draw(std::uint16_t style = 0)
    {
        onUi([&](CUICSewStitchSnapshotCombination& c) {
            UIF::CUIFPanel panel(0, 0, 200, 100, std::uint16_t{0}, style);
            UICSew::CSnapshotMapping mapping;
            mapping.setScale(10, 1000);
            mapping.setPixelOriginX(100);
            mapping.setPixelOriginY(10);
            // Tests draw several times on the same screen; lines of the drawing before would
            // otherwise be taken for new ones.
            clear();
            m_screen.beginDraw();
            c.drawContent(mapping, &panel, false);
            m_screen.endDraw();
        });
    }
    void clear()
    {
        PegBrush brush;
        brush.fillColor = pegRgb(255, 255, 255);
        brush.flags = PegBrush::kFill;
        m_screen.rectangle(m_screen.getRect(), brush);
    }
    // Drops the top byte, so that only the 24 colour bits are compared.
    PegColor pixel(int x, int y) const { return m_screen.getPixel(x, y) & 0x00FFFFFFu; }
};

TEST_F(CombinationDrawing, twoNeedles_drawEveryStepTwice_shiftedByTheirOffsets)
{
    onUi([](CUICSewStitchSnapshotCombination& c) { c.setStitchData(makeCombination({straightSeam()}), true); });
    // Combination mode is switched off so that a selected pattern is not drawn in the highlight
    // colour, which would change the pixels checked here.
    broadcast(81, new PARI::CVariant(false));
    draw();
    EXPECT_NE(pixel(100, 30), pegRgb(255, 255, 255));
    // The middles of the two pairs are -2 and 2 mm. At 10 pixels per mm the seam is expected at x
    // 80 and x 120, and the centre line at x 100 must be gone.
    broadcast(330, new PARI::CVariant(PARI::CVariant::DoubleVector{-2.5, -1.5, 1.5, 2.5}));
    draw();
    EXPECT_EQ(pixel(100, 30), pegRgb(255, 255, 255));
    EXPECT_EQ(pixel(80, 30), pegRgb(50, 50, 50));
    EXPECT_EQ(pixel(120, 30), pegRgb(50, 50, 50));
}

TEST_F(CombinationDrawing, aStepWithoutPenetration_isRedAndTwoPixelsWide_exceptInBalancedDrawing)
{
    SPatternRecipe recipe;
    // Down 1 and 1 mm, a move 2 mm to the right, down 2 mm: records at (100, 20), (100, 30), (120, 30), (120, 50).
    recipe.segments.push_back({{{0, 1000, false}, {0, 1000, false}, {2000, 0, true}, {0, 2000, false}}, 1});
    onUi([&](CUICSewStitchSnapshotCombination& c) { c.setStitchData(makeCombination({recipe}), true); });
    broadcast(81, new PARI::CVariant(false));
    draw();
    const PegColor red = pegRgb(191, 0, 0);
    // This lies on the second step, before the move, and so still has the normal line colour.
    EXPECT_EQ(pixel(100, 25), pegRgb(50, 50, 50));
    // The move (30, 30)-(120, 30) is red, so is the step after it; 2 pixels wide.
    EXPECT_EQ(pixel(110, 30), red);
    EXPECT_EQ(pixel(120, 40), red);
    // The second pixel of the width may fall on either side of the line, so both neighbouring rows
    // are accepted.
    EXPECT_TRUE(pixel(110, 29) == red || pixel(110, 31) == red);
    // The panel's style alone decides this: the same data and mode now give the move the normal
    // colour.
    draw(CUICSewStitchSnapshotPattern::kStyleBalanced);
    EXPECT_EQ(pixel(110, 30), pegRgb(50, 50, 50));
}

TEST_F(CombinationDrawing, selectedPattern_isHighlightedOnlyInCombinationMode)
{
    onUi([](CUICSewStitchSnapshotCombination& c) {
        c.setStitchData(makeCombination({straightSeam()}), true);
        c.setValue(0.0f);
    });
    broadcast(81, new PARI::CVariant(true));
    draw();
    EXPECT_EQ(pixel(100, 30), pegRgb(0, 0, 255));
    // The pattern stays selected; only the mode changes, and with it the highlight.
    broadcast(81, new PARI::CVariant(false));
    draw();
    EXPECT_EQ(pixel(100, 30), pegRgb(50, 50, 50));
}

// Through a view with a marker colour, the current pattern gets the dashed line in that colour, its distance
// above the bottom edge, or below the top edge while the whole combination is selected; a view without one
// draws no line.
TEST_F(CombinationDrawing, viewMarkerLine_inTheViewsColourAtItsDistance_aboveTheBottomOrBelowTheTop)
{
    onUi([](CUICSewStitchSnapshotCombination& c) {
        c.setStitchData(makeCombination({straightSeam()}), true);
        c.setValue(0.0f);
    });
    broadcast(81, new PARI::CVariant(true));
    const PegColor marker = pegRgb(0, 0, 200);
    const auto drawThroughView = [&](bool withMarker, float position) {
        onUi([&](CUICSewStitchSnapshotCombination& c) {
            // Position 0 chooses the pattern and -1 the whole combination, which decides the edge
            // the marker line is measured from.
            c.getPatternPositionModel()->setValue(position);
            UIF::CUIFPanel panel(0, 0, 200, 100);
            // Views stay registered: the test sets every field it relies on.
            UICSew::CUICSewStitchView& view = *UICSew::CUICSewStitchView::getOrCreateView("MarkerLineTestView");
            view.mapping.setScale(10, 1000);
            view.mapping.setPixelOriginX(100);
            view.mapping.setPixelOriginY(10);
            // Cleared before each drawing, since the view is found again by its name and would
            // keep the colour set by the call before.
            view.markerColor.reset();
            view.markerDistance = 0;
            if (withMarker) {
                view.markerColor = UIF::CUIFColor(0, 0, 200, 80);
                view.markerDistance = 5;
            }
            clear();
            m_screen.beginDraw();
            c.drawWithView(&panel, &view);
            m_screen.endDraw();
        });
    };
    // The panel's rows run 0 to 99: the line lies on row 94, dashes from x 3 every 4 pixels, 2 long.
    drawThroughView(true, 0.0f);
    // Row 94 is the last row, 99, less the distance 5. Pixels 3 and 4 are the first dash, 5 is in
    // the gap, and 7 starts the second dash.
    EXPECT_EQ(pixel(3, 94), marker);
    EXPECT_EQ(pixel(4, 94), marker);
    EXPECT_EQ(pixel(5, 94), pegRgb(255, 255, 255));
    EXPECT_EQ(pixel(7, 94), marker);
    EXPECT_EQ(pixel(3, 5), pegRgb(255, 255, 255));
    // With the whole combination selected the same distance counts from row 0, giving row 5, and
    // the line at the bottom is gone.
    drawThroughView(true, -1.0f);
    EXPECT_EQ(pixel(3, 5), marker);
    EXPECT_EQ(pixel(3, 94), pegRgb(255, 255, 255));
    drawThroughView(false, 0.0f);
    EXPECT_EQ(pixel(3, 94), pegRgb(255, 255, 255));
    EXPECT_EQ(pixel(3, 5), pegRgb(255, 255, 255));
}

// ---- touches -------------------------------------------------------------------

// A tall widget 100 x 200 at (0, 0) with the given style; the combination fitted into it.
class CombinationTouch : public CombinationSnapshot {
protected:
    std::int32_t hit(std::uint16_t style, std::int32_t x, std::int32_t y)
    {
        // Neither a pattern nor the -1 of a miss, so a result that was never set cannot pass for
        // an answer.
        std::int32_t result = -2;
        onUi([&](CUICSewStitchSnapshotCombination& c) {
            UIF::CUIFPanel panel(0, 0, 100, 200, std::uint16_t{0}, style);
            result = c.hitTestPattern(&panel, x, y);
        });
        return result;
    }
};

TEST_F(CombinationTouch, straightSeam_isHitWithinTwoTenthsOfAMillimetreEitherSide)
{
    // Fixed scale: 5.5 mm over the inner 90 pixels, the seam at pixel 50; 0.2 mm is 3.27 pixels.
    onUi([](CUICSewStitchSnapshotCombination& c) { c.setStitchData(makeCombination({straightSeam()}), true); });
    struct SCase {
        std::int32_t x;
        std::int32_t expected;
    };
    // Distances from the seam at 50: x 47 is 3 pixels away and still inside 3.27, x 54 is 4 away
    // and outside. The cases lie on both sides, so a reach to one side only would fail.
    for (const SCase& c : {SCase{49, 0}, SCase{52, 0}, SCase{47, 0}, SCase{54, -1}, SCase{45, -1}}) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(hit(0, c.x, 40), c.expected);
    }
}

TEST_F(CombinationTouch, iconTypes_areSelectableOnlyWithTheKeepInViewStyle)
{
    // Type 4 is the ordinary pattern to compare with: it is hit in either style, while the other
    // four need the keep-in-view style.
    for (const std::int32_t type : {31, 32, 35, 44, 4}) {
        SCOPED_TRACE(type);
        SPatternRecipe recipe = straightSeam();
        recipe.type = type;
        onUi([&](CUICSewStitchSnapshotCombination& c) { c.setStitchData(makeCombination({recipe}), true); });
        EXPECT_EQ(hit(0, 50, 40), type == 4 ? 0 : -1);
        EXPECT_EQ(hit(CUICSewStitchSnapshotCombination::kStyleKeepInView, 50, 40), 0);
    }
}

TEST_F(CombinationTouch, selectAction_selectsTheTouchedPattern_andNotesTheTouch)
{
    onUi([](CUICSewStitchSnapshotCombination& c) { c.setStitchData(straightSeams(2), true); });
    // Forgets whatever loading the data sent, so the final comparison sees the requests of the
    // touches alone.
    m_side->take();
    onUi([](CUICSewStitchSnapshotCombination& c) {
        UIF::CUIFPanel panel(0, 0, 100, 200, std::uint16_t{0}, std::uint16_t{0});
        auto* const select = c.createActionSelectPattern();
        select->retain();
        // The corner is far from both seams: the touch selects nothing and is not noted as a
        // selection.
        select->run(&panel, 2, 2);
        EXPECT_FALSE(c.wasSelectedByTouch());
        // The point lies on the second seam, so pattern 1 becomes the current one.
        select->run(&panel, 50, 150);
        EXPECT_TRUE(c.wasSelectedByTouch());
        EXPECT_EQ(c.getCurrentPattern(), 1);
        select->release();
    });
    EXPECT_EQ(m_side->take(), (Lines{"69=1"}));
}

TEST_F(CombinationTouch, moveAction_whilePressedRequestsTheOffsetChange_fromTheLastTouch)
{
    onUi([](CUICSewStitchSnapshotCombination& c) { c.setStitchData(straightSeams(1), true); });
    // The present X offset. The request carries the new total and not the difference, so the start
    // has to be known and should not be 0.
    broadcast(kOffsetX, new PARI::CVariant(std::int32_t{300}));
    onUi([](CUICSewStitchSnapshotCombination& c) {
        UIF::CUIFPanel panel(0, 0, 100, 200, std::uint16_t{0}, std::uint16_t{0});
        auto* const move = c.createActionMovePattern();
        move->retain();
        // One record is used for all three calls; only the pressed mark changes between them, so
        // the position is the same each time.
        UIF::SUIFPointerRecord record;
        record.x = 59;
        record.y = 0;
        // Up: nothing.
        move->execute(&panel, record);
        // Down, without a press before: from the last touch point (0, 0).
        record.pressed = 1;
        move->execute(&panel, record);
        std::int32_t x = 0;
        std::int32_t y = 0;
        c.getLastTouch(x, y);
        // The handled touch becomes the start of the next move, which is why the third call finds
        // a distance of 0.
        EXPECT_EQ(x, 59);
        // No move since: nothing asked.
        move->execute(&panel, record);
        move->release();
    });
    const Lines sent = m_side->take();
    // Exactly one request: releasing the pointer, the unchanged Y and the repeated touch add none.
    // It has to be an ASSERT, because the next check reads the first element.
    ASSERT_EQ(sent.size(), 1u);
    // 59 pixels at 90 pixels per 5.5 mm: 3605 micrometres, added to 300.
    EXPECT_EQ(sent[0], "382=" + std::to_string(300 + 3605));
}

}  // namespace
}  // namespace sewsnaptest

// ---- the sewing window adapter's gesture actions -------------------------------------

namespace sewsnaptest {
namespace {

// Stands in for the real delete action and counts how often a gesture lets it through.
class CCountedAction : public UICI::IUIAction {
public:
    void run(float /*context*/) override { ++runs; }
    int runs{0};
};

TEST_F(CombinationTouch, gestureDelete_runsOnlyWhenTheGestureEndsBeyondAnEdge)
{
    onUi([](CUICSewStitchSnapshotCombination& c) {
        UIF::CUIFPanel panel(20, 0, 100, 50, std::uint16_t{0}, std::uint16_t{0});
        auto* const remove = new CCountedAction;
        // The test's own reference; it is given back last, after both gesture actions that were
        // handed this action have been released.
        remove->retain();
        auto* const plain = new UICSew::CUICSewWin::CActionGestureDelete(remove);
        auto* const preview = new UICSew::CUICSewWin::CActionGestureDeleteCombinationPreview(remove, &c);
        plain->retain();
        preview->retain();
        struct SCase {
            std::uint16_t x;
            int runs;
        };
        // Panel from 20 to 119: inside, on both edges, then beyond either edge.
        const SCase cases[] = {{60, 0}, {20, 0}, {119, 0}, {19, 1}, {120, 1}};
        for (const SCase& s : cases) {
            SCOPED_TRACE(s.x);
            // Set back for each row, so that the count speaks for one gesture position only.
            remove->runs = 0;
            plain->run(&panel, s.x, 10);
            EXPECT_EQ(remove->runs, s.runs);
            // Without a touch selection the preview's gesture removes nothing.
            preview->run(&panel, s.x, 10);
            // Still the count of the plain action: the preview's run before this has added
            // nothing, even beyond an edge.
            EXPECT_EQ(remove->runs, s.runs);
        }
        // Selected by touch: the preview's gesture removes as well.
        c.setStitchData(straightSeams(1), true);
        // A second, taller panel for the touch, as the other touch tests use; in it the point (50,
        // 40) lies on the seam.
        UIF::CUIFPanel picture(0, 0, 100, 200, std::uint16_t{0}, std::uint16_t{0});
        auto* const select = c.createActionSelectPattern();
        select->retain();
        select->run(&picture, 50, 40);
        ASSERT_TRUE(c.wasSelectedByTouch());
        remove->runs = 0;
        // 200 is well beyond the right edge, 119, and the touch selection now lets the delete
        // through.
        preview->run(&panel, 200, 10);
        EXPECT_EQ(remove->runs, 1);
        select->release();
        preview->release();
        plain->release();
        remove->release();
    });
    m_side->take();
}

// The generated windows give the window's close.
class CTestSewWin : public UICSew::CUICSewWin {
public:
    using CUICSewWin::CUICSewWin;
    // Does nothing, as no real window is opened in these tests.
    void close() override {}
};

TEST_F(CombinationSnapshot, sewWindow_makesItsStitchEditorOnce_andNoStickWithoutAController)
{
    onUi([](CUICSewStitchSnapshotCombination& /*c*/) {
        // The application is declared first, so it is destroyed after the window that was given
        // its address.
        UICSew::CUICSewApp app;
        CTestSewWin window(&app);
        UICSew::CUIStitchEditor* const editor = window.getStitchEditor();
        EXPECT_NE(editor, nullptr);
        // The second call must return the same editor, so callers can share its state.
        EXPECT_EQ(window.getStitchEditor(), editor);
        // Before the application's build it has no controller, and no
        // window-only catalog for a stick.
        EXPECT_EQ(window.getUSBStickDevice(), nullptr);
        EXPECT_EQ(window.getSewControl(), nullptr);
        EXPECT_EQ(window.getStitchSnapshotCombination(), nullptr);
    });
}

}  // namespace
}  // namespace sewsnaptest

namespace sewsnaptest {
namespace {

TEST_F(CombinationSnapshot, counterText_isNotifiedWhenTheSelectionOrThePatternsChange)
{
    CObserver counter;
    onUi([&](CUICSewStitchSnapshotCombination& c) {
        c.getCounterTextModel()->addObserver(&counter);
        c.setStitchData(straightSeams(2), true);
        // One notification for the whole new data set, not one for each of its two patterns.
        EXPECT_EQ(counter.changes, 1);
        // Nothing is selected after the first load, so the counter reads -1 + 1 = 0 of 2.
        EXPECT_STREQ(c.getCounterTextModel()->textProvider()->text(), "0/2");
    });
    // The selection changes through the owner's broadcast this time, without a call on the
    // combination; the counter's observers must still hear of it once.
    broadcast(kPatternIndex, new PARI::CVariant(std::int32_t{1}));
    onUi([&](CUICSewStitchSnapshotCombination& c) {
        EXPECT_EQ(counter.changes, 2);
        EXPECT_STREQ(c.getCounterTextModel()->textProvider()->text(), "2/2");
        // Removed while the observer still exists, because the combination lives on until
        // TearDown.
        c.getCounterTextModel()->removeObserver(&counter);
    });
}

}  // namespace
}  // namespace sewsnaptest
