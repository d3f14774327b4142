// Decides whether the machine must stitch without thread and requests "VXK_THREADLESS_STITCHING" accordingly.
#pragma once

#include "PARI/CMsgPARChangeParameter.h"
#include "PARI/CMsgPARParameterChanged.h"

#include <cstdint>

namespace CCV {

class CRunModeState;

// Threadless: a punch needle or stitch plate, or in Embroidery a layer
// worked with a cutting, gemline, paint or punch tool. A change of a tool or
// layer parameter always sends the request; a run-mode change sends it only
// when the mode group (Embroidery, or Sewing and StitchRegulator) changed or
// the decision differs from the group's usual one.
class CCVThreadlessHandler : public PARI::CMsgPARChangeParameter::CMsgPARChangeParameterSender,
                             public PARI::CMsgPARParameterChanged::CMsgPARParameterChangedReceiver {
public:
    static constexpr std::int32_t kNoModeGroup = 10;

    explicit CCVThreadlessHandler(const CRunModeState& runMode);
    ~CCVThreadlessHandler() override;

    void onMsgPARParameterChanged(const PARI::CMsgPARParameterChanged& message) override;
    // Called on the manager's thread after the run mode became `runMode`.
    void onRunModeChanged(std::int32_t runMode);
    bool isThreadedStitching() const;

    std::int32_t getLastModeGroup() const { return m_lastModeGroup; }

private:
    void requestThreadless(bool threadless);

    const CRunModeState& m_runMode;
    std::int32_t m_lastModeGroup{kNoModeGroup};
};

}  // namespace CCV
