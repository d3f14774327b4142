// The children of one folder of a folder device: read from the folder below the data directory when the tree asks.
#pragma once

#include "SDD/CFSFileFilter.h"
#include "SDDI/CCountedParamSet.h"
#include "PCC/IChildNodeFactory.h"

#include <memory>
#include <string>

namespace SDDWin32 {

// Folders become folder nodes (with a factory of their own), files the
// filter accepts entries; ".exp" and ".dst" entries get their ".inf" side
// file as property 79. With a property filter only matching entries stay.
// The reload flag is set at first and by every successful delete and every
// clear, and cleared by a failed delete; while it is set, every listing reads
// the folder again. Names holding "\" or ":" (they would name another path
// on the machine) and links leading out of the device's folder are left out
// with a Warning line.
class CWin32FsNodeFactory : public PCC::IChildNodeFactory {
public:
    // `folderPath` and `deviceFolder` are paths of the data directory ("PC_CARD\Backup").
    CWin32FsNodeFactory(std::string folderPath, std::string deviceFolder, SDDI::CCountedParamSetRef propertyFilter,
                        std::shared_ptr<const SDD::CFSFileFilter> filter);
    ~CWin32FsNodeFactory() override;

    // The properties are not stored (an Info line says so).
    PCC::CCatalogEntryRef createEntry(const std::string& name, const PARI::IParameterSet* properties) override;
    // An entry node only: the file comes with the first writer.
    PCC::CCatalogEntryRef createEntry(const std::string& name) override;
    PCC::CCatalogFolderRef createFolder(const std::string& name) override;
    const Children& getChildren() override;
    bool isFileSystemFolder() const override { return true; }
    void clear() override;
    bool removeEntry(const std::string& name) override;
    bool removeFolder(const std::string& name) override;
    void setFolder(PCC::CCatalogFolder* folder) override { m_folder = folder; }
    bool store() override { return true; }

    const std::string& getFolderPath() const { return m_folderPath; }
    // The path of a child of this folder.
    std::string pathOf(const std::string& name) const { return m_folderPath + "\\" + name; }

private:
    void load();
    void releaseAll();
    PCC::CCatalogFolder* makeFolderNode(const std::string& name);

    std::string m_folderPath;
    std::string m_deviceFolder;
    bool m_reload{true};
    SDDI::CCountedParamSetRef m_propertyFilter;
    std::shared_ptr<const SDD::CFSFileFilter> m_filter;
    PCC::CCatalogFolder* m_folder{nullptr};
    Children m_newNodes;
    Children m_children;
};

}  // namespace SDDWin32
