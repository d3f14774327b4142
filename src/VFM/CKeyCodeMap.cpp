/*
 * Builds the map once, from storage or from given entries, and answers lookups by function number.
 * Both ways end in sortEntries(), whose order findEntry() depends on. For streaming, describe()
 * names this map as the factory of its collection, and create() supplies the empty elements.
 */
#include "VFM/CKeyCodeMap.h"

#include "OSSI/CInstanceSlot.h"
#include "PLAI/IPersistenceMGR.h"
#include "SERI/CComplexCollection.h"
#include "SERI/ISerContext.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace VFM {

namespace {
OSSI::CInstanceSlot<CKeyCodeMap> g_slot{"CKeyCodeMap", 1};
}  // namespace

CKeyCodeMap& CKeyCodeMap::getInstance()
{
    // Loading and sorting both run inside the maker, so the slot receives a finished map.
    return g_slot.obtain([] {
        auto* map = new CKeyCodeMap();
        map->load();
        map->sortEntries();
        return map;
    });
}

CKeyCodeMap* CKeyCodeMap::createInstance(Entries entries)
{
    return g_slot.create([&entries] {
        auto* map = new CKeyCodeMap();
        map->m_entries = std::move(entries);
        map->sortEntries();
        return map;
    });
}

void CKeyCodeMap::destroyInstance()
{
    g_slot.destroy();
}

const CKeyCodeMapEntry* CKeyCodeMap::findEntry(std::int32_t function) const
{
    // Cut to the width of the stored numbers: 0x10005 finds the entry of 5, and -1 that of 65535.
    const auto number = static_cast<std::uint16_t>(function);
    const auto found = std::lower_bound(m_entries.begin(), m_entries.end(), number,
                                        [](const std::unique_ptr<CKeyCodeMapEntry>& entry, std::uint16_t value) {
                                            return entry->getVirtualFunctionCode() < value;
                                        });
    // The search yields the first entry not below the number, which may be a higher one: with
    // entries 3 and 7, asking for 5 lands on 7, so equality has to be tested as well.
    return found != m_entries.end() && (*found)->getVirtualFunctionCode() == number ? found->get() : nullptr;
}

bool CKeyCodeMap::containsKeyCode(std::int32_t function, std::int32_t keyCode) const
{
    const auto number = static_cast<std::uint16_t>(function);
    const auto key = static_cast<std::uint16_t>(keyCode);
    // Goes through the entries one by one instead of using findEntry(), so that a second entry
    // with the same function number counts too.
    return std::any_of(m_entries.begin(), m_entries.end(), [&](const std::unique_ptr<CKeyCodeMapEntry>& entry) {
        const auto& keys = entry->getKeyCodes();
        return entry->getVirtualFunctionCode() == number && std::find(keys.begin(), keys.end(), key) != keys.end();
    });
}

void CKeyCodeMap::describe(SERI::ISerContext& context)
{
    SERI::CComplexCollection entries("Entries", m_entries, this);
    context.streamCollection(entries);
}

SERI::IComplexType* CKeyCodeMap::create(const char* className)
{
    if (className == nullptr || std::strcmp(className, CKeyCodeMapEntry::kTypeName) != 0) {
        return nullptr;
    }
    return new CKeyCodeMapEntry();
}

void CKeyCodeMap::load()
{
    if (PLAI::IPersistenceMGR* persistence = PLAI::IPersistenceMGR::getInstance()) {
        // A map that cannot be read stays empty; the storage reports why.
        persistence->loadObject(this, kClassName);
    }
}

void CKeyCodeMap::sortEntries()
{
    // Stored maps cannot hold null entries (the collection leaves out what it cannot read).
    std::erase(m_entries, nullptr);
    // Stable, so entries sharing a function number keep their incoming order and findEntry()
    // returns the first of them. The comparison dereferences both sides, so null entries must be
    // gone by now.
    std::stable_sort(m_entries.begin(), m_entries.end(),
                     [](const std::unique_ptr<CKeyCodeMapEntry>& left, const std::unique_ptr<CKeyCodeMapEntry>& right) {
                         return left->getVirtualFunctionCode() < right->getVirtualFunctionCode();
                     });
}

}  // namespace VFM
