// The base of every touchable widget: press state, pressed look, auto-repeat and long press, the click, and the hand-off of a drag to a scrolling panel.
#pragma once

#include "UIF/CUIFWidget.h"

#include <cstdint>

namespace UIF {

// A clickable is idle or pressed. It clicks on press (style bit 0x0008)
// unless it lies in a scrolling panel, where every clickable clicks on
// release so that a drag can still become a scroll. Kit timer 1 runs only
// while pressed in the press modes 1 (auto-repeat) and 2 (long press).
class CUIFClickable : public CUIFWidget {
public:
    static constexpr std::uint16_t kPressTimer = 1;
    static constexpr std::int32_t kModePlain = 0;
    static constexpr std::int32_t kModeRepeat = 1;
    static constexpr std::int32_t kModeLongPress = 2;
    // Ticks of 50 ms: the first repeat, the next ones, the long press.
    static constexpr std::int32_t kRepeatFirstTicks = 9;
    static constexpr std::int32_t kRepeatNextTicks = 7;
    static constexpr std::int32_t kLongPressTicks = 10;
    // A vertical drag of this many pixels hands the press to a scrolling panel.
    static constexpr int kScrollHandOffPixels = 7;
    // Option bit: a widget its model hides stays drawn and is disabled.
    static constexpr std::uint32_t kOptionDisableInsteadOfHide = 1;
    // Option bit: a key whose face its parent paints (a mark in the parent's
    // picture) keeps a touch at its place, though it draws nothing itself.
    static constexpr std::uint32_t kOptionKeyOfParentsPicture = 2;
    static constexpr const char* kPressedFeedbackName = "pressed_feedback";

    // Runs the click actions of its target widget (not held).
    class CActionAction : public IUIFActionCB {
    public:
        static CActionAction* create(CUIFWidget* widget);
        void execute(CUIFWidget* widget) override;

    private:
        explicit CActionAction(CUIFWidget* target) : m_target(target) {}
        CUIFWidget* m_target;
    };

    // Runs the click actions of the executing widget's parent when that is an action button.
    class CParentActionAction : public IUIFActionCB {
    public:
        void execute(CUIFWidget* widget) override;
    };

    CUIFClickable(std::int16_t x, std::int16_t y, std::int16_t width, std::int16_t height, std::uint16_t id,
                  std::uint16_t style);
    CUIFClickable(const CUIFClickable& other);
    ~CUIFClickable() override;

    int message(const PegMessage& message) override;
    bool isEnabled() override;
    bool isVisible() override;
    void drawBitmaps() override;

    virtual bool isBeingPressed() { return m_pressed != 0; }
    // Sends the "clicked" signal to the parent and runs the click actions.
    virtual void click(std::int32_t repeatCount);
    virtual void longPress() {}
    virtual void pressBegin();
    virtual void pressEnd();

    void setPressMode(std::int32_t mode) { m_pressMode = mode; }
    std::int32_t pressMode() const { return m_pressMode; }
    void setPressModeFlags(std::uint32_t bits, bool on);
    std::uint32_t pressModeFlags() const { return m_options; }
    // Replaces the enabling model, whose `isEnabled` must also be true.
    void setValueModel(CUIFPresentationModel* enablingModel);

    static PegPoint pressPoint() { return s_pressPoint; }
    static std::int32_t repeatCounter() { return s_repeatCount; }
    // Forgets the pressed-feedback bitmap, which the next press looks up again.
    static void resetPressedFeedback();

protected:
    bool actsOnPress() const;
    // The feedback bitmap's rectangle for a bitmap of `width` x `height`.
    PegRect feedbackRect(int width, int height) const;

private:
    int onPointerDown(const PegMessage& message);
    int onPointerUp(const PegMessage& message);
    int onPointerMove(const PegMessage& message);
    int onKey(const PegMessage& message);
    void onPressTimer();
    void stopPressTimer();

    std::int32_t m_pressMode{kModePlain};
    std::uint8_t m_pressed{0};
    std::uint32_t m_options{0};
    CUIFPresentationModel* m_enablingModel{nullptr};

    static PegPoint s_pressPoint;
    static std::int32_t s_repeatCount;
    static IUIFBitmapProvider* s_pressedFeedback;
    static bool s_pressedFeedbackLooked;
};

}  // namespace UIF
