// The designs and fonts the machine ships: a host loads every design of the design storage by script and finds
// the figures its definition gives (the generator's manifest), within the hoop it is made for and without a
// Warning; a word laid out with a shipped font holds its glyphs' stitches and is as wide as their advances.
#include "HostLinkProgramTest.h"
#include "support/FileBytes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace hostlinkbb {
namespace {

// One line of the manifest: its kind, the file (below the design storage), and its "name=value" figures.
struct SManifestLine {
    std::string kind;
    std::string path;
    int code{0};
    std::map<std::string, std::string> values;

    int figure(const std::string& name) const { return std::atoi(values.at(name).c_str()); }
};

std::vector<SManifestLine> readManifest()
{
    std::vector<SManifestLine> lines;
    std::ifstream in(VXK_DESIGN_MANIFEST);
    std::string text;
    while (std::getline(in, text)) {
        std::istringstream words(text);
        SManifestLine line;
        words >> line.kind >> line.path;
        if (line.kind == "glyph") {
            words >> line.code;
        }
        std::string word;
        while (words >> word) {
            const std::size_t equals = word.find('=');
            line.values[word.substr(0, equals)] = word.substr(equals + 1);
        }
        lines.push_back(line);
    }
    return lines;
}

// The hoops' sizes by name, from the shipped hoop files.
std::map<std::string, std::pair<int, int>> shippedHoops()
{
    std::map<std::string, std::pair<int, int>> hoops;
    for (const auto& file : std::filesystem::directory_iterator(std::string(VXK_SOURCE_DATA_DIR) + "/hoops.zip")) {
        const std::string text = testsupport::readFile(file.path());
        const auto element = [&text](const std::string& tag, std::size_t from) {
            const std::size_t start = text.find("<" + tag + ">", from) + tag.size() + 2;
            return text.substr(start, text.find("</" + tag + ">", start) - start);
        };
        const std::size_t size = text.find("<Size>");
        hoops[element("HoopName", 0)] = {std::atoi(element("X", size).c_str()), std::atoi(element("Y", size).c_str())};
    }
    return hoops;
}

class ShippedDesignsProgram : public HostLinkProgramTest {
protected:
    void SetUp() override { m_link.run().writeTraceLevels("SYM=4"); }
    // The program started, its storage devices mounted: what the script channel needs.
    std::unique_ptr<hostlink::CHostLinkClient> startMachine()
    {
        std::unique_ptr<hostlink::CHostLinkClient> host = startAndConnect({2});
        if (host != nullptr && !m_link.run().waitForLine("SYM/Info/Master> ********** Start ***********")) {
            ADD_FAILURE() << "the machine did not start";
            return nullptr;
        }
        return host;
    }
    // A script that loads `path` (with a text for a font) and writes its figures in one line after `label`.
    static std::string loadScript(const std::string& path, const std::string& label, const std::string& text = {})
    {
        return "<Element v=\"CCmdUEPLoadDesign\"><Path>" + path + "</Path>" +
               (text.empty() ? std::string() : "<Text>" + text + "</Text>") +
               "</Element><Element v=\"CCmdTraceVariables\"><Level>Error</Level><FileName></FileName><Variables>" +
               label + " 'Designs' 'Layers' 'Stitches' 'Jumps' 'Left' 'Right' 'Bottom' 'Top'</Variables></Element>";
    }
    // The figures the script of `label` wrote, as numbers.
    std::vector<int> figuresOf(const std::string& label)
    {
        const std::string prefix = "CCmdTraceVariables: " + label + " ";
        EXPECT_TRUE(m_link.run().waitForLine(prefix)) << label;
        for (const std::string& line : m_link.run().lines()) {
            const std::size_t at = line.find(prefix);
            if (at != std::string::npos) {
                std::istringstream numbers(line.substr(at + prefix.size()));
                std::vector<int> figures;
                int value = 0;
                while (numbers >> value) {
                    figures.push_back(value);
                }
                return figures;
            }
        }
        return {};
    }
    // Warning and Error lines of the design model and the storage the program wrote after its first `from` lines.
    std::vector<std::string> complaintsAfter(std::size_t from)
    {
        std::vector<std::string> found;
        const std::vector<std::string> lines = m_link.run().lines();
        for (std::size_t i = from; i < lines.size(); ++i) {
            const std::string& line = lines[i];
            const bool complaint =
                line.find("/Warning/") != std::string::npos || line.find("/Error/") != std::string::npos;
            const bool ours = line.rfind("UEP", 0) == 0 || line.rfind("PLA/", 0) == 0 || line.rfind("SDD", 0) == 0 ||
                              line.rfind("PCC/", 0) == 0 || line.rfind("EBY", 0) == 0;
            if (complaint && ours && line.find("CCmdTraceVariables: ") == std::string::npos) {
                found.push_back(line);
            }
        }
        return found;
    }
};

TEST_F(ShippedDesignsProgram, everyShippedDesign_loadsWithTheFiguresOfItsDefinition_inItsHoop_withoutAWarning)
{
    const std::vector<SManifestLine> manifest = readManifest();
    const std::map<std::string, std::pair<int, int>> hoops = shippedHoops();
    std::vector<SManifestLine> designs;
    std::copy_if(manifest.begin(), manifest.end(), std::back_inserter(designs),
                 [](const SManifestLine& line) { return line.kind == "design"; });
    ASSERT_GE(designs.size(), 30U);
    std::unique_ptr<hostlink::CHostLinkClient> host = startMachine();
    ASSERT_NE(host, nullptr);
    const std::size_t before = m_link.run().lines().size();
    for (const SManifestLine& design : designs) {
        SCOPED_TRACE(design.path);
        const std::string label = design.path.substr(design.path.rfind('/') + 1);
        ASSERT_EQ(runFile(*host, label + ".xml", loadScript(design.path, label)), "onCmdExecuterSuccessful");
        const std::vector<int> figures = figuresOf(label);
        ASSERT_EQ(figures.size(), 8U);
        EXPECT_EQ(figures[0], 1);
        EXPECT_EQ(figures[1], design.figure("layers"));
        EXPECT_EQ(figures[2], design.figure("stitches"));
        EXPECT_EQ(figures[3], design.figure("jumps"));
        EXPECT_EQ((std::vector<int>{figures[4], figures[5], figures[6], figures[7]}),
                  (std::vector<int>{design.figure("left"), design.figure("right"), design.figure("bottom"),
                                    design.figure("top")}));
        const auto hoop = hoops.find(design.values.at("hoop"));
        ASSERT_NE(hoop, hoops.end());
        EXPECT_LE(figures[5] - figures[4], hoop->second.first);
        EXPECT_LE(figures[7] - figures[6], hoop->second.second);
    }
    EXPECT_EQ(complaintsAfter(before), std::vector<std::string>{});
}

TEST_F(ShippedDesignsProgram, aWordLaidOutWithAShippedFont_holdsItsGlyphsStitches_andIsAsWideAsTheirAdvances)
{
    const std::string font = "EmbroideryUserDesigns/EbyAlphabets/BLOCK.EXP";
    const std::string text = "Hello 123";
    std::map<int, SManifestLine> glyphs;
    for (const SManifestLine& line : readManifest()) {
        if (line.kind == "glyph" && line.path == font) {
            glyphs[line.code] = line;
        }
    }
    ASSERT_FALSE(glyphs.empty());
    // The laid-out text starts at the origin with two moves; each glyph goes on from the last one's advance.
    int stitches = 0;
    int jumps = 2;
    int x = 0;
    int right = 0;
    int bottom = 0;
    int top = 0;
    for (const char c : text) {
        const SManifestLine& glyph = glyphs.at(static_cast<unsigned char>(c));
        stitches += glyph.figure("stitches");
        jumps += glyph.figure("jumps");
        right = std::max(right, x + glyph.figure("right"));
        bottom = std::min(bottom, glyph.figure("bottom"));
        top = std::max(top, glyph.figure("top"));
        x += glyph.figure("advance");
    }
    EXPECT_EQ(right, x);
    std::unique_ptr<hostlink::CHostLinkClient> host = startMachine();
    ASSERT_NE(host, nullptr);
    const std::size_t before = m_link.run().lines().size();
    ASSERT_EQ(runFile(*host, "hello.xml", loadScript(font, "hello", text)), "onCmdExecuterSuccessful");
    std::vector<int> figures = figuresOf("hello");
    ASSERT_EQ(figures.size(), 8U);
    // Every penetration counts, those the layout marks as thread cuts too.
    EXPECT_EQ(figures, (std::vector<int>{1, 1, stitches, jumps, 0, x, bottom, top}));
    EXPECT_EQ(complaintsAfter(before), std::vector<std::string>{});
}

}  // namespace
}  // namespace hostlinkbb
