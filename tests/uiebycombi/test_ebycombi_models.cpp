// The combined design's window models: size and time texts, the selectors' texts, the stop-layer rows, the
// counters' enable states and the cutting tool a stop layer asks for.
#include "CombinedDesignFixture.h"
#include "EbyLayerFixtures.h"

#include "UICEby/CDesignTransformationShare.h"
#include "UICEby/CUICEbyCombinedDesignModels.h"

#include "PARI/CCurrentValueTable.h"
#include "PARI/CParameter.h"
#include "PARI/CVariant.h"

#include <gtest/gtest.h>

#include <string>

namespace ebycombitest {
namespace {

using UICEby::CUICEbyCombinedDesign;

class EbyCombiModels : public CombinedDesignFixture {
protected:
    void TearDown() override
    {
        CombinedDesignFixture::TearDown();
        PARI::CCurrentValueTable::getInstance().releaseAll();
    }

    static void setSpeedLimit(std::int32_t limit)
    {
        PARI::CCurrentValueTable::getInstance().store(PARI::CParameterRef(new PARI::CParameter(
            static_cast<std::uint16_t>(CUICEbyCombinedDesign::kParamSpeedLimit), new PARI::CVariant(limit))));
    }

    static std::string textOf(UIF::CUIFModel* model)
    {
        UIF::IUIFTextProvider* const provider = model != nullptr ? model->textProvider() : nullptr;
        const char* const text = provider != nullptr ? provider->text() : nullptr;
        return text != nullptr ? text : "<none>";
    }

