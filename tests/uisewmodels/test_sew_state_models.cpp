// The sewing-state models: the lower bobbin's fill level and warning, the "modified" mark of the stitch attributes and whether the pattern left its beginning.
#include "UiParamsFixture.h"

#include "UIM43/shared/CUIModelLowerBobbinFillLevel.h"
#include "UIM43/shared/CUISewModelAttributesChangedModernStyle.h"
#include "UIM43/shared/CUISewModelPatternNotAtBegin.h"

#include "MACI/CMsgMACSystemModeChanged.h"
#include "USSI/CMsgUSSSet.h"

namespace uiparamstest {
namespace {

using UIM43::CUIModelLowerBobbinFillLevel;
using UIM43::CUISewModelAttributesChangedModernStyle;
using UIM43::CUISewModelPatternNotAtBegin;

// The three models are singletons, so everything a test publishes works on one shared instance of
// each. Tests change parameters through publish or send a message, then read the models inside
// ui().
class UiSewStateModels : public UiParamsFixture {
protected:
    void TearDown() override
    {
        // The instances have to go after every test, or the next one would start with the levels,
        // marks and observers left in them. They are destroyed inside ui(), where the tests also
        // use them.
        ui([] {
            CUIModelLowerBobbinFillLevel::destroyInstance();
            CUISewModelAttributesChangedModernStyle::destroyInstance();
            CUISewModelPatternNotAtBegin::destroyInstance();
        });
        // The current system mode is static as well: the sub-mode test ends with sub-mode 107,
        // which would otherwise still be current for the next test.
        MACI::CMsgMACSystemModeChanged::resetCurrentSystemMode();
        UiParamsFixture::TearDown();
    }
    // A parameter whose DEFAULT is `standard` and whose TEMP is `current`.
    template <typename T> void publishChanged(std::int32_t id, T standard, T current)
    {
        auto* parameter = new PARI::CParameter(static_cast<std::uint16_t>(id), new PARI::CVariant(standard));
        // Both values are in place before the parameter is published, so a model never sees it
        // with the standard alone.
        parameter->setValue(new PARI::CVariant(current));
        publish(parameter);
    }
    bool modified()
    {
        bool selected = false;
        // The answer leaves the callback through a captured local, which relies on ui() returning
        // only after the callback has run.
        ui([&] { selected = CUISewModelAttributesChangedModernStyle::getInstance()->isSelected(); });
        return selected;
    }
    bool notAtBegin()
    {
        bool visible = false;
        ui([&] { visible = CUISewModelPatternNotAtBegin::getInstance()->isVisible(); });
        return visible;
    }
};

TEST_F(UiSewStateModels, bobbinLevel_textGaugeAndWarning)
{
    struct SCase {
        float level;
        const char* text;
        float gauge;
        bool warning;
    };
    // The rows sit on both sides of each step. The text drops the fraction while the gauge does
    // not: 12.0 and 12.5 both read "12%", but the gauge goes from 2 to 1. From 19 on the gauge is
    // 0 and the warning ends.
    const SCase cases[] = {
        {8.0f, "<8%", 3.0f, true},  {9.0f, "9%", 2.0f, true},    {12.0f, "12%", 2.0f, true}, {12.5f, "12%", 1.0f, true},
        {18.0f, "18%", 1.0f, true}, {19.0f, "19%", 0.0f, false}, {0.0f, "<8%", 3.0f, true},
    };
    CObserver observer;
    ui([&] { CUIModelLowerBobbinFillLevel::getInstance()->addObserver(&observer); });
    for (const SCase& one : cases) {
        SCOPED_TRACE(one.level);
        publish(CUIModelLowerBobbinFillLevel::kFillLevelId, one.level);
        ui([&] {
            CUIModelLowerBobbinFillLevel* const model = CUIModelLowerBobbinFillLevel::getInstance();
            EXPECT_STREQ(model->textProvider()->text(), one.text);
            EXPECT_EQ(model->value(), one.gauge);
            EXPECT_EQ(model->isSelected(), one.warning);
        });
    }
    // The observer is a local, while the model lives on until TearDown, so it must be taken off
    // before the test returns.
    ui([&] { CUIModelLowerBobbinFillLevel::getInstance()->removeObserver(&observer); });
    // One change for each of the seven levels, including 12.0 to 12.5, where the text stays the
    // same.
    EXPECT_EQ(observer.changes, 7);
}

TEST_F(UiSewStateModels, bobbinLevel_unknownIsFull_monitorOffOrThreadlessNeverWarns)
{
    // No level has been published yet, and the model then reports a full bobbin instead of an
    // empty one.
    ui([] {
        CUIModelLowerBobbinFillLevel* const model = CUIModelLowerBobbinFillLevel::getInstance();
        EXPECT_STREQ(model->textProvider()->text(), "100%");
        EXPECT_EQ(model->value(), 0.0f);
        EXPECT_FALSE(model->isSelected());
    });
    publish(CUIModelLowerBobbinFillLevel::kFillLevelId, 5.0f);
    // The level stays at 5 from here on. Each later answer comes from the two switches alone, so
    // the warning must return without a new level when the monitor is switched on again.
    publish(CUIModelLowerBobbinFillLevel::kThreadMonitorId, false);
    ui([] { EXPECT_FALSE(CUIModelLowerBobbinFillLevel::getInstance()->isSelected()); });
    publish(CUIModelLowerBobbinFillLevel::kThreadMonitorId, true);
    ui([] { EXPECT_TRUE(CUIModelLowerBobbinFillLevel::getInstance()->isSelected()); });
    publish(CUIModelLowerBobbinFillLevel::kThreadlessStitchingId, true);
    ui([] { EXPECT_FALSE(CUIModelLowerBobbinFillLevel::getInstance()->isSelected()); });
}

TEST_F(UiSewStateModels, attributes_balanceCountsFromATenThousandth)
{
    constexpr std::int32_t kBalanceX = 12;
    EXPECT_FALSE(modified());
    // A difference of 0.00005 lies below the limit and 0.0002 above it. Both are far larger than
    // the rounding of a float near 0.5, so the sums keep them.
    publishChanged(kBalanceX, 0.5f, 0.5f + 0.00005f);
    EXPECT_FALSE(modified());
    publishChanged(kBalanceX, 0.5f, 0.5f + 0.0002f);
    EXPECT_TRUE(modified());
}

TEST_F(UiSewStateModels, attributes_securingStitchesDoNotCountInTheStitchRegulatorSubModes)
{
    constexpr std::int32_t kSecuring = 56;
    publishChanged(kSecuring, false, true);
    struct SCase {
        std::int32_t subMode;
        bool modified;
    };
    // The changed parameter is published once and only the sub-mode varies. The mark goes at 5 and
    // must come back at 107 by itself.
    for (const SCase& one : {SCase{0, true}, SCase{5, false}, SCase{6, false}, SCase{107, true}}) {
        SCOPED_TRACE(one.subMode);
        MACI::CMsgMACSystemModeChanged::CMsgMACSystemModeChangedSender().sendMsgMACSystemModeChanged(0, one.subMode);
        settle();
        EXPECT_EQ(modified(), one.modified);
    }
}

TEST_F(UiSewStateModels, attributes_repeatCountsByCombinationMode_userSettingsOnlyForSinglePatterns)
{
    constexpr std::int32_t kCombination = CUISewModelAttributesChangedModernStyle::kModeIsCombinationId;
    // The combination mode is still unknown here, and parameter 23 does not count until the mode
    // is known to be off.
    publishChanged(23, std::int32_t{1}, std::int32_t{3});
    EXPECT_FALSE(modified());
    publish(kCombination, false);
    EXPECT_TRUE(modified());
    publish(kCombination, true);
    EXPECT_FALSE(modified());
    publishChanged(22, std::int32_t{1}, std::int32_t{2});
    EXPECT_TRUE(modified());
    // A plain value replaces the changed parameter, so 22 no longer counts and 585 is the only new
    // candidate in the next check.
    publish(22, std::int32_t{1});
    publish(585, true);
    EXPECT_FALSE(modified());
    publish(kCombination, false);
    // Parameter 23 still holds 3 against 1 and would count again in single mode. It is put back
    // first, so that the mark can only come from 585.
    publish(23, std::int32_t{1});
    EXPECT_TRUE(modified());
}

TEST_F(UiSewStateModels, patternPosition_byModeScaleAndActionLimit)
{
    struct SCase {
        const char* what;
        bool combination;
        float scaleX;
        std::int32_t actionLimit;
        PARI::CVariant::LongVector position;
        bool away;
    };
    // Single mode ignores the first entry of the position, as {4, 0, 0} shows; combination mode
    // counts it when above 0, but not -1. Unscaled, the action index 3 counts with a limit of 5
    // and not with 1. A vector of two entries never counts as away, even {5, 5}.
    const SCase cases[] = {
        {"single, narrow, short actions: at the beginning", false, 0.0f, 1, {0, 0, 3}, false},
        {"single, narrow, long actions", false, 0.0f, 5, {0, 0, 3}, true},
        {"single, narrow, a segment in", false, 0.0f, 1, {0, 2, 0}, true},
        {"single, scaled", false, 1.0f, 1, {0, 0, 3}, true},
        {"single, scaled, only the pattern", false, 1.0f, 1, {4, 0, 0}, false},
        {"combination, another pattern", true, 0.0f, 1, {1, 0, 0}, true},
        {"combination, start", true, 0.0f, 1, {-1, 0, 0}, false},
        {"short vector", true, 0.0f, 1, {5, 5}, false},
    };
    for (const SCase& one : cases) {
        SCOPED_TRACE(one.what);
        publish(CUISewModelPatternNotAtBegin::kModeIsCombinationId, one.combination);
        publish(CUISewModelPatternNotAtBegin::kScaleXId, one.scaleX);
        // The limit travels as the last of the three variants while the value itself stays 0. The
        // first two rows differ in nothing else.
        publish(new PARI::CParameter(CUISewModelPatternNotAtBegin::kElementActionIndexId,
                                     new PARI::CVariant(std::int32_t{0}), new PARI::CVariant(std::int32_t{0}),
                                     new PARI::CVariant(one.actionLimit)));
        publish(CUISewModelPatternNotAtBegin::kElementPointerIndexId, one.position);
        EXPECT_EQ(notAtBegin(), one.away);
    }
}

TEST_F(UiSewStateModels, patternPosition_hiddenWhileTheSafetyCircuitIsActive_unknownPositionShows)
{
    // No position has been published, and the model shows itself in that case.
    EXPECT_TRUE(notAtBegin());
    CObserver observer;
    ui([&] { CUISewModelPatternNotAtBegin::getInstance()->addObserver(&observer); });
    USSI::CMsgUSSSet::CMsgUSSSetSender().sendMsgUSSSet(true);
    settle();
    EXPECT_FALSE(notAtBegin());
    USSI::CMsgUSSSet::CMsgUSSSetSender().sendMsgUSSSet(false);
    settle();
    EXPECT_TRUE(notAtBegin());
    ui([&] { CUISewModelPatternNotAtBegin::getInstance()->removeObserver(&observer); });
    // The observer joined when the model was already visible, so it sees one change for hiding and
    // one for showing again.
    EXPECT_EQ(observer.changes, 2);
}

}  // namespace
}  // namespace uiparamstest
