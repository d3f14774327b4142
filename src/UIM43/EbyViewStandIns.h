// STAND-INS: what the embroidery window's message views (threading, saving, fit check, recalculation, skipping, stitch-type change, deleting, waiting, the border's position keys) bind but the embroidery screens' actions and the combined design do not do yet. Every one lives here, so that the views bind the real objects by changing only the calls that make these.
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

// Queues one event of the controller when run (the sub-application's OK,
// escape, edit, wait, save and undo-skip actions queue nothing yet). The
// controller is not held: the window's tree goes before it.
class CActionControlEvent : public UICI::IUIAction {
public:
    using Gen = void (UICEby::CUICEbyControl::*)();

    CActionControlEvent(UICEby::CUICEbyControl* control, Gen gen) : m_control(control), m_gen(gen) {}
    void run(float /*context*/) override { (m_control->*m_gen)(); }

private:
    UICEby::CUICEbyControl* m_control;
    Gen m_gen;
};

// A new event action (count 0); null without a controller.
UICI::IUIAction* controlEvent(UICEby::CUICEbyControl* control, CActionControlEvent::Gen gen);

// The knobs' skip: a turn of up to 10 either way moves one stitch, a larger
// one its integer part (truncated toward zero); the step goes to the
// sub-application's skip action, which sends it as it is.
class CActionSkipStep : public UICI::IUIAction {
public:
    // Held; null: running does nothing.
    explicit CActionSkipStep(UICI::IUIAction* skip);
    ~CActionSkipStep() override;
    CActionSkipStep(const CActionSkipStep&) = delete;
    CActionSkipStep& operator=(const CActionSkipStep&) = delete;
    void run(float turn) override;

    // The step of a knob value (0 for 0 and for a value that is no number).
    static std::int32_t stepOf(float turn);

private:
    UICI::IUIAction* m_skip{nullptr};
};

// The stitch-number entry: stops the stitch-out, asks for a stitch number
// (counted from 1) in the number entry box on parameter 236, preset with the
// current one, and skips by the difference when the box is confirmed with
// another; then lets stitching run again.
class CActionGoToUserStitch : public UICI::IUIAction {
public:
    static constexpr std::int32_t kNumberParameter = 236;

    explicit CActionGoToUserStitch(UICEby::CUICEbyControl* control) : m_control(control) {}
    void run(float /*context*/) override;

private:
    UICEby::CUICEbyControl* m_control;
};

// The buffered stitch settings of the selected design that the stitch-type
// change view edits: the split switch (21), the split length (22, mm) and
// the density (23, percent; the design keeps the factor). Every model of a
// kind shows the one buffer of that kind. The buffers are loaded when made,
// when another design is selected and by `revert`; `commit` writes every
// changed buffer that differs from the design into it (no undo step).
// Counted (count 0 when made); window thread only.
class CStitchSettingBuffers : public UIF::IUIFReferenceCounted, public UICEby::IUIEbyDesignCB {
public:
    static constexpr std::int32_t kSplit = 21;
    static constexpr std::int32_t kLength = 22;
    static constexpr std::int32_t kDensity = 23;

    // Limits and neutral value of a kind.
    struct SRange {
        float minimum;
        float maximum;
        float neutral;
    };
    static SRange rangeOf(std::int32_t kind);

    // Observes and holds `design` (may be null: every buffer stays neutral).
    explicit CStitchSettingBuffers(UICEby::CUICEbyCombinedDesign* design);
    ~CStitchSettingBuffers() override;
    CStitchSettingBuffers(const CStitchSettingBuffers&) = delete;
    CStitchSettingBuffers& operator=(const CStitchSettingBuffers&) = delete;

    float value(std::int32_t kind) const { return m_buffers[index(kind)].value; }
    // Rounds to the kind's resolution, keeps it within the limits, marks the
    // buffer changed and tells the models of the kind.
    void store(std::int32_t kind, float value);
    bool isAllowed(std::int32_t kind);
    void commit();
    void revert();

    // The models that show a buffer (not held).
    void addModel(UIF::CUIFPresentationModel* model);
    void removeModel(UIF::CUIFPresentationModel* model);

    void onDesignChanged(bool full, std::int32_t reason) override;

private:
    struct SBuffer {
        float value{0.0f};
        bool changed{false};
    };
    static std::size_t index(std::int32_t kind);
    // The selected design's value of `kind` (neutral without one).
    float designValue(std::int32_t kind);
    void load();
    void notifyModels();

