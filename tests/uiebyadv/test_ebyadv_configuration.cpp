// The advisor's configuration: the name tables, reading techniques and fabrics with their context, a wrong item
// left out with its line, loading by class name, and the configuration the machine ships.
#include "AdvisorFixture.h"

#include "PARI/CVariant.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace ebyadvtest {
namespace {

using UICEby::CUICEbyFabric;
using UICEby::CUICEbyTechnic;

TEST(EbyAdvisorNames, everyTechniqueRowHasItsIndexAndOtherLabelsAreUndefined)
{
    // Comparing row + 1 with the size leaves the last row out of the round trip. Written as an
    // addition, the bound also cannot wrap round on an empty table, as size() - 1 would.
    for (std::size_t row = 0; row + 1 < CUICEbyTechnic::kNames.size(); ++row) {
        EXPECT_EQ(CUICEbyTechnic::indexOf(CUICEbyTechnic::kNames[row]), static_cast<std::int32_t>(row));
    }
    // The loop would still pass if two rows changed places. These fixed numbers hold the order
    // itself, so a moved row is noticed here.
    EXPECT_EQ(CUICEbyTechnic::indexOf("Trapunto"), 12);
    EXPECT_EQ(CUICEbyTechnic::indexOf("Free Standing Lace"), 7);
    // A label has to match a row exactly: "Couching" has index 1, yet the lower-case form and the
    // one with a trailing blank answer 0. "Denim" belongs to the fabric table and is unknown here.
    // Row 0 also has index 0, so the index alone does not tell it from an unknown label.
    for (const char* unknown : {"LAST_EBYTECHNIC", "couching", "Couching ", "", "BobbinWork", "Denim"}) {
        EXPECT_EQ(CUICEbyTechnic::indexOf(unknown), 0) << unknown;
    }
}

TEST(EbyAdvisorNames, everyFabricRowHasItsIndexAndOtherLabelsAreUndefined)
{
    for (std::size_t row = 0; row + 1 < CUICEbyFabric::kNames.size(); ++row) {
        EXPECT_EQ(CUICEbyFabric::indexOf(CUICEbyFabric::kNames[row]), static_cast<std::int32_t>(row));
    }
    // Fixed numbers again, because the loop above cannot notice reordered rows.
    EXPECT_EQ(CUICEbyFabric::indexOf("No Fabric"), 11);
    EXPECT_EQ(CUICEbyFabric::indexOf("Leather, Suede"), 6);
    EXPECT_EQ(CUICEbyFabric::indexOf("Towelling"), 13);
    // "Leather" is refused although "Leather, Suede" is a row: the start of a label is not enough.
    for (const char* unknown : {"LAST_EBYFABRIC", "denim", "Leather", "", "Couching"}) {
        EXPECT_EQ(CUICEbyFabric::indexOf(unknown), 0) << unknown;
    }
}

class EbyAdvisorConfiguration : public AdvisorFixture {};

TEST_F(EbyAdvisorConfiguration, readsTechniquesAndFabricsInFileOrderWithTheirContext)
{
    // The braces give label, fabrics, image and help, and trailing ones may be left out. The three
    // techniques differ on purpose: Couching has two ordinary fabrics, Punchwork has a "No Fabric"
    // entry in second place, and Sashiko is no row of the name table and has no fabrics.
    const std::string text =
        configurationText({{"Couching",
                            {{"Denim", parameterLine(807, "Motifs/SQUARE.EXP") + parameterLine(131, "0.3"),
                              "fabric_denim", "htm://a.htm"},
                             {"Felt", parameterLine(2, "400")}},
                            "technic_couching",
                            "htm://c.htm"},
                           {"Punchwork", {{"Towelling", ""}, {"No Fabric", parameterLine(807, "Motifs/SQUARE.EXP")}}},
                           {"Sashiko", {}}});
    auto configuration = readConfiguration(text);
    // A failed ASSERT leaves just this lambda, not the test, so the configuration is still reset
    // below.
    ui([&] {
        const UICEby::GenericValues technics = configuration->getTechnics();
        ASSERT_EQ(technics.size(), 3u);
        auto* couching = configuration->technics()[0];
        EXPECT_EQ(couching->label(), "Couching");
        EXPECT_EQ(couching->image(), "technic_couching");
        EXPECT_EQ(couching->help(), "htm://c.htm");
        EXPECT_EQ(couching->getIndex(), 1);
        EXPECT_STREQ(couching->getTypeName(), "EbyTechnic");
        EXPECT_EQ(couching->combinedDesign(), m_design);
        EXPECT_EQ(couching->control(), m_control.get());
        EXPECT_EQ(couching->designLoader(), m_loader.get());
        EXPECT_FALSE(couching->hasNoFabricEntry());
        EXPECT_EQ(couching->getNoFabricEntry(), nullptr);
        // One reference, the configuration's own: neither getTechnics() nor technics() added one
        // for the caller. Whoever keeps an entry beyond the next load has to retain it.
        EXPECT_EQ(couching->referenceCount(), 1);

        const UICEby::GenericValues fabrics = couching->getChildren();
        ASSERT_EQ(fabrics.size(), 2u);
        auto* denim = couching->fabrics()[0];
        EXPECT_EQ(fabrics[0], denim);
        EXPECT_EQ(denim->label(), "Denim");
        EXPECT_EQ(denim->getIndex(), 1);
        EXPECT_EQ(denim->parent(), couching);
        // The fabric answers the same loader and control as its technique, so it can be applied
        // without asking its parent for them.
        EXPECT_EQ(denim->designLoader(), m_loader.get());
        EXPECT_EQ(denim->control(), m_control.get());
        EXPECT_EQ(denim->referenceCount(), 1);
        EXPECT_TRUE(denim->getChildren().empty());
        ASSERT_FALSE(denim->getParameter(807).isNull());
        EXPECT_EQ(denim->getParameter(807)->getValue()->getString(), "Motifs/SQUARE.EXP");
        EXPECT_FLOAT_EQ(denim->getParameter(131)->getValue()->getFloat(), 0.3f);
        // An identifier the file does not give answers a null reference, so callers test isNull()
        // before they go on to getValue().
        EXPECT_TRUE(denim->getParameter(2).isNull());
        EXPECT_EQ(couching->fabrics()[1]->getParameter(2)->getValue()->getLong(), 400);

        auto* punchwork = configuration->technics()[1];
        // Punchwork is row 11 of the techniques and "No Fabric" is row 11 of the fabrics. The
        // tables are separate, so equal numbers do not link the two entries.
        EXPECT_EQ(punchwork->getIndex(), 11);
        EXPECT_TRUE(punchwork->hasNoFabricEntry());
        ASSERT_NE(punchwork->getNoFabricEntry(), nullptr);
        // The entry is found by what it is and not by its place: here it stands second, after
        // "Towelling".
        EXPECT_EQ(punchwork->getNoFabricEntry(), punchwork->fabrics()[1]);
        EXPECT_TRUE(punchwork->fabrics()[1]->isNoFabric());
        EXPECT_FALSE(punchwork->fabrics()[0]->isNoFabric());
        EXPECT_EQ(punchwork->fabrics()[1]->getIndex(), 11);

        auto* unknown = configuration->technics()[2];
        // An unknown label does not cost the item its place. Sashiko stays in the list with index
        // 0, unlike an item of the wrong class, which is dropped.
        EXPECT_EQ(unknown->getIndex(), 0);
        EXPECT_TRUE(unknown->getChildren().empty());
    });
    ui([&] { configuration.reset(); });
    // Read after the reset, so that an assertion raised while the entries are destroyed is
    // reported as well, with its text.
    for (auto& t : traceController().getAssertionTexts())
        ADD_FAILURE() << t;
}

TEST_F(EbyAdvisorConfiguration, anItemOfAnotherClassIsLeftOutWithItsLine)
{
    // A fabric among the techniques, a technique among the fabrics.
    const std::string strayFabric =
        "<Element v=\"EbyFabric\"><Label>Felt</Label><Image></Image><Help></Help><Parameters><Content>"
        "</Content></Parameters></Element>\n";
    // The stray element ends up behind Couching, which the next insertions rely on.
    std::string text = configurationText({{"Couching", {{"Denim", ""}}}}, strayFabric);
    const std::string strayTechnic =
        "<Element v=\"EbyTechnic\"><Label>Bladeline</Label><Image></Image><Help></Help><Fabrics></Fabrics></Element>";
    // Replacing zero characters inserts. The first closing tag is that of Couching, so the stray
    // technique lands behind Denim, inside the fabrics of Couching.
    text.replace(text.find("</Fabrics>"), 0, strayTechnic);
    // A good technique goes in front of the stray fabric, giving the order Couching, Trapunto,
    // stray.
    text.replace(text.find(strayFabric), 0,
                 "<Element v=\"EbyTechnic\"><Label>Trapunto</Label><Image></Image><Help>"
                 "</Help><Fabrics></Fabrics></Element>\n");
    auto configuration = readConfiguration(text);
    ui([&] {
        ASSERT_EQ(configuration->technics().size(), 2u);
        EXPECT_EQ(configuration->technics()[0]->label(), "Couching");
        EXPECT_EQ(configuration->technics()[1]->label(), "Trapunto");
        ASSERT_EQ(configuration->technics()[0]->fabrics().size(), 1u);
        EXPECT_EQ(configuration->technics()[0]->fabrics()[0]->label(), "Denim");
    });
    // One line per stray item, naming the list it was found in. Couching, Trapunto and Denim
    // survive, so a wrong item costs neither its neighbours nor the technique around it.
    EXPECT_EQ(m_trace.countErrors("Failed to read a ComplexCollection-Item of Technics"), 1u);
    EXPECT_EQ(m_trace.countErrors("Failed to read a ComplexCollection-Item of Fabrics"), 1u);
    ui([&] { configuration.reset(); });
    EXPECT_TRUE(assertions().empty());
}

TEST_F(EbyAdvisorConfiguration, loadingReplacesTheTechniquesAndAFailedLoadAnswersFalse)
{
    // Built directly and not through readConfiguration(), because load() itself is tested here. It
    // finds its text by itself, and at first nothing is stored.
    UICEby::CUICEbyStitchAdvisorConfiguration configuration(m_loader.get(), m_design, m_control.get());
    ui([&] {
        EXPECT_EQ(configuration.getObjectId(), 1);
        EXPECT_EQ(configuration.getVersion(), 0);
        EXPECT_STREQ(configuration.getClassName(), "EbyStitchAdvisor");
        EXPECT_FALSE(configuration.load());
        EXPECT_TRUE(configuration.getTechnics().empty());
    });
    setStoredConfiguration(configurationText({{"Couching", {{"Denim", ""}}}, {"Brushline", {}}}));
    ui([&] {
        EXPECT_TRUE(configuration.load());
        ASSERT_EQ(configuration.getTechnics().size(), 2u);
    });
    // A technique the screens still show outlives a new load.
    UICEby::CUICEbyTechnic* shown = nullptr;
    ui([&] {
        shown = configuration.technics()[0];
        // The next load drops the configuration's reference. Without this one, `shown` would be
        // left dangling.
        shown->retain();
    });
    setStoredConfiguration(configurationText({{"Trapunto", {}}}));
    ui([&] {
        EXPECT_TRUE(configuration.load());
        // One and not three: a load replaces the earlier techniques instead of adding to them.
        ASSERT_EQ(configuration.getTechnics().size(), 1u);
        EXPECT_EQ(configuration.technics()[0]->label(), "Trapunto");
        EXPECT_EQ(shown->label(), "Couching");
        // The old fabric keeps its parent because the retained technique is still alive. The next
        // test shows the other case.
        EXPECT_EQ(shown->fabrics()[0]->parent(), shown);
        shown->release();
    });
    // The text breaks off inside a tag, so it is not well-formed. The failure is told by the
    // return value and raises no assertion.
    setStoredConfiguration("<root><EbyStitchAdvisor ID=\"1\" VERSION=\"0\"><Technics><Element");
    ui([&] { EXPECT_FALSE(configuration.load()); });
    EXPECT_TRUE(assertions().empty());
}

TEST_F(EbyAdvisorConfiguration, aFabricThatOutlivesItsTechniqueHasNoParent)
{
    auto configuration = readConfiguration(configurationText({{"BobbinWork", {{"Denim", ""}}}}));
    UICEby::CUICEbyFabric* fabric = nullptr;
    ui([&] {
        fabric = configuration->technics()[0]->fabrics()[0];
        // This keeps the fabric alone. Its technique has no reference besides the configuration's
        // and goes with the reset.
        fabric->retain();
        configuration.reset();
        // The link to the parent does not own it and is cleared when the technique goes, so code
        // holding a fabric must expect null here.
        EXPECT_EQ(fabric->parent(), nullptr);
        // Applying it asks nothing of the technique that went.
        fabric->apply();
        fabric->release();
    });
    EXPECT_TRUE(takeRequests().empty());
    EXPECT_TRUE(assertions().empty());
}

// The configuration the machine ships: two techniques, one of them without a
// fabric choice, each design named for 807 shipped on its device.
TEST_F(EbyAdvisorConfiguration, theShippedConfigurationNamesShippedDesigns)
{
    std::ifstream file(std::string(VXK_SOURCE_DATA_DIR) + "/config.zip/EbyStitchAdvisor1.xml");
    ASSERT_TRUE(file.good());
    std::stringstream read;
    read << file.rdbuf();
    auto configuration = readConfiguration(read.str());
    ui([&] {
        ASSERT_EQ(configuration->technics().size(), 2u);
        int withoutFabricChoice = 0;
        for (CUICEbyTechnic* technic : configuration->technics()) {
            // Index 0 would mean that a label in the shipped file does not match its table
            // exactly, perhaps through a spelling slip.
            EXPECT_NE(technic->getIndex(), 0) << technic->label();
            EXPECT_FALSE(technic->fabrics().empty());
            withoutFabricChoice += technic->hasNoFabricEntry() ? 1 : 0;
            for (CUICEbyFabric* fabric : technic->fabrics()) {
                EXPECT_NE(fabric->getIndex(), 0) << fabric->label();
                const PARI::CParameterRef name = fabric->getParameter(807);
                // An ASSERT, since the next line goes through the reference and its value.
                ASSERT_TRUE(PARI::isParameterValueSet(name)) << fabric->label();
                const std::string path = name->getValue()->getString();
                // For "Motifs/SQUARE.EXP" the slash is at 6, and substr(0, 6) gives the device.
                // The whole path, device included, is then looked up below the built data.
                const std::size_t slash = path.find('/');
                ASSERT_NE(slash, std::string::npos) << path;
                // The device "Motifs" is the folder of that name among the user designs.
                EXPECT_EQ(path.substr(0, slash), "Motifs");
                EXPECT_TRUE(std::filesystem::exists(std::string(VXK_BUILT_DATA_DIR) +
                                                    "/EBY_DATA/INTERN_EBY_DESIGNS/EmbroideryUserDesigns/" + path))
                    << path;
            }
        }
        EXPECT_EQ(withoutFabricChoice, 1);
    });
    ui([&] { configuration.reset(); });
    // A dropped item would leave a "Failed to read" line, so the count of zero shows that nothing
    // in the shipped file was skipped.
    EXPECT_EQ(m_trace.countErrors("Failed"), 0u);
}

}  // namespace
}  // namespace ebyadvtest
