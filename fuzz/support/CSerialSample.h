// A serialisable object with every attribute kind, for the fuzz targets of the object readers.
#pragma once

#include "SERI/CComplexAttribute.h"
#include "SERI/CComplexCollection.h"
#include "SERI/CComplexMap.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/CSimpleCollection.h"
#include "SERI/CSimpleMap.h"
#include "SERI/CSimpleOptionalAttribute.h"
#include "SERI/IComplexType.h"
#include "SERI/IComplexTypeFactory.h"
#include "SERI/IInputStreamer.h"
#include "SERI/IReference.h"
#include "SERI/ISerContext.h"
#include "BTI/CByteArray.h"

#include <cstdint>
#include <cstring>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace fuzzsupport {

// "Point": two doubles.
class CSamplePoint : public SERI::IComplexType {
public:
    const char* getClassName() const override { return "Point"; }
    void describe(SERI::ISerContext& context) override
    {
        context.streamSimpleAttribute(SERI::CSimpleAttribute("X", m_x));
        context.streamSimpleAttribute(SERI::CSimpleAttribute("Y", m_y));
    }
    std::uint16_t getObjectId() const override { return m_id; }
    void setObjectId(std::uint16_t objectId) override { m_id = objectId; }

    std::uint16_t m_id{0};
    double m_x{0.0};
    double m_y{0.0};
};

// A reference whose target is a point.
class CSampleReference : public SERI::IReference {
public:
    CSampleReference() : IReference("PointRef", "") {}
    ~CSampleReference() override { deleteTarget(); }
    CSampleReference(const CSampleReference&) = delete;
    CSampleReference& operator=(const CSampleReference&) = delete;
    SERI::IComplexType* createTarget() override
    {
        deleteTarget();
        return new CSamplePoint();
    }
};

// "Sample": one attribute of every kind; "Next" holds another sample, so the
// input decides how deep objects nest. Also the factory of its classes.
class CSerialSample : public SERI::IComplexType, public SERI::IComplexTypeFactory {
public:
    CSerialSample() = default;
    ~CSerialSample() override
    {
        delete m_next;
        delete m_point;
        for (auto& entry : m_numbered) {
            delete entry.second;
        }
    }
    CSerialSample(const CSerialSample&) = delete;
    CSerialSample& operator=(const CSerialSample&) = delete;

    const char* getClassName() const override { return "Sample"; }
    std::uint16_t getObjectId() const override { return m_id; }
    void setObjectId(std::uint16_t objectId) override { m_id = objectId; }
    std::int32_t getVersion() const override { return m_version; }
    void setVersion(std::int32_t version) override { m_version = version; }

    SERI::IComplexType* create(const char* className) override
    {
        if (std::strcmp(className, "Sample") == 0) {
            return new CSerialSample();
        }
        if (std::strcmp(className, "Point") == 0) {
            return new CSamplePoint();
        }
        return nullptr;
    }

    void describe(SERI::ISerContext& context) override
    {
        using namespace SERI;
        // Descriptions may ask the file dialect what the document holds.
        if (context.hasElement("Flags") || context.getDialect() == kDialectFileRoot) {
            context.streamCollection(CSimpleCollection("Flags", m_flags));
        }
        context.streamSimpleAttribute(CSimpleAttribute("Text", m_text));
        context.streamSimpleAttribute(CSimpleAttribute("Long", m_long));
        context.streamSimpleAttribute(CSimpleAttribute("ULong", m_ulong));
        context.streamSimpleAttribute(CSimpleAttribute("Short", m_short));
        context.streamSimpleAttribute(CSimpleAttribute("UShort", m_ushort));
        context.streamSimpleAttribute(CSimpleAttribute("Bool", m_bool));
        context.streamSimpleAttribute(CSimpleAttribute("Float", m_float));
        context.streamSimpleAttribute(CSimpleAttribute("Double", m_double));
        context.streamSimpleAttribute(CSimpleAttribute("Fixed", m_fixed));
        context.streamSimpleAttribute(CSimpleAttribute("Bytes", m_bytes));
        context.streamSimpleAttribute(CSimpleAttribute("Char", m_char));
        context.streamSimpleAttribute(CSimpleAttribute("UChar", m_uchar));
        context.streamSimpleAttribute(CSimpleOptionalAttribute<bool>("OptBool", m_optBool, false));
        context.streamSimpleAttribute(CSimpleOptionalAttribute<std::int32_t>("OptLong", m_optLong, 7));
        context.streamSimpleAttribute(CSimpleOptionalAttribute<float>("OptFloat", m_optFloat, 1.5F));
        context.streamSimpleAttribute(CSimpleOptionalAttribute<std::string>("OptText", m_optText, "d"));
        context.streamComplexAttribute(CComplexAttribute("ByValue", m_byValue));
        context.streamComplexAttribute(CComplexAttribute("Point", m_point, this));
        context.streamComplexAttribute(CComplexAttribute("Next", m_next, this));
        context.streamCollection(CSimpleCollection("Texts", m_texts));
        context.streamCollection(CSimpleCollection("Doubles", m_doubles));
        context.streamCollection(CSimpleCollection("Longs", m_longs));
        context.streamCollection(CSimpleCollection("ULongs", m_ulongs));
        context.streamCollection(CSimpleCollection("UShorts", m_ushorts));
        context.streamCollection(CSimpleCollection("Deque", m_deque));
        context.streamCollection(CComplexCollection("Points", m_points, this));
        context.streamCollection(CComplexMap("Named", m_named, this));
        context.streamCollection(CComplexMap("Numbered", m_numbered, this));
        context.streamCollection(CSimpleMap("Curve", m_curve));
        context.streamComplexAttribute(CComplexAttribute("Reference", m_reference));
    }

    std::uint16_t m_id{0};
    std::int32_t m_version{0};
    std::vector<std::uint16_t> m_flags;
    std::string m_text;
    std::int32_t m_long{0};
    std::uint32_t m_ulong{0};
    std::int16_t m_short{0};
    std::uint16_t m_ushort{0};
    bool m_bool{false};
    float m_float{0.0F};
    double m_double{0.0};
    SERI::CFixedPoint20_11 m_fixed;
    BTI::CByteArray m_bytes;
    char m_char{'a'};
    std::uint8_t m_uchar{0};
    bool m_optBool{false};
    std::int32_t m_optLong{7};
    float m_optFloat{1.5F};
    std::string m_optText{"d"};
    CSamplePoint m_byValue;
    CSamplePoint* m_point{nullptr};
    CSerialSample* m_next{nullptr};
    std::vector<std::string> m_texts;
    std::vector<double> m_doubles;
    std::vector<std::int32_t> m_longs;
    std::vector<std::uint32_t> m_ulongs;
    std::vector<std::uint16_t> m_ushorts;
    std::deque<std::uint16_t> m_deque;
    std::vector<std::unique_ptr<CSamplePoint>> m_points;
    std::map<std::string, std::unique_ptr<CSamplePoint>> m_named;
    std::map<std::uint32_t, CSamplePoint*> m_numbered;
    std::map<float, float> m_curve;
    CSampleReference m_reference;
};

// Reads one sample (and the targets of its references) with `in`, as a
// caller would: header first, then the object list.
inline void readSample(SERI::IInputStreamer& in)
{
    CSerialSample sample;
    in.streamComplexType(sample);
    in.streamObjectList();
    CSerialSample second;
    in.streamComplexType(second);
}

}  // namespace fuzzsupport
