/*
 * Builds the key input control in the create step, publishes it through an atomic pointer and
 * withdraws it in the terminate step.
 */
#include "KICS/CKeyInputControlMGR.h"

#include "KICS/CKeyInputControl.h"
#include "TCSI/Assert.h"

namespace KICS {

// Defined here because the unique_ptr member needs the complete CKeyInputControl, which the header
// only declares.
CKeyInputControlMGR::CKeyInputControlMGR() = default;

CKeyInputControlMGR::~CKeyInputControlMGR()
{
    // Possibly not on the control's thread: its deliveries end first.
    if (m_owned != nullptr) {
        m_owned->stopDelivery();
    }
}

void CKeyInputControlMGR::doCreateSubSystem()
{
    if (VXK_CHECK(m_owned == nullptr, "CKeyInputControlMGR", 41)) {
        m_owned = std::make_unique<CKeyInputControl>();
        m_control.store(m_owned.get());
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
    // Withdrawn first, so that callers get null before the deliveries are stopped.
    m_control.store(nullptr);
    if (m_owned != nullptr) {
        m_owned->stopDelivery();
    }
}

KICI::IKeyInputControl* CKeyInputControlMGR::getKeyInputControl()
{
    return m_control.load();
}

}  // namespace KICS
