// The presser-foot recognition's subsystem manager; its life-cycle steps have nothing to do yet.
#pragma once

#include "SYMI/CIdleSubSystemMGR.h"

#include <cstdint>

namespace PFRMorvu2 {

class CPFRecognitionMGR : public SYMI::CIdleSubSystemMGR<> {
public:
    // Asserts when set before or with null; then registers the manager with the
    // system manager.
    static void setInstance(CPFRecognitionMGR* manager);
    // Null when none is set; otherwise reports the use to the system manager.
    static CPFRecognitionMGR* getInstance();

    const char* getName() const override { return "PFRMorvu2"; }
    std::uint32_t getDefaultPriority() const override { return 11; }
};

}  // namespace PFRMorvu2
