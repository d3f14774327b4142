// A serialisable object with every attribute kind that nests as deep as the input says, for the fuzz targets of the object readers.
#pragma once

#include "support/SerialSamples.h"

#include "SERI/CComplexAttribute.h"
#include "SERI/CSimpleCollection.h"
#include "SERI/IComplexTypeFactory.h"
#include "SERI/IInputStreamer.h"
#include "SERI/ISerContext.h"

#include <cstdint>
#include <cstring>
#include <vector>

namespace fuzzsupport {

// "Sample": the attributes of the tests' sample of every kind, led by "Flags"
// where the document holds them and followed by "Next", another sample.
// Also the factory of its classes.
class CSerialSample : public testsupport::CAllKinds, public SERI::IComplexTypeFactory {
public:
    CSerialSample() = default;
    ~CSerialSample() override { delete m_next; }
    CSerialSample(const CSerialSample&) = delete;
    CSerialSample& operator=(const CSerialSample&) = delete;

    const char* getClassName() const override { return "Sample"; }

    SERI::IComplexType* create(const char* className) override
    {
        if (std::strcmp(className, "Sample") == 0) {
            return new CSerialSample();
        }
        return testsupport::CTestFactory::instance().create(className);
    }

    void describe(SERI::ISerContext& context) override
    {
        using namespace SERI;
        // Descriptions may ask the file dialect what the document holds.
        if (context.hasElement("Flags") || context.getDialect() == kDialectFileRoot) {
            context.streamCollection(CSimpleCollection("Flags", m_flags));
        }
        CAllKinds::describe(context);
        context.streamComplexAttribute(CComplexAttribute("Next", m_next, this));
    }

    std::vector<std::uint16_t> m_flags;
    CSerialSample* m_next{nullptr};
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
