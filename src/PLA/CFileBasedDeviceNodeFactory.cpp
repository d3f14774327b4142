/*
 * Keeps the child list of one catalog folder in step with the directory that holds its files. Disk
 * paths are all built by joining the device path, the node's parent path and a name, so a node's
 * place in the tree decides where its file lies. Creating and removing take the lock, load the
 * list for the change, check the name and then alter list and disk before the catalog is stored.
 * When a list has to be rebuilt, the directory supplies the children that the base class did not
 * find.
 */
#include "PLA/CFileBasedDeviceNodeFactory.h"

#include "SDDI/SystemFileGuard.h"
#include "PLA/CInternalStorage.h"
#include "PCC/CCatalogEntry.h"
#include "PCC/CCatalogFolder.h"
#include "FSAI/IAbstractFactory.h"
#include "FSAI/InterruptedWrites.h"
#include "PARI/CReadParamSet.h"
#include "PARI/CVariant.h"
#include "TCSI/Assert.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

#include <map>

namespace PLA {

namespace {

constexpr const char* kCFileBasedDeviceNodeFactorySource = "CFileBasedDeviceNodeFactory";

void traceErrorFileBasedDeviceNodeFactory(const std::string& text)
{
    TCSI::trace(TCSI::Channel::PLA, TCSI::kError, TCSI::kDefault, text);
}

// `head` and `tail` joined by "\", an empty part left out.
std::string join(const std::string& head, const std::string& tail)
{
    // Leaving out empty parts avoids a leading or trailing separator: "D", "F" and "a" give
    // "D\F\a", and with an empty device path the result is "F\a".
    if (head.empty()) {
        return tail;
    }
    return tail.empty() ? head : head + "\\" + tail;
}

}  // namespace

// Subfolders get a factory of this same type, so their children map to disk paths too and the cast
// in `CFileBasedDevice::deleteFolder` succeeds at every depth. The caller takes over the new
// object.
CInternalCatalogNodeFactory* CFileBasedDeviceNodeFactory::createChildFactory(
    const SDDI::CCountedParamSetRef& propertyFilter, CInternalStorage* device)
{
    return new CFileBasedDeviceNodeFactory(propertyFilter, device);
}

std::string CFileBasedDeviceNodeFactory::pathOf(const std::string& devicePath, const PCC::CCatalogNode& node)
{
    std::string parentPath;
    node.getParentPath(parentPath);
    return join(join(devicePath, parentPath), node.getNodeName());
}

std::string CFileBasedDeviceNodeFactory::folderPath() const
{
    // The conditional yields a temporary string, and binding it to the const reference keeps it
    // alive to the end of the method.
    const std::string& devicePath = getDevice() != nullptr ? getDevice()->getDevicePath() : std::string();
    return getFolder() != nullptr ? pathOf(devicePath, *getFolder()) : devicePath;
}

std::string CFileBasedDeviceNodeFactory::childPath(const std::string& name) const
{
    return join(folderPath(), name);
}

void CFileBasedDeviceNodeFactory::sizeLoadedChildren()
{
    FSAI::IAbstractFactory* access = FSAI::getFileAccessFactory();
    if (access == nullptr) {
        return;
    }
    // The directory is read once into a map by name, and the children are then looked up in it,
    // instead of searching the disk for each child.
    std::map<std::string, std::uint32_t> sizes;
    const FSAI::CFileEnumeratorRef files = access->createFileEnumerator(folderPath());
    while (files.get() != nullptr && files->hasNext()) {
        const FSAI::CFileEntry file = files->next();
        if (!file.isFolder()) {
            sizes[file.name] = file.size;
        }
    }
    for (PCC::CCatalogNode* child : children()) {
        const auto size = sizes.find(child->getNodeName());
        // A child without a file of exactly its name keeps the size it had, and folders are never
        // given one.
        if (child->isEntry() && size != sizes.end()) {
            child->setSize(static_cast<std::int32_t>(size->second));
        }
    }
}

std::string CFileBasedDeviceNodeFactory::rebuildChildren()
{
    // The base class goes first, so children it recovers stay as they are and the directory scan
    // adds only names still absent from the list.
    const std::string layout = CInternalCatalogNodeFactory::rebuildChildren();
    FSAI::IAbstractFactory* access = FSAI::getFileAccessFactory();
    const std::string path = folderPath();
    const FSAI::CFileEnumeratorRef files =
        access != nullptr ? access->createFileEnumerator(path) : FSAI::CFileEnumeratorRef();
    // A folder that is there lists "." at least.
    if (files.get() == nullptr || !files->hasNext()) {
        return layout;
    }
    while (files->hasNext()) {
        const FSAI::CFileEntry file = files->next();
        // Skips "." and "..", other names with a leading dot, links, and files whose name marks a
        // write that was broken off; none of them may turn into catalog nodes.
        if (file.name.empty() || file.name.front() == '.' || file.isLink() || FSAI::isInterruptedWrite(file.name)) {
            continue;
        }
        if (file.isFolder()) {
            if (!hasListedFolder(file.name)) {
                addRebuiltFolder(file.name, 0);
            }
        } else if (findListed(file.name, true) == nullptr) {
            addChild(new PCC::CCatalogEntry(file.name, getFolder()));
        }
    }
    // The returned text names the sources used: with "X" from the base class and the path "D\F" it
    // reads "X and the folder D\F". An empty path is shown as ".".
    const std::string disk = "the folder " + (path.empty() ? std::string(".") : path);
    return layout.empty() ? disk : layout + " and " + disk;
}

PCC::CCatalogEntryRef CFileBasedDeviceNodeFactory::createEntry(const std::string& name)
{
    const PARI::CReadParamSet none;
    return createEntry(name, &none);
}

PCC::CCatalogEntryRef CFileBasedDeviceNodeFactory::createEntry(const std::string& name,
                                                               const PARI::IParameterSet* properties)
{
    BTI::CMutexGuard guard(getLock());
    // Entries and folders share one directory, so a name taken by either kind is refused. An empty
    // reference tells the caller that nothing was created.
    if (!loadForChange("createEntry", name) || findListed(name, true) != nullptr ||
        findListed(name, false) != nullptr) {
        return {};
    }
    auto* entry = new PCC::CCatalogEntry(name, getFolder());
    const PCC::CCatalogEntryRef held(entry);
    if (properties != nullptr) {
        // `nextParameter` moves the iterator on, which is why the loop has no increment and
        // `continue` cannot repeat the same parameter.
        for (auto it = properties->begin(); properties->isValid(it);) {
            PARI::CParameter* parameter = properties->nextParameter(it);
            if (!VXK_CHECK(parameter != nullptr, kCFileBasedDeviceNodeFactorySource, 70)) {
                continue;
            }
            if (parameter->getId() == PCC::kPropertyReadOnly) {
                // The read-only property becomes a flag of the entry and is not kept among its
                // properties; a parameter without a value counts as false.
                entry->setReadOnly(parameter->getValue() != nullptr && parameter->getValue()->getBool());
            } else {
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

PCC::CCatalogFolderRef CFileBasedDeviceNodeFactory::createFolder(const std::string& name)
{
    BTI::CMutexGuard guard(getLock());
    if (!loadForChange("createFolder", name) || findListed(name, true) != nullptr ||
        findListed(name, false) != nullptr) {
        return {};
    }
    FSAI::IAbstractFactory* access = FSAI::getFileAccessFactory();
    const std::string path = childPath(name);
    // The directory must be there before the catalog lists the folder, so a failure here leaves
    // the child list unchanged. A path that already exists is accepted, and the base class then
    // only adds the node.
    if (access == nullptr || (!access->exists(path) && !access->createDirectory(path))) {
        traceErrorFileBasedDeviceNodeFactory(std::string(kCFileBasedDeviceNodeFactorySource) + ": createFolder of " +
                                             name + " refused, the folder " + path + " could not be made");
        return {};
    }
    return CInternalCatalogNodeFactory::createFolder(name);
}

bool CFileBasedDeviceNodeFactory::removeEntry(const std::string& name)
{
    BTI::CMutexGuard guard(getLock());
    FSAI::IAbstractFactory* access = FSAI::getFileAccessFactory();
    if (!VXK_CHECK(access != nullptr, kCFileBasedDeviceNodeFactorySource, 110) || !loadForChange("removeEntry", name)) {
        return false;
    }
    if (PCC::CCatalogNode* entry = findListed(name, true)) {
        // Asked before the file or the list is touched, so a refused system file keeps both its
        // content and its catalog entry.
        if (SDDI::refuseSystemFile(childPath(name), "Deleting the file")) {
            return false;
        }
        // A file that cannot be deleted is only traced; the entry leaves the list all the same.
        if (!access->deleteFile(childPath(name))) {
            traceErrorFileBasedDeviceNodeFactory("CFileBasedDeviceNodeFactory::removeEntry: " + name + " failed");
        }
        dropChild(entry);
    }
    // Also reached when no entry has the name: the result is then simply that of storing the
    // catalog.
    return store();
}

bool CFileBasedDeviceNodeFactory::renameEntry(PCC::CCatalogEntry& entry, const std::string& newName)
{
    BTI::CMutexGuard guard(getLock());
    FSAI::IAbstractFactory* access = FSAI::getFileAccessFactory();
    // The file is renamed first, while the entry still has its old name to build the source path
    // from. If that fails, the entry keeps the old name and still matches its file.
    if (!VXK_CHECK(access != nullptr, kCFileBasedDeviceNodeFactorySource, 126) ||
        !access->renameFile(childPath(entry.getNodeName()), childPath(newName))) {
        return false;
    }
    entry.setNodeName(newName);
    return true;
}

}  // namespace PLA
