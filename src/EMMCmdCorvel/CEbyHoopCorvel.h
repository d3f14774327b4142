// The Corvel hoop object: keeps the attached hoop while the module is calibrated, follows the presser foot and takes the detected hoop type.
#pragma once

#include "CCVI/CMsgCCVConditionItemStateChanged.h"
#include "EMMCmd/CEbyHoop.h"
#include "PARI/CMsgPARParameterChanged.h"

#include <atomic>
#include <cstdint>

namespace EMMCmdCorvel {

// Made and deleted on the embroidery thread, where its receivers are bound.
// The selected hoop is the base's attached hoop.
class CEbyHoopCorvel : public EMMCmd::CEbyHoop,
                       public CCVI::CMsgCCVConditionItemStateChanged::CMsgCCVConditionItemStateChangedReceiver,
                       public PARI::CMsgPARParameterChanged::CMsgPARParameterChangedReceiver {
public:
    static constexpr std::int32_t kEmbroideryModuleCalibrated = 9;

    explicit CEbyHoopCorvel(HGD::CHoopMgr* hoopMgr);
    ~CEbyHoopCorvel() override;

    // Selects the hoop of the low byte of `hoopType` (a hardware id) in the
    // presser foot's set, then the attach and detach items for it.
    void applyDetectedHoopType(std::uint16_t hoopType) override;

    void onMsgCCVConditionItemStateChanged(const CCVI::CMsgCCVConditionItemStateChanged& message) override;
    void onMsgPARParameterChanged(const PARI::CMsgPARParameterChanged& message) override;

    HGD::CHoop* getPreviousHoop() const { return m_previousHoop.load(); }

private:
    void select(HGD::CHoop* hoop);

    std::atomic<HGD::CHoop*> m_previousHoop{nullptr};
};

}  // namespace EMMCmdCorvel
