#include "PLA/CArchiveBasedDeviceNodeFactory.h"

#include "PLA/CClassClass.h"
#include "PLA/CInternalStorage.h"
#include "PLA/CRawObject.h"
#include "PLA/CStorageHandler.h"
#include "PCC/CCatalogEntry.h"
#include "PCC/CCatalogFolder.h"
#include "PARI/CReadParamSet.h"
#include "PARI/CVariant.h"
#include "TCSI/Assert.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"
#include "BTI/TextHelpers.h"
#include "FSAI/IAbstractFactory.h"

#include <algorithm>
#include <cctype>
#include <set>

namespace PLA {

namespace {

constexpr const char* kCArchiveBasedDeviceNodeFactorySource = "CArchiveBasedDeviceNodeFactory";
constexpr std::int32_t kPropertyObjectIdArchiveBasedDeviceNodeFactory = 45;
constexpr std::int32_t kPropertyClassName = 201;

std::string textOf(const PARI::CParameterRef& parameter)
{
    return parameter.isNull() || parameter->getValue() == nullptr ? std::string() : parameter->getValue()->getString();
}

// The object id of `name` when it is "<prefix><digits><ending>" in any case; 0 otherwise.
std::uint16_t idOfImportFile(const std::string& name, const std::string& prefix, const std::string& ending)
{
    if (name.size() <= prefix.size() + ending.size() || !BTI::equalsIgnoreCase(name.substr(0, prefix.size()), prefix) ||
        !BTI::equalsIgnoreCase(name.substr(name.size() - ending.size()), ending)) {
        return 0;
    }
    const std::string digits = name.substr(prefix.size(), name.size() - prefix.size() - ending.size());
    if (digits.empty() || digits.size() > 5 || !std::all_of(digits.begin(), digits.end(), [](char c) {
            return std::isdigit(static_cast<unsigned char>(c));
        })) {
        return 0;
    }
    const unsigned long id = std::stoul(digits);
    return id <= 0xFFFFU ? static_cast<std::uint16_t>(id) : 0;
}

void traceErrorArchiveBasedDeviceNodeFactory(const std::string& text)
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
        traceErrorArchiveBasedDeviceNodeFactory(std::string(kCArchiveBasedDeviceNodeFactorySource) +
                                                ": createEntry of " + name + " refused, no new object id of " +
                                                className);
        return {};
    }
    if (!handler->storeCatalog()) {
        return {};
    }
    auto* entry = new PCC::CCatalogEntry(name, getFolder());
    const PCC::CCatalogEntryRef held(entry);
    entry->setProperty(PARI::CParameterRef(new PARI::CParameter(kPropertyObjectIdArchiveBasedDeviceNodeFactory,
                                                                new PARI::CVariant(std::int32_t{objectId}))));
    if (properties != nullptr) {
        for (auto it = properties->begin(); properties->isValid(it);) {
            PARI::CParameter* parameter = properties->nextParameter(it);
            if (VXK_CHECK(parameter != nullptr, kCArchiveBasedDeviceNodeFactorySource, 80) &&
                parameter->getId() != kPropertyObjectIdArchiveBasedDeviceNodeFactory) {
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
    const PARI::CParameterRef objectId = entry->getProperty(kPropertyObjectIdArchiveBasedDeviceNodeFactory);
    if (objectId.isNull() || objectId->getValue() == nullptr) {
        return false;
    }
    const auto id = static_cast<std::uint16_t>(objectId->getValue()->getLong());
    if (!handler->deleteObjectSync(getFolderName(), id)) {
        traceErrorArchiveBasedDeviceNodeFactory("CArchiveBasedDeviceNodeFactory::removeEntry: " + name + " failed");
    }
    dropChild(entry);
    return store();
}

void CArchiveBasedDeviceNodeFactory::sizeLoadedChildren()
{
    CStorageHandler* handler = getStorageHandler();
    if (handler == nullptr) {
        return;
    }
    for (PCC::CCatalogNode* child : children()) {
        if (!child->isEntry()) {
            continue;
        }
        const PARI::CParameterRef objectId = child->getProperty(kPropertyObjectIdArchiveBasedDeviceNodeFactory);
        if (objectId.isNull() || objectId->getValue() == nullptr || child->getParentFolder() == nullptr) {
            continue;
        }
        std::string className = textOf(child->getProperty(kPropertyClassName));
        if (className.empty()) {
            className = child->getParentFolder()->getNodeName();
        }
        CRawObject measure(static_cast<std::uint16_t>(objectId->getValue()->getLong()));
        if (handler->loadObject(&measure, child->getNodeName(), className)) {
            child->setSize(static_cast<std::int32_t>(measure.getMeasuredSize()));
        }
    }
}

std::string CArchiveBasedDeviceNodeFactory::rebuildChildren()
{
    std::string source = CInternalCatalogNodeFactory::rebuildChildren();
    CStorageHandler* handler = getStorageHandler();
    if (!source.empty() || getFolder() == nullptr || handler == nullptr) {
        return source;
    }
    const std::string& className = getFolderName();
    const auto* description =
        dynamic_cast<const CClassClass*>(IClassClass::findClassIn(handler->getClasses(), className));
    PLAI::IStorageHandler::ObjectIds ids;
    if (description == nullptr || !handler->getObjIdsOfClass(className, ids)) {
        return {};
    }
    std::set<std::uint16_t> found(ids.begin(), ids.end());
    // Objects never loaded are still their shipped import files.
    FSAI::IAbstractFactory* access = FSAI::getFileAccessFactory();
    const FSAI::CFileEnumeratorRef files =
        access != nullptr ? access->createFileEnumerator("") : FSAI::CFileEnumeratorRef();
    while (files.get() != nullptr && files->hasNext()) {
        const FSAI::CFileEntry file = files->next();
        if (const std::uint16_t id = file.isFolder() ? 0
                                                     : idOfImportFile(file.name, description->getImportFileName(),
                                                                      description->getImportFileExt())) {
            found.insert(id);
        }
    }
    for (const std::uint16_t id : found) {
        auto* entry = new PCC::CCatalogEntry(
            description->getImportFileName() + std::to_string(id) + description->getImportFileExt(), getFolder());
        entry->setProperty(PARI::CParameterRef(new PARI::CParameter(kPropertyObjectIdArchiveBasedDeviceNodeFactory,
                                                                    new PARI::CVariant(std::int32_t{id}))));
        addChild(entry);
    }
    return "the objects of the class " + className + " in " + description->getArchiveName();
}

}  // namespace PLA
