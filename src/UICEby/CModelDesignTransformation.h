// The value model of one transformation value of the selected design (position, angle, sizes, mirroring, stitch settings, lettering), live or deferred until an apply action, and that apply action.
#pragma once

#include "UICEby/IUIEbyDesignCB.h"

#include "UICI/IUIAction.h"
#include "UIF/CUIFValueModel.h"

#include <array>
#include <cstdint>
#include <vector>

namespace UIF {
class CUIFSimpleTextProvider;
}

namespace UICEby {

class CUICEbyCombinedDesign;

// Made by the combined design (`createModelDesignTransformation`) for one
// widget, which holds it; it holds the combined design and observes it. A
// live model transforms the selected design (the whole when none is
// selected) as soon as it is set, recorded for undo; a deferred model keeps
// what is set as the pending value of its kind, which every model of that
// kind shows, until `CActionApply` applies (flag 1) or discards (flag 0) the
// pending values. Kind 23 is shown and set in percent while the design keeps
// a fraction. Values set are held within the kind's limits (kinds without
// limits take any value). Window thread only: the list of models, the
// pending values and the applying flag are the process's and not locked.
class CModelDesignTransformation : public UIF::CUIFValueModel, public IUIEbyDesignCB {
public:
    static constexpr const char* kSource = "CModelDesignTransformation";
    static constexpr std::int32_t kAssertNoDesign = 1;
    static constexpr std::int32_t kKindCount = 28;
    static constexpr std::int32_t kPercentKind = 23;
    static constexpr std::int32_t kLengthKind = 22;

    // Runs `apply` with its flag (of which only the low byte counts).
    class CActionApply : public UICI::IUIAction {
    public:
        explicit CActionApply(std::int32_t flag) : m_flag(flag) {}
        void run(float context) override;
        std::int32_t flag() const { return m_flag; }

    private:
        std::int32_t m_flag;
    };

    // A null combined design asserts; such a model shows 0 and changes nothing.
    CModelDesignTransformation(CUICEbyCombinedDesign* combined, std::int32_t kind, bool live);
    ~CModelDesignTransformation() override;
    CModelDesignTransformation(const CModelDesignTransformation&) = delete;
    CModelDesignTransformation& operator=(const CModelDesignTransformation&) = delete;

    // A new action (count 0): flag 1 applies, flag 0 discards.
    static CActionApply* createActionApply(std::int32_t flag);
    // Non-zero: every changed deferred model whose pending value differs
    // from the design's transforms the design by it (recorded); 0: the
    // pending values become the design's again. Then every model shows the
    // design's values, once, after all of it.
    static void apply(std::int32_t flag);
    // The pending value of `kind` (the design's unit: kind 23 a fraction); 0 outside 0 to 27.
    static float pendingValue(std::int32_t kind);
    // The models alive, in the order they were made.
    static const std::vector<CModelDesignTransformation*>& models() { return s_models; }

    // The value of `kind` of the selected design's transformation record (0 without one).
    static float designValue(CUICEbyCombinedDesign& combined, std::int32_t kind);
    static float referenceValueOf(std::int32_t kind);
    static float upperLimitOf(std::int32_t kind);
    static float lowerLimitOf(std::int32_t kind);

    UIF::IUIFTextProvider* textProvider() override;
    bool isEnabled() override;
    bool isSelected() override;
    float defaultValue() override { return referenceValueOf(m_kind); }
    float maximum() override { return upperLimitOf(m_kind); }
    float minimum() override { return lowerLimitOf(m_kind); }
    float value() override;
    void setValue(float value) override;
    void onDesignChanged(bool full, std::int32_t reason) override;

    std::int32_t kind() const { return m_kind; }
    bool isLive() const { return m_live; }
    bool isModified() const { return m_modified; }
    const char* text() const { return m_text.data(); }

private:
    void updateText();
    bool hasDesign() const;
    // The design's value of the model's kind becomes the pending value.
    void takeDesignValue();

    static std::vector<CModelDesignTransformation*> s_models;
    static std::array<float, kKindCount> s_pending;
    static bool s_applying;

    bool m_live;
    bool m_modified{false};
    std::int32_t m_kind;
    std::array<char, 20> m_text{};
    CUICEbyCombinedDesign* m_combined;
    UIF::CUIFSimpleTextProvider* m_textProvider{nullptr};
};

}  // namespace UICEby
