// The children of one folder of a folder-based device: the files and sub-folders of a folder below the data directory, with their side-file properties.
#pragma once

#include "SDDI/CCountedParamSet.h"
#include "PCC/IChildNodeFactory.h"

#include <cstdint>
#include <string>

namespace PCC {
class IChildNodeValidator;
}

namespace PLA {

class CFolderBasedDevice;

// A folder is scanned on the first listing and again after `clear` and
// after every create or remove that changed the disk. Sub-folders become
// folders (with their properties from ".folder.meta") when the sub-folder
// flag is set; files the file filter takes become entries with the
// properties of their ".meta" side file (`FolderSideFiles`). Entries that do
// not match the property filter are dropped; folders always pass. Names
// that are not one name of the folder and links leading out of the device's
// folder are not listed (Warning line).
class CFolderBasedNodeFactory : public PCC::IChildNodeFactory {
public:
    // `folderPath` lies below the data directory ("Personal"); `fileFilter`
    // (not owned) may be null, then every file is an entry.
    CFolderBasedNodeFactory(CFolderBasedDevice* device, std::string folderPath,
                            SDDI::CCountedParamSetRef propertyFilter, const PCC::IChildNodeValidator* fileFilter,
                            bool listSubFolders);
    ~CFolderBasedNodeFactory() override;

    // The previews and ".inf" data of a design entry (44, 79 or all).
    void loadProperty(const PCC::CCatalogNode& node, PARI::IParameterSet& properties, std::int32_t propertyId) override;
    // A new object id of the class named like this folder and the next node
    // index join `properties`; all of them are written to the entry's side
    // file before the entry is listed. None (an Error line) when the class
    // gives no id or the side file cannot be written.
    PCC::CCatalogEntryRef createEntry(const std::string& name, const PARI::IParameterSet* properties) override;
    // An entry node only: the file comes with the first writer.
    PCC::CCatalogEntryRef createEntry(const std::string& name) override;
    PCC::CCatalogFolderRef createFolder(const std::string& name) override;
    const Children& getChildren() override;
    void clear() override;
    // True once the entry's file is gone; its side file goes too unless
    // another entry of the folder shares it.
    bool removeEntry(const std::string& name) override;
    // Only an empty folder is removed.
    bool removeFolder(const std::string& name) override;
    void setFolder(PCC::CCatalogFolder* folder) override { m_folder = folder; }
    bool store() override { return true; }

    // The largest `VXK_CATALOG_NODE_INDEX` of the listed children plus 1.
    std::int32_t nextNodeIndex();
    // Writes `properties` as the side file of `entryName` and commits it;
    // false (an Error line) when it did not reach the disk.
    bool writeMetaProperties(const std::string& entryName, const PARI::IParameterSet& properties);
    const std::string& getFolderPath() const { return m_folderPath; }
    // The path of a child of this folder, as the file access takes it.
    std::string pathOf(const std::string& name) const { return m_folderPath + "\\" + name; }

private:
    void scan();
    void releaseAll();
    void filterChildren();
    CFolderBasedNodeFactory* makeChildFactory(const std::string& name) const;
    static void readMetaProperties(PCC::CCatalogNode& node, const std::string& path);

    bool m_listSubFolders{true};
    std::string m_folderPath;
    bool m_relist{true};
    Children m_scanned;
    Children m_visible;
    SDDI::CCountedParamSetRef m_propertyFilter;
    CFolderBasedDevice* m_device{nullptr};
    const PCC::IChildNodeValidator* m_fileFilter{nullptr};
    PCC::CCatalogFolder* m_folder{nullptr};
};

}  // namespace PLA
