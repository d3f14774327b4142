// The nodes the file browser lists for its folder: rebuilt lazily from the folder's sorted children, its options, filter and callback.
#pragma once

#include "PCC/CCatalogNode.h"
#include "PCC/CatalogRefs.h"
#include "PARI/CParameter.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace UICUtil {

class ICatalogCB;

class CCatalogEntryList {
public:
    // Option bits of the browser.
    static constexpr std::uint32_t kOptionUnnamedFirst = 1;
    static constexpr std::uint32_t kOptionEmptyLast = 2;
    // The flag the browser sets on the entries it makes for its list.
    static constexpr std::uint32_t kMadeForListFlag = 2;

    struct SRules {
        std::uint32_t options{0};
        std::int32_t sortParameter{-1};
        bool ascending{true};
        PARI::CParameterRef filter;
        // Asked about every child of the folder; may be null.
        ICatalogCB* callback{nullptr};
    };

    // Marks the list for a rebuild from `folder` (null: an empty list).
    void pointAt(const PCC::CCatalogNodeRef& folder);
    // Releases the nodes and the folder.
    void clear();
    // The nodes, rebuilt first when marked.
    const std::vector<PCC::CCatalogNodeRef>& nodes(const SRules& rules);
    // The list as it is (for removal and lookups after a build).
    const std::vector<PCC::CCatalogNodeRef>& current() const { return m_nodes; }
    void removeAt(std::size_t index);
    bool isDirty() const { return m_dirty; }
    const PCC::CCatalogNodeRef& folder() const { return m_folder; }

private:
    void rebuild(const SRules& rules);
    // A new entry of the folder for the list only.
    PCC::CCatalogNodeRef makeListEntry(const std::string& name) const;

    std::vector<PCC::CCatalogNodeRef> m_nodes;
    PCC::CCatalogNodeRef m_folder;
    bool m_dirty{true};
};

}  // namespace UICUtil
