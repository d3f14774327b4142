/*
 * Copies a parameter set into text entries at construction, so that the record can be written
 * later without touching the parameters again. The lengths of the nested records are patched from
 * the inside out, each once its content is complete.
 */
#include "ADX/CParameterData.h"

#include "ADX/AdxRecords.h"
#include "PARI/CParameter.h"
#include "PARI/CVariant.h"
#include "PARI/IParameterSet.h"

namespace ADX {

CParameterData::CParameterData(const PARI::IParameterSet& parameters)
{
    m_entries.reserve(parameters.size());
    auto it = parameters.begin();
    while (parameters.isValid(it)) {
        const PARI::CParameter* parameter = parameters.nextParameter(it);
        if (parameter == nullptr) {
            // Skipped, so there may be fewer entries than were reserved above.
            continue;
        }
        m_entries.push_back(SEntry{parameter->getId(), parameterValueText(parameter->getMin()),
                                   parameterValueText(parameter->getMax()),
                                   parameterValueText(parameter->getValue(PARI::kLayerTemp, true))});
    }
}

std::string CParameterData::parameterValueText(const PARI::CVariant* value)
{
    if (value == nullptr) {
        return {};
    }
    if (value->isBool()) {
        return value->getBool() ? "true" : "false";
    }
    if (value->isString()) {
        return value->getString();
    }
    if (value->isNumeric()) {
        return value->toString();
    }
    // Other types still give a text, so their field is sent with this word rather than left out.
    return "unsupported";
}

void CParameterData::writeRecord(std::string& out) const
{
    out.clear();
    out.reserve(64 * m_entries.size() + 18);
    const std::size_t list = beginRecord(out, "ParameterData");
    for (const SEntry& entry : m_entries) {
        const std::size_t parameter = beginRecord(out, "Parameter");
        appendInt32Record(out, "Id", static_cast<std::int32_t>(entry.id));
        if (!entry.min.empty()) {
            appendTextRecord(out, "Min", entry.min);
        }
        if (!entry.max.empty()) {
            appendTextRecord(out, "Max", entry.max);
        }
        // A string parameter whose value is the empty string loses its field just like one without
        // a variant; the host sees no difference.
        if (!entry.value.empty()) {
            appendTextRecord(out, "Value", entry.value);
        }
        patchRecordLength(out, parameter);
    }
    patchRecordLength(out, list);
}

}  // namespace ADX
