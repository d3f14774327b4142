#include "HGD/CHoopMgr.h"

#include "HGD/CGrandorHoop.h"
#include "HGD/CHoop.h"
#include "PLAI/IPersistenceMGR.h"

namespace HGD {

CHoopMgr& CHoopMgr::getInstance()
{
    // A function-local static: made once, under the runtime's lock.
    static CHoopMgr* const manager = new CHoopMgr(kLoadLater);
    return *manager;
}

CHoopMgr::CHoopMgr()
{
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    loadAll();
}

CHoopMgr::CHoopMgr(SLoadLater /*tag*/)
{
}

CHoopMgr::~CHoopMgr() = default;

void CHoopMgr::loadAll()
{
    if (m_loaded) {
        return;
    }
    PLAI::IPersistenceMGR* persistence = PLAI::IPersistenceMGR::getInstance();
    if (persistence == nullptr) {
        return;
    }
    m_loaded = true;
    PLAI::IStorageHandler::ObjectIds hoopIds;
    PLAI::IStorageHandler::ObjectIds grandorIds;
    persistence->getObjIdsOfClass(CHoop::kClassName, hoopIds);
    persistence->getObjIdsOfClass(CGrandorHoop::kClassName, grandorIds);
    for (const std::uint16_t id : hoopIds) {
        getHoop(id);
    }
    m_grandorIds.insert(grandorIds.begin(), grandorIds.end());
    for (const std::uint16_t id : grandorIds) {
        getHoop(id);
    }
}

void CHoopMgr::enter(std::uint16_t hoopId, CHoop* hoop)
{
    if (m_hoops.emplace(hoopId, hoop).second) {
        hoop->addReference();
    }
}

CHoop* CHoopMgr::getHoop(std::uint16_t hoopId)
{
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    loadAll();
    if (hoopId == 0) {
        return nullptr;
    }
    PLAI::IPersistenceMGR* persistence = PLAI::IPersistenceMGR::getInstance();
    if (persistence == nullptr) {
        return nullptr;
    }
    const auto found = m_hoops.find(hoopId);
    if (found != m_hoops.end()) {
        return found->second;
    }
    // An id listed as a three-position hoop is not looked for as a plain one
    // first: that search would only write a failed-load line.
    auto hoop = std::make_unique<CHoop>(hoopId);
    if (m_grandorIds.count(hoopId) == 0 && persistence->loadObject(hoop.get())) {
        CHoop* loaded = hoop.get();
        m_owned.push_back(std::move(hoop));
        enter(hoopId, loaded);
        return loaded;
    }
    auto grandor = std::make_unique<CGrandorHoop>(hoopId);
    if (!persistence->loadObject(grandor.get())) {
        return nullptr;
    }
    CGrandorHoop* loaded = grandor.get();
    m_owned.push_back(std::move(grandor));
    enter(hoopId, loaded);
    for (CHoop* position : {&loaded->getMiddleHoop(), &loaded->getUpperHoop(), &loaded->getLowerHoop()}) {
        enter(position->getObjectId(), position);
    }
    return loaded;
}

CHoop* CHoopMgr::findHoop(std::uint16_t hoopId)
{
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    loadAll();
    const auto found = m_hoops.find(hoopId);
    return found != m_hoops.end() ? found->second : nullptr;
}

CHoopSet& CHoopMgr::getHoopSet(const std::string& presserFootName)
{
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    loadAll();
    auto found = m_sets.find(presserFootName);
    if (found == m_sets.end()) {
        auto set = std::make_unique<CHoopSet>(presserFootName);
        set->fill(m_hoops);
        found = m_sets.emplace(presserFootName, std::move(set)).first;
    }
    return *found->second;
}

CHoop* CHoopMgr::getHoopByName(const std::string& hoopName, const std::string& presserFootName)
{
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    loadAll();
    return getHoopSet(presserFootName).findByName(hoopName);
}

CHoop* CHoopMgr::getHoopByHardwareId(std::uint32_t hardwareId, const std::string& presserFootName)
{
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    loadAll();
    return getHoopSet(presserFootName).findByHardwareId(hardwareId);
}

const CHoopSet::ByArea& CHoopMgr::getBasicHoopsBySize(const std::string& presserFootName)
{
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    loadAll();
    return getHoopSet(presserFootName).getBasicHoopsBySize();
}

std::size_t CHoopMgr::getHoopCount() const
{
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    // Loading adds what the stored descriptions were all along.
    const_cast<CHoopMgr*>(this)->loadAll();
    return m_hoops.size();
}

}  // namespace HGD
