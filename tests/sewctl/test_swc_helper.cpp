// The sewing controller's utility: parameter arithmetic, ranges over patterns, axis resolution and text lists.
#include "SWC/CSWCHelper.h"
#include "USP/CUniversalSewingProcessor.h"

#include "PARI/CVariant.h"
#include "TCSI/CTraceChannelRegistry.h"
#include "support/CConsoleTraceTest.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

using PARI::CParameter;
using PARI::CParameterRef;
using PARI::CVariant;
using SWC::CSWCHelper;

// The ids the tests use as keys into the processor's table; each has to equal the id the helper
// asks for, or the lookup ends in a null reference.
constexpr std::int32_t kPatternScaleX = 6;
constexpr std::int32_t kPatternType = 59;
// The trace expected for equal step counts names this id SEW_MACHINE_RANGE_X.
constexpr std::int32_t kMachineRangeX = 196;
constexpr std::int32_t kScaleX = 215;
constexpr std::int32_t kPresserFootRecommendation = 217;
constexpr std::int32_t kPresserFootAlternatives = 218;
constexpr std::int32_t kPresserFootPressure = 316;
constexpr std::int32_t kDedicatedPresserFootPressure = 519;

// Puts the value into the DEFAULT layer only, so USER stays empty until a test sets it; the
// pressure test depends on that. The limits come after the value, minimum first.
CParameterRef makeFloat(std::int32_t id, float value, float min, float max)
{
    // The ids used here fit into 16 bits; a larger one would be cut by the cast and stored under
    // another id.
    return CParameterRef(
        new CParameter(static_cast<std::uint16_t>(id), new CVariant(value), new CVariant(min), new CVariant(max)));
}

// Dereferences both the parameter and its value, so a test that may get a null result has to
// assert on isNull first.
double valueOf(const CParameterRef& parameter)
{
    return parameter->getValue()->getDouble();
}

// A processor whose combination is a table of parameters by (id, pattern);
// pattern -1 is the combination. It records the ranges and values written.
class CTablesProcessor : public USP::CUniversalSewingProcessor {
public:
    // Segment and action are ignored, so one entry answers for a whole pattern.
    CParameterRef getControlLinkParameter(std::int32_t paramId, std::int32_t pattern, std::int32_t /*segment*/,
                                          std::int32_t /*action*/) override
    {
        // An id that was not placed gives a null reference rather than an error, which is how the
        // tests stage a missing parameter.
        const auto found = parameters.find({paramId, pattern});
        return found == parameters.end() ? CParameterRef() : found->second;
    }
    // Supplies the counts for functions that go over the patterns. A test sets patterns to the
    // number it placed; left at 0 there is nothing to go over.
    void getActualPositionValidated(std::int32_t& patternCount, std::int32_t& segments, std::int32_t& actions) override
    {
        patternCount = patterns;
        segments = 1;
        actions = actionCount;
    }
    void getActualPosition(std::int32_t& pattern, std::int32_t& segment, std::int32_t& action) override
    {
        pattern = currentPattern;
        segment = 0;
        action = 0;
    }
    // Only records the write: the table stays as it was, so reading the parameter back afterwards
    // does not show the new range.
    bool setControlLinkRange(const CParameterRef& parameter, const USPI::CElementAddress* position,
                             bool notifyObservers, bool notifyElements, bool forced) override
    {
        // Folds four arguments into one flag, true only for a write to no particular position,
        // with both notifications and not forced.
        written.push_back({"range", parameter, position == nullptr && notifyObservers && notifyElements && !forced});
        return true;
    }
    bool setControlLinkValue(const CParameterRef& parameter, const USPI::CElementAddress* position,
                             bool notifyObservers, bool notifyElements, bool forced, std::int32_t layer) override
    {
        // A value write also has to name layer 2 to count as usual.
        written.push_back(
            {"value", parameter, position == nullptr && notifyObservers && notifyElements && !forced && layer == 2});
        return true;
    }

