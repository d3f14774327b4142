// The exception manager: throws exceptions to their handlers, owns the abort handler and the memory and pool callbacks.
#pragma once

#include "EXMI/IExmMGR.h"
#include "oxf/OMProtected.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <mutex>
#include <unordered_map>
#include <vector>

namespace EXM {

class CHeapObserver;
class CRegistrationServer;

class CExmMGR : public EXMI::IExmMGR {
public:
    // Installs the abort handler, the memory callback and the pool callbacks.
    CExmMGR();
    // Removes them again.
    ~CExmMGR() override;

    const char* getName() const override { return "EXM"; }
    std::uint32_t getDefaultPriority() const override { return 5; }

    void doCreateSubSystem() override;
    bool doResolveRelations() override;
    bool doReadConfiguration() override;
    void doInitialize(SYMI::CTokenRef token) override;
    void doTerminate() override;
    void onFatalError() override;

    bool isMemoryAlarm() const override { return m_memoryAlarm.load(); }
    void registerHandler(EXMI::IExceptionHandler* handler) override;
    void setFatalErrorDisplay(EXMI::IFatalErrorDisplay* display) override;
    void throwException(EXMI::IException* exception) override;
    void unregisterHandler(EXMI::IExceptionHandler* handler) override;
    void clearFatalErrorDisplay() override;
    OMProtected& getLock() override { return m_lock; }

    // Null before the create step.
    CRegistrationServer* getRegistrationServer() const { return m_server.get(); }
    // The fatal messages so far (they are never removed).
    std::vector<std::string> getFatalMessages();

    // The process-wide callbacks (public for the tests).
    static void abortHandler(std::uint32_t code, const char* text);
    static void memoryCallback(std::size_t budget, std::size_t used);
    static void poolLowCallback(const char* poolName, std::uint32_t freeBlocks);
    static void poolEmptyCallback(const char* poolName);
    // Stored in the I/O layer's slot for serial receive buffer overflows.
    static void serialBufferOverflowCallback();

    // Whether an exception of `code` is traced and drains the trace log.
    static bool isTraced(std::int32_t code);

    // A pool that hovers round its low mark changes state with nearly every
    // block taken or given back; as one exception each, the changes would
    // flood the exception handlers' own event pools. A pool's change is
    // reported at most once in this period.
    static constexpr std::uint64_t kPoolReportPeriodMs = 1000;

private:
    void showFatal(const std::string& message);
    // Whether a low-state change of the pool `poolName` is reported now.
    bool admitPoolReport(const std::string& poolName);

    OMProtected m_lock;
    std::unique_ptr<CHeapObserver> m_heapObserver;
    std::atomic<bool> m_memoryAlarm{false};
    std::unique_ptr<CRegistrationServer> m_server;
    EXMI::IFatalErrorDisplay* m_display{nullptr};
    std::vector<std::string> m_fatalMessages;
    std::mutex m_poolReportsMutex;
    std::unordered_map<std::string, std::uint64_t> m_lastPoolReport;
};

}  // namespace EXM
