// Script command: broadcasts a parameter with "ParamValue" and its limits, as its owner would after a change.
#pragma once

#include "PARI/CCmdPARBase.h"
#include "PARI/CMsgPARParameterChanged.h"

namespace PARI {

// The broadcast also becomes the id's current parameter. A name that is no
// key name fails (nothing may reach the tables with it).
class CCmdPARParameterChanged : public CCmdPARBase, public CMsgPARParameterChanged::CMsgPARParameterChangedSender {
public:
    static constexpr const char* kClassName = "CCmdPARParameterChanged";

    CCmdPARParameterChanged();

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    void doExecute() override;

private:
    CVariantRef m_minValue;
    CVariantRef m_maxValue;
};

}  // namespace PARI
