// A kit of its own for each test: a 100 x 100 screen, a message queue and the presentation manager over them.
#pragma once

#include "kit/L32Screen.h"
#include "kit/PegMessageQueue.h"
#include "kit/PegPresentationManager.h"

#include <gtest/gtest.h>

class KitRootFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        PegThing::setScreen(&m_screen);
        PegThing::setMessageQueue(&m_queue);
        m_root = new PegPresentationManager(PegRect(0, 0, 99, 99));
        PegThing::setPresentation(m_root);
    }
    void TearDown() override
    {
        delete m_root;
        PegThing::setPresentation(nullptr);
        PegThing::setMessageQueue(nullptr);
        PegThing::setScreen(nullptr);
    }

    static PegMessage pointer(std::uint16_t type, int x, int y)
    {
        PegMessage message(type);
        message.point = PegPoint{static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)};
        return message;
    }

    L32Screen m_screen{PegRect(0, 0, 99, 99)};
    PegMessageQueue m_queue;
    PegPresentationManager* m_root{nullptr};
};
