// The node factory of a file-based device's folder: an entry's content is a file in the folder the catalog names.
#pragma once

#include "PLA/CInternalCatalogNodeFactory.h"

namespace PLA {

// An entry's file lies at the device path, "\", the entry's parent path (the
// names of its folders, root first), "\" and its name; its folder is made on
// the disk with the catalog folder. Removing or renaming an entry removes or
// renames its file there.
class CFileBasedDeviceNodeFactory : public CInternalCatalogNodeFactory {
public:
    using CInternalCatalogNodeFactory::CInternalCatalogNodeFactory;

    // None when the list did not load or the name is listed.
    PCC::CCatalogEntryRef createEntry(const std::string& name, const PARI::IParameterSet* properties) override;
    PCC::CCatalogEntryRef createEntry(const std::string& name) override;
    // Also makes the folder on the disk; none when that fails.
    PCC::CCatalogFolderRef createFolder(const std::string& name) override;
    // The entry leaves the catalog even when its file could not be deleted
    // (an Error line); the answer is whether the list was stored.
    bool removeEntry(const std::string& name) override;
    // Renames the file, then the entry; false when the file access refuses.
    bool renameEntry(PCC::CCatalogEntry& entry, const std::string& newName) override;
    CInternalCatalogNodeFactory* createChildFactory(const SDDI::CCountedParamSetRef& propertyFilter,
                                                    CInternalStorage* device) override;

    // The path below the data directory of a node's file or folder.
    static std::string pathOf(const std::string& devicePath, const PCC::CCatalogNode& node);
    // The path of a child `name` of this factory's folder.
    std::string childPath(const std::string& name) const;

protected:
    // Every entry's size: its file's.
    void sizeLoadedChildren() override;
    // The devices' folders, then the folder on the disk: its files become
    // entries, its other sub-folders folders with new ids (whose lists are
    // rebuilt from the disk when they are first read). Names beginning with
    // "." and the temporaries of interrupted writes are left out.
    std::string rebuildChildren() override;

private:
    // The folder on the disk whose files this factory lists.
    std::string folderPath() const;
};

}  // namespace PLA
