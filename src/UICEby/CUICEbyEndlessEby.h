// Endless embroidery: the fill of the hoop with copies of the designs (gap, repeats, fit to the hoop, arrow markers for the next hooping), its preview, and the reference link points that join one hooping to the next.
#pragma once

#include "UICEby/IUIEbyDesignCB.h"
#include "UICEby/IUIEbyHoopCB.h"

#include "UEPI/CDesignExtent.h"
#include "UICI/IUIAction.h"
#include "UICI/IUIThing.h"
#include "UIF/CUIFModel.h"
#include "UIF/CUIFPresentationModel.h"
#include "UIF/CUIFValueModel.h"
#include "UIF/IUIFBitmapProvider.h"

#include <array>
#include <cstdint>
#include <vector>

class PegThing;

namespace UEPI {
class ICombinedDesign;
}

#include <cstdint>

namespace UICEby {

class CCoordinateMapping;
class CUICEbyCombinedDesign;
class CUICEbyModelHoop;

// Made by the embroidery application over its combined design and hoop
// model, both observed and held from construction to destruction. The value
// models exist from `isReady` on (null before); every operation does
// nothing without them. Window thread only.
class CUICEbyEndlessEby : public IUIEbyDesignCB, public IUIEbyHoopCB, public UICI::IUIThing, public UIF::CUIFModelCB {
public:
    static constexpr const char* kSource = "CUICEbyEndlessEby";
    // The assertion lines: an action without its owner, a model index above 8.
    static constexpr std::int32_t kAssertInitNoOwner = 208;
    static constexpr std::int32_t kAssertApplyNoOwner = 230;
    static constexpr std::int32_t kAssertSelectNoOwner = 252;
    static constexpr std::int32_t kAssertLinkPointIndex = 713;
    static constexpr std::int32_t kAssertMarkerIndex = 720;

    static constexpr std::int32_t kPoints = 9;
    static constexpr std::int32_t kGapLimit = 3000;
    static constexpr std::int32_t kMostRepeats = 80;
    // More free stitches than this allow one repeat even when the design does not fit twice.
    static constexpr std::int32_t kOneRepeatFreeStitches = 1000;
    // Link positions 1 to 3 and 5 to 7 lie this far in from the box's corners.
    static constexpr std::int32_t kLinkInset = 50;
    // The marker arrow: its shaft and its head.
    static constexpr std::int32_t kArrowShaft = 70;
    static constexpr std::int32_t kArrowHead = 50;
    // The inner rectangle of the hoop is searched in steps of this many units in x.
    static constexpr std::int32_t kInnerStep = 5;
    // The preview leaves this much of the hoop and of the widget around its drawing.
    static constexpr std::int32_t kPreviewHoopMargin = 5;
    static constexpr std::int32_t kPreviewWidgetMargin = 2;
    // The scaled preview mapping's screen extents.
    static constexpr std::int32_t kScaledExtent = 10000;
    static constexpr const char* kMarkerName = "$endless_marker";
    static constexpr const char* kMarkerThreadName = "EndlessMarker";
    static constexpr const char* kMarkerThreadNumber = "1";
    static constexpr const char* kClonedName = "$endless_cloned_design";

    // A whole-number setting with its limits: a set value is truncated and
    // notifies only when it changed; the reference value and the limits are
    // truncated and always notify. Selected while the value differs from the
    // reference value. Counted; made with count 0.
    class CValue : public UIF::CUIFValueModel {
    public:
        CValue(std::int32_t value, std::int32_t minimum, std::int32_t maximum);

        float defaultValue() override { return static_cast<float>(m_reference); }
        float maximum() override { return static_cast<float>(m_maximum); }
        float minimum() override { return static_cast<float>(m_minimum); }
        float value() override { return static_cast<float>(m_value); }
        bool isSelected() override { return m_value != m_reference; }
        // A value that is no number, or beyond 32 bits, changes nothing.
        void setValue(float value) override;
        void setDefaultValue(float value) override;
        void setMaximum(float value) override;
        void setMinimum(float value) override;

        std::int32_t get() const { return m_value; }
        std::int32_t getReference() const { return m_reference; }
        std::int32_t getMaximum() const { return m_maximum; }
        std::int32_t getMinimum() const { return m_minimum; }

    private:
        static bool truncated(float value, std::int32_t& whole);

        std::int32_t m_value;
        std::int32_t m_reference;
        std::int32_t m_maximum;
        std::int32_t m_minimum;
    };

    // The model of the fill preview: its bitmap provider draws the hoop
    // with the repeats the settings would give.
    class CModelFillHoop : public UIF::CUIFDefaultPresentationModel {
    public:
        // Draws the preview into the widget it is asked for; it has no bitmap.
        class CDrawer : public UIF::IUIFBitmapProvider {
        public:
            explicit CDrawer(CUICEbyEndlessEby* owner) : m_owner(owner) {}
            const PegBitmap* bitmap() override { return nullptr; }
            void drawWithoutBitmap(PegThing* widget) override;
            void detach() { m_owner = nullptr; }

        private:
            CUICEbyEndlessEby* m_owner;
        };

        explicit CModelFillHoop(CUICEbyEndlessEby* owner) : m_owner(owner) {}
        ~CModelFillHoop() override;
        CModelFillHoop(const CModelFillHoop&) = delete;
        CModelFillHoop& operator=(const CModelFillHoop&) = delete;
        // Made on the first call and held.
        UIF::IUIFBitmapProvider* bitmapProvider() override;
        // The endless embroidery goes: the preview draws nothing from then on.
        void detach();

    private:
        CUICEbyEndlessEby* m_owner;
        CDrawer* m_drawer{nullptr};
    };

