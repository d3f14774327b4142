// A read-only copy of the class catalog for looking class descriptions up by name.
#pragma once

#include "PLA/IClassClass.h"
#include "BTI/CVersionInfo.h"

#include <memory>
#include <string>

namespace PLA {

// Loaded at construction as `CCatalogLoader::readCatalog` finds it: the
// catalog's import file when that exists ("SimulatorVelmoraQ71_V38.01.40_1.xml":
// the version text, "_", the object id and ".xml"), else "ClassCatalog.oba",
// else the kept source. A missing catalog leaves it empty. Used on the
// creating thread only; it never writes (the storage handler imports).
class CClassCatalog {
public:
    CClassCatalog();
    virtual ~CClassCatalog();

    CClassCatalog(const CClassCatalog&) = delete;
    CClassCatalog& operator=(const CClassCatalog&) = delete;

    // Sets the storage handler's import prefix, then reads the catalog.
    virtual void load();
    // The description of `name` in any case; null when there is none.
    IClassClass* findClass(const std::string& name) const;

    // The program's version record: "SimulatorVelmoraQ71_V38.01.40".
    static const BTI::CVersionInfo& getVersionInfo();

private:
    std::unique_ptr<FSAI::IArchiveAccess> m_archive;
    ClassList m_classes;
};

}  // namespace PLA
