#include "PARI/CCmdPARSendParamSet.h"

#include "PARI/CParamSetPacker.h"
#include "PARI/CRwParamSet.h"
#include "PLAI/IPersistenceMGR.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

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
    sendMsgPARParameterChanged(packer.getSet());
    notifySuccessful();
}

}  // namespace PARI