    // Describes one pattern by its type and at most one further parameter, stored under that
    // parameter's own id. A second call with another id adds to the pattern, with the same id it
    // replaces the entry.
    void setPattern(std::int32_t pattern, std::int32_t type, CParameterRef parameter)
    {
        parameters[{kPatternType, pattern}] =
            CParameterRef(new CParameter(kPatternType, new CVariant(static_cast<std::int32_t>(type))));
        // Without a parameter the pattern has a type and nothing else.
        if (!parameter.isNull()) {
            parameters[{parameter->getId(), pattern}] = parameter;
        }
    }

    // One recorded write. It keeps the parameter reference, so a test can look at value and limits
    // after the setter has returned.
    struct SWrite {
        std::string kind;
        CParameterRef parameter;
        bool usualArguments;
    };

    // Keyed by id first and pattern second, the same order as in the lookup.
    std::map<std::pair<std::int32_t, std::int32_t>, CParameterRef> parameters;
    std::vector<SWrite> written;
    // Not derived from the table: placing patterns without raising this count leaves them unseen
    // by a loop over the count.
    std::int32_t patterns{0};
    std::int32_t actionCount{0};
    std::int32_t currentPattern{0};
};

// Gives the helper a fresh processor for each test. The helper is used through static calls, so
// the pointer it is given would outlast the test unless it were taken back.
class SwcHelperTest : public testsupport::CConsoleTraceTest {
protected:
    void SetUp() override
    {
        CConsoleTraceTest::SetUp();
        // The warnings checked here are written at the channels' own levels.
        TCSI::CTraceChannelRegistry::resetTraceLevels();
        m_processor = std::make_unique<CTablesProcessor>();
        // The helper gets a raw pointer; the fixture keeps the ownership.
        CSWCHelper::setProcessor(m_processor.get());
    }
    void TearDown() override
    {
        // Has to come before the reset, otherwise the helper would hold a pointer to a destroyed
        // processor.
        CSWCHelper::setProcessor(nullptr);
        m_processor.reset();
        CConsoleTraceTest::TearDown();
    }

    std::unique_ptr<CTablesProcessor> m_processor;
};

// The value is divided by the step, rounded and multiplied back: 1.26 / 0.5 = 2.52 becomes 3 and
// gives 1.5, while 1.24 / 0.5 = 2.48 becomes 2 and gives 1.0.
TEST_F(SwcHelperTest, snapToResolution_roundsHalvesAwayFromZeroInEveryLayer)
{
    // 0.75 and 0.5 are exact in binary, so 1.5 steps is a true tie: it goes to 2 steps, and -1.5
    // to -2. The last case is already on the grid, at two steps of a third, and has to stay there.
    const std::tuple<float, double, double> cases[] = {
        {1.26F, 0.5, 1.5}, {-1.26F, 0.5, -1.5}, {1.24F, 0.5, 1.0},
        {0.75F, 0.5, 1.0}, {-0.75F, 0.5, -1.0}, {2.0F / 3.0F, 1.0 / 3.0, 0.6667},
    };
    for (const auto& [value, step, expected] : cases) {
        CParameterRef parameter(new CParameter(kScaleX, new CVariant(value)));
        // Each layer gets a variant of its own, so a layer that was skipped would still show the
        // unrounded number.
        parameter->setUserValue(new CVariant(value));
        parameter->setValue(new CVariant(value));
        CSWCHelper::snapToResolution(parameter, step);
        for (const PARI::EParamLayer layer : {PARI::kLayerDefault, PARI::kLayerUser, PARI::kLayerTemp}) {
            EXPECT_NEAR(parameter->getValue(layer, false)->getDouble(), expected, 1e-4)
                << value << " step " << step << " layer " << layer;
        }
    }
}

// The second argument is a number of divisions per unit, not a step: 4 means steps of 0.25, so
// 1.26 is 5.04 divisions, rounded to 5, which is 1.25. Zero divisions would give no step at all.
TEST_F(SwcHelperTest, snapToDivisions_withoutDivisionsAssertsAndLeavesTheParameter)
{
    CParameterRef parameter(new CParameter(kScaleX, new CVariant(1.26F)));
    CSWCHelper::snapToDivisions(parameter, 0);
    // Stops the test when nothing was asserted, because front() on an empty list is undefined.
    ASSERT_EQ(assertions().size(), 1U);
    EXPECT_EQ(assertions().front().first, "CSWCHelper");
    EXPECT_EQ(assertions().front().second, 885);
    // Removes the expected assertion before the next call, which has to work without one.
    assertions().clear();
    EXPECT_FLOAT_EQ(parameter->getValue()->getFloat(), 1.26F);
    CSWCHelper::snapToDivisions(parameter, 4);
    EXPECT_NEAR(valueOf(parameter), 1.25, 1e-6);
}

