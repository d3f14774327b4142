// The service area's test-mode handler: after the operator confirmed or cancelled a test step, requests the idle service mode unless somebody asks for a mode change within 150 ms.
#pragma once

#include "UICSrc/CTestModeHandlerStates.h"
#include "UICSrc/CUICSrcApp.h"

#include "MACI/CMsgMACChangeSystemMode.h"
#include "SRCI/CMsgSRCTestUserConfirmed.h"

#include "oxf/OMReactive.h"

#include <cstdint>

namespace UICSrc {

// Its receivers listen on the thread that constructs it and hand each
// message to the machine at once as a triggered operation; the machine runs
// on `thread` (the sub-application's), where its time-out comes. Its
// behaviour starts when it is constructed.
class CUICSrcApp::CTestModeHandler : public OMReactive,
                                     public MACI::CMsgMACChangeSystemMode::CMsgMACChangeSystemModeReceiver,
                                     public SRCI::CMsgSRCTestUserConfirmed::CMsgSRCTestUserConfirmedReceiver,
                                     public MACI::CMsgMACChangeSystemMode::CMsgMACChangeSystemModeSender {
public:
    static constexpr OMEventId toChangeSystemMode_CTestModeHandler_EventId = OMFirstTriggeredOperationId;
    static constexpr OMEventId toUserConfirmed_CTestModeHandler_EventId = OMFirstTriggeredOperationId + 1;
    static constexpr std::uint32_t kWaitForModeRequestMs = 150;
    static constexpr std::int32_t kServiceRunMode = 2;
    static constexpr std::int32_t kIdleSubMode = 1;

    explicit CTestModeHandler(OMThread* thread);
    ~CTestModeHandler() override;

    void onMsgMACChangeSystemMode(const MACI::CMsgMACChangeSystemMode& message) override;
    void onMsgSRCTestUserConfirmed(const SRCI::CMsgSRCTestUserConfirmed& message) override;

    // Action of the transient state.
    void requestIdleServiceMode();

    const char* getReactiveName() const override { return "CTestModeHandler"; }

    CTestModeHandler_waitingForUserConfirmation m_waitingForUserConfirmation;
    CTestModeHandler_userConfirmed m_userConfirmed;
    CTestModeHandler_systemModeNotReset m_systemModeNotReset;
};

}  // namespace UICSrc
