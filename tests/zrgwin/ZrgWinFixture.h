// A headless 480 x 272 kit for the stitch-regulator window's tree, with a stitch-regulator screen area that was never built (the window's own models stand in for the area's).
#pragma once

#include "UIM43/CUISubAppZRG.h"
#include "UIM43/CUIWinZRG.h"

#include "UIF/CUIFWidget.h"

#include "kit/L32Screen.h"
#include "kit/PegMessageQueue.h"
#include "kit/PegPresentationManager.h"

#include <gtest/gtest.h>

#include <memory>

namespace zrgwintest {

class ZrgWinFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        PegThing::setScreen(&m_screen);
        PegThing::setMessageQueue(&m_queue);
        m_presentation = std::make_unique<PegPresentationManager>(m_screen.getRect());
        PegThing::setPresentation(m_presentation.get());
        m_app = std::make_unique<UIM43::CUISubAppZRG>();
        m_window = std::make_unique<UIM43::CUIWinZRG>(m_app.get());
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
    }
    // Dispatches what is queued and answers how many draw requests (kit
    // message 14) were among them and to whom the last went.
    struct SCounts {
        int draws{0};
        PegThing* drawTarget{nullptr};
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
            m_presentation->dispatch(message);
        }
        UIF::CUIFWidget::redrawDirtyRegion();
        return counts;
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

    L32Screen m_screen{PegRect(0, 0, 479, 271)};
    PegMessageQueue m_queue;
    std::unique_ptr<PegPresentationManager> m_presentation;
    std::unique_ptr<UIM43::CUISubAppZRG> m_app;
    std::unique_ptr<UIM43::CUIWinZRG> m_window;
};

}  // namespace zrgwintest
