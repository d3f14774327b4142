// Serves the stitch regulator's two user parameters in regulator mode and listens to production-test commands in test mode.
#pragma once

#include "ASL/IModeParameters.h"
#include "PARI/CMsgPARChangeParameter.h"
#include "PARI/CMsgPARParameterChanged.h"
#include "SRCI/CMsgSRCTestCommand.h"

#include <cstdint>

class OMReactive;

namespace ASL {

class IRegulatedSewingParameters;
class ISensorDataParameters;

// Made on the stitch regulator's thread; its receivers are bound to it. The
// production-test receiver is detached until the test mode is entered.
class CASLParameterHandler : public IModeParameters,
                             public PARI::CMsgPARChangeParameter::CMsgPARChangeParameterReceiver,
                             public PARI::CMsgPARParameterChanged::CMsgPARParameterChangedSender,
                             public SRCI::CMsgSRCTestCommand::CMsgSRCTestCommandReceiver {
public:
    static constexpr std::int32_t kShotModeEnabledId = 102;
    static constexpr std::int32_t kInsertSecuringStitchesId = 292;

    CASLParameterHandler();
    ~CASLParameterHandler() override;

    // Set by the main state machine after construction; each may stay null.
    void setMainStateMachine(OMReactive* machine) { m_mainStateMachine = machine; }
    void setSensorData(ISensorDataParameters* sensorData) { m_sensorData = sensorData; }
    void setRegulatedSewing(IRegulatedSewingParameters* sewing) { m_sewing = sewing; }

    void enterTestMode(SYMI::CTokenRef token) override;
    void enterRegulatorMode(SYMI::CTokenRef token) override;
    void leaveMode(SYMI::CTokenRef token) override;
    // Publishes regulated sewing's shot-mode flag as 102 and gives it to the regulation.
    void publishShotMode();

    void onMsgPARChangeParameter(const PARI::CMsgPARChangeParameter& message) override;
    void onMsgSRCTestCommand(const SRCI::CMsgSRCTestCommand& message) override;

    bool isActive() const { return m_active; }
    bool isServingParameters() const { return m_serving; }

private:
    void publishShotModeValue(bool enabled);

    bool m_active{false};
    bool m_serving{false};
    bool m_shotModePublished{false};
    OMReactive* m_mainStateMachine{nullptr};
    ISensorDataParameters* m_sensorData{nullptr};
    IRegulatedSewingParameters* m_sewing{nullptr};
};

}  // namespace ASL
