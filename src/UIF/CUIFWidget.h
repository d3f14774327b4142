// The base of every touch-screen widget: a kit object placed relative to its parent, drawn from visual aspects and a model, running actions on input, shown and hidden.
#pragma once

#include "UIF/CUIFPresentationModel.h"
#include "UIF/CUIFVisualAspect.h"
#include "UIF/IUIFActionCB.h"
#include "UIF/IUIFBitmapCB.h"
#include "UIF/IUIFWidgetStyler.h"

#include "kit/PegBitmap.h"
#include "kit/PegThing.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace UIF {

// State numbers: 0 normal, 1 disabled, 2 selected, 3 selected and disabled,
// 4 pressed, 5 pressed and disabled (subclasses may add 6 and up).
//
// A model change never draws: it adds the widget's clip rectangle (or the
// part the model says changed) to the process-wide dirty region, which the
// window adapter's idle step redraws once per loop turn (`redrawDirtyRegion`).
class CUIFWidget : public PegThing, public CUIFModelCB, public IUIFBitmapCB {
public:
    // Kit timers of the widget (ticks of 50 ms).
    static constexpr std::uint16_t kFeedbackTimer = 140;
    static constexpr std::uint16_t kTimedActionTimer = 141;
    static constexpr std::int32_t kTickMs = 50;

    // Starts kit timer 141 with its delay and period when executed; the
    // timer runs the wrapped action (with no widget).
    class CActionTimed : public IUIFActionCB, public PegThing {
    public:
        CActionTimed(std::int32_t delayMs, std::int32_t periodMs, IUIFActionCB* action);
        ~CActionTimed() override;

        void execute(CUIFWidget* widget) override;
        int message(const PegMessage& message) override;
        void stop() { killTimer(kTimedActionTimer); }

        std::int32_t delayTicks() const { return m_delayTicks; }
        std::int32_t periodTicks() const { return m_periodTicks; }

    private:
        std::int32_t m_delayTicks{1};
        std::int32_t m_periodTicks{0};
        IUIFActionCB* m_action{nullptr};
    };

    // Stops the timer of the widget's timed action.
    class CActionStopTimed : public IUIFActionCB {
    public:
        static CActionStopTimed* create(CUIFWidget* widget);
        void execute(CUIFWidget* widget) override;

    private:
        explicit CActionStopTimed(CUIFWidget* widget) : m_widget(widget) {}
        CUIFWidget* m_widget;
    };

    // Calls the widget's `freeResources` with its level.
    class CActionFreeResources : public IUIFActionCB {
    public:
        static CActionFreeResources* create(CUIFWidget* widget, std::int32_t level);
        void execute(CUIFWidget* widget) override;
        CUIFWidget* widget() const { return m_widget; }
        std::int32_t level() const { return m_level; }

    private:
        CActionFreeResources(CUIFWidget* widget, std::int32_t level) : m_widget(widget), m_level(level) {}
        CUIFWidget* m_widget;
        std::int32_t m_level;
    };

    CUIFWidget(std::int16_t x, std::int16_t y, std::int16_t width, std::int16_t height, std::uint16_t id,
               std::uint16_t style);
    // The copy `clone` makes: place, kit words, id, help page, user value,
    // the aspects 0 to 9 and the click actions (shared), and clones of the
    // child widgets.
    CUIFWidget(const CUIFWidget& other);
    CUIFWidget& operator=(const CUIFWidget&) = delete;
    ~CUIFWidget() override;

    int message(const PegMessage& message) override;
    void draw(const PegRect& invalid) override;

