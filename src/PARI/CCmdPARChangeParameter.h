// Script command: asks a parameter's owner to change it to "ParamValue".
#pragma once

#include "PARI/CCmdPARBase.h"
#include "PARI/CMsgPARChangeParameter.h"

namespace PARI {

// Fails when no owner serves the id ("No Receiver for ParamName: ") and, as
// nothing may reach the tables with it, for a name that is no key name.
class CCmdPARChangeParameter : public CCmdPARBase, public CMsgPARChangeParameter::CMsgPARChangeParameterSender {
public:
    static constexpr const char* kClassName = "CCmdPARChangeParameter";

    CCmdPARChangeParameter();

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    void doExecute() override;
};

}  // namespace PARI
