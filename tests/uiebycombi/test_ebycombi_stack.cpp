// The design stacks over the combined design: the process's stack with its add entry (steps, the add action, the
// entries and their thumbnails kept until the designs change) and the list's stack (range, row numbers, a selection
// that is already made, the pressed state of a transformed design, the thumbnail's box).
#include "CombinedDesignFixture.h"
#include "EbyTestHoop.h"

#include "UICEby/CDesignTransformationShare.h"
#include "UICEby/CUICEbyControl.h"
#include "UICEby/CUICEbyEndlessEby.h"
#include "UICEby/CUICEbyModelDesignStack.h"
#include "UICEby/CUICEbyModelDesignStackAdd.h"

#include "UIF/CUIFPanel.h"
#include "UIF/IUIFTextProvider.h"

#include "kit/L32Screen.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace ebycombitest {
namespace {

using UICEby::CDesignTransformationShare;
using UICEby::CUICEbyModelDesignStack;
using UICEby::CUICEbyModelDesignStackAdd;
using StackAdd = CUICEbyModelDesignStackAdd;

// Counts its runs.
class CCountingAction : public UICI::IUIAction {
public:
    void run(float /*context*/) override { ++runs; }
    int runs{0};
};

class CCounter : public UIF::CUIFModelCB {
public:
    void modelChanged() override { ++count; }
    int count{0};
};

// Gives "-" both for a model without a text provider and for a provider whose text is null, so a
// row without a number differs from one whose text is merely empty. The model itself must not be
// null.
std::string textOf(UIF::CUIFPresentationModel* model)
{
    UIF::IUIFTextProvider* const provider = model->textProvider();
    return provider != nullptr && provider->text() != nullptr ? provider->text() : "-";
}

class EbyStack : public CombinedDesignFixture {
protected:
    void SetUp() override
    {
        CombinedDesignFixture::SetUp();
        makeDesign();
        ui([this] {
            m_hoop = new CTestHoop;
            m_hoop->retain();
            // Built from the inside out: the endless object takes the hoop, the control takes the
            // endless object, the stack takes the control. These are plain pointers, so TearDown
            // goes the other way round.
            m_endless = std::make_unique<UICEby::CUICEbyEndlessEby>(m_design, m_hoop);
            m_control = std::make_unique<UICEby::CUICEbyControl>(m_design, m_hoop, m_endless.get(), nullptr);
            m_add = StackAdd::instance(m_design, m_control.get());
            m_add->retain();
        });
    }
    void TearDown() override
    {
        ui([this] {
            // The stack goes first because it was given the control's plain pointer. This release
            // has to be the last one: neither the shared instance nor the pending add action may
            // remain, so a test that forgets a release fails here instead of handing its stack to
            // the next test.
            m_add->release();
            EXPECT_EQ(StackAdd::existing(), nullptr);
            EXPECT_EQ(StackAdd::pendingAddAction(), nullptr);
            m_control.reset();
            m_endless.reset();
            m_hoop->release();
        });
        CombinedDesignFixture::TearDown();
    }
    // Adds to the designs already there and clears nothing: designs(1) followed by designs(2)
    // leaves three.
    void designs(int count)
    {
        for (int i = 0; i < count; ++i) {
            addSquare(static_cast<float>(100 + 300 * i), 100.0F, 200.0F);
        }
    }
    std::int32_t selected()
    {
        std::int32_t index = 0;
        ui([&] { index = m_design->getSelectedDesignIndex(); });
        return index;
    }

