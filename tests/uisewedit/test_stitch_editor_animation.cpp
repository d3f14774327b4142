// The stitch editor's animation on the manual clock (one point per 250 ms, three ticks on a triple point, stop
// selects the playing point), go to point through the numeric-entry box, and the editor's life with its owner.
#include "EditorFixture.h"

#include "UICSew/CUICSewWin.h"

#include "PARI/CParameter.h"
#include "PARI/CVariant.h"
#include "UICUtil/IUIWinMsgBox.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace sewedittest {
namespace {

using Editor = CUIStitchEditor;
using Lines = std::vector<std::string>;

class EditorAnimation : public EditorFixture {
protected:
    // "<value> <phase>" of the editor, or "idle <value>" once it stopped.
    std::string state()
    {
        // The playing flag, the value and the phase are read in one call on the UI thread, so they
        // belong to the same moment and no tick can fall between them.
        std::string line;
        onUi([&](Editor& editor) {
            line = editor.isAnimating() ? std::to_string(static_cast<int>(editor.value())) + " phase " +
                                              std::to_string(editor.animationPhase())
                                        : "idle " + std::to_string(static_cast<int>(editor.value()));
        });
        return line;
    }
    // The states after each of `ticks` steps of 250 ms.
    Lines play(int ticks)
    {
        // The clock moves before each reading, so the state at the time of the call is not in the
        // list. A caller that needs it asks state() first.
        Lines lines;
        for (int i = 0; i < ticks; ++i) {
            advance(Editor::kAnimationMs);
            lines.push_back(state());
        }
        return lines;
    }
};

TEST_F(EditorAnimation, play_stepsOnePointPer250ms_threeTicksOnATriplePoint_andEndsOnTheSelectedPoint)
{
    // Lives outside the lambdas because it stays registered over several calls to the UI thread.
    // It is removed in the last one, before it goes out of scope.
    CCountingObserver observer;
    onUi([&](Editor& editor) {
        addAll(editor, {{0, 0}, {0, 1000, true}, {0, 2000}});
        editor.addObserver(&observer);
        editor.executeCommand(Editor::kPlayStop);
        EXPECT_TRUE(editor.isCommandActive(Editor::kPlayStop));
        // The last point was selected by adding it, yet the value is already 1: while playing, the
        // value tells the playing point and not the selected one.
        editor.setValue(3.0f);
        EXPECT_EQ(editor.value(), 1.0f) << "setting the value is ignored while playing";
    });
    EXPECT_EQ(state(), "1 phase 0");
    // 240 ms and then 10 ms more, so the first step is shown to fall on the full 250 ms and not
    // earlier.
    advance(Editor::kAnimationMs - 10);
    EXPECT_EQ(state(), "1 phase 0") << "not before 250 ms";
    advance(10);
    EXPECT_EQ(state(), "2 phase 0");
    // The triple point 2 is held for phases 0, 1 and 2, of which phase 0 was seen above. Point 3
    // is plain and takes one tick, and the tick after it ends the animation.
    EXPECT_EQ(play(4), (Lines{"2 phase 1", "2 phase 2", "3 phase 0", "idle 3"}));
    EXPECT_EQ(play(2), (Lines{"idle 3", "idle 3"})) << "the timer stopped at the end";
    // The count of 7 is one change for the start, four for the ticks to 2/0, 2/1, 2/2 and 3/0, and
    // two for the end. Neither the ignored setValue nor the 500 ms after the end may add to it.
    onUi([&](Editor& editor) {
        EXPECT_EQ(editor.selectedPoint(), editor.lastPoint());
        EXPECT_TRUE(editor.needsRecentre());
        EXPECT_FALSE(editor.isCommandActive(Editor::kPlayStop));
        EXPECT_EQ(observer.changes, 7) << "start, four ticks, and the end twice";
        editor.removeObserver(&observer);
    });
}

// The three commands share one path to the halt. After two ticks point 3 is playing, so stopping
// selects it. Clear also halts, but leaves no point to select, and the value is 0.
TEST_F(EditorAnimation, stop_haltsTheAnimation_andSelectsThePlayingPoint)
{
    for (const std::int32_t stop : {Editor::kPlayStop, Editor::kStop, Editor::kClear}) {
        SCOPED_TRACE(stop);
        // Clearing first makes each round start from the same four points, whatever the command
        // before it left behind.
        onUi([](Editor& editor) {
            editor.clearPoints();
            addAll(editor, {{0, 0}, {0, 1000}, {0, 2000}, {0, 3000}});
            editor.executeCommand(Editor::kPlayStop);
        });
        EXPECT_EQ(play(2), (Lines{"2 phase 0", "3 phase 0"}));
        onUi([&](Editor& editor) { editor.executeCommand(stop); });
        // Parentheses, not braces, around the arguments: this builds three equal lines, one for
        // each tick that must no longer change anything.
        EXPECT_EQ(play(3), (Lines(3, stop == Editor::kClear ? "idle 0" : "idle 3")));
    }
}

// Without a point there is nothing to play, so the command must not set the animating state or
// start a timer that would find no point. The value stays 0.
TEST_F(EditorAnimation, play_withoutPointsDoesNotStart)
{
    onUi([](Editor& editor) {
        editor.executeCommand(Editor::kPlayStop);
        EXPECT_FALSE(editor.isAnimating());
    });
    EXPECT_EQ(play(1), Lines{"idle 0"});
}

// Removing point 2 while it plays takes the animation back to point 1 in phase 0. Two points are
// left, so one tick reaches the new point 2 and the next one ends there with "idle 2".
TEST_F(EditorAnimation, removingThePlayingPointPlaysOnFromTheOneBefore)
{
    onUi([](Editor& editor) {
        addAll(editor, {{0, 0}, {0, 1000}, {0, 2000}});
        editor.executeCommand(Editor::kPlayStop);
    });
    EXPECT_EQ(play(1), Lines{"2 phase 0"});
    onUi([](Editor& editor) { editor.removePoint(editor.playingPoint()); });
    EXPECT_EQ(state(), "1 phase 0");
    EXPECT_EQ(play(2), (Lines{"2 phase 0", "idle 2"}));
}

// Answers the box with `answer` after writing `entered` (when given) into
// its parameter; notes what it was asked.
class CNumberBoxFactory : public UICUtil::IUIWinMsgBox::IFactory {
public:
    // Keeps a pointer to the entered value and a reference to the list, both owned by the test.
    // They have to outlive the factory, so the tests delete it before either goes out of scope.
    CNumberBoxFactory(std::int32_t answer, const PARI::CVariant* entered, Lines& asked)
        : m_answer(answer), m_entered(entered), m_asked(asked)
    {
    }
    // Notes one line per box as type, text, parameter id and shown number, with "-" for a part
    // that was not given. A question for the current index 3 reads "6 # 236 3".
    std::int32_t showMessageBox(std::int32_t boxType, const char* text, const PARI::CParameterRef& value,
                                UICUtil::IUIWinMsgBox** /*boxOut*/, const char* /*allowed*/) override
    {
        const PARI::CVariant* const shown = value ? value->getValue() : nullptr;
        // Noted before the new value is written below. Afterwards the line would tell the entered
        // number instead of the one shown, and the pointer to the shown value could be stale.
        m_asked.push_back(std::to_string(boxType) + " " + (text != nullptr ? text : "-") + " " +
                          (value ? std::to_string(value->getId()) : "-") + " " +
                          (shown != nullptr ? std::to_string(shown->getLong()) : "-"));
        if (m_entered != nullptr) {
            // The parameter gets its own copy, so the variant in the test stays unchanged and can
            // serve several cases.
            value->setValue(new PARI::CVariant(*m_entered));
        }
        return m_answer;
    }

private:
    std::int32_t m_answer;
    const PARI::CVariant* m_entered;
    Lines& m_asked;
};

// Only the answer 0 takes the entered number over, and it is brought into the list: with four
// points 99 selects 4 and -5 selects 1. With the answer 1 the written number is ignored and point
// 3 stays selected.
TEST_F(EditorFixture, goToPoint_asksForThePointNumberWithTheCurrentIndex_andSelectsWithinTheList)
{
    // An entered value of nullptr means the box is accepted without a change, so the number it was
    // opened with, 3, comes back.
    struct SCase {
        std::int32_t answer;
        const PARI::CVariant* entered;
        float selected;
    };
    const PARI::CVariant two(std::int32_t{2});
    const PARI::CVariant many(std::int32_t{99});
    const PARI::CVariant below(std::int32_t{-5});
    const SCase cases[] = {
        {0, &two, 2.0f}, {0, &many, 4.0f}, {0, &below, 1.0f}, {1, &two, 3.0f}, {0, nullptr, 3.0f},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.selected);
        Lines asked;
        onUi([&](Editor& editor) {
            editor.clearPoints();
            addAll(editor, {{0, 0}, {0, 1000}, {0, 2000}, {0, 3000}});
            editor.setValue(3.0f);
            // The factory is in place only around the command and is gone before the list it
            // writes to ends with this round.
            UICUtil::IUIWinMsgBox::setFactory(new CNumberBoxFactory(c.answer, c.entered, asked));
            editor.executeCommand(Editor::kGoToPoint);
            UICUtil::IUIWinMsgBox::deleteFactory();
            EXPECT_EQ(editor.value(), c.selected);
        });
        EXPECT_EQ(asked, Lines{"6 # 236 3"});
    }
    // The factory stands ready to answer, so an empty list shows that the command gave up before
    // it asked.
    Lines asked;
    onUi([&](Editor& editor) {
        editor.clearPoints();
        UICUtil::IUIWinMsgBox::setFactory(new CNumberBoxFactory(0, &two, asked));
        editor.executeCommand(Editor::kGoToPoint);
        UICUtil::IUIWinMsgBox::deleteFactory();
    });
    EXPECT_EQ(asked, Lines{}) << "no box without a point";
}

