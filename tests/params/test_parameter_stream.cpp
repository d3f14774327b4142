// Serialised forms: variants, parameters, parameter sets and nullable values in the binary and text encodings.
#include "ParamsFixture.h"
#include "support/StreamRoundTrip.h"

#include "PARI/CNullableValue.h"
#include "PARI/CParameterStreamer.h"
#include "PARI/CReadParamSet.h"
#include "PARI/CRwParamSet.h"
#include "PARI/CVariantStreamer.h"
#include "SERI/CBinaryBufferWriter.h"
#include "SERI/CObj2StringStreamer.h"
#include "SERI/CObj2XMLENVStreamer.h"
#include "SERI/CObj2XMLStreamer.h"
#include "SERI/CString2ObjStreamer.h"
#include "SERI/CStringBufferReader.h"
#include "SERI/CStringBufferWriter.h"
#include "SERI/CXML2ObjStreamer.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using PARI::CParameter;
using PARI::CParameterRef;
using PARI::CVariant;
using PARI::CVariantRef;
using PARI::kLayerDefault;
using PARI::kLayerTemp;
using PARI::kLayerUser;
using streamroundtrip::readBinary;
using streamroundtrip::readXmlFile;
using streamroundtrip::writeBinary;

// Expected and malformed inputs are built here value by value, so the tests compare the streamers
// with an independently written layout and not with their own output.
class ParameterStreamTest : public paramstest::ParamsTest {
protected:
    // Bytes written value by value, for input that no writer of ours makes.
    static std::string craft(const std::function<void(BTI::ITypedWriter&)>& write)
    {
        // The flush has to come before the return, or bytes the writer still holds back would be
        // missing from the result.
        std::string bytes;
        SERI::CBinaryBufferWriter writer(bytes);
        write(writer);
        writer.flush();
        return bytes;
    }

    // A "Parameter" object in the plain form with one embedded VALUE variant
    // written by `writeValue` after its type code.
    static std::string craftParameter(std::uint16_t id, std::uint16_t valueType,
                                      const std::function<void(BTI::ITypedWriter&)>& writeValue)
    {
        // Only the outermost object has a ushort and a long after its class name. An embedded
        // variant goes from its name directly to the type code. `writeValue` must write what
        // `valueType` announces, because the reader decides by that code what to read next.
        return craft([&](BTI::ITypedWriter& w) {
            w.writeString("Parameter").writeUShort(0).writeLong(0);
            w.writeUShort(id);
            w.writeString("VARIANT").writeUShort(0);  // MIN_VALUE: empty
            w.writeString("VARIANT").writeUShort(valueType);
            writeValue(w);
            w.writeString("VARIANT").writeUShort(0);  // MAX_VALUE: empty
        });
    }

    static std::string writeFileDialect(SERI::IComplexType& object)
    {
        // The object is taken by non-const reference because the same streaming interface serves
        // reading and writing.
        std::string text;
        SERI::CStringBufferWriter writer(text);
        SERI::CObj2XMLENVStreamer streamer(writer);
        streamer.streamComplexType(object);
        writer.flush();
        return text;
    }

    // The name of the top element matters: under "root" the parameters are read in the compact
    // form, under another name in the plain form. `elements` is pasted in as it is, so callers
    // must supply well-formed XML.
    static std::string setDocument(const char* top, const std::string& elements)
    {
        return std::string("<") + top + "><ParameterSet><Content>" + elements + "</Content></ParameterSet></" + top +
               ">";
    }

    static CVariantRef roundTrip(const CVariantRef& value)
    {
        // The streamer works on a handle it can also fill, so the constant argument is copied into
        // a local one first.
        CVariantRef written(value);
        CVariant::CStreamer writer(written);
        const std::string bytes = writeBinary(writer);
        CVariantRef read;
        CVariant::CStreamer reader(read);
        // EXPECT and not ASSERT, since a fatal assertion can only be used in a function returning
        // void.
        EXPECT_EQ(readBinary(bytes, reader), SERI::kStateGood);
        return read;
    }
};

