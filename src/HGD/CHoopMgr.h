// The hoops the machine knows: every stored hoop description, by hoop id and per presser foot.
#pragma once

#include "HGD/CHoopSet.h"

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace HGD {

class CHoop;

// Loads every "HoopData" and then every "GrandorHoopData" description
// through the persistence manager, once. The one manager of `getInstance`
// loads at its first request (it may be made while the machine starts,
// before the stored objects can be listed); one made by a test loads at
// once.
// Hoops are only added, never removed; they live as long as the manager.
// Every operation takes the manager's lock, so the embroidery module's
// threads and the screens may ask at once.
class CHoopMgr {
public:
    // The one manager, made under a lock on the first call.
    static CHoopMgr& getInstance();

    // A manager of its own that loads every stored hoop now (tests use one each).
    CHoopMgr();
    ~CHoopMgr();
    CHoopMgr(const CHoopMgr&) = delete;
    CHoopMgr& operator=(const CHoopMgr&) = delete;

    // Null for id 0, without a persistence manager, or when no description
    // of the id loads (asked again at the next request).
    CHoop* getHoop(std::uint16_t hoopId);
    // Among the hoops loaded (every stored one, once the manager has loaded):
    // an id that comes from outside is looked up without asking the
    // persistence manager for a description it does not have.
    CHoop* findHoop(std::uint16_t hoopId);
    // Made and filled on the first request of the name.
    CHoopSet& getHoopSet(const std::string& presserFootName);
    CHoop* getHoopByName(const std::string& hoopName, const std::string& presserFootName);
    CHoop* getHoopByHardwareId(std::uint32_t hardwareId, const std::string& presserFootName);
    const CHoopSet::ByArea& getBasicHoopsBySize(const std::string& presserFootName);

    std::size_t getHoopCount() const;

private:
    struct SLoadLater {};
    static constexpr SLoadLater kLoadLater{};
    explicit CHoopMgr(SLoadLater tag);

    // Under the lock; does nothing once loaded or without a persistence manager.
    void loadAll();
    void enter(std::uint16_t hoopId, CHoop* hoop);

    mutable std::recursive_mutex m_lock;
    bool m_loaded{false};
    std::vector<std::unique_ptr<CHoop>> m_owned;
    std::map<std::uint16_t, CHoop*> m_hoops;
    std::map<std::string, std::unique_ptr<CHoopSet>> m_sets;
    std::set<std::uint16_t> m_grandorIds;
};

}  // namespace HGD
