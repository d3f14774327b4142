/*
 * Streams one arrangement's directions and offset factor, and tests observed directions against
 * it, with -2 in the configuration as a wildcard.
 */
#include "TTANG1/CStitchArrangementConfig.h"

#include "SERI/CSimpleAttribute.h"
#include "SERI/CSimpleOptionalAttribute.h"
#include "SERI/ISerContext.h"

namespace TTANG1 {

namespace {

bool directionMatches(std::int32_t configured, std::int32_t observed)
{
    return configured == CStitchArrangementConfig::kAnyDirection || configured == observed;
}

}  // namespace

void CStitchArrangementConfig::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::int32_t>("Nr", m_nr));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::int32_t>("PositionLast", m_positionLast));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::int32_t>("PositionNext", m_positionNext));
    // Optional, with the wildcard as its default: a configuration without PositionOld puts no
    // condition on the oldest step.
    context.streamSimpleAttribute(
        SERI::CSimpleOptionalAttribute<std::int32_t>("PositionOld", m_positionOld, kAnyDirection));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<double>("UseOffset", m_useOffset));
}

bool CStitchArrangementConfig::matches(std::int32_t last, std::int32_t next, std::int32_t old) const
{
    // All three must agree. Configured 1, -2, 0 matches the observed 1, -1, 0 but not 1, -1, 1,
    // because the old direction differs.
    return directionMatches(m_positionLast, last) && directionMatches(m_positionNext, next) &&
           directionMatches(m_positionOld, old);
}

}  // namespace TTANG1
