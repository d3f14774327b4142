#include "PARI/CParameterAdditionalData.h"

#include <algorithm>

MMU_DEFINE_POOLED_CLASS(PARI::CParameterAdditionalData, "CParameterAdditionalData", PARI::kAdditionalDataPoolBlocks);

namespace PARI {

CParameterAdditionalData::CParameterAdditionalData(const CParameterAdditionalData& other)
{
    CVariant::replaceHeld(m_runtimeMax, other.m_runtimeMax);
    CVariant::replaceHeld(m_runtimeMin, other.m_runtimeMin);
}

CParameterAdditionalData::~CParameterAdditionalData()
{
    CVariant::replaceHeld(m_runtimeMax, nullptr);
    CVariant::replaceHeld(m_runtimeMin, nullptr);
    CVariant::replaceHeld(m_clamped, nullptr);
}

void CParameterAdditionalData::setRuntimeMax(CVariant* value)
{
    CVariant::replaceHeld(m_runtimeMax, value);
}

void CParameterAdditionalData::setRuntimeMin(CVariant* value)
{
    CVariant::replaceHeld(m_runtimeMin, value);
}

CVariant& CParameterAdditionalData::useClampedValue(const CVariant& value)
{
    // A copy that somebody else took a reference to is left to them.
    if (m_clamped == nullptr || m_clamped->getRefCount() > 1) {
        CVariant::replaceHeld(m_clamped, new CVariant(value));
    } else if (m_clamped != &value) {
        *m_clamped = value;
    }
    m_clampedActive = true;
    return *m_clamped;
}

void CParameterAdditionalData::dropClampedValue()
{
    CVariant::replaceHeld(m_clamped, nullptr);
    m_clampedActive = false;
}

bool CParameterAdditionalData::addCallback(CParameter::CParameterCB* callback)
{
    if (hasCallback(callback)) {
        return false;
    }
    m_callbacks.push_back(callback);
    return true;
}

void CParameterAdditionalData::removeCallback(CParameter::CParameterCB* callback)
{
    const auto it = std::find(m_callbacks.begin(), m_callbacks.end(), callback);
    if (it != m_callbacks.end()) {
        m_callbacks.erase(it);
    }
}

bool CParameterAdditionalData::hasCallback(const CParameter::CParameterCB* callback) const
{
    return std::find(m_callbacks.begin(), m_callbacks.end(), callback) != m_callbacks.end();
}

}  // namespace PARI
