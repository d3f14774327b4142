// The events of the storage-device manager's registration and of its logical devices, in the order of their ids.
#pragma once

#include "SDDI/CCountedParamSet.h"
#include "SDDI/ILogicDeviceProvider.h"
#include "SDDI/SDDEventIds.h"
#include "PCC/CCatalogEntry.h"
#include "PCC/CCatalogFolder.h"
#include "MMU/PooledClass.h"
#include "oxf/OMEvent.h"

#include <cstdint>
#include <string>

namespace PARI {
class IParameterSet;
}

namespace SDDI {
class IDeviceNotificationCB;
class ILogicDeviceClientCB;
}  // namespace SDDI

namespace TCSI {
class COutsideDoor;
}

namespace SDD {

// The door of the requests whose callback serves outside input
// (`servesOutsideInput`): "Storage request" on "SDD". Such a request is
// made only while its event's pool and the thread's queue keep the door's
// reserve.
TCSI::COutsideDoor& outsideRequestDoor();

// A request of the registration, answered through a notification callback.
class evSDDNotificationRequest : public OMEvent {
public:
    evSDDNotificationRequest(OMEventId id, SDDI::IDeviceNotificationCB* callback) : OMEvent(id), m_callback(callback) {}
    SDDI::IDeviceNotificationCB* getCallback() const { return m_callback; }

private:
    SDDI::IDeviceNotificationCB* m_callback{nullptr};
};

// A request of a device, answered through the client's callback exactly once.
class evSDDDeviceRequest : public OMEvent {
public:
    evSDDDeviceRequest(OMEventId id, SDDI::ILogicDeviceClientCB* callback) : OMEvent(id), m_callback(callback) {}
    SDDI::ILogicDeviceClientCB* getCallback() const { return m_callback; }

private:
    SDDI::ILogicDeviceClientCB* m_callback{nullptr};
};

// Provider changes of a device: the event holds the provider until it is handled.
class evSDDProviderChange : public OMEvent {
public:
    evSDDProviderChange(OMEventId id, SDDI::ILogicDeviceProvider* provider) : OMEvent(id), m_provider(provider) {}
    const SDDI::ILogicDeviceProviderRef& getProvider() const { return m_provider; }

private:
    SDDI::ILogicDeviceProviderRef m_provider;
};

class evSDDgetKnownDevices final : public evSDDNotificationRequest {
public:
    MMU_POOLED_CLASS();
    explicit evSDDgetKnownDevices(SDDI::IDeviceNotificationCB* callback)
        : evSDDNotificationRequest(SDDI::evSDDgetKnownDevicesId, callback)
    {
    }
    const char* getClassName() const override { return "evSDDgetKnownDevices"; }
};

class evSDDregisterNotificationCB final : public evSDDNotificationRequest {
public:
    MMU_POOLED_CLASS();
    explicit evSDDregisterNotificationCB(SDDI::IDeviceNotificationCB* callback)
        : evSDDNotificationRequest(SDDI::evSDDregisterNotificationCBId, callback)
    {
    }
    const char* getClassName() const override { return "evSDDregisterNotificationCB"; }
};

class evSDDunregisterNotificationCB final : public evSDDNotificationRequest {
public:
    MMU_POOLED_CLASS();
    explicit evSDDunregisterNotificationCB(SDDI::IDeviceNotificationCB* callback)
        : evSDDNotificationRequest(SDDI::evSDDunregisterNotificationCBId, callback)
    {
    }
    const char* getClassName() const override { return "evSDDunregisterNotificationCB"; }
};

class evSDDActivate final : public evSDDProviderChange {
public:
    MMU_POOLED_CLASS();
    explicit evSDDActivate(SDDI::ILogicDeviceProvider* provider) : evSDDProviderChange(SDDI::evSDDActivateId, provider)
    {
    }
    const char* getClassName() const override { return "evSDDActivate"; }
};

class evSDDCreateFolder final : public evSDDDeviceRequest {
public:
    MMU_POOLED_CLASS();
    evSDDCreateFolder(const char* name, const PCC::CCatalogFolderRef& parent, SDDI::ILogicDeviceClientCB* callback)
        : evSDDDeviceRequest(SDDI::evSDDCreateFolderId, callback), m_name(name != nullptr ? name : ""), m_parent(parent)
    {
    }
    const char* getClassName() const override { return "evSDDCreateFolder"; }
    const std::string& getName() const { return m_name; }
    const PCC::CCatalogFolderRef& getFolder() const { return m_parent; }

private:
    std::string m_name;
    PCC::CCatalogFolderRef m_parent;
};

class evSDDOpenCatalog final : public evSDDDeviceRequest {
public:
    MMU_POOLED_CLASS();
    explicit evSDDOpenCatalog(SDDI::ILogicDeviceClientCB* callback)
        : evSDDDeviceRequest(SDDI::evSDDOpenCatalogId, callback)
    {
    }
    const char* getClassName() const override { return "evSDDOpenCatalog"; }
};

class evSDDOpenCatalogPF final : public evSDDDeviceRequest {
public:
    MMU_POOLED_CLASS();
    evSDDOpenCatalogPF(PARI::IParameterSet* filter, SDDI::ILogicDeviceClientCB* callback)
        : evSDDDeviceRequest(SDDI::evSDDOpenCatalogPFId, callback), m_filter(filter)
    {
    }
    const char* getClassName() const override { return "evSDDOpenCatalogPF"; }
    PARI::IParameterSet* getFilter() const { return m_filter; }

private:
    PARI::IParameterSet* m_filter{nullptr};
};

class evSDDOpenReader final : public evSDDDeviceRequest {
public:
    MMU_POOLED_CLASS();
    evSDDOpenReader(const PCC::CCatalogEntryRef& entry, SDDI::ILogicDeviceClientCB* callback)
        : evSDDDeviceRequest(SDDI::evSDDOpenReaderId, callback), m_entry(entry)
    {
    }
    const char* getClassName() const override { return "evSDDOpenReader"; }
    const PCC::CCatalogEntryRef& getEntry() const { return m_entry; }

private:
    PCC::CCatalogEntryRef m_entry;
};

class evSDDOpenWriter final : public evSDDDeviceRequest {
public:
    MMU_POOLED_CLASS();
    evSDDOpenWriter(const PCC::CCatalogEntryRef& entry, SDDI::ILogicDeviceClientCB* callback)
        : evSDDDeviceRequest(SDDI::evSDDOpenWriterId, callback), m_entry(entry)
    {
    }
    const char* getClassName() const override { return "evSDDOpenWriter"; }
    const PCC::CCatalogEntryRef& getEntry() const { return m_entry; }

private:
    PCC::CCatalogEntryRef m_entry;
};

class evSDDPassivate final : public evSDDProviderChange {
public:
    MMU_POOLED_CLASS();
    explicit evSDDPassivate(SDDI::ILogicDeviceProvider* provider)
        : evSDDProviderChange(SDDI::evSDDPassivateId, provider)
    {
    }
    const char* getClassName() const override { return "evSDDPassivate"; }
};

class evSDDregisterObserver final : public OMEvent {
public:
    MMU_POOLED_CLASS();
    evSDDregisterObserver(SDDI::ILogicDeviceClientCB* observer, std::int32_t flag)
        : OMEvent(SDDI::evSDDregisterObserverId), m_observer(observer), m_flag(flag)
    {
    }
    const char* getClassName() const override { return "evSDDregisterObserver"; }
    SDDI::ILogicDeviceClientCB* getObserver() const { return m_observer; }
    // 1 adds, 0 removes.
    std::int32_t getFlag() const { return m_flag; }

private:
    SDDI::ILogicDeviceClientCB* m_observer{nullptr};
    std::int32_t m_flag{0};
};

class evSDDgetDeviceByName final : public evSDDNotificationRequest {
public:
    MMU_POOLED_CLASS();
    evSDDgetDeviceByName(const char* name, SDDI::IDeviceNotificationCB* callback)
        : evSDDNotificationRequest(SDDI::evSDDgetDeviceByNameId, callback), m_name(name != nullptr ? name : "")
    {
    }
    const char* getClassName() const override { return "evSDDgetDeviceByName"; }
    const std::string& getName() const { return m_name; }

private:
    std::string m_name;
};

class evSDDRegisterDevice final : public OMEvent {
public:
    MMU_POOLED_CLASS();
    evSDDRegisterDevice(SDDI::ILogicDeviceProvider* provider, std::int32_t flag)
        : OMEvent(SDDI::evSDDRegisterDeviceId), m_provider(provider), m_flag(flag)
    {
    }
    const char* getClassName() const override { return "evSDDRegisterDevice"; }
    const SDDI::ILogicDeviceProviderRef& getProvider() const { return m_provider; }
    // 1 registers, 0 unregisters.
    std::int32_t getFlag() const { return m_flag; }

private:
    // Held, so that a provider its maker releases right after unregistering
    // it is still there when the request is handled.
    SDDI::ILogicDeviceProviderRef m_provider;
    std::int32_t m_flag{0};
};

class evSDDCreateEntry final : public evSDDDeviceRequest {
public:
    MMU_POOLED_CLASS();
    evSDDCreateEntry(const char* name, const SDDI::CCountedParamSetRef& properties,
                     const PCC::CCatalogFolderRef& folder, SDDI::ILogicDeviceClientCB* callback)
        : evSDDDeviceRequest(SDDI::evSDDCreateEntryId, callback),
          m_name(name != nullptr ? name : ""),
          m_properties(properties),
          m_folder(folder)
    {
    }
    const char* getClassName() const override { return "evSDDCreateEntry"; }
    const std::string& getName() const { return m_name; }
    const SDDI::CCountedParamSetRef& getProperties() const { return m_properties; }
    const PCC::CCatalogFolderRef& getFolder() const { return m_folder; }

private:
    std::string m_name;
    SDDI::CCountedParamSetRef m_properties;
    PCC::CCatalogFolderRef m_folder;
};

class evSDDdeleteFolder final : public evSDDDeviceRequest {
public:
    MMU_POOLED_CLASS();
    evSDDdeleteFolder(const char* name, const PCC::CCatalogFolderRef& parent, SDDI::ILogicDeviceClientCB* callback)
        : evSDDDeviceRequest(SDDI::evSDDdeleteFolderId, callback), m_name(name != nullptr ? name : ""), m_parent(parent)
    {
    }
    const char* getClassName() const override { return "evSDDdeleteFolder"; }
    const std::string& getName() const { return m_name; }
    const PCC::CCatalogFolderRef& getFolder() const { return m_parent; }

private:
    std::string m_name;
    PCC::CCatalogFolderRef m_parent;
};

class evSDDdeleteEntry final : public evSDDDeviceRequest {
public:
    MMU_POOLED_CLASS();
    evSDDdeleteEntry(const char* name, const PCC::CCatalogFolderRef& folder, SDDI::ILogicDeviceClientCB* callback)
        : evSDDDeviceRequest(SDDI::evSDDdeleteEntryId, callback), m_name(name != nullptr ? name : ""), m_folder(folder)
    {
    }
    const char* getClassName() const override { return "evSDDdeleteEntry"; }
    const std::string& getName() const { return m_name; }
    const PCC::CCatalogFolderRef& getFolder() const { return m_folder; }

private:
    std::string m_name;
    PCC::CCatalogFolderRef m_folder;
};

class evSDDChangeCatalogEntry final : public evSDDDeviceRequest {
public:
    MMU_POOLED_CLASS();
    evSDDChangeCatalogEntry(const PCC::CCatalogEntryRef& entry, const SDDI::CCountedParamSetRef& properties,
                            bool deleteFile, SDDI::ILogicDeviceClientCB* callback)
        : evSDDDeviceRequest(SDDI::evSDDChangeCatalogEntryId, callback),
          m_entry(entry),
          m_properties(properties),
          m_deleteFile(deleteFile ? 1 : 0)
    {
    }
    const char* getClassName() const override { return "evSDDChangeCatalogEntry"; }
    const PCC::CCatalogEntryRef& getEntry() const { return m_entry; }
    const SDDI::CCountedParamSetRef& getProperties() const { return m_properties; }
    bool getDeleteFile() const { return m_deleteFile != 0; }

private:
    PCC::CCatalogEntryRef m_entry;
    SDDI::CCountedParamSetRef m_properties;
    std::uint8_t m_deleteFile{0};
};

class evSDDMakeUniqueName final : public evSDDDeviceRequest {
public:
    MMU_POOLED_CLASS();
    evSDDMakeUniqueName(const PCC::CCatalogNodeRef& node, SDDI::ILogicDeviceClientCB* callback)
        : evSDDDeviceRequest(SDDI::evSDDMakeUniqueNameId, callback), m_node(node)
    {
    }
    const char* getClassName() const override { return "evSDDMakeUniqueName"; }
    const PCC::CCatalogNodeRef& getNode() const { return m_node; }

private:
    PCC::CCatalogNodeRef m_node;
};

class evSDDChangeCatalogFolder final : public evSDDDeviceRequest {
public:
    MMU_POOLED_CLASS();
    evSDDChangeCatalogFolder(const PCC::CCatalogFolderRef& folder, const SDDI::CCountedParamSetRef& properties,
                             SDDI::ILogicDeviceClientCB* callback)
        : evSDDDeviceRequest(SDDI::evSDDChangeCatalogFolderId, callback), m_folder(folder), m_properties(properties)
    {
    }
    const char* getClassName() const override { return "evSDDChangeCatalogFolder"; }
    const PCC::CCatalogFolderRef& getFolder() const { return m_folder; }
    const SDDI::CCountedParamSetRef& getProperties() const { return m_properties; }

private:
    PCC::CCatalogFolderRef m_folder;
    SDDI::CCountedParamSetRef m_properties;
};

}  // namespace SDD
