/*
 * Turns the hoop type a status message reports into foot names and passes them on as text
 * parameters. A changed hoop is looked up through `feetFor`, the list is kept in `m_feet`, and
 * `publishRecommendation` splits it into the first name and the rest. The hoop status and the run
 * mode arrive independently and share that list, so whichever comes second works with what the
 * first left.
 */
#include "EBY/CEbyHoopFeet.h"

#include "HGD/CHoop.h"
#include "HGD/CHoopMgr.h"
#include "PARI/CParameter.h"
#include "PARI/CVariant.h"

#include <utility>

namespace EBY {

namespace {

PARI::CParameterRef textParameter(std::int32_t id, const std::string& text)
{
    return PARI::CParameterRef(new PARI::CParameter(static_cast<std::uint16_t>(id), new PARI::CVariant(text)));
}

}  // namespace

CEbyHoopFeet::CEbyHoopFeet(HGD::CHoopMgr* hoops, DefaultFeet defaultFeet)
    : m_hoops(hoops), m_defaultFeet(std::move(defaultFeet))
{
}

std::vector<std::string> CEbyHoopFeet::feetOf(const HGD::CHoop* hoop)
{
    std::vector<std::string> feet;
    if (hoop == nullptr) {
        return feet;
    }
    for (const std::string& name : hoop->getPresserFootNames()) {
        if (!name.empty()) {
            feet.push_back(name);
        }
    }
    return feet;
}

std::vector<std::string> CEbyHoopFeet::splitFeet(const std::string& text)
{
    std::vector<std::string> feet;
    std::size_t start = 0;
    // For "A, ,B" the rounds start at 0, 2 and 4: the second finds its first non-blank at 4,
    // beyond its comma at 3, and adds nothing, so the result is A and B.
    while (start <= text.size()) {
        const std::size_t comma = text.find(',', start);
        const std::size_t end = comma == std::string::npos ? text.size() : comma;
        const std::size_t first = text.find_first_not_of(" \t", start);
        if (first != std::string::npos && first < end) {
            // `first < end` means `end` is at least 1, so `end - 1` cannot wrap.
            const std::size_t last = text.find_last_not_of(" \t", end - 1);
            feet.push_back(text.substr(first, last - first + 1));
        }
        if (comma == std::string::npos) {
            break;
        }
        start = comma + 1;
    }
    return feet;
}

std::string CEbyHoopFeet::joinFeet(const std::vector<std::string>& feet, std::size_t from)
{
    std::string text;
    for (std::size_t index = from; index < feet.size(); ++index) {
        if (!text.empty()) {
            text += ",";
        }
        text += feet[index];
    }
    return text;
}

std::vector<std::string> CEbyHoopFeet::feetFor(std::uint16_t hoopId) const
{
    // An id from outside is looked up among the hoops loaded only.
    std::vector<std::string> feet =
        hoopId == 0 || m_hoops == nullptr ? std::vector<std::string>{} : feetOf(m_hoops->findHoop(hoopId));
    if (feet.empty() && m_defaultFeet) {
        feet = splitFeet(m_defaultFeet());
    }
    return feet;
}

void CEbyHoopFeet::onMsgEBYHoopStatus(const EBYI::CMsgEBYHoopStatus& message)
{
    const std::uint16_t hoopId = message.getHoopType();
    // The optional is still empty before the first status, so even a first id of 0 counts as a
    // change.
    if (m_hoopId == hoopId) {
        return;
    }
    m_hoopId = hoopId;
    std::vector<std::string> feet = feetFor(hoopId);
    // Two hoops with the same feet in the same order send nothing.
    if (feet == m_feet) {
        return;
    }
    m_feet = std::move(feet);
    sendMsgPARChangeParameter(textParameter(kEmbroideryFeetId, joinFeet(m_feet)));
    if (m_inEmbroidery) {
        publishRecommendation();
    }
}

void CEbyHoopFeet::onEnterRunMode(std::int32_t runMode)
{
    m_inEmbroidery = runMode == kRunModeEmbroidery;
    if (!m_inEmbroidery) {
        return;
    }
    if (!m_hoopId.has_value() && m_feet.empty()) {
        // No hoop reported yet: the machine's feet.
        m_feet = feetFor(0);
    }
    publishRecommendation();
}

void CEbyHoopFeet::publishRecommendation()
{
    // With no feet at all nothing is sent, while a single foot sends the alternatives as an empty
    // text.
    if (m_feet.empty()) {
        return;
    }
    sendMsgPARParameterChanged(textParameter(kRecommendationId, m_feet.front()));
    sendMsgPARParameterChanged(textParameter(kAlternativesId, joinFeet(m_feet, 1)));
}

}  // namespace EBY
