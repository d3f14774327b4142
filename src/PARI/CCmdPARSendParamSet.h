// Script command: loads the stored parameter set "Name" and broadcasts every parameter of it.
#pragma once

#include "PARI/CMsgPARParameterChanged.h"
#include "CMDI/ICmd.h"

#include <string>

namespace PARI {

// Waits for the storage thread while it loads; fails without a line when the
// set cannot be loaded. Every parameter of the set passes the door of
// outside parameter values first; one that does not fails the command and
// nothing is broadcast.
class CCmdPARSendParamSet : public CMDI::ICmd, public CMsgPARParameterChanged::CMsgPARParameterChangedSender {
public:
    static constexpr const char* kClassName = "CCmdPARSendParamSet";

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    void doExecute() override;

private:
    std::string m_name;
};

}  // namespace PARI
