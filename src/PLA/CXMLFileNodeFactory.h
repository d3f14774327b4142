// The children of a folder of an XML-file device: the members of the ZIP archive named after the folder.
#pragma once

#include "SDDI/CCountedParamSet.h"
#include "PCC/IChildNodeFactory.h"
#include "SERI/IFileContainer.h"
#include "MMU/CGenericRcPtr.h"

#include <string>

namespace PLA {

// The archive is the last component of the path followed by ".zip"
// ("Practical" -> "Practical.zip"). Designs (".exp", ".dst") are entries of
// their own name with the colours of the ".inf" file beside the archive's
// folder (`path`\name.inf); every other member is the entry "archive|member",
// with the properties of its "MetaParams" element. Members whose names are
// not one name (".." or a folder in them) are not listed (Error line). The
// archive is read on the first listing and after `clear` or a removal; the
// factory changes nothing in it.
class CXMLFileNodeFactory : public PCC::IChildNodeFactory {
public:
    CXMLFileNodeFactory(std::string path, SDDI::CCountedParamSetRef propertyFilter);
    ~CXMLFileNodeFactory() override;

    // The properties are not used (an Info line says so).
    PCC::CCatalogEntryRef createEntry(const std::string& name, const PARI::IParameterSet* properties) override;
    // An entry node that is not listed: the next listing comes from the archive.
    PCC::CCatalogEntryRef createEntry(const std::string& name) override;
    // None: the archive holds no folders of ours.
    PCC::CCatalogFolderRef createFolder(const std::string& name) override;
    const Children& getChildren() override;
    void clear() override;
    // Deletes the file `path`\name.
    bool removeEntry(const std::string& name) override;
    bool removeFolder(const std::string& name) override;
    void setFolder(PCC::CCatalogFolder* folder) override { m_folder = folder; }
    bool store() override { return true; }

    // The archive's file name for `path`.
    static std::string archiveNameOf(const std::string& path);

private:
    void scan();
    void releaseAll();
    void filterChildren();
    void addMember(const std::string& archiveName, const std::string& member);

    std::string m_path;
    bool m_relist{true};
    MMU::CRcPtr<SERI::IFileContainer> m_archive;
    Children m_scanned;
    Children m_visible;
    SDDI::CCountedParamSetRef m_propertyFilter;
    PCC::CCatalogFolder* m_folder{nullptr};
};

}  // namespace PLA
