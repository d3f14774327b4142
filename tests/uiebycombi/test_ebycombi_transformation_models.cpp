// The transformation value models of the selected design: live models that transform at once, deferred models of
// one kind sharing a pending value until the apply action applies or discards it, the kind-23 percent form, the
// texts by kind, the limits, and apply's own design notifications leaving the pending values alone.
#include "CombinedDesignFixture.h"

#include "UICEby/CDesignTransformationShare.h"
#include "UICEby/CModelDesignTransformation.h"
#include "UICEby/CUndoRedoControl.h"

#include "UIF/IUIFTextProvider.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ebycombitest {
namespace {

using UICEby::CModelDesignTransformation;

// Counts the notifications of one model.
class CNotes : public UIF::CUIFModelCB {
public:
    void modelChanged() override { ++count; }
    int count{0};
};

// Each test starts with one square whose box runs from 100 to 300 on both axes, with the hoop
// centre at the origin. Its centre is therefore 200, the number the position kinds show. The
// helpers below switch to the "UI" thread themselves, so they are called from the test body and
// not from inside a `ui` block.
class EbyTransformationModels : public CombinedDesignFixture {
protected:
    void SetUp() override
    {
        CombinedDesignFixture::SetUp();
        makeDesign();
        m_design->hoopCentre = {0, 0};
        m_square = addSquare(100, 100, 200);
    }
    void TearDown() override
    {
        // Pairs the retain taken in `model` with one release for each entry still in the list.
        // This happens on "UI", where the models were made, and before the base fixture takes its
        // own parts down.
        ui([this] {
            for (CModelDesignTransformation* model : m_models) {
                model->release();
            }
            m_models.clear();
        });
        CombinedDesignFixture::TearDown();
    }
    // Returns a plain pointer that stays valid until `TearDown`, because the fixture keeps a
    // reference to the model. A test that releases a model itself must take it out of `m_models`
    // first, or it would be released twice.
    CModelDesignTransformation* model(std::int32_t kind, bool live)
    {
        CModelDesignTransformation* made = nullptr;
        ui([&] {
            made = m_design->createModelDesignTransformation(kind, live);
            made->retain();
            m_models.push_back(made);
        });
        return made;
    }
    std::string text(CModelDesignTransformation* model)
    {
        std::string shown;
        ui([&] { shown = model->textProvider()->text(); });
        return shown;
    }
    float value(CModelDesignTransformation* model)
    {
        float shown = 0.0F;
        ui([&] { shown = model->value(); });
        return shown;
    }
    void set(CModelDesignTransformation* model, float value)
    {
        ui([&] { model->setValue(value); });
    }
    void apply(std::int32_t flag)
    {
        ui([&] { runApply(flag); });
    }
    // The apply action run at once: on "UI" only (a `ui` within a `ui`
    // would queue the work behind the one running).
    static void runApply(std::int32_t flag)
    {
        // The reference is held across `run`, so the action still exists when `run` returns,
        // whatever else lets go of it meanwhile.
        CModelDesignTransformation::CActionApply* const action = CModelDesignTransformation::createActionApply(flag);
        action->retain();
        action->run(0.0F);
        action->release();
    }
    // Reads the square's own share of the design and not a model, so it tells what has really
    // reached the design while values are still pending.
    UEPI::CRecalculationSettings settings()
    {
        UEPI::CRecalculationSettings held;
        ui([&] { held = shareOf(m_square)->getStitchSettings(); });
        return held;
    }
    std::int32_t undoCount()
    {
        std::int32_t count = 0;
        ui([&] { count = m_design->getUndoRedoControl()->getUndoCount(); });
        return count;
    }
    void selectSquare()
    {
        // Index 0 is the square, the one design that `SetUp` adds.
        ui([this] { m_design->selectDesign(0); });
    }