TEST_F(ParameterStreamTest, variant_binaryFormIsTheTypeCodeThenTheValue)
{
    CVariantRef value(new CVariant(5));
    CVariant::CStreamer streamer(value);
    // A long variant is type code 2 followed by the value, here 5, after the header of the
    // outermost object.
    const std::string expected = craft([](BTI::ITypedWriter& w) {
        w.writeString("VARIANT").writeUShort(0).writeLong(0);
        w.writeUShort(2).writeLong(5);
    });
    EXPECT_EQ(writeBinary(streamer), expected);

    CVariantRef empty;
    CVariant::CStreamer emptyStreamer(empty);
    // Without a variant the type code is 0 and nothing follows it, so a reader must not expect a
    // value there.
    const std::string onlyType = craft([](BTI::ITypedWriter& w) {
        w.writeString("VARIANT").writeUShort(0).writeLong(0);
        w.writeUShort(0);
    });
    EXPECT_EQ(writeBinary(emptyStreamer), onlyType);
}

TEST_F(ParameterStreamTest, variant_everyTypeReadsBackEqual)
{
    // The cases include what tends to get lost: quotes and backslashes, negative numbers, an empty
    // string between others, and a byte array starting with a zero byte. That array needs its
    // explicit length 4, as a C string would end at the first byte.
    const CVariantRef values[] = {
        new CVariant(true),
        new CVariant(-123456),
        new CVariant(2.5f),
        new CVariant("quote\" and back\\slash"),
        new CVariant(std::vector<std::int32_t>{3, -4, 5}),
        new CVariant(std::vector<double>{0.5, -1e300}),
        new CVariant(std::vector<std::string>{"a", "", "c"}),
        new CVariant(BTI::CByteArray("\0\1\2\3", 4)),
    };
    for (const CVariantRef& value : values) {
        // Names the variant type in the failure message, as all types share the same checks.
        SCOPED_TRACE(value->getType());
        const CVariantRef read = roundTrip(value);
        ASSERT_FALSE(read.isNull());
        EXPECT_EQ(read->getType(), value->getType());
        // The text form stands in for comparing the values, so one check fits every type.
        EXPECT_EQ(read->toString(), value->toString());
    }
    // Type 0 has no value: a null variant reads back as no variant.
    EXPECT_TRUE(roundTrip(CVariantRef()).isNull());
    // A variant without a type is written like a null handle, so reading cannot tell the two apart
    // and gives null for both.
    EXPECT_TRUE(roundTrip(CVariantRef(new CVariant())).isNull());
}

TEST_F(ParameterStreamTest, variant_unknownTypeCodeInTheInput_isAFormatErrorWithAnErrorLine)
{
    const std::string bytes = craft([](BTI::ITypedWriter& w) {
        w.writeString("VARIANT").writeUShort(0).writeLong(0);
        // The long after the unknown code gives the reader enough bytes, so the error comes from
        // the code 9 and not from the end of the input.
        w.writeUShort(9).writeLong(5);
    });
    CVariantRef read;
    CVariant::CStreamer streamer(read);
    EXPECT_EQ(readBinary(bytes, streamer), SERI::kStateFormatError);
    EXPECT_TRUE(read.isNull());
    EXPECT_EQ(m_trace.countErrors("unknown VARIANT_TYPE 9"), 1U);
}

TEST_F(ParameterStreamTest, parameter_plainFormCarriesLimitsAndDefaultOnly)
{
    CParameterRef original(new CParameter(1, new CVariant(5), new CVariant(0), new CVariant(10)));
    // User and Temp get values different from the default, so if either slipped into the plain
    // form the value read would be 6 or 7 instead of 5.
    original->setUserValue(new CVariant(6));
    original->setValue(new CVariant(7));
    CParameter::CStreamer writer(original);
    const std::string bytes = writeBinary(writer);

    // Taken while the original exists, so the count after reading must be higher by exactly the
    // one parameter read.
    const std::int32_t before = CParameter::getInstanceCount(1);
    CParameterRef read;
    CParameter::CStreamer reader(read);
    ASSERT_EQ(readBinary(bytes, reader), SERI::kStateGood);
    ASSERT_FALSE(read.isNull());
    EXPECT_EQ(read->getId(), 1U);
    // The reader is still alive here, yet the count is 1: it fills the slot `read` and keeps no
    // reference of its own.
    EXPECT_EQ(read->getRefCount(), 1U);
    EXPECT_EQ(read->getValue()->getLong(), 5);
    EXPECT_EQ(read->getMin()->getLong(), 0);
    EXPECT_EQ(read->getMax()->getLong(), 10);
    EXPECT_FALSE(read->hasLayer(kLayerUser));
    EXPECT_FALSE(read->hasLayer(kLayerTemp));
    EXPECT_EQ(CParameter::getInstanceCount(1), before + 1);

    // A read parameter clamps like any other.
    read->setValue(new CVariant(50));
    // The limit 10 came from the stream, so it is in force and not just stored.
    EXPECT_EQ(read->getValue()->getLong(), 10);
}

