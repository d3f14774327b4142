// Slides a widget along a precomputed eased path, one step per kit tick, optionally drawn from a snapshot while it moves, and runs an end action when it arrives; or reports the path to a position action.
#pragma once

#include "UIF/CUIFValueModel.h"
#include "UIF/CUIFWidget.h"
#include "UIF/IUIFActionCB.h"

#include "kit/PegBitmap.h"
#include "kit/PegThing.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace UIF {

// The fader is a kit object outside the widget tree: it only takes its own
// messages (its start, 0x4000, and kit timer 142). Direction 0 moves from
// the offset home, 1 from home to the offset. Snapshot mode 1 always draws
// the widget from a snapshot while it moves, 2 only for direction 0 and a
// widget wider than 200 pixels.
class CUIFFader : public PegThing, public IUIFActionCB {
public:
    static constexpr std::uint16_t kFaderTimer = 142;
    static constexpr std::uint16_t kStartMessage = 0x4000;
    static constexpr std::int32_t kStepMs = 50;
    static constexpr std::int32_t kSnapshotAlways = 1;
    static constexpr std::int32_t kSnapshotAutomatic = 2;
    static constexpr std::int32_t kAutomaticSnapshotWidth = 200;

    struct SPoint {
        std::int32_t x{0};
        std::int32_t y{0};
        bool operator==(const SPoint&) const = default;
    };

    // Wraps a value model: a new value first plays the registered exit fader
    // and takes effect when it has finished.
    class CModel : public CUIFValueModel, public CUIFModelCB {
    public:
        // Sets the wrapper's inner value when executed.
        class CActionApply : public IUIFActionCB {
        public:
            CActionApply(float value, CModel* model) : m_value(value), m_model(model) {}
            void execute(CUIFWidget* widget) override;
            void detach() { m_model = nullptr; }

        private:
            float m_value;
            CModel* m_model;
        };

        // Makes its fader the wrapper's exit fader when executed.
        class CActionRegisterExitValueFader : public IUIFActionCB {
        public:
            CActionRegisterExitValueFader(CModel* model, CUIFFader* fader);
            ~CActionRegisterExitValueFader() override;
            void execute(CUIFWidget* widget) override;

        private:
            CModel* m_model{nullptr};
            CUIFFader* m_fader{nullptr};
        };

        // Without a model it makes a plain one.
        explicit CModel(CUIFValueModel* model = nullptr);
        ~CModel() override;

        float defaultValue() override { return m_inner->defaultValue(); }
        float maximum() override { return m_inner->maximum(); }
        float minimum() override { return m_inner->minimum(); }
        float value() override { return m_inner->value(); }
        void setDefaultValue(float value) override { m_inner->setDefaultValue(value); }
        void setMaximum(float value) override { m_inner->setMaximum(value); }
        void setMinimum(float value) override { m_inner->setMinimum(value); }
        void setValue(float value) override;
        void modelChanged() override { notifyObservers(); }

        void setExitFader(CUIFFader* fader);
        CUIFFader* exitFader() const { return m_exitFader; }
        CUIFValueModel* innerModel() const { return m_inner; }
        void setRepeatValue(float value) { m_repeatValue = value; }

    private:
        float m_repeatValue{-1.0f};
        CUIFValueModel* m_inner{nullptr};
        CUIFFader* m_exitFader{nullptr};
        CActionApply* m_pending{nullptr};
    };

    // Moves `widget` (required, not retained).
    CUIFFader(CUIFWidget* widget, std::int32_t direction, std::int32_t offsetX, std::int32_t offsetY,
              std::int32_t curve, std::int32_t durationMs, IUIFActionCB* endAction, std::int32_t snapshotMode);
    // Reports base + point to `positionAction` each step.
    CUIFFader(std::int32_t direction, std::int32_t baseX, std::int32_t baseY, std::int32_t offsetX,
              std::int32_t offsetY, std::int32_t curve, std::int32_t durationMs, IUIFActionPosCB* positionAction,
              IUIFActionCB* endAction);
    ~CUIFFader() override;

    // Starts the fade (a running one is finished first); the argument is
    // not used: the fader moves its own widget.
    void execute(CUIFWidget* widget) override;
    int message(const PegMessage& message) override;

    // Finishes a running fade at once (its end action runs).
    void finishNow();
    void setEndAction(IUIFActionCB* action);
    IUIFActionCB* endAction() const { return m_endAction; }
    bool isRunning() const { return m_running != 0; }
    const std::vector<SPoint>& path() const { return m_path; }
    CUIFWidget* target() const { return m_target; }

    // The points of a fade: N = duration / 50 steps along the curve, then the
    // end point unless the last one is it. Under 50 ms: the end point alone.
    static std::vector<SPoint> buildPath(std::int32_t direction, std::int32_t offsetX, std::int32_t offsetY,
                                         std::int32_t curve, std::int32_t durationMs);
    // The eased share 0 to 1 of curve `curve` at `h`; negative for an
    // unknown curve.
    static double ease(std::int32_t curve, double h);

private:
    void clearFade();
    void start();
    // Answers whether the fade is done.
    bool step();
    void finish();
    void removeSnapshot();
    bool snapshotWanted() const;
    bool ancestorDrawnFromSnapshot() const;
    void moveTarget(std::int32_t dx, std::int32_t dy);

    std::int32_t m_curve{0};
    std::size_t m_stepIndex{0};
    std::int32_t m_offsetX{0};
    std::int32_t m_offsetY{0};
    std::int32_t m_direction{0};
    std::int32_t m_snapshotMode{kSnapshotAutomatic};
    std::uint8_t m_running{0};
    std::uint8_t m_startPending{0};
    std::unique_ptr<PegCapture> m_snapshot;
    std::int32_t m_baseX{0};
    std::int32_t m_baseY{0};
    std::int32_t m_duration{0};
    std::vector<SPoint> m_path;
    CUIFWidget* m_target{nullptr};
    IUIFActionCB* m_endAction{nullptr};
    IUIFActionPosCB* m_positionAction{nullptr};
};

}  // namespace UIF
