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
    CStorageHandler::setImportPrefix(getVersionInfo().getShortText());
    CCatalogLoader loader(m_classes);
    CClassClass catalogClass(nullptr, CCatalogLoader::kClassId, CCatalogLoader::kClassName,
                             CStorageHandler::kCatalogArchiveName, CStorageHandler::getImportPrefix(),
                             CStorageHandler::kImportExtension);
    catalogClass.setArchive(m_archive.get());
    SERI::IComplexType* object = &loader;
    if (!catalogClass.load(object, CCatalogLoader::kObjectId, &loader, {})) {
        // Nothing of a half-read import file stays.
        m_classes.clear();
    }
}

IClassClass* CClassCatalog::findClass(const std::string& name) const
{
    return IClassClass::findClassIn(m_classes, name);
}

}  // namespace PLA
