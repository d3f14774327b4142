// The presser feet of the hoop in use: the embroidery feet the foot card offers (701) and, in Embroidery, the foot recommended for the work (217) with the others the hoop takes (218).
#pragma once

#include "EBYI/CMsgEBYHoopStatus.h"
#include "PARI/CMsgPARChangeParameter.h"
#include "PARI/CMsgPARParameterChanged.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace HGD {
class CHoop;
class CHoopMgr;
}  // namespace HGD

namespace EBY {

// The hoop in use is the one the module's hoop status names. Its feet are
// the names its description lists, the empty one (any foot) left out, in
// their order: the first is the one to use. A hoop that names none, and no
// hoop at all, take the machine's embroidery feet: the default of 701 in the
// set "EBY".
//
// When the hoop in use changes, 701 is asked of its owner (the set "EBY")
// with the hoop's feet, comma separated. While the run mode is Embroidery
// the recommendation 217 is broadcast as the first of them and the
// alternatives 218 as the rest (the sewing controller gives both while it
// sews, from its patterns). Bound to the thread that makes it (the
// embroidery manager's).
class CEbyHoopFeet : public EBYI::CMsgEBYHoopStatus::CMsgEBYHoopStatusReceiver,
                     public PARI::CMsgPARChangeParameter::CMsgPARChangeParameterSender,
                     public PARI::CMsgPARParameterChanged::CMsgPARParameterChangedSender {
public:
    static constexpr std::int32_t kEmbroideryFeetId = 701;
    static constexpr std::int32_t kRecommendationId = 217;
    static constexpr std::int32_t kAlternativesId = 218;
    static constexpr std::int32_t kRunModeEmbroidery = 1;

    // The machine's embroidery feet as a comma-separated text.
    using DefaultFeet = std::function<std::string()>;

    // `hoops` (not owned) may be null: then every hoop takes the machine's feet.
    CEbyHoopFeet(HGD::CHoopMgr* hoops, DefaultFeet defaultFeet);

    void onMsgEBYHoopStatus(const EBYI::CMsgEBYHoopStatus& message) override;
    // Entering Embroidery broadcasts the recommendation of the feet now.
    void onEnterRunMode(std::int32_t runMode);

    // The feet `hoop` names (none for null), the empty name left out.
    static std::vector<std::string> feetOf(const HGD::CHoop* hoop);
    // The pieces of a comma-separated list, trimmed, the empty ones left out.
    static std::vector<std::string> splitFeet(const std::string& text);
    static std::string joinFeet(const std::vector<std::string>& feet, std::size_t from = 0);

    const std::vector<std::string>& getFeet() const { return m_feet; }

private:
    // The hoop's feet, or the machine's when it names none.
    std::vector<std::string> feetFor(std::uint16_t hoopId) const;
    void publishRecommendation();

    HGD::CHoopMgr* m_hoops{nullptr};
    DefaultFeet m_defaultFeet;
    std::optional<std::uint16_t> m_hoopId;
    std::vector<std::string> m_feet;
    bool m_inEmbroidery{false};
};

}  // namespace EBY
