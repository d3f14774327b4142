#include "KICS/CKeyInputControlMGR.h"

#include "KICS/CKeyInputControl.h"
#include "TCSI/Assert.h"

namespace KICS {

void CKeyInputControlMGR::doCreateSubSystem()
{
    if (VXK_CHECK(m_control.load() == nullptr, "CKeyInputControlMGR", 41)) {
        m_control.store(new CKeyInputControl());
    }
}

bool CKeyInputControlMGR::doResolveRelations()
{
    return true;
}

bool CKeyInputControlMGR::doReadConfiguration()
{
    return true;
}

void CKeyInputControlMGR::doInitialize(SYMI::CTokenRef /*token*/)
{
}

void CKeyInputControlMGR::doTerminate()
{
    delete m_control.exchange(nullptr);
}

KICI::IKeyInputControl* CKeyInputControlMGR::getKeyInputControl()
{
    return m_control.load();
}

}  // namespace KICS
