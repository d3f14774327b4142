#include "SerialFixtures.h"

#include "SERI/CBinaryBufferReader.h"
#include "SERI/CBinaryBufferWriter.h"
#include "SERI/CByteStream2Obj.h"
#include "SERI/CSimpleAttribute.h"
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

#include <cstdio>
#include <cstring>
#include <utility>

namespace serialtest {

using namespace SERI;

namespace {

// `object` through a streamer on a writer in memory, behind `prefix`; the
// writer hands over its last bytes when it ends.
template <typename Writer, typename Streamer> std::string writeWith(IComplexType& object, std::string prefix = {})
{
    std::string data = std::move(prefix);
    {
        Writer writer(data);
        Streamer streamer(writer);
        streamer.streamComplexType(object);
        EXPECT_EQ(streamer.getState(), kStateGood);
    }
    return data;
}

// Reads `object` from `data` in memory; answers the streamer's state at the end.
template <typename Reader, typename Streamer> std::int32_t readWith(const std::string& data, IComplexType& object)
{
    Reader reader(data.data(), static_cast<std::int32_t>(data.size()));
    Streamer streamer(reader);
    streamer.streamComplexType(object);
    return streamer.getState();
}

}  // namespace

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

std::string writeText(IComplexType& object)
{
    return writeWith<CStringBufferWriter, CObj2StringStreamer>(object);
}

std::int32_t readText(const std::string& text, IComplexType& object)
{
    return readWith<CStringBufferReader, CString2ObjStreamer>(text, object);
}

std::string writeBinary(IComplexType& object)
{
    return writeWith<CBinaryBufferWriter, CObj2ByteStream>(object);
}

std::int32_t readBinary(const std::string& bytes, IComplexType& object)
{
    return readWith<CBinaryBufferReader, CByteStream2Obj>(bytes, object);
}

std::string writeXml(IComplexType& object)
{
    return writeWith<CStringBufferWriter, CObj2XMLStreamer>(object);
}

std::int32_t readXml(const std::string& text, IComplexType& object)
{
    return readWith<CStringBufferReader, CXML2ObjStreamer>(text, object);
}

std::string writeXmlFile(IComplexType& object)
{
    return writeWith<CStringBufferWriter, CObj2XMLENVStreamer>(object, "<root>\r\n") + "</root>\r\n";
}

std::int32_t readXmlFile(const std::string& text, IComplexType& object)
{
    return readWith<CStringBufferReader, CXMLENV2ObjStreamer>(text, object);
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

void CSerialTest::SetUp()
{
    CConsoleTraceTest::SetUp();
    TCSI::Channel::SERI.setCurrentLevel(TCSI::kWarning);
}

std::size_t CSerialTest::countInTrace(const std::string& trace, const std::string& text)
{
    std::size_t count = 0;
    for (std::size_t pos = trace.find(text); pos != std::string::npos; pos = trace.find(text, pos + 1)) {
        ++count;
    }
    return count;
}

}  // namespace serialtest
