// Serialisable test objects covering every attribute kind, their factory and a trace recorder.
#pragma once

#include "SERI/CComplexAttribute.h"
#include "SERI/IComplexType.h"
#include "SERI/IComplexTypeFactory.h"
#include "SERI/IReference.h"
#include "SERI/IStreamer.h"
#include "BTI/CByteArray.h"
#include "OSSLinux/COSServiceMGR.h"
#include "TCSI/ITraceController.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace serialtest {

// The embroidery position value: "X" and "Y" in millimetres.
class CXYPositionMm : public SERI::IComplexType {
public:
    CXYPositionMm() = default;
    CXYPositionMm(double x, double y) : m_x(x), m_y(y) {}

    const char* getClassName() const override { return "CXYPositionMm"; }
    void describe(SERI::ISerContext& context) override;
    std::uint16_t getObjectId() const override { return m_objectId; }
    void setObjectId(std::uint16_t objectId) override { m_objectId = objectId; }

    double m_x{0.0};
    double m_y{0.0};
    std::uint16_t m_objectId{0};
};

// Another class with one attribute, for items of the wrong class.
class COtherThing : public SERI::IComplexType {
public:
    const char* getClassName() const override { return "COtherThing"; }
    void describe(SERI::ISerContext& context) override;
    std::uint16_t getObjectId() const override { return 0; }
    void setObjectId(std::uint16_t /*objectId*/) override {}

    std::int32_t m_value{0};
};

// A reference whose target is a position.
class CPositionReference : public SERI::IReference {
public:
    CPositionReference() : IReference("CPositionReference", "") {}
    explicit CPositionReference(const std::string& alias) : IReference("CPositionReference", alias) {}
    SERI::IComplexType* createTarget() override { return new CXYPositionMm(); }
};

// One attribute of every kind, in a fixed order, and a version it keeps.
class CAllKinds : public SERI::IComplexType {
public:
    CAllKinds() = default;
    ~CAllKinds() override;
    CAllKinds(const CAllKinds&) = delete;
    CAllKinds& operator=(const CAllKinds&) = delete;

    const char* getClassName() const override { return "CAllKinds"; }
    void describe(SERI::ISerContext& context) override;
    std::uint16_t getObjectId() const override { return m_objectId; }
    void setObjectId(std::uint16_t objectId) override { m_objectId = objectId; }
    std::int32_t getVersion() const override { return m_version; }
    void setVersion(std::int32_t version) override { m_version = version; }

    // Every member set to a value other than its initial one.
    void fill();

    std::uint16_t m_objectId{0};
    std::int32_t m_version{0};
    std::string m_text;
    std::int32_t m_long{0};
    std::uint32_t m_ulong{0};
    std::int16_t m_short{0};
    std::uint16_t m_ushort{0};
    bool m_flag{false};
    float m_float{0.0F};
    double m_double{0.0};
    SERI::CFixedPoint20_11 m_fixed;
    BTI::CByteArray m_bytes;
    char m_char{'a'};
    std::uint8_t m_uchar{0};
    bool m_optFlag{false};
    std::int32_t m_optLong{7};
    float m_optFloat{1.5F};
    std::string m_optText{"dflt"};
    CXYPositionMm m_byValue;
    CXYPositionMm* m_byPointer{nullptr};
    std::vector<std::string> m_texts;
    std::vector<double> m_doubles;
    std::vector<std::int32_t> m_longs;
    std::vector<std::uint32_t> m_ulongs;
    std::vector<std::uint16_t> m_ushorts;
    std::deque<std::uint16_t> m_ushortDeque;
    std::vector<std::unique_ptr<CXYPositionMm>> m_positions;
    std::map<std::string, std::unique_ptr<CXYPositionMm>> m_namedPositions;
    std::map<std::uint16_t, CXYPositionMm*> m_numberedPositions;
    std::map<float, float> m_curve;
    CPositionReference m_reference;
};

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

// Creates the test classes by name; other names give null.
class CTestFactory : public SERI::IComplexTypeFactory {
public:
    SERI::IComplexType* create(const char* className) override;
    static CTestFactory& instance();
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
class CSerialTest : public ::testing::Test {
protected:
    CSerialTest();
    ~CSerialTest() override;

    void SetUp() override;
    void TearDown() override;

    // The trace text written since the last call.
    std::string takeTrace();
    std::size_t countInTrace(const std::string& trace, const std::string& text);

    // Assertions reported so far; TearDown fails the test when any remain.
    std::vector<std::pair<std::string, std::int32_t>>& assertions();

private:
    class CController;
    // The counted pointers of the trace lines and alias lists count through it.
    OSSLinux::COSServiceMGR m_services;
    std::unique_ptr<CController> m_controller;
};

}  // namespace serialtest
