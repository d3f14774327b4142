#include "ConditionsFixture.h"

#include "CCV/CCCVMsgHandler.h"
#include "CCV/CCVCommonConditionServer.h"
#include "CCVI/CMsgCCVCheckAndAssertConditionSet.h"
#include "CCVI/CMsgCCVCheckConditionSet.h"
#include "CCVI/CMsgCCVConditionItemUserCancelled.h"
#include "CCVI/CMsgCCVConditionItemUserConfirmed.h"
#include "CCVI/CMsgCCVIgnoreConditionSet.h"
#include "CCVI/CommandCreators.h"
#include "CCVI/ConditionItems.h"
#include "CCVI/MessageCreators.h"
#include "PARI/CCurrentValueTable.h"
#include "PARI/CParameter.h"
#include "PARI/CVariant.h"

#include <iostream>

namespace ccvtest {

void CConditionListener::onMsgCCVConditionSetResult(const CCVI::CMsgCCVConditionSetResult& message)
{
    add("Result " + message.getConditionName() + (message.isOk() ? " 1" : " 0"));
}

void CConditionListener::onMsgCCVConditionItemViolated(const CCVI::CMsgCCVConditionItemViolated& message)
{
    add("Violated " + std::to_string(message.getItemId()));
}

void CConditionListener::onMsgCCVConditionSetUserCancelled(const CCVI::CMsgCCVConditionSetUserCancelled& message)
{
    add("Cancelled " + message.getConditionName());
}

void CConditionListener::onMsgCCVConditionItemStateChanged(const CCVI::CMsgCCVConditionItemStateChanged& message)
{
    add("State " + std::to_string(message.getItemId()) + (message.isFulFilled() ? " 1" : " 0") +
        (message.getNeedsUserConfirmation() ? " 1" : " 0"));
}

std::vector<std::string> CConditionListener::take()
{
    std::lock_guard<std::mutex> guard(m_mutex);
    std::vector<std::string> lines;
    lines.swap(m_lines);
    return lines;
}

std::vector<std::string> CConditionListener::linesStartingWith(const std::string& prefix)
{
    std::lock_guard<std::mutex> guard(m_mutex);
    std::vector<std::string> lines;
    for (const std::string& line : m_lines) {
        if (line.rfind(prefix, 0) == 0) {
            lines.push_back(line);
        }
    }
    return lines;
}

void CConditionListener::add(std::string line)
{
    std::lock_guard<std::mutex> guard(m_mutex);
    m_lines.push_back(std::move(line));
}

struct ConditionsFixture::SParts {
    std::unique_ptr<CCV::CCVCommonConditionServer> servers;
    std::unique_ptr<CCV::CCCVMsgHandler> handler;
};

namespace {

// One sender of each request kind, made on the requester's thread.
class CRequester : public CCVI::CMsgCCVCheckConditionSet::CMsgCCVCheckConditionSetSender,
                   public CCVI::CMsgCCVCheckAndAssertConditionSet::CMsgCCVCheckAndAssertConditionSetSender,
                   public CCVI::CMsgCCVIgnoreConditionSet::CMsgCCVIgnoreConditionSetSender {};

class CUser : public CCVI::CMsgCCVConditionItemUserCancelled::CMsgCCVConditionItemUserCancelledSender,
              public CCVI::CMsgCCVConditionItemUserConfirmed::CMsgCCVConditionItemUserConfirmedSender,
              public CCVI::CMsgCCVConditionItemStateChanged::CMsgCCVConditionItemStateChangedSender {};

}  // namespace

ConditionsFixture::ConditionsFixture() = default;
ConditionsFixture::~ConditionsFixture() = default;

void ConditionsFixture::SetUp()
{
    CommandsFixture::SetUp();
    CCVI::registerMessageCreators();
    CCVI::registerCommandCreators();
    CCVI::CMsgCCVConditionItemStateChanged::resetTables();
    PARI::CCurrentValueTable::getInstance().releaseAll();
    m_parts = std::make_unique<SParts>();
    m_ccvThread = makeOwnerThread("CCV", 20);
    m_requesterA = makeOwnerThread("REQA", 12);
    m_requesterB = makeOwnerThread("REQB", 12);
    m_listenerThread = makeOwnerThread("LST", 5);
    m_listener = makeOn<CConditionListener>(m_listenerThread);
    beginTrace();
}

void ConditionsFixture::TearDown()
{
    stopConditions();
    destroyOn(m_listenerThread, m_listener);
    m_trace += takeTrace();
    if (HasFailure()) {
        // The failure lines were written while the console was captured.
        std::cout << m_trace;
    }
    CCVI::CMsgCCVConditionItemStateChanged::resetTables();
    PARI::CCurrentValueTable::getInstance().releaseAll();
    CommandsFixture::TearDown();
}

void ConditionsFixture::startConditions(bool withServers)
{
    runOn(m_ccvThread, [&] {
        if (withServers) {
            m_parts->servers = std::make_unique<CCV::CCVCommonConditionServer>();
        }
        m_parts->handler = std::make_unique<CCV::CCCVMsgHandler>(&m_configuration, m_runMode);
    });
    settle();
    m_listener->take();
}

void ConditionsFixture::stopConditions()
{
    if (m_parts == nullptr) {
        return;
    }
    runOn(m_ccvThread, [&] {
        m_parts->handler.reset();
        m_parts->servers.reset();
    });
}

void ConditionsFixture::broadcast(std::int32_t id, PARI::CVariant* value)
{
    runOn(m_requesterA, [&] {
        PARI::CMsgPARParameterChanged::CMsgPARParameterChangedSender sender;
        sender.sendMsgPARParameterChanged(
            PARI::CParameterRef(new PARI::CParameter(static_cast<std::uint16_t>(id), value)));
    });
    settle();
}

void ConditionsFixture::broadcastBool(std::int32_t id, bool value)
{
    broadcast(id, new PARI::CVariant(value));
}

void ConditionsFixture::check(OMThread* thread, const std::string& set)
{
    runOn(thread, [&] { CRequester().sendMsgCCVCheckConditionSet(set); });
    settle();
}

void ConditionsFixture::assertSet(OMThread* thread, const std::string& set)
{
    runOn(thread, [&] { CRequester().sendMsgCCVCheckAndAssertConditionSet(set); });
    settle();
}

void ConditionsFixture::ignoreSet(OMThread* thread, const std::string& set)
{
    runOn(thread, [&] { CRequester().sendMsgCCVIgnoreConditionSet(set); });
    settle();
}

void ConditionsFixture::userCancels(std::int32_t item)
{
    runOn(m_requesterB, [&] { CUser().sendMsgCCVConditionItemUserCancelled(item); });
    settle();
}

void ConditionsFixture::userConfirms(std::int32_t item)
{
    runOn(m_requesterB, [&] { CUser().sendMsgCCVConditionItemUserConfirmed(item); });
    settle();
}

void ConditionsFixture::publish(std::int32_t item, bool fulfilled, bool needsConfirmation)
{
    runOn(m_requesterB, [&] { CUser().sendMsgCCVConditionItemStateChanged(item, fulfilled, needsConfirmation); });
    settle();
}

std::size_t ConditionsFixture::countIn(const std::string& text, const std::string& part)
{
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) {
        ++count;
    }
    return count;
}

}  // namespace ccvtest
