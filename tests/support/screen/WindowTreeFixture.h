// A headless 480 x 272 kit for one window's tree, with its screen area made but never entered (the window's own models stand in for the area's).
#pragma once

#include "MSGI/MessageDelivery.h"
#include "OSSLinux/COSServiceMGR.h"
#include "UIF/CUIFWidget.h"

#include "kit/L32Screen.h"
#include "kit/PegMessageQueue.h"
#include "kit/PegPresentationManager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

namespace testsupport {

template <typename Area, typename Window> class CWindowTreeFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Messages a window sends count their references through the OS
        // services; delivery is never switched on, so they wait in the
        // pre-start queue until the tear-down drops them.
        m_services = std::make_unique<OSSLinux::COSServiceMGR>();
        PegThing::setScreen(&m_screen);
        PegThing::setMessageQueue(&m_queue);
        m_presentation = std::make_unique<PegPresentationManager>(m_screen.getRect());
        PegThing::setPresentation(m_presentation.get());
        m_app = std::make_unique<Area>();
        m_window = std::make_unique<Window>(m_app.get());
    }
    void TearDown() override
    {
        m_window->close();
        pump();
        m_window.reset();
        m_app.reset();
        m_presentation.reset();
        PegThing::setPresentation(nullptr);
        PegThing::setMessageQueue(nullptr);
        PegThing::setScreen(nullptr);
        UIF::CUIFWidget::redrawDirtyRegion();
        MSGI::resetMessageDelivery();
        m_services.reset();
    }
    // Dispatches what is queued and answers how many draw requests (kit
    // message 14, and to whom the last went) and destroys (kit message 3)
    // were among them.
    struct SCounts {
        int draws{0};
        PegThing* drawTarget{nullptr};
        int destroys{0};
    };
    SCounts pump()
    {
        SCounts counts;
        PegMessage message;
        while (m_queue.pop(message)) {
            if (message.type == PegMsg::kDraw) {
                ++counts.draws;
                counts.drawTarget = message.target;
            }
            counts.destroys += message.type == PegMsg::kDestroy ? 1 : 0;
            m_presentation->dispatch(message);
        }
        UIF::CUIFWidget::redrawDirtyRegion();
        return counts;
    }
    // `count` kit timer ticks (50 ms each), each dispatched.
    void tick(int count = 1)
    {
        for (int i = 0; i < count; ++i) {
            m_queue.timerTick();
            pump();
        }
    }
    // A press and a release at (x, y), each dispatched.
    void tap(int x, int y)
    {
        for (const std::uint16_t type : {PegMsg::kPointerDown, PegMsg::kPointerUp}) {
            PegMessage message(type);
            message.point = PegPoint{static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)};
            message.data = type == PegMsg::kPointerDown ? 1 : 0;
            m_queue.post(message);
            pump();
        }
    }
    // The presentation manager's children.
    int rootCount() const
    {
        int count = 0;
        for (PegThing* child = m_presentation->getFirstChild(); child != nullptr; child = child->getNext()) {
            ++count;
        }
        return count;
    }

    std::unique_ptr<OSSLinux::COSServiceMGR> m_services;
    L32Screen m_screen{PegRect(0, 0, 479, 271)};
    PegMessageQueue m_queue;
    std::unique_ptr<PegPresentationManager> m_presentation;
    std::unique_ptr<Area> m_app;
    std::unique_ptr<Window> m_window;
};

}  // namespace testsupport
