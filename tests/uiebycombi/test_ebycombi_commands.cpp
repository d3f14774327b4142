// The design edit commands over the design model's combined design: adding and removing by id, layer moves, the
// hoop position, whole combined designs, thread changes and the transformation command with its pool and merging.
#include "CombinedDesignFixture.h"

#include "UICEby/CCmdAddDesign.h"
#include "UICEby/CCmdChangeColorDesign.h"
#include "UICEby/CCmdChangeColorWheel.h"
#include "UICEby/CCmdHoopDesign.h"
#include "UICEby/CCmdMoveLayerDesign.h"
#include "UICEby/CCmdRemoveDesign.h"
#include "UICEby/CCmdReplaceCombinedDesign.h"
#include "UICEby/CCmdTransformDesign.h"
#include "UICEby/CDesignTransformationShare.h"
#include "UICEby/CThreadData.h"
#include "UICEby/CUndoRedoControl.h"
#include "UICEby/UICEbyEvents.h"

#include "MMU/CUntypedMemPool.h"
#include "UEPI/ICombinedDesign.h"
#include "UEPI/IDesignIterator.h"
#include "UEPI/IStopLayer.h"
#include "UEPI/IThreadData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace ebycombitest {
namespace {

using UICEby::CDesignTransformationShare;
using UICEby::CUICEbyCombinedDesign;

// Starts each test with an activated, still empty combined design, so indexes and undo counts
// begin at zero. Tests compare designs by id rather than by pointer, because commands take designs
// out and put them back.
class EbyCommands : public CombinedDesignFixture {
protected:
    void SetUp() override
    {
        CombinedDesignFixture::SetUp();
        makeDesign();
    }

    // The ids of the designs held directly, in layer order.
    std::vector<std::int32_t> ids()
    {
        // Filled on the window thread and read after ui has waited for it, so no lock is needed. A
        // null iterator gives an empty list.
        std::vector<std::int32_t> held;
        ui([&] {
            const UEPI::CIteratorAccess<UEPI::IDesignIterator*> designs =
                m_design->getCombinedDesign()->getHeldDesignIterator();
            for (UEPI::IDesign* design = designs.isNull() ? nullptr : designs->next(); design != nullptr;
                 design = designs->next()) {
                held.push_back(design->getId());
            }
        });
        return held;
    }
    // Returns the control that holds the recorded commands; the tests use its undo count to tell a
    // merged or ignored step from a recorded one.
    UICEby::CUndoRedoControl& control() { return *m_design->getUndoRedoControl(); }
    // Three squares A, B, C side by side.
    void addThree()
    {
        // The squares span x from 0 to 10, 100 to 110 and 200 to 210, and their order of adding
        // makes them indexes 0, 1 and 2.
        m_a = addSquare(0, 0, 10);
        m_b = addSquare(100, 0, 10);
        m_c = addSquare(200, 0, 10);
    }

