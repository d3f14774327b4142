/*
 * Evaluates a line between two points, held at the end values outside them, and adapts it for the
 * dynamic tension. The slope is stored, not computed on each call, so it must be derived again
 * whenever a point changes. setPoints and rescale do this themselves; after describe has read new
 * values, takeConfiguration must follow.
 */
#include "TTANG1/CTwoPointLinearEquation.h"

#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

#include <cmath>

namespace TTANG1 {

namespace {

// Working points closer than this to the last one keep the speed factor.
constexpr double kRescaleThreshold = 0.01;

}  // namespace

CTwoPointLinearEquation::CTwoPointLinearEquation() : CTwoPointLinearEquation("XStart", "YStart", "XEnd", "YEnd")
{
}

CTwoPointLinearEquation::CTwoPointLinearEquation(const char* xStartName, const char* yStartName, const char* xEndName,
                                                 const char* yEndName)
    : m_xStartName(xStartName), m_yStartName(yStartName), m_xEndName(xEndName), m_yEndName(yEndName)
{
}

void CTwoPointLinearEquation::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute<double>(m_xStartName, m_xStart));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<double>(m_yStartName, m_yStart));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<double>(m_xEndName, m_xEnd));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<double>(m_yEndName, m_yEnd));
}

double CTwoPointLinearEquation::getValue(double x) const
{
    if (x < m_xStart) {
        return m_yStart;
    }
    if (x < m_xEnd) {
        // From (100, 1.0) to (300, 2.0) the slope is 0.005, so x = 200 gives 1.5.
        return m_yStart + (x - m_xStart) * m_slope;
    }
    return m_yEnd;
}

void CTwoPointLinearEquation::deriveSlope()
{
    if (m_xEnd != m_xStart) {
        m_slope = (m_yEnd - m_yStart) / (m_xEnd - m_xStart);
    }
}

void CTwoPointLinearEquation::setPoints(double xStart, double yStart, double xEnd, double yEnd)
{
    m_xStart = xStart;
    m_yStart = yStart;
    m_xEnd = xEnd;
    m_yEnd = yEnd;
    // Virtual: for a CDynamicSpeedFactor this also makes `yStart` the new configured start factor.
    takeConfiguration();
}

void CDynamicSpeedFactor::takeConfiguration()
{
    deriveSlope();
    m_configuredStartFactor = getYStart();
}

void CDynamicSpeedFactor::rescale(double workingPoint)
{
    if (std::fabs(workingPoint - m_lastWorkingPoint) <= kRescaleThreshold) {
        return;
    }
    m_lastWorkingPoint = workingPoint;
    // Scales the configured factor, not the current one, so changes do not pile up: 0.8 at working
    // point 1.5 gives 1.2, and back at 1.0 gives 0.8 again.
    setYStart(m_configuredStartFactor * workingPoint);
    deriveSlope();
}

double CDynamicLMROffset::getOffsetDifference(double a, double b) const
{
    return std::fabs(getValue(b) - getValue(a));
}

}  // namespace TTANG1
