// Announces the sewing controller's condition item "SuitableSewingCoordinates", changes only.
#pragma once

#include "CCVI/CMsgCCVConditionItemStateChanged.h"

#include <cstdint>

namespace SWC {

// One sender exists, on the component's thread; the state sent last is kept
// for the whole program, so the first call after the start always sends.
class CSwcConditionItemStateChangedSender
    : public CCVI::CMsgCCVConditionItemStateChanged::CMsgCCVConditionItemStateChangedSender {
public:
    static constexpr std::int32_t kItemId = 2;

    virtual ~CSwcConditionItemStateChangedSender() = default;
    virtual void setItemState(bool fulfilled);

    bool getItemState() const { return m_fulfilled; }

    // Forgets the state sent last, so the next call sends (tests start afresh).
    static void resetLastSent();

private:
    bool m_fulfilled{false};
};

}  // namespace SWC