    // Replaces the aspect of the same state number (released).
    virtual void addVisualAspect(CUIFVisualAspect* aspect);
    virtual CUIFWidget* clone() = 0;
    // Posts the widget's own destroy message (16384).
    virtual void postDestroy();
    virtual void drawBitmap(PegThing* target, CUIFBitmapDescriptor* descriptor, IUIFBitmapProvider* fallback,
                            const PegRect& rect, const PegRect& clip);
    // 0 and 1 free the decoded bitmaps of the own aspects (1 the children's
    // first); 2 those of every cached loadable bitmap.
    virtual void freeResources(std::int32_t level);
    virtual std::int32_t stateNumber();
    virtual const char* helpPage();
    // Not retained for the caller.
    virtual CUIFPresentationModel* model() = 0;
    // The key of the widget styler: 0 panel, 1 card deck, 2 bar graph, 3
    // value button, 4 action button, 5 list.
    virtual std::int32_t widgetKind() = 0;
    virtual bool isPressed();
    virtual bool isEnabled();
    virtual bool drawsNothing();
    virtual bool isTransparent();
    virtual bool isSelected();
    // The models' visibility (the kit's is `isShown`).
    virtual bool isVisible();
    virtual void setPosition(PegPoint point);
    virtual void removeClickAction(IUIFActionCB* action);
    virtual void removeGestureAction(IUIFActionGestureCB* action);
    virtual void removeHideAction(IUIFActionCB* action);
    virtual void removePressAction(IUIFActionPosCB* action);
    virtual void removeReleaseAction(IUIFActionPosCB* action);
    virtual void removePointerMoveAction(IUIFActionPosCB* action);
    virtual void removeShowAction(IUIFActionCB* action);
    virtual void refresh(bool immediate);
    virtual void drawContent() {}
    // Whether the secondary text shows the model's number when the model
    // gives no text.
    virtual bool showsModelNumber() { return true; }
    virtual void drawBitmaps();
    virtual void drawOverlay() {}
    virtual void drawFrame();
    // Outer rectangle from the position and size, moved by the parent's
    // client top-left.
    virtual void updateRect();

    void modelChanged() override;
    // Redraws only the changed area inside the clip rectangle, unless the
    // change may also show, hide or flash the widget.
    void modelChangedIn(const IUIFChangedArea& area) override;
    void bitmapChanged(IUIFBitmapProvider* provider) override;
    bool allowsPlayPause(IUIFBitmapProvider* provider) override;

    // The aspect of state `number`, derived from another one or made empty
    // when missing.
    CUIFVisualAspect* visualAspect(std::int32_t number);
    CUIFVisualAspect* currentVisualAspect();
    CUIFVisualAspect* findVisualAspect(std::int32_t number) const;

    void addClickAction(IUIFActionCB* action);
    void addGestureAction(IUIFActionGestureCB* action);
    void addHideAction(IUIFActionCB* action);
    void addPressPositionAction(IUIFActionPosCB* action);
    void addReleasePositionAction(IUIFActionPosCB* action);
    void addPointerMoveAction(IUIFActionPosCB* action);
    void addShowAction(IUIFActionCB* action);
    void addPressAction(IUIFActionCB* action);
    void addReleaseAction(IUIFActionCB* action);

    void runClickActions();
    // The click actions in the order they run.
    const std::vector<IUIFActionCB*>& clickActions() const { return m_clickActions; }
    // The show and hide actions in the order they run.
    const std::vector<IUIFActionCB*>& showActions() const { return m_showActions; }
    const std::vector<IUIFActionCB*>& hideActions() const { return m_hideActions; }
    // The press-position and pointer-move actions in the order they run.
    const std::vector<IUIFActionPosCB*>& pressPositionActions() const { return m_pressActions; }
    const std::vector<IUIFActionPosCB*>& pointerMoveActions() const { return m_pointerMoveActions; }
    void runHideActions();
    void runShowActions();
    void runPressActions(std::int32_t x, std::int32_t y);
    void runReleaseActions(std::int32_t x, std::int32_t y);
    void runPointerMoveActions(const SUIFPointerRecord& record);
    void runGestureActions(const SUIFGestureRecord& record);

    void setVisibleModel(CUIFPresentationModel* model);
    bool hiddenByVisibleModel();
    bool isHiddenByVisibility() const { return m_hiddenByVisibility; }
    CActionTimed* setTimedAction(std::int32_t delayMs, std::int32_t periodMs, IUIFActionCB* action);
    CActionTimed* timedAction() const { return m_timedAction; }
    void setTextProvider(IUIFTextProvider* provider);
    void centreOn(CUIFWidget* other);
    // Clicks when the widget is shown and its model visible and enabled.
    static void simulateClick(CUIFWidget* widget);
    // The widget then clicks on release instead of on press.
    void clearPressedFeedback() { setStyle(static_cast<std::uint16_t>(getStyle() & ~kStyleActOnPress)); }

