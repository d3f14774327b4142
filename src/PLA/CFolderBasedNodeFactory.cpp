#include "PLA/CFolderBasedNodeFactory.h"

#include "SDDI/SystemFileGuard.h"
#include "PLA/CFolderBasedDevice.h"
#include "PLA/CStorageHandler.h"
#include "PLA/FolderSideFiles.h"
#include "SDDI/CatalogServices.h"
#include "PCC/CCatalogEntry.h"
#include "PCC/CCatalogFolder.h"
#include "PCC/IChildNodeValidator.h"
#include "PARI/CReadParamSet.h"
#include "PARI/CVariant.h"
#include "SERI/CComplexAttribute.h"
#include "SERI/CTextFileInput.h"
#include "SERI/CTextFileOutput.h"
#include "SERI/FileFormat.h"
#include "FSAI/IAbstractFactory.h"
#include "TCSI/Assert.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

#include <utility>
#include <vector>

namespace PLA {

namespace {

constexpr const char* kCFolderBasedNodeFactorySource = "CFolderBasedNodeFactory";
constexpr std::int32_t kPropertyObjectIdFolderBasedNodeFactory = 45;
constexpr const char* kPropertiesAttribute = "Properties";

void traceFolderBasedNodeFactory(std::int32_t level, const std::string& text)
{
    TCSI::trace(TCSI::Channel::PLA, level, TCSI::kDefault, std::string(kCFolderBasedNodeFactorySource) + ": " + text);
}

PARI::CParameterRef longParameter(std::int32_t id, std::int32_t value)
{
    return PARI::CParameterRef(new PARI::CParameter(static_cast<std::uint16_t>(id), new PARI::CVariant(value)));
}

}  // namespace

CFolderBasedNodeFactory::CFolderBasedNodeFactory(CFolderBasedDevice* device, std::string folderPath,
                                                 SDDI::CCountedParamSetRef propertyFilter,
                                                 const PCC::IChildNodeValidator* fileFilter, bool listSubFolders)
    : m_listSubFolders(listSubFolders),
      m_folderPath(std::move(folderPath)),
      m_propertyFilter(std::move(propertyFilter)),
      m_device(device),
      m_fileFilter(fileFilter)
{
}

CFolderBasedNodeFactory::~CFolderBasedNodeFactory()
{
    releaseAll();
}

void CFolderBasedNodeFactory::releaseAll()
{
    Children released;
    released.swap(m_visible);
    released.insert(released.end(), m_scanned.begin(), m_scanned.end());
    m_scanned.clear();
    for (PCC::CCatalogNode* node : released) {
        node->release();
    }
}

void CFolderBasedNodeFactory::filterChildren()
{
    for (PCC::CCatalogNode* node : m_scanned) {
        if (!m_propertyFilter.isNull() && node->isEntry() && !node->matchesProperties(*m_propertyFilter)) {
            node->release();
            continue;
        }
        m_visible.push_back(node);
    }
    m_scanned.clear();
}

CFolderBasedNodeFactory* CFolderBasedNodeFactory::makeChildFactory(const std::string& name) const
{
    return new CFolderBasedNodeFactory(m_device, pathOf(name), m_propertyFilter, m_fileFilter, true);
}

void CFolderBasedNodeFactory::readMetaProperties(PCC::CCatalogNode& node, const std::string& path)
{
    FSAI::IAbstractFactory* access = FSAI::getFileAccessFactory();
    if (path.empty() || access == nullptr || !access->exists(path)) {
        return;
    }
    SERI::CTextFileInput input(path, SERI::kFormatBinary);
    if (!input.isGood()) {
        return;
    }
    PARI::CReadParamSet read;
    SERI::CComplexAttribute attribute(kPropertiesAttribute, read);
    input.readComplexAttribute(attribute);
    if (input.getState() != SERI::kStateGood) {
        // A damaged side file adds nothing; the entry is listed all the same.
        traceFolderBasedNodeFactory(TCSI::kError, "the side file " + path + " is damaged, its properties are not read");
        return;
    }
    for (const auto& [id, parameter] : read.getParameters()) {
        if (VXK_CHECK(parameter != nullptr, kCFolderBasedNodeFactorySource, 115)) {
            node.setProperty(PARI::CParameterRef(parameter->clone()));
        }
    }
}

bool CFolderBasedNodeFactory::writeMetaProperties(const std::string& entryName, const PARI::IParameterSet& properties)
{
    const std::string path = FolderSideFiles::makeMetaPath(m_folderPath, entryName);
    if (path.empty()) {
        traceFolderBasedNodeFactory(TCSI::kError, "no side file for the name \"" + entryName + "\"");
        return false;
    }
    PARI::CReadParamSet copy(properties);
    SERI::CTextFileOutput output(path, SERI::kFormatBinary);
    bool written = false;
    if (output.isGood()) {
        SERI::CComplexAttribute attribute(kPropertiesAttribute, copy);
        output.writeComplexAttribute(attribute);
        written = output.getState() == SERI::kStateGood && output.commit();
    }
    if (!written) {
        traceFolderBasedNodeFactory(TCSI::kError, "writing the side file " + path + " failed");
    }
    return written;
}

void CFolderBasedNodeFactory::scan()
{
    FSAI::IAbstractFactory* access = FSAI::getFileAccessFactory();
    const FSAI::CFileEnumeratorRef enumerator =
        access == nullptr ? FSAI::CFileEnumeratorRef() : access->createFileEnumerator(m_folderPath);
    if (enumerator.get() == nullptr) {
        return;
    }
    releaseAll();
    const std::string deviceFolder = m_device != nullptr ? m_device->getFolderPath() : m_folderPath;
    while (enumerator->hasNext()) {
        const FSAI::CFileEntry item = enumerator->next();
        if (item.name == "." || item.name == "..") {
            continue;
        }
        if (!SDDI::isPlainNodeName(item.name)) {
            traceFolderBasedNodeFactory(TCSI::kWarning,
                                        "not listed, the name would name another path: " + pathOf(item.name));
            continue;
        }
        if (item.isLink() && !access->liesWithin(pathOf(item.name), deviceFolder)) {
            traceFolderBasedNodeFactory(TCSI::kWarning,
                                        "not listed, the link leads out of " + deviceFolder + ": " + pathOf(item.name));
            continue;
        }
        if (item.isFolder()) {
            if (!m_listSubFolders) {
                continue;
            }
            auto* folder = new PCC::CCatalogFolder(item.name, m_folder, makeChildFactory(item.name));
            folder->addRef();
            readMetaProperties(*folder,
                               FolderSideFiles::makeChildPath(pathOf(item.name), FolderSideFiles::kFolderMetaName));
            m_scanned.push_back(folder);
            filterChildren();
            continue;
        }
        if (m_fileFilter != nullptr && !m_fileFilter->isValid(item.name, m_folder)) {
            continue;
        }
        auto* entry = new PCC::CCatalogEntry(item.name, m_folder);
        entry->addRef();
        entry->setSize(static_cast<std::int32_t>(item.size));
        readMetaProperties(*entry, FolderSideFiles::makeMetaPath(m_folderPath, item.name));
        m_scanned.push_back(entry);
        filterChildren();
    }
    filterChildren();
    m_relist = false;
}

const PCC::IChildNodeFactory::Children& CFolderBasedNodeFactory::getChildren()
{
    BTI::CMutexGuard guard(getLock());
    if (m_relist) {
        scan();
    }
    return m_visible;
}

void CFolderBasedNodeFactory::clear()
{
    BTI::CMutexGuard guard(getLock());
    releaseAll();
    m_relist = true;
}

std::int32_t CFolderBasedNodeFactory::nextNodeIndex()
{
    BTI::CMutexGuard guard(getLock());
    return FolderSideFiles::nextNodeIndex(getChildren());
}

void CFolderBasedNodeFactory::loadProperty(const PCC::CCatalogNode& node, PARI::IParameterSet& properties,
                                           std::int32_t propertyId)
{
    if (propertyId != PCC::kPropertyThumbnail && propertyId != PCC::kPropertyColorInformation &&
        propertyId != PCC::kAllProperties) {
        return;
    }
    const std::string name = &node == m_folder ? std::string(".folder") : node.getNodeName();
    SDDI::loadSideFileProperties(name, m_folderPath, &properties);
}

PCC::CCatalogEntryRef CFolderBasedNodeFactory::createEntry(const std::string& name,
                                                           const PARI::IParameterSet* properties)
{
    BTI::CMutexGuard guard(getLock());
    if (!VXK_CHECK(m_folder != nullptr && m_device != nullptr, kCFolderBasedNodeFactorySource, 214)) {
        return {};
    }
    // An entry the listing would not show could never be found again.
    if (m_fileFilter != nullptr && !m_fileFilter->isValid(name, m_folder)) {
        traceFolderBasedNodeFactory(TCSI::kError, "createEntry " + name + " refused, the device takes no such file");
        return {};
    }
    CStorageHandler* handler = m_device->getStorageHandler();
    const std::string& className = m_folder->getNodeName();
    const std::uint16_t objectId = handler != nullptr ? handler->assignNewObjectId(className) : 0;
    if (objectId == 0) {
        traceFolderBasedNodeFactory(TCSI::kError,
                                    "createEntry " + name + " refused, the class " + className + " gives no object id");
        return {};
    }
    SDDI::CCountedParamSetRef all(new SDDI::CCountedParamSet());
    if (properties != nullptr) {
        all->assign(*properties);
    }
    all->add(longParameter(kPropertyObjectIdFolderBasedNodeFactory, objectId));
    all->add(longParameter(PCC::kPropertyIndex, nextNodeIndex()));
    if (!writeMetaProperties(name, *all)) {
        return {};
    }
    const PCC::CCatalogEntryRef entry = createEntry(name);
    if (entry.isNull()) {
        return entry;
    }
    for (const auto& [id, parameter] : all->getParameters()) {
        if (VXK_CHECK(parameter != nullptr, kCFolderBasedNodeFactorySource, 237)) {
            entry->setProperty(PARI::CParameterRef(parameter->clone()));
        }
    }
    return entry;
}

PCC::CCatalogEntryRef CFolderBasedNodeFactory::createEntry(const std::string& name)
{
    BTI::CMutexGuard guard(getLock());
    auto* entry = new PCC::CCatalogEntry(name, m_folder);
    entry->addRef();
    m_scanned.push_back(entry);
    filterChildren();
    return PCC::CCatalogEntryRef(entry);
}

PCC::CCatalogFolderRef CFolderBasedNodeFactory::createFolder(const std::string& name)
{
    BTI::CMutexGuard guard(getLock());
    FSAI::IAbstractFactory* access = FSAI::getFileAccessFactory();
    m_relist = access != nullptr && access->createDirectory(pathOf(name));
    if (!m_relist) {
        return {};
    }
    auto* folder = new PCC::CCatalogFolder(name, m_folder, makeChildFactory(name));
    folder->addRef();
    m_scanned.push_back(folder);
    filterChildren();
    return PCC::CCatalogFolderRef(folder);
}

bool CFolderBasedNodeFactory::removeEntry(const std::string& name)
{
    BTI::CMutexGuard guard(getLock());
    FSAI::IAbstractFactory* access = FSAI::getFileAccessFactory();
    const std::string metaPath = FolderSideFiles::makeMetaPath(m_folderPath, name);
    bool shared = false;
    for (const PCC::CCatalogNode* child : getChildren()) {
        shared = shared || (child->isEntry() && child->getNodeName() != name &&
                            FolderSideFiles::makeMetaPath(m_folderPath, child->getNodeName()) == metaPath);
    }
    const bool removed = access != nullptr && !SDDI::refuseSystemFile(pathOf(name), "Deleting the file") &&
                         access->deleteFile(pathOf(name));
    if (removed && !metaPath.empty() && !shared && access->exists(metaPath) && !access->deleteFile(metaPath)) {
        traceFolderBasedNodeFactory(TCSI::kError, "removing the side file " + metaPath + " failed");
    }
    m_relist = removed;
    return removed;
}

bool CFolderBasedNodeFactory::removeFolder(const std::string& name)
{
    BTI::CMutexGuard guard(getLock());
    FSAI::IAbstractFactory* access = FSAI::getFileAccessFactory();
    m_relist = access != nullptr && access->removeDirectory(pathOf(name));
    return m_relist;
}

}  // namespace PLA
