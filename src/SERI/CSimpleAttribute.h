// A simple attribute bound to a member of type T, mandatory or not.
#pragma once

#include "SERI/ISimpleAttribute.h"
#include "SERI/ValueStreaming.h"

namespace SERI {

// T is one of the types of `ValueStreaming.h`: string, 32- and 16-bit
// integers, characters, bool, float, double, `CFixedPoint20_11`,
// `BTI::CByteArray`.
template <typename T> class CSimpleAttribute : public ISimpleAttribute {
public:
    CSimpleAttribute(const char* name, T& member, bool mandatory = true)
        : ISimpleAttribute(name), m_member(&member), m_mandatory(mandatory)
    {
    }

    IInputStreamer& read(IInputStreamer& in) override { return readValue(in, *m_member); }
    IOutputStreamer& write(IOutputStreamer& out) override { return writeValue(out, *m_member); }
    ISimpleAttribute* clone() const override { return new CSimpleAttribute(*this); }
    bool isMandatory() const override { return m_mandatory; }

private:
    CSimpleAttribute(const CSimpleAttribute&) = default;

    T* m_member{nullptr};
    bool m_mandatory{true};
};

}  // namespace SERI
