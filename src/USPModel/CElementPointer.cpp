#include "USPModel/CElementPointer.h"

#include "USPModel/AElement.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

namespace USP {

namespace {

AElement* childAt(const AElement* parent, std::int32_t index)
{
    if (parent == nullptr || index < 0 || index >= parent->getChildCount()) {
        return nullptr;
    }
    return parent->getChild(index);
}

}  // namespace

CElementPointer::CElementPointer(AElement* root, bool wrap) : m_wrap(wrap), m_root(root)
{
}

CElementPointer::CElementPointer(const CElementPointer& other)
    : SERI::IComplexType(other),
      m_actionNumber(other.m_actionNumber),
      m_combinationNumber(other.m_combinationNumber),
      m_patternNumber(other.m_patternNumber),
      m_segmentNumber(other.m_segmentNumber),
      m_wrap(other.m_wrap),
      m_root(other.m_root)
{
}

CElementPointer& CElementPointer::operator=(const CElementPointer& other)
{
    m_actionNumber = other.m_actionNumber;
    m_combinationNumber = other.m_combinationNumber;
    m_patternNumber = other.m_patternNumber;
    m_segmentNumber = other.m_segmentNumber;
    m_wrap = other.m_wrap;
    m_root = other.m_root;
    return *this;
}

const CElementPointer& CElementPointer::getEmpty()
{
    static const CElementPointer empty;
    return empty;
}

void CElementPointer::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::int32_t>("CombinationNumber", m_combinationNumber));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::int32_t>("PatternNumber", m_patternNumber));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::int32_t>("SegmentNumber", m_segmentNumber));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::int32_t>("ActionNumber", m_actionNumber));
}

AElement* CElementPointer::resolve(std::int32_t pattern, std::int32_t segment, std::int32_t action) const
{
    if (m_root == nullptr || m_combinationNumber == -1) {
        return nullptr;
    }
    if (pattern == -1) {
        return segment == -1 && action == -1 ? m_root : nullptr;
    }
    AElement* patternElement = childAt(m_root, pattern);
    if (segment == -1) {
        return action == -1 ? patternElement : nullptr;
    }
    AElement* segmentElement = childAt(patternElement, segment);
    if (action == -1) {
        return segmentElement;
    }
    return childAt(segmentElement, action);
}

AElement* CElementPointer::getPatternElement() const
{
    return m_combinationNumber == -1 ? nullptr : childAt(m_root, m_patternNumber);
}

AElement* CElementPointer::getSegmentElement() const
{
    return childAt(getPatternElement(), m_segmentNumber);
}

AElement* CElementPointer::getActionElement() const
{
    return childAt(getSegmentElement(), m_actionNumber);
}

AElement* CElementPointer::selectPattern(std::int32_t pattern)
{
    m_combinationNumber = m_root != nullptr ? 0 : -1;
    m_patternNumber = pattern;
    m_segmentNumber = -1;
    m_actionNumber = -1;
    return getCurrent();
}

AElement* CElementPointer::setNumbers(std::int32_t pattern, std::int32_t segment, std::int32_t action)
{
    m_combinationNumber = 0;
    m_patternNumber = pattern;
    m_segmentNumber = segment;
    m_actionNumber = action;
    return getCurrent();
}

void CElementPointer::invalidate()
{
    m_combinationNumber = m_patternNumber = m_segmentNumber = m_actionNumber = -1;
}

void CElementPointer::pointTo(AElement* root, AElement* element)
{
    if (root == nullptr || element == nullptr) {
        return;
    }
    std::int32_t pattern = -1;
    std::int32_t segment = -1;
    std::int32_t action = -1;
    if (!element->getElementNumbers(pattern, segment, action)) {
        return;
    }
    m_root = root;
    setNumbers(pattern, segment, action);
}

AElement* CElementPointer::next()
{
    if (m_root == nullptr) {
        invalidate();
        return nullptr;
    }
    if (m_combinationNumber == -1) {
        return setNumbers(-1, -1, -1);
    }
    // `firstChild` sets the numbers even when the child is missing, so the
    // siblings are tried from the deeper position first.
    for (AElement* (CElementPointer::*move)() : {&CElementPointer::firstChild, &CElementPointer::nextAction,
                                                 &CElementPointer::nextSegment, &CElementPointer::nextPattern}) {
        if (AElement* element = (this->*move)()) {
            return element;
        }
    }
    AElement* current = getCurrent();
    if (current != nullptr && current->getChildCount() > 0) {
        if (m_patternNumber == -1) {
            m_patternNumber = 0;
        } else if (m_segmentNumber == -1) {
            m_segmentNumber = 0;
        } else if (m_actionNumber == -1) {
            m_actionNumber = 0;
        }
        return getCurrent();
    }
    if (m_wrap) {
        return selectPattern(-1);
    }
    invalidate();
    return nullptr;
}