    UEPI::IDesign* m_square{nullptr};
    std::vector<CModelDesignTransformation*> m_models;
};

TEST_F(EbyTransformationModels, twoDeferredLengthModels_showOnePendingValue_beforeApply)
{
    selectSquare();
    CModelDesignTransformation* const first = model(22, false);
    CModelDesignTransformation* const second = model(22, false);
    CNotes notes;
    // The observer sits on the second model while the value is set on the first, so a count of one
    // proves that the change reaches the other models of the kind.
    ui([&] { second->addObserver(&notes); });
    EXPECT_EQ(text(first), "8.0 mm");
    set(first, 3.5F);
    EXPECT_EQ(text(first), "3.5 mm");
    EXPECT_EQ(text(second), "3.5 mm");
    EXPECT_FLOAT_EQ(value(second), 3.5F);
    EXPECT_EQ(notes.count, 1);
    // The pending value belongs to the kind, but the modified mark belongs to the model that was
    // set. That is why the second model shows 3.5 mm and still counts as unmodified.
    EXPECT_TRUE(first->isModified());
    EXPECT_FALSE(second->isModified());
    // Nothing reached the design.
    EXPECT_FLOAT_EQ(settings().splitLength, 8.0F);
    // `notes` lives on the stack and the model lives until `TearDown`, so the observer must be
    // taken off before the test body ends.
    ui([&] { second->removeObserver(&notes); });
}

TEST_F(EbyTransformationModels, applyZero_discardsEveryPendingValue_andTransformsNothing)
{
    selectSquare();
    CModelDesignTransformation* const length = model(22, false);
    CModelDesignTransformation* const density = model(23, false);
    set(length, 3.5F);
    set(density, 150.0F);
    apply(0);
    EXPECT_EQ(text(length), "8.0 mm");
    EXPECT_EQ(text(density), "100 %");
    // The pending value is asked for by kind, without a model. After the discard it is the
    // design's 8.0 again and not the 3.5 that was set.
    EXPECT_FLOAT_EQ(CModelDesignTransformation::pendingValue(22), 8.0F);
    EXPECT_FLOAT_EQ(settings().splitLength, 8.0F);
    EXPECT_FLOAT_EQ(settings().densityFactor, 1.0F);
    // Flag 0 leaves the marks: only applying clears them.
    EXPECT_TRUE(length->isModified());
}

TEST_F(EbyTransformationModels, applyOne_transformsTheChangedKindsOnly_andClearsEveryMark)
{
    selectSquare();
    CModelDesignTransformation* const length = model(22, false);
    CModelDesignTransformation* const density = model(23, false);
    CModelDesignTransformation* const split = model(21, false);
    set(length, 3.5F);
    set(density, 150.0F);
    // Set to what the design has already: nothing to do for that kind.
    set(split, 0.0F);
    // Taken before the apply, so the comparison at the end covers just what the apply records.
    const std::int32_t undoBefore = undoCount();
    apply(1);
    EXPECT_FLOAT_EQ(settings().splitLength, 3.5F);
    // The first kind's own design notification did not reset the density's pending value.
    EXPECT_FLOAT_EQ(settings().densityFactor, 1.5F);
    EXPECT_EQ(settings().split, 0);
    EXPECT_EQ(text(length), "3.5 mm");
    EXPECT_EQ(text(density), "150 %");
    // `split` loses its mark too, although its pending value equalled the design's and nothing was
    // transformed for it.
    for (CModelDesignTransformation* each : {length, density, split}) {
        EXPECT_FALSE(each->isModified());
    }
    // The stitch settings are never recorded.
    EXPECT_EQ(undoCount(), undoBefore);
}

TEST_F(EbyTransformationModels, applyOne_withAnUnchangedPendingValue_transformsNothing)
{
    selectSquare();
    // The square starts at 100, so this sets the value it already has. The model is marked as
    // modified all the same, which lets the test tell a cleared mark from one that was never set.
    CModelDesignTransformation* const size = model(8, false);
    set(size, 100.0F);
    ASSERT_TRUE(size->isModified());
    ui([&] {
        // Emptying the log and applying share one job on "UI", so nothing else run on that thread
        // can add lines between them.
        m_log.take();
        runApply(1);
    });
    // Only the refresh of the models: no change of the designs.
    EXPECT_TRUE(m_log.take().empty());
    EXPECT_FALSE(size->isModified());
    EXPECT_EQ(undoCount(), 0);
}

TEST_F(EbyTransformationModels, percentKind_showsAndTakesPercent_whileTheDesignKeepsAFraction)
{
    selectSquare();
    // `transformDesign` takes the fraction: 0.25 here is what the models show as 25 %.
    ui([this] { m_design->transformDesign(23, 0.25F, 0.0F, false); });
    CModelDesignTransformation* const live = model(23, true);
    CModelDesignTransformation* const deferred = model(23, false);
    EXPECT_FLOAT_EQ(value(live), 25.0F);
    EXPECT_EQ(text(live), "25 %");
    EXPECT_EQ(text(deferred), "25 %");
    set(deferred, 150.0F);
    // The model takes 150 and divides by 100, so the kind holds 1.5, and `value` turns it back
    // into 150. The design stays at 0.25, as nothing has been applied.
    EXPECT_FLOAT_EQ(CModelDesignTransformation::pendingValue(23), 1.5F);
    EXPECT_FLOAT_EQ(value(deferred), 150.0F);
    EXPECT_FLOAT_EQ(settings().densityFactor, 0.25F);
}

TEST_F(EbyTransformationModels, textsByKind_andZeroForTheKindsWithoutARecordValue)
{
    selectSquare();
    struct SCase {
        std::int32_t kind;
        const char* text;
    };
    // Kinds 0 and 2 read 200 because the box starts at 100 and is 200 wide: 100 + 200 / 2. With
    // nothing pending, a deferred model must show the same text as a live one, so both are checked
    // for each row.
    for (const SCase& c : {SCase{0, "200"}, SCase{2, "200"}, SCase{4, "0"}, SCase{5, "0"}, SCase{7, "0"},
                           SCase{8, "100"}, SCase{12, "0"}, SCase{15, "0"}, SCase{16, "0"}, SCase{18, "0"},
                           SCase{19, "0"}, SCase{20, "0"}, SCase{22, "8.0 mm"}, SCase{23, "100 %"}}) {
        SCOPED_TRACE(c.kind);
        EXPECT_EQ(text(model(c.kind, true)), c.text);
        EXPECT_EQ(text(model(c.kind, false)), c.text);
    }
}

TEST_F(EbyTransformationModels, limitsAndReferenceValues_byKind_andValuesSetAreHeldWithinThem)
{
    struct SCase {
        std::int32_t kind;
        float lower;
        float upper;
        float reference;
    };
    // The limits are in the unit the model shows: kind 23 runs from 25 to 300 percent, although
    // its pending value is a fraction. Kinds 4 and 19 have a range of zero width.
    for (const SCase& c : {SCase{0, -100000, 100000, 0}, SCase{3, -100000, 100000, 0}, SCase{6, -360, 360, 0},
                           SCase{9, 0.1F, 1000, 100}, SCase{13, 0.1F, 1000, 100}, SCase{17, 0, 1, 0},
                           SCase{21, 0, 1, 0}, SCase{22, 0.5F, 12.7F, 8}, SCase{23, 25, 300, 100},
                           SCase{24, -100, 100, 0}, SCase{27, 0, 500, 0}, SCase{4, 0, 0, 0}, SCase{19, 0, 0, 0}}) {
        SCOPED_TRACE(c.kind);
        CModelDesignTransformation* const made = model(c.kind, false);
        ui([&] {
            EXPECT_FLOAT_EQ(made->minimum(), c.lower);
            EXPECT_FLOAT_EQ(made->maximum(), c.upper);
            EXPECT_FLOAT_EQ(made->defaultValue(), c.reference);
        });
    }
    selectSquare();
    CModelDesignTransformation* const size = model(8, true);
    set(size, 5000.0F);
    EXPECT_FLOAT_EQ(value(size), 1000.0F);
    CModelDesignTransformation* const length = model(22, false);
    set(length, 0.1F);
    // The deferred value is brought up to the lower limit when it is set, so the pending value
    // never holds the 0.1, even before an apply.
    EXPECT_FLOAT_EQ(CModelDesignTransformation::pendingValue(22), 0.5F);
}

TEST_F(EbyTransformationModels, liveModel_movesTheSelectedDesignAtOnce_asOneUndoStep)
{
    selectSquare();
    CModelDesignTransformation* const x = model(0, true);
    CNotes notes;
    ui([&] { x->addObserver(&notes); });
    set(x, 250.0F);
    // The box is 200 wide, so a centre at 250 puts its left edge at 250 - 100 = 150.
    EXPECT_EQ(text(x), "250");
    // The position is the centre of the box, from the hoop centre.
    EXPECT_EQ(boxOf(m_square).getLeft(), 150.0F);
    EXPECT_EQ(undoCount(), 1);
    // One set may notify a live model more than once, so the test asks for at least one
    // notification and not an exact count.
    EXPECT_GE(notes.count, 1);
    ui([&] { x->removeObserver(&notes); });
}

TEST_F(EbyTransformationModels, enabledAndSelected_followTheDesignsAndTheReferenceValue)
{
    CModelDesignTransformation* const size = model(8, true);
    // The model is called directly inside a single `ui` job, because the `value` and `set` helpers
    // would each start a job of their own.
    ui([&] {
        EXPECT_TRUE(size->isEnabled());
        // Selected means that the value differs from the reference value, which is 100 for this
        // kind: 100 gives false and 120 gives true. Without a design the model is neither enabled
        // nor selected.
        EXPECT_FALSE(size->isSelected());
        size->setValue(120.0F);
        EXPECT_TRUE(size->isSelected());
        m_design->removeAllDesigns();
        EXPECT_FALSE(size->isEnabled());
        EXPECT_FALSE(size->isSelected());
    });
}

TEST_F(EbyTransformationModels, aModelGone_leavesTheListAndTheCombinedDesignsObservers)
{
    CModelDesignTransformation* made = model(5, true);
    ui([&] {
        EXPECT_TRUE(m_design->hasDesignObserver(made));
        // A count of one also shows that no model of an earlier test is left in the shared list.
        EXPECT_EQ(CModelDesignTransformation::models().size(), 1U);
        // The list is emptied before the release, so `TearDown` does not release the model again.
        // This release gives up the test's last reference.
        m_models.clear();
        made->release();
        EXPECT_TRUE(CModelDesignTransformation::models().empty());
    });
    EXPECT_TRUE(assertions().empty());
}

}  // namespace
}  // namespace ebycombitest
