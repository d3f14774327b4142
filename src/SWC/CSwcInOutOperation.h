// The common base of the sewing controller's in- and out-operations: the controller, the condition-item senders and the snapshot steps both families share.
#pragma once

#include "CCVI/CMsgCCVConditionItemStateChanged.h"
#include "CCVI/CMsgCCVConditionItemViolated.h"
#include "PARI/CParameter.h"

#include <cstdint>
#include <string>

namespace USPI {
class IUniversalSewingProcessor;
}

namespace SWC {

class ISewingController;

class CSwcInOutOperation : public CCVI::CMsgCCVConditionItemStateChanged::CMsgCCVConditionItemStateChangedSender,
                           public CCVI::CMsgCCVConditionItemViolated::CMsgCCVConditionItemViolatedSender {
public:
    // A null controller asserts.
    explicit CSwcInOutOperation(ISewingController* controller);
    virtual ~CSwcInOutOperation() = default;
    CSwcInOutOperation(const CSwcInOutOperation&) = delete;
    CSwcInOutOperation& operator=(const CSwcInOutOperation&) = delete;

    // The value of the control link `SEW_PATTERN_MIRROR_VERTICAL`; false without one.
    bool isPatternMirroredVertically();
    // A negative pattern index invalidates the stitch snapshot; any other
    // moves the snapshot's position to that pattern.
    void refreshSnapshot(std::int32_t patternIndex);
    // The worker recomputes the current stitch (queued, or at once when
    // `immediately`), then the snapshot follows.
    void updateStitchAndSnapshot(std::int32_t patternIndex, std::int32_t paramId, std::int32_t ignored,
                                 bool immediately);

    // Recomputes the presser foot to recommend from the tools in use, the
    // combination's candidates and the upper feed, and publishes it as
    // `VXK_PRESSER_FOOT_RECOMMENDATION`.
    void updatePresserFootRecommendation();
    // Snaps the limits and values of a scale or cutting-space-width
    // parameter to the resolution of its axis or of the screen, as the
    // configuration asks; any other parameter, or no processor: nothing.
    void fitToResolution(PARI::CParameterRef& parameter);

    ISewingController* getController() const { return m_controller; }

    // Catalogue names of the presser feet that no parameter gives.
    static constexpr const char* kPunchWorkPresserFoot = "44";
    static constexpr const char* kStandardPresserFoot = "1";

protected:
    // The processor the controller holds; null before it has one.
    USPI::IUniversalSewingProcessor* processor() const;
    // The processor's current pattern; -1 without a processor.
    std::int32_t currentPatternIndex() const;
    // The processor's control link or state output of the id at the current
    // element; null without processor.
    PARI::CParameterRef readControlLink(std::int32_t paramId);
    PARI::CParameterRef readStateOutput(std::int32_t paramId);

    ISewingController* m_controller;
};

}  // namespace SWC
