// Script command that lets an input move a session variable up and down like a knob, within a range, until it is cancelled.
#pragma once

#include "CMDI/CVariableContext.h"
#include "CMDI/ICmd.h"
#include "MSGI/CMsgTimer.h"

#include <cstdint>
#include <string>

namespace IOPI {

class IAnalogInput;
class IDigitalInput;
class IMachinePosition;

// Each change of the reading adds the shortest way round the point's range
// (a step past the end of the range counts as one step on) to the value,
// which starts at "InitialValue" and stays within "RangeMin" and
// "RangeMax"; "Variable" always holds the value. "PollingTimeMs" above 0
// updates it with that period (a session variable of that name is watched
// for changes). Succeeds once set up; cancelling or destroying the command
// ends the binding and keeps the value for a later execution.
class CCmdIOPInputTiesVariablePermanently : public CMDI::ICmd,
                                            public MSGI::CMsgTimer::CMsgTimerReceiver,
                                            public CMDI::CCmdSession::CVariableContext::IVariableChangedCB {
public:
    static constexpr const char* kClassName = "CCmdIOPInputTiesVariablePermanently";

    CCmdIOPInputTiesVariablePermanently();
    ~CCmdIOPInputTiesVariablePermanently() override;

    const char* getClassName() const override { return kClassName; }
    // "Name", "Variable", "PollingTimeMs", "InitialValue", "RangeMin", "RangeMax".
    void describe(SERI::ISerContext& context) override;
    void forwardToChildren() override;
    void doExecute() override;
    void onTimer(const MSGI::CMsgTimer& message) override;
    void onVariableChanged(const std::string& name, double value) override;

    bool isActive() const { return m_active; }

protected:
    void onCancel() override { endBinding(); }

private:
    bool readPoint(std::int32_t& reading);
    void update();
    void endBinding();

    std::string m_name;
    std::string m_variable;
    std::string m_pollingTimeMs;
    double m_value{0.0};
    double m_rangeMin{0.0};
    double m_rangeMax{0.0};
    bool m_active{false};
    IDigitalInput* m_digitalInput{nullptr};
    IAnalogInput* m_analogInput{nullptr};
    IMachinePosition* m_machinePosition{nullptr};
    std::int32_t m_lowerLimit{0};
    std::int32_t m_upperLimit{0};
    std::int32_t m_lastReading{0};
    // The context the variable watch is registered with, while it is.
    CMDI::CCmdSession::CVariableContext* m_watched{nullptr};
};

}  // namespace IOPI
