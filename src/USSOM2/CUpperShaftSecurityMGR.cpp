/*
 * Passes the subsystem's life cycle steps and the fatal error on to one safety object, which it
 * creates on its own thread and destroys at termination.
 */
#include "USSOM2/CUpperShaftSecurityMGR.h"

#include "USSOM2/CUpperShaftSecurity.h"
#include "SYMI/CSubSystemSlot.h"
#include "SYMI/CTokenRef.h"

namespace USSOM2 {

namespace {
SYMI::CSubSystemSlot<CUpperShaftSecurityMGR> g_slot{"CUpperShaftSecurityMGR", 115, 116};
}  // namespace

CUpperShaftSecurityMGR::CUpperShaftSecurityMGR() = default;

// Defined here, where CUpperShaftSecurity is a complete type, because unique_ptr needs that to
// delete it.
CUpperShaftSecurityMGR::~CUpperShaftSecurityMGR() = default;

void CUpperShaftSecurityMGR::setInstance(CUpperShaftSecurityMGR* manager)
{
    g_slot.set(manager);
}

CUpperShaftSecurityMGR* CUpperShaftSecurityMGR::getInstance()
{
    return g_slot.get();
}

void CUpperShaftSecurityMGR::doCreateSubSystem()
{
    m_security = std::make_unique<CUpperShaftSecurity>(getThread());
}

bool CUpperShaftSecurityMGR::doResolveRelations()
{
    return m_security->createParts();
}

bool CUpperShaftSecurityMGR::doReadConfiguration()
{
    return m_security->readConfiguration();
}

void CUpperShaftSecurityMGR::doInitialize(SYMI::CTokenRef token)
{
    m_security->start(token);
}

void CUpperShaftSecurityMGR::doTerminate()
{
    m_security.reset();
}

void CUpperShaftSecurityMGR::onFatalError()
{
    // There is no object before doCreateSubSystem() or after doTerminate(), and a fatal error then
    // has no clock to stop.
    if (m_security != nullptr) {
        m_security->onFatalError();
    }
}

}  // namespace USSOM2
