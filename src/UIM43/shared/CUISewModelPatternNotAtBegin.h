// Whether the sewing position left the beginning of the pattern: shows the return-to-start control of the sewing screen.
#pragma once

#include "PARI/CMsgPARParameterChanged.h"
#include "UIF/CUIFPresentationModel.h"
#include "USSI/CMsgUSSSet.h"

#include <cstdint>

namespace UIM43 {

// One instance, made on the window thread by its first user and kept to the
// end of the program. Visible while away from the beginning and not sewing
// (the last upper-shaft safety request did not activate the circuit).
class CUISewModelPatternNotAtBegin : public UIF::CUIFPresentationModel,
                                     public PARI::CMsgPARParameterChanged::CMsgPARParameterChangedReceiver,
                                     public USSI::CMsgUSSSet::CMsgUSSSetReceiver {
public:
    static constexpr std::int32_t kElementPointerIndexId = 575;
    static constexpr std::int32_t kModeIsCombinationId = 81;
    static constexpr std::int32_t kScaleXId = 215;
    static constexpr std::int32_t kElementActionIndexId = 71;
    // Taken when 71 has no numeric upper limit.
    static constexpr float kNoActionLimit = 65535.0f;

    static CUISewModelPatternNotAtBegin* getInstance();
    // Shut-down and tests: releases the instance's reference.
    static void destroyInstance();

    bool isVisible() override;
    void onMsgPARParameterChanged(const PARI::CMsgPARParameterChanged& message) override;
    void onMsgUSSSet(const USSI::CMsgUSSSet& message) override;
    const char* getClassName() const override { return "CUISewModelPatternNotAtBegin"; }

private:
    CUISewModelPatternNotAtBegin();
    ~CUISewModelPatternNotAtBegin() override;

    bool m_safetyActive{false};
};

}  // namespace UIM43