// The generated windows give the window's close.
class CTestSewWin : public UICSew::CUICSewWin {
public:
    using CUICSewWin::CUICSewWin;
    void close() override {}
};

// An editor without an owner is reported but must still work: a point can be added to it and it
// can be released. In the window, the editor takes the application it was given as its owner.
TEST_F(EditorFixture, owner_aMissingOneIsAnAssertion_theWindowKeepsItsEditor)
{
    onUi([](Editor& /*editor*/) {
        auto* const orphan = new CUIStitchEditor(nullptr);
        // Pairs with the release below, so the orphan is used under a reference of its own.
        orphan->retain();
        orphan->addPoint(0, 0);
        orphan->release();

        UICSew::CUICSewApp app;
        {
            // The inner block ends the window before the application it points to.
            CTestSewWin window(&app);
            Editor* const editor = window.getStitchEditor();
            EXPECT_EQ(editor->owner(), &app);
            // The window holds the only reference. Asking for the editor does not add one, so the
            // caller has nothing to release.
            EXPECT_EQ(editor->referenceCount(), 1);
            EXPECT_EQ(editor->combination(), nullptr) << "no controller before the build";
        }
    });
    // One entry for the two editors of this test, so only the missing owner is reported and
    // neither the point added to the orphan nor the window's editor causes another.
    EXPECT_EQ(assertions(), (std::vector<testsupport::CTestTraceController::SAssertion>{{"CUIStitchEditor", 1}}));
    clearAssertions();
}

}  // namespace
}  // namespace sewedittest
