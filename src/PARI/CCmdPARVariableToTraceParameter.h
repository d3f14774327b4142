// Script command: records the history of a session variable and broadcasts it as a vector-of-doubles parameter.
#pragma once

#include "PARI/CCmdPARBase.h"
#include "PARI/CMsgPARParameterChanged.h"
#include "CMDI/CVariableContext.h"
#include "MSGI/CMsgTimer.h"

#include <cstdint>
#include <deque>
#include <string>

namespace PARI {

// From the start of its script on, it samples "Variable": at every change
// ("SampleTimeMs" 0 or below) or every "SampleTimeMs". "Size" above 0 keeps
// the newest samples only; below 0 the samples are cleared at every
// execution. Each execution broadcasts the samples, oldest first.
class CCmdPARVariableToTraceParameter : public CCmdPARBase,
                                        public CMDI::CCmdSession::CVariableContext::IVariableChangedCB,
                                        public CMsgPARParameterChanged::CMsgPARParameterChangedSender,
                                        public MSGI::CMsgTimer::CMsgTimerReceiver {
public:
    static constexpr const char* kClassName = "CCmdPARVariableToTraceParameter";

    CCmdPARVariableToTraceParameter();
    ~CCmdPARVariableToTraceParameter() override;

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    void forwardToChildren() override;
    void doExecute() override;
    void onVariableChanged(const std::string& name, double value) override;
    void onTimer(const MSGI::CMsgTimer& message) override;

protected:
    void onCancel() override { stopSampling(); }

private:
    void append(double sample);
    void stopSampling();

    std::string m_variable;
    std::int32_t m_size{0};
    std::int32_t m_sampleTimeMs{0};
    std::deque<double> m_samples;
    CMDI::CCmdSession::CVariableContext* m_variables{nullptr};
};

}  // namespace PARI
