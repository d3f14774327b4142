#include "CCVI/CMsgCCVLimit.h"

#include "BTI/NumericHelpers.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

#include <algorithm>
#include <cstdint>
#include <limits>

MSGI_DEFINE_MESSAGE_CLASS(CCVI::CMsgCCVLimit, "CMsgCCVLimit", 8);

namespace CCVI {

namespace {

constexpr double kNoUpperLimit = std::numeric_limits<double>::max();
constexpr double kNoLowerLimit = -std::numeric_limits<double>::max();
constexpr double kTolerance = 1e-13;

}  // namespace

std::uint32_t CMsgCCVLimit::CMsgCCVLimitSender::sendMsgCCVLimit(const std::string& name, double value, bool set,
                                                                bool max)
{
    auto* message = new CMsgCCVLimit();
    message->m_name = name;
    message->m_value = value;
    message->m_set = set;
    message->m_max = max;
    return send(message);
}

CMsgCCVLimit::CLimitManager::SRecord::SRecord() : effectiveUpper(kNoUpperLimit), effectiveLower(kNoLowerLimit)
{
}

CMsgCCVLimit::CLimitManager& CMsgCCVLimit::CLimitManager::getInstance()
{
    static CLimitManager* const manager = new CLimitManager();
    return *manager;
}

bool CMsgCCVLimit::CLimitManager::collect(const CMsgCCVLimit& message, MSGI::IMsgReceiver* target)
{
    BTI::CMutexGuard guard(m_mutex);
    auto found = m_records.find(message.m_name);
    if (found == m_records.end()) {
        if (!message.m_set) {
            return false;
        }
        found = m_records.try_emplace(message.m_name).first;
    }
    SRecord& record = found->second;
    const void* requester = message.getSender();
    std::map<const void*, double>& requests = message.m_max ? record.upper : record.lower;
    if (message.m_set) {
        requests[requester] = message.m_value;
    } else {
        requests.erase(requester);
    }
    double effective = message.m_max ? kNoUpperLimit : kNoLowerLimit;
    for (const auto& [who, value] : requests) {
        effective = message.m_max ? std::min(effective, value) : std::max(effective, value);
    }
    double& stored = message.m_max ? record.effectiveUpper : record.effectiveLower;
    bool delivered = false;
    if (!BTI::isNearlyEqualDouble(effective, stored, kTolerance)) {
        stored = effective;
        message.m_value = effective;
        if (record.receiverCount > 0) {
            delivered = record.receivers.deliver(message, target);
        }
    }
    if (record.isEmpty()) {
        m_records.erase(found);
    }
    return delivered;
}

double CMsgCCVLimit::CLimitManager::getLimit(const std::string& name, bool max)
{
    BTI::CMutexGuard guard(m_mutex);
    const auto found = m_records.find(name);
    if (found == m_records.end()) {
        return max ? kNoUpperLimit : kNoLowerLimit;
    }
    return max ? found->second.effectiveUpper : found->second.effectiveLower;
}

std::int32_t CMsgCCVLimit::CLimitManager::getLimitAsInt(const std::string& name, bool max)
{
    return toInt(getLimit(name, max));
}

void CMsgCCVLimit::CLimitManager::registerReceiver(MSGI::IMsgReceiver* receiver, bool on, const std::string& name)
{
    BTI::CMutexGuard guard(m_mutex);
    auto found = m_records.find(name);
    if (on) {
        SRecord& record = m_records.try_emplace(name).first->second;
        ++record.receiverCount;
        record.receivers.add(receiver);
        return;
    }
    if (found == m_records.end()) {
        return;
    }
    --found->second.receiverCount;
    found->second.receivers.remove(receiver);
    if (found->second.isEmpty()) {
        m_records.erase(found);
    }
}

bool CMsgCCVLimit::CLimitManager::hasRecord(const std::string& name)
{
    BTI::CMutexGuard guard(m_mutex);
    return m_records.count(name) != 0;
}

void CMsgCCVLimit::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Name", m_name));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Value", m_value));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Set", m_set));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Max", m_max));
}

bool CMsgCCVLimit::deliver(MSGI::IMsgReceiverList& /*receivers*/, MSGI::IMsgReceiver* target) const
{
    return CLimitManager::getInstance().collect(*this, target);
}

std::int32_t CMsgCCVLimit::getValueAsInt() const
{
    return toInt(m_value);
}

std::int32_t CMsgCCVLimit::toInt(double value)
{
    if (value <= -2147483648.0) {
        return std::numeric_limits<std::int32_t>::min();
    }
    if (value >= 2147483647.0) {
        return std::numeric_limits<std::int32_t>::max();
    }
    return static_cast<std::int32_t>(value + 0.5);
}

}  // namespace CCVI
