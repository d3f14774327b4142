#include "HGD/CHoop.h"

#include "HGD/CLine.h"
#include "OSSI/IOSServiceMGR.h"
#include "SERI/CComplexAttribute.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/CSimpleCollection.h"
#include "SERI/ISerContext.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace HGD {

namespace {

void traceError(const std::string& text)
{
    TCSI::trace(TCSI::Channel::EBY, TCSI::kError, TCSI::kDefault, text);
}

std::int16_t centred(std::int32_t value, std::int32_t halfSize, std::int32_t offset)
{
    return static_cast<std::int16_t>(value - halfSize - offset);
}

}  // namespace

CHoop::CHoop(std::uint16_t hoopId)
    : m_hoopId(hoopId), m_outline(this), m_gridVertical(this), m_gridHorizontal(this), m_crossHair(this)
{
}

CHoop::~CHoop() = default;

SERI::IInputStreamer& CHoop::read(SERI::IInputStreamer& in)
{
    SERI::IComplexType::read(in);
    computeEdgeLines();
    return in;
}

void CHoop::describe(SERI::ISerContext& context)
{
    describeHoop(context);
}

void CHoop::describeHoop(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::string>("HoopName", m_hoopName));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::string>("PathButton", m_pathButton));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::string>("HelpText", m_helpText));
    SERI::CSimpleCollection<std::vector<std::string>> presserFeet("PresserFootNames", m_presserFootNames);
    context.streamCollection(presserFeet);
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::uint32_t>("HardwareId", m_hardwareId));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::int32_t>("Basic", m_basic));
    context.streamComplexAttribute(SERI::CComplexAttribute("Size", m_size));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::int32_t>("VerticalOffset", m_verticalOffset));
    context.streamComplexAttribute(SERI::CComplexAttribute("StartPoint", m_startPoint));
    context.streamComplexAttribute(SERI::CComplexAttribute("BobbinChange", m_bobbinChange));
    context.streamComplexAttribute(SERI::CComplexAttribute("HoopCentre", m_hoopCentre));
    context.streamComplexAttribute(SERI::CComplexAttribute("Outline", m_outline));
    context.streamComplexAttribute(SERI::CComplexAttribute("GridVertical", m_gridVertical));
    context.streamComplexAttribute(SERI::CComplexAttribute("GridHorizontal", m_gridHorizontal));
    context.streamComplexAttribute(SERI::CComplexAttribute("CrossHair", m_crossHair));
}

SERI::IComplexType* CHoop::create(const char* className)
{
    const std::string name = className != nullptr ? className : "";
    if (name == CLine::kClassName) {
        return new CLine();
    }
    if (name == CPoint::kClassName) {
        return new CPoint();
    }
    if (name == CLineCollection::kClassName) {
        return new CLineCollection(this);
    }
    // Stored descriptions come from outside: an unknown element is left out.
    traceError("HoopData " + std::to_string(m_hoopId) + ": unknown element type \"" + name + "\" is left out");
    return nullptr;
}

void CHoop::computeEdgeLines()
{
    m_edges.clear();
    const std::int32_t halfWidth = m_size.getX() / 2;
    const std::int32_t halfHeight = m_size.getY() / 2;
    const std::int32_t k = kEdgeScale;
    for (const auto& line : m_outline.getLines()) {
        const CPoint& s = line->getStartPoint();
        const CPoint& e = line->getEndPoint();
        const std::int16_t sx = centred(s.getX(), halfWidth, 0);
        const std::int16_t sy = centred(s.getY(), halfHeight, m_verticalOffset);
        const std::int16_t ex = centred(e.getX(), halfWidth, 0);
        const std::int16_t ey = centred(e.getY(), halfHeight, m_verticalOffset);
        CHoopEdge edge;
        if (sx == ex && sy == ey) {
            // Outside input: reported; the edge is still computed (as a vertical line).
            traceError("HoopData " + std::to_string(m_hoopId) + ": an outline line has coinciding points (" +
                       std::to_string(s.getX()) + ", " + std::to_string(s.getY()) + ")");
        }
        if (sx == ex) {
            edge.normalA = sx >= 0 ? k : -k;
            edge.normalB = 0;
            edge.distanceC = std::abs(static_cast<std::int32_t>(sx)) * k;
        } else if (sy == ey) {
            edge.normalA = 0;
            edge.normalB = sy >= 0 ? k : -k;
            edge.distanceC = std::abs(static_cast<std::int32_t>(sy)) * k;
        } else {
            const float dx = static_cast<float>(ex - sx);
            const float dy = static_cast<float>(ey - sy);
            float a = 1.0f / dx;
            float b = -1.0f / dy;
            const float n = std::sqrt(a * a + b * b);
            a /= n;
            b /= n;
            edge.normalA = static_cast<std::int32_t>(static_cast<float>(k) * a);
            edge.normalB = static_cast<std::int32_t>(static_cast<float>(k) * b);
            if (a * dy - b * dx > 0.0f) {
                edge.normalA = -edge.normalA;
                edge.normalB = -edge.normalB;
            }
            edge.distanceC = static_cast<std::int32_t>(
                static_cast<float>(k) * std::fabs(static_cast<float>(sx) * a + static_cast<float>(sy) * b));
        }
        m_edges.push_back(edge);
    }
}

std::uint16_t CHoop::getHoopIdAt(std::int16_t x, std::int16_t y) const
{
    return isInside(x, y) ? m_hoopId : 0;
}

bool CHoop::isInside(std::int16_t x, std::int16_t y) const
{
    bool inside = false;
    for (const auto& line : m_outline.getLines()) {
        const std::int32_t sx = line->getStartPoint().getX();
        const std::int32_t sy = line->getStartPoint().getY();
        const std::int32_t ex = line->getEndPoint().getX();
        const std::int32_t ey = line->getEndPoint().getY();
        if ((sy >= y) != (ey >= y)) {
            const std::int32_t xi = sx + ((ex - sx) * (y - sy)) / (ey - sy);
            if (x <= xi) {
                inside = !inside;
            }
        }
    }
    return inside;
}

bool CHoop::hasPresserFoot(const std::string& name) const
{
    return std::find(m_presserFootNames.begin(), m_presserFootNames.end(), name) != m_presserFootNames.end();
}

std::int32_t CHoop::getArea() const
{
    return static_cast<std::int32_t>(m_size.getX()) * m_size.getY();
}

void CHoop::addReference()
{
    OSSI::atomicIncrement32(m_references);
}

}  // namespace HGD
