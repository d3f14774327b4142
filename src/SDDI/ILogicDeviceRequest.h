// The requests of a storage device, shared by the named devices and the providers behind them.
#pragma once

#include "SDDI/CCountedParamSet.h"
#include "PCC/CatalogRefs.h"

#include <string>

namespace PARI {
class IParameterSet;
}

namespace SDDI {

class ILogicDeviceClientCB;

// Every request but the space queries and `getName` is answered through its
// callback (`cb`), exactly once, on the thread "SDD"; the caller keeps the
// callback alive until then. The space queries answer at once, in bytes.
class ILogicDeviceRequest {
public:
    virtual ~ILogicDeviceRequest() = default;

    // `logicDeviceReceiveEntry` (the changed entry) or `logicDeviceError`.
    virtual void changeCatalogEntry(const PCC::CCatalogEntryRef& entry, const CCountedParamSetRef& properties,
                                    bool deleteFile, ILogicDeviceClientCB* cb) = 0;
    // Provider-specific; `logicDeviceError` here.
    virtual void changeCatalogFolder(const PCC::CCatalogFolderRef& folder, const CCountedParamSetRef& properties,
                                     ILogicDeviceClientCB* cb);
    // `logicDeviceReceiveEntry` (the new entry) or `logicDeviceError`.
    virtual void createEntry(const char* name, const CCountedParamSetRef& properties,
                             const PCC::CCatalogFolderRef& folder, ILogicDeviceClientCB* cb) = 0;
    // `logicDeviceReceiveFolder` (the new folder) or `logicDeviceError`.
    virtual void createFolder(const char* name, const PCC::CCatalogFolderRef& parent, ILogicDeviceClientCB* cb) = 0;
    // `logicDeviceSuccess` or `logicDeviceError`.
    virtual void deleteEntry(const char* name, const PCC::CCatalogFolderRef& folder, ILogicDeviceClientCB* cb) = 0;
    // `logicDeviceReceiveFolder` (the parent) or `logicDeviceError`.
    virtual void deleteFolder(const char* name, const PCC::CCatalogFolderRef& parent, ILogicDeviceClientCB* cb) = 0;
    virtual double getFreeSpace() = 0;
    virtual double getFreeUserSpace() = 0;
    virtual const std::string& getName() const = 0;
    virtual double getTotalSpace() = 0;
    // `getTotalSpace` here.
    virtual double getTotalUserSpace();
    // `logicDeviceReceiveEntryName`: a name for a new entry in the folder `node`.
    virtual void makeUniqueName(const PCC::CCatalogNodeRef& node, ILogicDeviceClientCB* cb) = 0;
    // `logicDeviceReceiveFolder` (the root) or `logicDeviceError`.
    virtual void openCatalog(ILogicDeviceClientCB* cb) = 0;
    // As `openCatalog`, with only the entries matching `filter`; the caller
    // keeps the filter until the answer.
    virtual void openCatalogPF(PARI::IParameterSet* filter, ILogicDeviceClientCB* cb) = 0;
    // `logicDeviceReceiveReader` or `logicDeviceError`.
    virtual void openReader(const PCC::CCatalogEntryRef& entry, ILogicDeviceClientCB* cb) = 0;
    // `logicDeviceReceiveWriter` or `logicDeviceError`.
    virtual void openWriter(const PCC::CCatalogEntryRef& entry, ILogicDeviceClientCB* cb) = 0;
};

}  // namespace SDDI
