#include "PDOI/CCmdPDOPowerDown.h"

#include "CMDI/CCmdSession.h"
#include "CMDI/ICmdFactory.h"
#include "OSSI/Assert.h"
#include "PDOI/IPowerDownObserver.h"
#include "PDOI/IPowerDownObserverMGR.h"
#include "SERI/CComplexAttribute.h"
#include "SERI/CSimpleOptionalAttribute.h"
#include "SERI/ISerContext.h"

namespace PDOI {

namespace {

constexpr const char* kCCmdPDOPowerDownSource = "CCmdPDOPowerDown";

}  // namespace

void registerCommandCreators()
{
    CMDI::registerCommand<CCmdPDOPowerDown>();
}

CCmdPDOPowerDown::~CCmdPDOPowerDown()
{
    // A session ended without cancelling its commands: the observer must not
    // call a deleted command.
    unregister();
    delete m_commands;
}

void CCmdPDOPowerDown::unregister()
{
    if (!m_registered) {
        return;
    }
    m_registered = false;
    if (IPowerDownObserver* observer = findObserver(); observer != nullptr) {
        observer->unregisterPowerDownCB(this);
    }
}

void CCmdPDOPowerDown::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(
        SERI::CSimpleOptionalAttribute<std::uint32_t>("Priority", m_priority, kDefaultPriority));
    context.streamComplexAttribute(SERI::CComplexAttribute("Commands", m_commands, &CMDI::ICmdFactory::getInstance()));
}

void CCmdPDOPowerDown::forwardToChildren()
{
    forwardChild(m_commands);
}

IPowerDownObserver* CCmdPDOPowerDown::findObserver()
{
    IPowerDownObserverMGR* manager = IPowerDownObserverMGR::getInstance();
    if (manager == nullptr) {
        return nullptr;
    }
    IPowerDownObserver* observer = manager->getPowerDownObserver();
    VXK_CHECK(observer != nullptr, kCCmdPDOPowerDownSource, 1);
    return observer;
}

void CCmdPDOPowerDown::doExecute()
{
    if (IPowerDownObserver* observer = findObserver(); observer != nullptr) {
        observer->registerPowerDownCB(this);
        m_registered = true;
    }
}

OMThread* CCmdPDOPowerDown::getThread() const
{
    CMDI::CCmdSession* session = getSession();
    return session != nullptr ? session->getThread() : nullptr;
}

void CCmdPDOPowerDown::onPowerDown()
{
    if (m_commands == nullptr) {
        notifySuccessful();
        return;
    }
    executeChild(m_commands);
}

void CCmdPDOPowerDown::onCancel()
{
    cancelChild(m_commands);
    unregister();
}

void CCmdPDOPowerDown::onAttached()
{
    attachChild(m_commands);
}

}  // namespace PDOI