// The sum is held to p's limits of -10 and 10: 8 + 7 = 15 becomes 10 and -15 becomes -10. The
// limits of q, -100 and 100, would have let both through.
TEST_F(SwcHelperTest, addParameterValues_staysWithinTheFirstParametersLimits)
{
    struct SCase {
        float p;
        float q;
        // Restricts p alone: q's 3.0 is in its DEFAULT layer too and still counts, which gives 0 +
        // 3 = 3.
        bool onlyTemp;
        double expected;
    };
    const SCase cases[] = {
        {2.0F, 3.0F, false, 5.0},
        {8.0F, 7.0F, false, 10.0},
        {-8.0F, -7.0F, false, -10.0},
        {2.0F, 3.0F, true, 3.0},
    };
    for (const SCase& c : cases) {
        CParameterRef p = makeFloat(kScaleX, c.p, -10.0F, 10.0F);
        const CParameterRef q = makeFloat(kScaleX, c.q, -100.0F, 100.0F);
        CParameterRef result;
        // p's value is in its DEFAULT layer: with only TEMP it counts 0.
        CSWCHelper::addParameterValues(result, p, q, c.onlyTemp);
        // A null result would be dereferenced by valueOf, so this one has to stop the test.
        ASSERT_FALSE(result.isNull());
        EXPECT_NEAR(valueOf(result), c.expected, 1e-6) << c.p << " + " << c.q;
        EXPECT_NEAR(valueOf(p), c.p, 1e-6) << "p is left alone";
    }
}

TEST_F(SwcHelperTest, addParameterValues_ofDifferentIdsAssertsWithANullResult)
{
    // Starts with a parameter in it, so the null found afterwards shows that the function cleared
    // the result.
    CParameterRef result = makeFloat(kScaleX, 1.0F, 0.0F, 2.0F);
    // Value and limits are equal on both sides; the ids are the only difference that can be
    // refused.
    CSWCHelper::addParameterValues(result, makeFloat(kScaleX, 1.0F, 0.0F, 2.0F),
                                   makeFloat(kPatternScaleX, 1.0F, 0.0F, 2.0F), false);
    EXPECT_TRUE(result.isNull());
    ASSERT_EQ(assertions().size(), 1U);
    EXPECT_EQ(assertions().front().second, 1340);
    assertions().clear();
}

// Patterns of type 44 are left out. When none remains, the range becomes 0 to 1000 with value 0,
// whatever the parameter held before.
TEST_F(SwcHelperTest, combineScaleRange_overIgnoredPatternsOnlyGivesTheWholeRange)
{
    m_processor->patterns = 2;
    m_processor->setPattern(0, 44, makeFloat(kScaleX, 0.5F, 0.2F, 3.0F));
    m_processor->setPattern(1, 44, makeFloat(kScaleX, 0.7F, 0.1F, 2.0F));
    // The maximum of 5000 and the value 1.0 differ from the expected 1000 and 0, so neither can be
    // a leftover.
    CParameterRef parameter = makeFloat(kScaleX, 1.0F, 0.0F, 5000.0F);
    CSWCHelper::combineScaleRange(parameter);
    EXPECT_NEAR(parameter->getMin()->getDouble(), 0.0, 1e-6);
    EXPECT_NEAR(parameter->getMax()->getDouble(), 1000.0, 1e-6);
    EXPECT_NEAR(valueOf(parameter), 0.0, 1e-6);
}

