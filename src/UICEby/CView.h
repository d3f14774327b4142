// One zoomable view of the hoop and the designs: the fitted mapping, the zoomed and panned mapping it draws with, its zoom level, and its touch and gesture actions.
#pragma once

#include "UICEby/CCoordinateMapping.h"
#include "UICEby/CUICEbyDrawerModels.h"

#include "UIF/CUIFValueModel.h"
#include "UIF/IUIFActionCB.h"

#include <cstdint>
#include <string>

class PegThing;

namespace UICEby {

class CUICEbyDrawer;

// Made by the design drawer, by name, on first request; lives as long as the
// drawer. The actions it makes hold the drawer (so the view too); its two
// models are its own and answer as an unzoomed view once it is gone.
class CView {
public:
    // The zoom level at which the view counts as unzoomed, and its level steps.
    static constexpr float kNoZoom = 0.0001f;
    static constexpr float kZoomSteps = 5.0f;
    // Below this zoom the zoom curve is flattened by a quarter.
    static constexpr float kZoomBend = 0.8f;
    static constexpr float kZoomFlattening = 0.25f;
    // Pixels per design unit at full zoom on a screen wider than 500 pixels, else.
    static constexpr float kLargestScaleWide = 3.0f;
    static constexpr float kLargestScale = 1.3333334f;
    // At least this many pixels of the hoop stay in the widget while panning.
    static constexpr std::int32_t kPanKeep = 150;
    // Gesture kinds the view follows.
    static constexpr std::int32_t kGestureZoom = 2;
    static constexpr std::int32_t kGestureRotate = 5;
    static constexpr std::int32_t kGesturePan = 8;
    static constexpr std::int32_t kGestureGrid = 10;
    // Transformation kinds of a drag and of a rotation.
    static constexpr std::int32_t kMoveBy = 4;
    static constexpr std::int32_t kRotateBy = 6;

    // What the zoomed view shows (design units), process-wide: the drawer draws it in overview widgets.
    struct SVisibleArea {
        std::int32_t left{0};
        std::int32_t right{0};
        std::int32_t bottom{0};
        std::int32_t top{0};
        bool isEmpty() const { return left == 0 && right == 0 && bottom == 0 && top == 0; }
        bool operator==(const SVisibleArea&) const = default;
    };
    static const SVisibleArea& visibleArea() { return s_visibleArea; }
    static void clearVisibleArea() { s_visibleArea = {}; }

    class CViewAction;
    class CActionInitView;
    class CActionExitView;
    class CActionGesture;
    class CActionMoveOrPan;
    class CActionPan;
    class CModelIsPanning;
    class CModelZoomIn;

    CView(std::string name, CUICEbyDrawer* drawer);
    ~CView();
    CView(const CView&) = delete;
    CView& operator=(const CView&) = delete;

    // Fits the hoop into `widget` and takes the widget; nothing without a selected hoop.
    void initView(PegThing* widget);
    // The view forgets `widget` when it is its widget.
    void exitView(PegThing* widget);
    // 0 (unzoomed) to 1 (full zoom).
    void setZoom(float zoom);
    float getZoom() const { return m_zoom; }
    void pan(std::int32_t dx, std::int32_t dy);
    // Moves the selected design by a movement in pixels, as one undoable step.
    void moveDesign(std::int32_t dx, std::int32_t dy);
    void onGesture(const UIF::SUIFGestureRecord& gesture);
    // The view mapping when `widget` is the view's widget.
    bool getMappingFor(const PegThing* widget, CCoordinateMapping& mapping) const;
    bool isBound() const { return m_widget != nullptr; }
    PegThing* getWidget() const { return m_widget; }
    // Dragging pans (rather than moves the design) while zoomed.
    bool isPanning() const { return m_zoom > 0.0f && m_panFlag; }
    void setPanFlag(bool on);

    const std::string& getName() const { return m_name; }
    const CCoordinateMapping& getBaseMapping() const { return m_baseMapping; }
    const CCoordinateMapping& getViewMapping() const { return m_viewMapping; }
    float getBaseScale() const { return m_baseScale; }
    float getLargestScale() const { return m_largestScale; }
    float getSmallestScale() const { return m_smallestScale; }

