#include "PARI/CMsgPARChangeParameter.h"

#include "PARI/CCurrentValueTable.h"
#include "PARI/COutsideParameterValue.h"
#include "PARI/CParamInfo.h"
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

#include <algorithm>
#include <limits>
#include <string>

MSGI_DEFINE_MESSAGE_CLASS(PARI::CMsgPARChangeParameter, "CMsgPARChangeParameter", 256);

namespace PARI {

namespace {

constexpr const char* kCMsgPARChangeParameterSource = "CMsgPARChangeParameter";

CParamReceiverLists& getServers()
{
    static CParamReceiverLists* const lists = new CParamReceiverLists();
    return *lists;
}

// The current parameter of `id` when its effective value is a long or a
// float; null otherwise.
CParameterRef currentNumeric(std::int32_t id)
{
    CParameterRef current = getParameter(id);
    if (current.isNull()) {
        return current;
    }
    const CVariant* value = current->getValue();
    if (value == nullptr || !value->isNumeric()) {
        return CParameterRef();
    }
    return current;
}

}  // namespace

bool CMsgPARChangeParameter::CMsgPARChangeParameterSender::sendMsgPARChangeParameter(const CParameterRef& parameter)
{
    return sendMsgPARChangeParameter(parameter, {});
}

bool CMsgPARChangeParameter::CMsgPARChangeParameterSender::sendMsgPARChangeParameter(const CParameterRef& parameter,
                                                                                     std::function<void()> whenHandled)
{
    if (!VXK_CHECK(!parameter.isNull(), kCMsgPARChangeParameterSource, 52)) {
        return false;
    }
    auto* message = new CMsgPARChangeParameter();
    message->m_parameter = CParameterRef(parameter->clone());
    message->m_whenHandled = std::move(whenHandled);
    bool delivered = false;
    send(message, nullptr, &delivered);
    return delivered;
}

bool CMsgPARChangeParameter::CMsgPARChangeParameterSender::sendMsgPARChangeParameter(std::int32_t id,
                                                                                     std::int32_t value)
{
    return sendValue(id, new CVariant(value));
}

bool CMsgPARChangeParameter::CMsgPARChangeParameterSender::sendMsgPARChangeParameter(std::int32_t id, float value)
{
    return sendValue(id, new CVariant(value));
}

bool CMsgPARChangeParameter::CMsgPARChangeParameterSender::sendMsgPARChangeParameter(std::int32_t id, bool value)
{
    return sendValue(id, new CVariant(value));
}

bool CMsgPARChangeParameter::CMsgPARChangeParameterSender::sendMsgPARChangeParameter(const IParameterSet& set)
{
    bool allTaken = true;
    for (const auto& [id, parameter] : set.getParameters()) {
        if (!sendMsgPARChangeParameter(parameter)) {
            allTaken = false;
        }
    }
    return allTaken;
}

void CMsgPARChangeParameter::CMsgPARChangeParameterSender::incrementParameter(std::int32_t id, std::int32_t step)
{
    const CParameterRef current = currentNumeric(id);
    if (current.isNull()) {
        return;
    }
    const CParameterRef request(new CParameter(*current));
    const std::int64_t sum = static_cast<std::int64_t>(current->getValue()->getLong()) + step;
    CVariant* value = new CVariant(static_cast<std::int32_t>(std::clamp<std::int64_t>(
        sum, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max())));
    request->clampToLimits(*value);
    request->setValue(value);
    sendMsgPARChangeParameter(request);
}

void CMsgPARChangeParameter::CMsgPARChangeParameterSender::incrementParameter(std::int32_t id, float step)
{
    const CParameterRef current = currentNumeric(id);
    if (current.isNull()) {
        return;
    }
    const CParameterRef request(new CParameter(*current));
    CVariant* value = new CVariant(current->getValue()->getFloat() + step);
    request->clampToLimits(*value);
    request->setValue(value);
    sendMsgPARChangeParameter(request);
}

bool CMsgPARChangeParameter::CMsgPARChangeParameterSender::sendValue(std::int32_t id, CVariant* value)
{
    const CVariantRef held(value);
    if (!CParamInfo::isValidId(id)) {
        TCSI::trace(TCSI::Channel::PARI, TCSI::kError, TCSI::kDefault,
                    "CMsgPARChangeParameter: no request for id " + std::to_string(id) + ", no parameter id");
        return false;
    }
    return sendMsgPARChangeParameter(CParameterRef(new CParameter(static_cast<std::uint16_t>(id), value)));
}

CMsgPARChangeParameter::CMsgPARChangeParameterReceiver::~CMsgPARChangeParameterReceiver()
{
    getServers().setMemberOfAll(this, false);
}

void CMsgPARChangeParameter::CMsgPARChangeParameterReceiver::setServing(std::int32_t id, bool on)
{
    getServers().setMember(id, this, on);
}

bool CMsgPARChangeParameter::CMsgPARChangeParameterReceiver::isServing(std::int32_t id)
{
    return getServers().isMember(id, this);
}

CMsgPARChangeParameter::~CMsgPARChangeParameter()
{
    if (m_whenHandled) {
        m_whenHandled();
    }
}

CMsgPARChangeParameter::CHandledNotice CMsgPARChangeParameter::holdHandled() const
{
    std::function<void()> whenHandled;
    whenHandled.swap(m_whenHandled);
    return CHandledNotice(std::move(whenHandled));
}

CMsgPARChangeParameter::CHandledNotice& CMsgPARChangeParameter::CHandledNotice::operator=(
    CHandledNotice&& other) noexcept
{
    if (this != &other) {
        release();
        m_whenHandled.swap(other.m_whenHandled);
    }
    return *this;
}

void CMsgPARChangeParameter::CHandledNotice::release()
{
    std::function<void()> whenHandled;
    whenHandled.swap(m_whenHandled);
    if (whenHandled) {
        whenHandled();
    }
}

SERI::IInputStreamer& CMsgPARChangeParameter::read(SERI::IInputStreamer& in)
{
    MSGI::IMessage::read(in);
    COutsideParameterValue::admitRead(in, m_parameter);
    return in;
}

void CMsgPARChangeParameter::describe(SERI::ISerContext& context)
{
    CParameter::CStreamer streamer(m_parameter);
    context.streamComplexAttribute(SERI::CComplexAttribute("Parameter", streamer));
}

bool CMsgPARChangeParameter::deliver(MSGI::IMsgReceiverList& /*receivers*/, MSGI::IMsgReceiver* target) const
{
    if (m_parameter.isNull()) {
        TCSI::trace(TCSI::Channel::PARI, TCSI::kError, TCSI::kDefault,
                    "CMsgPARChangeParameter without a parameter not delivered");
        return false;
    }
    const std::int32_t id = m_parameter->getId();
    noteParameterUse(id, EParameterUse::kAsked);
    const bool taken = getServers().deliver(id, *this, target);
    if (!taken) {
        CParameterUseRecord::getInstance().noteUntaken(id);
    }
    return taken;
}

void CMsgPARChangeParameter::traceSend(const TCSI::CTraceChannel& traceChannel) const
{
    traceParameterSend(traceChannel, TCSI::kDefault, *this, m_parameter.get(), false);
}

std::size_t countChangeParameterReceivers(std::int32_t id)
{
    return getServers().count(id);
}

std::vector<std::string> changeParameterServerNames(std::int32_t id)
{
    return getServers().threadNames(id);
}

}  // namespace PARI
