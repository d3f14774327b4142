// Cancels a stitch recalculation, named by the request's value.
#pragma once

#include "MSBI/CMsg.h"

#include <cstdint>
#include <string>

namespace MSBI {

// Names the request by a plain number, where the progress and result messages carry a pointer. It
// holds no stitch data, so cancelling this way keeps nothing alive.
class CMsgEbyRecalculateStitchDataAbort : public CMsg {
public:
    static constexpr std::int32_t kId = 6;

    explicit CMsgEbyRecalculateStitchDataAbort(std::int32_t requestValue);

    const char* getName() const override { return "MsgEbyRecalculateStitchDataAbort"; }
    std::int32_t getId() const override { return kId; }
    void dispatchTo(IMsgHandler& handler) const override;

    // Returned exactly as it was given to the constructor.
    std::int32_t getRequestValue() const { return m_requestValue; }

private:
    std::int32_t m_requestValue{};
};

}  // namespace MSBI
