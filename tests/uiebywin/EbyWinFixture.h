// A headless 480 x 272 kit and the embroidery screen area on a window thread "UI", its things built, activated, bound and initialised, over two scripted devices: the machine's designs (a folder tree) and the card.
#pragma once

#include "BrowserFixture.h"

#include "support/screen/WidgetAs.h"

#include "UIM43/embroidery/CUISubAppEmbroidery.h"
#include "UIM43/embroidery/CUIWinEmbroidery.h"
#include "UIM43/shared/SharedScreenModels.h"
#include "UIM43/shared/CUIModelLowerBobbinFillLevel.h"

#include "UICEby/CUICEbyColorWheel.h"
#include "UICUtil/CUIModelFoot.h"
#include "UICUtil/CUIModelMaindriveRunning.h"

#include "PARI/CCurrentValueTable.h"
#include "UICI/CUIThingContainer.h"
#include "UEPExp/CUepExpMGR.h"
#include "UEPI/IUepMGR.h"
#include "UIF/CUIFCardDeck.h"
#include "UIF/CUIFWidget.h"

#include "kit/L32Screen.h"
#include "kit/PegMessageQueue.h"
#include "kit/PegPresentationManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <vector>

namespace ebywintest {

using browsertest::CScriptedDevice;
using testsupport::childWidgets;
using testsupport::shownIndex;
using UIM43::CUIWinEmbroidery;

// Where a widget lies on the screen: its left and top edge, its width and height.
struct SPlace {
    int x;
    int y;
    int w;
    int h;
    bool operator==(const SPlace&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const SPlace& place)
{
    return out << "(" << place.x << ", " << place.y << ", " << place.w << ", " << place.h << ")";
}

inline SPlace placeOf(const PegThing* thing)
{
    const PegRect& rect = thing->getRect();
    return SPlace{rect.left, rect.top, rect.right - rect.left + 1, rect.bottom - rect.top + 1};
}

class EbyWinFixture : public browsertest::BrowserFixture {
protected:
    void SetUp() override
    {
        BrowserFixture::SetUp();
        using devicetest::entry;
        using devicetest::folder;
        addDevice(CUIWinEmbroidery::kUserDesignsDevice,
                  {folder("motifs", {folder("Flowers", {folder("Roses", {entry("Rose")}), entry("Tulip")})}),
                   folder("Borders", {entry("Wave")}), entry("Star")});
        addDevice(CUIWinEmbroidery::kCardDevice, {entry("Heart")});
        PegThing::setScreen(&m_screen);
        PegThing::setMessageQueue(&m_queue);
        m_presentation = std::make_unique<PegPresentationManager>(m_screen.getRect());
        PegThing::setPresentation(m_presentation.get());
        // The combined design binds a combined design of the design manager,
        // which the start-up installs.
        if (UEPI::IUepMGR::getInstance() == nullptr) {
            UEPI::IUepMGR::setInstance(new UEPExp::CUepExpMGR);
        }
        runOn(m_ui, [this] {
            m_area = std::make_unique<UIM43::CUISubAppEmbroidery>();
            ASSERT_TRUE(m_area->isReady());
            ASSERT_TRUE(m_area->container().activate());
            ASSERT_TRUE(m_area->container().attachThread(m_ui));
            m_area->container().initialize(nullptr);
        });
        settle();
    }
    void TearDown() override
    {
        runOn(m_ui, [this] {
            if (m_area != nullptr) {
                window()->close();
            }
            // The process's colour wheel is made over this area's design by
            // the first tree; the next test's area makes its own.
            UICEby::CUICEbyColorWheel::destroyProcessWheel();
        });
        pump();
        runOn(m_ui, [this] {
            if (m_area != nullptr) {
                m_area->terminate();
                m_area.reset();
            }
            // The process-wide models the side panels made on this thread.
            UIM43::releaseSharedScreenModels();
        });
        settle();
        m_presentation.reset();
        PegThing::setPresentation(nullptr);
        PegThing::setMessageQueue(nullptr);
        PegThing::setScreen(nullptr);
        UIF::CUIFWidget::redrawDirtyRegion();
        UEPI::IUepMGR::destroyInstance();
        // Parameters a test published go with it.
        PARI::CCurrentValueTable::getInstance().releaseAll();
        BrowserFixture::TearDown();
        m_devices.clear();
    }

    CScriptedDevice& addDevice(const char* name, std::vector<devicetest::SPlannedNode> plan)
    {
        m_devices.push_back(std::make_unique<CScriptedDevice>(m_states, name, std::move(plan)));
        m_manager->add(m_devices.back().get());
        return *m_devices.back();
    }

    CUIWinEmbroidery* window() const { return m_area->window(); }

    void onArea(const std::function<void(UIM43::CUISubAppEmbroidery&)>& work)
    {
        runOn(m_ui, [&] { work(*m_area); });
        settle();
    }
    void build()
    {
        onArea([this](UIM43::CUISubAppEmbroidery&) { window()->createWindow(m_presentation.get()); });
        pump();
    }

    // Dispatches what is queued on "UI" and answers how many draw requests
    // (kit message 14) were among them.
    int pump()
    {
        int draws = 0;
        runOn(m_ui, [&] {
            PegMessage message;
            while (m_queue.pop(message)) {
                draws += message.type == PegMsg::kDraw ? 1 : 0;
                m_presentation->dispatch(message);
            }
            UIF::CUIFWidget::redrawDirtyRegion();
        });
        return draws;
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
    // The widget of the card the deck shows, null when none (or without a
    // deck: a lookup before failed).
    static UIF::CUIFWidget* shown(const UIF::CUIFCardDeck* deck)
    {
        return deck != nullptr && deck->currentCard() != nullptr ? deck->currentCard()->widget() : nullptr;
    }
    static UIF::CUIFWidget* cardOf(const UIF::CUIFCardDeck* deck, std::size_t index)
    {
        return testsupport::cardAs(deck, index, "card " + std::to_string(index) + " of a deck");
    }

    L32Screen m_screen{PegRect(0, 0, 479, 271)};
    PegMessageQueue m_queue;
    std::unique_ptr<PegPresentationManager> m_presentation;
    std::unique_ptr<UIM43::CUISubAppEmbroidery> m_area;
    std::vector<std::unique_ptr<CScriptedDevice>> m_devices;
};

}  // namespace ebywintest
