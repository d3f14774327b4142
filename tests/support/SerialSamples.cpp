/*
 * Describes each sample class to a serialisation context attribute by attribute, so that one list
 * per class serves both writing and reading. Objects that a reader must make come by class name
 * from the shared factory, or from the reference's own creation method. The largest sample frees
 * what it holds by raw pointer, and its fill method supplies values that expose a loss of sign,
 * range, escaping or length.
 */
#include "support/SerialSamples.h"

#include "SERI/CComplexCollection.h"
#include "SERI/CComplexMap.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/CSimpleCollection.h"
#include "SERI/CSimpleMap.h"
#include "SERI/CSimpleOptionalAttribute.h"
#include "SERI/ISerContext.h"

#include <cstring>

namespace testsupport {

using namespace SERI;

void CXYPositionMm::describe(ISerContext& context)
{
    context.streamSimpleAttribute(CSimpleAttribute("X", m_x));
    context.streamSimpleAttribute(CSimpleAttribute("Y", m_y));
}

void COtherThing::describe(ISerContext& context)
{
    context.streamSimpleAttribute(CSimpleAttribute("Value", m_value));
}

IComplexType* CPositionReference::createTarget()
{
    // Comes before the new object is made, so that reading into the same reference twice does not
    // leak the first target.
    deleteTarget();
    return new CXYPositionMm();
}

// Only the raw pointers need work here: m_positions and m_namedPositions hold unique_ptr and free
// their own items. A null m_byPointer may be deleted without effect.
CAllKinds::~CAllKinds()
{
    delete m_byPointer;
    for (auto& entry : m_numberedPositions) {
        delete entry.second;
    }
    m_reference.deleteTarget();
}

void CAllKinds::describe(ISerContext& context)
{
    // Goes to the attributes whose objects may have to be created while reading. ByValue already
    // exists as a member, and Reference creates its own target, so neither takes it.
    IComplexTypeFactory* factory = &CTestFactory::instance();
    context.streamSimpleAttribute(CSimpleAttribute("Text", m_text));
    context.streamSimpleAttribute(CSimpleAttribute("Long", m_long));
    context.streamSimpleAttribute(CSimpleAttribute("ULong", m_ulong));
    context.streamSimpleAttribute(CSimpleAttribute("Short", m_short));
    context.streamSimpleAttribute(CSimpleAttribute("UShort", m_ushort));
    context.streamSimpleAttribute(CSimpleAttribute("Flag", m_flag));
    context.streamSimpleAttribute(CSimpleAttribute("Float", m_float));
    context.streamSimpleAttribute(CSimpleAttribute("Double", m_double));
    context.streamSimpleAttribute(CSimpleAttribute("Fixed", m_fixed));
    context.streamSimpleAttribute(CSimpleAttribute("Bytes", m_bytes));
    context.streamSimpleAttribute(CSimpleAttribute("Char", m_char));
    context.streamSimpleAttribute(CSimpleAttribute("UChar", m_uchar));
    // The last argument of these four repeats the member's initial value in the header (false, 7,
    // 1.5, "dflt"); change the two together, or a new object no longer starts at its defaults.
    context.streamSimpleAttribute(CSimpleOptionalAttribute<bool>("OptFlag", m_optFlag, false));
    context.streamSimpleAttribute(CSimpleOptionalAttribute<std::int32_t>("OptLong", m_optLong, 7));
    context.streamSimpleAttribute(CSimpleOptionalAttribute<float>("OptFloat", m_optFloat, 1.5F));
    context.streamSimpleAttribute(CSimpleOptionalAttribute<std::string>("OptText", m_optText, "dflt"));
    context.streamComplexAttribute(CComplexAttribute("ByValue", m_byValue));
    context.streamComplexAttribute(CComplexAttribute("ByPointer", m_byPointer, factory));
    context.streamCollection(CSimpleCollection("Texts", m_texts));
    context.streamCollection(CSimpleCollection("Doubles", m_doubles));
    context.streamCollection(CSimpleCollection("Longs", m_longs));
    context.streamCollection(CSimpleCollection("ULongs", m_ulongs));
    context.streamCollection(CSimpleCollection("UShorts", m_ushorts));
    context.streamCollection(CSimpleCollection("UShortDeque", m_ushortDeque));
    context.streamCollection(CComplexCollection("Positions", m_positions, factory));
    context.streamCollection(CComplexMap("NamedPositions", m_namedPositions, factory));
    context.streamCollection(CComplexMap("NumberedPositions", m_numberedPositions, factory));
    context.streamCollection(CSimpleMap("Curve", m_curve));
    context.streamComplexAttribute(CComplexAttribute("Reference", m_reference));
}

// Meant for a fresh object: m_byPointer and m_numberedPositions[5] are assigned without deleting
// an earlier object, and m_positions is appended to.
void CAllKinds::fill()
{
    m_objectId = 42;
    m_version = 3;
    m_text = "say \"hi\" \\ there";
    m_long = -123456;
    // Above the signed 32-bit maximum of 2147483647: taken as signed it would come back as
    // -294967296. Likewise 65000 in m_ushort would turn into -536.
    m_ulong = 4000000000U;
    m_short = -1234;
    m_ushort = 65000;
    m_flag = true;
    m_float = -2.25F;
    m_double = 1234.5;
    // One raw unit is 1/2048, so -3072 / 2048 = -1.5.
    m_fixed = CFixedPoint20_11::fromRaw(-3072);  // -1.5: exact in six digits
    const std::uint8_t bytes[] = {0x00, 0xFF, 0x10, 0x80, 0x7F};
    // The length is passed because the first byte is zero; treated as a C string, the five bytes
    // would count as empty.
    m_bytes.assign(bytes, sizeof bytes);
    m_char = 'z';
    m_uchar = 200;
    m_optFlag = true;
    m_optLong = 8;
    m_optFloat = 2.5F;
    m_optText = "set";
    m_byValue = CXYPositionMm(1.5, -2.5);
    m_byPointer = new CXYPositionMm(3.0, 4.0);
    m_texts = {"one", "", "th\"ree"};
    m_doubles = {0.5, -1e10};
    m_longs = {1, -2, 3};
    m_ulongs = {7U, 4294967295U};
    m_ushorts = {9, 65535};
    m_ushortDeque = {1, 2};
    m_positions.push_back(std::make_unique<CXYPositionMm>(10.0, 20.0));
    m_positions.push_back(std::make_unique<CXYPositionMm>(30.0, 40.0));
    // Inserted against key order: the map iterates "a" before "b", so a test must not expect
    // insertion order. The same holds for m_curve, where -1.0 comes before 0.5.
    m_namedPositions["b"] = std::make_unique<CXYPositionMm>(2.0, 2.0);
    m_namedPositions["a"] = std::make_unique<CXYPositionMm>(1.0, 1.0);
    m_numberedPositions[5] = new CXYPositionMm(5.0, 5.0);
    m_curve = {{0.5F, 1.0F}, {-1.0F, 2.0F}};
}

// The name must not be null, since strcmp reads it. Each match is a new object that the factory
// does not keep. "COtherThing" can be created yet is no position, which is a different case from
// an unknown name, where nothing is created.
IComplexType* CTestFactory::create(const char* className)
{
    if (std::strcmp(className, "CXYPositionMm") == 0) {
        return new CXYPositionMm();
    }
    if (std::strcmp(className, "COtherThing") == 0) {
        return new COtherThing();
    }
    if (std::strcmp(className, "CAllKinds") == 0) {
        return new CAllKinds();
    }
    return nullptr;
}

CTestFactory& CTestFactory::instance()
{
    static CTestFactory factory;
    return factory;
}

}  // namespace testsupport
