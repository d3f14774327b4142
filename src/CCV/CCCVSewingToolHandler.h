// Derives from the fitted tools where the needle may penetrate and where the needle bar may stand, and the item `AdequateSewingTool`.
#pragma once

#include "CCVI/CMsgCCVConditionItemStateChanged.h"
#include "PARI/CMsgPARParameterChanged.h"

#include <cstdint>
#include <vector>

namespace CCV {

// Stateless between runs: every computation starts from the current values
// of the stitch-plate, presser-foot and needle ranges and the barrier, and
// broadcasts "VXK_ALLOWED_NEEDLE_PENETRATION_RANGE",
// "VXK_ALLOWED_NEEDLE_BAR_RANGE" and "VXK_NEEDLE_BAR_BARRIER" (in that order,
// as far as the run gets).
class CCCVSewingToolHandler : public PARI::CMsgPARParameterChanged::CMsgPARParameterChangedReceiver,
                              public PARI::CMsgPARParameterChanged::CMsgPARParameterChangedSender,
                              public CCVI::CMsgCCVConditionItemStateChanged::CMsgCCVConditionItemStateChangedSender {
public:
    // The presser foot of the punch tool, besides the name "PUNCH".
    static constexpr const char* kPunchPresserFootName = "44";

    CCCVSewingToolHandler();
    ~CCCVSewingToolHandler() override;

    void onMsgPARParameterChanged(const PARI::CMsgPARParameterChanged& message) override;
    void calculateSewingRanges();

    // Whether a punch needle, presser foot or stitch plate is fitted.
    static bool isPunchToolFitted();

private:
    void sendRange(std::int32_t id, const std::vector<double>* range);
};

}  // namespace CCV
