#include "MAC/CChangeRunModeCB.h"

#include "MAC/CModeController.h"
#include "MAC/CStartupModeInvestigator.h"
#include "OSSI/Assert.h"

namespace MAC {

CChangeRunModeCB::CChangeRunModeCB(CModeController* controller) : m_controller(controller)
{
    if (VXK_CHECK(controller != nullptr, "CChangeRunModeCB", 1)) {
        controller->setModeMaster(this);
    }
}

CChangeRunModeCB::~CChangeRunModeCB()
{
    if (m_controller != nullptr && m_controller->getModeMaster() == this) {
        m_controller->setModeMaster(nullptr);
    }
}

void CChangeRunModeCB::onChangeRunModeRefused()
{
    assertionFailed("CChangeRunModeCB", 2);
}

void CChangeRunModeCB::onSystemReady()
{
    if (m_investigator != nullptr) {
        m_investigator->onSystemManagerDone();
    }
}

void CChangeRunModeCB::onRunModeSet(std::int32_t /*runMode*/, std::int32_t /*subMode*/)
{
    if (m_controller != nullptr) {
        m_controller->onSystemManagerDone();
    }
}

}  // namespace MAC
