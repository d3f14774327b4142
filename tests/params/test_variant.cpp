// Variants: readers and conversions, comparisons, sums, the text form and the reference count.
#include "ParamsFixture.h"

#include "PARI/CVariant.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

using PARI::CVariant;
using PARI::CVariantRef;

// Exercises a tagged value that holds one of several types and lives in a counted, pooled block.
// Most tests build values with new and hand them to CVariantRef, whose last release frees them;
// others use plain stack objects. Refused operations leave a trace in the fixture, and
// takeAssertions then compares how many were raised with the number the test provoked. The fixture
// therefore has to be asked after the refused calls, and a new mismatched read changes the
// expected count.
class VariantTest : public paramstest::ParamsTest {};

TEST_F(VariantTest, numericReaders_convertBetweenBoolLongAndFloat)
{
    struct SCase {
        CVariantRef value;
        bool asBool;
        std::int32_t asLong;
        float asFloat;
        double asDouble;
    };
    // Reading as long drops the fraction toward zero, so -1.7 gives -1, while bool looks at the
    // float itself: 0.123456 is true though its long is 0. Reading as double cuts after five
    // decimals without rounding: 0.123456 becomes 12345.6 hundred-thousandths, then 12345, then
    // 0.12345. 16777217 is 2^24 + 1, which a float cannot hold, hence 16777216.
    const SCase cases[] = {
        {new CVariant(true), true, 1, 1.0f, 1.0},
        {new CVariant(false), false, 0, 0.0f, 0.0},
        {new CVariant(-3), true, -3, -3.0f, -3.0},
        // A long read as a double goes through single precision.
        {new CVariant(16777217), true, 16777217, 16777216.0f, 16777216.0},
        {new CVariant(-1.7f), true, -1, -1.7f, -1.7},
        {new CVariant(0.123456f), true, 0, 0.123456f, 0.12345},
        {new CVariant(0.0f), false, 0, 0.0f, 0.0},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.value->toString());
        EXPECT_EQ(c.value->getBool(), c.asBool);
        EXPECT_EQ(c.value->getLong(), c.asLong);
        EXPECT_EQ(c.value->getFloat(), c.asFloat);
        // The tolerance is tight enough to tell the cut from plain widening: -1.7f widened is
        // about 4.8e-8 away from -1.7 and would fail.
        EXPECT_NEAR(c.value->getDouble(), c.asDouble, 1e-9);
    }
}