TEST_F(ParameterStreamTest, parameter_withoutLimitsOrDefault_readsWithEmptyLayers)
{
    CParameterRef original(new CParameter(1));
    // Takes the default away, so all three embedded variants are written empty.
    original->setDefault(nullptr);
    CParameter::CStreamer writer(original);
    const std::string bytes = writeBinary(writer);
    CParameterRef read;
    CParameter::CStreamer reader(read);
    ASSERT_EQ(readBinary(bytes, reader), SERI::kStateGood);
    ASSERT_FALSE(read.isNull());
    // An absent value stays absent; reading does not put a default in its place.
    EXPECT_FALSE(read->hasLayer(kLayerDefault));
    EXPECT_EQ(read->getMin(), nullptr);
    // With no layer filled the getter returns a null pointer, which callers have to check before
    // using it.
    EXPECT_EQ(read->getValue(), nullptr);
}

TEST_F(ParameterStreamTest, parameter_idOutsideTheKeyTable_isRefusedWithAnErrorLine)
{
    // Both ends are covered: 0, two ids above the table and the reserved kNoId.
    for (std::uint16_t id : {std::uint16_t{0}, std::uint16_t{820}, std::uint16_t{5000}, CParameter::kNoId}) {
        const std::string bytes = craftParameter(id, 2, [](BTI::ITypedWriter& w) { w.writeLong(1); });
        // The count is asked even for ids outside the table, so that call must accept them too. It
        // must not change, as the id is refused before a parameter is created.
        const std::int32_t before = CParameter::getInstanceCount(id);
        // The slot starts filled, so the null check below shows that a failed read empties it and
        // leaves no old parameter behind.
        CParameterRef read(new CParameter(1));
        CParameter::CStreamer reader(read);
        EXPECT_EQ(readBinary(bytes, reader), SERI::kStateFormatError);
        EXPECT_TRUE(read.isNull());
        EXPECT_EQ(m_trace.countErrors("no valid ParamId: " + std::to_string(id)), 1U);
        EXPECT_EQ(CParameter::getInstanceCount(id), before);
    }
}

TEST_F(ParameterStreamTest, parameter_valueOfAnotherType_isConvertedWhenNumericElseRefused)
{
    // A float for the long id 1 becomes a long.
    const std::string numeric = craftParameter(1, 3, [](BTI::ITypedWriter& w) { w.writeFloat(7.8f); });
    CParameterRef read;
    CParameter::CStreamer reader(read);
    ASSERT_EQ(readBinary(numeric, reader), SERI::kStateGood);
    ASSERT_FALSE(read.isNull());
    // The id decides the type, not the type code in the input: float 7.8 is cut to the long 7.
    EXPECT_TRUE(read->getValue()->isLong());
    EXPECT_EQ(read->getValue()->getLong(), 7);

    // A string for it is refused: nothing downstream asserts on reading it as a number.
    const std::string text = craftParameter(1, 4, [](BTI::ITypedWriter& w) { w.writeString("fast"); });
    CParameterRef refused;
    CParameter::CStreamer refusedReader(refused);
    // A string cannot be converted to a long, so the whole parameter is refused and not just its
    // value.
    EXPECT_EQ(readBinary(text, refusedReader), SERI::kStateFormatError);
    EXPECT_TRUE(refused.isNull());
    EXPECT_EQ(m_trace.countErrors("Parameter VALUE: value of type 4 for SEW_MAX_SPEED (type 2) dropped"), 1U);
}

TEST_F(ParameterStreamTest, parameter_truncatedInput_leavesTheSlotEmpty)
{
    CParameterRef original(new CParameter(18, new CVariant("pattern")));
    CParameter::CStreamer writer(original);
    const std::string bytes = writeBinary(writer);
    // The cuts fall one byte before the end, in the middle and inside the class name. With one
    // byte missing the value itself has already been read, and the slot must still stay empty.
    for (std::size_t cut : {bytes.size() - 1, bytes.size() / 2, std::size_t{3}}) {
        CParameterRef read;
        CParameter::CStreamer reader(read);
        // Only "not good" is checked, because which error state results may depend on where the
        // input ends.
        EXPECT_NE(readBinary(bytes.substr(0, cut), reader), SERI::kStateGood) << cut;
        EXPECT_TRUE(read.isNull()) << cut;
    }
}

