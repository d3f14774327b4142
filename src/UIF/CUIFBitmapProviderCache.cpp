/*
 * Keeps providers in a list ordered by last use, with an index from name to list position, and
 * frees decoded bitmaps from the old end when the kit's bitmap memory asks for it. The constructor
 * installs two free functions as hooks, which lead back to the one cache through bitmapCache().
 * Entries are bare pointers, so a provider must be removed before it dies. Its name must not
 * change while it is held, since the index is keyed by it.
 */
#include "UIF/CUIFBitmapProviderCache.h"

#include "UIF/IUIFBitmapProvider.h"

#include "OSSI/Assert.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

#include "kit/PegBitmapMemory.h"
#include "kit/PegPresentationManager.h"

#include <algorithm>

namespace UIF {

namespace {
constexpr const char* kCUIFBitmapProviderCacheSource = "CUIFBitmapProviderCache";

void traceLine(std::int32_t level, const std::string& text)
{
    TCSI::trace(TCSI::Channel::UIF, level, TCSI::kProcessing, text);
}

// An Info line whose text `makeText()` is made only when Info is traced:
// every picture of a window is added at its build and removed at its close.
template <typename MakeText> void traceInfo(MakeText makeText)
{
    if (TCSI::isTraceLevelEnabled(TCSI::Channel::UIF, TCSI::kInfo)) {
        traceLine(TCSI::kInfo, makeText());
    }
}

bool freeOneHook(std::uint32_t byteCount)
{
    return bitmapCache().freeOne(byteCount);
}

void poolEventHook(std::int32_t kind, std::uint32_t byteCount)
{
    bitmapCache().reportPoolEvent(kind, byteCount);
}
}  // namespace

CUIFBitmapProviderCache::CUIFBitmapProviderCache()
{
    PegBitmapMemory::instance().setHooks(&freeOneHook, &poolEventHook);
}

CUIFBitmapProviderCache::~CUIFBitmapProviderCache()
{
    // Without this the bitmap memory would keep calling hooks that reach a destroyed cache.
    PegBitmapMemory::instance().setHooks(nullptr, nullptr);
}

CUIFBitmapProviderCache& bitmapCache()
{
    static CUIFBitmapProviderCache cache;
    return cache;
}

bool CUIFBitmapProviderCache::add(CUIFStreamedBitmapProvider* provider)
{
    const std::string& name = provider->name();
    traceInfo([&] { return "add bitmap " + name + " to cache"; });
    // An empty name is never a duplicate. Such a provider joins the list, so its bitmap can be
    // freed, but not the index.
    if (!name.empty() && m_byName.count(name) != 0) {
        traceLine(TCSI::kError, "BitmapProvider \"" + name + "\" is already in cache!");
        return false;
    }
    m_recent.push_front(provider);
    if (!name.empty()) {
        m_byName[name] = m_recent.begin();
    }
    return true;
}

CUIFBitmapProviderCache::Entries::iterator CUIFBitmapProviderCache::findEntry(CUIFStreamedBitmapProvider* provider)
{
    // The pointer is compared as well, because a refused provider may share its name with the one
    // held. Unnamed providers are reached by the linear search below.
    if (const auto named = m_byName.find(provider->name()); named != m_byName.end() && *named->second == provider) {
        return named->second;
    }
    return std::find(m_recent.begin(), m_recent.end(), provider);
}

void CUIFBitmapProviderCache::remove(CUIFStreamedBitmapProvider* provider)
{
    const auto entry = findEntry(provider);
    // A provider that add() refused ends here, which leaves the holder of the same name in place.
    if (entry == m_recent.end()) {
        return;
    }
    traceInfo([&] { return "remove bitmap " + provider->name() + " from cache"; });
    // The index entry goes first, while `entry` is still a valid iterator to compare with.
    if (const auto named = m_byName.find(provider->name()); named != m_byName.end() && named->second == entry) {
        m_byName.erase(named);
    }
    m_recent.erase(entry);
}

// Does not count as a use: the order changes only through touch() or a new entry.
CUIFStreamedBitmapProvider* CUIFBitmapProviderCache::find(const std::string& name) const
{
    const auto named = m_byName.find(name);
    return named != m_byName.end() ? *named->second : nullptr;
}

void CUIFBitmapProviderCache::touch(CUIFStreamedBitmapProvider* provider)
{
    const auto entry = findEntry(provider);
    if (!VXK_CHECK(entry != m_recent.end(), kCUIFBitmapProviderCacheSource, 1)) {
        return;
    }
    // Splicing keeps the iterator in the name index valid.
    m_recent.splice(m_recent.begin(), m_recent, entry);
}

// `byteCount` is only checked and does not steer the choice: one call releases one bitmap,
// whatever its size. Entries without a decoded bitmap are passed over from the back; with A, B, C
// from newest to oldest and C not decoded, B is released. The entry keeps its place in the list.
bool CUIFBitmapProviderCache::freeOne(std::uint32_t byteCount)
{
    if (!VXK_CHECK(byteCount != 0, kCUIFBitmapProviderCacheSource, 2)) {
        return false;
    }
    for (auto it = m_recent.rbegin(); it != m_recent.rend(); ++it) {
        CUIFStreamedBitmapProvider* provider = *it;
        if (provider->hasBitmap()) {
            traceInfo(
                [&] { return "Free Image: " + provider->name() + " Size: " + std::to_string(provider->bitmapSize()); });
            // The search ends with this provider's answer; if it is false, newer entries are not
            // tried.
            return provider->releaseBitmap();
        }
    }
    return false;
}

void CUIFBitmapProviderCache::reportPoolEvent(std::int32_t kind, std::uint32_t byteCount)
{
    switch (kind) {
    case 0:
        // A full pool is rare, and the channel traces its Warnings by default.
        traceLine(TCSI::kWarning,
                  "BitmapPool: Allocated in heap: " + std::to_string(byteCount) + ". Pool might be full.");
        break;
    case 1:
        traceInfo([&] { return "BitmapPool: Allocated in pool: " + std::to_string(byteCount); });
        break;
    case 2:
        traceInfo([] { return std::string("BitmapPool: Deallocated from heap"); });
        break;
    case 3:
        traceInfo([&] { return "BitmapPool: Deallocated from pool: " + std::to_string(byteCount); });
        break;
    default:
        break;
    }
}

void CUIFBitmapProviderCache::releaseAllBitmaps(bool redraw)
{
    // releaseBitmap() must not add or remove entries here: erasing the current one would
    // invalidate the loop's iterator.
    for (CUIFStreamedBitmapProvider* provider : m_recent) {
        provider->releaseBitmap();
    }
    // The root stays null without `redraw`, and may be null when there is no presentation manager.
    if (PegPresentationManager* root = redraw ? PegThing::presentation() : nullptr) {
        root->invalidate();
    }
}

}  // namespace UIF
