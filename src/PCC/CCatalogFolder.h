// A folder of a catalog tree: its children come from the node factory it owns.
#pragma once

#include "PCC/CCatalogNode.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace PCC {

// A folder lives while somebody holds it or while one of its children
// exists. When its last reference goes and children still exist, it tells its
// factory to `clear` (children nobody else holds go, each detaching itself);
// the last child to go then takes the folder with it. Getting the parent of
// a surviving child counts the folder again, and its next release clears the
// factory once more.
//
// The children are guarded by the factory's lock: every operation that reads
// the factory's child vector takes it, except `hasNextChild` and
// `getChildCount`.
class CCatalogFolder : public CCatalogNode {
public:
    // A snapshot of a folder's children, each held by one reference while
    // the iterator lives; a change of the folder meanwhile is not seen.
    class CCatalogConstIterator {
    public:
        CCatalogConstIterator() = default;
        CCatalogConstIterator(const CCatalogConstIterator&) = delete;
        CCatalogConstIterator& operator=(const CCatalogConstIterator&) = delete;
        ~CCatalogConstIterator();

        std::size_t size() const { return m_snapshot.size(); }

    private:
        friend class CCatalogFolder;

        void reset();

        std::size_t m_position{0};
        std::vector<CCatalogNode*> m_snapshot;
    };

    static void* operator new(std::size_t size);
    static void operator delete(void* block, std::size_t size) noexcept;

    // `factory` is required ("CCatalogFolder" 418); the folder owns it and
    // tells it which folder it serves.
    CCatalogFolder(const std::string& name, CCatalogFolder* parent, IChildNodeFactory* factory);
    CCatalogFolder(CCatalogFolder* parent, IChildNodeFactory* factory);
    // Deletes the factory.
    ~CCatalogFolder() override;

    const char* getClassName() const override { return "CatalogFolder"; }
    void describe(SERI::ISerContext& context) override;

    void accept(ICatalogVisitor& visitor) override;
    void accept(IConstCatalogVisitor& visitor) const override;
    CCatalogNodeRef findNode(const std::string& path) override;
    CConstCatalogNodeRef findNode(const std::string& path) const override;
    IChildNodeFactory* getNodeFactory() const override;
    bool isEntry() const override { return false; }
    void attachChild() override;
    void detachChild() override;

    // A snapshot of the children, sorted by `sortId` (-1: the factory's
    // order; 195 ascending is the factory's order too).
    CCatalogConstIterator& getChildren(CCatalogConstIterator& iterator, std::int32_t sortId = -1,
                                       bool ascending = true) const;
    bool hasNextChild(const CCatalogConstIterator& iterator) const;
    // The child at the position, then one further; null at the end.
    CCatalogNodeRef nextChild(CCatalogConstIterator& iterator) const;
    // `children` is emptied and filled with the children in the asked order.
    void getSortedChildren(std::int32_t sortId, bool ascending, std::vector<CCatalogNodeRef>& children) const;
    // The first child whose name has the same bytes.
    CCatalogNodeRef findChild(const std::string& name) const;
    std::size_t getChildCount() const;
    bool hasSubFolders() const;

    std::uint16_t getChildLinks() const;

protected:
    void onLastReference() const override;

private:
    // The factory's children in the asked order (not counted; under the lock).
    std::vector<CCatalogNode*> orderedChildren(std::int32_t sortId, bool ascending) const;
    // Splits `path` at its first "/" and finds the head below this folder.
    CCatalogNodeRef findPath(const std::string& path) const;

    mutable std::uint16_t m_childLinks{0};
    IChildNodeFactory* m_factory{nullptr};
    // Set while the destructor runs, so a late detach never deletes again.
    bool m_destroying{false};
};

}  // namespace PCC
