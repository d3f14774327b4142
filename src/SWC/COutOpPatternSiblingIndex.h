// The out-operation of `SEW_PATTERN_SIBLING_INDEX`: which of a pattern's sibling variants is sewn.
#pragma once

#include "SWC/COutOperation.h"

#include <cstdint>

namespace SWC {

class CSwcCombinationStarter;

// A pattern with a zoom control link shows its siblings as sizes: index 1
// is the small one (zoom 0.67), any other the full size. A pattern whose
// segments are its siblings (the index's Max + 1 segments) is rewound to
// the sibling's segment, counted from the end when the pattern is
// mirrored vertically. The index is published either way; its change
// events publish nothing else, entering its scope also activates its
// virtual function, leaving it is the default.
class COutOpPatternSiblingIndex : public COutOperation {
public:
    static constexpr float kSmallZoom = 0.67F;
    static constexpr float kFullZoom = 1.0F;

    explicit COutOpPatternSiblingIndex(ISewingController* controller);

    void onCLChangeScope(std::int32_t paramId) override;
    void onCLChangeValue(std::int32_t paramId) override;
    void onCLEnterScope(std::int32_t paramId) override;

private:
    void applySiblingIndex(std::int32_t paramId);
    void selectSiblingSegment(const PARI::CParameterRef& sibling);

    CSwcCombinationStarter* m_starter;
};

}  // namespace SWC
