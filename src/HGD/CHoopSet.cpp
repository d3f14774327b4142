#include "HGD/CHoopSet.h"

#include "HGD/CHoop.h"

namespace HGD {

void CHoopSet::fill(const std::map<std::uint16_t, CHoop*>& hoops)
{
    collect(hoops, m_name);
    if (m_byName.size() <= 1) {
        collect(hoops, std::string());
    }
}

void CHoopSet::collect(const std::map<std::uint16_t, CHoop*>& hoops, const std::string& presserFootName)
{
    for (const auto& [id, hoop] : hoops) {
        if (!hoop->hasPresserFoot(presserFootName)) {
            continue;
        }
        // `emplace` keeps an entry already present: the lower id wins.
        m_byHardwareId.emplace(hoop->getHardwareId(), hoop);
        m_byName.emplace(hoop->getHoopName(), hoop);
        if (hoop->isBasic()) {
            m_byArea.emplace(hoop->getArea(), hoop);
        }
    }
}

CHoop* CHoopSet::findByHardwareId(std::uint32_t hardwareId) const
{
    const auto found = m_byHardwareId.find(hardwareId);
    return found != m_byHardwareId.end() ? found->second : nullptr;
}

CHoop* CHoopSet::findByName(const std::string& hoopName) const
{
    const auto found = m_byName.find(hoopName);
    return found != m_byName.end() ? found->second : nullptr;
}

}  // namespace HGD
