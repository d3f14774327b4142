// The in-operations of the temporary breaks at the end of the combination, a pattern or a segment: stop there once.
#pragma once

#include "SWC/CInOperation.h"

#include <cstdint>

namespace SWC {

// A change request acts as the key: whatever value it carries, the break
// is requested (a new parameter of the id with the long value 1).
class CInOpTemporaryBreakAtEnd : public CInOperation {
public:
    CInOpTemporaryBreakAtEnd(ISewingController* controller, std::int32_t paramId);

    // Runs `execute`; the request's value does not count.
    bool notifyChange(const PARI::CParameterRef& parameter) override;
    void execute() override;

protected:
    void writeBreak(std::int32_t value);

private:
    std::int32_t m_paramId;
};

// `SEW_COMBINATION_TEMPORARY_BREAK_AT_END`.
class CInOpCombinationTemporaryBreakAtEnd : public CInOpTemporaryBreakAtEnd {
public:
    explicit CInOpCombinationTemporaryBreakAtEnd(ISewingController* controller);
};

// `SEW_SEGMENT_TEMPORARY_BREAK_AT_END`.
class CInOpSegmentTemporaryBreakAtEnd : public CInOpTemporaryBreakAtEnd {
public:
    explicit CInOpSegmentTemporaryBreakAtEnd(ISewingController* controller);
};

// `SEW_PATTERN_TEMPORARY_BREAK_AT_END`, also the key "PatternTemporaryBreakAtEnd":
// a pattern that itself holds `SEW_PATTERN_TEMPORARY_BREAK_AT_END_NOT_ALLOWED`
// true gets 0 (no break) instead.
class CInOpPatternTemporaryBreakAtEnd : public CInOpTemporaryBreakAtEnd {
public:
    explicit CInOpPatternTemporaryBreakAtEnd(ISewingController* controller);

    void execute() override;
};

}  // namespace SWC
