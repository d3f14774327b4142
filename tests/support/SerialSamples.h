// Serialisable sample objects covering every attribute kind, and the factory of their classes; shared by the serialisation tests and the fuzz targets of the object readers.
#pragma once

#include "SERI/CComplexAttribute.h"
#include "SERI/IComplexType.h"
#include "SERI/IComplexTypeFactory.h"
#include "SERI/IReference.h"
#include "SERI/IStreamer.h"
#include "BTI/CByteArray.h"

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace testsupport {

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

// A reference whose target is a position. It does not own its target (a
// test may point it at any position); a target it creates replaces, and
// deletes, the one it created before.
class CPositionReference : public SERI::IReference {
public:
    CPositionReference() : IReference("CPositionReference", "") {}
    explicit CPositionReference(const std::string& alias) : IReference("CPositionReference", alias) {}
    SERI::IComplexType* createTarget() override;
};

// One attribute of every kind, in a fixed order, and a version it keeps. It
// owns everything it reads, the target of its reference included.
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

// Creates the sample classes by name; other names give null.
class CTestFactory : public SERI::IComplexTypeFactory {
public:
    SERI::IComplexType* create(const char* className) override;
    static CTestFactory& instance();
};

}  // namespace testsupport