TEST_F(SwcHelperTest, combineScaleRange_takesTheWidestRangeAndTheLargestValue)
{
    m_processor->patterns = 3;
    m_processor->setPattern(0, 1, makeFloat(kScaleX, 0.5F, 0.2F, 3.0F));
    // Would win all three figures if type 44 were not left out: minimum 0.01, maximum 9 and value
    // 9.
    m_processor->setPattern(1, 44, makeFloat(kScaleX, 9.0F, 0.01F, 9.0F));
    m_processor->setPattern(2, 1, makeFloat(kScaleX, 1.2F, 0.5F, 4.0F));
    CParameterRef parameter = makeFloat(kScaleX, 1.0F, 0.0F, 5000.0F);
    CSWCHelper::combineScaleRange(parameter);
    EXPECT_NEAR(parameter->getMin()->getDouble(), 0.2, 1e-5);
    EXPECT_NEAR(parameter->getMax()->getDouble(), 4.0, 1e-5);
    EXPECT_NEAR(valueOf(parameter), 1.2, 1e-5);
}

// A pattern that carries the pattern scale replaces the range instead of widening it. Pattern 0
// with 0.2 to 3.0 comes first and still leaves no trace in the result.
TEST_F(SwcHelperTest, combineScaleRange_aPatternOfFixedScaleDecidesEvenWhenNotFirst)
{
    m_processor->patterns = 2;
    m_processor->setPattern(0, 1, makeFloat(kScaleX, 0.5F, 0.2F, 3.0F));
    // Minimum, maximum and value are all 1.5, and the combined range closes to that single point.
    m_processor->setPattern(1, 1, makeFloat(kPatternScaleX, 1.5F, 1.5F, 1.5F));
    CParameterRef parameter = makeFloat(kScaleX, 1.0F, 0.0F, 5000.0F);
    CSWCHelper::combineScaleRange(parameter);
    EXPECT_NEAR(parameter->getMin()->getDouble(), 1.5, 1e-6);
    EXPECT_NEAR(parameter->getMax()->getDouble(), 1.5, 1e-6);
    EXPECT_NEAR(valueOf(parameter), 1.5, 1e-6);
}

TEST_F(SwcHelperTest, maxOverPatterns_leavesOutIgnoredPatterns)
{
    m_processor->patterns = 3;
    m_processor->setPattern(0, 1, makeFloat(kScaleX, 0.5F, 0.0F, 9.0F));
    // The largest value of the three and inside the limit of 9, so being ignored is the only
    // reason it does not appear in the result.
    m_processor->setPattern(1, 44, makeFloat(kScaleX, 8.0F, 0.0F, 9.0F));
    m_processor->setPattern(2, 1, makeFloat(kScaleX, 2.25F, 0.0F, 9.0F));
    CParameterRef parameter = makeFloat(kScaleX, 0.0F, 0.0F, 9.0F);
    CSWCHelper::maxOverPatterns(parameter);
    EXPECT_NEAR(valueOf(parameter), 2.25, 1e-6);
}

// With 7 and 7 the steps span nothing that the range could be divided by. With -1 and 1 they span
// 2, so the range from -4 to 4 gives 8 / 2 = 4 per step.
TEST_F(SwcHelperTest, setResolutionOfAxis_withEqualStepsWarnsAndUsesMinusOneAndOne)
{
    CSWCHelper::setResolutionOfAxis(-4.0, 4.0, 7, 7, kMachineRangeX);
    const std::string trace = takeTrace();
    EXPECT_NE(trace.find(" invalid Ranges ParamId: SEW_MACHINE_RANGE_X MinSteps = 7 MaxSteps = 7  --> forced to -1, 1"),
              std::string::npos)
        << trace;
    // The write is read through front(), so exactly one must exist before going on.
    ASSERT_EQ(m_processor->written.size(), 1U);
    const auto& write = m_processor->written.front();
    EXPECT_EQ(write.kind, "value");
    EXPECT_TRUE(write.usualArguments);
    EXPECT_NEAR(valueOf(write.parameter), 4.0, 1e-6);
    // The resolution is written with both limits equal to the value, which leaves it no room to
    // move.
    EXPECT_NEAR(write.parameter->getMin()->getDouble(), 4.0, 1e-6);
    EXPECT_NEAR(write.parameter->getMax()->getDouble(), 4.0, 1e-6);
}

