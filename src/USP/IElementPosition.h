// Where the command walk stands in a combination: pattern, segment and action, and the questions the sewing side asks about it.
#pragma once

#include <cstdint>

namespace USP {

class IElementPosition {
public:
    virtual ~IElementPosition() = default;

    // The break that applies after the current action; 0 for none.
    virtual std::int32_t getBreakAtEnd() = 0;
    virtual void getPosition(std::int32_t& pattern, std::int32_t& segment, std::int32_t& action) const = 0;
    virtual bool isFirstAction() const = 0;
    // The two arguments have no effect.
    virtual bool isLastAction(std::int32_t first, std::int32_t second) const = 0;
    virtual bool isSecondActionOfLastSegment() { return isLastSegment() && isSecondAction(); }
    virtual bool isFirstPattern() const = 0;
    virtual bool isLastPattern() const = 0;
    // The last segment in the pattern's own direction.
    virtual bool isLastSegment() = 0;
    // The last segment in sewing order; without `skipSiblingCheck` also true
    // when the pattern links a sibling index that holds a value.
    virtual bool isLastSegmentOfPass(bool skipSiblingCheck) = 0;
    virtual bool isSecondAction() const = 0;
};

}  // namespace USP