    UEPI::IDesign* add(const std::vector<SLayer>& layers)
    {
        UEPI::IDesign* added = nullptr;
        ui([&] { added = addLayers(*m_design, layers); });
        return added;
    }
};

TEST_F(EbyCombiModels, sizeTexts_showMillimetresByIntegerDivision_andInchesWithOneDecimal)
{
    makeDesign();
    add({plainLayer({{0, 0}, {1233, 566}})});
    ui([&] {
        m_design->designChanged(false, 0);
        EXPECT_EQ(textOf(m_design->getModelDesignWidth()), "123 mm");
        EXPECT_EQ(textOf(m_design->getModelDesignHeight()), "56 mm");
        EXPECT_EQ(textOf(m_design->getModelDesignExtent()), "123x56 mm");
        EXPECT_EQ(textOf(m_design->getModelDesignExtentInch()), "4.9x2.2 inch");
    });
}

TEST_F(EbyCombiModels, stitchingTime_dividesByTheSpeedLimitsStitchesPerMinute_neverByZero)
{
    struct SCase {
        std::int32_t limit;  // 0: no value
        std::int32_t stitches;
        const char* text;
    };
    const SCase cases[] = {
        {1000, 579, "< 1 min."}, {1000, 580, "1 min."}, {1000, 1160, "2 min."}, {0, 1160, "2 min."},
        {1, 579, "579 min."},    {-5, 3, "3 min."},     {1000, 0, "< 1 min."},
    };
    makeDesign();
    for (const SCase& c : cases) {
        PARI::CCurrentValueTable::getInstance().releaseAll();
        if (c.limit != 0) {
            setSpeedLimit(c.limit);
        }
        ui([&] {
            m_design->removeAllDesigns();
            if (c.stitches > 0) {
                addLayers(*m_design, {plainLayer(lineOf(c.stitches))});
            }
            m_design->designChanged(false, 0);
            EXPECT_EQ(textOf(m_design->getModelStitchingTime()), c.text) << c.limit << " " << c.stitches;
        });
    }
}

TEST_F(EbyCombiModels, stopLayerRows_plainAndExtended_showNumbersOrThreadTextsWithAtLeastOneMinute)
{
    setSpeedLimit(1000);
    makeDesign();
    std::vector<SLayer> layers;
    for (int i = 0; i < 7; ++i) {
        SLayer layer = plainLayer(lineOf(i == 2 ? 100 : 10));
        layer.name = "Brand" + std::to_string(i);
        layer.number = std::to_string(1000 + i);
        layers.push_back(layer);
    }
    add(layers);
    ui([&] {
        // As every operation that adds designs does.
        m_design->refreshSelectionModels();
        m_design->selectStopLayer(2);
        UIF::CUIFValueModel* const selector = m_design->getModelStopLayerSelector();
        EXPECT_EQ(selector->value(), 2.0f);
        EXPECT_EQ(selector->maximum(), 6.0f);
        EXPECT_EQ(textOf(selector), "3/7");
        UIF::CUIFPresentationModel* const row = selector->itemModel(2.0f);
        row->retain();
        EXPECT_EQ(textOf(row), "3");
        EXPECT_EQ(row->auxiliaryProvider(), nullptr);
        EXPECT_TRUE(row->isSelected());

        CUICEbyCombinedDesign::setExtendedView(true);
        m_design->selectStopLayer(0);
        m_design->selectStopLayer(2);
        EXPECT_EQ(textOf(selector), "3");
        EXPECT_EQ(textOf(row), "Brand2\n1002 / 1 min.");
        auto* const auxiliary = row->auxiliaryProvider();
        ASSERT_NE(auxiliary, nullptr);
        EXPECT_STREQ(auxiliary->text(), "3");
        row->release();
        // Past the last stop layer a row shows nothing.
        UIF::CUIFPresentationModel* const beyond = selector->itemModel(7.0f);
        beyond->retain();
        EXPECT_EQ(beyond->textProvider(), nullptr);
        EXPECT_EQ(beyond->bitmapProvider(), nullptr);
        beyond->release();
        // The thread texts of the selected stop layer.
        EXPECT_EQ(textOf(m_design->getModelCurrentStopLayerThreadBrand()), "Brand2");
        EXPECT_EQ(textOf(m_design->getModelCurrentStopLayerThreadCode()), "1002");
        EXPECT_EQ(textOf(m_design->getModelStopLayerMode()), "7");
    });
}

TEST_F(EbyCombiModels, counters_areEnabledAboveZeroPointNine_andTheModeModelsFollowTheModes)
{
    makeDesign();
    add({plainLayer(lineOf(5)), plainLayer(lineOf(5))});
    ui([&] {
        EXPECT_EQ(m_design->getModelUndoCounter()->value(), 0.0f);
        EXPECT_FALSE(m_design->getModelUndoCounter()->isEnabled());
        EXPECT_FALSE(m_design->getModelRedoCounter()->isEnabled());
        EXPECT_TRUE(m_design->getModelHasMultipleStopLayers()->isEnabled());
        EXPECT_TRUE(m_design->getModelHasDesign()->isVisible());
        EXPECT_TRUE(m_design->getModelCanCloneSelectedDesign()->isEnabled());
        // One design, extended view off: it may not be deleted; on: it may.
        EXPECT_FALSE(m_design->getModelCanDeleteSelectedDesign()->isEnabled());
        CUICEbyCombinedDesign::setExtendedView(true);
        EXPECT_TRUE(m_design->getModelCanDeleteSelectedDesign()->isEnabled());

        m_design->getModelHoopPosMode()->setValue(1.0f);
        EXPECT_TRUE(m_design->isHoopPositionMode());
        m_design->getModelStopLayerMode()->setValue(1.0f);
        EXPECT_TRUE(m_design->getModelStopLayerMode()->isSelected());
        EXPECT_FALSE(m_design->getModelHoopPosMode()->isSelected());
        EXPECT_EQ(m_design->getModelHoopPosMode()->value(), 0.0f);
    });
}

TEST_F(EbyCombiModels, threadBrand_publishesTheCuttingToolOfTheSelectedLayer_andZeroForAPlainOne)
{
    makeDesign();
    SLayer cut = plainLayer(lineOf(5));
    cut.name = "Cut 3";
    add({plainLayer(lineOf(5)), cut});
    std::int32_t tool = -1;
    ui([&] { m_design->selectStopLayer(1); });
    EXPECT_TRUE(PARI::getLongParameterValue(CUICEbyCombinedDesign::kParamUseCuttingTool, tool));
    EXPECT_EQ(tool, 3);
    ui([&] { m_design->selectStopLayer(0); });
    EXPECT_TRUE(PARI::getLongParameterValue(CUICEbyCombinedDesign::kParamUseCuttingTool, tool));
    EXPECT_EQ(tool, 0);
}

TEST_F(EbyCombiModels, selectedDesignChanged_isSelectedOnlyWhileTheSelectedDesignIsTransformed)
{
    makeDesign();
    UEPI::IDesign* const first = add({plainLayer(lineOf(5))});
    add({plainLayer(lineOf(5))});
    ui([&] {
        m_design->selectDesign(0);
        UIF::CUIFPresentationModel* const changed = m_design->getModelSelectedDesignChanged();
        EXPECT_FALSE(changed->isSelected());
        m_design->getTransformationShare(first)->applyTransformation(6, 30.0f);
        EXPECT_TRUE(changed->isSelected());
        m_design->selectDesign(1);
        EXPECT_FALSE(changed->isSelected());
    });
}

}  // namespace
}  // namespace ebycombitest
