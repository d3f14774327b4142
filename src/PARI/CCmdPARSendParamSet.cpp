#include "PARI/CCmdPARSendParamSet.h"

#include "PARI/CCmdPARBase.h"
#include "PARI/COutsideParameterValue.h"
#include "PARI/CParamSetPacker.h"
#include "PARI/CRwParamSet.h"
#include "PLAI/IPersistenceMGR.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

#include <vector>

namespace PARI {

void CCmdPARSendParamSet::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Name", m_name));
}

void CCmdPARSendParamSet::doExecute()
{
    PLAI::IPersistenceMGR* persistence = PLAI::IPersistenceMGR::getInstance();
    CParamSetPacker packer(m_name);
    if (persistence == nullptr || !persistence->loadObject(&packer)) {
        notifyFailed();
        return;
    }
    // A stored set is outside input like a script: every parameter passes
    // the door, and a set with one that does not is not sent at all.
    std::vector<CParameterRef> checked;
    for (const auto& [id, parameter] : packer.getSet().getParameters()) {
        checked.push_back(COutsideParameterValue::admitParameter(CCmdPARBase::getScriptDoor(), *parameter));
        if (checked.back().isNull()) {
            notifyFailed();
            return;
        }
    }
    for (const CParameterRef& parameter : checked) {
        sendMsgPARParameterChanged(parameter);
    }
    notifySuccessful();
}

}  // namespace PARI
