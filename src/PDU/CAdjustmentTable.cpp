#include "PDU/CAdjustmentTable.h"

#include "SERI/CComplexCollection.h"
#include "SERI/CGlobalFactory.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

namespace PDU {

void CAdjustmentTableEntry::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Index", m_index));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("InValue", m_inValue));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("OutValue", m_outValue));
}

void CAdjustmentTable::describe(SERI::ISerContext& context)
{
    // Written as 0 when null; whatever was read (or written) decides again,
    // so one description serves both directions.
    std::int32_t resolution = m_resolution.isNull() ? 0 : m_resolution.m_value;
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Resolution", resolution));
    setResolution(resolution);
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Min", m_min));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Max", m_max));
    context.streamCollection(SERI::CComplexCollection("Table", m_entries, &SERI::CGlobalFactory::instance()));
}

void CAdjustmentTable::setResolution(std::int32_t resolution)
{
    if (resolution == 0) {
        m_resolution.setNull();
    } else {
        m_resolution.setValue(resolution);
    }
}

void CAdjustmentTable::setLimits(std::int32_t min, std::int32_t max)
{
    m_min = min;
    m_max = max;
}

void CAdjustmentTable::addEntry(std::int32_t index, std::int32_t inValue, std::int32_t outValue)
{
    m_entries.push_back(std::make_unique<CAdjustmentTableEntry>(index, inValue, outValue));
}

}  // namespace PDU
