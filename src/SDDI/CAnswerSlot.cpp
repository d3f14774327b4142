#include "SDDI/CAnswerSlot.h"

#include "SDDI/CDeviceEnumerator.h"
#include "SDDI/IDeviceMGR.h"
#include "PCC/CCatalogEntry.h"
#include "PCC/CCatalogFolder.h"
#include "TCSI/Assert.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"
#include "oxf/OMOSFactory.h"
#include "oxf/OMThread.h"

#include <algorithm>
#include <mutex>
#include <vector>

namespace SDDI {

namespace {

// The slots between `expect` and their answer, each holding itself.
struct SUnanswered {
    std::mutex lock;
    std::vector<CAnswerSlot*> slots;
};

SUnanswered& unanswered()
{
    static SUnanswered registry;
    return registry;
}

}  // namespace

CAnswerSlotRef CAnswerSlot::make()
{
    return CAnswerSlotRef(new CAnswerSlot());
}

CAnswerSlot::CAnswerSlot() : m_flag(OMOSFactory::instance()->createOMOSEventFlag())
{
    VXK_CHECK(m_flag != nullptr, "CAnswerSlot", 20);
}

CAnswerSlot::~CAnswerSlot()
{
    delete m_flag;
}

void CAnswerSlot::addRef()
{
    m_refCount.fetch_add(1);
}

void CAnswerSlot::release()
{
    if (m_refCount.fetch_sub(1) == 1) {
        delete this;
    }
}

void CAnswerSlot::expect()
{
    addRef();
    m_expected = true;
    SUnanswered& registry = unanswered();
    const std::lock_guard<std::mutex> guard(registry.lock);
    registry.slots.push_back(this);
}

void CAnswerSlot::cancelUnanswered()
{
    std::vector<CAnswerSlot*> waiting;
    {
        SUnanswered& registry = unanswered();
        const std::lock_guard<std::mutex> guard(registry.lock);
        waiting = registry.slots;
        // A slot in the list still holds itself; this hold keeps it while it completes.
        for (CAnswerSlot* slot : waiting) {
            slot->addRef();
        }
    }
    for (CAnswerSlot* slot : waiting) {
        slot->complete("");
        slot->release();
    }
}

bool CAnswerSlot::waitFor(const std::string& request, int deadlineMs)
{
    if (m_flag != nullptr && m_flag->wait(deadlineMs)) {
        return true;
    }
    TCSI::trace(TCSI::Channel::SDDI, TCSI::kError, TCSI::kDefault,
                "StorageDevice: no answer to " + request + " within " + std::to_string(deadlineMs / 1000) + " s");
    return false;
}

void CAnswerSlot::complete(const char* answerName)
{
    if (!m_expected.exchange(false)) {
        return;
    }
    {
        SUnanswered& registry = unanswered();
        const std::lock_guard<std::mutex> guard(registry.lock);
        registry.slots.erase(std::remove(registry.slots.begin(), registry.slots.end(), this), registry.slots.end());
    }
    m_answerName = answerName;
    if (m_flag != nullptr) {
        m_flag->signal();
    }
    // The last thing done: the waiter may have let go already.
    release();
}

void CAnswerSlot::deviceNotificationCurrentDevices(std::unique_ptr<CDeviceEnumerator> /*devices*/)
{
    complete("deviceNotificationCurrentDevices");
}

void CAnswerSlot::deviceNotificationOnActivated(ILogicDevice* /*device*/)
{
    complete("deviceNotificationOnActivated");
}

void CAnswerSlot::deviceNotificationOnPassivated(ILogicDevice* /*device*/)
{
    complete("deviceNotificationOnPassivated");
}

void CAnswerSlot::deviceNotificationReceiveDevice(ILogicDevice* device)
{
    m_device = device;
    complete("deviceNotificationReceiveDevice");
}

void CAnswerSlot::logicDeviceCatalogChanged(const PCC::CCatalogFolderRef& /*folder*/)
{
    complete("logicDeviceCatalogChanged");
}

void CAnswerSlot::logicDeviceError()
{
    m_error = true;
    complete("logicDeviceError");
}

void CAnswerSlot::logicDeviceReceiveEntry(const PCC::CCatalogEntryRef& entry)
{
    m_entry = entry;
    complete("logicDeviceReceiveEntry");
}

void CAnswerSlot::logicDeviceReceiveFolder(const PCC::CCatalogFolderRef& folder)
{
    m_folder = folder;
    complete("logicDeviceReceiveFolder");
}

void CAnswerSlot::logicDeviceReceiveReader(const CDeviceCatalogReaderRef& reader)
{
    m_reader = reader;
    complete("logicDeviceReceiveReader");
}

void CAnswerSlot::logicDeviceReceiveWriter(const CDeviceCatalogWriterRef& writer)
{
    m_writer = writer;
    complete("logicDeviceReceiveWriter");
}

void CAnswerSlot::logicDeviceReceiveEntryName(const std::string& /*name*/)
{
    complete("logicDeviceReceiveEntryName");
}

void CAnswerSlot::logicDeviceSuccess()
{
    complete("logicDeviceSuccess");
}

bool isRefusedOnDeviceThread(const std::string& request)
{
    const IDeviceMGR* manager = IDeviceMGR::getInstance();
    const OMThread* current = OMThread::getCurrentThread();
    if (manager == nullptr || current == nullptr) {
        return false;
    }
    // Without a thread manager the devices run on the framework's main thread.
    const OMThread* deviceThread = manager->findThread() != nullptr ? manager->findThread() : OMThread::getMainThread();
    if (deviceThread != current) {
        return false;
    }
    TCSI::trace(TCSI::Channel::SDDI, TCSI::kError, TCSI::kDefault,
                "StorageDevice: " + request + " refused on the thread SDD, which would wait for itself");
    return true;
}

}  // namespace SDDI
