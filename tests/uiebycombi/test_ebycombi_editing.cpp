// The combined design's editing operations: clone placement, deletion with its confirmation, groups, the
// transformation kinds it allows and refuses, and resequencing the colour layers.
#include "CombinedDesignFixture.h"

#include "UICEby/CDesignTransformationShare.h"
#include "UICEby/CUndoRedoControl.h"

#include "UEPI/ICombinedDesign.h"
#include "UEPI/IStopLayer.h"
#include "UEPI/IThreadData.h"
#include "UICUtil/IUIWinMsgBox.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ebycombitest {
namespace {

using UICEby::CDesignTransformationShare;
using UICEby::CUICEbyCombinedDesign;

// Answers every box with `answer` and notes its kind.
class CBoxAnswer : public UICUtil::IUIWinMsgBox::IFactory {
public:
    std::int32_t showMessageBox(std::int32_t boxType, const char* /*text*/, const PARI::CParameterRef& /*value*/,
                                UICUtil::IUIWinMsgBox** /*boxOut*/, const char* /*allowedCharacters*/) override
    {
        // Every request is noted, whatever the answer, so a test can also show that no box was
        // asked for.
        kinds.push_back(boxType);
        return answer;
    }
    std::int32_t answer{UICUtil::IUIWinMsgBox::kConfirmed};
    std::vector<std::int32_t> kinds;
};

// The expected boxes below are written in this order: the x range first, then the y range with the
// smaller value in front.
struct SBox {
    std::int32_t left;
    std::int32_t right;
    std::int32_t bottom;
    std::int32_t top;
    bool operator==(const SBox&) const = default;
};

void PrintTo(const SBox& box, std::ostream* out)
{
    *out << "(" << box.left << ".." << box.right << ", " << box.bottom << ".." << box.top << ")";
}

class EbyEditing : public CombinedDesignFixture {
protected:
    void SetUp() override
    {
        CombinedDesignFixture::SetUp();
        // The factory is process-wide, so the one found here is kept for TearDown to put back.
        m_previousFactory = UICUtil::IUIWinMsgBox::factory();
        UICUtil::IUIWinMsgBox::setFactory(&m_boxes);
        makeDesign();
        m_design->hoopSize = {1000, 1000};
        m_design->hoopCentre = {500, 500};
    }
    void TearDown() override
    {
        // The fixture goes first, so that the answering factory is still in place while the design
        // is being taken down. It is replaced before m_boxes is destroyed.
        CombinedDesignFixture::TearDown();
        UICUtil::IUIWinMsgBox::setFactory(m_previousFactory);
    }
    SBox box(std::int32_t index)
    {
        SBox result{};
        ui([&] {
            // Index -1 gives the box of the whole, because getDesign(-1) answers the combined
            // design. The numbers are copied out, so no design object is used after the call.
            const UEPI::CDesignExtent extent = m_design->getBoundingBox(m_design->getDesign(index));
            result = {extent.getLeft(), extent.getRight(), extent.getBottom(), extent.getTop()};
        });
        return result;
    }
    std::int32_t count()
    {
        std::int32_t designs = 0;
        ui([&] { designs = m_design->getDesignCount(); });
        return designs;
    }
    UICEby::CUndoRedoControl& control() { return *m_design->getUndoRedoControl(); }
    // Sets colour and thread number together, so that two layers given the same pair stand for the
    // same thread.
    void setThread(UEPI::IStopLayer* layer, std::uint8_t red, const char* number)
    {
        layer->getThreadData()->setRed(red);
        layer->getThreadData()->setText2(number);
    }

