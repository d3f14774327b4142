// The key-code map: which keys make up each virtual function; loaded once from the stored "VFM::CKeyCodeMap".
#pragma once

#include "VFM/CKeyCodeMapEntry.h"
#include "SERI/IComplexType.h"
#include "SERI/IComplexTypeFactory.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace OSSI {
template <typename T> class CInstanceSlot;
}  // namespace OSSI

namespace VFM {

// One attribute, "Entries": a collection of `CKeyCodeMapEntry` ("Element"),
// made by the map itself as element factory. After loading, the entries are
// sorted by function number and never change, so every thread reads the map
// without a lock once it is made; it is made once, however many threads ask
// at the same time.
class CKeyCodeMap : public SERI::IComplexType, public SERI::IComplexTypeFactory {
public:
    static constexpr const char* kClassName = "VFM::CKeyCodeMap";
    using Entries = std::vector<std::unique_ptr<CKeyCodeMapEntry>>;

    // Made on the first call: loaded through the persistence manager (when
    // there is one; a map that loads nothing is empty) and sorted.
    static CKeyCodeMap& getInstance();
    // Installs a map of the given entries (sorted here); a map made before
    // is kept and the call is reported ("CKeyCodeMap" 1).
    static CKeyCodeMap* createInstance(Entries entries);
    // Shut-down: deletes the map when it was made and empties its slot.
    static void destroyInstance();

    CKeyCodeMap(const CKeyCodeMap&) = delete;
    CKeyCodeMap& operator=(const CKeyCodeMap&) = delete;

    // The entry of the low 16 bits of `function` (binary search); null when none.
    const CKeyCodeMapEntry* findEntry(std::int32_t function) const;
    // True when an entry of `function` lists `keyCode` (both as 16-bit values).
    bool containsKeyCode(std::int32_t function, std::int32_t keyCode) const;
    const Entries& getEntries() const { return m_entries; }

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    std::uint16_t getObjectId() const override { return m_objectId; }
    void setObjectId(std::uint16_t objectId) override { m_objectId = objectId; }
    // A new entry for "KeyCodeMapEntry"; null for any other name, so a
    // foreign element of a stored map is reported and left out.
    SERI::IComplexType* create(const char* className) override;

private:
    friend class OSSI::CInstanceSlot<CKeyCodeMap>;  // deletes the instance

    CKeyCodeMap() = default;
    ~CKeyCodeMap() override = default;

    void load();
    void sortEntries();

    Entries m_entries;
    std::uint16_t m_objectId{1};
};

}  // namespace VFM
