// A named logical storage device: turns each request into an event on the thread "SDD" and forwards it to the provider.
#pragma once

#include "SDD/CDeviceAutomatonStates.h"
#include "SDDI/ILogicDevice.h"
#include "SDDI/ILogicDeviceProvider.h"
#include "BTI/CMutex.h"
#include "oxf/OMReactive.h"

#include <string>
#include <vector>

namespace SDD {

class evSDDDeviceRequest;
class evSDDChangeCatalogEntry;
class evSDDChangeCatalogFolder;

// Made by the registration for the first provider of a name and kept until
// the registration goes; a provider that is unregistered only makes it
// passive. The state, the provider and the observers change only on the
// device's thread; the space queries run on the caller's thread and hold the
// provider for the call. Every request is answered exactly once: a request
// the framework refuses to queue is answered `logicDeviceError` at once, on
// the caller's thread, with an Error line.
class CDeviceAutomaton : public OMReactive, public SDDI::ILogicDevice {
public:
    // Takes a reference to `provider` (required) and starts: active when the
    // provider is available, else passive without it.
    CDeviceAutomaton(SDDI::ILogicDeviceProvider* provider, OMThread* thread);
    ~CDeviceAutomaton() override;

    const char* getReactiveName() const override { return "CDeviceAutomaton"; }

    void changeCatalogEntry(const PCC::CCatalogEntryRef& entry, const SDDI::CCountedParamSetRef& properties,
                            bool deleteFile, SDDI::ILogicDeviceClientCB* cb) override;
    void changeCatalogFolder(const PCC::CCatalogFolderRef& folder, const SDDI::CCountedParamSetRef& properties,
                             SDDI::ILogicDeviceClientCB* cb) override;
    void createEntry(const char* name, const SDDI::CCountedParamSetRef& properties,
                     const PCC::CCatalogFolderRef& folder, SDDI::ILogicDeviceClientCB* cb) override;
    void createFolder(const char* name, const PCC::CCatalogFolderRef& parent, SDDI::ILogicDeviceClientCB* cb) override;
    void deleteEntry(const char* name, const PCC::CCatalogFolderRef& folder, SDDI::ILogicDeviceClientCB* cb) override;
    void deleteFolder(const char* name, const PCC::CCatalogFolderRef& parent, SDDI::ILogicDeviceClientCB* cb) override;
    // -1.0 while no provider is attached.
    double getFreeSpace() override;
    double getFreeUserSpace() override;
    const std::string& getName() const override { return m_name; }
    double getTotalSpace() override;
    double getTotalUserSpace() override;
    void makeUniqueName(const PCC::CCatalogNodeRef& node, SDDI::ILogicDeviceClientCB* cb) override;
    void openCatalog(SDDI::ILogicDeviceClientCB* cb) override;
    void openCatalogPF(PARI::IParameterSet* filter, SDDI::ILogicDeviceClientCB* cb) override;
    void openReader(const PCC::CCatalogEntryRef& entry, SDDI::ILogicDeviceClientCB* cb) override;
    void openWriter(const PCC::CCatalogEntryRef& entry, SDDI::ILogicDeviceClientCB* cb) override;
    void registerObserver(SDDI::ILogicDeviceClientCB* observer) override;
    void unregisterObserver(SDDI::ILogicDeviceClientCB* observer) override;

    // For the registration: queue the provider's arrival or departure.
    void activate(SDDI::ILogicDeviceProvider* provider);
    void passivate(SDDI::ILogicDeviceProvider* provider);
    // On the device's thread.
    bool isActive() const { return isIn(m_active); }

private:
    friend class CDeviceAutomaton_alive;
    friend class CDeviceAutomaton_passive;
    friend class CDeviceAutomaton_active;

    // Queues an `Event` (args, then `cb`, not null); a callback that serves
    // outside input passes `outsideRequestDoor`. A refusal answers `cb` with
    // an error at once.
    template <class Event, class... Args> void request(SDDI::ILogicDeviceClientCB* cb, Args&&... args);
    // The provider held for a call from any thread; null while passive.
    SDDI::ILogicDeviceProviderRef holdProvider() const;

    // Actions of the states.
    // False (asserted) when a provider is held or the name differs.
    bool takeProvider(const SDDI::ILogicDeviceProviderRef& provider);
    void dropProvider();
    void changeObservers(SDDI::ILogicDeviceClientCB* observer, bool add);
    void answerError(const evSDDDeviceRequest& request);
    // Forwards one request to the provider; observers hear of the folder a
    // create or delete touched.
    void forward(const OMEvent& event);
    void forwardChange(const evSDDChangeCatalogEntry& change);
    void forwardChange(const evSDDChangeCatalogFolder& change);
    void notifyObservers(const PCC::CCatalogFolderRef& folder);

    std::string m_name;
    mutable BTI::CMutex m_providerLock;
    SDDI::ILogicDeviceProviderRef m_provider;
    std::vector<SDDI::ILogicDeviceClientCB*> m_observers;
    CDeviceAutomaton_alive m_alive;
    CDeviceAutomaton_passive m_passive;
    CDeviceAutomaton_active m_active;
};

}  // namespace SDD
