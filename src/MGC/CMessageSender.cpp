#include "MGC/CMessageSender.h"

#include "MGC/CSender.h"
#include "MACI/CMsgMACUnlockAndChangeToPreviousSystemMode.h"
#include "MSGI/CMsgRef.h"
#include "MSGI/IMessage.h"
#include "MSGI/IMsgFactory.h"
#include "SERI/CComplexAttribute.h"
#include "SERI/CObj2XMLStreamer.h"
#include "SERI/CStringBufferReader.h"
#include "SERI/CStringBufferWriter.h"
#include "SERI/CXML2ObjStreamer.h"
#include "SERI/ISerContext.h"
#include "MMU/ClassPoolRegistry.h"
#include "TCSI/COutsideDoor.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

namespace MGC {

CMessageSender::CMessageSender(OMThread* thread) : CForwarderChannel(thread)
{
}

CMessageSender::~CMessageSender()
{
    releaseMessage();
    unregisterChannel();
}

void CMessageSender::describe(SERI::ISerContext& context)
{
    context.streamComplexAttribute(SERI::CComplexAttribute("Message", m_message, MSGI::IMsgFactory::getInstance()));
}

std::string CMessageSender::serveRequest(const std::string& text)
{
    releaseMessage();
    SERI::CStringBufferReader reader(text.data(), static_cast<std::int32_t>(text.size()));
    SERI::CXML2ObjStreamer in(reader);
    in.streamComplexType(*this);
    CSender sender;
    if (in.getState() != SERI::kStateGood || m_message == nullptr) {
        // An unknown class or a bad value: nothing is sent inside the machine.
        TCSI::trace(TCSI::Channel::MGC, TCSI::kError, TCSI::kDefault,
                    "Refused injected message: not a CMessageSender with a valid Message");
        releaseMessage();
    } else if (!hasRoomFor(*m_message)) {
        // The receivers do not keep up with the host: the door's line says so.
        releaseMessage();
    } else {
        // Our reference keeps the message alive through the send.
        const MSGI::CMsgRef keep(m_message);
        sender.send(m_message);
        if (sender.getMessageId() >= 0) {
            noteModeLock(*m_message);
        }
        m_message = nullptr;
    }
    std::string answer;
    {
        SERI::CStringBufferWriter writer(answer);
        SERI::CObj2XMLStreamer out(writer);
        out.streamComplexType(sender);
    }
    return answer;
}

bool CMessageSender::hasRoomFor(const MSGI::IMessage& message)
{
    static TCSI::COutsideDoor door(TCSI::Channel::MGC, "Injected message");
    const MMU::CUntypedMemPool* pool = MMU::findClassPool(message.getClassName());
    return pool == nullptr || door.admit(*pool);
}

void CMessageSender::noteModeLock(const MSGI::IMessage& message)
{
    if (const auto* lock = dynamic_cast<const MACI::CMsgMACLockSystemMode*>(&message)) {
        m_modeLocks += lock->getLock() ? 1 : (m_modeLocks > 0 ? -1 : 0);
    } else if (dynamic_cast<const MACI::CMsgMACUnlockAndChangeToPreviousSystemMode*>(&message) != nullptr &&
               m_modeLocks > 0) {
        --m_modeLocks;
    }
}

bool CMessageSender::handleOwnEvent(const OMEvent& event)
{
    if (event.getId() != evMGCSenderSerialProtokollConnectionFailedId) {
        return false;
    }
    releaseModeLocks();
    return true;
}

void CMessageSender::releaseModeLocks()
{
    if (m_modeLocks == 0) {
        return;
    }
    TCSI::trace(TCSI::Channel::MGC, TCSI::kWarning, TCSI::kDefault,
                "The host left holding " + std::to_string(m_modeLocks) + " run-mode lock(s): given back");
    // The program's own work: it gives back what the host held.
    for (; m_modeLocks > 0; --m_modeLocks) {
        m_lockSender.sendMsgMACLockSystemMode(false);
    }
}

void CMessageSender::releaseMessage()
{
    if (m_message != nullptr) {
        // A message made with count 0 goes with its last reference.
        const MSGI::CMsgRef drop(m_message);
        m_message = nullptr;
    }
}

}  // namespace MGC
