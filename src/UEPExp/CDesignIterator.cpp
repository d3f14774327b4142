/*
 * Steps through single designs with `CDesignContainer::findNextDesign`, bounded by the start
 * container's owner, so later siblings of the start belong to the walk too.
 */
#include "UEPExp/CDesignIterator.h"

#include "UEPExp/CDesign.h"
#include "UEPExp/CDesignContainer.h"

namespace UEPExp {

CDesignIterator::CDesignIterator(CDesignContainer* start)
    : m_root(start != nullptr ? start->getOwner() : nullptr),
      m_first(start != nullptr ? start->getFirstDesign() : nullptr),
      m_current(m_first)
{
}

std::int32_t CDesignIterator::getCount()
{
    std::int32_t count = 0;
    // Counts from the first design, whatever the current position, and leaves that position alone.
    for (const CDesign* design = m_first; design != nullptr;
         design = CDesignContainer::findNextDesign(design, m_root)) {
        ++count;
    }
    return count;
}

UEPI::IDesign* CDesignIterator::getCurrent()
{
    return m_current;
}

UEPI::IDesign* CDesignIterator::next()
{
    // Answers the design being left; past the end it keeps answering null.
    CDesign* passed = m_current;
    if (passed != nullptr) {
        m_current = CDesignContainer::findNextDesign(passed, m_root);
    }
    return passed;
}

}  // namespace UEPExp
