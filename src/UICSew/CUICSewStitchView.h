// The named stitch views: how a stitch snapshot is drawn into the widget that carries the view's name (mapping
// mode, colours, line widths, highlighting, following the needle), kept in one registry for the whole program.
#pragma once

#include "UICSew/CSnapshotMapping.h"

#include "UIF/CUIFColor.h"
#include "UIF/CUIFValueModel.h"
#include "UIF/IUIFActionCB.h"

#include <cstdint>
#include <optional>

namespace UIF {
class CUIFFader;
class CUIFWidget;
}  // namespace UIF

namespace UICSew {

class CUICSewStitchSnapshot;

// Window thread only. Views are made on first use of their name and live
// for the rest of the program; nothing removes them. The window builder
// writes the settings directly after `getOrCreateView`.
class CUICSewStitchView {
public:
    // How `updateMapping` places the picture: fit each time drawn, fit once
    // when the focus is captured, fit sideways, sideways scaled by the
    // height, fixed scale from the top centre, fixed scale following the
    // needle.
    enum class EMappingMode : std::int32_t { kFit = 0, kFitOnFocus, kSideways, kSidewaysByHeight, kFixed, kFollow };
    // Highlighted stitches: none, the selected pattern, a band behind the
    // selected pattern, the segment `highlightSegment`.
    enum class EHighlightMode : std::int32_t { kNone = 0, kSelectedPattern, kBand, kSegment };

    // The fade of a follow transition: 500 ms, easing kind 4.
    static constexpr std::int32_t kTransitionMs = 500;
    static constexpr std::int32_t kTransitionEasing = 4;
    static constexpr std::int32_t kDefaultNeedleMinX = -4500;
    static constexpr std::int32_t kDefaultNeedleMaxX = 4500;

    // The mapping's zoom as a value model (0.1 to 1.0, reference 1.0): a
    // new value sets the zoom, notifies and refreshes the view's widget. A
    // value below the minimum counts as the minimum.
    class CModelZoom : public UIF::CUIFDefaultValueModel {
    public:
        static constexpr float kMinimum = 0.1f;
        static constexpr float kMaximum = 1.0f;
        explicit CModelZoom(CUICSewStitchView& view);
        float value() override;
        void setValue(float value) override;

    private:
        CUICSewStitchView& m_view;
    };

    // Run as the show action of the widget that shows the view: binds it.
    class CActionCaptureFocus : public UIF::IUIFActionCB {
    public:
        explicit CActionCaptureFocus(CUICSewStitchView& view) : m_view(view) {}
        void execute(UIF::CUIFWidget* widget) override;

    private:
        CUICSewStitchView& m_view;
    };

    // Run as the hide action: unbinds the view when `widget` is the one
    // bound (a second widget showing the same view keeps it).
    class CActionReleaseFocus : public UIF::IUIFActionCB {
    public:
        explicit CActionReleaseFocus(CUICSewStitchView& view) : m_view(view) {}
        void execute(UIF::CUIFWidget* widget) override;

    private:
        CUICSewStitchView& m_view;
    };

    // Takes the positions of the running transition as the model origin.
    class CActionMappingTransition : public UIF::IUIFActionPosCB {
    public:
        explicit CActionMappingTransition(CUICSewStitchView& view) : m_view(view) {}
        ~CActionMappingTransition() override;
        void execute(UIF::CUIFWidget* widget, const UIF::SUIFPointerRecord& record) override;
        // Releases the running fader and starts a new one from (fromX, fromY)
        // by (dx, dy).
        void start(std::int32_t fromX, std::int32_t fromY, std::int32_t dx, std::int32_t dy);
        bool isRunning() const;

    private:
        void dropFader();

        CUICSewStitchView& m_view;
        UIF::CUIFFader* m_fader{nullptr};
    };

