#include "PDU/CStepTable.h"

#include "SERI/CComplexCollection.h"
#include "SERI/CGlobalFactory.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

namespace PDU {

void CStepTableRow::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Step", m_step));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("PositionMm", m_positionMm));
}

void CStepTable::describe(SERI::ISerContext& context)
{
    context.streamCollection(SERI::CComplexCollection("Table", m_rows, &SERI::CGlobalFactory::instance()));
}

void CStepTable::addRow(std::int32_t step, double positionMm)
{
    m_rows.push_back(std::make_unique<CStepTableRow>(step, positionMm));
}

bool CStepTable::prepare()
{
    if (m_prepared) {
        return true;
    }
    m_stepMap.clear();
    for (const auto& row : m_rows) {
        m_stepMap.append(row->getStep(), row->getPositionMm());
    }
    m_stepMap.sort();
    m_prepared = true;
    return true;
}

bool CStepTable::findNearestStep(std::int32_t& step, double& positionMm)
{
    if (!m_prepared) {
        return false;
    }
    const auto found = m_stepMap.findNearest(step);
    if (!found) {
        return false;
    }
    step = found->first;
    positionMm = found->second;
    return true;
}

}  // namespace PDU
