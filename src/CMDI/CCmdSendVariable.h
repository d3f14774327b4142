// Sends the session variable "Name" as the generic value message.
#pragma once

#include "CMDI/ICmd.h"
#include "MSGI/CMsgValue.h"

#include <string>

namespace CMDI {

// Succeeds whether or not anybody receives the message.
class CCmdSendVariable : public ICmd, public MSGI::CMsgValue::CMsgValueSender {
public:
    static constexpr const char* kClassName = "CCmdSendVariable";

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    void doExecute() override;

private:
    std::string m_name;
};

}  // namespace CMDI
