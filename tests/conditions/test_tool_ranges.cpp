// Sewing-tool ranges: where the needle may penetrate and where the needle bar may stand, and `AdequateSewingTool`.
#include "ConditionsFixture.h"

#include "CCV/CCCVSewingToolHandler.h"
#include "CCVI/ConditionItems.h"
#include "PARI/CCurrentValueTable.h"
#include "PARI/CVariant.h"

#include <gtest/gtest.h>

namespace ccvtest {
namespace {

using Doubles = std::vector<double>;

// Parameter ids, used both to broadcast the tool data and to look up the results. The first five
// are fed in by the tests; kPenetration, kNeedleBar and kNeedleBarBarrier are read back.
constexpr std::int32_t kStitchPlateRange = 349;
constexpr std::int32_t kPresserFootRange = 359;
constexpr std::int32_t kNeedleRange = 330;
constexpr std::int32_t kPresserFootBarrier = 514;
constexpr std::int32_t kNeedleName = 534;
constexpr std::int32_t kPenetration = 360;
constexpr std::int32_t kNeedleBar = 373;
constexpr std::int32_t kNeedleBarBarrier = 515;

class ToolRanges : public ConditionsFixture {
protected:
    void SetUp() override
    {
        // The base comes first, since the handler is made on m_ccvThread; TearDown goes the other
        // way round and destroys the handler on the same thread.
        ConditionsFixture::SetUp();
        m_handler = makeOn<CCV::CCCVSewingToolHandler>(m_ccvThread);
    }
    void TearDown() override
    {
        destroyOn(m_ccvThread, m_handler);
        ConditionsFixture::TearDown();
    }

    void set(std::int32_t id, const Doubles& values) { broadcast(id, new PARI::CVariant(values)); }
    // "none" when the id was never broadcast, "no value" when it was without one.
    static std::string valueOf(std::int32_t id)
    {
        const PARI::CParameterRef parameter = PARI::getParameter(id);
        if (parameter.isNull()) {
            return "none";
        }
        const PARI::CVariant* value = parameter->getValue();
        if (value == nullptr || value->isNull()) {
            return "no value";
        }
        std::string text;
        for (const double entry : value->getDoubleVector()) {
            // to_string writes six decimals; the text is cut one digit after the point, not
            // rounded, so -2.500000 becomes "-2.5". Entries are parted by one blank, and an empty
            // vector ends up as "()".
            text += (text.empty() ? "" : " ") + std::to_string(entry).substr(0, std::to_string(entry).find('.') + 2);
        }
        return "(" + text + ")";
    }

    std::unique_ptr<CCV::CCCVSewingToolHandler> m_handler;
};

// The cases fill this by position, so the order of the fields matters. Ranges are flat lists of
// lower and upper ends: {-6, -1, 1, 6} is -6 to -1 and 1 to 6.
struct SRangeCase {
    Doubles stitchPlate;
    Doubles presserFoot;
    Doubles needle;
    const char* needleName;
    const char* penetration;
    const char* needleBar;
    bool adequate;
};

// Penetration is where stitch plate and presser foot overlap: -6..6 and -3..3 give -3..3. The
// needle's own extent then narrows the bar: with -0.5..0.5 it may stand from -2.5 to 2.5. A needle
// of -4..4 does not fit into -3..3, which leaves an empty range and an inadequate tool. For
// "PUNCH" the bar stays at 0.
TEST_F(ToolRanges, penetrationAndNeedleBarRanges_fromTheFittedTools)
{
    const SRangeCase cases[] = {
        {{-6, 6}, {-3, 3}, {-0.5, 0.5}, "70", "(-3.0 3.0)", "(-2.5 2.5)", true},
        {{-6, 6}, {-3, 3}, {-4, 4}, "70", "(-3.0 3.0)", "()", false},
        {{-6, 6}, {-3, 3}, {-0.5, 0.5}, "PUNCH", "(-3.0 3.0)", "(0.0 0.0)", true},
        {{-6, -1, 1, 6}, {-3, 3}, {-0.5, 0.5}, "70", "(-3.0 -1.0 1.0 3.0)", "(-2.5 -1.5 1.5 2.5)", true},
        {{0, 2}, {2, 4}, {0, 0}, "70", "(2.0 2.0)", "(2.0 2.0)", true},
        // A needle of two ranges inside the penetration may still stand at 0.
        {{-3, -1.5, 1.5, 3}, {-3, 3}, {-2.5, -2, 2, 2.5}, "70", "(-3.0 -1.5 1.5 3.0)", "(0.0 0.0)", true},
    };
    // The cases share one handler and follow each other without a reset. The name goes out first
    // because a name alone does not recompute; it has to be in place when the ranges arrive.
    for (const SRangeCase& entry : cases) {
        broadcast(kNeedleName, new PARI::CVariant(entry.needleName));
        set(kStitchPlateRange, entry.stitchPlate);
        set(kPresserFootRange, entry.presserFoot);
        set(kNeedleRange, entry.needle);
        // Several cases share the same penetration text, so the expected needle bar range is
        // printed to tell them apart.
        EXPECT_EQ(valueOf(kPenetration), entry.penetration) << entry.needleBar;
        EXPECT_EQ(valueOf(kNeedleBar), entry.needleBar);
        EXPECT_EQ(CCVI::CMsgCCVConditionItemStateChanged::isItemFulfilled(CCVI::kAdequateSewingTool), entry.adequate)
            << entry.needleBar;
    }
}

TEST_F(ToolRanges, withoutPresserFootRange_nothingIsSent_andANameAloneDoesNotRecompute)
{
    set(kStitchPlateRange, {-6, 6});
    set(kNeedleRange, {-0.5, 0.5});
    // Two of the three ranges are not enough: "none" proves that the ids were not even broadcast
    // without a value.
    EXPECT_EQ(valueOf(kPenetration), "none");
    EXPECT_EQ(valueOf(kNeedleBar), "none");

    set(kPresserFootRange, {-3, 3});
    EXPECT_EQ(valueOf(kNeedleBar), "(-2.5 2.5)");
    // Unlike "none", this shows that the barrier was broadcast, but empty, as no presser foot
    // barrier has been given yet.
    EXPECT_EQ(valueOf(kNeedleBarBarrier), "no value");
    broadcast(kNeedleName, new PARI::CVariant("PUNCH"));
    // The new name is noted without a new result; it takes effect with the next range, here the
    // barrier, which moves the bar to 0.
    EXPECT_EQ(valueOf(kNeedleBar), "(-2.5 2.5)");
    set(kPresserFootBarrier, {-1, 1});
    EXPECT_EQ(valueOf(kNeedleBar), "(0.0 0.0)");
    EXPECT_EQ(valueOf(kNeedleBarBarrier), "(-1.0 1.0)");
}

TEST_F(ToolRanges, aNeedleRangeOfOneValue_givesNoNeedleBarRange_withAnErrorLine)
{
    set(kStitchPlateRange, {-6, 6});
    set(kPresserFootRange, {-3, 3});
    set(kNeedleRange, {0.5});
    // The id is broadcast without a value, which also differs from the "()" of a needle that is
    // merely too wide.
    EXPECT_EQ(valueOf(kNeedleBar), "no value");
    EXPECT_FALSE(CCVI::CMsgCCVConditionItemStateChanged::isItemFulfilled(CCVI::kAdequateSewingTool));
    m_trace += takeTrace();
    EXPECT_EQ(countTraceLines("VXK_NEEDLE_WIDTH_RANGE holds fewer than two values"), 1U);
}

}  // namespace
}  // namespace ccvtest