TEST_F(VariantTest, floatReaders_stayDefinedOutsideThe32BitRange)
{
    const CVariantRef huge(new CVariant(1e20f));
    const CVariantRef tiny(new CVariant(-1e20f));
    const CVariantRef notANumber(new CVariant(std::numeric_limits<float>::quiet_NaN()));
    // A plain cast of an out-of-range float to an integer is undefined in C++, so the reader has
    // to clamp to the nearest limit and give NaN a fixed answer of 0.
    EXPECT_EQ(huge->getLong(), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(tiny->getLong(), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(notANumber->getLong(), 0);

    // Where the five-decimal cut would overflow 32 bits the float is widened unchanged.
    const CVariantRef large(new CVariant(30000.5f));
    // 30000.5 times 100000 is 3000050000, above the 32-bit maximum of 2147483647. The value is
    // exact in a float, so it can be compared without a tolerance.
    EXPECT_EQ(large->getDouble(), 30000.5);
    EXPECT_TRUE(std::isnan(notANumber->getDouble()));
}

TEST_F(VariantTest, readersOfAnotherType_assertAndAnswerEmptyValues)
{
    const CVariantRef text(new CVariant("abc"));
    const CVariantRef number(new CVariant(5));
    EXPECT_EQ(text->getLong(), 0);
    EXPECT_FALSE(text->getBool());
    EXPECT_EQ(text->getDouble(), 0.0);
    EXPECT_EQ(number->getString(), "");
    EXPECT_TRUE(number->getLongVector().empty());
    EXPECT_EQ(number->getByteArray().getSize(), 0U);
    // One assertion for each mismatched read above: three on the text and three on the number.
    EXPECT_EQ(takeAssertions("CVariant"), 6U);
}

TEST_F(VariantTest, convertingConstructor_makesBoolLongOrFloat)
{
    EXPECT_EQ(CVariant(-1.7f, PARI::kVarLong).getLong(), -1);
    EXPECT_TRUE(CVariant(-1.7f, PARI::kVarLong).isLong());
    // The bool comes from comparing the float with zero; going through long first would turn 0.4
    // into 0 and give false.
    EXPECT_TRUE(CVariant(0.4f, PARI::kVarBool).getBool());
    EXPECT_FALSE(CVariant(0.0f, PARI::kVarBool).getBool());
    EXPECT_EQ(CVariant(2.5f, PARI::kVarFloat).getFloat(), 2.5f);
    EXPECT_EQ(CVariant(1e20f, PARI::kVarLong).getLong(), std::numeric_limits<std::int32_t>::max());

    // Only bool, long and float are targets here; a string target asserts once and leaves a null
    // value instead of formatting the number.
    EXPECT_TRUE(CVariant(1.0f, PARI::kVarString).isNull());
    EXPECT_EQ(takeAssertions("CVariant"), 1U);
}

TEST_F(VariantTest, typeConstructor_makesTheEmptyValueOfEachType)
{
    EXPECT_TRUE(CVariant(PARI::kVarNull).isNull());
    EXPECT_FALSE(CVariant(PARI::kVarBool).getBool());
    EXPECT_EQ(CVariant(PARI::kVarLong).getLong(), 0);
    EXPECT_EQ(CVariant(PARI::kVarFloat).getFloat(), 0.0f);
    EXPECT_EQ(CVariant(PARI::kVarString).getString(), "");
    EXPECT_TRUE(CVariant(PARI::kVarLongVector).getLongVector().empty());
    EXPECT_TRUE(CVariant(PARI::kVarDoubleVector).getDoubleVector().empty());
    EXPECT_TRUE(CVariant(PARI::kVarStringVector).getStringVector().empty());
    EXPECT_TRUE(CVariant(PARI::kVarByteArray).getByteArray().isEmpty());
    // Relies on the type codes running without gaps from 0 to kVarTypeLast, so a type added within
    // that range is covered without touching the loop.
    for (std::uint16_t type = 0; type <= PARI::kVarTypeLast; ++type) {
        EXPECT_EQ(CVariant(static_cast<PARI::EVariantType>(type)).getType(), type);
    }

    // A code outside the range yields a usable null variant plus an assertion, unlike createEmpty,
    // which returns no object at all.
    EXPECT_TRUE(CVariant(static_cast<PARI::EVariantType>(9)).isNull());
    EXPECT_EQ(takeAssertions("CVariant"), 1U);
}

TEST_F(VariantTest, createEmpty_refusesUnknownTypeCodesWithAnErrorLine)
{
    const CVariantRef made(CVariant::createEmpty(PARI::kVarStringVector));
    // ASSERT stops the test here, since the next line dereferences the result.
    ASSERT_FALSE(made.isNull());
    EXPECT_TRUE(made->isStringVector());
    EXPECT_EQ(CVariant::createEmpty(12), nullptr);
    EXPECT_EQ(m_trace.countErrors("unknown value type 12"), 1U);
}

TEST_F(VariantTest, copiesAreDeepAndAssignmentToItselfKeepsTheValue)
{
    CVariant original(std::vector<std::string>{"a", "b"});
    CVariant copy(original);
    // Overwriting the source, even with another type, must not reach the copy taken before it.
    original = CVariant(7);
    EXPECT_EQ(copy.getStringVector(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(original.getLong(), 7);

    CVariant bytes(BTI::CByteArray("xyz", 3));
    CVariant& same = bytes;
    // Source and target are one object here; an assignment that dropped its old bytes before
    // copying would lose "xyz".
    bytes = same;
    EXPECT_EQ(bytes.getByteArray(), BTI::CByteArray("xyz", 3));
    EXPECT_EQ(copy.getRefCount(), 0U);
}

TEST_F(VariantTest, equals_comparesTypeAndValue_vectorsNeverEqual)
{
    const CVariantRef longFive(new CVariant(5));
    // Held once and used for both sides of one row, so that row compares a pointer with itself,
    // while the row before it has two vectors of equal content.
    const CVariantRef vector(new CVariant(std::vector<std::int32_t>{1, 2}));
    struct SCase {
        const char* what;
        CVariantRef a;
        CVariantRef b;
        bool equal;
    };
    // Type is compared before value, so 5 and 5.0f differ. Vectors are equal only by identity, and
    // two missing values count as equal.
    const SCase cases[] = {
        {"long and long", new CVariant(5), new CVariant(5), true},
        {"long and other long", new CVariant(5), new CVariant(6), false},
        {"long and float of the same value", new CVariant(5), new CVariant(5.0f), false},
        {"null and null", new CVariant(), new CVariant(), true},
        {"bool", new CVariant(true), new CVariant(true), true},
        {"float", new CVariant(0.5f), new CVariant(0.5f), true},
        {"string", new CVariant("ab"), new CVariant("ab"), true},
        {"other string", new CVariant("ab"), new CVariant("abc"), false},
        {"bytes", new CVariant(BTI::CByteArray("\1\2", 2)), new CVariant(BTI::CByteArray("\1\2", 2)), true},
        {"vectors of equal content", new CVariant(std::vector<std::int32_t>{1, 2}),
         new CVariant(std::vector<std::int32_t>{1, 2}), false},
        {"the same vector object", vector, vector, true},
        {"one missing", longFive, CVariantRef(), false},
        {"both missing", CVariantRef(), CVariantRef(), true},
    };
    for (const SCase& c : cases) {
        EXPECT_EQ(CVariant::equals(c.a.get(), c.b.get()), c.equal) << c.what;
    }
}

TEST_F(VariantTest, equalAsTypeAndLessAsType_readBothValuesAsTheGivenType)
{
    const CVariantRef a(new CVariant(2.7f));
    const CVariantRef b(new CVariant(2.2f));
    // Read as long, 2.7 and 2.2 both become 2, so they are equal and neither is less; read as
    // float they differ.
    EXPECT_TRUE(CVariant::equalAsType(a.get(), b.get(), PARI::kVarLong));
    EXPECT_FALSE(CVariant::equalAsType(a.get(), b.get(), PARI::kVarFloat));
    EXPECT_FALSE(CVariant::equalAsType(a.get(), b.get(), PARI::kVarLongVector));
    EXPECT_FALSE(CVariant::lessAsType(b.get(), a.get(), PARI::kVarLong));
    EXPECT_TRUE(CVariant::lessAsType(b.get(), a.get(), PARI::kVarFloat));

    const CVariantRef ab(new CVariant("ab"));
    const CVariantRef abc(new CVariant("abc"));
    const CVariantRef b2(new CVariant("b"));
    // Strings order by character, with a prefix first: "ab" before "abc", and "abc" before "b"
    // despite its length.
    EXPECT_TRUE(CVariant::lessAsType(ab.get(), abc.get(), PARI::kVarString));
    EXPECT_FALSE(CVariant::lessAsType(abc.get(), ab.get(), PARI::kVarString));
    EXPECT_TRUE(CVariant::lessAsType(abc.get(), b2.get(), PARI::kVarString));
    EXPECT_FALSE(CVariant::lessAsType(nullptr, b2.get(), PARI::kVarString));
    EXPECT_FALSE(CVariant::lessAsType(ab.get(), abc.get(), PARI::kVarByteArray));

    // Values that cannot be read as the type compare false, without asserting.
    EXPECT_FALSE(CVariant::lessAsType(ab.get(), a.get(), PARI::kVarLong));
    // getLong answers 0 for either text, so comparing those readings would wrongly give true;
    // convertibility has to be checked first.
    EXPECT_FALSE(CVariant::equalAsType(ab.get(), abc.get(), PARI::kVarLong));
}

TEST_F(VariantTest, sum_followsTheTypeOfTheLeftValue)
{
    EXPECT_EQ((CVariant(9) + CVariant(3))->getLong(), 12);
    // The right value is brought to the left one's type: 9 plus 2.9 is 11, not 12, and stays a
    // long.
    EXPECT_EQ((CVariant(9) + CVariant(2.9f))->getLong(), 11);
    EXPECT_TRUE((CVariant(9) + CVariant(2.9f))->isLong());
    EXPECT_FLOAT_EQ((CVariant(1.5f) + CVariant(2))->getFloat(), 3.5f);
    EXPECT_EQ((CVariant("ab") + CVariant("cd"))->getString(), "abcd");
    // The sum stops at the maximum instead of wrapping to a negative number.
    EXPECT_EQ((CVariant(std::numeric_limits<std::int32_t>::max()) + CVariant(1))->getLong(),
              std::numeric_limits<std::int32_t>::max());

    // Bools have no sum, so the result is a null reference and must not be dereferenced.
    EXPECT_TRUE((CVariant(true) + CVariant(true)).isNull());
    EXPECT_EQ(takeAssertions("CVariant"), 1U);
}

TEST_F(VariantTest, toString_writesTheTextValueForms)
{
    struct SCase {
        CVariantRef value;
        std::string text;
    };
    // Numbers end in a space, which also separates vector elements. Strings are quoted with quote
    // and backslash escaped, and need no separator. Bytes are written as quoted Base64.
    const SCase cases[] = {
        {new CVariant(), ""},
        {new CVariant(true), "1 "},
        {new CVariant(-5), "-5 "},
        {new CVariant(1.5f), "1.500000e+00 "},
        {new CVariant("a\"b\\c"), "\"a\\\"b\\\\c\""},
        {new CVariant(std::vector<std::int32_t>{1, -2}), "1 -2 "},
        {new CVariant(std::vector<double>{0.25}), "2.500000e-01 "},
        {new CVariant(std::vector<std::string>{"x", "y"}), "\"x\"\"y\""},
        {new CVariant(BTI::CByteArray("ab", 2)), "\"YWI=\""},
    };
    for (const SCase& c : cases) {
        EXPECT_EQ(c.value->toString(), c.text);
    }
    std::string text = "v=";
    // This overload appends, so the caller's "v=" prefix survives.
    CVariant(3).toString(text);
    EXPECT_EQ(text, "v=3 ");
}

TEST_F(VariantTest, referenceCount_lastReleaseReturnsTheBlockToThePool)
{
    // Counts are taken relative to this start, as other variants may already occupy the pool.
    const std::uint32_t usedBefore = CVariant::getClassPool().getUsedCount();
    CVariant* variant = new CVariant("shared");
    EXPECT_EQ(CVariant::getClassPool().getUsedCount(), usedBefore + 1);
    {
        const CVariantRef first(variant);
        const CVariantRef second(first);
        // A new variant starts at zero and each reference adds one. Both references end with the
        // block, after which the raw pointer dangles and must not be used.
        EXPECT_EQ(variant->getRefCount(), 2U);
    }
    EXPECT_EQ(CVariant::getClassPool().getUsedCount(), usedBefore);

    // Releasing a variant nobody holds is refused, not counted below zero.
    CVariant* unheld = new CVariant(1);
    unheld->release();
    EXPECT_EQ(takeAssertions("CVariant"), 1U);
    EXPECT_EQ(unheld->getRefCount(), 0U);
    // The refused release freed nothing, and with no holder only an explicit delete returns the
    // block.
    delete unheld;
}

TEST_F(VariantTest, clone_isAnIndependentCopyWithoutHolder)
{
    const CVariantRef original(new CVariant(std::vector<double>{1.0, 2.0}));
    const CVariantRef copy(original->clone());
    EXPECT_NE(copy.get(), original.get());
    EXPECT_EQ(copy->getDoubleVector(), original->getDoubleVector());
    // The clone arrives with a count of zero, so the reference wrapping it is its sole holder.
    EXPECT_EQ(copy->getRefCount(), 1U);

    CVariant value(4.5f);
    // Setters replace the type along with the value, whatever was stored before.
    value.setLong(3);
    EXPECT_TRUE(value.isLong());
    CVariant text("x");
    text.setFloat(1.0f);
    EXPECT_TRUE(text.isFloat());
}

}  // namespace
