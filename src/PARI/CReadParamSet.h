// A parameter set that shares its parameters with other holders, for passing groups around.
#pragma once

#include "PARI/IParameterSet.h"

#include <cstddef>

namespace PARI {

// The parameters are shared read only. Sets come from a paged pool of their size.
class CReadParamSet : public IParameterSet {
public:
    static void* operator new(std::size_t size);
    static void operator delete(void* block, std::size_t size) noexcept;

    CReadParamSet() = default;
    // Shares the other's parameters and takes its object id.
    explicit CReadParamSet(const IParameterSet& other);
    CReadParamSet(const CReadParamSet& other);
    // Unless it is this set: shares the other's parameters; the object id stays.
    CReadParamSet& operator=(const IParameterSet& other);
    CReadParamSet& operator=(const CReadParamSet& other);

    // Inserts the parameter itself; null asserts.
    void insertParameter(const CParameterRef& parameter) override;
    // This set ends with the shared parameters of the union.
    void merge(const IParameterSet& other, IParameterSet& replaced) override;

    // Shared insert; null asserts.
    void addParameter(const CParameterRef& parameter);
};

}  // namespace PARI