    UEPI::IDesign* m_a{nullptr};
    UEPI::IDesign* m_b{nullptr};
    UEPI::IDesign* m_c{nullptr};
};

TEST_F(EbyCommands, addDesign_undoRemovesItById_redoPutsItBackAtItsPlace)
{
    addThree();
    ui([&] {
        // D is put after A.
        UEPExp::CDesign* const d = new UEPExp::CDesign(nullptr);
        UEPI::IDesign* const added = m_design->getCombinedDesign()->addDesign(d, m_a->getId());
        // D is already in the combined design when its command is executed. The count of 4 checked
        // below therefore also shows that executing the command does not put D in a second time.
        m_design->executeCommand(new UICEby::CCmdAddDesign(m_design, added, m_a->getId()));
    });
    const std::vector<std::int32_t> withD = ids();
    ASSERT_EQ(withD.size(), 4U);
    EXPECT_EQ(withD[0], m_a->getId());
    // With A at index 0 and B at index 2, D can only be at index 1, directly after A. Redo has to
    // bring back this same order, not just the same set of designs.
    EXPECT_EQ(withD[2], m_b->getId());
    ui([&] { m_design->undo(); });
    EXPECT_EQ(ids(), (std::vector<std::int32_t>{m_a->getId(), m_b->getId(), m_c->getId()}));
    ui([&] { m_design->redo(); });
    EXPECT_EQ(ids(), withD);
}

TEST_F(EbyCommands, removeDesign_undoPutsTheFirstInFront_andTheSecondAfterTheFirst_redoRemovesTheSameAgain)
{
    addThree();
    const std::vector<std::int32_t> all = ids();
    // Pass 0 removes A, which has no design before it, and pass 1 removes B, which has A before
    // it; these are the two ways of finding the old place again. The last undo of each pass
    // restores all three, which the next pass relies on.
    for (std::size_t removed = 0; removed < 2; ++removed) {
        SCOPED_TRACE(removed);
        ui([&] {
            m_design->selectDesign(static_cast<std::int32_t>(removed));
            m_design->removeDesign(m_design->getDesign(static_cast<std::int32_t>(removed)), true);
        });
        std::vector<std::int32_t> without = all;
        without.erase(without.begin() + static_cast<std::ptrdiff_t>(removed));
        EXPECT_EQ(ids(), without);
        ui([&] { m_design->undo(); });
        EXPECT_EQ(ids(), all);
        ui([&] { m_design->redo(); });
        EXPECT_EQ(ids(), without);
        ui([&] { m_design->undo(); });
        EXPECT_EQ(ids(), all);
    }
}

// The table drives the command directly to see its answer, and the part after it goes through the
// selection to see what is recorded. For B, index 1, a move towards the start gives B, A, C and a
// move towards the end gives A, C, B.
TEST_F(EbyCommands, moveLayer_atTheEndsAnswersFalseAndChangesNothing_otherwiseMovesAndUndoMovesBack)
{
    addThree();
    const std::vector<std::int32_t> all = ids();
    struct SCase {
        const char* name;
        std::size_t which;
        bool towardsStart;
        bool moves;
        std::vector<std::int32_t> after;
    };
    const std::vector<SCase> cases = {
        {"first towards the start", 0, true, false, all},
        {"last towards the end", 2, false, false, all},
        {"middle towards the start", 1, true, true, {all[1], all[0], all[2]}},
        {"middle towards the end", 1, false, true, {all[0], all[2], all[1]}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        bool done = false;
        ui([&] {
            UICEby::CCmdMoveLayerDesign command(m_design, all[c.which], c.towardsStart);
            done = command.redo();
        });
        EXPECT_EQ(done, c.moves);
        EXPECT_EQ(ids(), c.after);
        if (done) {
            ui([&] {
                // A fresh command with the same id and direction takes the move back, so undo must
                // work from these two values alone and not from anything the earlier redo left in
                // its object.
                UICEby::CCmdMoveLayerDesign command(m_design, all[c.which], c.towardsStart);
                EXPECT_TRUE(command.undo());
            });
            EXPECT_EQ(ids(), all);
        }
    }
    // Through the combined design: nothing is recorded at an end.
    ui([&] {
        // A is first, so the move towards the start records nothing. The move towards the end
        // takes A from index 0 to 1, and the selection has to follow it there.
        m_design->selectDesign(0);
        m_design->moveSelectedDesignLayer(true);
        EXPECT_EQ(control().getUndoCount(), 0);
        m_design->moveSelectedDesignLayer(false);
        EXPECT_EQ(control().getUndoCount(), 1);
        EXPECT_EQ(m_design->getSelectedDesignIndex(), 1);
    });
    EXPECT_EQ(ids(), (std::vector<std::int32_t>{all[1], all[0], all[2]}));
    ui([&] { m_design->undo(); });
    EXPECT_EQ(ids(), all);
}

TEST_F(EbyCommands, hoopCommand_whoseIndexIsThePresentOne_changesNothing)
{
    ui([&] {
        // Both indexes handed to the command below are -1, so this precondition is what makes it a
        // change to the present value. A failing ASSERT leaves only the lambda, not the whole
        // test.
        ASSERT_EQ(m_design->getHoopIndex(), -1);
        UICEby::CCmdHoopDesign command(m_design, -1, -1);
        EXPECT_TRUE(command.redo());
        EXPECT_TRUE(command.undo());
        EXPECT_EQ(m_design->getHoopIndex(), -1);
    });
    // No hoop model was needed: nothing was handed to one.
    EXPECT_TRUE(assertions().empty());
}

TEST_F(EbyCommands, withoutACombinedDesign_redoAndUndoAnswerFalse)
{
    auto* design = new UEPExp::CDesign(nullptr);
    // The test takes a reference of its own and gives it back at the end, so the design outlives
    // the commands that are tried on it and can still be asked for its id.
    design->addRef();
    CTestCombinedDesign* orphan = nullptr;
    ui([&] {
        orphan = new CTestCombinedDesign;
        // The orphan is made ready but not activated, unlike the design of the fixture, and so has
        // no combined design for the commands to work on. Each command must answer false to redo
        // and also to the undo that follows the failed redo.
        orphan->isReady();
    });
    ui([&] {
        std::vector<std::unique_ptr<UICEby::CCmdBaseDesign>> commands;
        commands.emplace_back(new UICEby::CCmdAddDesign(orphan, design, 0));
        commands.emplace_back(new UICEby::CCmdRemoveDesign(orphan, design, -1));
        commands.emplace_back(new UICEby::CCmdMoveLayerDesign(orphan, design->getId(), true));
        commands.emplace_back(new UICEby::CCmdReplaceCombinedDesign(orphan, nullptr));
        for (const auto& command : commands) {
            EXPECT_FALSE(command->redo());
            EXPECT_FALSE(command->undo());
        }
        orphan->terminate();
    });
    design->release();
}

TEST_F(EbyCommands, replaceCommand_undoAndRedoSwapTheWholeCombinedDesign)
{
    addThree();
    const std::vector<std::int32_t> all = ids();
    ui([&] {
        m_design->selectDesign(0);
        // Grouping two designs from the selected A takes A and B into one new design. C keeps its
        // id and moves from index 2 to 1, so two designs are held afterwards.
        m_design->groupDesigns(m_design->getSelectedDesign(), 2, true);
    });
    ASSERT_EQ(ids().size(), 2U);
    EXPECT_EQ(ids()[1], all[2]);
    ui([&] {
        EXPECT_EQ(control().getUndoCount(), 1);
        EXPECT_EQ(m_design->getDesignCount(), 2);
        // The group is one design with a share of its own.
        EXPECT_NE(m_design->getTransformationShare(m_design->getDesign(0)), nullptr);
        m_design->undo();
    });
    // The ids are the same as before the grouping, so undo brings back A and B with their identity
    // and does not build copies under new ids.
    EXPECT_EQ(ids(), all);
    ui([&] { m_design->redo(); });
    EXPECT_EQ(ids().size(), 2U);
}

TEST_F(EbyCommands, colourChange_copiesColourChartAndNumber_keepsTheColourName_andUndoRestoresThem)
{
    addDesign({{{0, 0}, {10, 0}}, {{0, 10}, {10, 10}}});
    ui([&] {
        UEPI::IStopLayer* const layer = m_design->getStopLayer(1);
        UEPI::IThreadData* const thread = layer->getThreadData();
        // These values are set on the thread directly and so leave no command behind. The undo
        // count of 1 further down belongs to the change of the thread alone.
        thread->setRed(1);
        thread->setGreen(2);
        thread->setBlue(3);
        thread->setText1("Old chart");
        thread->setText2("100");
        thread->setText3("Old name");
        UICEby::CThreadData chosen;
        chosen.setRed(200);
        chosen.setGreen(150);
        chosen.setBlue(100);
        chosen.setText1("New chart");
        chosen.setText2("2001");
        chosen.setText3("New name");
        m_design->changeStopLayerThread(layer, chosen, true);
        EXPECT_EQ(control().getUndoCount(), 1);
        // A thread text may be null, and a std::string must not be made from a null pointer, so
        // null is compared as an empty text.
        const auto text = [](const char* value) { return std::string(value != nullptr ? value : ""); };
        EXPECT_EQ(thread->getRed(), 200);
        EXPECT_EQ(thread->getGreen(), 150);
        EXPECT_EQ(thread->getBlue(), 100);
        EXPECT_EQ(text(thread->getText1()), "New chart");
        EXPECT_EQ(text(thread->getText2()), "2001");
        // Chart and number come from the chosen thread, but the third text stays as it was
        // although the chosen thread has one too.
        EXPECT_EQ(text(thread->getText3()), "Old name");
        m_design->undo();
        // The layer and its thread are fetched again after the undo, so the check reads what the
        // combined design holds now and does not rest on the earlier pointer.
        UEPI::IThreadData* const again = m_design->getStopLayer(1)->getThreadData();
        EXPECT_EQ(again->getRed(), 1);
        EXPECT_EQ(again->getGreen(), 2);
        EXPECT_EQ(again->getBlue(), 3);
        EXPECT_EQ(text(again->getText1()), "Old chart");
        EXPECT_EQ(text(again->getText2()), "100");
        EXPECT_EQ(text(again->getText3()), "Old name");
    });
    // The notification carries full as 0 and reason 4. It is searched for among all the lines, so
    // other notifications before or after it do not matter.
    EXPECT_NE(std::find(m_log.lines.begin(), m_log.lines.end(), "changed 0 4"), m_log.lines.end());
}

// The layer changed first belongs to a combined design that the grouping then replaces. A command
// that kept to the old layer object could change one that is no longer shown, so the colour is
// checked through getStopLayer each time.
TEST_F(EbyCommands, colourChange_findsItsLayerInTheCombinedDesignOfTheMoment_afterAWholeReplacement)
{
    addSquare(0, 0, 10);
    addSquare(100, 0, 10);
    ui([&] {
        UICEby::CThreadData red;
        red.setRed(255);
        m_design->changeStopLayerThread(m_design->getStopLayer(1), red, true);
        // A group replaces the whole combined design, then both are undone and redone.
        m_design->selectDesign(0);
        m_design->groupDesigns(m_design->getSelectedDesign(), 2, true);
        // The first undo takes back the grouping and the second the colour, which leaves red at 0.
        // The single redo then brings back only the colour, with the two squares still ungrouped.
        m_design->undo();
        m_design->undo();
        EXPECT_EQ(m_design->getStopLayer(1)->getThreadData()->getRed(), 0);
        m_design->redo();
        EXPECT_EQ(m_design->getStopLayer(1)->getThreadData()->getRed(), 255);
    });
}

// The order matters: layers are added while they have their old colours, then recoloured, and only
// then is the new colour captured. Undo returns both to 0, and redo gives each its own value, 10
// and 20.
TEST_F(EbyCommands, colourWheel_recordsEveryLayerOnce_andUndoesAndRedoesThemAll)
{
    addDesign({{{0, 0}, {10, 0}}, {{0, 10}, {10, 10}}});
    ui([&] {
        auto* const wheel = new UICEby::CCmdChangeColorWheel(m_design);
        // The second turn offers the same two layers again, as a wheel that keeps turning would.
        // The count must stay at 2, and the old colours must be those of the first turn.
        for (std::int32_t turn = 0; turn < 2; ++turn) {
            wheel->addStopLayer(m_design->getStopLayer(0));
            wheel->addStopLayer(m_design->getStopLayer(1));
        }
        EXPECT_EQ(wheel->getCount(), 2U);
        m_design->getStopLayer(0)->getThreadData()->setRed(10);
        m_design->getStopLayer(1)->getThreadData()->setRed(20);
        wheel->captureNewColor(m_design->getStopLayer(0));
        wheel->captureNewColor(m_design->getStopLayer(1));
        m_design->executeCommand(wheel);
        m_design->undo();
        EXPECT_EQ(m_design->getStopLayer(0)->getThreadData()->getRed(), 0);
        EXPECT_EQ(m_design->getStopLayer(1)->getThreadData()->getRed(), 0);
        m_design->redo();
        EXPECT_EQ(m_design->getStopLayer(0)->getThreadData()->getRed(), 10);
        EXPECT_EQ(m_design->getStopLayer(1)->getThreadData()->getRed(), 20);
    });
}

// ---- the transformation command

class EbyTransformCommands : public EbyCommands {
protected:
    // transformDesign is not told which design to change, so the square has to be selected before
    // the first step. It is the only design and therefore has index 0.
    void SetUp() override
    {
        EbyCommands::SetUp();
        m_square = addSquare(0, 0, 100);
        ui([&] { m_design->selectDesign(0); });
    }
    CDesignTransformationShare* share() { return shareOf(m_square); }
    void step(std::int32_t kind, float value1, float value2 = 0.0F)
    {
        ui([&] { m_design->transformDesign(kind, value1, value2, true); });
    }
    // Gives null when the last command is of another type or when there is none, so the tests
    // assert on it before reading values.
    UICEby::CCmdTransformDesign* last()
    {
        return dynamic_cast<UICEby::CCmdTransformDesign*>(control().getLastCommand());
    }

    UEPI::IDesign* m_square{nullptr};
};

// Relative turns add up when merged: 10 and 15 become one command of 25 whose undo value is -25.
// The third step comes 1000 after the merged one and stays separate, so the first undo goes from
// 30 back to 25 and the second to about 0.
TEST_F(EbyTransformCommands, twoRotationSteps_halfASecondApartMerge_aSecondApartStayTwo)
{
    step(CDesignTransformationShare::kRotateBy, 10.0F);
    advance(500);
    step(CDesignTransformationShare::kRotateBy, 15.0F);
    ASSERT_EQ(control().getUndoCount(), 1);
    const UICEby::CCmdTransformDesign* const merged = last();
    ASSERT_NE(merged, nullptr);
    EXPECT_FLOAT_EQ(merged->getValue1(), 25.0F);
    EXPECT_FLOAT_EQ(merged->getUndoValue1(), -25.0F);
    advance(1000);
    step(CDesignTransformationShare::kRotateBy, 5.0F);
    EXPECT_EQ(control().getUndoCount(), 2);
    ui([&] { m_design->undo(); });
    EXPECT_FLOAT_EQ(share()->getRotationAngle(), 25.0F);
    ui([&] { m_design->undo(); });
    EXPECT_NEAR(share()->getRotationAngle(), 0.0F, 0.001F);
}

// An absolute step replaces the value instead of adding to it, so the merged command must keep the
// undo value of its first step. Rotating to 30 and then to 60 leaves 60, and one undo has to give
// 0, not 30.
TEST_F(EbyTransformCommands, absoluteKinds_mergedUndoRestoresTheStateBeforeTheFirstStep)
{
    struct SCase {
        const char* name;
        std::int32_t kind;
        float first;
        float second;
        // A pointer to the getter that reads back what this kind sets, so that one loop can check
        // angle, size and width alike.
        float (CDesignTransformationShare::*state)() const;
        float before;
    };
    const std::vector<SCase> cases = {
        {"rotate to", CDesignTransformationShare::kRotateTo, 30.0F, 60.0F,
         &CDesignTransformationShare::getRotationAngle, 0.0F},
        {"size to", CDesignTransformationShare::kScaleTo, 150.0F, 200.0F, &CDesignTransformationShare::getUniformScale,
         100.0F},
        {"width to", CDesignTransformationShare::kScaleXTo, 120.0F, 80.0F,
         &CDesignTransformationShare::getHorizontalScale, 100.0F},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        const UEPI::CDesignExtent box = boxOf(m_square);
        step(c.kind, c.first);
        advance(100);
        step(c.kind, c.second);
        ASSERT_EQ(control().getUndoCount(), 1);
        EXPECT_FLOAT_EQ((share()->*c.state)(), c.second);
        ui([&] { m_design->undo(); });
        EXPECT_NEAR((share()->*c.state)(), c.before, 0.01F);
        const UEPI::CDesignExtent back = boxOf(m_square);
        EXPECT_NEAR(back.getWidth(), box.getWidth(), 2);
        EXPECT_NEAR(back.getHeight(), box.getHeight(), 2);
        // Clearing the commands lets the next case count from zero again, and the longer wait
        // keeps its first step well apart from this case.
        ui([&] { control().clear(); });
        advance(2000);
    }
}

// The clock is not advanced between the steps, so what keeps two of them apart here is their kind
// or their reference point. The expected count runs 2 after the mirrors, 3 after both quarter
// turns, 4 after the move, still 4 after the stitch length and 6 after the two stretches.
TEST_F(EbyTransformCommands, mergeRules_byShareKindAndReferencePoint)
{
    // Mirrors never merge; a quarter turn is held as a turn by 90 and merges as one.
    step(CDesignTransformationShare::kMirrorX, 1.0F);
    step(CDesignTransformationShare::kMirrorX, 0.0F);
    EXPECT_EQ(control().getUndoCount(), 2);
    step(CDesignTransformationShare::kRotateQuarter, 0.0F);
    step(CDesignTransformationShare::kRotateQuarter, 0.0F);
    EXPECT_EQ(control().getUndoCount(), 3);
    const UICEby::CCmdTransformDesign* const quarters = last();
    ASSERT_NE(quarters, nullptr);
    // The kind is changed when the command is made, so two quarter turns add up like any relative
    // turn, 90 and 90 to 180.
    EXPECT_EQ(quarters->getKind(), CDesignTransformationShare::kRotateBy);
    EXPECT_FLOAT_EQ(quarters->getValue1(), 180.0F);
    // Another kind does not merge.
    step(CDesignTransformationShare::kMoveXBy, 5.0F);
    EXPECT_EQ(control().getUndoCount(), 4);
    // The stitch settings are never recorded.
    step(CDesignTransformationShare::kStitchLength, 3.0F);
    EXPECT_EQ(control().getUndoCount(), 4);
    // Stretches merge only about the same reference point.
    ui([&] { share()->setSecondReferencePoint(1, 1); });
    step(CDesignTransformationShare::kStretchX, 2.0F);
    ui([&] { share()->setSecondReferencePoint(5, 5); });
    step(CDesignTransformationShare::kStretchX, 2.0F);
    EXPECT_EQ(control().getUndoCount(), 6);
}

// The commands are made directly and not handed to the undo control, so the test owns them and has
// to delete each one. The pool is reached without a design, and its count must therefore be 0
// before the test and again after it.
TEST_F(EbyTransformCommands, the51stLiveCommand_isRefusedUntilOneIsDropped)
{
    MMU::CUntypedMemPool& pool = UICEby::getTransformDesignPool();
    ASSERT_EQ(pool.getUsedCount(), 0U);
    std::vector<UICEby::CCmdTransformDesign*> live;
    ui([&] {
        for (std::uint32_t i = 0; i < UICEby::kTransformDesignPoolBlocks; ++i) {
            live.push_back(UICEby::CCmdTransformDesign::create(m_design, share(), 6, 1.0F, 0.0F));
            ASSERT_NE(live.back(), nullptr) << i;
        }
        // With all blocks in use create answers null. Deleting a single command gives its block
        // back, and the next create succeeds with it.
        EXPECT_EQ(UICEby::CCmdTransformDesign::create(m_design, share(), 6, 1.0F, 0.0F), nullptr);
        delete live.back();
        live.pop_back();
        live.push_back(UICEby::CCmdTransformDesign::create(m_design, share(), 6, 1.0F, 0.0F));
        EXPECT_NE(live.back(), nullptr);
        for (UICEby::CCmdTransformDesign* command : live) {
            delete command;
        }
    });
    EXPECT_FALSE(pool.wasEmptyReported());
    EXPECT_EQ(pool.getUsedCount(), 0U);
}

TEST_F(EbyTransformCommands, aFullPool_dropsTheOldestCommandAndRecordsTheNewStep)
{
    // Mirror steps never merge: fifty of them fill the pool.
    for (std::uint32_t i = 0; i < UICEby::kTransformDesignPoolBlocks; ++i) {
        // The value alternates between 0 and 1, and since no two mirrors merge, each step takes a
        // block of its own until 50 commands are recorded.
        step(CDesignTransformationShare::kMirrorY, static_cast<float>(i % 2));
    }
    ASSERT_EQ(control().getUndoCount(), 50);
    step(CDesignTransformationShare::kMoveXBy, 7.0F);
    // The count stays at 50 because the oldest command gives up its block to the move. The move is
    // then the newest command, so the step is recorded and not lost, at the price of one undo step
    // at the far end.
    EXPECT_EQ(control().getUndoCount(), 50);
    const UICEby::CCmdTransformDesign* const newest = last();
    ASSERT_NE(newest, nullptr);
    EXPECT_EQ(newest->getKind(), CDesignTransformationShare::kMoveXBy);
    EXPECT_FALSE(UICEby::getTransformDesignPool().wasEmptyReported());
    // Destroys the recorded commands on the window thread, so that their blocks are back in the
    // shared pool for tests that expect it unused.
    ui([&] { control().clear(); });
}

}  // namespace
}  // namespace ebycombitest
