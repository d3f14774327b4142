// One script activation: watches a digital input point and runs its script whenever the input changes to the set value.
#pragma once

#include "PFE/CScriptActivationStates.h"
#include "PFE/CScriptActivator.h"
#include "oxf/OMReactive.h"

#include <cstdint>
#include <memory>
#include <string>

namespace CMDI {
class CCmdExecuter;
class CCmdExecuterSet;
}  // namespace CMDI

namespace IOPI {
class IDigitalInput;
}

namespace PFE {

// "PFE_ScriptActivation" with "PointId" (a digital input's name), "Value"
// (the value that starts the script) and "ScriptName" (a script as the
// command executer loads it: a file, or an archive, "|" and a member).
// Bound to the framework thread of the thread that constructs it; started
// in state idle. In state observingIOPoint it reads the point every 200 ms,
// so the script starts once per change of the input to the value (a change
// that returns between two polls goes unnoticed).
class CScriptActivator::CScriptActivation : public OMReactive, public SERI::IComplexType {
public:
    static constexpr std::uint32_t kPollPeriodMs = 200;

    // Asserts (and stays unstarted) on a thread the thread manager does not
    // know and on the framework's main thread.
    CScriptActivation();
    ~CScriptActivation() override;

    const char* getClassName() const override { return "PFE_ScriptActivation"; }
    void describe(SERI::ISerContext& context) override;
    std::uint16_t getObjectId() const override { return m_objectId; }
    void setObjectId(std::uint16_t objectId) override { m_objectId = objectId; }

    // Post evPFEStartObserving and evPFEStopObserving; false when refused.
    bool startObserving();
    bool stopObserving();

    const std::string& getPointId() const { return m_pointId; }
    std::uint32_t getValue() const { return m_value; }
    const std::string& getScriptName() const { return m_scriptName; }
    bool isObserving() const { return isIn(m_observingIOPoint); }

    // Actions of the states.
    void prepare();
    void poll();

protected:
    const char* getReactiveName() const override { return "CScriptActivation"; }

private:
    void readPoint();

    std::uint16_t m_objectId{0};
    std::string m_pointId;
    std::uint32_t m_value{0};
    std::string m_scriptName;
    IOPI::IDigitalInput* m_point{nullptr};
    std::uint32_t m_lastValue{0};
    // Kept by `m_executers`, which deletes it with the activation.
    CMDI::CCmdExecuter* m_executer{nullptr};
    std::unique_ptr<CMDI::CCmdExecuterSet> m_executers;
    CScriptActivation_idle m_idle;
    CScriptActivation_observingIOPoint m_observingIOPoint;
};

}  // namespace PFE
