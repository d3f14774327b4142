// The interface of the thread-tension regulation's subsystem manager.
#pragma once

#include "SYMI/ISubSystemMGR.h"

namespace TTAI {

class IThreadTensionAdjustmentMGR : public SYMI::ISubSystemMGR {
public:
    // Asserts when set before or with null; then registers the manager with the
    // system manager.
    static void setInstance(IThreadTensionAdjustmentMGR* manager);
    // Null when none is set; otherwise reports the use to the system manager.
    static IThreadTensionAdjustmentMGR* getInstance();
};

}  // namespace TTAI