TEST_F(ParameterStreamTest, parameterSet_readsBackInIdOrder)
{
    PARI::CRwParamSet set;
    set.setObjectId(4);
    set.insertParameter(CParameterRef(new CParameter(18, new CVariant("x"))));
    set.insertParameter(CParameterRef(new CParameter(1, new CVariant(3), new CVariant(0), new CVariant(9))));
    set.insertParameter(CParameterRef(new CParameter(379, new CVariant(std::vector<std::int32_t>{1, 2}))));
    const std::string bytes = writeBinary(set);

    PARI::CRwParamSet read;
    // The target starts with an id that is not in the stream. It is gone afterwards, so reading
    // replaces the content and does not add to it.
    read.insertParameter(CParameterRef(new CParameter(20)));
    ASSERT_EQ(readBinary(bytes, read), SERI::kStateGood);
    EXPECT_EQ(read.getObjectId(), 4U);
    ASSERT_EQ(read.size(), 3U);
    EXPECT_FALSE(read.contains(20));
    EXPECT_EQ(read.find(18)->getValue()->getString(), "x");
    EXPECT_EQ(read.find(1)->getMax()->getLong(), 9);
    // Id 379 shows that a vector survives inside a set, between parameters of other types.
    EXPECT_EQ(read.find(379)->getValue()->getLongVector(), (std::vector<std::int32_t>{1, 2}));
}

TEST_F(ParameterStreamTest, parameterSet_keepsTheFirstElementOfAnIdAndObservesWhatItRead)
{
    // Writes one element of the set: id 1, an empty minimum, the value as a long (type 2) and an
    // empty maximum.
    const auto writeElement = [](BTI::ITypedWriter& w, std::int32_t value) {
        w.writeString("Parameter");  // class name of the "Element" attribute
        w.writeUShort(1);
        w.writeString("VARIANT").writeUShort(0);
        w.writeString("VARIANT").writeUShort(2).writeLong(value);
        w.writeString("VARIANT").writeUShort(0);
    };
    const std::string bytes = craft([&](BTI::ITypedWriter& w) {
        w.writeString("ParameterSet").writeUShort(0).writeLong(0);
        // The count comes first. Both elements that follow have id 1, with the values 11 and 22.
        w.writeLong(2);
        writeElement(w, 11);
        writeElement(w, 22);
    });

    PARI::CReadParamSet set;
    paramstest::CChangeRecorder observer;
    // Registered before reading, so the set has to hook up the parameters it creates while
    // reading.
    set.addObserver(&observer);
    const CParameterRef old(new CParameter(2));
    set.addParameter(old);
    ASSERT_EQ(readBinary(bytes, set), SERI::kStateGood);
    ASSERT_EQ(set.size(), 1U);
    // The first element wins here, unlike inserting a parameter by hand, where the later one
    // replaces the earlier.
    EXPECT_EQ(set.find(1)->getValue()->getLong(), 11);
    // The parameter displaced by the read is still alive through `old` and must no longer call the
    // set.
    EXPECT_FALSE(old->hasCallback(&set));
    EXPECT_TRUE(set.find(1)->hasCallback(&set));
    // A repeated id is only a warning: the state stays good and the rest of the set is usable.
    EXPECT_EQ(m_trace.countLines(TCSI::Channel::PARI, TCSI::kWarning, "second element of id 1"), 1U);
}

TEST_F(ParameterStreamTest, parameterSet_hugeCountInTheInput_stopsAtTheEndOfTheInput)
{
    const std::string bytes = craft([](BTI::ITypedWriter& w) {
        w.writeString("ParameterSet").writeUShort(0).writeLong(0);
        // The count claims 2147483647 elements and none follows. The reader must stop at the first
        // missing one instead of looping through the count.
        w.writeLong(0x7FFFFFFF);
    });
    PARI::CRwParamSet set;
    EXPECT_NE(readBinary(bytes, set), SERI::kStateGood);
    EXPECT_TRUE(set.isEmpty());
}

