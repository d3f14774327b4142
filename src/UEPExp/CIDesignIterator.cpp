/*
 * Walks a chain of containers with a cursor: next hands out the design under it and then steps on,
 * while getCount runs from the start and leaves the cursor where it is.
 */
#include "UEPExp/CIDesignIterator.h"

#include "UEPExp/CDesignContainer.h"

namespace UEPExp {

std::int32_t CIDesignIterator::getCount()
{
    std::int32_t count = 0;
    for (const CDesignContainer* container = m_start; container != nullptr; container = container->getNext()) {
        ++count;
    }
    return count;
}

UEPI::IDesign* CIDesignIterator::getCurrent()
{
    return m_current != nullptr ? m_current->asIDesign() : nullptr;
}

UEPI::IDesign* CIDesignIterator::next()
{
    if (m_current == nullptr) {
        return nullptr;
    }
    CDesignContainer* passed = m_current;
    m_current = passed->getNext();
    return passed->asIDesign();
}

}  // namespace UEPExp