    CBoxAnswer m_boxes;
    UICUtil::IUIWinMsgBox::IFactory* m_previousFactory{nullptr};
};

TEST_F(EbyEditing, clone_landsBesideItsSource_orIsCentred_andIsSelected)
{
    struct SCase {
        const char* name;
        SXY hoop;
        std::vector<SXY> squares;  // corner; each of size `size`
        float size;
        std::int32_t source;
        SBox expected;
    };
    // Worked through: the lone square at y 500 to 600 has its clone at 399 to 499, one unit below
    // it. In the row the step is 400 - 250 = 150, so the clone starts at x = 550. The 250 square
    // is put around the hoop's middle, 150 - 125 = 25 to 275. The 200 square already fills its
    // hoop, so the centred clone would cover it and is moved down by 100.
    const std::vector<SCase> cases = {
        // Its own height towards smaller y.
        {"the only design", {1000, 1000}, {{400, 500}}, 100, 0, {400, 500, 399, 499}},
        // The step from the second to the third goes on.
        {"the third of a row", {1000, 1000}, {{100, 500}, {250, 500}, {400, 500}}, 50, 2, {550, 600, 500, 550}},
        // Below leaves the hoop, so does every other place around: the hoop's middle.
        {"nowhere around", {300, 300}, {{50, 25}}, 250, 0, {25, 275, 25, 275}},
        // Centred where it is: 10 mm down.
        {"centred on itself", {200, 200}, {{0, 0}}, 200, 0, {0, 200, -100, 100}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        ui([&] {
            m_design->removeAllDesigns();
            // Emptied for each case, so that the undo count of 1 below belongs to this clone.
            control().clear();
            m_design->hoopSize = {static_cast<std::int32_t>(c.hoop.x), static_cast<std::int32_t>(c.hoop.y)};
        });
        for (const SXY& corner : c.squares) {
            addSquare(corner.x, corner.y, c.size);
        }
        // The clone is added at the end, so the former count is also its index.
        const std::int32_t before = count();
        ui([&] {
            m_design->selectDesign(c.source);
            m_design->cloneSelectedDesign();
        });
        ASSERT_EQ(count(), before + 1);
        EXPECT_EQ(box(before), c.expected);
        EXPECT_EQ(m_design->getSelectedDesignIndex(), before);
        EXPECT_EQ(control().getUndoCount(), 1);
        ui([&] { m_design->undo(); });
        EXPECT_EQ(count(), before);
        // Redo must put the clone back at the same place, so the box is compared a second time.
        ui([&] { m_design->redo(); });
        EXPECT_EQ(count(), before + 1);
        EXPECT_EQ(box(before), c.expected);
    }
}

TEST_F(EbyEditing, delete_theOnlyDesignWithoutExtendedView_isNotOffered)
{
    addSquare(0, 0, 10);
    ui([&] {
        m_design->selectDesign(0);
        EXPECT_FALSE(m_design->canDeleteSelectedDesign());
        // Called although the query above says no: the operation must refuse by itself, without
        // opening a box and without removing anything.
        m_design->deleteSelectedDesign();
    });
    EXPECT_TRUE(m_boxes.kinds.empty());
    EXPECT_EQ(count(), 1);
}

TEST_F(EbyEditing, delete_asksWithBox7_removesOnlyWhenConfirmed_andUndoPutsItBack)
{
    struct SCase {
        const char* name;
        bool extended;
        std::int32_t designs;
        std::int32_t answer;
        std::int32_t left;
    };
    // The last column is the number of designs left. The third case shows what extended view adds:
    // the only design may go as well.
    const std::vector<SCase> cases = {
        {"two, confirmed", false, 2, UICUtil::IUIWinMsgBox::kConfirmed, 1},
        {"two, cancelled", false, 2, UICUtil::IUIWinMsgBox::kNotConfirmed, 2},
        {"the only one, extended view", true, 1, UICUtil::IUIWinMsgBox::kConfirmed, 0},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        ui([&] {
            m_design->removeAllDesigns();
            control().clear();
            // Static, like the other view settings, so each case sets it anew and does not inherit
            // it from the case before.
            CUICEbyCombinedDesign::setExtendedView(c.extended);
        });
        for (std::int32_t i = 0; i < c.designs; ++i) {
            addSquare(static_cast<float>(100 * i), 0, 10);
        }
        m_boxes.kinds.clear();
        // Set before the deletion, because the box is answered within that call.
        m_boxes.answer = c.answer;
        ui([&] {
            m_design->selectDesign(c.designs - 1);
            m_design->deleteSelectedDesign();
        });
        // One box for each deletion, for the cancelled one too.
        EXPECT_EQ(m_boxes.kinds, std::vector<std::int32_t>{CUICEbyCombinedDesign::kDeleteBoxKind});
        EXPECT_EQ(count(), c.left);
        if (c.left == 0) {
            EXPECT_EQ(m_design->getSelectedDesignIndex(), CUICEbyCombinedDesign::kAllRemoved);
        }
        // A cancelled deletion has nothing to undo, so the way back is tried only where a design
        // went.
        if (c.left < c.designs) {
            ui([&] { m_design->undo(); });
            EXPECT_EQ(count(), c.designs);
        }
    }
}

TEST_F(EbyEditing, groupAndUngroup_areUndoneAndRedone)
{
    addSquare(0, 0, 10);
    addSquare(100, 0, 10);
    addSquare(200, 0, 10);
    ui([&] {
        m_design->selectDesign(1);
        ASSERT_TRUE(m_design->canGroupSelectedDesign());
        // Joins designs 1 and 2 into one that takes index 1 and stays selected. The three stop
        // layers remain, since grouping joins designs and not layers.
        m_design->groupDesigns(m_design->getSelectedDesign(), 2, true);
        EXPECT_EQ(m_design->getDesignCount(), 2);
        EXPECT_EQ(m_design->getSelectedDesignIndex(), 1);
        EXPECT_EQ(m_design->getStopLayerCount(), 3);
        ASSERT_TRUE(m_design->canUngroupSelectedDesign());
        m_design->ungroupSelectedDesign(true);
        EXPECT_EQ(m_design->getDesignCount(), 3);
        EXPECT_EQ(control().getUndoCount(), 2);
        // Undo runs backwards through the two steps: the ungrouping first, from 3 designs back to
        // 2, then the grouping, back to 3. The redo applies the grouping again.
        m_design->undo();
        EXPECT_EQ(m_design->getDesignCount(), 2);
        m_design->undo();
        EXPECT_EQ(m_design->getDesignCount(), 3);
        m_design->redo();
        EXPECT_EQ(m_design->getDesignCount(), 2);
        // Without a selection every design becomes one group.
        m_design->selectDesign(-1);
        m_design->groupDesigns(m_design->getCombinedDesign(), 0, true);
        EXPECT_EQ(m_design->getDesignCount(), 1);
        EXPECT_EQ(m_design->getSelectedDesignIndex(), 0);
    });
}

TEST_F(EbyEditing, transformationKindsWithoutAnEffect_changeNothing_withAWarningAndNoAssertion)
{
    addSquare(0, 0, 10);
    const SBox before = box(-1);
    for (const std::int32_t kind : {28, 29, -1, 30}) {
        SCOPED_TRACE(kind);
        // Cleared for each kind, so that the count below belongs to this call alone.
        m_trace.clearLines();
        // The last argument asks for an undo step, and even so none may be recorded when nothing
        // changes.
        ui([&] { m_design->transformDesign(kind, 10.0F, 10.0F, true); });
        EXPECT_EQ(box(-1), before);
        EXPECT_EQ(control().getUndoCount(), 0);
        // This kind is already refused as not allowed, so it does not get as far as the warning;
        // the other three give one line each.
        const bool refused = kind == CUICEbyCombinedDesign::kKindSeveralLayers;  // one stop layer only
        EXPECT_EQ(m_trace.countLines(TCSI::Channel::UICEby, TCSI::kWarning,
                                     "transformation kind " + std::to_string(kind) + " changes nothing"),
                  refused ? 0U : 1U);
    }
    EXPECT_TRUE(assertions().empty());
}

TEST_F(EbyEditing, isTransformationAllowed_byStopLayers)
{
    addSquare(0, 0, 10);
    ui([&] {
        EXPECT_FALSE(m_design->isTransformationAllowed(CUICEbyCombinedDesign::kKindSeveralLayers));
        EXPECT_TRUE(m_design->isTransformationAllowed(CUICEbyCombinedDesign::kKindResequence));
    });
    addSquare(100, 0, 10);
    ui([&] {
        // Now the whole has two stop layers. Further down, with design 0 selected, the same kind
        // is refused again, because the selected design's single layer is what counts.
        EXPECT_TRUE(m_design->isTransformationAllowed(CUICEbyCombinedDesign::kKindSeveralLayers));
        // Rhinestones turn with nothing but may be moved.
        m_design->getStopLayer(1)->getThreadData()->setText3("<stone SS10");
        // The type follows from the text just set. If it did not come out as 7, the checks below
        // would say nothing about this layer type.
        ASSERT_EQ(m_design->getStopLayer(1)->getLayerType(), 7);
        m_design->selectDesign(1);
        EXPECT_FALSE(m_design->isTransformationAllowed(CDesignTransformationShare::kRotateTo));
        EXPECT_TRUE(m_design->isTransformationAllowed(CDesignTransformationShare::kMoveBy));
        m_design->selectDesign(0);
        EXPECT_TRUE(m_design->isTransformationAllowed(CDesignTransformationShare::kRotateTo));
        EXPECT_FALSE(m_design->isTransformationAllowed(CUICEbyCombinedDesign::kKindSeveralLayers));
    });
    const SBox before = box(1);
    ui([&] {
        m_design->selectDesign(1);
        // The transformation itself has to refuse, not only the query. The undo count is checked
        // beside the box, as a quarter turn of a square about its middle leaves the box alike.
        m_design->transformDesign(CDesignTransformationShare::kRotateBy, 90.0F, 0.0F, true);
    });
    EXPECT_EQ(box(1), before);
    EXPECT_EQ(control().getUndoCount(), 0);
}

TEST_F(EbyEditing, resequencing_mergesTheDesigns_andPressedAgainIsUndone)
{
    addDesign({{{0, 0}, {10, 0}}, {{0, 50}, {10, 50}}});
    addDesign({{{300, 0}, {310, 0}}});
    ui([&] {
        // Layers 0 and 2 get the same thread although they belong to different designs, with
        // another thread between them. That leaves something to bring together.
        setThread(m_design->getStopLayer(0), 200, "1");
        setThread(m_design->getStopLayer(1), 10, "2");
        setThread(m_design->getStopLayer(2), 200, "1");
        // Called after the threads are set, so that the answer read next takes them into account.
        m_design->updateResequencePossible();
        ASSERT_TRUE(m_design->isResequencePossible());
        ASSERT_TRUE(m_design->resequenceColourLayers(true));
        EXPECT_EQ(m_design->getDesignCount(), 1);
        EXPECT_TRUE(m_design->isStopLayerMode());
        // The order 200, 10, 200 becomes 200, 10: had the third layer only been moved up beside
        // the first, layer 1 would be 200 and not 10.
        EXPECT_EQ(m_design->getStopLayer(0)->getThreadData()->getRed(), 200);
        EXPECT_EQ(m_design->getStopLayer(1)->getThreadData()->getRed(), 10);
        EXPECT_TRUE(m_design->isResequenceOnTop());
        // The two equal threads are already joined, yet the operation stays on offer, because with
        // the resequencing on top of the undo steps using it again means taking it back.
        m_design->updateResequencePossible();
        EXPECT_TRUE(m_design->isResequencePossible());
        m_design->undoResequence();
        EXPECT_EQ(m_design->getDesignCount(), 2);
        EXPECT_EQ(m_design->getStopLayerCount(), 3);
        EXPECT_FALSE(m_design->isResequenceOnTop());
    });
}

}  // namespace
}  // namespace ebycombitest
