// Collections, maps, references, aliases and the checks of the attribute classes.
#include "SerialFixtures.h"

#include "SERI/CBinaryBufferReader.h"
#include "SERI/CBinaryBufferWriter.h"
#include "SERI/CByteStream2Obj.h"
#include "SERI/CComplexCollection.h"
#include "SERI/CComplexMap.h"
#include "SERI/CObj2ByteStream.h"
#include "SERI/CObj2StringStreamer.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/CSimpleCollection.h"
#include "SERI/CSimpleOptionalAttribute.h"
#include "SERI/CString2ObjStreamer.h"
#include "SERI/CStringBufferReader.h"
#include "SERI/CStringBufferWriter.h"
#include "SERI/ISerContext.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace serialtest {
namespace {

using namespace SERI;

// Most tests here write an object graph whose container accepts more than the reading side does,
// then read it into a stricter type and check what was kept, the streamer's state and the trace.
// Several run once in binary and once as text, because both encodings must follow the same rules.
class Collections : public CSerialTest {};

// A list of positions; the writing side may hold objects of any class.
template <typename Container> class CPositionList : public IComplexType {
public:
    // Both instantiations answer the same name, so what a CAnyList writes can be read into a
    // CTypedList.
    const char* getClassName() const override { return "CPositionList"; }
    // The same description serves writing and reading, so the order of the two calls is the order
    // in the data.
    void describe(ISerContext& context) override
    {
        context.streamCollection(CComplexCollection("Positions", m_items, &CTestFactory::instance()));
        // This value follows the collection directly. It comes out right only if reading used up
        // exactly what the collection wrote, items left out included.
        context.streamSimpleAttribute(CSimpleAttribute("After", m_after));
    }
    std::uint16_t getObjectId() const override { return 0; }
    void setObjectId(std::uint16_t /*objectId*/) override {}

    // The element type of the container decides which items are accepted: a vector of IComplexType
    // pointers takes any class, one of CXYPositionMm pointers refuses the others.
    Container m_items;
    std::int32_t m_after{0};
};

using CAnyList = CPositionList<std::vector<std::unique_ptr<IComplexType>>>;
using CTypedList = CPositionList<std::vector<std::unique_ptr<CXYPositionMm>>>;

// Named positions; the writing side may repeat keys and hold any class.
template <typename Map> class CPositionMap : public IComplexType {
public:
    const char* getClassName() const override { return "CPositionMap"; }
    void describe(ISerContext& context) override
    {
        // With a multimap as container the writing side can produce repeated keys, which a
        // std::map on the reading side has to resolve.
        context.streamCollection(CComplexMap("Named", m_items, &CTestFactory::instance()));
        context.streamSimpleAttribute(CSimpleAttribute("After", m_after));
    }
    std::uint16_t getObjectId() const override { return 0; }
    void setObjectId(std::uint16_t /*objectId*/) override {}

    Map m_items;
    std::int32_t m_after{0};
};

using CAnyMultiMap = CPositionMap<std::multimap<std::string, std::unique_ptr<IComplexType>>>;
using CTypedMap = CPositionMap<std::map<std::string, std::unique_ptr<CXYPositionMm>>>;

// The flag must be the same here and in decode, since the input isn't examined to find its
// encoding.
std::string encode(IComplexType& object, bool binary)
{
    return binary ? writeBinary(object) : writeText(object);
}

std::int32_t decode(const std::string& input, IComplexType& object, bool binary)
{
    return binary ? readBinary(input, object) : readText(input, object);
}

// The foreign item sits between two positions, so its content must be read past, not just refused;
// otherwise the third item and "After" would be misread. Leaving an item out is traced once but
// keeps the state good, so callers can't detect it from the state alone.
TEST_F(Collections, itemOfAnotherClass_isReportedAndLeftOut_othersKeepTheirOrder)
{
    CAnyList source;
    source.m_items.push_back(std::make_unique<CXYPositionMm>(1.0, 0.0));
    auto other = std::make_unique<COtherThing>();
    other->m_value = 5;
    source.m_items.push_back(std::move(other));
    source.m_items.push_back(std::make_unique<CXYPositionMm>(3.0, 0.0));
    source.m_after = 8;
    for (const bool binary : {true, false}) {
        SCOPED_TRACE(binary ? "binary" : "text");
        CTypedList target;
        EXPECT_EQ(decode(encode(source, binary), target, binary), kStateGood);
        ASSERT_EQ(target.m_items.size(), 2U);
        EXPECT_EQ(target.m_items[0]->m_x, 1.0);
        EXPECT_EQ(target.m_items[1]->m_x, 3.0);
        EXPECT_EQ(target.m_after, 8);
        const std::string trace = takeTrace();
        EXPECT_EQ(countInTrace(trace, "SERI/Error/Default> Failed to read a ComplexCollection-Item of Positions"), 1U)
            << trace;
    }
}

// A null pointer takes up a place in the written collection. Reading it adds no element, so the
// target ends up with one item although two were written, and the state stays good.
TEST_F(Collections, nullItem_isWrittenAndLeftOutWhenRead)
{
    CAnyList source;
    source.m_items.push_back(nullptr);
    source.m_items.push_back(std::make_unique<CXYPositionMm>(2.0, 0.0));
    for (const bool binary : {true, false}) {
        CTypedList target;
        EXPECT_EQ(decode(encode(source, binary), target, binary), kStateGood);
        ASSERT_EQ(target.m_items.size(), 1U);
        EXPECT_EQ(target.m_items[0]->m_x, 2.0);
        takeTrace();
    }
}

// A complex collection must be empty before it is read into. Filling a used one raises an
// assertion instead of replacing or appending silently; maps behave differently, as the next test
// shows.
TEST_F(Collections, readIntoNonEmptyContainer_isAProgrammingError)
{
    CTypedList source;
    source.m_items.push_back(std::make_unique<CXYPositionMm>(1.0, 0.0));
    CTypedList target;
    target.m_items.push_back(std::make_unique<CXYPositionMm>(9.0, 0.0));
    readBinary(writeBinary(source), target);
    ASSERT_EQ(assertions().size(), 1U);
    EXPECT_EQ(assertions()[0].first, "CComplexCollection");
    // The assertion was expected, so it is taken off the record once it has been checked.
    assertions().clear();
}

// A multimap keeps equal keys in the order of insertion, so "k" is written with 1.0 and then with
// 2.0; the reader keeps the 1.0. The second value must still be read past for "z" and "After" to
// come out right.
TEST_F(Collections, mapWithRepeatedKey_keepsTheFirstEntry)
{
    CAnyMultiMap source;
    source.m_items.emplace("k", std::make_unique<CXYPositionMm>(1.0, 0.0));
    source.m_items.emplace("k", std::make_unique<CXYPositionMm>(2.0, 0.0));
    source.m_items.emplace("z", std::make_unique<CXYPositionMm>(3.0, 0.0));
    source.m_after = 4;
    for (const bool binary : {true, false}) {
        SCOPED_TRACE(binary ? "binary" : "text");
        CTypedMap target;
        // An entry from before the read doesn't survive it: the size of 2 checked below is "k" and
        // "z" without "old".
        target.m_items.emplace("old", std::make_unique<CXYPositionMm>());
        EXPECT_EQ(decode(encode(source, binary), target, binary), kStateGood);
        ASSERT_EQ(target.m_items.size(), 2U);
        EXPECT_EQ(target.m_items.at("k")->m_x, 1.0);
        EXPECT_EQ(target.m_items.at("z")->m_x, 3.0);
        EXPECT_EQ(target.m_after, 4);
    }
}

// The refused value takes its key along: "a" isn't entered with a null pointer, so code walking
// the map after a read meets no empty entry for it.
TEST_F(Collections, mapValueOfAnotherClass_isReportedAndNotEntered)
{
    CAnyMultiMap source;
    source.m_items.emplace("a", std::make_unique<COtherThing>());
    source.m_items.emplace("b", std::make_unique<CXYPositionMm>(2.0, 0.0));
    for (const bool binary : {true, false}) {
        SCOPED_TRACE(binary ? "binary" : "text");
        CTypedMap target;
        EXPECT_EQ(decode(encode(source, binary), target, binary), kStateGood);
        ASSERT_EQ(target.m_items.size(), 1U);
        EXPECT_EQ(target.m_items.count("b"), 1U);
        EXPECT_NE(takeTrace().find("SERI/Error/"), std::string::npos);
    }
}

// The order comes from the std::map and not from the insertion, so "a" is written first although
// "b" was put in first. The text form puts the number of entries between the name and the equals
// sign.
TEST_F(Collections, mapEntries_areWrittenInKeyOrder)
{
    CTypedMap source;
    source.m_items.emplace("b", std::make_unique<CXYPositionMm>(2.0, 0.0));
    source.m_items.emplace("a", std::make_unique<CXYPositionMm>(1.0, 0.0));
    const std::string text = writeText(source);
    EXPECT_NE(text.find("  Named 2 =  Key=\"a\"\r\nValue=CXYPositionMm\r\n"), std::string::npos) << text;
    EXPECT_LT(text.find("Key=\"a\""), text.find("Key=\"b\""));
}

// An object with two references to positions, by value.
class CWithReferences : public IComplexType {
public:
    const char* getClassName() const override { return "CWithReferences"; }
    // The references are streamed as complex attributes of the object, but their targets aren't:
    // those follow when the object list is streamed.
    void describe(ISerContext& context) override
    {
        context.streamComplexAttribute(CComplexAttribute("First", m_first));
        context.streamComplexAttribute(CComplexAttribute("Second", m_second));
    }
    std::uint16_t getObjectId() const override { return 0; }
    void setObjectId(std::uint16_t /*objectId*/) override {}

