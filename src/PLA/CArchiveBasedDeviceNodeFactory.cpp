#include "PLA/CArchiveBasedDeviceNodeFactory.h"

#include "PLA/CInternalStorage.h"
#include "PLA/CStorageHandler.h"
#include "PCC/CCatalogEntry.h"
#include "PCC/CCatalogFolder.h"
#include "PARI/CReadParamSet.h"
#include "PARI/CVariant.h"
#include "TCSI/Assert.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

namespace PLA {

namespace {

constexpr const char* kSource = "CArchiveBasedDeviceNodeFactory";
constexpr std::int32_t kPropertyObjectId = 45;

void traceError(const std::string& text)
{
    TCSI::trace(TCSI::Channel::PLA, TCSI::kError, TCSI::kDefault, text);
}

}  // namespace

CInternalCatalogNodeFactory* CArchiveBasedDeviceNodeFactory::createChildFactory(
    const SDDI::CCountedParamSetRef& propertyFilter, CInternalStorage* device)
{
    return new CArchiveBasedDeviceNodeFactory(propertyFilter, device);
}

PCC::CCatalogEntryRef CArchiveBasedDeviceNodeFactory::createEntry(const std::string& name)
{
    const PARI::CReadParamSet none;
    return createEntry(name, &none);
}

PCC::CCatalogEntryRef CArchiveBasedDeviceNodeFactory::createEntry(const std::string& name,
                                                                  const PARI::IParameterSet* properties)
{
    BTI::CMutexGuard guard(getLock());
    CStorageHandler* handler = getStorageHandler();
    if (handler == nullptr || !loadForChange("createEntry", name) || findListed(name, true) != nullptr ||
        findListed(name, false) != nullptr) {
        return {};
    }
    const std::string& className = getFolderName();
    const std::uint16_t objectId = handler->assignNewObjectId(className);
    if (objectId == 0) {
        traceError(std::string(kSource) + ": createEntry of " + name + " refused, no new object id of " + className);
        return {};
    }
    if (!handler->storeCatalog()) {
        return {};
    }
    auto* entry = new PCC::CCatalogEntry(name, getFolder());
    const PCC::CCatalogEntryRef held(entry);
    entry->setProperty(
        PARI::CParameterRef(new PARI::CParameter(kPropertyObjectId, new PARI::CVariant(std::int32_t{objectId}))));
    if (properties != nullptr) {
        for (auto it = properties->begin(); properties->isValid(it);) {
            PARI::CParameter* parameter = properties->nextParameter(it);
            if (VXK_CHECK(parameter != nullptr, kSource, 80) && parameter->getId() != kPropertyObjectId) {
                entry->setProperty(PARI::CParameterRef(parameter));
            }
        }
    }
    addChild(entry);
    if (!store()) {
        return {};
    }
    return held;
}

bool CArchiveBasedDeviceNodeFactory::removeEntry(const std::string& name)
{
    BTI::CMutexGuard guard(getLock());
    CStorageHandler* handler = getStorageHandler();
    if (handler == nullptr || !loadForChange("removeEntry", name)) {
        return false;
    }
    PCC::CCatalogNode* entry = findListed(name, true);
    if (entry == nullptr) {
        return store();
    }
    const PARI::CParameterRef objectId = entry->getProperty(kPropertyObjectId);
    if (objectId.isNull() || objectId->getValue() == nullptr) {
        return false;
    }
    const auto id = static_cast<std::uint16_t>(objectId->getValue()->getLong());
    if (!handler->deleteObjectSync(getFolderName(), id)) {
        traceError("CArchiveBasedDeviceNodeFactory::removeEntry: " + name + " failed");
    }
    dropChild(entry);
    return store();
}

}  // namespace PLA