    UICEby::CUICEbyCombinedDesign* m_design;
    std::array<SBuffer, 3> m_buffers{};
    std::vector<UIF::CUIFPresentationModel*> m_models;
    // The design the buffers were loaded from: another one reloads them.
    std::int32_t m_loadedIndex{-3};
    const void* m_loadedDesign{nullptr};
};

// One buffered stitch setting of the selected design (kind 21, 22 or 23):
// text "%d", "%.1f mm" or "%d %%"; selected while it differs from the
// neutral value by more than 0.001; enabled while the combined design
// allows the kind. The limits stay those of the kind.
class CModelStitchSetting : public UIF::CUIFValueModel {
public:
    // Holds `buffers`.
    CModelStitchSetting(CStitchSettingBuffers* buffers, std::int32_t kind);
    ~CModelStitchSetting() override;
    CModelStitchSetting(const CModelStitchSetting&) = delete;
    CModelStitchSetting& operator=(const CModelStitchSetting&) = delete;

    float value() override { return m_buffers->value(m_kind); }
    void setValue(float value) override { m_buffers->store(m_kind, value); }
    float defaultValue() override { return m_range.neutral; }
    float maximum() override { return m_range.maximum; }
    float minimum() override { return m_range.minimum; }
    bool isSelected() override;
    bool isEnabled() override { return m_buffers->isAllowed(m_kind); }
    // The text of the present value (made on the first call, held by the
    // model).
    UIF::IUIFTextProvider* textProvider() override;
    std::string text();

private:
    class CText : public UIF::IUIFTextProvider {
    public:
        const char* text() override { return m_text.c_str(); }
        void set(std::string text) { m_text = std::move(text); }

    private:
        std::string m_text;
    };

    CStitchSettingBuffers* m_buffers;
    std::int32_t m_kind;
    CStitchSettingBuffers::SRange m_range;
    CText* m_text{nullptr};
};

// Writes the changed buffers into the design (`commit` true) or reloads
// them from it (false) when run. Holds the buffers.
class CActionApplyStitchSettings : public UICI::IUIAction {
public:
    CActionApplyStitchSettings(CStitchSettingBuffers* buffers, bool commit);
    ~CActionApplyStitchSettings() override;
    CActionApplyStitchSettings(const CActionApplyStitchSettings&) = delete;
    CActionApplyStitchSettings& operator=(const CActionApplyStitchSettings&) = delete;
    void run(float /*context*/) override;

private:
    CStitchSettingBuffers* m_buffers;
    bool m_commit;
};

// One transformation value of the selected design that a change writes at
// once, as one undo step: the position in X (kind 0) or Y (2), or the size
// (8, percent). Text "%d"; selected while it differs from its neutral value;
// enabled while the combined design allows the kind. Observes and holds the
// combined design (null: value 0, disabled).
class CModelImmediateTransformation : public UIF::CUIFValueModel, public UICEby::IUIEbyDesignCB {
public:
    static constexpr std::int32_t kPositionX = 0;
    static constexpr std::int32_t kPositionY = 2;
    static constexpr std::int32_t kSize = 8;

    CModelImmediateTransformation(UICEby::CUICEbyCombinedDesign* design, std::int32_t kind);
    ~CModelImmediateTransformation() override;
    CModelImmediateTransformation(const CModelImmediateTransformation&) = delete;
    CModelImmediateTransformation& operator=(const CModelImmediateTransformation&) = delete;

    float value() override;
    void setValue(float value) override;
    float defaultValue() override { return m_neutral; }
    float maximum() override { return m_maximum; }
    float minimum() override { return m_minimum; }
    bool isSelected() override;
    bool isEnabled() override;
    UIF::IUIFTextProvider* textProvider() override;

    void onDesignChanged(bool full, std::int32_t reason) override;

private:
    class CText : public UIF::IUIFTextProvider {
    public:
        const char* text() override { return m_text.c_str(); }
        void set(std::string text) { m_text = std::move(text); }

    private:
        std::string m_text;
    };

    UICEby::CUICEbyCombinedDesign* m_design;
    std::int32_t m_kind;
    float m_minimum;
    float m_maximum;
    float m_neutral;
    CText* m_text{nullptr};
};

}  // namespace UIM43::EbyStandIn
