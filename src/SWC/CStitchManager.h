// The sewing controller's stitch manager: starts sewing and loads combinations into the processor.
#pragma once

#include "PARI/CParameter.h"

#include "oxf/OMReactive.h"
#include "oxf/OMState.h"

#include <cstdint>

namespace SWC {

// Until sewing starts through it, it waits in "idle" and takes no event; the
// operations the controller calls trace that they do nothing yet.
class CStitchManager : public OMReactive {
public:
    explicit CStitchManager(OMThread* thread);
    ~CStitchManager() override = default;
    CStitchManager(const CStitchManager&) = delete;
    CStitchManager& operator=(const CStitchManager&) = delete;

    const char* getReactiveName() const override { return "CStitchManager"; }

    virtual void startSewing(std::int32_t value);
    virtual void enterEditing();
    virtual void toSwcQuitEditing();
    virtual bool isEditing();
    virtual void enterCombinationMode();
    virtual void leaveCombinationMode();
    virtual void changeParameter(const PARI::CParameterRef& parameter);
    virtual void saveCombinationAsExp(bool useDedicatedName);
    virtual bool rewind(std::int32_t pattern, std::int32_t segment, std::int32_t action);

private:
    OMState m_idle;
};

}  // namespace SWC
