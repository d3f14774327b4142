#include "UMS/CSpeedDistanceManager.h"

#include "SERI/CSimpleCollection.h"
#include "SERI/ISerContext.h"

namespace UMS {

void CSpeedDistanceManager::describe(SERI::ISerContext& context)
{
    context.streamCollection(SERI::CSimpleCollection("MaxSpeed", m_maxSpeed));
}

std::uint32_t CSpeedDistanceManager::getMaxSpeedForLength(std::uint32_t length) const
{
    return length < m_maxSpeed.size() ? m_maxSpeed[length] : kUnlimited;
}

}  // namespace UMS
