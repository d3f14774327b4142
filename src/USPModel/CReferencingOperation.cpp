/*
 * Keeps a reference to an element in two forms, an address made of root and numbers and a cached
 * plain pointer to the element found there. Resolution goes from address to element and first
 * corrects the address for an edit of the tree. Reverse resolution goes the other way and rewrites
 * the address from the cached element, so it needs an earlier resolution that succeeded. The cache
 * holds no count and is usable only while the tree keeps the element alive.
 */
#include "USPModel/CReferencingOperation.h"

#include "USPModel/AElement.h"
#include "USPModel/ElementTrace.h"
#include "SERI/CComplexAttribute.h"
#include "SERI/ISerContext.h"

namespace USP {

CReferencingOperation::CReferencingOperation(const CElementPointer& pointer) : m_pointer(pointer)
{
    // With both edit flags false `adjustElementPointer` changes nothing, so this call only fills
    // the cache from the copied pointer.
    resolveReferencingPart(CElementPointer::getEmpty(), CElementPointer::getEmpty(), false, false);
}

void CReferencingOperation::describe(SERI::ISerContext& context)
{
    context.streamComplexAttribute(SERI::CComplexAttribute("Child", m_pointer));
}

const std::string& CReferencingOperation::getDescription()
{
    return setDescription("does not return any value. this is neede to have parameter-links between elements");
}

CElementRef CReferencingOperation::getElement()
{
    // Goes through the address and not through `m_resolved`, so the answer fits the tree as it
    // stands now. An address that leads nowhere gives an empty reference.
    return CElementRef(m_pointer.getCurrent());
}

// Tells whether this reference points at the place `oldPosition`, by comparing numbers only;
// `m_pointer` itself stays as it is. `translated` is written only when the answer is true. A
// reference to pattern 1, segment 2 answers true for a move of that segment to index 4, and false
// for a move of segment 3.
bool CReferencingOperation::translateReference(const CElementPointer& oldPosition, const CElementPointer& newPosition,
                                               CElementPointer& translated)
{
    // A position down at an action does not concern references, which are compared here by pattern
    // and segment.
    if (oldPosition.getActionNumber() >= 0) {
        return false;
    }
    if (oldPosition.getSegmentNumber() >= 0) {
        if (newPosition.getSegmentNumber() != oldPosition.getSegmentNumber() &&
            m_pointer.getCombinationNumber() == oldPosition.getCombinationNumber() &&
            m_pointer.getPatternNumber() == oldPosition.getPatternNumber() &&
            m_pointer.getSegmentNumber() == oldPosition.getSegmentNumber()) {
            translated = newPosition;
            return true;
        }
        return false;
    }
    if (oldPosition.getPatternNumber() >= 0 && newPosition.getPatternNumber() != oldPosition.getPatternNumber() &&
        m_pointer.getCombinationNumber() == oldPosition.getCombinationNumber() &&
        m_pointer.getPatternNumber() == oldPosition.getPatternNumber()) {
        translated = newPosition;
        return true;
    }
    return false;
}

void CReferencingOperation::adjustElementPointer(const CElementPointer& ownPosition,
                                                 const CElementPointer& editPosition, bool patternsMoved,
                                                 bool segmentsMirrored)
{
    // A reference that itself has no place in a pattern, and an edit of a single action, leave the
    // address alone.
    if (ownPosition.getPatternNumber() < 0 || editPosition.getActionNumber() >= 0) {
        return;
    }
    if (editPosition.getSegmentNumber() < 0) {
        // The reference follows its own pattern. If an insertion at pattern 1 moved the holder
        // from pattern 2 to 3, an address 2/0 becomes 3/0; segment and action numbers are kept.
        if (editPosition.getPatternNumber() >= 0 && patternsMoved &&
            ownPosition.getPatternNumber() >= editPosition.getPatternNumber()) {
            m_pointer.setRoot(ownPosition.getRoot());
            m_pointer.setNumbers(ownPosition.getPatternNumber(), m_pointer.getSegmentNumber(),
                                 m_pointer.getActionNumber());
        }
        return;
    }
    AElement* pattern = ownPosition.resolve(ownPosition.getPatternNumber(), -1, -1);
    if (segmentsMirrored && pattern != nullptr) {
        // Mirroring turns the order of the segments round, so index i becomes count - 1 - i: among
        // 4 segments 0 becomes 3 and 1 becomes 2.
        m_pointer.setNumbers(m_pointer.getPatternNumber(), pattern->getChildCount() - 1 - m_pointer.getSegmentNumber(),
                             m_pointer.getActionNumber());
    }
}

void CReferencingOperation::resolveReferencingPart(const CElementPointer& ownPosition,
                                                   const CElementPointer& editPosition, bool patternsMoved,
                                                   bool segmentsMirrored)
{
    // The address is corrected before the lookup; in the other order the cache would hold the
    // element at the old place.
    adjustElementPointer(ownPosition, editPosition, patternsMoved, segmentsMirrored);
    m_resolved = m_pointer.getCurrent();
}

bool CReferencingOperation::resolveReferenceInformation(const CElementPointer& ownPosition,
                                                        const CElementPointer& editPosition, bool patternsMoved,
                                                        bool segmentsMirrored)
{
    resolveReferencingPart(ownPosition, editPosition, patternsMoved, segmentsMirrored);
    // True even when the address leads to no element; `isValid` is the question that tells this.
    return true;
}

bool CReferencingOperation::resolveReverseReferenceInformation()
{
    // Without a cached element there is nothing to derive an address from, and the present address
    // is kept.
    if (m_resolved == nullptr) {
        traceElementWarning(std::string(getClassName()) + ": the referenced element is not resolved");
        return false;
    }
    m_pointer.pointTo(m_resolved->getRoot(), m_resolved);
    return true;
}

bool CReferencingOperation::setElementPointer(const CElementPointer& pointer)
{
    m_pointer = pointer;
    return resolveReferenceInformation(CElementPointer::getEmpty(), CElementPointer::getEmpty(), false, false);
}

void CReferencingOperation::setElement(CElementRef element)
{
    // An empty element cuts the reference loose: cache, root and numbers are dropped together, so
    // that a later resolution cannot revive the old target.
    if (!element) {
        m_resolved = nullptr;
        m_pointer.setRoot(nullptr);
        m_pointer.invalidate();
        return;
    }
    // Only the root is taken from `element`; the numbers stay. The result is the element at the
    // stored address in that tree, which need not be `element` itself.
    m_pointer.setRoot(element->getRoot());
    resolveReferenceInformation(CElementPointer::getEmpty(), CElementPointer::getEmpty(), false, false);
}

}  // namespace USP
