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

// Made on the first `getInstance`, which loads every "HoopData" and then
// every "GrandorHoopData" description through the persistence manager.
// Hoops are only added, never removed; they live as long as the manager.
// Every operation takes the manager's lock, so the embroidery module's
// threads and the screens may ask at once.
class CHoopMgr {
public:
    // The one manager, made (and loaded) under a lock on the first call.
    static CHoopMgr& getInstance();

    // A manager of its own that loads every stored hoop now (tests use one each).
    CHoopMgr();
    ~CHoopMgr();
    CHoopMgr(const CHoopMgr&) = delete;
    CHoopMgr& operator=(const CHoopMgr&) = delete;

    // Null for id 0, without a persistence manager, or when no description
    // of the id loads (asked again at the next request).
    CHoop* getHoop(std::uint16_t hoopId);
    // Made and filled on the first request of the name.
    CHoopSet& getHoopSet(const std::string& presserFootName);
    CHoop* getHoopByName(const std::string& hoopName, const std::string& presserFootName);
    CHoop* getHoopByHardwareId(std::uint32_t hardwareId, const std::string& presserFootName);
    const CHoopSet::ByArea& getBasicHoopsBySize(const std::string& presserFootName);

    std::size_t getHoopCount() const;

private:
    void loadAll();
    void enter(std::uint16_t hoopId, CHoop* hoop);

    mutable std::recursive_mutex m_lock;
    std::vector<std::unique_ptr<CHoop>> m_owned;
    std::map<std::uint16_t, CHoop*> m_hoops;
    std::map<std::string, std::unique_ptr<CHoopSet>> m_sets;
    std::set<std::uint16_t> m_grandorIds;
};

}  // namespace HGD
