#include "PARI/CCurrentValueTable.h"

#include "PARI/CParameterUseRecord.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

#include <string>

namespace PARI {

namespace {

bool isTableId(std::int32_t id)
{
    return id >= 0 && id <= kParamIdMax;
}

void traceBadId(const char* operation, std::int32_t id)
{
    TCSI::trace(TCSI::Channel::PARI, TCSI::kError, TCSI::kDefault,
                std::string("Current parameter values: ") + operation + " of id " + std::to_string(id) +
                    " refused, no parameter id");
}

}  // namespace

CCurrentValueTable& CCurrentValueTable::getInstance()
{
    static CCurrentValueTable* const table = new CCurrentValueTable();
    return *table;
}

CParameterRef CCurrentValueTable::get(std::int32_t id)
{
    if (!isTableId(id)) {
        traceBadId("read", id);
        return CParameterRef();
    }
    BTI::CMutexGuard guard(m_mutex);
    return m_entries[static_cast<std::size_t>(id)];
}

bool CCurrentValueTable::store(const CParameterRef& parameter)
{
    if (parameter.isNull()) {
        TCSI::trace(TCSI::Channel::PARI, TCSI::kError, TCSI::kDefault,
                    "Current parameter values: broadcast without a parameter ignored");
        return false;
    }
    const std::int32_t id = parameter->getId();
    if (!isTableId(id)) {
        traceBadId("update", id);
        return false;
    }
    // The old entry may be the last reference to its parameter; dropping it
    // under the mutex is fine, a parameter's destruction takes no lock of ours.
    if (isParameterValueSet(parameter)) {
        CParameterUseRecord::getInstance().noteValued(id);
    }
    BTI::CMutexGuard guard(m_mutex);
    m_entries[static_cast<std::size_t>(id)] = parameter;
    return true;
}

void CCurrentValueTable::releaseAll()
{
    BTI::CMutexGuard guard(m_mutex);
    for (CParameterRef& entry : m_entries) {
        entry.reset();
    }
}

CParameterRef getParameter(std::int32_t id)
{
    noteParameterUse(id, EParameterUse::kRead);
    return CCurrentValueTable::getInstance().get(id);
}

bool getLongParameterValue(std::int32_t id, std::int32_t& value)
{
    const CParameterRef parameter = getParameter(id);
    if (!isParameterValueSet(parameter)) {
        return false;
    }
    const CVariant* effective = parameter->getValue();
    if (!effective->isScalar()) {
        // Not a number: nothing to read as long.
        return false;
    }
    value = effective->getLong();
    return true;
}

}  // namespace PARI
