// The hoops of one presser foot: by hardware id, by name and, for the basic hoops, by area.
#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace HGD {

class CHoop;
class CHoopMgr;

class CHoopSet {
public:
    using ByHardwareId = std::map<std::uint32_t, CHoop*>;
    using ByName = std::map<std::string, CHoop*>;
    using ByArea = std::map<std::int32_t, CHoop*>;

    explicit CHoopSet(std::string presserFootName) : m_name(std::move(presserFootName)) {}

    // The hoops of `hoops` (ascending ids) that list the set's presser foot;
    // when that gives at most one name, also those for any presser foot (the
    // empty name). A key met twice keeps the hoop with the lower id.
    void fill(const std::map<std::uint16_t, CHoop*>& hoops);

    const std::string& getName() const { return m_name; }
    CHoop* findByHardwareId(std::uint32_t hardwareId) const;
    CHoop* findByName(const std::string& hoopName) const;
    const ByArea& getBasicHoopsBySize() const { return m_byArea; }
    const ByName& getHoopsByName() const { return m_byName; }

private:
    void collect(const std::map<std::uint16_t, CHoop*>& hoops, const std::string& presserFootName);

    std::string m_name;
    ByHardwareId m_byHardwareId;
    ByName m_byName;
    ByArea m_byArea;
};

}  // namespace HGD
