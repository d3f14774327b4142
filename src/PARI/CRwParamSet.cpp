#include "PARI/CRwParamSet.h"

#include "PARI/CParamInfo.h"
#include "PARI/CReadParamSet.h"
#include "PARI/ParameterValueFit.h"
#include "MMU/CPagedPool.h"
#include "TCSI/Assert.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

#include <string>

namespace PARI {

namespace {

constexpr const char* kCRwParamSetSource = "CRwParamSet";

void traceRefusedRequest(const CParameter& requested, const std::string& reason)
{
    TCSI::trace(
        TCSI::Channel::PARI, TCSI::kError, TCSI::kDefault,
        std::string("CRwParamSet: request for ") + CParamInfo::getName(requested.getId()) + " refused: " + reason);
}

}  // namespace

void* CRwParamSet::operator new(std::size_t size)
{
    return MMU::CPagedPool::forBlockSize(static_cast<std::uint32_t>(size)).allocate();
}

void CRwParamSet::operator delete(void* block, std::size_t size) noexcept
{
    MMU::CPagedPool::forBlockSize(static_cast<std::uint32_t>(size)).free(block);
}

CRwParamSet::CRwParamSet(const IParameterSet& other)
{
    other.cloneInto(*this);
}

CRwParamSet::CRwParamSet(const CRwParamSet& other) : IParameterSet()
{
    other.cloneInto(*this);
}

CRwParamSet& CRwParamSet::operator=(const IParameterSet& other)
{
    if (&other != this) {
        other.cloneInto(*this);
    }
    return *this;
}

CRwParamSet& CRwParamSet::operator=(const CRwParamSet& other)
{
    return operator=(static_cast<const IParameterSet&>(other));
}

void CRwParamSet::insertParameter(const CParameterRef& parameter)
{
    if (!VXK_CHECK(!parameter.isNull(), kCRwParamSetSource, 63)) {
        return;
    }
    insertShared(CParameterRef(parameter->clone()));
}

void CRwParamSet::merge(const IParameterSet& other, IParameterSet& replaced)
{
    if (!checkDistinct(other, replaced)) {
        return;
    }
    intersection(other, replaced);
    CReadParamSet merged;
    other.unionWith(*this, merged);
    clear();
    for (const auto& [id, parameter] : merged.getParameters()) {
        insertParameter(parameter);
    }
}

CParameterRef CRwParamSet::getParameterAt(const CIterator& it) const
{
    return isValid(it) ? it->second : CParameterRef();
}

CParameterRef CRwParamSet::getParameter(std::int32_t id) const
{
    return CParameterRef(find(id));
}

CParameterRef CRwParamSet::getParameterCopy(std::int32_t id) const
{
    const CParameter* parameter = find(id);
    return CParameterRef(parameter != nullptr ? parameter->clone() : nullptr);
}

CParameterRef CRwParamSet::applyValue(const CParameterRef& requested)
{
    if (!VXK_CHECK(!requested.isNull(), kCRwParamSetSource, 101)) {
        return CParameterRef();
    }
    const CParameterRef target(find(requested->getId()));
    if (target.isNull()) {
        return target;
    }
    const CVariantRef value = takeRequestedValue(*target, *requested);
    if (value.isNull()) {
        return CParameterRef();
    }
    target->setValue(value.get());
    return target;
}

CParameterRef CRwParamSet::incrementValue(const CParameterRef& requested)
{
    if (!VXK_CHECK(!requested.isNull(), kCRwParamSetSource, 118)) {
        return CParameterRef();
    }
    const CParameterRef target(find(requested->getId()));
    if (target.isNull()) {
        return target;
    }
    const CVariant* step = requested->getValue();
    const CVariant* current = target->getValue();
    if (step == nullptr || current == nullptr) {
        traceRefusedRequest(*requested, "increment without a value");
        return CParameterRef();
    }
    if (step->isNumeric() && current->isNumeric()) {
        const CVariantRef sum = *current + *step;
        target->setValue(sum.get());
    }
    return target;
}

void CRwParamSet::clearLayerFor(EParamLayer layer, IParameterSet& changed, std::int32_t id)
{
    if (id != -1) {
        CParameter* parameter = find(id);
        if (parameter != nullptr && parameter->clearLayer(layer)) {
            changed.insertParameter(CParameterRef(parameter));
        }
        return;
    }
    // Clearing tells the callbacks, which may change this set: walk a copy.
    const ParameterMap parameters = getParameters();
    for (const auto& [parameterId, parameter] : parameters) {
        if (parameter->clearLayer(layer)) {
            changed.insertParameter(parameter);
        }
    }
}

void CRwParamSet::clearLayerByMask(EParamLayer layer, IParameterSet& changed, std::uint32_t scopeMask)
{
    const ParameterMap parameters = getParameters();
    for (const auto& [id, parameter] : parameters) {
        if ((parameter->getAttributes() & scopeMask) != 0 && parameter->clearLayer(layer)) {
            changed.insertParameter(parameter);
        }
    }
}

void CRwParamSet::moveTempToUser(IParameterSet& changed)
{
    const ParameterMap parameters = getParameters();
    for (const auto& [id, parameter] : parameters) {
        if (!parameter->hasLayer(kLayerTemp)) {
            continue;
        }
        parameter->setUserValue(parameter->getValue()->clone());
        changed.insertParameter(parameter);
    }
}

CVariantRef CRwParamSet::takeRequestedValue(const CParameter& target, const CParameter& requested)
{
    CVariant* value = requested.getValue();
    if (value == nullptr) {
        traceRefusedRequest(requested, "no value");
        return CVariantRef();
    }
    const CVariantRef fitted = fitValueToParameter(target.getId(), CVariantRef(value), "CRwParamSet: request");
    // `setValue` clamps the variant it is given: the request keeps its own.
    if (fitted.get() == value) {
        return CVariantRef(value->clone());
    }
    return fitted;
}

}  // namespace PARI
