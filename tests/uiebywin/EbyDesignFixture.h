// The embroidery window's fixture with designs: squares added to the combined design of the area (stitches from a pool of the test's own), the shipped hoop 1 to place them in, the edit view and its i-dialog opened by taps, the i-dialog's tools and pages, the knob function and screen pictures.
#pragma once

#include "EbyCardsFixture.h"
#include "EbyLayerFixtures.h"

#include "support/CObjectTextPersistence.h"
#include "support/FileBytes.h"
#include "support/screen/ScreenCompare.h"

#include "HGD/CHoopMgr.h"
#include "UEPExp/CStitchCoordPool.h"
#include "UICEby/CDesignTransformationShare.h"
#include "UICEby/CUICEbyCombinedDesign.h"
#include "UICEby/CUICEbyControl.h"
#include "UICEby/CUICEbyModelHoop.h"
#include "UIF/CUIFButton.h"
#include "UIF/CUIFGridPanel.h"
#include "UIF/CUIFScrollablePanel.h"

#include <memory>
#include <string>

namespace ebywintest {

inline void plentyOfMemory(std::size_t& budget, std::size_t& used)
{
    budget = 1'000'000'000;
    used = 0;
}

class EbyDesignFixture : public EbyCardsFixture {
protected:
    void SetUp() override
    {
        // The designs the tests add take their stitches from a pool of their own.
        m_pool = std::make_unique<UEPExp::CStitchCoordPool>(UEPExp::CStitchCoordPool::kLimit);
        m_pool->setMemoryQuery(&plentyOfMemory);
        UEPExp::CStitchCoordPool::setInstance(m_pool.get());
        EbyCardsFixture::SetUp();
    }
    void TearDown() override
    {
        if (m_hoop != nullptr) {
            onArea([&](UIM43::CUISubAppEmbroidery&) {
                combined()->setHoopModel(m_formerHoop);
                m_hoop->terminate();
                if (m_formerHoop != nullptr) {
                    m_formerHoop->release();
                }
            });
            testsupport::CObjectTextPersistence::instance().clear();
        }
        EbyCardsFixture::TearDown();
        m_hoopManager.reset();
        UEPExp::CStitchCoordPool::setInstance(nullptr);
        m_pool.reset();
    }

    UICEby::CUICEbyCombinedDesign* combined() { return window()->getCombinedDesign(); }
    // The combined design places designs in the shipped hoop 2 (its centre
    // answered), until the test ends.
    UICEby::CUICEbyCombinedDesign::SPosition useShippedHoop()
    {
        auto& stored = testsupport::CObjectTextPersistence::instance();
        stored.clear();
        stored.set("HoopData", 2,
                   testsupport::readFile(std::string(VXK_SOURCE_DIR) + "/data/AppData/hoops.zip/HoopData2.xml"));
        m_hoopManager = std::make_unique<HGD::CHoopMgr>();
        UICEby::CUICEbyCombinedDesign::SPosition centre;
        onArea([&](UIM43::CUISubAppEmbroidery&) {
            m_hoop = new UICEby::CUICEbyModelHoop;
            m_hoop->setHoopManager(m_hoopManager.get());
            m_hoop->isReady();
            m_formerHoop = combined()->getHoopModel();
            if (m_formerHoop != nullptr) {
                m_formerHoop->retain();
            }
            combined()->setHoopModel(m_hoop);
            EXPECT_TRUE(m_hoop->selectHoop(0));
            EXPECT_TRUE(combined()->getHoopCentre(centre));
        });
        // Expected: the persistence stand-in's first installation finds no
        // system manager, and this hoop model is a second one beside the
        // area's (it becomes the instance until it goes).
        for (const auto& [source, line] : assertions()) {
            EXPECT_TRUE((source == "CSystemMGR" && line == 87) || (source == "CUICEbyModelHoop" && line == 1))
                << source << " " << line;
        }
        clearAssertions();
        return centre;
    }
    // A square of `size` at (x, y) appended to the combined design and selected.
    void addSquare(float x, float y, float size)
    {
        onArea([&](UIM43::CUISubAppEmbroidery&) {
            using ebycombitest::plainLayer;
            ebycombitest::addLayers(*combined(),
                                    {plainLayer({{x, y}, {x + size, y}, {x + size, y + size}, {x, y + size}})});
            combined()->selectDesign(combined()->getDesignCount() - 1);
            combined()->designChanged(true, 0);
        });
        pump();
    }
    UICEby::CDesignTransformationShare* selectedShare()
    {
        UICEby::CDesignTransformationShare* share = nullptr;
        runOn(m_ui, [&] { share = combined()->getTransformationShare(combined()->getSelectedDesign()); });
        return share;
    }
    void setView(float number)
    {
        onArea([number](UIM43::CUISubAppEmbroidery& area) { area.controller()->setValue(number); });
        pump();
    }
    // The edit view with the i-dialog slid in.
    void openIDialog()
    {
        setView(6.0f);
        tap(307, 37);
        tick(11);
    }
    UIF::CUIFWidget* iDialogPanel() { return childWidgets(window()->editDeck()->card(1)->widget()).at(1); }
    UIF::CUIFCardDeck* iDialogDeck() { return window()->iDialogDeck(); }
    UIF::CUIFGridPanel* grid()
    {
        return dynamic_cast<UIF::CUIFGridPanel*>(childWidgets(childWidgets(cardOf(iDialogDeck(), 0)).at(2)).at(0));
    }
    // Tool `row` (1 to 14) of the grid: the button, inside its holding panels.
    UIF::CUIFWidget* tool(int row)
    {
        UIF::CUIFWidget* item = childWidgets(grid()->scrollHost()).at(static_cast<std::size_t>(row - 1));
        while (dynamic_cast<UIF::CUIFButton*>(item) == nullptr) {
            item = childWidgets(item).at(0);
        }
        return item;
    }
    // Runs the widget's press as a click would (tools below the grid's visible part).
    void click(UIF::CUIFWidget* widget)
    {
        UIF::CUIFButton* const button = testsupport::widgetAs<UIF::CUIFButton>(widget, "a button to click");
        if (button == nullptr) {
            return;
        }
        runOn(m_ui, [&] { button->click(1); });
        pump();
    }
    // The content panel of page `card` (1 to 6) and its children.
    UIF::CUIFWidget* pageContent(std::size_t card) { return childWidgets(cardOf(iDialogDeck(), card)).at(3); }
    UIF::CUIFWidget* pageChild(std::size_t card, std::size_t index)
    {
        return childWidgets(pageContent(card)).at(index);
    }
    // Opens page `card` with its tool and lets it slide in.
    void openPage(int row)
    {
        click(tool(row));
        tick(11);
    }
    float knobFunction()
    {
        float value = 0.0f;
        runOn(m_ui, [&] { value = window()->knobActionsModel()->value(); });
        return value;
    }
    ::testing::AssertionResult expectScreen(const std::string& name)
    {
        ::testing::AssertionResult result = ::testing::AssertionSuccess();
        runOn(m_ui, [&] {
            result = testsupport::compareScreen(VXK_EBYWIN_REF_DIR, name, m_screen.getDisplayBuffer(),
                                                m_screen.getWidth(), m_screen.getHeight(), m_screen.getStride());
        });
        return result;
    }

    std::unique_ptr<UEPExp::CStitchCoordPool> m_pool;
    std::unique_ptr<HGD::CHoopMgr> m_hoopManager;
    UICEby::CUICEbyModelHoop* m_hoop{nullptr};
    UICEby::CUICEbyModelHoop* m_formerHoop{nullptr};
};

}  // namespace ebywintest