    // New actions (count 0).
    UIF::IUIFActionCB* createActionInitView();
    UIF::IUIFActionCB* createActionExitView();
    UIF::IUIFActionGestureCB* createActionGesture();
    UIF::IUIFActionPosCB* createActionMoveOrPan();
    UIF::IUIFActionPosCB* createActionPan();
    // Made on first request; the view holds one reference.
    CModelIsPanning* getModelIsPanning();
    CModelZoomIn* getModelZoomIn();

private:
    void publishVisibleArea();
    void notifyDrawer();

    static SVisibleArea s_visibleArea;

    CCoordinateMapping m_baseMapping;
    float m_baseScale{1.0f};
    bool m_panFlag{true};
    CCoordinateMapping m_viewMapping;
    float m_largestScale{1.0f};
    float m_smallestScale{1.0f};
    std::string m_name;
    PegThing* m_widget{nullptr};
    float m_zoom{1.0f};
    CModelIsPanning* m_isPanning{nullptr};
    CModelZoomIn* m_zoomIn{nullptr};
    CUICEbyDrawer* m_drawer;
};

// The base of the view's actions: the view and the drawer, which it retains.
class CView::CViewAction : public CDrawerLink {
public:
    CViewAction(CView* view, CUICEbyDrawer* drawer, const char* source)
        : CDrawerLink(drawer, source, true), m_view(view)
    {
    }

protected:
    CView* m_view;
};

class CView::CActionInitView : public UIF::IUIFActionCB, public CViewAction {
public:
    CActionInitView(CView* view, CUICEbyDrawer* drawer) : CViewAction(view, drawer, "CActionInitView") {}
    void execute(UIF::CUIFWidget* widget) override;
};

class CView::CActionExitView : public UIF::IUIFActionCB, public CViewAction {
public:
    CActionExitView(CView* view, CUICEbyDrawer* drawer) : CViewAction(view, drawer, "CActionExitView") {}
    void execute(UIF::CUIFWidget* widget) override;
};

class CView::CActionGesture : public UIF::IUIFActionGestureCB, public CViewAction {
public:
    CActionGesture(CView* view, CUICEbyDrawer* drawer) : CViewAction(view, drawer, "CActionGesture") {}
    void execute(UIF::CUIFWidget* widget, const UIF::SUIFGestureRecord& record) override;
};

// With the dragging flag: pans while the view pans, else moves the design.
class CView::CActionMoveOrPan : public UIF::IUIFActionPosCB, public CViewAction {
public:
    CActionMoveOrPan(CView* view, CUICEbyDrawer* drawer) : CViewAction(view, drawer, "CActionMoveOrPan") {}
    void execute(UIF::CUIFWidget* widget, const UIF::SUIFPointerRecord& record) override;
};

// With the dragging flag: pans.
class CView::CActionPan : public UIF::IUIFActionPosCB, public CViewAction {
public:
    CActionPan(CView* view, CUICEbyDrawer* drawer) : CViewAction(view, drawer, "CActionPan") {}
    void execute(UIF::CUIFWidget* widget, const UIF::SUIFPointerRecord& record) override;
};

// 1 while the view pans; visible while zoomed; setting 1 switches panning on, anything else off.
class CView::CModelIsPanning : public UIF::CUIFValueModel {
public:
    explicit CModelIsPanning(CView* view) : m_view(view) {}
    float value() override;
    bool isSelected() override;
    bool isVisible() override;
    float maximum() override { return 1.0f; }
    void setValue(float value) override;
    void detach() { m_view = nullptr; }

private:
    CView* m_view;
};

// The zoom level in steps: zoom x 5, up to 5.
class CView::CModelZoomIn : public UIF::CUIFValueModel {
public:
    explicit CModelZoomIn(CView* view) : m_view(view) {}
    float value() override;
    float maximum() override { return kZoomSteps; }
    void setValue(float value) override;
    void detach() { m_view = nullptr; }

private:
    CView* m_view;
};

}  // namespace UICEby
