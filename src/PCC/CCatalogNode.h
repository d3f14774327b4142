// A node of a catalog tree: a counted folder or entry with a name, an object id, flags and properties.
#pragma once

#include "PCC/CatalogRefs.h"
#include "PARI/CParameter.h"
#include "PARI/CReadParamSet.h"
#include "PARI/CRwParamSet.h"
#include "SERI/IComplexType.h"

#include <cstdint>
#include <string>

namespace PCC {

class ICatalogVisitor;
class IConstCatalogVisitor;
class IChildNodeFactory;

// The properties the tree answers itself or gives a meaning.
inline constexpr std::int32_t kPropertyThumbnail = 44;
inline constexpr std::int32_t kPropertyName = 76;
inline constexpr std::int32_t kPropertySize = 77;
inline constexpr std::int32_t kPropertyReadOnly = 78;
inline constexpr std::int32_t kPropertyColorInformation = 79;
inline constexpr std::int32_t kPropertyIndex = 195;
// Asks a factory's `loadProperty` for every property of a node.
inline constexpr std::int32_t kAllProperties = -1;

// Reference counting: a new node has no reference; whoever makes it adds the
// first (factories add one for the reference they keep). The last `release`
// calls `onLastReference`: an entry deletes itself, a folder follows the
// release protocol of `CCatalogFolder`. A node never holds a counted
// reference to its parent: its constructor and destructor attach it to and
// detach it from the parent's child links instead. Counts change through the
// OS-service 16-bit operations, since nodes travel between threads; the
// properties, flags, name and object id are not guarded.
class CCatalogNode : public SERI::IComplexType {
public:
    // Makes the property set; attaches to `parent` when there is one.
    CCatalogNode(const std::string& name, CCatalogFolder* parent);
    explicit CCatalogNode(CCatalogFolder* parent);
    CCatalogNode(const CCatalogNode&) = delete;
    CCatalogNode& operator=(const CCatalogNode&) = delete;
    // Asserts ("CCatalogNode" 108) when references are left; detaches from the parent.
    ~CCatalogNode() override;

    std::uint16_t getObjectId() const override { return m_objectId; }
    void setObjectId(std::uint16_t objectId) override { m_objectId = objectId; }
    // Stored forms keep version 0; a version that is set is ignored.
    std::int32_t getVersion() const override { return 0; }
    void setVersion(std::int32_t /*version*/) override {}

    virtual void accept(ICatalogVisitor& visitor) = 0;
    virtual void accept(IConstCatalogVisitor& visitor) const = 0;
    // A folder looks `path` ("a/b/c") up below itself; an entry answers
    // itself when its name equals the path.
    virtual CCatalogNodeRef findNode(const std::string& path) = 0;
    virtual CConstCatalogNodeRef findNode(const std::string& path) const = 0;
    // A folder's own factory; an entry's parent's (null without a parent).
    virtual IChildNodeFactory* getNodeFactory() const = 0;
    virtual bool isEntry() const = 0;
    // The child-link protocol; nothing for a plain node or an entry.
    virtual void attachChild() {}
    virtual void detachChild() {}

    // The count is mutable so that constant nodes can be held too.
    void addRef() const;
    void release() const;
    std::uint16_t getRefCount() const;

    CCatalogFolderRef getParent() const;
    // Not counted; for the tree's own walks upwards.
    CCatalogFolder* getParentFolder() const { return m_parent; }
    // The node's name in its folder (`getName` of a serialisable object is
    // its class name).
    const std::string& getNodeName() const { return m_name; }
    void setNodeName(const std::string& name) { m_name = name; }
    std::int32_t getSize() const { return m_size; }
    void setSize(std::int32_t size) { m_size = size; }

    void setFlags(std::uint32_t mask) { m_flags |= mask; }
    // Any bit of `mask`.
    bool hasFlags(std::uint32_t mask) const { return (m_flags & mask) != 0; }

    // A missing id is asked of the factory first; 76 and 77 are made from
    // the name and the size, 78 reads false when the set has none. Null when
    // the node has no such property.
    PARI::CParameterRef getProperty(std::int32_t id) const;
    bool hasProperty(std::int32_t id) const;
    // Copies of every property, after the factory loaded all of them.
    PARI::CReadParamSet getProperties() const;
    // A copy replaces the parameter of the same id; null is ignored.
    void setProperty(const PARI::CParameterRef& parameter);
    // The node owns `properties` from now on.
    void setProperties(PARI::CRwParamSet* properties);
    // The set itself (not a copy), without asking the factory.
    PARI::CRwParamSet* getPropertySet() const { return m_properties; }
    bool isReadOnly() const;
    // Writes 78 only when the value changes.
    void setReadOnly(bool readOnly);
    // Every parameter of `properties` is matched by an equal property of
    // this node; an empty set matches.
    bool matchesProperties(const PARI::IParameterSet& properties) const;
    // The names of the ancestors, root first, joined by "\"; empty for a root.
    void getParentPath(std::string& path) const;
    // Appends "/<ancestor>.../<name>".
    void getFullPath(std::string& path) const;

protected:
    // The last reference went: an entry or a plain node deletes itself.
    virtual void onLastReference() const;
    // "Name" and "Properties", the attributes every stored node begins with.
    void describeNameAndProperties(SERI::ISerContext& context);

private:
    // Asks the factory for `id` when the set lacks it.
    void loadMissing(std::int32_t id) const;

    PARI::CRwParamSet* m_properties{nullptr};
    mutable std::uint16_t m_refCount{0};
    std::uint32_t m_flags{0};
    CCatalogFolder* m_parent{nullptr};
    std::string m_name;
    std::uint16_t m_objectId{0};
    std::int32_t m_size{0};
};

}  // namespace PCC
