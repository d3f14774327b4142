// The door of parameter values from outside: type and range per value type, texts, session numbers, whole parameters, and the refusal line.
#include "ParamMsgFixture.h"

#include "BTI/CByteArray.h"
#include "PARI/CCurrentValueTable.h"
#include "PARI/COutsideParameterValue.h"
#include "PARI/CParameter.h"
#include "PARI/CVariant.h"
#include "TCSI/COutsideDoor.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/TraceTypes.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace paramstest {
namespace {

using PARI::COutsideParameterValue;
using PARI::CParameter;
using PARI::CParameterRef;
using PARI::CVariant;
using PARI::CVariantRef;

constexpr std::int32_t kInt32Max = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kInt32Min = std::numeric_limits<std::int32_t>::min();
// NaN is neither below a minimum nor above a maximum, so a test written with those two comparisons
// alone would let it through. The tables therefore carry it as a case of its own.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// Ids of each type; none of the first group has a built-in range.
constexpr std::int32_t kBool = 20;           // SEW_SEGMENT_CHANGE
constexpr std::int32_t kLong = 22;           // SEW_COMBINATION_REPEAT_COUNT
// This id has no built-in range; its 0..100 comes only from the parameter that `SetUp` stores as
// the current value.
constexpr std::int32_t kLimitedLong = 1;     // SEW_MAX_SPEED, given 0..100 by its "owner" below
constexpr std::int32_t kFloat = 3;           // SEW_COMBINATION_SCALE_X
constexpr std::int32_t kString = 18;         // SEW_PATTERN_ID
constexpr std::int32_t kLongVector = 379;    // VXK_NEEDLE_TYPE_SIZES
constexpr std::int32_t kDoubleVector = 330;  // VXK_NEEDLE_WIDTH_RANGE
constexpr std::int32_t kStringVector = 211;  // VXK_STITCH_PLATE_AVAILABLE_NAMES
constexpr std::int32_t kByteArray = 44;      // VXK_THUMBNAIL
// Built-in ranges.
constexpr std::int32_t kFeedBalance = 161;    // -30..30
constexpr std::int32_t kThreadTension = 300;  // 0..1
// The upper end is 268435455, and the cases below use it together with 268435456, the first value
// beyond it.
constexpr std::int32_t kStitchCounter = 475;  // 0..2^28-1

// What a case expects: the accepted value written by `CVariant::toString`
// (its type shows in the form), or a part of the refusal.
struct SExpect {
    bool accepted;
    // An accepted text must match completely, including the blank that `toString` leaves after a
    // number: the long 12 is "12 " and the float 1 is "1.000000e+00 ". A refused text needs only
    // to occur somewhere in the message.
    std::string text;
};
SExpect accepted(const std::string& text)
{
    return {true, text};
}
SExpect refused(const std::string& part)
{
    return {false, part};
}

class OutsideParameterValueTest : public ParamMsgFixture {
protected:
    // Runs before each test, so id 1 starts out with the value 50 and the limits 0..100 even when
    // an earlier test has stored other ones for it.
    void SetUp() override
    {
        ParamMsgFixture::SetUp();
        // The owner's last broadcast: the limits the door reads.
        PARI::CCurrentValueTable::getInstance().store(
            CParameterRef(new CParameter(kLimitedLong, new CVariant(std::int32_t{50}), new CVariant(std::int32_t{0}),
                                         new CVariant(std::int32_t{100}))));
    }

