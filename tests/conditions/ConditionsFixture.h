// Fixture of the conditions tests: the condition manager's parts on their own thread, a listener thread and parameter broadcasts.
#pragma once

#include "commands/CommandsFixture.h"

#include "CCV/CConditionSetDescriptorList.h"
#include "CCV/CRunModeState.h"
#include "CCVI/CMsgCCVConditionItemStateChanged.h"
#include "CCVI/CMsgCCVConditionItemViolated.h"
#include "CCVI/CMsgCCVConditionSetResult.h"
#include "CCVI/CMsgCCVConditionSetUserCancelled.h"
#include "PARI/CMsgPARParameterChanged.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace PARI {
class CVariant;
}

namespace ccvtest {

// Hears what the conditions component tells the machine, as lines:
// "Result <set> <0|1>", "Violated <item>", "Cancelled <set>", "State <item> <fulfilled> <needs confirmation>".
class CConditionListener : public CCVI::CMsgCCVConditionSetResult::CMsgCCVConditionSetResultReceiver,
                           public CCVI::CMsgCCVConditionItemViolated::CMsgCCVConditionItemViolatedReceiver,
                           public CCVI::CMsgCCVConditionSetUserCancelled::CMsgCCVConditionSetUserCancelledReceiver,
                           public CCVI::CMsgCCVConditionItemStateChanged::CMsgCCVConditionItemStateChangedReceiver {
public:
    void onMsgCCVConditionSetResult(const CCVI::CMsgCCVConditionSetResult& message) override;
    void onMsgCCVConditionItemViolated(const CCVI::CMsgCCVConditionItemViolated& message) override;
    void onMsgCCVConditionSetUserCancelled(const CCVI::CMsgCCVConditionSetUserCancelled& message) override;
    void onMsgCCVConditionItemStateChanged(const CCVI::CMsgCCVConditionItemStateChanged& message) override;

    std::vector<std::string> take();
    // The lines that begin with `prefix`, left in place.
    std::vector<std::string> linesStartingWith(const std::string& prefix);

private:
    void add(std::string line);

    std::mutex m_mutex;
    std::vector<std::string> m_lines;
};

// The parts the condition manager makes, on the thread "CCV": the built-in
// servers (optional), the configuration given by the test and the message
// handler.
class ConditionsFixture : public cmdtest::CommandsFixture {
protected:
    ConditionsFixture();
    ~ConditionsFixture() override;

    void SetUp() override;
    void TearDown() override;

    // Makes the message handler (and the servers when asked) with the sets
    // added to `m_configuration` so far.
    void startConditions(bool withServers = true);
    void stopConditions();

    // Broadcasts a parameter whose DEFAULT is `value` (null: no value) and lets the threads settle.
    void broadcast(std::int32_t id, PARI::CVariant* value);
    void broadcastBool(std::int32_t id, bool value);
    // Sends as a requester of thread `thread`.
    void check(OMThread* thread, const std::string& set);
    void assertSet(OMThread* thread, const std::string& set);
    void ignoreSet(OMThread* thread, const std::string& set);
    void userCancels(std::int32_t item);
    void userConfirms(std::int32_t item);
    void publish(std::int32_t item, bool fulfilled, bool needsConfirmation);

    std::size_t countTraceLines(const std::string& text) { return countIn(m_trace, text); }
    static std::size_t countIn(const std::string& text, const std::string& part);

    CCV::CConditionSetDescriptorList m_configuration;
    CCV::CRunModeState m_runMode;
    OMThread* m_ccvThread{nullptr};
    OMThread* m_requesterA{nullptr};
    OMThread* m_requesterB{nullptr};
    OMThread* m_listenerThread{nullptr};
    std::unique_ptr<CConditionListener> m_listener;
    std::string m_trace;

private:
    struct SParts;
    std::unique_ptr<SParts> m_parts;
};

}  // namespace ccvtest
