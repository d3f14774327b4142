#include "SerialFixtures.h"

#include "SERI/CBinaryBufferReader.h"
#include "SERI/CBinaryBufferWriter.h"
#include "SERI/CByteStream2Obj.h"
#include "SERI/CComplexCollection.h"
#include "SERI/CComplexMap.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/CSimpleCollection.h"
#include "SERI/CSimpleMap.h"
#include "SERI/CSimpleOptionalAttribute.h"
#include "SERI/CObj2ByteStream.h"
#include "SERI/CObj2StringStreamer.h"
#include "SERI/CObj2XMLENVStreamer.h"
#include "SERI/CObj2XMLStreamer.h"
#include "SERI/CString2ObjStreamer.h"
#include "SERI/CStringBufferReader.h"
#include "SERI/CStringBufferWriter.h"
#include "SERI/CXML2ObjStreamer.h"
#include "SERI/CXMLENV2ObjStreamer.h"
#include "SERI/ISerContext.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

#include <cstdio>
#include <cstring>

namespace serialtest {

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

CAllKinds::~CAllKinds()
{
    delete m_byPointer;
    for (auto& entry : m_numberedPositions) {
        delete entry.second;
    }
}

void CAllKinds::describe(ISerContext& context)
{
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

void CPairX::describe(ISerContext& context)
{
    context.streamSimpleAttribute(CSimpleAttribute("A", m_a));
    context.streamSimpleAttribute(CSimpleAttribute("B", m_b));
}

CPositionHolder::~CPositionHolder()
{
    delete m_position;
}

void CPositionHolder::describe(ISerContext& context)
{
    context.streamComplexAttribute(CComplexAttribute("Value", m_position, &CTestFactory::instance()));
    context.streamSimpleAttribute(CSimpleAttribute("After", m_after));
}

CNode::~CNode()
{
    delete m_next;
}

void CNode::describe(ISerContext& context)
{
    context.streamComplexAttribute(CComplexAttribute("Next", m_next, this));
}

IComplexType* CNode::create(const char* className)
{
    return std::strcmp(className, "CNode") == 0 ? new CNode() : nullptr;
}

void CAllKinds::fill()
{
    m_objectId = 42;
    m_version = 3;
    m_text = "say \"hi\" \\ there";
    m_long = -123456;
    m_ulong = 4000000000U;
    m_short = -1234;
    m_ushort = 65000;
    m_flag = true;
    m_float = -2.25F;
    m_double = 1234.5;
    m_fixed = CFixedPoint20_11::fromRaw(-3072);  // -1.5: exact in six digits
    const std::uint8_t bytes[] = {0x00, 0xFF, 0x10, 0x80, 0x7F};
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
    m_namedPositions["b"] = std::make_unique<CXYPositionMm>(2.0, 2.0);
    m_namedPositions["a"] = std::make_unique<CXYPositionMm>(1.0, 1.0);
    m_numberedPositions[5] = new CXYPositionMm(5.0, 5.0);
    m_curve = {{0.5F, 1.0F}, {-1.0F, 2.0F}};
}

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

std::string writeText(IComplexType& object)
{
    std::string text;
    {
        CStringBufferWriter writer(text);
        CObj2StringStreamer streamer(writer);
        streamer.streamComplexType(object);
        EXPECT_EQ(streamer.getState(), kStateGood);
    }
    return text;
}

std::int32_t readText(const std::string& text, IComplexType& object)
{
    CStringBufferReader reader(text.data(), static_cast<std::int32_t>(text.size()));
    CString2ObjStreamer streamer(reader);
    streamer.streamComplexType(object);
    return streamer.getState();
}

std::string writeBinary(IComplexType& object)
{
    std::string bytes;
    {
        CBinaryBufferWriter writer(bytes);
        CObj2ByteStream streamer(writer);
        streamer.streamComplexType(object);
        EXPECT_EQ(streamer.getState(), kStateGood);
    }
    return bytes;
}

std::int32_t readBinary(const std::string& bytes, IComplexType& object)
{
    CBinaryBufferReader reader(bytes.data(), static_cast<std::int32_t>(bytes.size()));
    CByteStream2Obj streamer(reader);
    streamer.streamComplexType(object);
    return streamer.getState();
}

std::string writeXml(IComplexType& object)
{
    std::string text;
    {
        CStringBufferWriter writer(text);
        CObj2XMLStreamer streamer(writer);
        streamer.streamComplexType(object);
        EXPECT_EQ(streamer.getState(), kStateGood);
    }
    return text;
}

std::int32_t readXml(const std::string& text, IComplexType& object)
{
    CStringBufferReader reader(text.data(), static_cast<std::int32_t>(text.size()));
    CXML2ObjStreamer streamer(reader);
    streamer.streamComplexType(object);
    return streamer.getState();
}

std::string writeXmlFile(IComplexType& object)
{
    std::string text = "<root>\r\n";
    {
        CStringBufferWriter writer(text);
        CObj2XMLENVStreamer streamer(writer);
        streamer.streamComplexType(object);
        EXPECT_EQ(streamer.getState(), kStateGood);
    }
    return text + "</root>\r\n";
}

std::int32_t readXmlFile(const std::string& text, IComplexType& object)
{
    CStringBufferReader reader(text.data(), static_cast<std::int32_t>(text.size()));
    CXMLENV2ObjStreamer streamer(reader);
    streamer.streamComplexType(object);
    return streamer.getState();
}

std::string toHex(const std::string& bytes)
{
    std::string text;
    for (const char c : bytes) {
        char pair[4]{};
        std::snprintf(pair, sizeof pair, "%02X ", static_cast<unsigned>(static_cast<unsigned char>(c)));
        text += pair;
    }
    return text;
}

void expectSameContent(const CAllKinds& a, const CAllKinds& b)
{
    EXPECT_EQ(a.m_text, b.m_text);
    EXPECT_EQ(a.m_long, b.m_long);
    EXPECT_EQ(a.m_ulong, b.m_ulong);
    EXPECT_EQ(a.m_short, b.m_short);
    EXPECT_EQ(a.m_ushort, b.m_ushort);
    EXPECT_EQ(a.m_flag, b.m_flag);
    EXPECT_EQ(a.m_float, b.m_float);
    EXPECT_EQ(a.m_double, b.m_double);
    EXPECT_EQ(a.m_fixed.getRaw(), b.m_fixed.getRaw());
    EXPECT_TRUE(a.m_bytes.equals(b.m_bytes));
    EXPECT_EQ(a.m_char, b.m_char);
    EXPECT_EQ(a.m_uchar, b.m_uchar);
    EXPECT_EQ(a.m_optFlag, b.m_optFlag);
    EXPECT_EQ(a.m_optLong, b.m_optLong);
    EXPECT_EQ(a.m_optFloat, b.m_optFloat);
    EXPECT_EQ(a.m_optText, b.m_optText);
    EXPECT_EQ(a.m_byValue.m_x, b.m_byValue.m_x);
    EXPECT_EQ(a.m_byValue.m_y, b.m_byValue.m_y);
    ASSERT_EQ(a.m_byPointer == nullptr, b.m_byPointer == nullptr);
    if (a.m_byPointer != nullptr) {
        EXPECT_EQ(a.m_byPointer->m_x, b.m_byPointer->m_x);
        EXPECT_EQ(a.m_byPointer->m_y, b.m_byPointer->m_y);
    }
    EXPECT_EQ(a.m_texts, b.m_texts);
    EXPECT_EQ(a.m_doubles, b.m_doubles);
    EXPECT_EQ(a.m_longs, b.m_longs);
    EXPECT_EQ(a.m_ulongs, b.m_ulongs);
    EXPECT_EQ(a.m_ushorts, b.m_ushorts);
    EXPECT_EQ(a.m_ushortDeque, b.m_ushortDeque);
    ASSERT_EQ(a.m_positions.size(), b.m_positions.size());
    for (std::size_t i = 0; i < a.m_positions.size(); ++i) {
        EXPECT_EQ(a.m_positions[i]->m_x, b.m_positions[i]->m_x);
        EXPECT_EQ(a.m_positions[i]->m_y, b.m_positions[i]->m_y);
    }
    ASSERT_EQ(a.m_namedPositions.size(), b.m_namedPositions.size());
    for (const auto& [key, value] : a.m_namedPositions) {
        ASSERT_EQ(b.m_namedPositions.count(key), 1U) << key;
        EXPECT_EQ(value->m_x, b.m_namedPositions.at(key)->m_x);
    }
    ASSERT_EQ(a.m_numberedPositions.size(), b.m_numberedPositions.size());
    for (const auto& [key, value] : a.m_numberedPositions) {
        ASSERT_EQ(b.m_numberedPositions.count(key), 1U) << key;
        EXPECT_EQ(value->m_y, b.m_numberedPositions.at(key)->m_y);
    }
    EXPECT_EQ(a.m_curve, b.m_curve);
    EXPECT_EQ(a.m_reference.getAlias(), b.m_reference.getAlias());
}

// Console trace lines (no monitor) and recorded assertions.
class CSerialTest::CController : public TCSI::ITraceController {
public:
    void drain() override {}
    void getLogSnapshot(std::vector<TCSI::CLogEntry>& /*entries*/) override {}
    MMU::CRcPtr<BTI::ITypedWriter> openLogToFileLine(const char* /*fileName*/) override { return {}; }
    MMU::CRcPtr<BTI::ITypedWriter> openLogLine() override { return {}; }
    MMU::CRcPtr<BTI::ITypedWriter> openTraceDestination() override { return {}; }
    void getTimeSinceStart(std::uint32_t& seconds, std::uint32_t& millis) override
    {
        seconds = 0;
        millis = 0;
    }
    bool isLogToFileEnabled() override { return false; }
    bool isMonitorConnected() override { return false; }
    void assertionFailed(std::uint32_t /*threadId*/, const char* file, std::int32_t line) override
    {
        assertions.emplace_back(file, line);
    }
    void waitForThreadReport() override {}

    std::vector<std::pair<std::string, std::int32_t>> assertions;
};

CSerialTest::CSerialTest() = default;
CSerialTest::~CSerialTest() = default;

void CSerialTest::SetUp()
{
    m_controller = std::make_unique<CController>();
    TCSI::setTraceController(m_controller.get());
    TCSI::Channel::SERI.setCurrentLevel(TCSI::kWarning);
    ::testing::internal::CaptureStdout();
}

void CSerialTest::TearDown()
{
    const std::string rest = ::testing::internal::GetCapturedStdout();
    TCSI::setTraceController(nullptr);
    if (HasFailure()) {
        // Failure messages written while standard output was captured.
        std::fputs(rest.c_str(), stderr);
    }
    for (const auto& [file, line] : m_controller->assertions) {
        ADD_FAILURE() << "assertion " << file << ":" << line << "\ntrace:\n" << rest;
    }
}

std::string CSerialTest::takeTrace()
{
    std::string text = ::testing::internal::GetCapturedStdout();
    if (HasFailure()) {
        std::fputs(text.c_str(), stderr);
    }
    ::testing::internal::CaptureStdout();
    return text;
}

std::size_t CSerialTest::countInTrace(const std::string& trace, const std::string& text)
{
    std::size_t count = 0;
    for (std::size_t pos = trace.find(text); pos != std::string::npos; pos = trace.find(text, pos + 1)) {
        ++count;
    }
    return count;
}

std::vector<std::pair<std::string, std::int32_t>>& CSerialTest::assertions()
{
    return m_controller->assertions;
}

}  // namespace serialtest
