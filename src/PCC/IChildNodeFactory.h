// The source of a folder's children: lists, creates and removes them and loads their properties on demand.
#pragma once

#include "PCC/CatalogRefs.h"
#include "BTI/CMutex.h"

#include <cstdint>
#include <string>
#include <vector>

namespace PARI {
class IParameterSet;
}

namespace PCC {

class CCatalogNode;
class CCatalogFolder;
class IChildNodeValidator;

// A device supplies one factory per folder; the folder owns it. The factory
// keeps each child it lists or makes with one reference in its child vector.
// Every operation on the vector runs under the factory's lock, which the
// same thread may take again (the tree's walks hold it while they call
// back into the factory).
class IChildNodeFactory {
public:
    using Children = std::vector<CCatalogNode*>;

    // `validator` (not owned) may be null.
    explicit IChildNodeFactory(IChildNodeValidator* validator = nullptr);
    IChildNodeFactory(const IChildNodeFactory&) = delete;
    IChildNodeFactory& operator=(const IChildNodeFactory&) = delete;
    virtual ~IChildNodeFactory();

    // Puts the node's property `propertyId` (-1: all) into `properties`.
    virtual void loadProperty(const CCatalogNode& node, PARI::IParameterSet& properties, std::int32_t propertyId);
    // A new kept entry; null when it cannot be made.
    virtual CCatalogEntryRef createEntry(const std::string& name, const PARI::IParameterSet* properties) = 0;
    virtual CCatalogEntryRef createEntry(const std::string& name) = 0;
    virtual CCatalogFolderRef createFolder(const std::string& name) = 0;
    // The kept children, listed first when needed.
    virtual const Children& getChildren() = 0;
    // Whether the folder mirrors a folder of the file system; false here.
    virtual bool isFileSystemFolder() const;
    // Releases every kept child; the next `getChildren` lists afresh.
    virtual void clear() = 0;
    virtual bool removeEntry(const std::string& name) = 0;
    virtual bool removeFolder(const std::string& name) = 0;
    // Renames the stored entry and the node; false here.
    virtual bool renameEntry(CCatalogEntry& entry, const std::string& newName);
    // The folder this factory serves (its constructor tells it).
    virtual void setFolder(CCatalogFolder* folder) = 0;
    // Makes the catalog persistent.
    virtual bool store() = 0;

    // Asks the validator; only factories made with one call it.
    bool isValidChild(const std::string& name, const CCatalogFolder* folder) const;
    IChildNodeValidator* getValidator() const { return m_validator; }
    BTI::CMutex& getLock() const { return m_lock; }

private:
    mutable BTI::CMutex m_lock;
    IChildNodeValidator* m_validator{nullptr};
};

}  // namespace PCC
