// The service screen's button action that sends one production-test command (start, step or stop).
#pragma once

#include "SRCI/CMsgSRCTestCommand.h"
#include "UICI/IUIAction.h"

#include <cstdint>

namespace UICSrc {

class CUIActionSrcCommand : public UICI::IUIAction, public SRCI::CMsgSRCTestCommand::CMsgSRCTestCommandSender {
public:
    explicit CUIActionSrcCommand(std::int32_t command) : m_command(command) {}

    void run(float context) override;
    std::int32_t command() const { return m_command; }
    const char* getClassName() const override { return "CUIActionSrcCommand"; }

private:
    const std::int32_t m_command;
};

}  // namespace UICSrc
