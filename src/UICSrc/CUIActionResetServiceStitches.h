// The service screen's action that records a maintenance entry in the ring of five and resets the stitch count since the last maintenance.
#pragma once

#include "PARI/CMsgPARChangeParameter.h"
#include "UICI/IUIAction.h"

#include <cstdint>

namespace UICSrc {

// The ring `SRC_MAINTENANCE1` to `_5` (478 to 482) keeps the slot after the
// newest entry empty: the first empty slot is edited in box 5, and a
// confirmed non-empty text goes into it, its successor is cleared and
// `VXK_STITCHES_OVER_MAINTENANCE` (252) set to 0.
class CUIActionResetServiceStitches : public UICI::IUIAction,
                                      public PARI::CMsgPARChangeParameter::CMsgPARChangeParameterSender {
public:
    static constexpr std::int32_t kFirstEntryId = 478;
    static constexpr std::int32_t kLastEntryId = 482;
    static constexpr std::int32_t kStitchesOverMaintenanceId = 252;
    static constexpr std::int32_t kBoxTypeEdit = 5;

    void run(float context) override;
    const char* getClassName() const override { return "CUIActionResetServiceStitches"; }

    // The first entry without an effective value; 0 when all are set.
    static std::int32_t findEmptyEntry();
    static std::int32_t successorOf(std::int32_t id) { return id == kLastEntryId ? kFirstEntryId : id + 1; }
};

}  // namespace UICSrc
