// The result of a stitch recalculation: the recalculated stitch data for the request it answers.
#pragma once

#include "MSBI/CMsg.h"

#include <cstdint>

namespace MSBI {

class CEbyStitchData;

class CMsgEbyRecalculateStitchDataResult : public CMsg {
public:
    static constexpr std::int32_t kId = 4;

    // Holds a reference to `result` (which may be null) for the message's lifetime.
    CMsgEbyRecalculateStitchDataResult(const void* requestReference, CEbyStitchData* result);
    ~CMsgEbyRecalculateStitchDataResult() override;

    const char* getName() const override { return "MsgEbyRecalculateStitchDataResult"; }
    std::int32_t getId() const override { return kId; }
    void dispatchTo(IMsgHandler& handler) const override;

    // Echoed from the request; opaque to the bus.
    const void* getRequestReference() const { return m_requestReference; }
    CEbyStitchData* getResult() const { return m_result; }

private:
    const void* m_requestReference{nullptr};
    CEbyStitchData* m_result{nullptr};
};

}  // namespace MSBI
