// Fixture of the action and log tests: a window thread "UI", a data directory of the test's own, message and
// command creators, the trace lines, and a trace-control manager whose controller hands out scripted records.
#pragma once

#include "CLockedTraceRecorder.h"

#include "support/CTempFolder.h"
#include "support/MessageThreadsFixture.h"

#include "MSGI/CMsgValue.h"
#include "TCSI/CLogEntry.h"
#include "TCSI/ITraceControlMgr.h"

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace uiactionstest {

// The records a snapshot copies; a controller that does not answer keeps the caller waiting out its limit.
class CSnapshotRecorder : public paramstest::CLockedTraceRecorder {
public:
    void getLogSnapshot(std::vector<TCSI::CLogEntry>& entries) override;
    bool tryGetLogSnapshot(std::vector<TCSI::CLogEntry>& entries, int timeoutMs) override;

    void setRecords(std::vector<TCSI::CLogEntry> records);
    void setAnswering(bool answering) { m_answering = answering; }
    std::vector<int> askedLimits();

private:
    std::mutex m_lock;
    std::vector<TCSI::CLogEntry> m_records;
    std::vector<int> m_limits;
    bool m_answering{true};
};

class CTraceControlMgr : public TCSI::ITraceControlMgr {
public:
    explicit CTraceControlMgr(TCSI::ITraceController* controller) : m_controller(controller) {}
    TCSI::ITraceController* getTraceController() override { return m_controller; }

private:
    TCSI::ITraceController* m_controller;
};

// Keeps every `CMsgValue` it receives (name and value) and the objects themselves.
class CValueListener : public MSGI::CMsgValue::CMsgValueReceiver {
public:
    void onMsgValue(const MSGI::CMsgValue& message) override;
    std::vector<std::string> seen();
    std::vector<const MSGI::IMessage*> objects();

private:
    std::mutex m_lock;
    std::vector<std::string> m_seen;
    std::vector<const MSGI::IMessage*> m_objects;
};

class UiActionsFixture : public testsupport::MessageThreadsFixture {
protected:
    UiActionsFixture() : MessageThreadsFixture(recorder()) {}
    static CSnapshotRecorder& recorder();

    void SetUp() override;
    void TearDown() override;

    // Runs `work` on "UI" and waits until all is idle.
    void onUi(const std::function<void()>& work) { runOn(m_ui, work); }
    // Lines on "UICUtil" (or `channel`) at `level` holding `part`.
    std::size_t countLines(const TCSI::CTraceChannel& channel, std::int32_t level, const std::string& part);
    // The data directory (with "PC_CARD") and a file's bytes there.
    const std::string& dataDirectory() const { return m_data; }
    std::string readDataFile(const std::string& name) const;
    void writeDataFile(const std::string& name, const std::string& text) const;

    OMThread* m_ui{nullptr};
    std::unique_ptr<CValueListener> m_listener;

private:
    testsupport::CTempFolder m_folder;
    std::string m_data;
    std::unique_ptr<CTraceControlMgr> m_manager;
};

}  // namespace uiactionstest
