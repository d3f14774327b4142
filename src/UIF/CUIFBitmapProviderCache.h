// One provider per bitmap name, in the order the bitmaps were last used; gives the least recently used decoded bitmap back on a shortage.
#pragma once

#include <cstddef>
#include <cstdint>
#include <list>
#include <string>
#include <unordered_map>

namespace UIF {

class CUIFStreamedBitmapProvider;

// The cache holds no reference: a cached provider removes itself when it is
// destroyed. It sets no limit of its own: it frees decoded bitmaps when the
// kit's bitmap memory runs short, through the hooks it installs there while
// it exists.
class CUIFBitmapProviderCache {
public:
    CUIFBitmapProviderCache();
    ~CUIFBitmapProviderCache();
    CUIFBitmapProviderCache(const CUIFBitmapProviderCache&) = delete;
    CUIFBitmapProviderCache& operator=(const CUIFBitmapProviderCache&) = delete;

    // A second provider of a name already held is refused with an Error
    // line and stays outside the cache (answers false).
    bool add(CUIFStreamedBitmapProvider* provider);
    void remove(CUIFStreamedBitmapProvider* provider);
    // Providers with an empty name are never found.
    CUIFStreamedBitmapProvider* find(const std::string& name) const;
    void touch(CUIFStreamedBitmapProvider* provider);
    // Frees the least recently used decoded bitmap; false when there is none
    // (or for a byte count of 0).
    bool freeOne(std::uint32_t byteCount);
    // Traces the kit's bitmap-memory events (kinds 0 to 3).
    void reportPoolEvent(std::int32_t kind, std::uint32_t byteCount);
    // Frees every decoded bitmap (the entries stay) and, with `redraw`,
    // marks the whole screen for the next drawing pass.
    void releaseAllBitmaps(bool redraw = true);

    std::size_t size() const { return m_recent.size(); }

private:
    using Entries = std::list<CUIFStreamedBitmapProvider*>;

    Entries::iterator findEntry(CUIFStreamedBitmapProvider* provider);

    // Front: most recently used.
    Entries m_recent;
    std::unordered_map<std::string, Entries::iterator> m_byName;
};

// The cache, made on first use.
CUIFBitmapProviderCache& bitmapCache();

}  // namespace UIF