    // The actions the window binds. Each needs its owner (assertion); the
    // owner must outlive them (it lives as long as the application).
    class CActionInitFillHoop : public UICI::IUIAction {
    public:
        explicit CActionInitFillHoop(CUICEbyEndlessEby* owner);
        void run(float context) override;

    private:
        CUICEbyEndlessEby* m_owner;
    };

    class CActionApplyFillHoop : public UICI::IUIAction {
    public:
        explicit CActionApplyFillHoop(CUICEbyEndlessEby* owner);
        void run(float context) override;

    private:
        CUICEbyEndlessEby* m_owner;
    };

    class CActionSelectReferenceLinkPoint : public UICI::IUIAction {
    public:
        CActionSelectReferenceLinkPoint(CUICEbyEndlessEby* owner, std::int32_t index);
        void run(float context) override;

    private:
        CUICEbyEndlessEby* m_owner;
        std::int32_t m_index;
    };

    // A point of a marker path or a link position.
    struct SPoint {
        std::int32_t x{0};
        std::int32_t y{0};
        bool operator==(const SPoint&) const = default;
    };
    // The inner rectangle of a hoop: the largest corner (x, y) whose mirror
    // (W - x, H - y) spans it with it; `found` false when no corner lay in the hoop.
    struct SInner {
        bool found{false};
        std::int32_t width{0};
        std::int32_t height{0};
    };

    CUICEbyEndlessEby(CUICEbyCombinedDesign* design, CUICEbyModelHoop* hoop);
    ~CUICEbyEndlessEby() override;
    CUICEbyEndlessEby(const CUICEbyEndlessEby&) = delete;
    CUICEbyEndlessEby& operator=(const CUICEbyEndlessEby&) = delete;

    CUICEbyCombinedDesign* combinedDesign() const { return m_design; }
    CUICEbyModelHoop* hoopModel() const { return m_hoop; }

    // Makes the models (once): markers 5 and 7 on.
    bool isReady() override;

    // Not retained for the caller.
    CModelFillHoop* getModelFillHoop();
    // Index 0 to 8; above that an assertion and null.
    CValue* getModelReferenceLinkPoint(std::int32_t index) const;
    CValue* getModelLinkMarker(std::int32_t index) const;
    CValue* getModelRepeatCount() const { return m_repeats; }
    CValue* getModelDistance() const { return m_gap; }
    CValue* getModelScaleToFill() const { return m_fit; }
    // New actions (count 0).
    CActionInitFillHoop* createActionInitFillHoop();
    CActionApplyFillHoop* createActionApplyFillHoop();
    CActionSelectReferenceLinkPoint* createActionSelectReferenceLinkPoint(std::int32_t index);

    // The fill: init goes on in a copy of the combined design (the saved
    // design is the one before) and sets the settings from the design and
    // the hoop; apply scales the designs to fit when asked; after the
    // stitches were recalculated the controller completes the fill with the
    // two completion operations, in this order, and then drops the saved design.
    void initFillHoop();
    void applyFillHoop();
    // False when the repeats did not fit into the stitch memory (the saved design is back then).
    bool completeFillHoop();
    void addLinkMarkers();
    void restoreSavedDesign();
    void dropSavedDesign();
    bool hasSavedDesign() const { return m_saved != nullptr; }
    // Reference point 1 at the mirrored and 2 at the plain link position of
    // `index` (1 to 8); 0 takes them from the top stitch.
    virtual void selectReferenceLinkPoint(std::int32_t index);

    // The fill factor and the preview (the drawer's work).
    double getFillFactor();
    void drawFillPreview(PegThing* widget);

    // Link positions 1 to 8 on a box, plain and mirrored across it with a gap.
    static SPoint linkPosition(std::int32_t index, const UEPI::CDesignExtent& box);
    static SPoint mirroredLinkPosition(std::int32_t index, const UEPI::CDesignExtent& box, std::int32_t gap);
    // The arrow pointing at `tip` for a marker of link position `index`.
    static std::vector<SPoint> markerPath(std::int32_t index, SPoint tip);

    // Observers.
    void onDesignChanged(bool full, std::int32_t reason) override;
    void onSelectedHoopChanged() override;
    void modelChanged() override;

protected:
    // The hoop's outline under the preview in mode 3 (normal) or 4 (red):
    // the hoop rectangle filled white, its border black (width 1) or red
    // (width 3), until the hoop model draws its own outline.
    virtual void drawHoopOutline(PegThing* widget, const CCoordinateMapping& mapping, std::int32_t mode);

private:
    struct SHoop {
        bool ok{false};
        std::int32_t width{0};
        std::int32_t height{0};
    };
    SHoop hoopSize() const;
    bool isInHoop(std::int32_t x, std::int32_t y) const;
    SInner innerRectangle(const SHoop& hoop) const;
    // How many repeats of the box fit one above the other in the hoop.
    std::int32_t fitCount(const UEPI::CDesignExtent& box, const SHoop& hoop) const;
    // The marker gap: the gap model's value, halved when it is positive and
    // markers are wanted both above and below.
    std::int32_t markerGap() const;
    bool markerWanted(std::int32_t index) const;
    void notifyPreview();
    void replaceSaved(UEPI::ICombinedDesign* design);
    void releaseModels();

    CUICEbyCombinedDesign* m_design;
    CUICEbyModelHoop* m_hoop;
    std::array<CValue*, kPoints> m_linkPoints{};
    std::array<CValue*, kPoints> m_markers{};
    CModelFillHoop* m_fillHoop{nullptr};
    CValue* m_gap{nullptr};
    CValue* m_repeats{nullptr};
    CValue* m_fit{nullptr};
    UEPI::ICombinedDesign* m_saved{nullptr};
    bool m_fillFailed{false};
};

}  // namespace UICEby