    // The view of `name`, made with the defaults and registered the first
    // time; null for a null name.
    static CUICSewStitchView* getOrCreateView(const char* name);
    // The view of `name` when registered, else null (registers nothing).
    static CUICSewStitchView* findView(const char* name);
    // The zoom model of a registered view; null for a name that is not.
    static CModelZoom* zoomModelOf(const char* name);
    // Told by the combination picture when `SEW_ELEMENT_POINTER_INDEX`
    // changed: every bound view in mode 5 takes the needle-swing range of
    // the latest needle-swing state (when its position is known) and follows
    // the needle.
    static void pointerIndexChanged();

    // Class-wide follow state (micrometres).
    static std::int32_t needleMinX;
    static std::int32_t needleMaxX;
    static std::int32_t followX;
    static std::int32_t lastFollowedPattern;

    CUICSewStitchView(const CUICSewStitchView&) = delete;
    CUICSewStitchView& operator=(const CUICSewStitchView&) = delete;
    ~CUICSewStitchView();

    // Made on first use, retained by the view.
    CModelZoom* getZoomModel();
    // New actions (count 0) for the show and hide actions of the widget
    // that shows the view.
    UIF::IUIFActionCB* createActionCaptureFocus() { return new CActionCaptureFocus(*this); }
    UIF::IUIFActionCB* createActionReleaseFocus() { return new CActionReleaseFocus(*this); }

    // Binds `widget` (null unbinds). A widget given: mode 1 fits the
    // snapshot's extents at once, mode 4 centres less `centreOffsetX`.
    void captureFocus(UIF::CUIFWidget* widget);
    // Sets the mapping for a drawing of `snapshot` into `widget` by the mode.
    void updateMapping(UIF::CUIFWidget* widget, CUICSewStitchSnapshot* snapshot);
    // Moves the model origin to the stitch of `SEW_ELEMENT_POINTER_INDEX`,
    // sideways only when it leaves the needle range around `followX`; a
    // change of pattern while bound moves there in a transition.
    void followNeedle(CUICSewStitchSnapshot* snapshot);
    void startTransition(std::int32_t fromX, std::int32_t fromY, std::int32_t toX, std::int32_t toY);
    bool isTransitionRunning() const;

    // Settings; the defaults are those of a fresh view.
    // Finishing after drawing: 0 none, 1 shade the `lineColor` pixels, 2 the
    // `highlightColor` pixels.
    std::int32_t shadowMode{0};
    std::int32_t repeatCount{1};
    bool relayoutPatterns{false};
    bool followMultiPatternMove{false};
    bool showNeedlePosition{false};
    std::optional<UIF::CUIFColor> gridColor;
    // The segment highlighted in highlight mode 3 (-1: none).
    std::int32_t highlightSegment{-1};
    EHighlightMode highlightMode{EHighlightMode::kNone};
    // A dashed line beside the selected pattern, `markerDistance` pixels in.
    std::optional<UIF::CUIFColor> markerColor;
    std::int32_t markerDistance{0};
    CSnapshotMapping mapping;
    EMappingMode mappingMode{EMappingMode::kFit};
    std::int32_t centreOffsetX{0};
    // 1 asks the pattern pictures for their stitches once, else repeated.
    std::int32_t stitchListLevel{1};
    // Pattern-type icons: 0 none, 1 every pattern, 2 the selected one only.
    std::int32_t iconMode{0};
    UIF::CUIFColor lineColor{50, 50, 50, 0};
    UIF::CUIFColor highlightColor{0, 0, 255, 0};
    std::int32_t highlightWidth{1};
    std::int32_t lineWidth{1};
    std::int32_t followOffsetY{0};
    // The stitches the view places and follows (none: the editor views).
    CUICSewStitchSnapshot* snapshot{nullptr};

    const char* name() const { return m_name; }
    UIF::CUIFWidget* widget() const { return m_widget; }

private:
    explicit CUICSewStitchView(const char* name);
    // Refreshes the bound widget, if any.
    void refreshWidget();

    const char* m_name;
    UIF::CUIFWidget* m_widget{nullptr};
    CModelZoom* m_zoomModel{nullptr};
    CActionMappingTransition* m_transition{nullptr};
};

}  // namespace UICSew
