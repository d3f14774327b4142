// The listener face of a parameter adapter: the id it serves and the change it is told, with the set that made it.
#pragma once

#include "PARI/CParameter.h"

#include <cstdint>

namespace UICI {

class CUIParameters;

// The owner is the set that created the adapter; null for an adapter made
// on its own and after the set went away.
class CUIParameterCB {
public:
    CUIParameterCB() = default;
    CUIParameterCB(const CUIParameterCB&) = delete;
    CUIParameterCB& operator=(const CUIParameterCB&) = delete;
    virtual ~CUIParameterCB() = default;

    virtual std::int32_t parameterId() const = 0;
    virtual void parameterChanged(const PARI::CParameterRef& parameter) = 0;

    CUIParameters* owner() const { return m_owner; }
    void setOwner(CUIParameters* owner) { m_owner = owner; }

private:
    CUIParameters* m_owner{nullptr};
};

}  // namespace UICI
