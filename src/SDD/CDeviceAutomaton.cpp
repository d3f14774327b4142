#include "SDD/CDeviceAutomaton.h"

#include "SDD/SDDEvents.h"
#include "SDDI/ILogicDeviceClientCB.h"
#include "PCC/IChildNodeFactory.h"
#include "TCSI/Assert.h"
#include "TCSI/COutsideDoor.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

#include <algorithm>
#include <utility>

namespace SDD {

namespace {

constexpr const char* kCDeviceAutomatonSource = "CDeviceAutomaton";

}  // namespace

CDeviceAutomaton::CDeviceAutomaton(SDDI::ILogicDeviceProvider* provider, OMThread* thread)
    : OMReactive(thread), m_alive(*this, getRootState()), m_passive(*this, m_alive), m_active(*this, m_alive)
{
    getRootState().setDefault(m_alive);
    m_alive.setHistory(OMHistory::Shallow);
    if (!VXK_CHECK(provider != nullptr, kCDeviceAutomatonSource, 34)) {
        m_alive.setDefault(m_passive);
        startBehavior();
        return;
    }
    m_name = provider->getName();
    // The first entry of alive decides by the provider's availability; later
    // entries return through the history.
    if (provider->isAvailable()) {
        m_provider.reset(provider);
        m_alive.setDefault(m_active);
    } else {
        m_alive.setDefault(m_passive);
    }
    startBehavior();
}

CDeviceAutomaton::~CDeviceAutomaton()
{
    // The framework has dropped the pending events already.
    dropProvider();
}

template <class Event, class... Args> void CDeviceAutomaton::request(SDDI::ILogicDeviceClientCB* cb, Args&&... args)
{
    bool queued = false;
    if (cb->servesOutsideInput()) {
        TCSI::COutsideDoor& door = outsideRequestDoor();
        queued = door.admitQueue(*this) && door.tryPost(*this, door.tryCreate<Event>(std::forward<Args>(args)..., cb));
    } else {
        queued = TCSI::postOrTrace(*this, new Event(std::forward<Args>(args)..., cb), TCSI::Channel::SDD);
    }
    if (!queued) {
        cb->logicDeviceError();
    }
}

void CDeviceAutomaton::changeCatalogEntry(const PCC::CCatalogEntryRef& entry,
                                          const SDDI::CCountedParamSetRef& properties, bool deleteFile,
                                          SDDI::ILogicDeviceClientCB* cb)
{
    if (VXK_CHECK(cb != nullptr, kCDeviceAutomatonSource, 377)) {
        request<evSDDChangeCatalogEntry>(cb, entry, properties, deleteFile);
    }
}

void CDeviceAutomaton::changeCatalogFolder(const PCC::CCatalogFolderRef& folder,
                                           const SDDI::CCountedParamSetRef& properties, SDDI::ILogicDeviceClientCB* cb)
{
    if (VXK_CHECK(cb != nullptr, kCDeviceAutomatonSource, 377)) {
        request<evSDDChangeCatalogFolder>(cb, folder, properties);
    }
}

void CDeviceAutomaton::createEntry(const char* name, const SDDI::CCountedParamSetRef& properties,
                                   const PCC::CCatalogFolderRef& folder, SDDI::ILogicDeviceClientCB* cb)
{
    if (VXK_CHECK(cb != nullptr, kCDeviceAutomatonSource, 377)) {
        request<evSDDCreateEntry>(cb, name, properties, folder);
    }
}

void CDeviceAutomaton::createFolder(const char* name, const PCC::CCatalogFolderRef& parent,
                                    SDDI::ILogicDeviceClientCB* cb)
{
    if (VXK_CHECK(cb != nullptr, kCDeviceAutomatonSource, 377)) {
        request<evSDDCreateFolder>(cb, name, parent);
    }
}

void CDeviceAutomaton::deleteEntry(const char* name, const PCC::CCatalogFolderRef& folder,
                                   SDDI::ILogicDeviceClientCB* cb)
{
    if (VXK_CHECK(cb != nullptr, kCDeviceAutomatonSource, 377)) {
        request<evSDDdeleteEntry>(cb, name, folder);
    }
}

void CDeviceAutomaton::deleteFolder(const char* name, const PCC::CCatalogFolderRef& parent,
                                    SDDI::ILogicDeviceClientCB* cb)
{
    if (VXK_CHECK(cb != nullptr, kCDeviceAutomatonSource, 377)) {
        request<evSDDdeleteFolder>(cb, name, parent);
    }
}

void CDeviceAutomaton::makeUniqueName(const PCC::CCatalogNodeRef& node, SDDI::ILogicDeviceClientCB* cb)
{
    if (VXK_CHECK(cb != nullptr, kCDeviceAutomatonSource, 377)) {
        request<evSDDMakeUniqueName>(cb, node);
    }
}

void CDeviceAutomaton::openCatalog(SDDI::ILogicDeviceClientCB* cb)
{
    if (VXK_CHECK(cb != nullptr, kCDeviceAutomatonSource, 104)) {
        request<evSDDOpenCatalog>(cb);
    }
}

void CDeviceAutomaton::openCatalogPF(PARI::IParameterSet* filter, SDDI::ILogicDeviceClientCB* cb)
{
    if (VXK_CHECK(filter != nullptr && cb != nullptr, kCDeviceAutomatonSource, 97)) {
        request<evSDDOpenCatalogPF>(cb, filter);
    }
}

void CDeviceAutomaton::openReader(const PCC::CCatalogEntryRef& entry, SDDI::ILogicDeviceClientCB* cb)
{
    if (VXK_CHECK(!entry.isNull() && cb != nullptr, kCDeviceAutomatonSource, 111)) {
        request<evSDDOpenReader>(cb, entry);
    }
}

void CDeviceAutomaton::openWriter(const PCC::CCatalogEntryRef& entry, SDDI::ILogicDeviceClientCB* cb)
{
    if (VXK_CHECK(!entry.isNull() && cb != nullptr, kCDeviceAutomatonSource, 118)) {
        request<evSDDOpenWriter>(cb, entry);
    }
}

void CDeviceAutomaton::registerObserver(SDDI::ILogicDeviceClientCB* observer)
{
    if (observer != nullptr) {
        TCSI::postOrTrace(*this, new evSDDregisterObserver(observer, 1), TCSI::Channel::SDD);
    }
}

void CDeviceAutomaton::unregisterObserver(SDDI::ILogicDeviceClientCB* observer)
{
    if (observer != nullptr) {
        TCSI::postOrTrace(*this, new evSDDregisterObserver(observer, 0), TCSI::Channel::SDD);
    }
}

void CDeviceAutomaton::activate(SDDI::ILogicDeviceProvider* provider)
{
    if (VXK_CHECK(provider != nullptr, kCDeviceAutomatonSource, 62)) {
        TCSI::postOrTrace(*this, new evSDDActivate(provider), TCSI::Channel::SDD);
    }
}

void CDeviceAutomaton::passivate(SDDI::ILogicDeviceProvider* provider)
{
    if (VXK_CHECK(provider != nullptr, kCDeviceAutomatonSource, 125)) {
        TCSI::postOrTrace(*this, new evSDDPassivate(provider), TCSI::Channel::SDD);
    }
}

SDDI::ILogicDeviceProviderRef CDeviceAutomaton::holdProvider() const
{
    BTI::CMutexGuard guard(m_providerLock);
    return m_provider;
}

double CDeviceAutomaton::getFreeSpace()
{
    const SDDI::ILogicDeviceProviderRef provider = holdProvider();
    return provider.isNull() ? -1.0 : provider->getFreeSpace();
}

double CDeviceAutomaton::getFreeUserSpace()
{
    const SDDI::ILogicDeviceProviderRef provider = holdProvider();
    return provider.isNull() ? -1.0 : provider->getFreeUserSpace();
}

double CDeviceAutomaton::getTotalSpace()
{
    const SDDI::ILogicDeviceProviderRef provider = holdProvider();
    return provider.isNull() ? -1.0 : provider->getTotalSpace();
}

double CDeviceAutomaton::getTotalUserSpace()
{
    const SDDI::ILogicDeviceProviderRef provider = holdProvider();
    return provider.isNull() ? -1.0 : provider->getTotalUserSpace();
}

bool CDeviceAutomaton::takeProvider(const SDDI::ILogicDeviceProviderRef& provider)
{
    const bool fits = holdProvider().isNull() && !provider.isNull() && provider->getName() == m_name;
    if (!VXK_CHECK(fits, kCDeviceAutomatonSource, 181)) {
        return false;
    }
    BTI::CMutexGuard guard(m_providerLock);
    m_provider = provider;
    return true;
}

void CDeviceAutomaton::dropProvider()
{
    SDDI::ILogicDeviceProviderRef dropped;
    {
        BTI::CMutexGuard guard(m_providerLock);
        dropped = std::move(m_provider);
    }
    // Released outside the lock: the last release deletes the provider.
}

void CDeviceAutomaton::changeObservers(SDDI::ILogicDeviceClientCB* observer, bool add)
{
    const auto found = std::find(m_observers.begin(), m_observers.end(), observer);
    if (add && found == m_observers.end()) {
        m_observers.push_back(observer);
    } else if (!add && found != m_observers.end()) {
        m_observers.erase(found);
    }
    if (observer != nullptr) {
        observer->logicDeviceSuccess();
    }
}

void CDeviceAutomaton::answerError(const evSDDDeviceRequest& request)
{
    if (VXK_CHECK(request.getCallback() != nullptr, kCDeviceAutomatonSource, 377)) {
        request.getCallback()->logicDeviceError();
    }
}

void CDeviceAutomaton::notifyObservers(const PCC::CCatalogFolderRef& folder)
{
    // A copy: an observer may unregister itself from its call.
    const std::vector<SDDI::ILogicDeviceClientCB*> observers = m_observers;
    for (SDDI::ILogicDeviceClientCB* observer : observers) {
        observer->logicDeviceCatalogChanged(folder);
    }
}

void CDeviceAutomaton::forward(const OMEvent& event)
{
    const auto& request = static_cast<const evSDDDeviceRequest&>(event);
    SDDI::ILogicDeviceClientCB* cb = request.getCallback();
    SDDI::ILogicDeviceProvider* provider = m_provider.get();
    if (!VXK_CHECK(provider != nullptr, kCDeviceAutomatonSource, 286)) {
        answerError(request);
        return;
    }
    switch (event.getId()) {
    case SDDI::evSDDOpenCatalogId:
        provider->openCatalog(cb);
        break;
    case SDDI::evSDDOpenCatalogPFId:
        provider->openCatalogPF(static_cast<const evSDDOpenCatalogPF&>(event).getFilter(), cb);
        break;
    case SDDI::evSDDOpenReaderId:
        provider->openReader(static_cast<const evSDDOpenReader&>(event).getEntry(), cb);
        break;
    case SDDI::evSDDOpenWriterId:
        provider->openWriter(static_cast<const evSDDOpenWriter&>(event).getEntry(), cb);
        break;
    case SDDI::evSDDMakeUniqueNameId:
        provider->makeUniqueName(static_cast<const evSDDMakeUniqueName&>(event).getNode(), cb);
        break;
    case SDDI::evSDDCreateEntryId: {
        const auto& e = static_cast<const evSDDCreateEntry&>(event);
        provider->createEntry(e.getName().c_str(), e.getProperties(), e.getFolder(), cb);
        notifyObservers(e.getFolder());
        break;
    }
    case SDDI::evSDDCreateFolderId: {
        const auto& e = static_cast<const evSDDCreateFolder&>(event);
        provider->createFolder(e.getName().c_str(), e.getFolder(), cb);
        notifyObservers(e.getFolder());
        break;
    }
    case SDDI::evSDDdeleteEntryId: {
        const auto& e = static_cast<const evSDDdeleteEntry&>(event);
        provider->deleteEntry(e.getName().c_str(), e.getFolder(), cb);
        notifyObservers(e.getFolder());
        break;
    }
    case SDDI::evSDDdeleteFolderId: {
        const auto& e = static_cast<const evSDDdeleteFolder&>(event);
        provider->deleteFolder(e.getName().c_str(), e.getFolder(), cb);
        notifyObservers(e.getFolder());
        break;
    }
    case SDDI::evSDDChangeCatalogEntryId:
        forwardChange(static_cast<const evSDDChangeCatalogEntry&>(event));
        break;
    case SDDI::evSDDChangeCatalogFolderId:
        forwardChange(static_cast<const evSDDChangeCatalogFolder&>(event));
        break;
    default:
        break;
    }
}

void CDeviceAutomaton::forwardChange(const evSDDChangeCatalogEntry& change)
{
    // A change needs the folder it happens in: without one the client is
    // still answered, so that it never waits for nothing.
    const PCC::CCatalogFolderRef parent =
        change.getEntry().isNull() ? PCC::CCatalogFolderRef() : change.getEntry()->getParent();
    PCC::IChildNodeFactory* factory = parent.isNull() ? nullptr : parent->getNodeFactory();
    if (factory == nullptr) {
        answerError(change);
        return;
    }
    BTI::CMutexGuard guard(factory->getLock());
    m_provider->changeCatalogEntry(change.getEntry(), change.getProperties(), change.getDeleteFile(),
                                   change.getCallback());
    notifyObservers(parent);
}

void CDeviceAutomaton::forwardChange(const evSDDChangeCatalogFolder& change)
{
    const PCC::CCatalogFolderRef parent =
        change.getFolder().isNull() ? PCC::CCatalogFolderRef() : change.getFolder()->getParent();
    PCC::IChildNodeFactory* factory = parent.isNull() ? nullptr : parent->getNodeFactory();
    if (factory == nullptr) {
        answerError(change);
        return;
    }
    BTI::CMutexGuard guard(factory->getLock());
    m_provider->changeCatalogFolder(change.getFolder(), change.getProperties(), change.getCallback());
    notifyObservers(parent);
}

}  // namespace SDD
