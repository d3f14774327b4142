#include "HGD/CGrandorHoop.h"

#include "SERI/CComplexAttribute.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

namespace HGD {

CGrandorHoop::CGrandorHoop(std::uint16_t hoopId)
    : CHoop(hoopId),
      m_lower(std::make_unique<CHoop>(1)),
      m_middle(std::make_unique<CHoop>(1)),
      m_upper(std::make_unique<CHoop>(1))
{
}

CGrandorHoop::~CGrandorHoop() = default;

SERI::IInputStreamer& CGrandorHoop::read(SERI::IInputStreamer& in)
{
    CHoop::read(in);
    m_middle->setObjectId(m_middleId);
    m_upper->setObjectId(m_upperId);
    m_lower->setObjectId(m_lowerId);
    linkPositions();
    return in;
}

void CGrandorHoop::describe(SERI::ISerContext& context)
{
    // Written from the position hoops' ids; read into the fields first.
    m_middleId = m_middle->getObjectId();
    m_upperId = m_upper->getObjectId();
    m_lowerId = m_lower->getObjectId();
    describeHoop(context);
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::uint16_t>("MiddleHoopId", m_middleId));
    context.streamComplexAttribute(SERI::CComplexAttribute("MiddleHoop", *m_middle));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::uint16_t>("UpperHoopId", m_upperId));
    context.streamComplexAttribute(SERI::CComplexAttribute("UpperHoop", *m_upper));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::uint16_t>("LowerHoopId", m_lowerId));
    context.streamComplexAttribute(SERI::CComplexAttribute("LowerHoop", *m_lower));
}

void CGrandorHoop::computeEdgeLines()
{
    m_lower->computeEdgeLines();
    m_middle->computeEdgeLines();
    m_upper->computeEdgeLines();
}

std::uint16_t CGrandorHoop::getHoopIdAt(std::int16_t x, std::int16_t y) const
{
    for (const CHoop* position : {m_lower.get(), m_middle.get(), m_upper.get()}) {
        if (position->isInside(x, y)) {
            return position->getObjectId();
        }
    }
    return 0;
}

bool CGrandorHoop::isInside(std::int16_t x, std::int16_t y) const
{
    return m_lower->isInside(x, y) || m_middle->isInside(x, y) || m_upper->isInside(x, y);
}

void CGrandorHoop::linkPositions()
{
    m_upper->setFirstLinkedHoop(m_middle.get());
    m_upper->setSecondLinkedHoop(m_lower.get());
    m_lower->setFirstLinkedHoop(m_middle.get());
    m_lower->setSecondLinkedHoop(m_upper.get());
    m_middle->setFirstLinkedHoop(m_upper.get());
    m_middle->setSecondLinkedHoop(m_lower.get());
}

}  // namespace HGD
