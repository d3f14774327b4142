// What choosing an advisor entry does: the design of 807 through the design loader, the entry's parameters, the
// thread tension's DEFAULT when the entry sets none, the two boxes, bobbin work first; and what an entry shows.
#include "AdvisorFixture.h"

#include "UICEby/CUICEbyProxyGenericValue.h"
#include "UICEby/CUICEbyStitchAdvisorBreadCrumb.h"
#include "UICI/CUIParamAdapter.h"

#include "UIF/IUIFTextProvider.h"

#include <gtest/gtest.h>

namespace ebyadvtest {
namespace {

using UICEby::CUICEbyControl;

const std::string kSquare = "Motifs/SQUARE.EXP";

class EbyAdvisorApply : public AdvisorFixture {
protected:
    // One technique with one fabric of the given parameter lines; the fabric is applied on "UI".
    void applyFabric(const std::string& technic, const std::string& parameters)
    {
        auto configuration = readConfiguration(configurationText({{technic, {{"Denim", parameters}}}}));
        ui([&] {
            configuration->technics()[0]->fabrics()[0]->apply();
            configuration.reset();
        });
        settle();
    }
};

TEST_F(EbyAdvisorApply, aFabricLoadsItsDesignAndRequestsItsParametersInIdOrder)
{
    struct SCase {
        const char* name;
        std::string parameters;
        Lines requests;
    };
    const std::vector<SCase> cases{
        {"with its own tension (kept)",
         parameterLine(807, kSquare) + parameterLine(131, "0.4") + parameterLine(43, "3") + parameterLine(2, "400"),
         {"2=400", "43=3", "131=0.400"}},
        {"without a tension (the DEFAULT, none: 0.275)",
         parameterLine(43, "1") + parameterLine(807, kSquare),
         {"43=1", "131=0.275"}},
        {"only the design", parameterLine(807, kSquare), {"131=0.275"}},
    };
    for (const SCase& test : cases) {
        applyFabric("Couching", test.parameters);
        EXPECT_EQ(takeLoads(), Lines{"load " + kSquare}) << test.name;
        EXPECT_EQ(takeRequests(), test.requests) << test.name;
        EXPECT_TRUE(takeBoxes().empty()) << test.name;
    }
    // The load's answer changes nothing.
    m_loader->answer = false;
    applyFabric("Couching", parameterLine(807, kSquare) + parameterLine(43, "2"));
    EXPECT_EQ(takeLoads(), Lines{"load " + kSquare});
    EXPECT_EQ(takeRequests(), (Lines{"43=2", "131=0.275"}));
}

TEST_F(EbyAdvisorApply, theTensionFollowsTheDefaultLayerOfTheMachinesParameter)
{
    const float machineDefault = 0.31f;
    broadcastThreadTension(&machineDefault);
    applyFabric("Couching", parameterLine(807, kSquare));
    EXPECT_EQ(takeRequests(), Lines{"131=0.310"});
    broadcastThreadTension(nullptr);
    applyFabric("Couching", parameterLine(807, kSquare));
    EXPECT_EQ(takeRequests(), Lines{"131=0.275"});
}

TEST_F(EbyAdvisorApply, withoutADesignNothingHappensNotEvenTheTension)
{
    for (const std::string& parameters : {std::string(), parameterLine(43, "3") + parameterLine(131, "0.4")}) {
        applyFabric("Couching", parameters);
        EXPECT_TRUE(takeLoads().empty());
        EXPECT_TRUE(takeRequests().empty());
        EXPECT_TRUE(takeBoxes().empty());
    }
}

TEST_F(EbyAdvisorApply, withDesignsTheQuestionComesFirstAndOnlyZeroGoesOn)
{
    m_design->designCount = 2;
    for (std::int32_t answer : {1, 2, -1}) {
        m_boxes.answer = answer;
        applyFabric("Couching", parameterLine(807, kSquare) + parameterLine(43, "3"));
        EXPECT_EQ(takeBoxes(), Lines{"2 htm://m30.htm"}) << answer;
        EXPECT_TRUE(takeLoads().empty()) << answer;
        EXPECT_TRUE(takeRequests().empty()) << answer;
    }
    m_boxes.answer = 0;
    applyFabric("Couching", parameterLine(807, kSquare) + parameterLine(43, "3"));
    EXPECT_EQ(takeBoxes(), Lines{"2 htm://m30.htm"});
    EXPECT_EQ(takeLoads(), Lines{"load " + kSquare});
    EXPECT_EQ(takeRequests(), (Lines{"43=3", "131=0.275"}));
}

TEST_F(EbyAdvisorApply, duringAStitchOutOnlyTheStitchOutBoxShows)
{
    m_control->active.insert(CUICEbyControl::ERegion::stitchOut);
    m_design->designCount = 1;
    for (const std::string& parameters : {parameterLine(807, kSquare) + parameterLine(43, "3"), std::string()}) {
        applyFabric("Couching", parameters);
        EXPECT_EQ(takeBoxes(), Lines{"0 htm://m33.htm"});
        EXPECT_TRUE(takeLoads().empty());
        EXPECT_TRUE(takeRequests().empty());
    }
}

TEST_F(EbyAdvisorApply, bobbinWorkIsSwitchedOnBeforeTheFabricsSettings)
{
    applyFabric("BobbinWork", parameterLine(807, kSquare) + parameterLine(43, "3"));
    EXPECT_EQ(takeRequests(), (Lines{"796=true", "43=3", "131=0.275"}));
    EXPECT_EQ(takeLoads(), Lines{"load " + kSquare});
    // A technique on its own asks for bobbin work only.
    auto configuration = readConfiguration(configurationText({{"BobbinWork", {}}, {"Couching", {}}}));
    ui([&] {
        configuration->technics()[0]->apply();
        configuration->technics()[1]->apply();
        configuration.reset();
    });
    EXPECT_EQ(takeRequests(), Lines{"796=true"});
    EXPECT_TRUE(takeLoads().empty());
}

TEST_F(EbyAdvisorApply, aDesignNameThatIsNoTextLoadsNothing)
{
    auto configuration = readConfiguration(configurationText({{"Couching", {{"Denim", ""}}}}));
    ui([&] {
        UICEby::CUICEbyFabric* fabric = configuration->technics()[0]->fabrics()[0];
        fabric->parameters().addParameter(PARI::CParameterRef(new PARI::CParameter(807, new PARI::CVariant(5))));
        fabric->apply();
        configuration.reset();
    });
    EXPECT_TRUE(takeLoads().empty());
    EXPECT_TRUE(takeRequests().empty());
    EXPECT_EQ(m_trace.countLines(TCSI::Channel::UICEby, TCSI::kError, "is no text"), 1u);
}

TEST_F(EbyAdvisorApply, withoutALoaderOrAControllerTheEntryStillDecides)
{
    // No loader: nothing. No controller: no stitch-out to ask about.
    ui([&] {
        UICEby::CUICEbyFabric fabric;
        fabric.parameters().addParameter(PARI::CParameterRef(new PARI::CParameter(807, new PARI::CVariant(kSquare))));
        fabric.setContext(m_design, m_control.get(), nullptr);
        fabric.apply();
        fabric.setContext(nullptr, nullptr, m_loader.get());
        fabric.apply();
    });
    settle();
    EXPECT_EQ(takeLoads(), Lines{"load " + kSquare});
    EXPECT_EQ(takeRequests(), Lines{"131=0.275"});
}

TEST_F(EbyAdvisorApply, anEntryShowsItsPictureOrElseItsLabel)
{
    m_pictures.names = {"fabric_denim"};
    auto configuration = readConfiguration(configurationText(
        {{"Couching",
          {{"Denim", "", "fabric_denim", "htm://denim.htm"}, {"Felt", "", "fabric_felt"}, {"Lace", ""}, {"", ""}}}}));
    ui([&] {
        const auto& fabrics = configuration->technics()[0]->fabrics();
        EXPECT_NE(fabrics[0]->bitmapProvider(), nullptr);
        EXPECT_EQ(fabrics[0]->textProvider(), nullptr);
        EXPECT_STREQ(fabrics[0]->helpPage(), "htm://denim.htm");
        // A picture that is not there shows the label.
        EXPECT_EQ(fabrics[1]->bitmapProvider(), nullptr);
        ASSERT_NE(fabrics[1]->textProvider(), nullptr);
        EXPECT_STREQ(fabrics[1]->textProvider()->text(), "Felt");
        EXPECT_EQ(fabrics[1]->helpPage(), nullptr);
        EXPECT_EQ(fabrics[2]->bitmapProvider(), nullptr);
        EXPECT_STREQ(fabrics[2]->textProvider()->text(), "Lace");
        ASSERT_NE(fabrics[3]->textProvider(), nullptr);
        EXPECT_EQ(fabrics[3]->textProvider()->text(), nullptr);
        // A picture that comes later is asked for again.
        m_pictures.names.insert("fabric_felt");
        EXPECT_NE(fabrics[1]->bitmapProvider(), nullptr);
        configuration.reset();
    });
}

TEST_F(EbyAdvisorApply, theProxysAdaptersFollowTheChosenEntry)
{
    auto configuration = readConfiguration(configurationText(
        {{"Couching",
          {{"Denim", parameterLine(43, "3") + parameterLine(16, "0.5")}, {"Felt", parameterLine(16, "0.1")}}}}));
    ui([&] {
        auto* proxy = new UICEby::CUICEbyProxyGenericValue;
        proxy->retain();
        UICI::CUIParamAdapter* const stitchLength = proxy->getParamAdapter(43);
        EXPECT_EQ(proxy->getParamAdapter(43), stitchLength);
        ASSERT_FALSE(stitchLength->parameter().isNull());
        EXPECT_FALSE(PARI::isParameterValueSet(stitchLength->parameter()));
        ebyctltest::CNotificationCounter notified;
        stitchLength->addObserver(&notified);

        const auto& fabrics = configuration->technics()[0]->fabrics();
        proxy->setTarget(fabrics[0]);
        EXPECT_EQ(stitchLength->parameter()->getValue()->getLong(), 3);
        EXPECT_GE(notified.count, 1);
        EXPECT_EQ(proxy->getIndex(), 1);
        EXPECT_EQ(proxy->getBreadCrumb(), fabrics[0]->getBreadCrumb());
        EXPECT_FLOAT_EQ(proxy->getBreadCrumb()->value(), 1.0f);
        EXPECT_STREQ(proxy->textProvider()->text(), "Denim");
        EXPECT_FLOAT_EQ(proxy->getParameter(16)->getValue()->getFloat(), 0.5f);
        UICI::CUIParamAdapter* const late = proxy->getParamAdapter(16);
        EXPECT_FLOAT_EQ(late->parameter()->getValue()->getFloat(), 0.5f);

        // The next entry has no 43: its adapter shows an empty parameter.
        proxy->setTarget(fabrics[1]);
        EXPECT_FALSE(PARI::isParameterValueSet(stitchLength->parameter()));
        EXPECT_EQ(stitchLength->parameter()->getId(), 43);
        EXPECT_FLOAT_EQ(late->parameter()->getValue()->getFloat(), 0.1f);
        // Applying the proxy applies nothing.
        proxy->apply();
        stitchLength->removeObserver(&notified);
        proxy->release();
        configuration.reset();
    });
    EXPECT_TRUE(takeRequests().empty());
    EXPECT_TRUE(takeLoads().empty());
}

TEST_F(EbyAdvisorApply, aProxyWithoutTargetReportsAndAnswersEmpty)
{
    ui([&] {
        auto* proxy = new UICEby::CUICEbyProxyGenericValue;
        proxy->retain();
        EXPECT_EQ(proxy->textProvider(), nullptr);
        EXPECT_EQ(proxy->getBreadCrumb(), nullptr);
        EXPECT_EQ(proxy->getIndex(), 0);
        EXPECT_TRUE(proxy->getParameter(43).isNull());
        EXPECT_STREQ(proxy->getTypeName(), "EbyProxyGenericValue");
        proxy->release();
    });
    EXPECT_EQ(traceController().takeAssertionsOf("CUICEbyProxyGenericValue"), 4u);
}

}  // namespace
}  // namespace ebyadvtest
