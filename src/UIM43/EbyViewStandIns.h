// STAND-INS: what the embroidery window's message views (threading, saving, fit check, recalculation, skipping, stitch-type change, deleting, waiting) bind but the embroidery screens' actions and the combined design do not do yet. Every one lives here, so that the views bind the real objects by changing only the calls that make these.
#pragma once

#include "UICEby/IUIEbyDesignCB.h"
#include "UICI/IUIAction.h"
#include "UIF/CUIFValueModel.h"
#include "UIF/IUIFTextProvider.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace UICEby {
class CUICEbyCombinedDesign;
class CUICEbyControl;
}  // namespace UICEby

namespace UIM43::EbyStandIn {

// The endless embroidery's settings of the fill-hoop and border views: the
// eight fill directions (5 and 7 on when made, kept from one visit to the
// next), the count of copies (1 to 80), the distance between them (tenths of
// a millimetre, -3000 to 3000), the switch that scales the design to fill the
// hoop, the fill preview and the nine reference link points (one chosen at a
// time). Counted (count 0 when made); window thread only.
class CEndlessSettings : public UIF::IUIFReferenceCounted {
public:
    static constexpr std::int32_t kDirections = 8;
    static constexpr std::int32_t kLinkPoints = 9;
    static constexpr float kMostCopies = 80.0f;
    static constexpr float kDistanceLimit = 3000.0f;

    CEndlessSettings();
    ~CEndlessSettings() override;
    CEndlessSettings(const CEndlessSettings&) = delete;
    CEndlessSettings& operator=(const CEndlessSettings&) = delete;

    // Direction 1 to 8, link point 0 to 8 (another number: the first).
    UIF::CUIFValueModel* direction(std::int32_t n) const;
    UIF::CUIFValueModel* linkPoint(std::int32_t n) const;
    UIF::CUIFValueModel* count() const { return m_count; }
    UIF::CUIFValueModel* distance() const { return m_distance; }
    UIF::CUIFValueModel* scaleToFill() const { return m_scale; }
    UIF::CUIFPresentationModel* preview() const { return m_preview; }

    // The distance and the switch back to 0; the count's limit and its
    // neutral value, which it takes: nothing computes what fits yet, so the
    // limit is the most copies and the count one copy.
    void init();
    // Scaling to fill needs what fits: nothing yet.
    void apply() {}
    // Only point `n` chosen.
    void chooseLinkPoint(std::int32_t n);

private:
    std::array<UIF::CUIFDefaultValueModel*, kDirections> m_directions{};
    std::array<UIF::CUIFDefaultValueModel*, kLinkPoints> m_points{};
    UIF::CUIFDefaultValueModel* m_count;
    UIF::CUIFDefaultValueModel* m_distance;
    UIF::CUIFDefaultValueModel* m_scale;
    UIF::CUIFPresentationModel* m_preview;
};

// Runs init, apply or the choice of a link point on the settings (held).
class CActionEndless : public UICI::IUIAction {
public:
    enum class EDo : std::uint8_t { kInit, kApply, kChoose };

    CActionEndless(CEndlessSettings* settings, EDo what, std::int32_t point = 0);
    ~CActionEndless() override;
    CActionEndless(const CActionEndless&) = delete;
    CActionEndless& operator=(const CActionEndless&) = delete;
    void run(float /*context*/) override;

private:
    CEndlessSettings* m_settings;
    EDo m_what;
    std::int32_t m_point;
};

}  // namespace UIM43::EbyStandIn
