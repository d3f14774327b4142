#include "PARI/CMsgPARParameterChanged.h"

#include "PARI/CCurrentValueTable.h"
#include "PARI/COutsideParameterValue.h"
#include "PARI/CParamReceiverLists.h"
#include "PARI/CParameterStreamer.h"
#include "PARI/CParameterUseRecord.h"
#include "PARI/IParameterSet.h"
#include "PARI/ParameterMsgTrace.h"
#include "SERI/CComplexAttribute.h"
#include "SERI/IInputStreamer.h"
#include "SERI/ISerContext.h"
#include "TCSI/Assert.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

MSGI_DEFINE_MESSAGE_CLASS(PARI::CMsgPARParameterChanged, "CMsgPARParameterChanged", 512);

namespace PARI {

namespace {

constexpr const char* kCMsgPARParameterChangedSource = "CMsgPARParameterChanged";

CParamReceiverLists& getListeners()
{
    static CParamReceiverLists* const lists = new CParamReceiverLists();
    return *lists;
}

}  // namespace

std::uint32_t CMsgPARParameterChanged::CMsgPARParameterChangedSender::sendMsgPARParameterChanged(
    const CParameterRef& parameter)
{
    if (!VXK_CHECK(!parameter.isNull(), kCMsgPARParameterChangedSource, 33)) {
        return 0;
    }
    noteParameterUse(parameter->getId(), EParameterUse::kPublished);
    auto* message = new CMsgPARParameterChanged();
    message->m_parameter = CParameterRef(parameter->clone());
    return send(message);
}

void CMsgPARParameterChanged::CMsgPARParameterChangedSender::sendMsgPARParameterChanged(const IParameterSet& set)
{
    for (const auto& [id, parameter] : set.getParameters()) {
        sendMsgPARParameterChanged(parameter);
    }
}

CMsgPARParameterChanged::CMsgPARParameterChangedReceiver::~CMsgPARParameterChangedReceiver()
{
    getListeners().setMemberOfAll(this, false);
}

void CMsgPARParameterChanged::CMsgPARParameterChangedReceiver::setListening(std::int32_t id, bool on)
{
    if (on) {
        noteParameterUse(id, EParameterUse::kListened);
    }
    getListeners().setMember(id, this, on);
}

void CMsgPARParameterChanged::CMsgPARParameterChangedReceiver::setListeningAll(bool on)
{
    getListeners().setMemberOfAll(this, on);
}

bool CMsgPARParameterChanged::CMsgPARParameterChangedReceiver::isListening(std::int32_t id)
{
    return getListeners().isMember(id, this);
}

std::size_t countParameterChangedListeners(std::int32_t id)
{
    return getListeners().count(id);
}

SERI::IInputStreamer& CMsgPARParameterChanged::read(SERI::IInputStreamer& in)
{
    MSGI::IMessage::read(in);
    COutsideParameterValue::admitRead(in, m_parameter);
    // Made by name (a script's, a host's): the reading thread publishes it.
    if (!m_parameter.isNull()) {
        noteParameterUse(m_parameter->getId(), EParameterUse::kPublished);
    }
    return in;
}

void CMsgPARParameterChanged::describe(SERI::ISerContext& context)
{
    CParameter::CStreamer streamer(m_parameter);
    context.streamComplexAttribute(SERI::CComplexAttribute("Parameter", streamer));
}

bool CMsgPARParameterChanged::deliver(MSGI::IMsgReceiverList& /*receivers*/, MSGI::IMsgReceiver* target) const
{
    if (m_parameter.isNull()) {
        TCSI::trace(TCSI::Channel::PARI, TCSI::kError, TCSI::kDefault,
                    "CMsgPARParameterChanged without a parameter not delivered");
        return false;
    }
    if (!CCurrentValueTable::getInstance().store(m_parameter)) {
        return false;
    }
    return getListeners().deliver(m_parameter->getId(), *this, target);
}

void CMsgPARParameterChanged::traceSend(const TCSI::CTraceChannel& traceChannel) const
{
    traceParameterSend(traceChannel, TCSI::kOut, *this, m_parameter.get(), true);
}

}  // namespace PARI
