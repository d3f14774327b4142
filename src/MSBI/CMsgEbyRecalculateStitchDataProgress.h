// Progress of a stitch recalculation.
#pragma once

#include "MSBI/CMsg.h"

#include <cstdint>
#include <string>

namespace MSBI {

// Pairs a progress value with the request it belongs to, so a receiver can tell several running
// recalculations apart.
class CMsgEbyRecalculateStitchDataProgress : public CMsg {
public:
    static constexpr std::int32_t kId = 5;

    CMsgEbyRecalculateStitchDataProgress(std::int32_t progress, const void* requestReference);

    const char* getName() const override { return "MsgEbyRecalculateStitchDataProgress"; }
    std::int32_t getId() const override { return kId; }
    void dispatchTo(IMsgHandler& handler) const override;

    // No range is enforced, so a receiver gets whatever number the sender passed.
    std::int32_t getProgress() const { return m_progress; }
    const void* getRequestReference() const { return m_requestReference; }

private:
    std::int32_t m_progress{};
    // A bare address that is neither counted nor released here.
    const void* m_requestReference{nullptr};
};

}  // namespace MSBI
