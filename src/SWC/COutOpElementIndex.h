// The out-operation of the processor's element position: the combination, pattern, segment and action indices, their titles and the repetitions of the current segment.
#pragma once

#include "SWC/COutOperation.h"

#include <cstdint>

namespace SWC {

// Bound to `SEW_ELEMENT_COMBINATION_INDEX` to `SEW_ELEMENT_ACTION_INDEX`.
// An index is published with the range of its state output (0 to 9999 when
// it has none); a new combination, pattern or segment index publishes its
// title; the returns of the action index to 0 count the repetitions of the
// segment, and one that repeats within the same segment is published as the
// range's end so that receivers see a change.
class COutOpElementIndex : public COutOperation {
public:
    static constexpr std::int32_t kDefaultMaxIndex = 9999;
    static constexpr std::int32_t kMaxRepetitions = 10000;

    explicit COutOpElementIndex(ISewingController* controller);

    void onSOChangeScope(std::int32_t paramId) override;
    void onSOEnterScope(std::int32_t paramId) override;
    void onSOExitScope(std::int32_t paramId) override;
    void onSOChangeValue(std::int32_t paramId) override;

    std::int32_t getRepetitionCount() const { return m_repetitionCount; }
    // The last indices are shared by every instance for the life of the
    // program; a fresh start (a test) sets them back to 0.
    static void resetLastIndices();

private:
    void publishTitle(std::int32_t paramId, const PARI::CParameterRef& index);
    void countRepetitions(std::int32_t paramId, std::int32_t value);
    void buildIndex(std::int32_t paramId, const PARI::CParameterRef& index);
    bool isSiblingSelectionActive();
    void selectSibling();

    std::int32_t m_repetitionCount{0};
};

}  // namespace SWC
