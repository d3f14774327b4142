// The thread manager: gives every thread owner its framework thread and keeps the names and priorities of threads.
#pragma once

#include "THMI/IThreadMGR.h"
#include "oxf/OMProtected.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace OSSI {
template <typename T> class CInstanceSlot;
}  // namespace OSSI

namespace SERI {
class IInputStreamer;
}

namespace THM {

class CConfigurationItem;
class CWorkingThread;

// One instance, made by the start-up before any owner registers. Every
// operation takes the manager's lock: owners register on the start-up thread
// while other threads ask for names and priorities.
class CThreadMGR : public THMI::IThreadMGR {
public:
    static constexpr const char* kConfigurationFile = "ThreadOwnerData.xml";
    // The design-time folder of the file; being on drive V:, the file reader
    // ignores it and the file is looked up in the data directory.
    static constexpr const char* kConfigurationDirectory = "V:\\DesignView\\ConceptsUtilities\\THM";
    static constexpr const char* kWinThreadName = "WinThread";
    static constexpr const char* kStartupThreadName = "Main";

    // Asserts when an instance exists.
    static void createInstance();
    // Asserts when there is none (and answers null).
    static CThreadMGR* getInstance();
    // Asserts when there is none.
    static void destroyInstance();

    void registerOwner(THMI::IThreadOwner* owner) override;
    void unregisterOwner(THMI::IThreadOwner* owner) override;
    void setThreadName(OMThread* thread, const char* name) override;
    std::string getThreadName(OMOSThreadId osThreadId) override;
    std::int32_t getThreadPriority(OMOSThreadId osThreadId) override;
    OMThread* getThread(OMOSThreadId osThreadId) override;
    OMThread* getCurrentThread() override;
    bool findThreadSettings(const char* name, std::uint32_t& stackSize, std::int32_t& osPriority) override;
    std::vector<THMI::IWorkingThread*> getWorkingThreadsUpTo(std::int32_t osPriority) override;
    bool getConfigurationReport(std::string& text) override;
    void writeThreadNames(BTI::ITypedWriter& sink) override;
    void tracePendingProblems() override;

    // The item configured under `name`, or null.
    const CConfigurationItem* findConfiguration(const std::string& name);
    // Replaces the configuration by the object read from `input` (the
    // configuration file's content). What is wrong in it (entries of another
    // class, values out of range, a damaged file) is reported on "SYM" at
    // Error; the rest of the file is used.
    void loadConfiguration(SERI::IInputStreamer& input);

private:
    friend class OSSI::CInstanceSlot<CThreadMGR>;  // deletes the instance
    CThreadMGR();
    ~CThreadMGR() override;

    void loadConfiguration();
    // The item of `name`; made with the given defaults when there is none.
    const CConfigurationItem& findOrMakeItem(const std::string& name, std::uint32_t priority, std::uint32_t stackSize);
    CWorkingThread* findFreeWorkingThread(const CConfigurationItem& item);
    // Traced at once when a trace controller exists, otherwise kept until
    // `tracePendingProblems`.
    void reportProblem(const std::string& problem);

    OMProtected m_lock;
    bool m_configurationLoaded{false};
    std::map<OMOSThreadId, std::string> m_threadNames;
    std::map<OMOSThreadId, OMThread*> m_threads;
    std::map<std::string, std::unique_ptr<CConfigurationItem>> m_configuration;
    std::map<OMOSThreadId, std::unique_ptr<CWorkingThread>> m_workingThreads;
    std::vector<std::string> m_pendingProblems;
};

}  // namespace THM