    CTestHoop* m_hoop{nullptr};
    std::unique_ptr<UICEby::CUICEbyEndlessEby> m_endless;
    std::unique_ptr<UICEby::CUICEbyControl> m_control;
    StackAdd* m_add{nullptr};
};

TEST_F(EbyStack, add_stepTable_nextAndPreviousOnlyWhileThereIsAnEntry)
{
    struct SCase {
        int designs;
        std::int32_t from;
        std::int32_t code;
        bool possible;
        std::int32_t to;
    };
    // Index -1 is all designs together. With three designs the indices run from -1 to 2, so next
    // from 2 and previous from -1 are impossible, while previous from 0 gives -1. With one design
    // there is no -1, and 0 has no neighbour. The unknown code 7 reports possible, yet its action
    // leaves the selection at 1.
    const SCase cases[] = {
        {3, 2, StackAdd::kNext, false, 2},       {3, 2, StackAdd::kPrevious, true, 1},
        {3, -1, StackAdd::kPrevious, false, -1}, {3, -1, StackAdd::kNext, true, 0},
        {3, 0, StackAdd::kPrevious, true, -1},   {1, 0, StackAdd::kNext, false, 0},
        {1, 0, StackAdd::kPrevious, false, 0},   {3, 1, 7, true, 1},
    };
    for (const SCase& c : cases) {
        ui([&] { m_design->removeAllDesigns(); });
        designs(c.designs);
        ui([&] {
            m_design->selectDesign(c.from);
            auto* const can = m_add->createModelCanSelectDesign(c.code);
            can->retain();
            EXPECT_EQ(can->isEnabled(), c.possible) << c.designs << " " << c.from << " " << c.code;
            auto* const step = m_add->createActionSelectDesign(c.code);
            step->retain();
            // Runs even where the step is not possible: the action itself has to leave the
            // selection alone and not rely on a disabled button.
            step->execute(nullptr);
            EXPECT_EQ(m_design->getSelectedDesignIndex(), c.to) << c.designs << " " << c.from << " " << c.code;
            step->release();
            can->release();
        });
    }
}

TEST_F(EbyStack, add_oneDesignRunsFrom0To1_theAddEntryRunsThePendingActionOnly)
{
    designs(1);
    auto* const add = new CCountingAction;
    add->retain();
    ui([&] {
        EXPECT_EQ(m_add->minimum(), 0.0F);
        EXPECT_EQ(m_add->maximum(), 1.0F);
        m_design->selectDesign(0);
        m_design->selectCalls = 0;
        // No pending action: nothing happens.
        m_add->setValue(1.0F);
        EXPECT_EQ(m_design->selectCalls, 0);
        EXPECT_EQ(m_add->value(), 0.0F);

        auto* const choose = m_add->createActionAddDesign(add);
        choose->retain();
        choose->execute(nullptr);
        // Choosing the same action a second time must not take another reference: the count below
        // stays 3.
        choose->execute(nullptr);
        EXPECT_EQ(StackAdd::pendingAddAction(), add);
        // The action's own, the chooser's and the stack's.
        EXPECT_EQ(add->referenceCount(), 3);
        // With one design, index 0 is the design and index 1, equal to the number of designs, is
        // the add entry. Setting it runs the pending action and makes no selection call.
        m_add->setValue(1.0F);
        EXPECT_EQ(add->runs, 1);
        EXPECT_EQ(m_design->selectCalls, 0);
        choose->release();

        // The entries: the design and the add entry, pressed; no numbers with one design.
        UIF::CUIFPresentationModel* const design = m_add->itemModel(0.0F);
        UIF::CUIFPresentationModel* const entry = m_add->itemModel(1.0F);
        ASSERT_NE(design, nullptr);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(m_add->itemModel(2.0F), nullptr);
        EXPECT_TRUE(design->isSelected());
        EXPECT_FALSE(design->isPressed());
        EXPECT_TRUE(entry->isPressed());
        EXPECT_TRUE(entry->isEnabled());
        EXPECT_EQ(textOf(design), "-");
    });
    add->release();
}

TEST_F(EbyStack, add_entriesAreKeptUntilAFullChange_theirNumbersShowFromTwoDesignsOn)
{
    designs(2);
    ui([&] {
        // Two designs: -1 is all designs, 0 and 1 are the designs, 2 is the add entry. The number
        // shown is the index plus one, so index 1 shows "2".
        EXPECT_EQ(m_add->minimum(), -1.0F);
        EXPECT_EQ(m_add->maximum(), 2.0F);
        UIF::CUIFPresentationModel* const all = m_add->itemModel(-1.0F);
        UIF::CUIFPresentationModel* const second = m_add->itemModel(1.0F);
        EXPECT_EQ(m_add->itemModel(1.0F), second);
        EXPECT_EQ(textOf(all), "-");
        EXPECT_EQ(textOf(second), "2");
        // A move changes nothing in the list.
        m_design->setArtisticView(false);
        CCounter counter;
        m_add->addObserver(&counter);
        // Marked as a full change, yet the reason "moved" wins: no notification, and the entry
        // stays the same object. The partial change after it does notify, but also keeps the
        // entry.
        m_design->designChanged(true, UICEby::IUIEbyDesignCB::kReasonDesignMoved);
        EXPECT_EQ(counter.count, 0);
        EXPECT_EQ(m_add->itemModel(1.0F), second);
        m_design->designChanged(false, 0);
        EXPECT_EQ(counter.count, 1);
        EXPECT_EQ(m_add->itemModel(1.0F), second);
        m_design->designChanged(true, 0);
        EXPECT_EQ(counter.count, 2);
        m_add->removeObserver(&counter);
    });
}

TEST_F(EbyStack, add_theThumbnailIsDrawnOnce_andMadeAgainAfterTheChangesThatAlterIt)
{
    L32Screen screen(PegRect(0, 0, 99, 79));
    PegThing::setScreen(&screen);
    designs(2);
    ui([&] {
        auto* const entry = dynamic_cast<StackAdd::CModelDesign*>(m_add->itemModel(0.0F));
        ASSERT_NE(entry, nullptr);
        // A full change in the table below can make the stack drop its entries; without this
        // reference `entry` could dangle for the rest of the loop.
        entry->retain();
        UIF::CUIFPanel row(0, 0, 74, 55);
        const auto draw = [&] {
            UIF::IUIFBitmapProvider* const drawer = entry->bitmapProvider();
            PegRect left = row.getRect();
            drawer->draw(&row, UIF::CUIFPlacement(), 0, row.getRect(), left);
            return drawer;
        };
        UIF::IUIFBitmapProvider* const first = draw();
        ASSERT_NE(first->bitmap(), nullptr);
        EXPECT_EQ(first->bitmap()->width, 74);
        EXPECT_EQ(first->bitmap()->height, 55);
        // Drawn again from the bitmap: no new thumbnail (the drawer asserts when asked twice).
        EXPECT_EQ(draw(), first);
        struct SCase {
            bool full;
            std::int32_t reason;
            bool anew;
        };
        // The flag alone decides nothing: a full change drops the thumbnail for reason 0 but keeps
        // it for reason 1, and a partial one drops it for reason 4 but keeps it for 0 and 2.
        const SCase cases[] = {
            {false, 0, false}, {true, 1, false}, {false, 4, true}, {true, 0, true}, {false, 2, false}};
        for (const SCase& c : cases) {
            // Makes sure a drawer exists before each change. Without it the null left by {false,
            // 4} would still be there for {true, 0}, and that case would prove nothing.
            draw();
            m_design->designChanged(c.full, c.reason);
            EXPECT_EQ(entry->drawer() == nullptr, c.anew) << c.full << " " << c.reason;
        }
        // The entry of all designs also follows the light-and-shade view.
        auto* const all = dynamic_cast<StackAdd::CModelDesign*>(m_add->itemModel(-1.0F));
        // Creates the drawer, so that the null below comes from the change. Reason 2 has just left
        // the single design's thumbnail in place; here it drops the thumbnail.
        all->bitmapProvider();
        m_design->designChanged(false, 2);
        EXPECT_EQ(all->drawer(), nullptr);
        entry->release();
    });
    EXPECT_TRUE(assertions().empty());
    PegThing::setScreen(nullptr);
}

TEST_F(EbyStack, thumbnailBox_ofADesignTwiceAsWideAsHigh_isASquareOfItsWidth_andAllDesignsShowTheHoop)
{
    // The extent reads x from, x to, y from, y to. A design 400 wide and 200 high gets 0 to 400 on
    // both axes: y grows at its upper end, from 200 to 400.
    addDesign({{{0, 0}, {400, 0}, {400, 200}, {0, 200}}});
    ui([&] {
        UEPI::CDesignExtent box;
        ASSERT_TRUE(CUICEbyModelDesignStack::thumbnailBox(*m_design, 0, box));
        EXPECT_EQ(box, UEPI::CDesignExtent(0, 400, 0, 400));
        const UICEby::CCoordinateMapping mapping = StackAdd::thumbnailMapping(box, 74, 55);
        // One scale for both axes: the square fills the box's height.
        EXPECT_EQ(mapping.designExtentX(), mapping.designExtentY());
        EXPECT_EQ(mapping.screenExtentX(), mapping.screenExtentY());
        // A tall design keeps its box.
        m_design->removeAllDesigns();
    });
    addDesign({{{0, 0}, {100, 0}, {100, 300}, {0, 300}}});
    // A line without height: it widens the common box to x 0 to 600 while y stays 0 to 300, which
    // the squaring then raises to 600.
    addDesign({{{500, 0}, {600, 0}}});
    ui([&] {
        UEPI::CDesignExtent box;
        ASSERT_TRUE(CUICEbyModelDesignStack::thumbnailBox(*m_design, 0, box));
        EXPECT_EQ(box, UEPI::CDesignExtent(0, 100, 0, 300));
        // All designs without a hoop model: their box, squared.
        ASSERT_TRUE(CUICEbyModelDesignStack::thumbnailBox(*m_design, -1, box));
        EXPECT_EQ(box, UEPI::CDesignExtent(0, 600, 0, 600));
        // With a hoop model the box of all designs follows the hoop size, 1000 by 1400, although
        // the designs cover only 600 by 300.
        m_design->setHoopModel(m_hoop);
        m_design->hoopSize = {1000, 1400};
        ASSERT_TRUE(CUICEbyModelDesignStack::thumbnailBox(*m_design, -1, box));
        EXPECT_EQ(box, UEPI::CDesignExtent(0, 1000, 0, 1400));
        EXPECT_FALSE(CUICEbyModelDesignStack::thumbnailBox(*m_design, 2, box));
        // Takes the hoop away from the design before TearDown releases it.
        m_design->setHoopModel(nullptr);
    });
}

TEST_F(EbyStack, list_threeDesignsGiveRowsOneToThree_andRangeMinus1To2_oneDesignNoNumbers)
{
    ui([&] {
        auto* const stack = new CUICEbyModelDesignStack(m_design, m_control.get());
        stack->retain();
        EXPECT_EQ(stack->minimum(), 0.0F);
        EXPECT_EQ(stack->maximum(), -1.0F);
        stack->release();
    });
    designs(1);
    // Declared outside ui because the same stack serves both steps: it is made with one design and
    // has to follow when two more are added.
    auto* stack = static_cast<CUICEbyModelDesignStack*>(nullptr);
    ui([&] {
        stack = new CUICEbyModelDesignStack(m_design, m_control.get());
        stack->retain();
        EXPECT_EQ(stack->minimum(), 0.0F);
        EXPECT_EQ(stack->maximum(), 0.0F);
        EXPECT_EQ(textOf(stack->itemModel(0.0F)), "-");
    });
    designs(2);
    ui([&] {
        EXPECT_EQ(stack->minimum(), -1.0F);
        EXPECT_EQ(stack->maximum(), 2.0F);
        std::vector<std::string> texts;
        for (float row = -1.0F; row <= 2.0F; row += 1.0F) {
            texts.push_back(textOf(stack->itemModel(row)));
        }
        EXPECT_EQ(texts, (std::vector<std::string>{"-", "1", "2", "3"}));
        EXPECT_EQ(stack->itemModel(3.0F), nullptr);
        // The present selection is not made again.
        m_design->selectDesign(1);
        m_design->selectCalls = 0;
        // 1.7 is cut to index 1, which is already selected, so no call is made; 2.0 is another
        // index and makes exactly one.
        stack->setValue(1.7F);
        EXPECT_EQ(m_design->selectCalls, 0);
        stack->setValue(2.0F);
        EXPECT_EQ(m_design->selectCalls, 1);
        EXPECT_EQ(m_design->getSelectedDesignIndex(), 2);
        EXPECT_TRUE(stack->itemModel(2.0F)->isSelected());
        EXPECT_FALSE(stack->itemModel(1.0F)->isSelected());
        stack->release();
    });
}

TEST_F(EbyStack, list_aSelectedDesignIsPressedWhileTransformed_onlyAStitchFactorOf1Point5IsEnough)
{
    ui([&] { m_design->hoopCentre = {200, 200}; });
    // Their centres on the hoop centre: position 0.
    addSquare(100, 100, 200);
    addSquare(100, 100, 200);
    ui([&] {
        auto* const stack = new CUICEbyModelDesignStack(m_design, m_control.get());
        stack->retain();
        m_design->selectDesign(0);
        // A full change of the designs makes the rows anew: each is asked for again.
        EXPECT_FALSE(stack->itemModel(0.0F)->isPressed());
        CDesignTransformationShare* const share = m_design->getTransformationShare(m_design->getDesign(0));
        // The design still lies at position 0, so the density factor is the one change that can
        // press the row.
        share->applyTransformation(CDesignTransformationShare::kStitchDensity, 1.5F);
        EXPECT_TRUE(stack->itemModel(0.0F)->isPressed());
        // Only the selected row shows it.
        m_design->selectDesign(1);
        // Row 0 is still transformed but no longer selected; row 1 is selected but untouched.
        // Either condition alone is not enough.
        EXPECT_FALSE(stack->itemModel(0.0F)->isPressed());
        EXPECT_FALSE(stack->itemModel(1.0F)->isPressed());
        // Moved away from the hoop centre.
        m_design->getTransformationShare(m_design->getDesign(1))
            ->applyTransformation(CDesignTransformationShare::kMoveXBy, 10.0F);
        // Confirms that the move took effect. This design's density was not changed, so the
        // pressed state below comes from its position.
        EXPECT_TRUE(m_design->getTransformationShare(m_design->getDesign(1))->getPosition().x != 0);
        EXPECT_TRUE(stack->itemModel(1.0F)->isPressed());
        stack->release();
    });
}

}  // namespace
}  // namespace ebycombitest
