#include "MGC/CMessageControllerMGR.h"

#include "MGC/CMessageReceiver.h"
#include "MGC/CMessageSender.h"
#include "SPDI/ISerialProtokollMGR.h"
#include "SYMI/CSubSystemSlot.h"
#include "TCSI/Assert.h"

namespace MGC {

namespace {
SYMI::CSubSystemSlot<CMessageControllerMGR> g_slot{"CMessageControllerMGR", 41, 42};
}  // namespace

CMessageControllerMGR::CMessageControllerMGR() = default;

CMessageControllerMGR::~CMessageControllerMGR()
{
    doTerminate();
}

void CMessageControllerMGR::setInstance(CMessageControllerMGR* manager)
{
    g_slot.set(manager);
}

CMessageControllerMGR* CMessageControllerMGR::getInstance()
{
    return g_slot.get();
}

void CMessageControllerMGR::doCreateSubSystem()
{
    if (!VXK_CHECK(m_receiver == nullptr && m_sender == nullptr && getThread() != nullptr, "CMessageControllerMGR",
                   1)) {
        return;
    }
    m_receiver = std::make_unique<CMessageReceiver>(getThread());
    m_sender = std::make_unique<CMessageSender>(getThread());
}

bool CMessageControllerMGR::doResolveRelations()
{
    if (!VXK_CHECK(m_receiver != nullptr && m_sender != nullptr, "CMessageControllerMGR", 2)) {
        return false;
    }
    SPDI::ISerialProtokollMGR* protocol = SPDI::ISerialProtokollMGR::getInstance();
    const bool receiverRegistered = m_receiver->registerChannel(protocol);
    const bool senderRegistered = m_sender->registerChannel(protocol);
    return receiverRegistered && senderRegistered;
}

bool CMessageControllerMGR::doReadConfiguration()
{
    return true;
}

void CMessageControllerMGR::doInitialize(SYMI::CTokenRef token)
{
    if (!VXK_CHECK(m_receiver != nullptr && m_sender != nullptr, "CMessageControllerMGR", 3)) {
        return;
    }
    if (!m_receiver->startBehavior() || !m_sender->startBehavior()) {
        token.fail();
    }
}

void CMessageControllerMGR::doTerminate()
{
    // Each gives its channel back before it goes.
    m_receiver.reset();
    m_sender.reset();
}

}  // namespace MGC
