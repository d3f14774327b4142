// The property set that travels with a device request, shared by reference count.
#pragma once

#include "PARI/CCountedRef.h"
#include "PARI/CParameter.h"
#include "PARI/CReadParamSet.h"

#include <cstdint>

namespace SDDI {

// Keys are catalog property ids (76 the node's name, ...). A new set has no
// holder; the last `release` destroys it. Counts change through the
// OS-service 16-bit operations, since the set crosses threads with the
// request.
class CCountedParamSet : public PARI::CReadParamSet {
public:
    CCountedParamSet() = default;
    // Shares the other's parameters.
    explicit CCountedParamSet(const PARI::IParameterSet& other);
    CCountedParamSet(const CCountedParamSet&) = delete;
    CCountedParamSet& operator=(const CCountedParamSet&) = delete;
    // The parameters of `other` instead of this set's own.
    void assign(const PARI::IParameterSet& other);
    // Shares `parameter`, replacing one of the same id; null is ignored.
    void add(const PARI::CParameterRef& parameter);

    void addRef();
    void release();
    std::uint16_t getRefCount() const;

private:
    std::uint16_t m_refCount{0};
};

using CCountedParamSetRef = PARI::CCountedRef<CCountedParamSet>;

}  // namespace SDDI
