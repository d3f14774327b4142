// A host loads a design file into the design model by script on channel 2 and reads its counts and extent back.
#include "HostLinkProgramTest.h"

#include "ForeignFileWriters.h"
#include "support/FileBytes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace hostlinkbb {
namespace {

class DesignLoadProgram : public HostLinkProgramTest {
protected:
    void writeFile(const std::string& name, const std::string& bytes)
    {
        std::ofstream(m_link.run().dataDirectory() / "EBY_PC_CARD" / name, std::ios::binary) << bytes;
    }

    std::string readFile(const std::string& name)
    {
        return testsupport::readFile(m_link.run().dataDirectory() / "EBY_PC_CARD" / name);
    }

    static std::string loadAndTrace(const std::string& path, const std::string& svgPath = {})
    {
        std::string commands = "<Element v=\"CCmdUEPLoadDesign\"><Path>" + path + "</Path>" +
                               (svgPath.empty() ? std::string() : "<SvgPath>" + svgPath + "</SvgPath>") + "</Element>";
        for (const char* variable : {"Designs", "Layers", "Stitches", "Jumps", "Left", "Right", "Bottom", "Top"}) {
            commands += std::string("<Element v=\"CCmdTraceVariable\"><Variable>") + variable +
                        "</Variable><Level>Error</Level><Text>design " + variable +
                        "</Text><TextAfter>.</TextAfter>"
                        "</Element>";
        }
        return commands;
    }
};

TEST_F(DesignLoadProgram, aHostScriptLoadsAnExpFileAndReadsItsFigures_otherFilesFailWithAnErrorLine)
{
    std::unique_ptr<hostlink::CHostLinkClient> host = startAndConnect({2});
    ASSERT_NE(host, nullptr);
    // A stitch, a colour change with its move, a stitch, the end.
    writeFile("Two.exp", std::string("\x05\x03\x80\x01\x0A\x00\x02\x02\x80\x10", 10));
    writeFile("x.txt", std::string("\x05\x03", 2));

    EXPECT_EQ(runFile(*host, "two.xml", loadAndTrace("EBY_PC_CARD/Two.exp")), "onCmdExecuterSuccessful");
    for (const char* expected : {"design Designs 1 .", "design Layers 2 .", "design Stitches 3 .", "design Jumps 1 .",
                                 "design Left 0 .", "design Right 17 .", "design Bottom 0 .", "design Top 5 ."}) {
        EXPECT_TRUE(m_link.run().waitForLine(std::string("CCmdTraceVariable: ") + expected)) << expected;
    }

    EXPECT_EQ(runFile(*host, "txt.xml", "<Element v=\"CCmdUEPLoadDesign\"><Path>EBY_PC_CARD/x.txt</Path></Element>"),
              "onCmdExecuterFailed");
    EXPECT_TRUE(m_link.run().waitForLine("UEPExp/Error/Default> CCmdUEPLoadDesign: EBY_PC_CARD/x.txt not loaded"));
    EXPECT_EQ(runFile(*host, "missing.xml",
                      "<Element v=\"CCmdUEPLoadDesign\"><Path>EBY_PC_CARD/Missing.exp</Path></Element>"),
              "onCmdExecuterFailed");
    EXPECT_TRUE(
        m_link.run().waitForLine("UEPExp/Error/Default> CCmdUEPLoadDesign: EBY_PC_CARD/Missing.exp not loaded"));
}

std::string fileBytes(std::initializer_list<int> values)
{
    std::string out;
    for (const int value : values) {
        out.push_back(static_cast<char>(value));
    }
    return out;
}

// One design of two threads with a trim and a jump, as other software lays
// it out in each format: 15 stitches, the first layer's five before the trim
// and four after the jump, the second layer's six. Positions are multiples
// of 5, which every format holds exactly (".pcs" in units of 0.6).
uep::FileDesign twoThreadDesign()
{
    using K = uep::EFileStep;
    uep::FileDesign design(2);
    design[0].thread = {10, 5, 0xC80000};
    design[1].thread = {2, 13, 0x00A040};
    std::vector<uep::SFileStep>& first = design[0].steps;
    first.push_back({K::kJump, -300, 200});
    for (std::int32_t x = -300; x <= -220; x += 20) {
        first.push_back({K::kStitch, x, 200});
    }
    first.push_back({K::kTrim});
    first.push_back({K::kJump, 200, -100});
    for (std::int32_t x = 220; x <= 280; x += 20) {
        first.push_back({K::kStitch, x, -100});
    }
    std::vector<uep::SFileStep>& second = design[1].steps;
    second.push_back({K::kJump, 100, 250});
    for (std::int32_t x = 120; x <= 220; x += 20) {
        second.push_back({K::kStitch, x, 250});
    }
    return design;
}

struct SFormatCase {
    const char* ending;
    // Designs, layers, stitches, jumps, left, right, bottom, top: the jumps are
    // the start point, the colour change's point and each format's jump
    // records (a move longer than a record in parts; ".exp" merges a run of
    // jumps after a stitch, ".pcs" has no start point and no colour change
    // point, ".xxx" starts a layer with a jump in place before a long jump).
    const char* figures;
    // The threads' red, green, blue as the file names them.
    const char* firstThread;
    const char* secondThread;
};

// The polylines of an SVG picture, each as its points and its stroke colour.
std::vector<std::pair<std::string, std::string>> polylinesOf(const std::string& svg)
{
    std::vector<std::pair<std::string, std::string>> lines;
    const std::string start = "<polyline points=\"";
    for (std::size_t at = svg.find(start); at != std::string::npos; at = svg.find(start, at + 1)) {
        const std::size_t from = at + start.size();
        const std::size_t to = svg.find('"', from);
        const std::size_t rgb = svg.find("rgb(", to);
        const std::size_t rgbEnd = svg.find(')', rgb);
        std::string points = svg.substr(from, to - from);
        points.erase(std::remove_if(points.begin(), points.end(), [](char c) { return c == '\r' || c == '\n'; }),
                     points.end());
        lines.emplace_back(points, svg.substr(rgb + 4, rgbEnd - rgb - 4));
    }
    return lines;
}

// The three runs the design sews, in picture coordinates (x from the
// frame's left, -300; y down from its top, 250).
std::vector<std::pair<std::string, std::string>> sewnRuns(const std::string& first, const std::string& second)
{
    const auto run = [](std::int32_t fromX, std::int32_t toX, std::int32_t y) {
        std::string points;
        for (std::int32_t x = fromX; x <= toX; x += 20) {
            points += std::to_string(x + 300) + "," + std::to_string(250 - y) + " ";
        }
        return points;
    };
    return {{run(-300, -220, 200), first}, {run(220, 280, -100), first}, {run(120, 220, 250), second}};
}

TEST_F(DesignLoadProgram,
       aDesignOfTwoThreadsWithATrimAndAJump_loadsWithItsStitchesInEveryFormat_andItsPictureSewsNothingElse)
{
    std::unique_ptr<hostlink::CHostLinkClient> host = startAndConnect({2});
    ASSERT_NE(host, nullptr);
    const std::vector<SFormatCase> cases = {
        {".dst", "1 2 15 12 -300 280 -100 250", "255,30,150", "60,120,230"},
        {".exp", "1 2 15 9 -300 280 -100 250", "255,30,150", "60,120,230"},
        {".jef", "1 2 15 12 -300 280 -100 250", "255,0,0", "255,255,255"},
        {".sew", "1 2 15 12 -300 280 -100 250", "255,0,0", "255,255,255"},
        {".pec", "1 2 15 5 -300 280 -100 250", "237,23,31", "255,255,0"},
        {".pes", "1 2 15 5 -300 280 -100 250", "237,23,31", "255,255,0"},
        {".pcs", "1 2 15 3 -300 280 -100 250", "200,0,0", "0,160,64"},
        {".xxx", "1 2 15 6 -300 280 -100 250", "200,0,0", "0,160,64"},
    };
    const uep::FileDesign design = twoThreadDesign();
    for (const SFormatCase& c : cases) {
        const uep::SFileFormat* format = nullptr;
        for (const uep::SFileFormat& known : uep::fileFormats()) {
            format = std::string(known.ending) == c.ending ? &known : format;
        }
        ASSERT_NE(format, nullptr) << c.ending;
        const uep::FileBytes bytes = format->write(design);
        writeFile(std::string("Two") + c.ending, std::string(bytes.begin(), bytes.end()));
    }
    for (const SFormatCase& c : cases) {
        const std::string name = std::string("Two") + c.ending;
        SCOPED_TRACE(name);
        const std::string svgName = name + ".svg";
        // One line of every figure: the pool of script outputs is small.
        const std::string commands =
            "<Element v=\"CCmdUEPLoadDesign\"><Path>EBY_PC_CARD/" + name + "</Path><SvgPath>EBY_PC_CARD/" + svgName +
            "</SvgPath></Element><Element v=\"CCmdTraceVariables\"><Level>Error</Level><FileName></FileName>"
            "<Variables>" +
            name + " 'Designs' 'Layers' 'Stitches' 'Jumps' 'Left' 'Right' 'Bottom' 'Top'</Variables></Element>";
        EXPECT_EQ(runFile(*host, name + ".xml", commands), "onCmdExecuterSuccessful");
        EXPECT_TRUE(m_link.run().waitForLine("CCmdTraceVariables: " + name + " " + c.figures));
        EXPECT_EQ(polylinesOf(readFile(svgName)), sewnRuns(c.firstThread, c.secondThread));
    }

    // A file cut inside its last record is refused whole, with the reason.
    const uep::FileBytes jef = uep::writeJefFile(design);
    writeFile("Cut.jef", std::string(jef.begin(), jef.end() - 1));
    EXPECT_EQ(runFile(*host, "cut.xml", "<Element v=\"CCmdUEPLoadDesign\"><Path>EBY_PC_CARD/Cut.jef</Path></Element>"),
              "onCmdExecuterFailed");
    EXPECT_TRUE(m_link.run().waitForLine("UEPExp/Error/Default> CCombinedDesign: Cut.jef not loaded, JEF at offset " +
                                         std::to_string(jef.size() - 1) + ": the data end inside a record"));
    EXPECT_TRUE(m_link.run().waitForLine("UEPExp/Error/Default> CCmdUEPLoadDesign: EBY_PC_CARD/Cut.jef not loaded"));
}

// An ".exp" file with a stray last byte (some software pads its files)
// loads with every whole record and one Warning naming it.
TEST_F(DesignLoadProgram, anExpFileCutInsideItsLastRecordLoadsItsWholeRecords_withOneWarning)
{
    std::unique_ptr<hostlink::CHostLinkClient> host = startAndConnect({2});
    ASSERT_NE(host, nullptr);
    writeFile("Odd.exp", std::string("\x05\x03\x80\x01\x0A\x00\x02\x02\x1A", 9));
    EXPECT_EQ(runFile(*host, "odd.xml", loadAndTrace("EBY_PC_CARD/Odd.exp")), "onCmdExecuterSuccessful");
    for (const char* expected :
         {"design Designs 1 .", "design Layers 2 .", "design Stitches 3 .", "design Jumps 1 ."}) {
        EXPECT_TRUE(m_link.run().waitForLine(std::string("CCmdTraceVariable: ") + expected)) << expected;
    }
    std::size_t warnings = 0;
    for (const std::string& line : m_link.run().lines()) {
        warnings +=
            line.find("UEPExp/Warning/Default> CDesign: Odd.exp ends inside a record at offset 8") != std::string::npos
                ? 1
                : 0;
    }
    EXPECT_EQ(warnings, 1U);
}

// The INF side file of a design: header (1, 8, length − 8, count), then per
// layer its record (length, number, red, green, blue, thread number, name, third text).
std::string designInfFile(const std::vector<std::pair<std::string, std::string>>& layers)
{
    std::string records;
    std::uint32_t number = 1;
    for (const auto& [name, rgb] : layers) {
        const std::size_t length = 9 + name.size() + 2;
        records += std::string{static_cast<char>(length >> 8), static_cast<char>(length & 0xFF)};
        records += std::string{0, static_cast<char>(number++)} + rgb + std::string{0, 1} + name + std::string(2, '\0');
    }
    const auto be32 = [](std::uint32_t value) {
        return std::string{static_cast<char>(value >> 24), static_cast<char>((value >> 16) & 0xFF),
                           static_cast<char>((value >> 8) & 0xFF), static_cast<char>(value & 0xFF)};
    };
    return be32(1) + be32(8) + be32(static_cast<std::uint32_t>(16 + records.size() - 8)) +
           be32(static_cast<std::uint32_t>(layers.size())) + records;
}

TEST_F(DesignLoadProgram, svgPathGetsThePictureInTheThreadsOfTheInfFile)
{
    std::unique_ptr<hostlink::CHostLinkClient> host = startAndConnect({2});
    ASSERT_NE(host, nullptr);
    // Two layers of three stitches each.
    writeFile("Two.exp", std::string("\x05\x03\x05\x03\x05\x03\x80\x01\x0A\x00\x02\x02\x02\x02\x02\x02\x80\x10", 18));
    writeFile("Two.inf", designInfFile({{"Red", fileBytes({200, 0, 0})}, {"Blue", fileBytes({0, 0, 200})}}));

    EXPECT_EQ(runFile(*host, "two.xml", loadAndTrace("EBY_PC_CARD/Two.exp", "EBY_PC_CARD/Two.svg")),
              "onCmdExecuterSuccessful");
    EXPECT_TRUE(m_link.run().waitForLine("CCmdTraceVariable: design Layers 2 ."));
    EXPECT_TRUE(m_link.run().waitForLine("CCmdTraceVariable: design Stitches 7 ."));
    const std::string svg = readFile("Two.svg");
    EXPECT_NE(svg.find("<svg xmlns=\"http://www.w3.org/2000/svg\""), std::string::npos) << svg;
    EXPECT_NE(svg.find("\" style=\"fill:none;stroke: rgb(200,0,0);stroke-width:2\"/>"), std::string::npos) << svg;
    EXPECT_NE(svg.find("\" style=\"fill:none;stroke: rgb(0,0,200);stroke-width:2\"/>"), std::string::npos) << svg;
    EXPECT_EQ(svg.substr(svg.size() - 6), "</svg>");

    // A path outside the data directory is refused by the file access: the command fails.
    EXPECT_EQ(runFile(*host, "out.xml", loadAndTrace("EBY_PC_CARD/Two.exp", "../Two.svg")), "onCmdExecuterFailed");
    EXPECT_TRUE(m_link.run().waitForLine("UEPExp/Error/Default> CCmdUEPLoadDesign: ../Two.svg not written"));
}

// The figures a load traced under `label`: designs, layers, stitches, jumps, left, right, bottom, top.
std::vector<std::int32_t> tracedFigures(const std::vector<std::string>& lines, const std::string& label)
{
    const std::string marker = "CCmdTraceVariables: " + label + " ";
    for (const std::string& line : lines) {
        const std::size_t at = line.find(marker);
        if (at == std::string::npos) {
            continue;
        }
        std::vector<std::int32_t> figures;
        std::istringstream in(line.substr(at + marker.size()));
        std::int32_t value = 0;
        while (in >> value) {
            figures.push_back(value);
        }
        return figures;
    }
    return {};
}

// A satin column of 20 stitches 4 mm wide loaded at scale 2 is recalculated:
// about twice the stitches at the same spacing, twice the extent; a scale
// that is no factor fails the command with an Error line.
TEST_F(DesignLoadProgram, aDesignLoadedAtScaleTwoIsRecalculatedWithTwiceTheStitches)
{
    // The stitch processor answers once the start-up has come to its end.
    m_link.run().writeTraceLevels("SYM=4");
    std::unique_ptr<hostlink::CHostLinkClient> host = startAndConnect({2});
    ASSERT_NE(host, nullptr);
    ASSERT_TRUE(m_link.run().waitForLine("SYM/Info/Master> ********** Start ***********"));
    std::string satin;
    for (int i = 0; i < 20; ++i) {
        satin += fileBytes({0x02, (i % 2 == 0) ? 0x28 : 0xD8});
    }
    writeFile("Satin.exp", satin);
    const auto load = [](const std::string& label, const std::string& scale) {
        return "<Element v=\"CCmdUEPLoadDesign\"><Path>EBY_PC_CARD/Satin.exp</Path>" + scale +
               "</Element><Element v=\"CCmdTraceVariables\"><Level>Error</Level><FileName></FileName><Variables>" +
               label + " 'Designs' 'Layers' 'Stitches' 'Jumps' 'Left' 'Right' 'Bottom' 'Top'</Variables></Element>";
    };
    EXPECT_EQ(runFile(*host, "plain.xml", load("plain", "")), "onCmdExecuterSuccessful");
    ASSERT_TRUE(m_link.run().waitForLine("CCmdTraceVariables: plain "));
    EXPECT_EQ(runFile(*host, "double.xml", load("double", "<ScaleX>2</ScaleX><ScaleY>2</ScaleY>")),
              "onCmdExecuterSuccessful");
    ASSERT_TRUE(m_link.run().waitForLine("CCmdTraceVariables: double "));
    const std::vector<std::int32_t> plain = tracedFigures(m_link.run().lines(), "plain");
    const std::vector<std::int32_t> doubled = tracedFigures(m_link.run().lines(), "double");
    ASSERT_EQ(plain.size(), 8U);
    ASSERT_EQ(doubled.size(), 8U);
    EXPECT_GE(plain[2], 19);
    EXPECT_GE(doubled[2] * 10, plain[2] * 18) << doubled[2] << " against " << plain[2];
    EXPECT_LE(doubled[2] * 10, plain[2] * 22) << doubled[2] << " against " << plain[2];
    for (std::size_t i = 4; i < 8; ++i) {
        EXPECT_NEAR(doubled[i], 2 * plain[i], 2) << i;
    }

    EXPECT_EQ(
        runFile(*host, "bad.xml",
                "<Element v=\"CCmdUEPLoadDesign\"><Path>EBY_PC_CARD/Satin.exp</Path><ScaleX>0</ScaleX></Element>"),
        "onCmdExecuterFailed");
    EXPECT_TRUE(m_link.run().waitForLine(
        "UEPExp/Error/Default> CCmdUEPLoadDesign: ScaleX and ScaleY must be numbers above 0 and at most 10"));
}

TEST_F(DesignLoadProgram, aFontLaysOutTheTextFromItsGlyphs_aCharacterWithoutGlyphBecomesTheSpace)
{
    std::unique_ptr<hostlink::CHostLinkClient> host = startAndConnect({2});
    ASSERT_NE(host, nullptr);
    // Three glyphs as stop layers: A holds 4 stitches, B 3 and 0 3 (a square 21 units wide).
    writeFile("Font.exp", fileBytes({0x00, 0x00, 0x0A, 0x00, 0x00, 0x0A, 0x0A, 0x00,              // A
                                     0x80, 0x01, 0x05, 0x00, 0x05, 0x05, 0x05, 0xFB, 0x05, 0x05,  // B
                                     0x80, 0x01, 0x05, 0x00, 0x00, 0x00, 0x14, 0x00, 0x00, 0x14,  // 0
                                     0x80, 0x10}));
    struct SCase {
        const char* name;
        const char* attributes;
        // Designs, layers, stitches, jumps.
        const char* figures;
    };
    const std::vector<SCase> cases = {
        {"AsDesign", "", "1 3 10 3"},
        {"BA", "<Characters>AB0</Characters><Text>BA</Text>", "1 1 7 2"},
        // Only the space made from the glyph of 0: a jump of 0.6 of its width.
        {"C", "<Characters>AB0</Characters><Text>C</Text>", "1 1 0 3"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string commands =
            std::string("<Element v=\"CCmdUEPLoadDesign\"><Path>EBY_PC_CARD/Font.exp</Path>") + c.attributes +
            "</Element><Element v=\"CCmdTraceVariables\"><Level>Error</Level><FileName></FileName><Variables>" +
            c.name + " 'Designs' 'Layers' 'Stitches' 'Jumps'</Variables></Element>";
        EXPECT_EQ(runFile(*host, std::string(c.name) + ".xml", commands), "onCmdExecuterSuccessful");
        EXPECT_TRUE(m_link.run().waitForLine(std::string("CCmdTraceVariables: ") + c.name + " " + c.figures));
    }
}

}  // namespace
}  // namespace hostlinkbb
