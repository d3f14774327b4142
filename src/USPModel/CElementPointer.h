// A position in a combination's element tree by pattern, segment and action number, with depth-first walking.
#pragma once

#include "SERI/IComplexType.h"

#include <cstdint>
#include <vector>

namespace USP {

class AElement;

// Numbers are -1 above the level the position stops at: (-1,-1,-1) is the
// root, (p,-1,-1) a pattern, (p,s,-1) a segment, (p,s,a) an action. Any other
// pattern of -1s, a number out of range, an empty pointer (combination
// number -1) or a missing root designates nothing. The root is not counted
// and not streamed: a pointer read back designates nothing until it is given
// a root.
class CElementPointer : public SERI::IComplexType {
public:
    CElementPointer() = default;
    CElementPointer(AElement* root, bool wrap);
    // Root, wrap flag and numbers; the object id stays.
    CElementPointer(const CElementPointer& other);
    CElementPointer& operator=(const CElementPointer& other);

    // The one empty pointer of the program.
    static const CElementPointer& getEmpty();

    const char* getClassName() const override { return "ElementPointer"; }
    void describe(SERI::ISerContext& context) override;
    std::uint16_t getObjectId() const override { return m_objectId; }
    void setObjectId(std::uint16_t objectId) override { m_objectId = objectId; }

    AElement* resolve(std::int32_t pattern, std::int32_t segment, std::int32_t action) const;
    AElement* getCurrent() const { return resolve(m_patternNumber, m_segmentNumber, m_actionNumber); }
    AElement* getPatternElement() const;
    AElement* getSegmentElement() const;
    AElement* getActionElement() const;

    AElement* selectPattern(std::int32_t pattern);
    AElement* setNumbers(std::int32_t pattern, std::int32_t segment, std::int32_t action);
    void invalidate();
    void setWrap(bool wrap) { m_wrap = wrap; }
    // Unchanged unless both are given and the element's numbers are found.
    void pointTo(AElement* root, AElement* element);

    AElement* next();
    AElement* firstChild();
    AElement* lastChild();
    AElement* nextAction();
    AElement* nextSegment();
    AElement* nextPattern();
    AElement* previousAction();
    AElement* previousSegment();
    AElement* previousPattern();
    AElement* nextSibling();
    AElement* previousSibling();
    AElement* goToParent();

    AElement* commonElement(const CElementPointer& other) const;
    AElement* truncateToCommon(const CElementPointer& other);
    bool pointsToSame(const CElementPointer& other) const;
    // The current element, its owner and so on up to, not including, `stop`.
    void collectPath(std::vector<AElement*>& path, const AElement* stop) const;

    AElement* getRoot() const { return m_root; }
    void setRoot(AElement* root) { m_root = root; }
    std::int32_t getCombinationNumber() const { return m_combinationNumber; }
    std::int32_t getPatternNumber() const { return m_patternNumber; }
    std::int32_t getSegmentNumber() const { return m_segmentNumber; }
    std::int32_t getActionNumber() const { return m_actionNumber; }

private:
    // How deep the common position of two pointers goes: -1 none, 0 the
    // root, 1 pattern, 2 segment, 3 action.
    std::int32_t commonDepth(const CElementPointer& other) const;
    // Moves to the sibling `step` away on the level given by the numbers.
    AElement* moveAction(std::int32_t step);
    AElement* moveSegment(std::int32_t step);
    AElement* movePattern(std::int32_t step);

    std::int32_t m_actionNumber{-1};
    std::int32_t m_combinationNumber{-1};
    std::uint16_t m_objectId{0};
    std::int32_t m_patternNumber{-1};
    std::int32_t m_segmentNumber{-1};
    bool m_wrap{false};
    AElement* m_root{nullptr};
};

}  // namespace USP
