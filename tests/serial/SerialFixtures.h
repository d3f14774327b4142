// Serialisable test objects, their encodings in memory and the fixture of the serialisation tests.
#pragma once

#include "support/CConsoleTraceTest.h"
#include "support/SerialSamples.h"

#include "SERI/CComplexAttribute.h"
#include "SERI/IComplexType.h"
#include "SERI/IComplexTypeFactory.h"
#include "SERI/IReference.h"
#include "SERI/IStreamer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace serialtest {

using testsupport::CAllKinds;
using testsupport::COtherThing;
using testsupport::CPositionReference;
using testsupport::CTestFactory;
using testsupport::CXYPositionMm;

// Class "X": a 32-bit A and a string B, both mandatory, with an id and a version.
class CPairX : public SERI::IComplexType {
public:
    const char* getClassName() const override { return "X"; }
    void describe(SERI::ISerContext& context) override;
    std::uint16_t getObjectId() const override { return m_id; }
    void setObjectId(std::uint16_t objectId) override { m_id = objectId; }
    std::int32_t getVersion() const override { return m_version; }
    void setVersion(std::int32_t version) override { m_version = version; }

    std::uint16_t m_id{0};
    std::int32_t m_version{0};
    std::int32_t m_a{0};
    std::string m_b;
};

// "CHolder": a position through a pointer that may be null ("Value"), then a
// 32-bit "After".
class CPositionHolder : public SERI::IComplexType {
public:
    CPositionHolder() = default;
    ~CPositionHolder() override;
    CPositionHolder(const CPositionHolder&) = delete;
    CPositionHolder& operator=(const CPositionHolder&) = delete;

    const char* getClassName() const override { return "CHolder"; }
    void describe(SERI::ISerContext& context) override;
    std::uint16_t getObjectId() const override { return 0; }
    void setObjectId(std::uint16_t /*objectId*/) override {}

    CXYPositionMm* m_position{nullptr};
    std::int32_t m_after{0};
};

// "CNode": a chain of nodes ("Next"), as deep as the input makes it; also the
// factory of its nodes.
class CNode : public SERI::IComplexType, public SERI::IComplexTypeFactory {
public:
    CNode() = default;
    ~CNode() override;
    CNode(const CNode&) = delete;
    CNode& operator=(const CNode&) = delete;

    const char* getClassName() const override { return "CNode"; }
    void describe(SERI::ISerContext& context) override;
    std::uint16_t getObjectId() const override { return 0; }
    void setObjectId(std::uint16_t /*objectId*/) override {}
    SERI::IComplexType* create(const char* className) override;

    CNode* m_next{nullptr};
};

// Whole objects through the text and the binary encoding, in memory. The
// readers answer the streamer's state at the end.
std::string writeText(SERI::IComplexType& object);
std::int32_t readText(const std::string& text, SERI::IComplexType& object);
std::string writeBinary(SERI::IComplexType& object);
std::int32_t readBinary(const std::string& bytes, SERI::IComplexType& object);
// Whole objects through the XML encoding and through the XML file dialect
// (framed by a "root" element, as files are), in memory.
std::string writeXml(SERI::IComplexType& object);
std::int32_t readXml(const std::string& text, SERI::IComplexType& object);
std::string writeXmlFile(SERI::IComplexType& object);
std::int32_t readXmlFile(const std::string& text, SERI::IComplexType& object);
// "0D 00 43 ..." for comparing bytes in failure messages.
std::string toHex(const std::string& bytes);
// Every member of `a` and `b` is the same (the object id and the version aside).
void expectSameContent(const CAllKinds& a, const CAllKinds& b);

// Provides the OS services and catches the assertion function and the "SERI"
// trace lines (console lines, captured from standard output) for one test.
class CSerialTest : public testsupport::CConsoleTraceTest {
protected:
    void SetUp() override;

    std::size_t countInTrace(const std::string& trace, const std::string& text);
};

}  // namespace serialtest