TEST_F(ParameterStreamTest, parameterSet_textFormReadsBack)
{
    PARI::CRwParamSet set;
    // 1.5 has an exact float form, so the comparison after the text round trip can be exact.
    set.insertParameter(CParameterRef(new CParameter(3, new CVariant(1.5f))));
    set.insertParameter(CParameterRef(new CParameter(18, new CVariant("a \"b\""))));
    std::string text;
    set.toString(text);
    // rfind with position 0 matches only at the start, so this checks that the text begins with
    // the class name and a 0.
    EXPECT_EQ(text.rfind("ParameterSet 0", 0), 0U) << text;
    // The list announces its length, and its elements name their class, before the parameters
    // follow.
    EXPECT_NE(text.find("Content 2 =Element=Parameter"), std::string::npos) << text;

    PARI::CRwParamSet read;
    SERI::CStringBufferReader reader(text.c_str(), static_cast<std::int32_t>(text.size()));
    SERI::CString2ObjStreamer streamer(reader);
    streamer.streamComplexType(read);
    EXPECT_EQ(streamer.getState(), SERI::kStateGood);
    ASSERT_EQ(read.size(), 2U);
    EXPECT_EQ(read.find(3)->getValue()->getFloat(), 1.5f);
    EXPECT_EQ(read.find(18)->getValue()->getString(), "a \"b\"");
}

TEST_F(ParameterStreamTest, nullableValue_writesItsValueOnlyWhenThereIsOne)
{
    PARI::CNullableValue<std::int32_t> empty;
    // The bool says whether the value is null: true here, and nothing follows it.
    EXPECT_EQ(writeBinary(empty), craft([](BTI::ITypedWriter& w) {
                  w.writeString("NullableValue").writeUShort(0).writeLong(0);
                  w.writeBool(true);
              }));
    PARI::CNullableValue<std::int32_t> five(5);
    // false announces a value, so the long 5 comes after it.
    EXPECT_EQ(writeBinary(five), craft([](BTI::ITypedWriter& w) {
                  w.writeString("NullableValue").writeUShort(0).writeLong(0);
                  w.writeBool(false).writeLong(5);
              }));

    PARI::CNullableValue<double> source(2.25);
    // Set directly on the member and read back through the getter, so the object id is seen to
    // travel with the value.
    source.m_objectId = 9;
    PARI::CNullableValue<double> read;
    ASSERT_EQ(readBinary(writeBinary(source), read), SERI::kStateGood);
    EXPECT_FALSE(read.isNull());
    EXPECT_EQ(read.m_value, 2.25);
    EXPECT_EQ(read.getObjectId(), 9U);

    // The target starts with a value, so reading a null one has to reset it.
    PARI::CNullableValue<float> cleared(1.0f);
    PARI::CNullableValue<float> none;
    ASSERT_EQ(readBinary(writeBinary(none), cleared), SERI::kStateGood);
    EXPECT_TRUE(cleared.isNull());
}

TEST_F(ParameterStreamTest, parameter_fileDialectWriter_writesTheCompactFormOfEveryLayerThatHoldsAValue)
{
    PARI::CRwParamSet set;
    set.insertParameter(CParameterRef(new CParameter(1, new CVariant(5), new CVariant(0), new CVariant(10))));
    set.find(1)->setUserValue(new CVariant(6));
    set.insertParameter(CParameterRef(new CParameter(379, new CVariant(std::vector<std::int32_t>{1, 2}))));
    // This Temp layer gets a variant without a type: the layer was set but holds no value, so the
    // writer must look at the value and not just at the layer.
    set.find(379)->setValue(new CVariant());
    const std::string text = writeFileDialect(set);

    // This dialect writes a blank after each number, and the search texts depend on it.
    const std::string first = "<ID>1 </ID>";
    const std::size_t id = text.find(first);
    ASSERT_NE(id, std::string::npos) << text;
    const std::size_t min = text.find("<Min>0 </Min>");
    const std::size_t max = text.find("<Max>10 </Max>");
    const std::size_t def = text.find("<Def>5 </Def>");
    const std::size_t usr = text.find("<Usr>6 </Usr>");
    // find returns npos, the largest size, for a missing tag. A missing earlier tag breaks the
    // chain by itself, but a missing last one would satisfy it, hence the separate check of `usr`.
    EXPECT_TRUE(id < min && min < max && max < def && def < usr && usr != std::string::npos) << text;
    // TEMP of id 1 is empty and TEMP of id 379 null: neither is written.
    EXPECT_EQ(text.find("<Tmp>"), std::string::npos) << text;
    // PARAM_ID must not appear, so the compact form is written instead of the plain one and not
    // next to it.
    EXPECT_EQ(text.find("PARAM_ID"), std::string::npos) << text;
}

