// The node factory of an internal device's folder: the folder's children are one persistent child list, loaded on demand.
#pragma once

#include "PCC/IChildNodeFactory.h"
#include "SDDI/CCountedParamSet.h"
#include "SERI/IComplexTypeFactory.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace PLA {

class CChildNodeLoader;
class CInternalStorage;
class CStorageHandler;

// The list is loaded at the first use and again after every `clear` or
// `store`, so it is always seen in its stored form; loaded entries that do
// not match the property filter are dropped, the others numbered 1, 2, 3 in
// `VXK_CATALOG_NODE_INDEX`. A list the storage handler answers it cannot
// load (missing or damaged) is made again from what is stored beside it
// (`rebuildChildren`: the folders of the devices' layout, then what the kind
// finds) and stored, with one Warning naming it; the folder then works as
// before. A list that can neither be loaded nor rebuilt (or whose load was
// not answered) is reported ("Catalog <name> was not loaded", an Error line
// and the data-error reporter) and shows no children; a change of such a
// folder (create, remove, rename) is refused with an Error line and nothing
// is stored, so the stored bytes stay. Every operation takes the factory's
// lock.
class CInternalCatalogNodeFactory : public PCC::IChildNodeFactory, public SERI::IComplexTypeFactory {
public:
    // Receives the text of a child list that could not be loaded.
    using DataErrorReporter = std::function<void(const std::string&)>;

    CInternalCatalogNodeFactory(SDDI::CCountedParamSetRef propertyFilter, CInternalStorage* device);
    ~CInternalCatalogNodeFactory() override;

    PCC::CCatalogFolderRef createFolder(const std::string& name) override;
    const Children& getChildren() override;
    void clear() override;
    bool removeFolder(const std::string& name) override;
    void setFolder(PCC::CCatalogFolder* folder) override { m_folder = folder; }
    bool store() override;

    // SERI::IComplexTypeFactory: "CatalogFolder" and "CatalogEntry" nodes
    // in the factory's folder, without a reference.
    SERI::IComplexType* create(const char* className) override;

    // A new factory of the derived kind for a sub-folder.
    virtual CInternalCatalogNodeFactory* createChildFactory(const SDDI::CCountedParamSetRef& propertyFilter,
                                                            CInternalStorage* device) = 0;

    // Loads the list afresh; false when it could not be loaded.
    bool loadChildren();
    // Loads the list, then looks for a child of exactly that name.
    bool hasChild(const std::string& name);
    // Appends `node` with one reference.
    void addChild(PCC::CCatalogNode* node);
    bool deleteChildList(std::uint16_t objectId);
    const std::string& getFolderName() const;
    CStorageHandler* getStorageHandler() const;
    CInternalStorage* getDevice() const { return m_device; }
    PCC::CCatalogFolder* getFolder() const { return m_folder; }
    // The id of this folder's child list (the root list id for a root factory).
    std::uint16_t getListId() const;

    // Whoever raises the data errors of the system installs it (null: none).
    static void setDataErrorReporter(DataErrorReporter reporter);

protected:
    // Loads the list for a change (rebuilding a lost one); false (with an
    // Error line naming the change) when it could not be loaded.
    bool loadForChange(const char* change, const std::string& name);
    // After a list was loaded and filtered: the kinds set their entries' sizes.
    virtual void sizeLoadedChildren() {}
    // Fills the empty list again after it was lost, one reference per node
    // (`addChild`); answers what it was made from, empty when nothing could
    // be. Here: the folders of the devices whose catalogs lie in this list.
    virtual std::string rebuildChildren();
    // A folder of a rebuilt list, appended; `listId` 0 gives it a new id
    // (none: null, with an Error line).
    PCC::CCatalogFolder* addRebuiltFolder(const std::string& name, std::uint16_t listId);
    // Whether a folder of that name is listed already.
    bool hasListedFolder(const std::string& name) const { return findListed(name, false) != nullptr; }
    // The folder's name, or "of <device> (its top list)" for a device's top list.
    std::string getListName() const;
    Children& children() { return m_children; }
    // The first listed child of that name that is an entry (`entries`) or a folder.
    PCC::CCatalogNode* findListed(const std::string& name, bool entries) const;
    // Takes `node` out of the list and drops the list's reference.
    void dropChild(PCC::CCatalogNode* node);
    const SDDI::CCountedParamSetRef& getPropertyFilter() const { return m_propertyFilter; }

private:
    void releaseChildren();
    void filterLoadedChildren();
    // Loads the list; `answered` false when the handler gave no answer.
    bool loadChildren(bool& answered);
    // After a load the handler answered as failed: rebuilds, stores and
    // loads the list again; false when that did not work.
    bool rebuildLostList();

    bool m_reload{true};
    Children m_children;
    SDDI::CCountedParamSetRef m_propertyFilter;
    std::unique_ptr<CChildNodeLoader> m_loader;
    CInternalStorage* m_device{nullptr};
    PCC::CCatalogFolder* m_folder{nullptr};
};

}  // namespace PLA
