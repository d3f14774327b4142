// The serialisable form of the class catalog: the object "CLASS_CATALOG" that holds every class description.
#pragma once

#include "PLA/IClassClass.h"
#include "SERI/IComplexTypeFactory.h"

#include <cstdint>
#include <string>

namespace PLA {

// Object 1 of class 1 in "ClassCatalog.oba", or imported from its XML file.
// One collection attribute "CLASS_CATALOG" over the class list, each element
// a class description written with its class name. As the factory of the
// elements it creates "CClassClass" and "CZIPClassClass"; elements of other
// classes are dropped while the list is read. Reading replaces the list and
// sorts it by name.
class CCatalogLoader : public SERI::IComplexType, public SERI::IComplexTypeFactory {
public:
    static constexpr const char* kClassName = "CLASS_CATALOG";
    static constexpr std::uint16_t kClassId = 1;
    static constexpr std::uint16_t kObjectId = 1;
    // The catalog's import file, kept once the storage handler has read it:
    // a catalog that cannot be read from its archive is read from it again.
    static constexpr const char* kSourceFileName = "ClassCatalogSource.xml";

    // Where `readCatalog` found the catalog.
    enum class Source { kNone, kImportFile, kArchive, kKeptSource };

    // Over `classes` (not owned).
    explicit CCatalogLoader(ClassList& classes);

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    SERI::IInputStreamer& read(SERI::IInputStreamer& in) override;
    std::uint16_t getObjectId() const override { return m_objectId; }
    void setObjectId(std::uint16_t objectId) override { m_objectId = objectId; }

    SERI::IComplexType* create(const char* className) override;

    // Reads the catalog into `classes`: from `importFile` when that exists
    // (a new catalog), else from object 1 of class 1 in `archive`, else from
    // the kept source. Changes no file. A catalog found nowhere leaves the
    // list empty.
    static Source readCatalog(ClassList& classes, FSAI::IArchiveAccess* archive, const std::string& importFile);
    // Reads the catalog from the XML file `fileName` (below the data
    // directory); false, the list empty and an Error line, when it cannot.
    static bool readCatalogText(ClassList& classes, const std::string& fileName);

private:
    ClassList* m_classes{nullptr};
    std::uint16_t m_objectId{kObjectId};
};

}  // namespace PLA
