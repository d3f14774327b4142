// The listener face of a generic parameter adapter: the id it serves and the change it is told, with the set that made it.
#pragma once

#include "PARI/CParameter.h"

#include <cstdint>

namespace UICI {

class CUIGenericParameters;

// The owner is the set that created the adapter; null for an adapter made
// on its own and after the set went away.
class CUIGenericParameterCB {
public:
    CUIGenericParameterCB() = default;
    CUIGenericParameterCB(const CUIGenericParameterCB&) = delete;
    CUIGenericParameterCB& operator=(const CUIGenericParameterCB&) = delete;
    virtual ~CUIGenericParameterCB() = default;

    virtual std::int32_t parameterId() const = 0;
    virtual void parameterChanged(const PARI::CParameterRef& parameter) = 0;

    CUIGenericParameters* owner() const { return m_owner; }
    void setOwner(CUIGenericParameters* owner) { m_owner = owner; }

private:
    CUIGenericParameters* m_owner{nullptr};
};

}  // namespace UICI
