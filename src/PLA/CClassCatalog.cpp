/*
 * Fills a private class list at construction and answers name lookups from it; load() can be
 * called again to read it anew.
 */
#include "PLA/CClassCatalog.h"

#include "PLA/CCatalogLoader.h"
#include "PLA/CClassClass.h"
#include "PLA/CStorageHandler.h"

namespace PLA {

CClassCatalog::CClassCatalog()
    : m_archive(FSAI::IArchiveAccess::createArchive(FSAI::IArchiveAccess::kObjectArchiveFile,
                                                    CStorageHandler::kCatalogArchiveName))
{
    load();
}

CClassCatalog::~CClassCatalog() = default;

const BTI::CVersionInfo& CClassCatalog::getVersionInfo()
{
    return BTI::programVersion();
}

void CClassCatalog::load()
{
    // The prefix must be set first, since getImportPrefix() supplies the start of the import
    // file's name in the next statement.
    CStorageHandler::setImportPrefix(getVersionInfo().getShortText());
    CCatalogLoader::readCatalog(m_classes, m_archive.get(),
                                CStorageHandler::getImportPrefix() + "1" + CStorageHandler::kImportExtension);
}

IClassClass* CClassCatalog::findClass(const std::string& name) const
{
    return IClassClass::findClassIn(m_classes, name);
}

}  // namespace PLA
