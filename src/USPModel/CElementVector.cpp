/*
 * Keeps counted references to elements of one level, edits them in order and streams them.
 * Streaming works on raw pointers, so m_streamed stands in between: beginWrite fills it from the
 * list, describe streams it, and finishRead turns what was read into counted references and checks
 * their levels. read and write run these steps around the base class; an owner that describes the
 * list itself has to keep the same order. Lookups compare elements by address.
 */
#include "USPModel/CElementVector.h"

#include "USPModel/AElement.h"
#include "USPModel/ElementTrace.h"
#include "USPModel/IElementFactory.h"
#include "SERI/CComplexCollection.h"
#include "SERI/IInputStreamer.h"
#include "SERI/IOutputStreamer.h"
#include "SERI/ISerContext.h"
#include "TCSI/Assert.h"

#include <algorithm>
#include <utility>

namespace USP {

CElementVector::CElementVector(const CElementVector& other) : SERI::IComplexType(other)
{
    assign(other);
}

SERI::IInputStreamer& CElementVector::read(SERI::IInputStreamer& in)
{
    // The old elements go first, so none of them can mix with those read.
    m_elements.clear();
    m_streamed.clear();
    SERI::IComplexType::read(in);
    finishRead(in);
    return in;
}

SERI::IOutputStreamer& CElementVector::write(SERI::IOutputStreamer& out)
{
    beginWrite();
    SERI::IComplexType::write(out);
    // Drops the raw pointers, which hold no reference and could outlive their elements.
    m_streamed.clear();
    return out;
}

void CElementVector::finishRead(SERI::IInputStreamer& in)
{
    for (AElement* element : m_streamed) {
        m_elements.emplace_back(element);
    }
    m_streamed.clear();
    // Empty is tested apart because isHomogeneous answers false for an empty list, which is valid
    // input here.
    if (!isEmpty() && !isHomogeneous()) {
        traceElementError("ElementVector: the elements read are not all of one level");
        in.setFormatError("ElementVector");
        m_elements.clear();
    }
}

void CElementVector::beginWrite()
{
    m_streamed.clear();
    for (const CElementRef& element : m_elements) {
        m_streamed.push_back(element.get());
    }
}

void CElementVector::describe(SERI::ISerContext& context)
{
    context.streamCollection(SERI::CComplexCollection<std::vector<AElement*>>("Child", m_streamed, m_factory));
}

void CElementVector::setObjectId(std::uint16_t objectId)
{
    // Readers set the id they find, and the lists write 0: only another id
    // from a file is worth a line.
    if (objectId != 0) {
        traceElementError("CElementVector::setObjectId()  not supported");
    }
}

CElementVector& CElementVector::assign(const CElementVector& other)
{
    if (!VXK_CHECK(&other != this, "CElementVector", 325)) {
        return *this;
    }
    m_elements = other.m_elements;
    m_factory = other.m_factory;
    return *this;
}

// An empty list takes any level, and its first element then fixes the level for those that follow.
bool CElementVector::fitsLevel(const AElement& element) const
{
    return m_elements.empty() || element.getLevel() == m_elements.front()->getLevel();
}

bool CElementVector::append(CElementRef element)
{
    if (!element || !fitsLevel(*element)) {
        return false;
    }
    m_elements.push_back(std::move(element));
    return true;
}

// With three elements, indices 0 to 3 are accepted. The level is compared with the front element
// before the insertion, so inserting at 0 cannot change the level of the list.
bool CElementVector::insertAt(CElementRef element, std::int32_t index)
{
    if (!element || index < 0 || index > size() || !fitsLevel(*element)) {
        return false;
    }
    m_elements.insert(m_elements.begin() + index, std::move(element));
    return true;
}

// Takes out the first entry only: append does not refuse duplicates, so the element may still be
// listed afterwards.
bool CElementVector::remove(const AElement* element)
{
    const std::int32_t index = indexOf(element);
    if (index < 0) {
        return false;
    }
    // The list's reference goes last: it may be the element's only one.
    const CElementRef removed = std::move(m_elements[static_cast<std::size_t>(index)]);
    m_elements.erase(m_elements.begin() + index);
    return true;
}

AElement* CElementVector::find(const AElement* element) const
{
    return indexOf(element) >= 0 ? const_cast<AElement*>(element) : nullptr;
}

std::int32_t CElementVector::indexOf(const AElement* element) const
{
    if (element == nullptr) {
        return -1;
    }
    for (std::size_t i = 0; i < m_elements.size(); ++i) {
        if (m_elements[i].get() == element) {
            return static_cast<std::int32_t>(i);
        }
    }
    return -1;
}

bool CElementVector::isHomogeneous() const
{
    if (m_elements.empty()) {
        return false;
    }
    const std::int32_t level = m_elements.front()->getLevel();
    return std::all_of(m_elements.begin(), m_elements.end(),
                       [level](const CElementRef& element) { return element->getLevel() == level; });
}

void CElementVector::reverse()
{
    std::reverse(m_elements.begin(), m_elements.end());
}

// [A, B] toggled with [B, C] of the same level becomes [A, C]; a list toggled with itself ends
// empty.
void CElementVector::toggle(const CElementVector& other)
{
    // A copy: `other` may be this list.
    const std::vector<CElementRef> elements = other.m_elements;
    for (const CElementRef& element : elements) {
        if (!remove(element.get())) {
            append(element);
        }
    }
}

// The pointer returned carries no reference of its own; a caller that keeps it must take one.
AElement* CElementVector::at(std::int32_t index) const
{
    if (index < 0 || index >= size()) {
        return nullptr;
    }
    return m_elements[static_cast<std::size_t>(index)].get();
}

}  // namespace USP