    // The text given here is the alias that getAlias answers.
    CPositionReference m_first{"start"};
    CPositionReference m_second{"end"};
};

// Writing and reading take two steps in the same order: streamComplexType handles the main object
// and gathers its references in the list given to the streamer, then streamObjectList handles
// their targets. Without the second step the reading side would have references but no target
// objects.
TEST_F(Collections, references_writeAndReadTheirTargetsAfterTheMainObject)
{
    CXYPositionMm start(1.0, 2.0);
    start.setObjectId(11);
    CXYPositionMm end(3.0, 4.0);
    end.setObjectId(12);
    CWithReferences source;
    source.m_first.setTarget(&start);
    source.m_second.setTarget(&end);
    EXPECT_EQ(source.m_first.getTargetObjectId(), 11);

    for (const bool binary : {true, false}) {
        SCOPED_TRACE(binary ? "binary" : "text");
        // The data outlives the inner scope on purpose: the writer must be destroyed, and its held
        // bytes delivered, before the reader is given the pointer and the size.
        std::string data;
        IStreamer::ObjectList written;
        {
            // Declared before the streamer that uses it, so that it is destroyed after it.
            std::unique_ptr<BTI::ITypedWriter> writer;
            std::unique_ptr<IOutputStreamer> out;
            if (binary) {
                writer = std::make_unique<CBinaryBufferWriter>(data);
                out = std::make_unique<CObj2ByteStream>(*writer, &written);
            } else {
                writer = std::make_unique<CStringBufferWriter>(data);
                out = std::make_unique<CObj2StringStreamer>(*writer, &written);
            }
            out->streamComplexType(source).streamObjectList();
            EXPECT_EQ(out->getState(), kStateGood);
            out.reset();
        }
        EXPECT_EQ(written.size(), 2U);

        // The list and the reader are declared ahead of the input streamer for the same reason: it
        // works on both and must go first.
        CWithReferences target;
        IStreamer::ObjectList read;
        std::unique_ptr<BTI::ITypedReader> reader;
        std::unique_ptr<IInputStreamer> in;
        if (binary) {
            reader = std::make_unique<CBinaryBufferReader>(data.data(), static_cast<std::int32_t>(data.size()));
            in = std::make_unique<CByteStream2Obj>(*reader, &read);
        } else {
            reader = std::make_unique<CStringBufferReader>(data.data(), static_cast<std::int32_t>(data.size()));
            in = std::make_unique<CString2ObjStreamer>(*reader, &read);
        }
        in->streamComplexType(target).streamObjectList();
        EXPECT_EQ(in->getState(), kStateGood);
        ASSERT_EQ(read.size(), 2U);
        EXPECT_EQ(target.m_first.getAlias(), "start");
        EXPECT_EQ(target.m_second.getAlias(), "end");
        // getTarget gives a base pointer, so the cast also checks that an object of the right
        // class was created.
        auto* first = dynamic_cast<CXYPositionMm*>(target.m_first.getTarget());
        auto* second = dynamic_cast<CXYPositionMm*>(target.m_second.getTarget());
        ASSERT_NE(first, nullptr);
        ASSERT_NE(second, nullptr);
        EXPECT_EQ(first->m_y, 2.0);
        EXPECT_EQ(second->m_x, 3.0);
        EXPECT_EQ(target.m_second.getTargetObjectId(), 12);
        // The targets made by reading are on the heap and are released explicitly through their
        // references, which are null afterwards. This must not be done for the source, whose
        // targets are local variables.
        target.m_first.deleteTarget();
        target.m_second.deleteTarget();
        EXPECT_EQ(target.m_first.getTarget(), nullptr);
    }
}

// An item the collection refuses goes with the references made inside it:
// the targets read after the main object are those of the items kept only
// (a reference left behind would be read into after it was deleted).
TEST_F(Collections, aRefusedItemTakesTheReferencesMadeInsideItAlong)
{
    CAnyList source;
    auto refused = std::make_unique<CAllKinds>();
    // This reference is the only one in the source, and it sits inside the item that the typed
    // list will refuse.
    refused->m_reference.setTarget(new CXYPositionMm(5.0, 6.0));
    source.m_items.push_back(std::move(refused));
    source.m_items.push_back(std::make_unique<CXYPositionMm>(1.0, 2.0));
    for (const bool binary : {true, false}) {
        SCOPED_TRACE(binary ? "binary" : "text");
        std::string data;
        {
            IStreamer::ObjectList written;
            std::unique_ptr<BTI::ITypedWriter> writer;
            std::unique_ptr<IOutputStreamer> out;
            if (binary) {
                writer = std::make_unique<CBinaryBufferWriter>(data);
                out = std::make_unique<CObj2ByteStream>(*writer, &written);
            } else {
                writer = std::make_unique<CStringBufferWriter>(data);
                out = std::make_unique<CObj2StringStreamer>(*writer, &written);
            }
            out->streamComplexType(source).streamObjectList();
            // The writing side knows nothing of the later refusal, so the target of the refused
            // item is in the data.
            ASSERT_EQ(written.size(), 1U);
        }

        CTypedList kept;
        IStreamer::ObjectList read;
        std::unique_ptr<BTI::ITypedReader> reader;
        std::unique_ptr<IInputStreamer> in;
        if (binary) {
            reader = std::make_unique<CBinaryBufferReader>(data.data(), static_cast<std::int32_t>(data.size()));
            in = std::make_unique<CByteStream2Obj>(*reader, &read);
        } else {
            reader = std::make_unique<CStringBufferReader>(data.data(), static_cast<std::int32_t>(data.size()));
            in = std::make_unique<CString2ObjStreamer>(*reader, &read);
        }
        // The two steps are separate calls here so that the list can be looked at between them.
        in->streamComplexType(kept);
        // Reading the refused item made a reference inside it, and the list must have lost that
        // one together with the item. Otherwise streamObjectList would work on a deleted object.
        EXPECT_TRUE(read.empty());
        in->streamObjectList();
        ASSERT_EQ(kept.m_items.size(), 1U);
        EXPECT_EQ(kept.m_items[0]->m_x, 1.0);
        EXPECT_NE(takeTrace().find("Failed to read a ComplexCollection-Item of Positions"), std::string::npos);
    }
}

// Checks that an alias is a copy of the attribute, not of the value: it keeps name, default and
// mandatory flag but goes on following the member.
TEST_F(Collections, alias_clonesTheAttributeBoundToTheSameMember)
{
    std::int32_t member = 5;
    float optionalMember = 1.0F;
    std::string data;
    CStringBufferWriter writer(data);
    CObj2StringStreamer streamer(writer);
    // The attribute is a temporary that ends with this statement, so the list needs a clone. The
    // members it is bound to have to outlive the streamer's use of the alias.
    EXPECT_TRUE(streamer.addAlias(CSimpleAttribute("Speed", member, false), "$speed"));
    EXPECT_TRUE(streamer.addAlias(CSimpleOptionalAttribute<float>("Gain", optionalMember, 2.0F), "$gain"));
    ASSERT_EQ(streamer.getAliasList().size(), 2U);
    ISimpleAttribute& speed = *streamer.getAliasList()[0];
    EXPECT_EQ(speed.getAlias(), "$speed");
    EXPECT_STREQ(speed.getName(), "Speed");
    EXPECT_FALSE(speed.isMandatory());
    ISimpleAttribute& gain = *streamer.getAliasList()[1];
    EXPECT_FALSE(gain.isDefault());
    // The clone compares the member with its default of 2.0 at the time of the call: 1.0 wasn't
    // the default, and the changed value is.
    optionalMember = 2.0F;
    EXPECT_TRUE(gain.isDefault());

    member = 1500;
    // Writing through the alias gives the current value and a separator, without the name: "1500 "
    // and not the 5 from when the alias was added.
    speed.write(streamer);
    writer.flush();
    EXPECT_EQ(data, "1500 ");
}

// The "x" isn't a number, so the read fails, yet the member is 7 and not 99: the default is stored
// before the value is parsed. A failed optional attribute thus never leaves a stale value from
// before the read, but the state does report the format error.
TEST_F(Collections, optionalAttribute_readSetsTheDefaultFirst)
{
    std::int32_t member = 99;
    const std::string input = "Opt=x";
    CStringBufferReader reader(input.data(), static_cast<std::int32_t>(input.size()));
    CString2ObjStreamer streamer(reader);
    CSimpleOptionalAttribute<std::int32_t> attribute("Opt", member, 7);
    streamer.streamSimpleAttribute(attribute);
    EXPECT_EQ(member, 7);
    EXPECT_EQ(streamer.getState(), kStateFormatError);
    takeTrace();
}

// An attribute bound to an object by value has no pointer that could be set to null. Calling clear
// on it raises an assertion and leaves the object bound.
TEST_F(Collections, byValueAttribute_cannotBeCleared)
{
    CXYPositionMm position(1.0, 1.0);
    CComplexAttribute attribute("P", position);
    EXPECT_FALSE(attribute.isByPointer());
    attribute.clear();
    EXPECT_EQ(attribute.getObject(), &position);
    ASSERT_EQ(assertions().size(), 1U);
    EXPECT_EQ(assertions()[0].first, "CComplexAttribute");
    assertions().clear();
}

TEST_F(Collections, typedPointerMember_refusesAnotherClass)
{
    CXYPositionMm* member = new CXYPositionMm();
    // The attribute works on the caller's pointer itself: creating an object deletes the old one
    // and changes this variable. Other copies of the old pointer are invalid from then on.
    CComplexAttribute attribute("P", member, &CTestFactory::instance());
    EXPECT_EQ(attribute.createObject("COtherThing"), nullptr);
    EXPECT_EQ(member, nullptr);  // the previous object was deleted
    // With a null member the attribute answers the word "NULL" as class name, not a null pointer,
    // so the result can be compared as a string.
    EXPECT_STREQ(attribute.getClassName(), "NULL");
    EXPECT_NE(attribute.createObject("CXYPositionMm"), nullptr);
    EXPECT_NE(member, nullptr);
    // The object created last still belongs to the owner of the member; the attribute doesn't
    // delete it when it goes.
    delete member;
}

// A negative count passed by code raises an assertion and is taken as 0, so loops over the count
// don't run. This differs from a wrong count in the input, which is a format error of the
// streamer.
TEST_F(Collections, negativeCountFromCode_isAProgrammingError)
{
    std::vector<std::int32_t> values;
    struct CNegative : ICollectionAttribute {
        CNegative() : ICollectionAttribute("Neg", -1) {}
        IInputStreamer& read(IInputStreamer& in) override { return in; }
        IOutputStreamer& write(IOutputStreamer& out) override { return out; }
    } negative;
    EXPECT_EQ(negative.getElementCount(), 0);
    ASSERT_EQ(assertions().size(), 1U);
    assertions().clear();
}

// Version 1 had "Old" before "Value"; version 2 dropped it.
class CVersioned : public IComplexType {
public:
    const char* getClassName() const override { return "CVersioned"; }
    void describe(ISerContext& context) override
    {
        // The layout depends on the member itself, so the version must be set before describe is
        // called, on reading as well as on writing.
        if (m_version < 2) {
            context.streamSimpleAttribute(CSimpleAttribute("Old", m_old));
        }
        context.streamSimpleAttribute(CSimpleAttribute("Value", m_value));
    }
    std::uint16_t getObjectId() const override { return 0; }
    void setObjectId(std::uint16_t /*objectId*/) override {}
    std::int32_t getVersion() const override { return m_version; }
    void setVersion(std::int32_t version) override { m_version = version; }

