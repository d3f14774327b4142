// The sewing controller's stitch manager: starts sewing and loads combinations into the processor.
#pragma once

#include "oxf/OMReactive.h"
#include "oxf/OMState.h"

namespace SWC {

// Until sewing starts through it, it waits in "idle" and takes no event.
class CStitchManager : public OMReactive {
public:
    explicit CStitchManager(OMThread* thread);
    ~CStitchManager() override = default;
    CStitchManager(const CStitchManager&) = delete;
    CStitchManager& operator=(const CStitchManager&) = delete;

    const char* getReactiveName() const override { return "CStitchManager"; }

private:
    OMState m_idle;
};

}  // namespace SWC
