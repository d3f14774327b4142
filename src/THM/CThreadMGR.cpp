/*
 * Hands framework threads to registering owners and answers questions about threads by their OS
 * id. Settings go from the configuration file through the limit check into `m_configuration`; a
 * name without an entry gets an item made from defaults when it is first needed. Registration
 * looks up the owner's item, takes a working thread that has no owner or makes a new one, and
 * enters it in the maps. The maps are guarded by `m_lock`, which has to be recursive because
 * locked methods call each other.
 */
#include "THM/CThreadMGR.h"

#include "THM/CConfigurationItem.h"
#include "THM/CConfigurationLoader.h"
#include "THM/CWorkingThread.h"
#include "BTI/ITypedWriter.h"
#include "FSAI/IAbstractFactory.h"
#include "OSSI/CInstanceSlot.h"
#include "SERI/CTextFileInput.h"
#include "SERI/IInputStreamer.h"
#include "THMI/IThreadOwner.h"
#include "THMI/IWinThread.h"
#include "TCSI/Assert.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"
#include "oxf/OMThread.h"

namespace THM {

namespace {

OSSI::CInstanceSlot<CThreadMGR> g_slotThreadMGR{"CThreadMGR", 93, 0, 137};

void traceProblem(const std::string& problem)
{
    TCSI::trace(TCSI::Channel::SYM, TCSI::kError, TCSI::kDefault, problem);
}

}  // namespace

void CThreadMGR::createInstance()
{
    // The interface pointer is set after the constructor has returned, so the configuration file
    // is already read when others reach the manager through `IThreadMGR`.
    if (CThreadMGR* manager = g_slotThreadMGR.create([] { return new CThreadMGR(); })) {
        IThreadMGR::setInstance(manager);
    }
}

CThreadMGR* CThreadMGR::getInstance()
{
    return g_slotThreadMGR.get();
}

void CThreadMGR::destroyInstance()
{
    // The interface pointer is cleared before the instance is deleted, so that nobody picks up a
    // manager that is being torn down. `destroy` runs even without an instance, which raises the
    // assertion promised in the header.
    if (g_slotThreadMGR.find() != nullptr) {
        IThreadMGR::setInstance(nullptr);
    }
    g_slotThreadMGR.destroy(100);
}

CThreadMGR::CThreadMGR()
{
    // The start-up thread keeps its OS name, so that process tools still show
    // the program's name; traces know it as "Main".
    m_threadNames[OMOSFactory::instance()->getCurrentThreadId()] = kStartupThreadName;
    loadConfiguration();
}

CThreadMGR::~CThreadMGR()
{
    // The subsystem managers are never unregistered; their working threads
    // let go of them here so that an orderly shut-down raises no assertion.
    for (auto& entry : m_workingThreads) {
        CWorkingThread& thread = *entry.second;
        // `detach` erases from the very list that `getOwners` refers to, so the front is fetched
        // anew each round instead of iterating. It also calls the owner, so owners still attached
        // have to be alive at this point.
        while (thread.hasOwners()) {
            thread.detach(*thread.getOwners().front());
        }
    }
}

// Returning early leaves `m_configurationLoaded` false, and `getConfigurationReport` then says
// that the file was not found.
void CThreadMGR::loadConfiguration()
{
    // Without the file access nothing can be opened (tests of the frame alone).
    if (FSAI::getFileAccessFactory() == nullptr) {
        return;
    }
    SERI::CTextFileInput input(kConfigurationFile, kConfigurationDirectory, SERI::kFormatByName, false);
    if (!input.isGood()) {
        return;
    }
    loadConfiguration(input);
}

void CThreadMGR::loadConfiguration(SERI::IInputStreamer& input)
{
    BTI::CMutexGuard guard(m_lock);
    CConfigurationLoader loader(m_configuration);
    input.readComplexType(loader);
    // Skipped entries go before the limit check, so that their values raise no range problems on
    // top of the line about their class.
    loader.dropSkippedEntries();
    // Set even when reading stopped half-way: the report then lists owners without an entry, and
    // the read error is reported separately below.
    m_configurationLoaded = true;
    std::vector<std::string> problems = loader.getProblems();
    if (input.getState() != SERI::kStateGood) {
        problems.emplace_back("the file could not be read completely (state " + std::to_string(input.getState()) +
                              "), owners without an entry keep their defaults");
    }
    for (auto& [name, item] : m_configuration) {
        item->applyLimits(name, problems);
    }
    for (const std::string& problem : problems) {
        reportProblem(std::string(kConfigurationFile) + ": " + problem);
    }
}

void CThreadMGR::registerOwner(THMI::IThreadOwner* owner)
{
    BTI::CMutexGuard guard(m_lock);
    if (!VXK_CHECK(owner != nullptr, "CThreadMGR", 236)) {
        return;
    }
    // Such an owner gets the existing window thread and no working thread of its own. The priority
    // comes from the item named "WinThread", not from one under the owner's name.
    if (owner->runsInWinThread()) {
        THMI::IWinThread* holder = THMI::IWinThread::getInstance();
        if (!VXK_CHECK(holder != nullptr, "CThreadMGR", 241)) {
            return;
        }
        OMThread* thread = holder->getThread();
        if (!VXK_CHECK(thread != nullptr, "CThreadMGR", 244)) {
            return;
        }
        owner->setThread(thread);
        setThreadName(thread, kWinThreadName);
        return;
    }
    // The owner's defaults count only when its name has no item yet; an entry from the file wins,
    // and so does an item made by an earlier registration.
    const CConfigurationItem& item =
        findOrMakeItem(owner->getName(), owner->getDefaultPriority(), owner->getDefaultStackSize());
    // If "A" has unregistered, its thread is still recorded without an owner and "B" can take it
    // over. The thread then gets B's priority but keeps the stack and event-queue sizes it was
    // made with.
    CWorkingThread* thread = findFreeWorkingThread(item);
    if (thread == nullptr) {
        auto created = std::make_unique<CWorkingThread>(*owner, item);
        thread = created.get();
        m_workingThreads[thread->getThreadId()] = std::move(created);
    } else {
        thread->attach(*owner, item);
    }
    // Needed for a reused thread too, because `unregisterOwner` removed its id from `m_threads`.
    m_threads[thread->getThreadId()] = thread->getThread();
}

// The working thread's record stays in `m_workingThreads` for the next owner. Nothing is undone
// for an owner in the window thread or one without a thread.
void CThreadMGR::unregisterOwner(THMI::IThreadOwner* owner)
{
    BTI::CMutexGuard guard(m_lock);
    if (!VXK_CHECK(owner != nullptr, "CThreadMGR", 283)) {
        return;
    }
    OMThread* thread = owner->findThread();
    if (owner->runsInWinThread() || thread == nullptr) {
        return;
    }
    const OMOSThreadId id = thread->getOsThreadId();
    const auto found = m_workingThreads.find(id);
    if (found != m_workingThreads.end()) {
        found->second->detach(*owner);
    }
    m_threads.erase(id);
}

void CThreadMGR::setThreadName(OMThread* thread, const char* name)
{
    if (!VXK_CHECK(thread != nullptr, "CThreadMGR", 67) || !VXK_CHECK(name != nullptr, "CThreadMGR", 68)) {
        return;
    }
    BTI::CMutexGuard guard(m_lock);
    // A name without an item gets one with priority 0, which also makes it show up in
    // `getConfigurationReport`.
    const CConfigurationItem& item = findOrMakeItem(name, 0, 0);
    thread->setPriority(item.getMappedPriority());
    if (thread->getName() != name) {
        thread->setName(name);
    }
    const OMOSThreadId id = thread->getOsThreadId();
    m_threadNames[id] = name;
    m_threads[id] = thread;
}

// Working threads are searched first because their name follows their owners; a name given to the
// same id by `setThreadName` is hidden by it.
std::string CThreadMGR::getThreadName(OMOSThreadId osThreadId)
{
    BTI::CMutexGuard guard(m_lock);
    const auto working = m_workingThreads.find(osThreadId);
    if (working != m_workingThreads.end()) {
        return working->second->getName();
    }
    const auto named = m_threadNames.find(osThreadId);
    if (named != m_threadNames.end()) {
        return named->second;
    }
    return "???";
}

// Goes from id to name to item, so the answer is the configured priority of that name, not one
// asked from the OS. An id whose name has no item asserts and gives 0.
std::int32_t CThreadMGR::getThreadPriority(OMOSThreadId osThreadId)
{
    BTI::CMutexGuard guard(m_lock);
    const CConfigurationItem* item = findConfiguration(getThreadName(osThreadId));
    if (!VXK_CHECK(item != nullptr, "CThreadMGR", 204)) {
        return 0;
    }
    return item->getMappedPriority();
}

OMThread* CThreadMGR::getThread(OMOSThreadId osThreadId)
{
    BTI::CMutexGuard guard(m_lock);
    const auto found = m_threads.find(osThreadId);
    return found != m_threads.end() ? found->second : nullptr;
}

// Asserts and gives null both for a thread the manager has no entry for and for the framework's
// main thread, whereas `getThread` answers null for an unknown id without asserting.
OMThread* CThreadMGR::getCurrentThread()
{
    OMThread* thread = getThread(OMOSFactory::instance()->getCurrentThreadId());
    if (!VXK_CHECK(thread != nullptr && thread != OMThread::getMainThread(), "CThreadMGR", 130)) {
        return nullptr;
    }
    return thread;
}

// Unlike registration, this makes no item for an unknown name. On false both output values are
// left untouched, so the caller has to set them beforehand.
bool CThreadMGR::findThreadSettings(const char* name, std::uint32_t& stackSize, std::int32_t& osPriority)
{
    BTI::CMutexGuard guard(m_lock);
    const CConfigurationItem* item = findConfiguration(name != nullptr ? name : "");
    if (item == nullptr) {
        return false;
    }
    stackSize = item->getStackSize();
    osPriority = item->getMappedPriority();
    return true;
}

// The bound is inclusive and is compared with mapped OS levels, not configured priorities. The
// pointers stay owned by the manager.
std::vector<THMI::IWorkingThread*> CThreadMGR::getWorkingThreadsUpTo(std::int32_t osPriority)
{
    BTI::CMutexGuard guard(m_lock);
    std::vector<THMI::IWorkingThread*> threads;
    for (const auto& entry : m_workingThreads) {
        if (entry.second->getOsPriority() <= osPriority) {
            threads.push_back(entry.second.get());
        }
    }
    return threads;
}

// True means there is something to report. With only "A" in the file and "B" registered as well,
// the text lists "B"; with nothing missing it holds just the heading and the answer is false.
bool CThreadMGR::getConfigurationReport(std::string& text)
{
    BTI::CMutexGuard guard(m_lock);
    if (!m_configurationLoaded) {
        text = std::string("Configuration file '") + kConfigurationFile + "' not found";
        return true;
    }
    text = "Following Thread-Owners have no configuration:";
    bool missing = false;
    for (const auto& entry : m_configuration) {
        if (!entry.second->isFromFile()) {
            text += "\n    - ";
            text += entry.first;
            missing = true;
        }
    }
    return missing;
}

// Writes plain pairs of id and name without a count. An id present in both maps is written twice,
// the working thread's name first.
void CThreadMGR::writeThreadNames(BTI::ITypedWriter& sink)
{
    BTI::CMutexGuard guard(m_lock);
    for (const auto& entry : m_workingThreads) {
        sink.writeULong(entry.first);
        sink.writeString(entry.second->getName());
    }
    for (const auto& entry : m_threadNames) {
        sink.writeULong(entry.first);
        sink.writeString(entry.second);
    }
}

// Does not test for a trace controller, so it belongs after one is installed; the list is emptied
// so that a second call does not repeat the lines.
void CThreadMGR::tracePendingProblems()
{
    BTI::CMutexGuard guard(m_lock);
    for (const std::string& problem : m_pendingProblems) {
        traceProblem(problem);
    }
    m_pendingProblems.clear();
}

const CConfigurationItem* CThreadMGR::findConfiguration(const std::string& name)
{
    BTI::CMutexGuard guard(m_lock);
    const auto found = m_configuration.find(name);
    return found != m_configuration.end() ? found->second.get() : nullptr;
}

// Takes no lock, so callers must hold `m_lock`. The null entry that `operator[]` inserts is filled
// at once, because the loops over the map use its items without a null test. The reference
// survives later insertions.
const CConfigurationItem& CThreadMGR::findOrMakeItem(const std::string& name, std::uint32_t priority,
                                                     std::uint32_t stackSize)
{
    auto& item = m_configuration[name];
    if (item == nullptr) {
        item = std::make_unique<CConfigurationItem>(priority, stackSize, CConfigurationItem::kDefaultEventQueueSize,
                                                    false);
    }
    return *item;
}

// Also relies on the caller's lock. Since items are not shareable, the second condition does not
// hold for them, and what is found is the first thread without owners in id order.
CWorkingThread* CThreadMGR::findFreeWorkingThread(const CConfigurationItem& item)
{
    for (auto& entry : m_workingThreads) {
        CWorkingThread& thread = *entry.second;
        if (!thread.hasOwners() ||
            (thread.isShareable() && item.isShareable() && thread.getOsPriority() == item.getMappedPriority())) {
            return &thread;
        }
    }
    return nullptr;
}

void CThreadMGR::reportProblem(const std::string& problem)
{
    // The thread manager reads its file long before the trace control makes
    // trace lines visible; what it found then is traced once that happens.
    if (TCSI::getTraceController() != nullptr) {
        traceProblem(problem);
    } else {
        m_pendingProblems.push_back(problem);
    }
}

}  // namespace THM