    // Checks one result against its expectation. A failing ASSERT leaves only this function, so
    // the calling loop still runs the remaining cases.
    static void expect(const CVariantRef& result, const std::string& refusal, const SExpect& expected,
                       const std::string& what)
    {
        if (expected.accepted) {
            // Has to be an ASSERT, as the next line dereferences the result.
            ASSERT_FALSE(result.isNull()) << what << " refused: " << refusal;
            EXPECT_EQ(result->toString(), expected.text) << what;
        } else {
            // The message is built only when the expectation fails, that is when there is a result
            // to print, so a null one is not dereferenced.
            EXPECT_TRUE(result.isNull()) << what << " taken as " << result->toString();
            EXPECT_NE(refusal.find(expected.text), std::string::npos) << what << ": " << refusal;
        }
    }
};

TEST_F(OutsideParameterValueTest, valuesOfEveryType_areTakenAsTheIdsType_orRefused)
{
    // Each case holds a function that makes its value instead of the value itself, so the object
    // is created when the case runs and is then owned by the reference in the loop.
    struct SCase {
        std::int32_t id;
        std::function<CVariant*()> make;
        SExpect expected;
    };
    // The inner function copies `v`, because it is called long after the outer one has returned.
    const auto longValue = [](std::int32_t v) { return [v] { return new CVariant(v); }; };
    const auto floatValue = [](float v) { return [v] { return new CVariant(v); }; };
    const auto boolValue = [](bool v) { return [v] { return new CVariant(v); }; };
    // Taking a `std::string` keeps the length with the text, so a zero byte in the middle reaches
    // the check instead of cutting the text short.
    const auto text = [](std::string v) { return [v] { return new CVariant(v); }; };
    // The cases sit on both sides of each limit. The float 12.0 becomes the long 12, while 12.5 is
    // refused because converting it would change it, and 3e9 is whole but above 2147483647. An
    // accepted value comes back in the id's own type: a long 1 for the float id 300 is written
    // "1.000000e+00 ".
    const std::vector<SCase> cases = {
        // long: the 32-bit range, another number only when it stays the same number
        {kLong, longValue(kInt32Max), accepted("2147483647 ")},
        {kLong, longValue(kInt32Min), accepted("-2147483648 ")},
        {kLong, floatValue(12.0F), accepted("12 ")},
        {kLong, floatValue(12.5F), refused("12.5 is not a whole number")},
        {kLong, floatValue(3e9F), refused("is outside")},
        {kLong, floatValue(kNaN), refused("is no number")},
        {kLong, boolValue(true), accepted("1 ")},
        {kLong, text("12"), refused("a string for a long parameter")},
        // long with the owner's limits 0..100
        {kLimitedLong, longValue(0), accepted("0 ")},
        {kLimitedLong, longValue(100), accepted("100 ")},
        {kLimitedLong, longValue(-1), refused("SEW_MAX_SPEED (1): -1 is outside 0..100")},
        {kLimitedLong, longValue(101), refused("101 is outside 0..100")},
        {kLimitedLong, longValue(kInt32Max), refused("is outside 0..100")},
        {kLimitedLong, longValue(kInt32Min), refused("is outside 0..100")},
        // long with a built-in range
        {kFeedBalance, longValue(30), accepted("30 ")},
        {kFeedBalance, longValue(-31), refused("-31 is outside -30..30")},
        {kFeedBalance, longValue(-99999), refused("is outside -30..30")},
        {kFeedBalance, longValue(kInt32Max), refused("is outside -30..30")},
        {kStitchCounter, longValue(268435455), accepted("268435455 ")},
        {kStitchCounter, longValue(268435456), refused("is outside 0..268435455")},
        {kStitchCounter, longValue(-1), refused("is outside 0..268435455")},
        // bool: 0 and 1 only
        {kBool, boolValue(false), accepted("0 ")},
        {kBool, longValue(1), accepted("1 ")},
        {kBool, floatValue(0.0F), accepted("0 ")},
        {kBool, longValue(2), refused("2 is outside 0..1")},
        {kBool, longValue(-1), refused("-1 is outside 0..1")},
        // float: finite only
        {kFloat, floatValue(FLT_MAX), accepted("3.402823e+38 ")},
        {kFloat, longValue(kInt32Min), accepted("-2.147484e+09 ")},
        {kFloat, floatValue(kNaN), refused("is no number")},
        {kFloat, floatValue(kInf), refused("is no number")},
        {kFloat, floatValue(-kInf), refused("is no number")},
        {kThreadTension, floatValue(0.5F), accepted("5.000000e-01 ")},
        {kThreadTension, longValue(1), accepted("1.000000e+00 ")},
        {kThreadTension, floatValue(-0.001F), refused("is outside 0..1")},
        {kThreadTension, longValue(99999), refused("99999 is outside 0..1")},
        {kThreadTension, longValue(-5), refused("-5 is outside 0..1")},
        // string: up to 1024 bytes without a zero byte
        {kString, text(""), accepted("\"\"")},
        {kString, text(std::string(1024, 'a')), accepted("\"" + std::string(1024, 'a') + "\"")},
        {kString, text(std::string(1025, 'a')), refused("a text of 1025 bytes is longer than 1024")},
        {kString, text(std::string(65536, 'a')), refused("a text of 65536 bytes")},
        {kString, text(std::string("a\0b", 3)), refused("holds a zero byte")},
        {kString, longValue(5), refused("a long for a string parameter")},
        // vectors and byte arrays: their own type, doubles finite
        {kLongVector,
         [] {
             // Elements of a long vector may use the full 32-bit range, so both ends are taken
             // unchanged.
             return new CVariant(CVariant::LongVector{kInt32Min, kInt32Max});
         },
         accepted("-2147483648 2147483647 ")},
        {kLongVector, [] { return new CVariant(CVariant::DoubleVector{1.0}); },
         refused("a double vector for a long vector parameter")},
        {kDoubleVector,
         [] {
             return new CVariant(CVariant::DoubleVector{1.0, -2.5});
         },
         accepted("1.000000e+00 -2.500000e+00 ")},
        {kDoubleVector,
         [] {
             // One bad element refuses the whole vector, even though the first one is good.
             return new CVariant(CVariant::DoubleVector{1.0, std::nan("")});
         },
         refused("is no number")},
        {kDoubleVector, [] { return new CVariant(CVariant::DoubleVector{HUGE_VAL}); }, refused("is no number")},
        {kStringVector,
         [] {
             // The limit of 1024 bytes for a text holds for each element: "a" would pass, the one
             // of 2000 bytes does not.
             return new CVariant(CVariant::StringVector{"a", std::string(2000, 'b')});
         },
         refused("a text of 2000 bytes")},
        {kByteArray, [] { return new CVariant(BTI::CByteArray("\0\1", 2)); }, accepted("\"AAE=\"")},
        {kByteArray, text("AAE="), refused("a string for a byte array parameter")},
        // no parameter
        {869, longValue(1), refused("no parameter has the id 869")},
        {-1, longValue(1), refused("no parameter has the id -1")},
    };
    for (const SCase& c : cases) {
        const CVariantRef value(c.make());
        // A fresh string for each case, so a message left by an earlier refusal cannot satisfy a
        // later expectation.
        std::string refusal;
        // The check receives a plain pointer; `value` owns the object and is still needed
        // afterwards for the label.
        const CVariantRef result = COutsideParameterValue::check(c.id, value.get(), refusal);
        expect(result, refusal, c.expected, "id " + std::to_string(c.id) + " value " + value->toString());
    }
}

TEST_F(OutsideParameterValueTest, aNullValue_passesAsItIs_forTheOwnerToRefuse)
{
    std::string refusal;
    // A null result by itself does not mean a refusal. Here nothing came in and nothing was
    // refused, and only the empty `refusal` shows the difference.
    EXPECT_TRUE(COutsideParameterValue::check(kLong, nullptr, refusal).isNull());
    EXPECT_TRUE(refusal.empty());
    const CVariantRef null(new CVariant());
    // A variant without a value comes back as the very same object, without conversion to the id's
    // type.
    EXPECT_EQ(COutsideParameterValue::check(kLong, null.get(), refusal).get(), null.get());
}

// A text is a number only when it is wholly one: no "" as 0, no "12abc" as 12.
TEST_F(OutsideParameterValueTest, texts_areNumbersOnlyWhenWhollyNumbers)
{
    struct SCase {
        std::int32_t id;
        std::string text;
        SExpect expected;
    };
    // Blanks around a number and a leading plus are accepted, so " -7 " gives -7. "1.0" is no
    // whole number for a long id, although the float 1.0 would be taken as a value. "1e39" is an
    // ordinary double but lies above the largest float, about 3.4e38, so it counts as not finite.
    // Range checks come after the conversion: "101" is read correctly and then refused by the
    // limits 0..100.
    const std::vector<SCase> cases = {
        {kLong, "12", accepted("12 ")},
        {kLong, " -7 ", accepted("-7 ")},
        {kLong, "+5", accepted("5 ")},
        {kLong, "2147483647", accepted("2147483647 ")},
        {kLong, "-2147483648", accepted("-2147483648 ")},
        {kLong, "", refused("\"\" is no 32-bit whole number")},
        {kLong, "12abc", refused("\"12abc\" is no 32-bit whole number")},
        {kLong, "abc", refused("is no 32-bit whole number")},
        {kLong, "1.0", refused("is no 32-bit whole number")},
        {kLong, "2147483648", refused("is no 32-bit whole number")},
        {kLong, "-2147483649", refused("is no 32-bit whole number")},
        {kLong, "99999999999999999999", refused("is no 32-bit whole number")},
        {kLong, "-", refused("is no 32-bit whole number")},
        {kLimitedLong, "101", refused("101 is outside 0..100")},
        {kFeedBalance, "-99999", refused("-99999 is outside -30..30")},
        {kFloat, "0.25", accepted("2.500000e-01 ")},
        {kFloat, " -1e3 ", accepted("-1.000000e+03 ")},
        {kFloat, "", refused("\"\" is no number")},
        {kFloat, "1x", refused("\"1x\" is no number")},
        {kFloat, "nan", refused("\"nan\" is no finite number")},
        {kFloat, "inf", refused("is no finite number")},
        {kFloat, "-infinity", refused("is no finite number")},
        {kFloat, "1e300", refused("\"1e300\" is no finite number")},
        {kFloat, "1e39", refused("is no finite number")},
        {kThreadTension, "1.0000001", refused("is outside 0..1")},
        {kThreadTension, "-0.5", refused("-0.5 is outside 0..1")},
        {kThreadTension, "1", accepted("1.000000e+00 ")},
        {kBool, "true", accepted("1 ")},
        {kBool, "0", accepted("0 ")},
        {kBool, "yes", refused("\"yes\" is neither true nor false")},
        {kBool, "", refused("is neither true nor false")},
        {kBool, "2", refused("is neither true nor false")},
        {kString, "12abc", accepted("\"12abc\"")},
        {kString, std::string(65536, 'x'), refused("a text of 65536 bytes")},
        {kLongVector, "1 2", refused("a long vector parameter takes no text")},
        {869, "1", refused("no parameter has the id 869")},
    };
    for (const SCase& c : cases) {
        std::string refusal;
        const CVariantRef result = COutsideParameterValue::checkText(c.id, c.text, refusal);
        // The label shows at most 20 characters, so a failure with the text of 65536 bytes stays
        // readable.
        expect(result, refusal, c.expected, "id " + std::to_string(c.id) + " text \"" + c.text.substr(0, 20) + "\"");
    }
}

// A script's session number: truncated for bool and long ids as the script
// commands convert it, but never limited to the type.
TEST_F(OutsideParameterValueTest, sessionNumbers_areConvertedAsScriptsDo_butNeverLimited)
{
    struct SCase {
        std::int32_t id;
        double number;
        SExpect expected;
    };
    // Truncation is towards zero and comes before the checks: 2147483647.9 becomes 2147483647 and
    // still fits, and 30.9 becomes 30 and lies within -30..30, whereas 31.0 is refused. A bool id
    // takes any non-zero number such as 5.0 as 1, unlike the check of a long value, which refuses
    // 2.
    const std::vector<SCase> cases = {
        {kLong, 2.7, accepted("2 ")},
        {kLong, -2.7, accepted("-2 ")},
        {kLong, 2147483647.9, accepted("2147483647 ")},
        {kLong, 3e9, refused("is beyond 32 bits")},
        {kLong, -3e9, refused("is beyond 32 bits")},
        {kLong, std::nan(""), refused("is no number")},
        {kBool, 5.0, accepted("1 ")},
        {kFloat, 0.5, accepted("5.000000e-01 ")},
        {kFloat, 1e39, refused("is beyond a float")},
        {kFloat, -HUGE_VAL, refused("is no number")},
        {kFeedBalance, 30.9, accepted("30 ")},
        {kFeedBalance, 31.0, refused("31 is outside -30..30")},
        {kString, 1.0, refused("a string parameter takes no number")},
    };
    for (const SCase& c : cases) {
        std::string refusal;
        // The number arrives as a double, so values beyond 32 bits or beyond a float can still be
        // recognised and refused instead of being converted to something else.
        const CVariantRef result = COutsideParameterValue::checkNumber(c.id, c.number, refusal);
        expect(result, refusal, c.expected, "id " + std::to_string(c.id) + " number " + std::to_string(c.number));
    }
}

// The limits the door reads are the owner's as last broadcast: the run-time
// ones where set, narrowed by a built-in range; limits the wrong way round
// leave the fixed range.
TEST_F(OutsideParameterValueTest, rangeOfAnId_followsTheCurrentLimits_withinTheFixedRange)
{
    // Returns the range as text so that both ends are compared at once. `std::to_string` writes a
    // double with six decimals, hence "0.000000..100.000000".
    auto range = [](std::int32_t id) {
        double min = 0.0;
        double max = 0.0;
        EXPECT_TRUE(COutsideParameterValue::getRange(id, min, max)) << id;
        return std::to_string(min) + ".." + std::to_string(max);
    };
    EXPECT_EQ(range(kLimitedLong), "0.000000..100.000000");
    EXPECT_EQ(range(kBool), "0.000000..1.000000");
    // No owner limits and no built-in range apply to this id, so the range is that of its type.
    EXPECT_EQ(range(kLong), "-2147483648.000000..2147483647.000000");

    CParameterRef runtime(new CParameter(kLimitedLong, new CVariant(std::int32_t{50}), new CVariant(std::int32_t{0}),
                                         new CVariant(std::int32_t{100})));
    // Only the run-time maximum is set. It replaces the 100, while the minimum still comes from
    // the ordinary limit 0, which gives 0..60.
    runtime->setRuntimeMax(new CVariant(std::int32_t{60}));
    PARI::CCurrentValueTable::getInstance().store(runtime);
    EXPECT_EQ(range(kLimitedLong), "0.000000..60.000000");

    // Owner limits of -100..10 meet the built-in -30..30, and the narrower end wins on each side:
    // -30 from the built-in range and 10 from the owner.
    PARI::CCurrentValueTable::getInstance().store(
        CParameterRef(new CParameter(kFeedBalance, new CVariant(std::int32_t{0}), new CVariant(std::int32_t{-100}),
                                     new CVariant(std::int32_t{10}))));
    EXPECT_EQ(range(kFeedBalance), "-30.000000..10.000000") << "a wider owner limit never widens the built-in one";

    // Min 10 lies above Max 5, so no value could fit. The pair is ignored and the full 32-bit
    // range remains.
    PARI::CCurrentValueTable::getInstance().store(CParameterRef(new CParameter(
        kLong, new CVariant(std::int32_t{0}), new CVariant(std::int32_t{10}), new CVariant(std::int32_t{5}))));
    EXPECT_EQ(range(kLong), "-2147483648.000000..2147483647.000000");

    double min = 0.0;
    double max = 0.0;
    // A text id and an unknown id have no range. The return value is what tells, so `min` and
    // `max` are not looked at.
    EXPECT_FALSE(COutsideParameterValue::getRange(kString, min, max));
    EXPECT_FALSE(COutsideParameterValue::getRange(869, min, max));
}

// Owners that keep limits in tables of their own declare them: the door then
// refuses beyond them; a second declaration of an id widens its range.
TEST_F(OutsideParameterValueTest, declaredLimits_narrowTheRange_andWidenWhenDeclaredAgain)
{
    constexpr std::int32_t kDeclared = 23;  // SEW_PATTERN_REPEAT_COUNT; declared nowhere else in this program
    std::string refusal;
    // 5000 lies beyond the first declaration, 0..10, and within the second, 1..9999, so the same
    // value shows the range being narrowed and then widened.
    const CVariantRef big(new CVariant(std::int32_t{5000}));
    EXPECT_FALSE(COutsideParameterValue::check(kDeclared, big.get(), refusal).isNull());

    // The temporary reference owns the parameter until the end of this statement, long enough for
    // the call that receives it by reference.
    COutsideParameterValue::declareLimits(*CParameterRef(new CParameter(
        kDeclared, new CVariant(std::int32_t{1}), new CVariant(std::int32_t{0}), new CVariant(std::int32_t{10}))));
    EXPECT_TRUE(COutsideParameterValue::check(kDeclared, big.get(), refusal).isNull());
    EXPECT_NE(refusal.find("SEW_PATTERN_REPEAT_COUNT (23): 5000 is outside 0..10"), std::string::npos) << refusal;

    // The two declarations are joined by taking the lower minimum and the higher maximum: 0 from
    // the first and 9999 from the second. The new minimum of 1 does not raise the lower end.
    COutsideParameterValue::declareLimits(*CParameterRef(new CParameter(
        kDeclared, new CVariant(std::int32_t{1}), new CVariant(std::int32_t{1}), new CVariant(std::int32_t{9999}))));
    double min = 0.0;
    double max = 0.0;
    // An ASSERT, because the comparisons below would otherwise test the initial zeros.
    ASSERT_TRUE(COutsideParameterValue::getDeclaredLimits(kDeclared, min, max));
    EXPECT_EQ(min, 0.0);
    EXPECT_EQ(max, 9999.0);
    EXPECT_FALSE(COutsideParameterValue::check(kDeclared, big.get(), refusal).isNull());

    // Nothing to declare: no limits, limits of no number, a text parameter.
    COutsideParameterValue::declareLimits(*CParameterRef(new CParameter(24, new CVariant(std::int32_t{1}))));
    // Both limits are present here, but neither is a finite number, so no range is recorded for
    // the id.
    COutsideParameterValue::declareLimits(*CParameterRef(new CParameter(
        kFloat, new CVariant(1.0F), new CVariant(kNaN), new CVariant(std::numeric_limits<float>::infinity()))));
    COutsideParameterValue::declareLimits(
        *CParameterRef(new CParameter(kString, new CVariant("a"), new CVariant("a"), new CVariant("z"))));
    // None of the three calls may leave an entry behind; a false result means that the id has no
    // declared limits.
    EXPECT_FALSE(COutsideParameterValue::getDeclaredLimits(24, min, max));
    EXPECT_FALSE(COutsideParameterValue::getDeclaredLimits(kFloat, min, max));
    EXPECT_FALSE(COutsideParameterValue::getDeclaredLimits(kString, min, max));
}

// A parameter from outside (a script's broadcast, an injected message):
// every layer is checked and converted; its own limits must fit the type and
// the built-in range, and may differ from the owner's.
TEST_F(OutsideParameterValueTest, wholeParameters_haveEveryLayerAndLimitChecked)
{
    struct SCase {
        const char* what;
        std::function<CParameter*()> make;
        bool accepted;
        // For an accepted parameter this is the complete text of DEFAULT, Min and Max; for a
        // refused one it is only a part of the message.
        std::string part;
    };
    const std::vector<SCase> cases = {
        {"a long broadcast for a float id",
         [] {
             // All three longs are converted to the type of the id, so the limits come back as
             // floats together with the value.
             return new CParameter(kThreadTension, new CVariant(std::int32_t{1}), new CVariant(std::int32_t{0}),
                                   new CVariant(std::int32_t{1}));
         },
         true, "DEFAULT 1.000000e+00  Min 0.000000e+00  Max 1.000000e+00 "},
        {"limits of its own, inside the built-in range",
         [] {
             // The parameter brings limits of its own, -10..10, narrower than the built-in
             // -30..30. They are kept as given and not widened to it.
             return new CParameter(kFeedBalance, new CVariant(std::int32_t{5}), new CVariant(std::int32_t{-10}),
                                   new CVariant(std::int32_t{10}));
         },
         true, "DEFAULT 5  Min -10  Max 10 "},
        {"a Max beyond the built-in range",
         [] {
             // The value 5 and the minimum -10 are fine, so the refusal can come only from the
             // maximum; the message names that limit first.
             return new CParameter(kFeedBalance, new CVariant(std::int32_t{5}), new CVariant(std::int32_t{-10}),
                                   new CVariant(std::int32_t{2147483647}));
         },
         false, "Max: SEW_FEED_DOG_BALANCE_ADJUSTMENT (161): 2147483647 is outside -30..30"},
        {"a DEFAULT outside the owner's limits",
         [] { return new CParameter(kLimitedLong, new CVariant(std::int32_t{500})); }, false, "500 is outside 0..100"},
        {"a NaN TEMP over a good DEFAULT",
         [] {
             auto* parameter = new CParameter(kFloat, new CVariant(1.0F));
             // `setValue` lays the NaN over the DEFAULT of 1.0. A check of the DEFAULT alone would
             // accept this parameter.
             parameter->setValue(new CVariant(kNaN));
             return parameter;
         },
         false, "is no number"},
        {"a USER value of another type",
         [] {
             auto* parameter = new CParameter(kString, new CVariant("a"));
             // The DEFAULT has the right type and only the USER layer is wrong, which shows that
             // each layer is checked against the type of the id.
             parameter->setUserValue(new CVariant(std::int32_t{3}));
             return parameter;
         },
         false, "a long for a string parameter"},
    };
    for (const SCase& c : cases) {
        const CParameterRef given(c.make());
        // Remembers how the given parameter reads before the check. The check has to leave it
        // alone and deliver its conversions in the result: in the first case the given value stays
        // "1 " while the checked one reads "1.000000e+00 ".
        const std::string before = given->getValue() == nullptr ? "" : given->getValue()->toString();
        std::string refusal;
        const CParameterRef checked = COutsideParameterValue::checkParameter(*given, refusal);
        EXPECT_EQ(!checked.isNull(), c.accepted) << c.what << ": " << refusal;
        EXPECT_EQ(given->getValue() == nullptr ? "" : given->getValue()->toString(), before) << c.what;
        // Branches on the actual result and not on the expected one, so a wrong refusal is
        // reported as a failure and is not followed by a null dereference.
        if (checked.isNull()) {
            EXPECT_NE(refusal.find(c.part), std::string::npos) << c.what << ": " << refusal;
            continue;
        }
        EXPECT_EQ(checked->getId(), given->getId()) << c.what;
        // Min and Max are dereferenced, so each accepted case has to carry both. The double blanks
        // in the expected text arise because a number's own trailing blank meets the one before
        // "Min" or "Max".
        const std::string layers = "DEFAULT " + checked->getValue(PARI::kLayerDefault, false)->toString() + " Min " +
                                   checked->getMin()->toString() + " Max " + checked->getMax()->toString();
        EXPECT_EQ(layers, c.part) << c.what;
    }
}

// Each refusal passes the caller's door: one Error line "<what> refused:
// <reason>" (at most one a second, with the count since the last).
TEST_F(OutsideParameterValueTest, aRefusal_isTheDoorsErrorLine_andAnAcceptedValueWritesNone)
{
    // The door keeps the count of refusals, so the different `admit` calls below all add to the
    // same total.
    TCSI::COutsideDoor door(TCSI::Channel::PARI, "Test parameter change");
    const CVariantRef good(new CVariant(std::int32_t{7}));
    EXPECT_FALSE(COutsideParameterValue::admit(door, kLimitedLong, good.get()).isNull());
    EXPECT_FALSE(COutsideParameterValue::admitText(door, kLimitedLong, "8").isNull());
    EXPECT_EQ(door.getRefusedCount(), 0U);
    // Accepted values must leave no trace at all, so any line containing "refused" would be wrong
    // at this point.
    EXPECT_EQ(m_trace.countLines(TCSI::Channel::PARI, TCSI::kError, "refused"), 0U);

    // The text fails as a number before the limits matter, and the line joins the door's own
    // wording with the name and the id of the parameter and the reason.
    EXPECT_TRUE(COutsideParameterValue::admitText(door, kLimitedLong, "12abc").isNull());
    EXPECT_EQ(door.getRefusedCount(), 1U);
    EXPECT_EQ(
        m_trace.countLines(TCSI::Channel::PARI, TCSI::kError,
                           "Test parameter change refused: SEW_MAX_SPEED (1): \"12abc\" is no 32-bit whole number"),
        1U);
    // A number and a whole parameter are refused through the same door: 1000 lies outside 0..100,
    // and infinity is no value for a float id.
    EXPECT_TRUE(COutsideParameterValue::admitNumber(door, kLimitedLong, 1000.0).isNull());
    EXPECT_TRUE(COutsideParameterValue::admitParameter(door, *CParameterRef(new CParameter(kFloat, new CVariant(kInf))))
                    .isNull());
    // All three refusals are counted although only the first has written a line, so the count and
    // not the log is the complete record.
    EXPECT_EQ(door.getRefusedCount(), 3U);
    EXPECT_EQ(m_trace.countLines(TCSI::Channel::PARI, TCSI::kError, "Test parameter change refused"), 1U)
        << "further refusals within the second are counted into the next line";
}

}  // namespace
}  // namespace paramstest
