// The per-hoop correction offsets: publishes the offsets stored for a hoop as the module's effective ones.
#pragma once

#include "PARI/CMsgPARParameterChanged.h"

#include <cstdint>

namespace EMMCmdCorvel {

// Byte i - 1 of `EBY_HOOP_POSITION_X_OFFSETS` (848) and
// `EBY_HOOP_POSITION_Y_OFFSETS` (849) is the signed offset, in tenths of a
// millimetre, of the hoop whose hardware id is i.
class CEbyHoopPositionOffsets : public PARI::CMsgPARParameterChanged::CMsgPARParameterChangedSender {
public:
    static constexpr std::int32_t kHoopPositionXOffsetsId = 848;
    static constexpr std::int32_t kHoopPositionYOffsetsId = 849;
    static constexpr std::int32_t kModuleCorrectionOffsetXId = 133;
    static constexpr std::int32_t kModuleCorrectionOffsetYId = 134;

    // Broadcasts 133 and 134 from the bytes of hoop `index`; nothing for an
    // array that is not set or an index outside 1..its length.
    void apply(std::int32_t index);
    // The stored offset of hoop `index` in the array `arrayId`; false when there is none.
    static bool readOffset(std::int32_t arrayId, std::int32_t index, std::int32_t& offset);

private:
    void publish(std::int32_t arrayId, std::int32_t offsetId, std::int32_t index);
};

}  // namespace EMMCmdCorvel