    PegPoint position() const { return PegPoint{m_x, m_y}; }
    std::int16_t width() const { return m_width; }
    std::int16_t height() const { return m_height; }
    void setUserValue(float value) { m_userValue = value; }
    void setUserValueFromInt(std::int32_t value) { m_userValue = static_cast<float>(value); }
    float userValue() const { return m_userValue; }
    void setName(const char* name) { m_name = name; }
    const char* name() const { return m_name; }
    // The name of the look last applied to the widget (a static text), or null.
    void setLookName(const char* name) { m_lookName = name; }
    const char* lookName() const { return m_lookName; }
    void setHelpPage(const char* page) { m_helpPage = page; }
    // Milliseconds of pressed look after each model change (0: none).
    void setFeedbackTime(std::int32_t ms) { m_feedbackTime = ms; }
    std::int32_t feedbackTime() const { return m_feedbackTime; }
    // While set, the widget is drawn from this bitmap alone (not owned).
    void setSnapshot(const PegBitmap* snapshot) { m_snapshot = snapshot; }
    const PegBitmap* snapshot() const { return m_snapshot; }

    // Process-wide, window thread only.
    static constexpr std::size_t kMaxDirtyRects = 4;
    static void addDirtyRect(const PegRect& rect);
    static void redrawDirtyRegion();
    static bool hasDirtyRect() { return s_dirtyCount != 0; }
    // The rectangle around all that waits to be redrawn.
    static const PegRect& dirtyRect() { return s_dirty; }
    // What waits, as up to `kMaxDirtyRects` rectangles, drawn each on its
    // own in one pass.
    static std::span<const PegRect> dirtyRects() { return {s_dirtyRects.data(), s_dirtyCount}; }
    static void setWidgetStyler(IUIFWidgetStyler* styler) { s_styler = styler; }
    static IUIFWidgetStyler* widgetStyler() { return s_styler; }
    static void addClickListener(IUIFActionCB* action);
    static void removeClickListener(IUIFActionCB* action);
    static void notifyClickListeners(CUIFWidget* widget);

    // True for panels that scroll their content under the finger: their
    // clickables click on release and hand a vertical drag over to them.
    virtual bool scrollsContent() const { return false; }

    // Shows the page `path` in an HTML panel added inside the widget (inset by 3 pixels when the current
    // aspect draws a frame of style 2 or more); answers whether the page was loaded.
    bool showHtmlPage(const char* path);

    // `updateRect` of this widget and then of every widget below it.
    void updateRects();

    // The nearest ancestor that is a toolkit widget, or null.
    CUIFWidget* parentWidget() const;
    static CUIFWidget* asWidget(PegThing* thing);

protected:
    // Collapses the rectangles (hidden by the visible model); answers
    // whether the widget is still shown.
    void collapse();
    // The widget with its rectangle back at its place.
    void expand();
    // The kit's colour of a toolkit colour (transparency in the top byte).
    static PegColor kitColor(const CUIFColor& color);
    // The widget's size for the next `updateRect` (content that sizes its panel).
    void setSize(std::int16_t width, std::int16_t height)
    {
        m_width = width;
        m_height = height;
    }

private:
    template <typename T> static void addUnique(std::vector<T*>& list, T* action);
    template <typename T> static void removeHeld(std::vector<T*>& list, T* action);
    template <typename T> static void releaseAll(std::vector<T*>& list);
    void drawTextDescriptors(CUIFVisualAspect* aspect, PegRect rect);
    void handleGesture(const PegMessage& message);

    std::int32_t m_feedbackTime{0};
    std::int16_t m_height{0};
    const char* m_helpPage{nullptr};
    bool m_hiddenByVisibility{false};
    std::int16_t m_x{0};
    std::int16_t m_y{0};
    float m_userValue{0.0f};
    const char* m_name{nullptr};
    const char* m_lookName{nullptr};
    std::int16_t m_width{0};
    std::vector<IUIFActionCB*> m_clickActions;
    std::vector<IUIFActionGestureCB*> m_gestureActions;
    std::vector<IUIFActionCB*> m_hideActions;
    std::vector<IUIFActionPosCB*> m_pressActions;
    std::vector<IUIFActionPosCB*> m_releaseActions;
    std::vector<IUIFActionPosCB*> m_pointerMoveActions;
    std::vector<IUIFActionCB*> m_showActions;
    CActionTimed* m_timedAction{nullptr};
    CUIFPresentationModel* m_visibleModel{nullptr};
    std::vector<CUIFVisualAspect*> m_aspects;
    const PegBitmap* m_snapshot{nullptr};

    static PegRect s_dirty;
    static std::array<PegRect, kMaxDirtyRects> s_dirtyRects;
    static std::size_t s_dirtyCount;
    static IUIFWidgetStyler* s_styler;
    static std::vector<IUIFActionCB*> s_clickListeners;
};

}  // namespace UIF
