// The embroidery manager's subsystem manager; so far it only tells that no embroidery module is attached.
#pragma once

#include "CCVI/CMsgCCVConditionItemStateChanged.h"
#include "EBYI/IEmbroideryMGR.h"

#include <cstdint>

namespace EBY {

class CEmbroideryMGR : public CCVI::CMsgCCVConditionItemStateChanged::CMsgCCVConditionItemStateChangedSender,
                       public EBYI::IEmbroideryMGR {
public:
    std::uint32_t getDefaultPriority() const override { return 13; }

    void doCreateSubSystem() override;
    bool doResolveRelations() override;
    bool doReadConfiguration() override;
    // Publishes "AttachEmbroideryModule" as not fulfilled: the simulated
    // machine has no module yet, and the start-up must not choose Embroidery.
    void doInitialize(SYMI::CTokenRef token) override;
    void doTerminate() override;
};

}  // namespace EBY
