// The node factory of an archive-based device's folder: an entry's content is one object of the class named like its folder.
#pragma once

#include "PLA/CInternalCatalogNodeFactory.h"

namespace PLA {

// A new entry gets a new object id of the folder's class (stored in
// `VXK_PERSISTENT_OBJECT_ID`), made durable by storing the class catalog
// before the entry is listed; removing an entry deletes its object.
class CArchiveBasedDeviceNodeFactory : public CInternalCatalogNodeFactory {
public:
    using CInternalCatalogNodeFactory::CInternalCatalogNodeFactory;

    // None when the list did not load, the name is listed or no id can be given.
    PCC::CCatalogEntryRef createEntry(const std::string& name, const PARI::IParameterSet* properties) override;
    PCC::CCatalogEntryRef createEntry(const std::string& name) override;
    // Answers whether the list was stored; false for an entry without an
    // object id (nothing is removed).
    bool removeEntry(const std::string& name) override;
    CInternalCatalogNodeFactory* createChildFactory(const SDDI::CCountedParamSetRef& propertyFilter,
                                                    CInternalStorage* device) override;

protected:
    // Every entry's size: the count of its stored bytes.
    void sizeLoadedChildren() override;
    // The devices' folders; else, for a folder, every object of the class
    // named like it (in its archive, or still in its import file), each an
    // entry named like its import file ("Utility31.xml").
    std::string rebuildChildren() override;
};

}  // namespace PLA
