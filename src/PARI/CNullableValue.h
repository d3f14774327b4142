// A serialisable value that may be null, for the fields of other components' messages.
#pragma once

#include "SERI/CSimpleAttribute.h"
#include "SERI/IComplexType.h"
#include "SERI/ISerContext.h"

#include <cstdint>

namespace PARI {

// Made for the 32-bit signed and unsigned integers, float and double (see
// the source). Serialised as "NullableValue": "IsNull", then "Value" only
// when there is a value. The fields are used directly.
template <typename T> class CNullableValue : public SERI::IComplexType {
public:
    CNullableValue() = default;
    explicit CNullableValue(T value) : m_isNull(false), m_value(value) {}

    const char* getClassName() const override { return "NullableValue"; }
    void describe(SERI::ISerContext& context) override
    {
        context.streamSimpleAttribute(SERI::CSimpleAttribute<bool>("IsNull", m_isNull));
        if (!m_isNull) {
            context.streamSimpleAttribute(SERI::CSimpleAttribute<T>("Value", m_value));
        }
    }
    std::uint16_t getObjectId() const override { return m_objectId; }
    void setObjectId(std::uint16_t objectId) override { m_objectId = objectId; }

    bool isNull() const { return m_isNull; }
    void setValue(T value)
    {
        m_value = value;
        m_isNull = false;
    }
    void setNull() { m_isNull = true; }

    bool m_isNull{true};
    T m_value{};
    std::uint16_t m_objectId{0};
};

extern template class CNullableValue<std::int32_t>;
extern template class CNullableValue<std::uint32_t>;
extern template class CNullableValue<float>;
extern template class CNullableValue<double>;

}  // namespace PARI
