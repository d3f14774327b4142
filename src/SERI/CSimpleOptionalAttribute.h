// An optional simple attribute with a default value, left out by the writers that can omit it.
#pragma once

#include "SERI/ISimpleAttribute.h"
#include "SERI/ValueStreaming.h"

namespace SERI {

// Reading first sets the member to the default, so a value that cannot be
// read leaves the default. A reader that finds no element for it at all
// leaves the member unchanged (it does not call `read`).
template <typename T> class CSimpleOptionalAttribute : public ISimpleAttribute {
public:
    CSimpleOptionalAttribute(const char* name, T& member, const T& defaultValue)
        : ISimpleAttribute(name), m_member(&member), m_default(defaultValue)
    {
    }

    IInputStreamer& read(IInputStreamer& in) override
    {
        *m_member = m_default;
        return readValue(in, *m_member);
    }
    IOutputStreamer& write(IOutputStreamer& out) override { return writeValue(out, *m_member); }
    ISimpleAttribute* clone() const override { return new CSimpleOptionalAttribute(*this); }
    bool isDefault() const override { return *m_member == m_default; }
    bool isMandatory() const override { return false; }

private:
    CSimpleOptionalAttribute(const CSimpleOptionalAttribute&) = default;

    T* m_member{nullptr};
    T m_default{};
};

}  // namespace SERI
