// Script commands that take, condition and kick back the upper-shaft controller of the script's thread.
#pragma once

#include "CMDI/ICmd.h"

#include <cstdint>
#include <string>

class OMThread;

namespace USCI {

class IUpperShaftControl;

// The framework thread the command's script runs on; null without a session.
OMThread* getCommandThread(const CMDI::ICmd& command);
// The controller of that thread; null without a manager or a controller.
IUpperShaftControl* getCommandControl(const CMDI::ICmd& command);

// ControlType 0 or above makes a controller of that type for the script's
// thread; below 0 releases the thread's controller.
class CCmdUSCGetControl : public CMDI::ICmd {
public:
    static constexpr const char* kClassName = "CCmdUSCGetControl";

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    void doExecute() override;

private:
    std::int32_t m_controlType{1};
};

// Names the condition sets checked before a start and held while running.
class CCmdUSCSetStartRunConditions : public CMDI::ICmd {
public:
    static constexpr const char* kClassName = "CCmdUSCSetStartRunConditions";

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    void doExecute() override;

private:
    std::string m_startCondition;
    std::string m_runCondition;
};

// Kicks the shaft back as the operator would.
class CCmdUSCStartKickback : public CMDI::ICmd {
public:
    static constexpr const char* kClassName = "CCmdUSCStartKickback";

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& /*context*/) override {}
    void doExecute() override;
};

}  // namespace USCI
