// A host loads a design file into the design model by script on channel 2 and reads its counts and extent back.
#include "HostLinkProgramTest.h"

#include "os/CSettingsStore.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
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
        std::ifstream in(m_link.run().dataDirectory() / "EBY_PC_CARD" / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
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

// Little-endian bytes of a 16- or 32-bit value, and text padded to a length.
std::string fileLe16(std::uint32_t value)
{
    return {static_cast<char>(value & 0xFFU), static_cast<char>((value >> 8) & 0xFFU)};
}

std::string fileLe32(std::uint32_t value)
{
    return fileLe16(value & 0xFFFFU) + fileLe16(value >> 16);
}

std::string filePadded(std::string text, std::size_t size)
{
    text.resize(size, '\0');
    return text;
}

std::string fileBytes(std::initializer_list<int> values)
{
    std::string out;
    for (const int value : values) {
        out.push_back(static_cast<char>(value));
    }
    return out;
}

struct SFormatFile {
    const char* name;
    std::string bytes;
    // Designs, layers, stitches, jumps, left, right, bottom, top.
    const char* figures;
};

TEST_F(DesignLoadProgram, filesOfEachForeignFormatLoadWithTheirFigures_aCutFileFails)
{
    std::unique_ptr<hostlink::CHostLinkClient> host = startAndConnect({2});
    ASSERT_NE(host, nullptr);
    // Each: a jump start point, stitches, for most a second layer.
    const std::vector<SFormatFile> files = {
        {"One.dst",
         filePadded("LA:ONE", 512) +
             fileBytes({0x01, 0x00, 0x03, 0x04, 0x00, 0x03, 0x00, 0x80, 0x03, 0x00, 0x00, 0xF3}),
         "1 1 3 1 0 10 0 3"},
        {"One.jef",
         filePadded(fileLe32(124) + filePadded("", 20) + fileLe32(2) + fileLe32(0), 116) + fileLe32(10) + fileLe32(0) +
             fileBytes(
                 {0x01, 0x01, 0x02, 0x02, 0x80, 0x01, 0x00, 0x00, 0x01, 0x00, 0x01, 0x00, 0x01, 0x00, 0x80, 0x10}),
         "1 2 4 3 0 6 0 3"},
        {"One.sew",
         filePadded(fileLe16(1) + fileLe16(300), 7544) + fileBytes({0x05, 0x00, 0x00, 0x05, 0x05, 0x05, 0x80, 0x10}),
         "1 1 2 2 0 10 0 10"},
        {"One.pec",
         filePadded(filePadded("#PEC0001", 56) + fileBytes({0x00, 0x05}), 540) +
             fileBytes({0x05, 0x05, 0x0A, 0x00, 0xFF, 0x00}),
         "1 1 2 1 0 15 -5 0"},
        {"One.pes",
         filePadded(filePadded("#PES0001" + fileBytes({20, 0, 0}), 68) + fileBytes({0x00, 0x05}), 552) +
             fileBytes({0x05, 0x05, 0x0A, 0x00, 0xFF, 0x00}),
         "1 1 2 1 0 15 -5 0"},
        {"One.pcs",
         fileBytes({0x32, 0x03}) + fileLe16(1) + fileBytes({10, 20, 30, 0}) + fileLe16(4) + filePadded("", 18) +
             fileBytes({0, 50, 0, 0, 0, 0, 0, 0, 0, 0, 100, 0, 0, 0, 50, 0, 0, 0}),
         "1 1 3 0 0 164 0 82"},
        {"One.xxx",
         filePadded(filePadded("", 39) + fileLe16(0), 252) + fileLe32(256 + 6 - 6) +
             fileBytes({0x05, 0x05, 0x05, 0x05, 0x7F, 0x08}),
         "1 1 2 1 0 10 0 10"},
    };
    // Every file is in place before the first load.
    for (const SFormatFile& file : files) {
        writeFile(file.name, file.bytes);
    }
    const std::string& jef = files[1].bytes;
    writeFile("Cut.jef", jef.substr(0, jef.size() - 1));
    for (const SFormatFile& file : files) {
        SCOPED_TRACE(file.name);
        // One line of every figure: the pool of script outputs is small.
        const std::string commands =
            std::string("<Element v=\"CCmdUEPLoadDesign\"><Path>EBY_PC_CARD/") + file.name +
            "</Path></Element><Element v=\"CCmdTraceVariables\"><Level>Error</Level><FileName></FileName><Variables>" +
            file.name + " 'Designs' 'Layers' 'Stitches' 'Jumps' 'Left' 'Right' 'Bottom' 'Top'</Variables></Element>";
        EXPECT_EQ(runFile(*host, std::string(file.name) + ".xml", commands), "onCmdExecuterSuccessful");
        EXPECT_TRUE(m_link.run().waitForLine(std::string("CCmdTraceVariables: ") + file.name + " " + file.figures));
    }

    EXPECT_EQ(runFile(*host, "cut.xml", "<Element v=\"CCmdUEPLoadDesign\"><Path>EBY_PC_CARD/Cut.jef</Path></Element>"),
              "onCmdExecuterFailed");
    EXPECT_TRUE(m_link.run().waitForLine(
        "UEPExp/Error/Default> CCombinedDesign: Cut.jef not loaded, JEF at offset 139: the data end inside a record"));
    EXPECT_TRUE(m_link.run().waitForLine("UEPExp/Error/Default> CCmdUEPLoadDesign: EBY_PC_CARD/Cut.jef not loaded"));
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
    os::CSettingsStore(m_link.run().settingsFile().string())
        .writeString("Software\\Velmora\\Vxk\\PFGWin32", "TraceLevels", "SYM=4");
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