    // New objects start in the current layout; reading older data sets this back to the version
    // found there.
    std::int32_t m_version{2};
    std::int16_t m_old{0};
    std::int32_t m_value{0};
};

// The target starts at version 2 and would expect "Value" first. In the binary value forms, 3 as a
// short and 44 as a long are 03 00 2C 00 00 00; a long taken from the start of that would be
// 2883587 instead of 44.
TEST_F(Collections, version_isSetBeforeTheAttributesAreRead)
{
    CVersioned old;
    old.m_version = 1;
    old.m_old = 3;
    old.m_value = 44;
    CVersioned current;
    EXPECT_EQ(readBinary(writeBinary(old), current), kStateGood);
    // The object keeps the version of the data after the read, so writing it again would use the
    // old layout unless the version is raised first.
    EXPECT_EQ(current.m_version, 1);
    EXPECT_EQ(current.m_old, 3);
    EXPECT_EQ(current.m_value, 44);
}

// The count promises a million elements, but 8 bytes remain, enough for two longs. Those two are
// kept and the count is lowered to 2, while the state tells that the input was wrong; a caller has
// to check it, because the vector alone looks complete.
TEST_F(Collections, simpleCollectionCountBeyondTheInput_isShortenedAndAFormatError)
{
    // Unlike a complex collection, a simple one may be read into a container that isn't empty: the
    // 9 is replaced, not kept in front.
    std::vector<std::int32_t> values{9};
    std::string data;
    {
        CBinaryBufferWriter writer(data);
        writer.writeLong(1000000).writeLong(1).writeLong(2);
    }
    CBinaryBufferReader reader(data.data(), static_cast<std::int32_t>(data.size()));
    CByteStream2Obj streamer(reader);
    CSimpleCollection collection("Values", values);
    streamer.streamCollection(collection);
    EXPECT_EQ(values, (std::vector<std::int32_t>{1, 2}));
    EXPECT_EQ(collection.getElementCount(), 2);
    EXPECT_NE(streamer.getState(), kStateGood);
    takeTrace();
}

}  // namespace
}  // namespace serialtest
