// The common part of the dynamic tension's needle-bar clutch corrections: which stitches are skipped and whether the clutch may declutch.
#pragma once

#include "NBCI/CMsgNBCEnableDeclutch.h"
#include "NBCI/CMsgNBCSkipStitch.h"
#include "SERI/IComplexType.h"

#include <cstdint>

namespace TTANG1 {

// Receives from construction on, on the constructing thread. A kind keeps
// the positions of the last sewn stitches in place of skipped ones; it
// changes nothing while it is not enabled or the clutch cannot declutch.
class CDynamicNBCCorrection : public NBCI::CMsgNBCSkipStitch::CMsgNBCSkipStitchReceiver,
                              public NBCI::CMsgNBCEnableDeclutch::CMsgNBCEnableDeclutchReceiver,
                              public SERI::IComplexType {
public:
    void describe(SERI::ISerContext& context) override;
    std::uint16_t getObjectId() const override { return m_objectId; }
    void setObjectId(std::uint16_t objectId) override { m_objectId = objectId; }

    // The four positions of one part (1/1000 mm), changed in place; false
    // when the next stitch is skipped.
    virtual bool correct(std::int32_t& actual, std::int32_t& next, std::int32_t& last, std::int32_t& old) = 0;

    void onMsgNBCSkipStitch(const NBCI::CMsgNBCSkipStitch& message) override;
    void onMsgNBCEnableDeclutch(const NBCI::CMsgNBCEnableDeclutch& message) override;

    bool isEnabled() const { return m_enable; }
    void setEnabled(bool enable) { m_enable = enable; }

protected:
    CDynamicNBCCorrection() = default;
    bool isWorking() const { return m_enable && m_declutchEnabled; }
    bool isActualSkipped() const { return m_actualSkip; }
    bool isNextSkipped() const { return m_nextSkip; }

private:
    std::uint16_t m_objectId{1};
    bool m_enable{false};
    bool m_actualSkip{false};
    bool m_nextSkip{false};
    bool m_declutchEnabled{false};
};

}  // namespace TTANG1