TEST_F(ParameterStreamTest, parameter_compactReadOfARootDocument_readsTheLayersThatAreThere)
{
    const std::string document =
        setDocument("root",
                    "<Element v=\"Parameter\"><ID>1</ID><Max>10</Max><Usr>6</Usr><Tmp>7</Tmp></Element>"
                    "<Element v=\"Parameter\"><ID>3</ID><Def>1.5</Def></Element>"
                    "<Element v=\"Parameter\"><ID>379</ID><Def>4 5 6</Def></Element>");
    // Id 1 has neither Min nor Def, and no element names a value type. The reader has to take the
    // type from the id: float for 3, a vector for 379.
    PARI::CRwParamSet set;
    ASSERT_EQ(readXmlFile(document, set), SERI::kStateGood);
    ASSERT_EQ(set.size(), 3U);
    // The reference stays usable only as long as the set keeps this parameter.
    const CParameter& speed = *set.find(1);
    // Layers missing from the document stay empty and are not filled with a default.
    EXPECT_FALSE(speed.hasLayer(kLayerDefault));
    EXPECT_EQ(speed.getMin(), nullptr);
    EXPECT_EQ(speed.getMax()->getLong(), 10);
    EXPECT_EQ(speed.getValue(kLayerUser, false)->getLong(), 6);
    // Without a layer argument the effective value is returned, and Temp (7) goes before User (6).
    EXPECT_EQ(speed.getValue()->getLong(), 7);
    EXPECT_TRUE(set.find(3)->getValue()->isFloat());
    EXPECT_EQ(set.find(3)->getValue()->getFloat(), 1.5f);
    EXPECT_EQ(set.find(379)->getValue()->getLongVector(), (std::vector<std::int32_t>{4, 5, 6}));
}

TEST_F(ParameterStreamTest, parameter_compactDocumentWithoutRoot_isReadInThePlainFormAndFails)
{
    // The elements are as valid as those of a root document; only the top name differs. The plain
    // form does not find its own fields in them, which ends in a format error.
    const std::string document = setDocument("doc", "<Element v=\"Parameter\"><ID>1</ID><Def>5</Def></Element>");
    PARI::CRwParamSet set;
    EXPECT_EQ(readXmlFile(document, set), SERI::kStateFormatError);
    EXPECT_TRUE(set.isEmpty());
}

TEST_F(ParameterStreamTest, parameter_compactInputThatIsWrong_dropsTheElementWithoutAssertion)
{
    // The id is checked in the compact form too, with the same error line as in the binary form.
    const std::string badId = setDocument("root", "<Element v=\"Parameter\"><ID>820</ID><Def>5</Def></Element>");
    PARI::CRwParamSet set;
    EXPECT_EQ(readXmlFile(badId, set), SERI::kStateFormatError);
    EXPECT_TRUE(set.isEmpty());
    EXPECT_EQ(m_trace.countErrors("no valid ParamId: 820"), 1U);

    const std::string badValue = setDocument("root", "<Element v=\"Parameter\"><ID>1</ID><Def>fast</Def></Element>");
    // "fast" is no number for the long id 1. The set is used again after the first failure, so a
    // failed read leaves it ready for the next one.
    EXPECT_EQ(readXmlFile(badValue, set), SERI::kStateFormatError);
    EXPECT_TRUE(set.isEmpty());
}

TEST_F(ParameterStreamTest, parameter_xmlEncodingReadsBackThePlainForm)
{
    CParameterRef original(new CParameter(18, new CVariant("name"), nullptr, nullptr));
    CParameter::CStreamer writer(original);
    std::string text;
    {
        // The inner scope finishes the writer and the streamer before `text` is read below.
        SERI::CStringBufferWriter typed(text);
        SERI::CObj2XMLStreamer streamer(typed);
        streamer.streamComplexType(writer);
        typed.flush();
    }
    // The plain form names the class of each embedded variant in an attribute, which shows that
    // the compact form was not used.
    EXPECT_NE(text.find("<VALUE TYPE=\"VARIANT\">"), std::string::npos) << text;

    CParameterRef read;
    CParameter::CStreamer reader(read);
    SERI::CStringBufferReader typedReader(text.c_str(), static_cast<std::int32_t>(text.size()));
    SERI::CXML2ObjStreamer streamer(typedReader);
    streamer.streamComplexType(reader);
    // Fatal on failure, since the handle would be null and the checks below dereference it.
    ASSERT_EQ(streamer.getState(), SERI::kStateGood) << text;
    ASSERT_FALSE(read.isNull());
    EXPECT_EQ(read->getValue()->getString(), "name");
}

}  // namespace
