// The answer of one storage request that a thread other than "SDD" waits for, kept alive until the answer came.
#pragma once

#include "SDDI/CDeviceCatalogReader.h"
#include "SDDI/CDeviceCatalogWriter.h"
#include "SDDI/IDeviceNotificationCB.h"
#include "SDDI/ILogicDeviceClientCB.h"
#include "PCC/CCatalogEntry.h"
#include "PCC/CCatalogFolder.h"
#include "PARI/CCountedRef.h"

#include <atomic>
#include <cstdint>
#include <string>

class OMOSEventFlag;

namespace SDDI {

class ILogicDevice;

// How long a caller waits for the thread "SDD", as for the storage handler.
inline constexpr int kAnswerDeadlineMs = 30000;

// One slot per request, counted: the waiting caller holds one reference and
// the slot holds itself from `expect` until the first answer, so an answer
// that comes after the caller gave up writes into the slot, never into freed
// memory. Only the first answer counts. A request the devices never answer
// is let go when the device manager goes (`cancelUnanswered`): after that no
// device is left to answer it.
class CAnswerSlot : public ILogicDeviceClientCB, public IDeviceNotificationCB {
public:
    // A new slot held by the answer.
    static PARI::CCountedRef<CAnswerSlot> make();
    ~CAnswerSlot() override;

    // Before the request is sent.
    void expect();
    // True when the answer came within the deadline (ms) of the framework's
    // clock; otherwise an Error line on "SDDI" naming `request`.
    bool waitFor(const std::string& request, int deadlineMs = kAnswerDeadlineMs);
    // An answer that will not come (the request could not be sent): the
    // slot lets go of itself.
    void cancel() { complete(""); }
    // Every slot still waiting for its answer lets go of itself, as by
    // `cancel`. For the device manager's end, when no answer can come.
    static void cancelUnanswered();

    ILogicDevice* getDevice() const { return m_device; }
    const PCC::CCatalogEntryRef& getEntry() const { return m_entry; }
    const PCC::CCatalogFolderRef& getFolder() const { return m_folder; }
    const CDeviceCatalogReaderRef& getReader() const { return m_reader; }
    const CDeviceCatalogWriterRef& getWriter() const { return m_writer; }
    bool isError() const { return m_error; }
    // The callback that answered ("logicDeviceReceiveFolder", ...); empty before.
    const std::string& getAnswerName() const { return m_answerName; }

    void addRef();
    void release();

    void deviceNotificationCurrentDevices(std::unique_ptr<CDeviceEnumerator> devices) override;
    void deviceNotificationOnActivated(ILogicDevice* device) override;
    void deviceNotificationOnPassivated(ILogicDevice* device) override;
    void deviceNotificationReceiveDevice(ILogicDevice* device) override;

    // Only observers hear of changes; as an answer it counts like any other.
    void logicDeviceCatalogChanged(const PCC::CCatalogFolderRef& folder) override;
    void logicDeviceError() override;
    void logicDeviceReceiveEntry(const PCC::CCatalogEntryRef& entry) override;
    void logicDeviceReceiveEntryName(const std::string& name) override;
    void logicDeviceReceiveFolder(const PCC::CCatalogFolderRef& folder) override;
    void logicDeviceReceiveReader(const CDeviceCatalogReaderRef& reader) override;
    void logicDeviceReceiveWriter(const CDeviceCatalogWriterRef& writer) override;
    void logicDeviceSuccess() override;

private:
    CAnswerSlot();
    // Signals the waiter, then lets go of the slot's own reference.
    void complete(const char* answerName);

    OMOSEventFlag* m_flag{nullptr};
    std::atomic<std::int32_t> m_refCount{0};
    std::atomic<bool> m_expected{false};
    ILogicDevice* m_device{nullptr};
    PCC::CCatalogEntryRef m_entry;
    PCC::CCatalogFolderRef m_folder;
    CDeviceCatalogReaderRef m_reader;
    CDeviceCatalogWriterRef m_writer;
    bool m_error{false};
    std::string m_answerName;
};

using CAnswerSlotRef = PARI::CCountedRef<CAnswerSlot>;

// True on the thread "SDD", where waiting for a storage answer would never
// end; then an Error line on "SDDI" naming `request`.
bool isRefusedOnDeviceThread(const std::string& request);

}  // namespace SDDI