// The table is empty here, so the id, the limits and the value of the written parameter all come
// from the setter itself.
TEST_F(SwcHelperTest, rangeSetters_writeTheirRangeIntoTheCombination)
{
    CSWCHelper::setMachineRangeX(-4.5F, 4.5F);
    ASSERT_EQ(m_processor->written.size(), 1U);
    const auto& write = m_processor->written.front();
    EXPECT_EQ(write.kind, "range");
    EXPECT_TRUE(write.usualArguments);
    EXPECT_EQ(write.parameter->getId(), kMachineRangeX);
    EXPECT_NEAR(write.parameter->getMin()->getDouble(), -4.5, 1e-6);
    EXPECT_NEAR(write.parameter->getMax()->getDouble(), 4.5, 1e-6);
    EXPECT_NEAR(valueOf(write.parameter), 0.0, 1e-6);
}

// Three stages: with neither parameter the result is 0.5 and chosen stays null; the dedicated one
// without a USER layer loses to the general 0.25; with that layer it wins with 0.75.
TEST_F(SwcHelperTest, presserFootPressure_prefersTheDedicatedOneWithAUserLayer)
{
    CParameterRef chosen;
    EXPECT_DOUBLE_EQ(CSWCHelper::getPresserFootPressure(chosen), 0.5);
    EXPECT_TRUE(chosen.isNull());
    m_processor->parameters[{kPresserFootPressure, -1}] = makeFloat(kPresserFootPressure, 0.25F, 0.0F, 1.0F);
    const CParameterRef dedicated = makeFloat(kDedicatedPresserFootPressure, 0.75F, 0.0F, 1.0F);
    m_processor->parameters[{kDedicatedPresserFootPressure, -1}] = dedicated;
    EXPECT_DOUBLE_EQ(CSWCHelper::getPresserFootPressure(chosen), 0.25) << "no USER layer";
    // The table shares this parameter, so the change is seen at the next lookup. The number equals
    // the DEFAULT one, so it is the presence of the layer that decides.
    dedicated->setUserValue(new CVariant(0.75F));
    EXPECT_DOUBLE_EQ(CSWCHelper::getPresserFootPressure(chosen), 0.75);
    EXPECT_EQ(chosen->getId(), kDedicatedPresserFootPressure);
}

TEST_F(SwcHelperTest, lmsFoot_isFoundInTheRecommendationOrTheAlternatives)
{
    // With neither parameter in the table the answer is plainly false, without an assertion or a
    // failure.
    EXPECT_FALSE(CSWCHelper::isLmsFootAvailable());
    m_processor->parameters[{kPresserFootAlternatives, -1}] =
        CParameterRef(new CParameter(kPresserFootAlternatives, new CVariant("A1,LMS1")));
    EXPECT_TRUE(CSWCHelper::isLmsFootAvailable());
    // Removes the alternatives, so the second hit can come only from the recommendation.
    m_processor->parameters.clear();
    m_processor->parameters[{kPresserFootRecommendation, -1}] =
        CParameterRef(new CParameter(kPresserFootRecommendation, new CVariant("LMS1")));
    EXPECT_TRUE(CSWCHelper::isLmsFootAvailable());
}

