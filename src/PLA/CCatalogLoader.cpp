/*
 * Turns the stored class catalog, from XML text or from the object archive, into a sorted list of
 * class descriptions. readCatalog tries its sources in a fixed order, each through a loader over
 * the same list; the loader is both the object being read and the factory for its elements. A
 * failed attempt leaves the list empty, so the next source does not add to leftovers.
 */
#include "PLA/CCatalogLoader.h"

#include "PLA/CClassClass.h"
#include "PLA/CZIPClassClass.h"
#include "FSAI/IAbstractFactory.h"
#include "SERI/CComplexCollection.h"
#include "SERI/CTextFileInput.h"
#include "SERI/ISerContext.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

#include <cstring>

namespace PLA {

CCatalogLoader::CCatalogLoader(ClassList& classes) : m_classes(&classes)
{
}

void CCatalogLoader::describe(SERI::ISerContext& context)
{
    context.streamCollection(SERI::CComplexCollection(kClassName, *m_classes, this));
}

SERI::IInputStreamer& CCatalogLoader::read(SERI::IInputStreamer& in)
{
    // A second read (an import that failed half-way, then the archive)
    // starts from an empty list again.
    m_classes->clear();
    SERI::IComplexType::read(in);
    IClassClass::sortByName(*m_classes);
    return in;
}

SERI::IComplexType* CCatalogLoader::create(const char* className)
{
    if (className == nullptr) {
        return nullptr;
    }
    if (std::strcmp(className, CClassClass::kClassName) == 0) {
        return new CClassClass();
    }
    if (std::strcmp(className, CZIPClassClass::kClassName) == 0) {
        return new CZIPClassClass();
    }
    return nullptr;
}

bool CCatalogLoader::readCatalogText(ClassList& classes, const std::string& fileName)
{
    CCatalogLoader loader(classes);
    SERI::CTextFileInput input(fileName, "v:\\", SERI::kFormatXml, false);
    if (input.isGood()) {
        input.streamComplexType(loader);
        // The state is tested again after streaming, because a file that opens can still prove
        // unreadable further on.
        if (input.isGood()) {
            return true;
        }
    }
    // Nothing of a half-read file stays.
    classes.clear();
    TCSI::trace(TCSI::Channel::PLA, TCSI::kError, TCSI::kDefault,
                "CCatalogLoader: the class catalog in " + fileName + " could not be read");
    return false;
}

CCatalogLoader::Source CCatalogLoader::readCatalog(ClassList& classes, FSAI::IArchiveAccess* archive,
                                                   const std::string& importFile)
{
    FSAI::IAbstractFactory* access = FSAI::getFileAccessFactory();
    // An import file that exists but cannot be read does not end the search; the archive is tried
    // next.
    if (access != nullptr && access->exists(importFile) && readCatalogText(classes, importFile)) {
        return Source::kImportFile;
    }
    CCatalogLoader loader(classes);
    // The class list is not there yet, so the catalog's own class is described by hand: class id
    // 1, object 1. Calling loadObject rather than load keeps this step from looking for an import
    // file.
    CClassClass catalogClass(nullptr, kClassId, kClassName, "", "", "");
    catalogClass.setArchive(archive);
    if (archive != nullptr && catalogClass.loadObject(kObjectId, loader)) {
        return Source::kArchive;
    }
    classes.clear();
    if (access != nullptr && access->exists(kSourceFileName) && readCatalogText(classes, kSourceFileName)) {
        return Source::kKeptSource;
    }
    return Source::kNone;
}

}  // namespace PLA
