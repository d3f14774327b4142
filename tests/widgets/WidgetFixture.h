// A headless kit (480 x 272 screen, presentation manager, message queue) for widget tests, with simulated touch and kit ticks.
#pragma once

#include "support/CAssertionRecorder.h"
#include "support/screen/ScreenCompare.h"

#include "UIF/CUIFActionButton.h"
#include "UIF/CUIFClickable.h"
#include "UIF/CUIFVisualAspect.h"
#include "UIF/CUIFWidget.h"
#include "UIF/IUIFFontProvider.h"

#include "kit/L32Screen.h"

#include <functional>
#include "kit/PegMessageQueue.h"
#include "kit/PegPresentationManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace widgettest {

// An action that counts its executions and remembers the widgets it ran with.
class CCountingAction : public UIF::IUIFActionCB {
public:
    void execute(UIF::CUIFWidget* widget) override
    {
        ++runs;
        widgets.push_back(widget);
    }
    int runs{0};
    std::vector<UIF::CUIFWidget*> widgets;
};

// A presentation model whose figures the test sets without notices.
class CTestModel : public UIF::CUIFDefaultPresentationModel {};

// A fixed number as the value of a model.
class CNumberModel : public UIF::CUIFPresentationModel {
public:
    class CNumber : public UIF::IUIFNumericValueProvider {
    public:
        explicit CNumber(float value) : m_value(value) {}
        float value() override { return m_value; }

    private:
        float m_value;
    };
    explicit CNumberModel(float value) : m_number(new CNumber(value)) { m_number->retain(); }
    ~CNumberModel() override { m_number->release(); }
    UIF::IUIFNumericValueProvider* numericValueProvider() override { return m_number; }

private:
    CNumber* m_number;
};

inline UIF::CUIFPlacement centred()
{
    UIF::CUIFPlacement placement;
    placement.set(1, 0, 1, 0, false);
    return placement;
}

// An aspect with a fill, a black frame of `frameStyle` and an optional centred black label.
inline UIF::CUIFVisualAspect* makeAspect(std::uint32_t state, const UIF::CUIFColor& fill, std::uint32_t frameStyle,
                                         const char* label = nullptr, bool modelText = false)
{
    auto* aspect = new UIF::CUIFVisualAspect(state);
    aspect->fillColor() = fill;
    if (frameStyle != 0) {
        aspect->frameColor() = UIF::CUIFColor(0, 0, 0, 0);
    }
    aspect->setFrameStyle(frameStyle);
    const UIF::CUIFColor black(0, 0, 0, 0);
    if (label != nullptr) {
        aspect->primaryText()->set(new UIF::CUIFSimpleTextProvider(label, false), centred(), black,
                                   UIF::fontByIndex(3));
    }
    if (modelText) {
        aspect->secondaryText()->set(nullptr, centred(), black, UIF::fontByIndex(3));
    }
    return aspect;
}

// Counts the drawing passes that reached the display.
class CCountingScreen : public L32Screen {
public:
    explicit CCountingScreen(const PegRect& rect) : L32Screen(rect) {}
    int passes{0};
    // Called after each pass reached the display, when set.
    std::function<void()> afterFlush;

protected:
    void flush() override
    {
        ++passes;
        L32Screen::flush();
        if (afterFlush) {
            afterFlush();
        }
    }
};

class WidgetFixture : public ::testing::Test {
protected:
    explicit WidgetFixture(int width = 480, int height = 272) : m_screen(PegRect(0, 0, width - 1, height - 1)) {}

    void SetUp() override
    {
        PegThing::setScreen(&m_screen);
        PegThing::setMessageQueue(&m_queue);
        m_root = std::make_unique<PegPresentationManager>(m_screen.getRect());
        PegThing::setPresentation(m_root.get());
        m_root->invalidate();
        idle();
    }
    void TearDown() override
    {
        m_root.reset();
        PegThing::setPresentation(nullptr);
        PegThing::setMessageQueue(nullptr);
        PegThing::setScreen(nullptr);
        UIF::CUIFWidget::redrawDirtyRegion();
        UIF::CUIFClickable::resetPressedFeedback();
    }

    // What the window thread does when its queue runs empty.
    void idle()
    {
        UIF::CUIFWidget::redrawDirtyRegion();
        m_root->redraw();
    }
    // Dispatches every queued kit message, then redraws.
    void pump()
    {
        PegMessage message;
        while (m_queue.pop(message)) {
            m_root->dispatch(message);
        }
        idle();
    }
    // `count` kit ticks of 50 ms, each followed by a loop turn.
    void tick(int count = 1)
    {
        for (int i = 0; i < count; ++i) {
            m_queue.timerTick();
            pump();
        }
    }
    void pointer(std::uint16_t type, int x, int y, bool pressed)
    {
        PegMessage message(type);
        message.point = PegPoint{static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)};
        message.data = pressed ? 1 : 0;
        m_queue.post(message);
        pump();
    }
    void press(int x, int y) { pointer(PegMsg::kPointerDown, x, y, true); }
    void release(int x, int y) { pointer(PegMsg::kPointerUp, x, y, false); }
    void drag(int x, int y) { pointer(PegMsg::kPointerMove, x, y, true); }
    void tap(int x, int y)
    {
        press(x, y);
        release(x, y);
    }
    // Adds `widget` to the displayed tree and draws.
    template <typename W> W* show(W* widget)
    {
        m_root->add(widget);
        pump();
        return widget;
    }

    ::testing::AssertionResult expectScreen(const std::string& name)
    {
        return testsupport::compareScreen(VXK_WIDGETS_REF_DIR, name, m_screen.getDisplayBuffer(), m_screen.getWidth(),
                                          m_screen.getHeight(), m_screen.getStride());
    }

    testsupport::CAssertionRecorder m_assertions;
    CCountingScreen m_screen;
    PegMessageQueue m_queue;
    std::unique_ptr<PegPresentationManager> m_root;
};

}  // namespace widgettest