AElement* CElementPointer::firstChild()
{
    if (m_combinationNumber == -1 || m_actionNumber != -1) {
        return nullptr;
    }
    AElement* current = getCurrent();
    if (m_segmentNumber != -1) {
        if (current == nullptr) {
            return nullptr;
        }
        m_actionNumber = 0;
    } else if (m_patternNumber != -1) {
        if (current == nullptr) {
            return nullptr;
        }
        m_segmentNumber = 0;
        m_actionNumber = -1;
    } else {
        m_patternNumber = 0;
        m_segmentNumber = -1;
        m_actionNumber = -1;
    }
    return getCurrent();
}

AElement* CElementPointer::lastChild()
{
    AElement* current = getCurrent();
    if (current == nullptr || m_actionNumber != -1) {
        return nullptr;
    }
    const std::int32_t last = current->getChildCount() - 1;
    if (last < 0) {
        return m_patternNumber == -1 ? current : nullptr;
    }
    if (m_segmentNumber != -1) {
        m_actionNumber = last;
    } else if (m_patternNumber != -1) {
        m_segmentNumber = last;
    } else {
        m_patternNumber = last;
    }
    return getCurrent();
}

AElement* CElementPointer::moveAction(std::int32_t step)
{
    if (m_actionNumber == -1 || resolve(m_patternNumber, m_segmentNumber, m_actionNumber + step) == nullptr) {
        return nullptr;
    }
    m_actionNumber += step;
    return getCurrent();
}

AElement* CElementPointer::moveSegment(std::int32_t step)
{
    if (m_segmentNumber == -1 || resolve(m_patternNumber, m_segmentNumber + step, -1) == nullptr) {
        return nullptr;
    }
    m_segmentNumber += step;
    m_actionNumber = -1;
    return getCurrent();
}

AElement* CElementPointer::movePattern(std::int32_t step)
{
    if (m_patternNumber == -1 || resolve(m_patternNumber + step, -1, -1) == nullptr) {
        return nullptr;
    }
    m_patternNumber += step;
    m_segmentNumber = -1;
    m_actionNumber = -1;
    return getCurrent();
}

AElement* CElementPointer::nextAction()
{
    return moveAction(1);
}

AElement* CElementPointer::nextSegment()
{
    return moveSegment(1);
}

AElement* CElementPointer::nextPattern()
{
    return movePattern(1);
}

AElement* CElementPointer::previousAction()
{
    return moveAction(-1);
}

AElement* CElementPointer::previousSegment()
{
    return moveSegment(-1);
}

AElement* CElementPointer::previousPattern()
{
    return movePattern(-1);
}

AElement* CElementPointer::nextSibling()
{
    if (m_actionNumber != -1) {
        return nextAction();
    }
    if (m_segmentNumber != -1) {
        return nextSegment();
    }
    return nextPattern();
}

AElement* CElementPointer::previousSibling()
{
    if (m_actionNumber != -1) {
        return previousAction();
    }
    if (m_segmentNumber != -1) {
        return previousSegment();
    }
    return previousPattern();
}

AElement* CElementPointer::goToParent()
{
    if (getCurrent() == nullptr || m_patternNumber == -1) {
        return nullptr;
    }
    if (m_actionNumber != -1) {
        m_actionNumber = -1;
    } else if (m_segmentNumber != -1) {
        m_segmentNumber = -1;
    } else {
        m_patternNumber = -1;
    }
    return getCurrent();
}

std::int32_t CElementPointer::commonDepth(const CElementPointer& other) const
{
    if (m_root != other.m_root || m_combinationNumber == -1 || other.m_combinationNumber == -1 ||
        m_combinationNumber != other.m_combinationNumber) {
        return -1;
    }
    if (m_patternNumber == -1 || m_patternNumber != other.m_patternNumber) {
        return 0;
    }
    if (m_segmentNumber == -1 || m_segmentNumber != other.m_segmentNumber) {
        return 1;
    }
    if (m_actionNumber == -1 || m_actionNumber != other.m_actionNumber) {
        return 2;
    }
    return 3;
}

AElement* CElementPointer::commonElement(const CElementPointer& other) const
{
    switch (commonDepth(other)) {
    case 0:
        return resolve(-1, -1, -1);
    case 1:
        return resolve(m_patternNumber, -1, -1);
    case 2:
        return resolve(m_patternNumber, m_segmentNumber, -1);
    case 3:
        return getCurrent();
    default:
        return nullptr;
    }
}

AElement* CElementPointer::truncateToCommon(const CElementPointer& other)
{
    const std::int32_t depth = commonDepth(other);
    if (depth == -1) {
        if (m_root != other.m_root) {
            invalidate();
        }
        return nullptr;
    }
    if (depth < 3) {
        m_actionNumber = -1;
    }
    if (depth < 2) {
        m_segmentNumber = -1;
    }
    if (depth < 1) {
        m_patternNumber = -1;
    }
    return getCurrent();
}

bool CElementPointer::pointsToSame(const CElementPointer& other) const
{
    return m_root != nullptr && m_root == other.m_root && getCurrent() == other.getCurrent();
}

void CElementPointer::collectPath(std::vector<AElement*>& path, const AElement* stop) const
{
    path.clear();
    for (AElement* element = getCurrent(); element != nullptr && element != stop; element = element->getOwner()) {
        path.push_back(element);
    }
}

}  // namespace USP
