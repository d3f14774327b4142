// The answers of a storage device: each request is answered through its callback exactly once.
#pragma once

#include "SDDI/CDeviceCatalogReader.h"
#include "SDDI/CDeviceCatalogWriter.h"
#include "PCC/CatalogRefs.h"

#include <string>

namespace SDDI {

// Answers come on the storage-device thread "SDD". The counted arguments
// are held for the call only: a callback that keeps one copies the holder.
// Observers of a device get `logicDeviceCatalogChanged` for every folder a
// create, change or delete request touched, and `logicDeviceSuccess` when
// they are added or removed.
class ILogicDeviceClientCB {
public:
    virtual ~ILogicDeviceClientCB() = default;

    virtual void logicDeviceCatalogChanged(const PCC::CCatalogFolderRef& folder) = 0;
    // Errors carry no detail.
    virtual void logicDeviceError() = 0;
    virtual void logicDeviceReceiveEntry(const PCC::CCatalogEntryRef& /*entry*/) {}
    virtual void logicDeviceReceiveEntryName(const std::string& name) = 0;
    virtual void logicDeviceReceiveFolder(const PCC::CCatalogFolderRef& folder) = 0;
    virtual void logicDeviceReceiveReader(const CDeviceCatalogReaderRef& reader) = 0;
    virtual void logicDeviceReceiveWriter(const CDeviceCatalogWriterRef& writer) = 0;
    virtual void logicDeviceSuccess() = 0;
    // True for a callback of work that outside input asks for (a host's
    // command): its requests pass the storage's door and may be refused,
    // which is answered at once with `logicDeviceError`.
    virtual bool servesOutsideInput() const { return false; }
};

}  // namespace SDDI
