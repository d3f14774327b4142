// A parameter set whose parameters belong to it alone: a component's master copies.
#pragma once

#include "PARI/IParameterSet.h"

#include <cstddef>
#include <cstdint>

namespace PARI {

// Every parameter that enters is a clone, so changing one never reaches
// another holder. Sets come from a paged pool of their size.
class CRwParamSet : public IParameterSet {
public:
    static void* operator new(std::size_t size);
    static void operator delete(void* block, std::size_t size) noexcept;

    CRwParamSet() = default;
    // Clones of the other's parameters.
    explicit CRwParamSet(const IParameterSet& other);
    CRwParamSet(const CRwParamSet& other);
    // Unless it is this set: clones of the other's parameters.
    CRwParamSet& operator=(const IParameterSet& other);
    CRwParamSet& operator=(const CRwParamSet& other);

    // Inserts a clone; null asserts.
    void insertParameter(const CParameterRef& parameter) override;
    // This set ends with clones of the union.
    void merge(const IParameterSet& other, IParameterSet& replaced) override;

    // The parameter at the iterator (null at the end); the iterator stays.
    CParameterRef getParameterAt(const CIterator& it) const;
    CParameterRef getParameter(std::int32_t id) const;
    // A clone of the parameter of the id, or null.
    CParameterRef getParameterCopy(std::int32_t id) const;

    // A change request: the set's parameter of the requested id takes a
    // clone of the request's effective value as TEMP (clamped by
    // `CParameter::setValue`) and is returned; null when the id is absent.
    // Requests come from other components and from outside, so a request
    // without a value, or with a value that cannot be of the id's type, is
    // refused with an Error line on "PARI" (null); numbers of another numeric
    // type are converted.
    CParameterRef applyValue(const CParameterRef& requested);
    // As `applyValue`, but TEMP becomes the sum of the set's value and the
    // request's (both long or float; otherwise nothing changes).
    CParameterRef incrementValue(const CParameterRef& requested);

    // `CParameter::clearLayer` of every parameter (or of `id` alone when it is
    // not -1); each one where something was cleared goes into `changed`.
    void clearLayerFor(EParamLayer layer, IParameterSet& changed, std::int32_t id = -1);
    // The same for every parameter whose attribute mask shares a bit with `scopeMask`.
    void clearLayerByMask(EParamLayer layer, IParameterSet& changed, std::uint32_t scopeMask);
    // Every parameter that holds TEMP gets USER := a clone of its effective
    // value and goes into `changed`; TEMP stays.
    void moveTempToUser(IParameterSet& changed);

private:
    // The request's effective value made fit for the set parameter's type;
    // null (reported) when it cannot be.
    static CVariantRef takeRequestedValue(const CParameter& target, const CParameter& requested);
};

}  // namespace PARI