TEST_F(SwcHelperTest, tokenLists)
{
    std::string result;
    // The order follows the first list: c,a as the second list still gives a,c.
    CSWCHelper::intersectTokenLists("a, b,c", "c,a", result);
    EXPECT_EQ(result, "a,c");
    // The result is overwritten, not extended: the a,c of the call before is gone.
    CSWCHelper::keepTokensContaining("LMS", "A1,LMS1,B2,LMS2", result);
    EXPECT_EQ(result, "LMS1,LMS2");
    EXPECT_TRUE(CSWCHelper::dropTokensContaining("LMS", "A1,LMS1,B2", result));
    EXPECT_EQ(result, "A1,B2");
    // When each token matches, the last one is kept all the same and false reports that the list
    // could not be cleared. A caller that ignores the return value would take LMS2 for a remaining
    // token.
    EXPECT_FALSE(CSWCHelper::dropTokensContaining("LMS", "LMS1,LMS2", result));
    EXPECT_EQ(result, "LMS2");
    // An empty list is one empty token, so there is always a last one.
    EXPECT_TRUE(CSWCHelper::dropTokensContaining("LMS", "", result));
    EXPECT_EQ(result, "");
    // Filled beforehand to show that the result is written even when false is returned. The empty
    // text is contained in the one empty token, so that token matches and is kept as the last.
    result = "x";
    EXPECT_FALSE(CSWCHelper::dropTokensContaining("", "", result));
    EXPECT_EQ(result, "");
    std::string token = "x";
    // Reads from index 3 up to the comma at index 5 and returns that comma's index. The characters
    // are appended to what the token already holds, x plus cd, so a caller has to empty it between
    // calls.
    EXPECT_EQ(CSWCHelper::nextToken(3, ',', "ab,cd,e", token), 5U);
    EXPECT_EQ(token, "xcd");
    // The text has 7 characters, so index 8 lies beyond its end.
    EXPECT_THROW(CSWCHelper::nextToken(8, ',', "ab,cd,e", token), std::out_of_range);
    const CParameterRef list(new CParameter(kPresserFootAlternatives, new CVariant("A1,B2")));
    // A1,B2 and C3 share nothing, so the fallback F is used.
    CSWCHelper::intersectWithParameterListOrDefault(result, list, "C3", "F", "R", false);
    EXPECT_EQ(result, "F");
    CSWCHelper::intersectWithParameterListOrDefault(result, list, "B2", "F", "R", false);
    EXPECT_EQ(result, "B2");
    // The last flag overrules the lists: B2 is in both, and R is returned nevertheless.
    CSWCHelper::intersectWithParameterListOrDefault(result, list, "B2", "F", "R", true);
    EXPECT_EQ(result, "R");
}

TEST_F(SwcHelperTest, numbers)
{
    EXPECT_EQ(CSWCHelper::roundToInt(2.5), 3);
    // Tells rounding away from zero apart from adding a half and taking the floor, which would
    // give -2.
    EXPECT_EQ(CSWCHelper::roundToInt(-2.5), -3);
    EXPECT_EQ(CSWCHelper::roundToInt(-2.4), -2);
    EXPECT_DOUBLE_EQ(CSWCHelper::hypotenuse(3.0, 4.0), 5.0);
    float value = 5.0F;
    // Works in place: 5 lies halfway between 0 and 10 and becomes 150, halfway between 100 and
    // 200.
    CSWCHelper::mapLinear(0.0F, 10.0F, 100.0F, 200.0F, value);
    EXPECT_FLOAT_EQ(value, 150.0F);
    const CVariant low(0.0F);
    const CVariant high(10.0F);
    const CVariant text("x");
    value = 5.0F;
    CSWCHelper::mapLinearVariants(&low, &high, &text, &text, value);
    EXPECT_FLOAT_EQ(value, 0.5F) << "a bound that is no number counts as 0 and 1";
    // The value is still 0.5 from the call above. A null lower bound counts as 0, so source and
    // target are both 0 to 10 and nothing changes.
    CSWCHelper::mapLinearVariants(nullptr, &high, &low, &high, value);
    EXPECT_FLOAT_EQ(value, 0.5F);
}

// The null element between the two objects must do no harm, and the count of 2 shows that each
// object was destroyed once.
TEST_F(SwcHelperTest, deleteAllDeletesAndEmpties)
{
    struct SCounted {
        explicit SCounted(int& count) : m_count(count) {}
        ~SCounted() { ++m_count; }
        // A reference to the test's counter, which therefore has to outlive the objects.
        int& m_count;
    };
    int deleted = 0;
    std::vector<SCounted*> objects{new SCounted(deleted), nullptr, new SCounted(deleted)};
    CSWCHelper::deleteAll(&objects);
    EXPECT_EQ(deleted, 2);
    EXPECT_TRUE(objects.empty());
    // A null list is accepted. The type has to be spelled out because nullptr gives the template
    // nothing to deduce it from.
    CSWCHelper::deleteAll<SCounted>(nullptr);
}

}  // namespace
