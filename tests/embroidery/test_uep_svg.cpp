// The SVG picture of a combined design: its frame, outline, polylines and circles, its exact text, and that an XML reader takes it.
#include "UepDesignFixture.h"

#include "support/CTempFolder.h"

#include "UEPExp/CCombinedDesign.h"
#include "UEPI/CSimpleStitchIterator.h"
#include "FSAI/IWriter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace uep {
namespace {

using UEPExp::kKindStop;

// Collects what is written; `good` false makes it a writer that is not good from the start.
class CStringWriter : public FSAI::IWriter {
public:
    explicit CStringWriter(bool good = true) : m_good(good) {}

    std::int32_t tell() override { return static_cast<std::int32_t>(m_text.size()); }
    bool isGood() override { return m_good; }
    // Refuses to move, so the export has to write its text from front to back.
    bool seek(std::int32_t /*offset*/, std::int32_t /*origin*/) override { return false; }
    // Appends even when the writer is not good. An empty text after a failed export therefore
    // proves that the exporter wrote nothing, not that the writer threw it away.
    std::int32_t write(const void* bytes, std::int32_t count) override
    {
        m_text.append(static_cast<const char*>(bytes), static_cast<std::size_t>(count));
        return count;
    }
    bool commit() override { return m_good; }

    const std::string& text() const { return m_text; }

private:
    bool m_good;
    std::string m_text;
};

// The fixture owns the combined design outright: it takes no reference and deletes the object
// directly.
struct SCombinedDeleter {
    void operator()(UEPExp::CCombinedDesign* combined) const { delete combined; }
};

// The texts are compared byte for byte, so the line ends must be \r\n as written here. The tail
// has no line end after its last tag.
const std::string kHead =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\r\n"
    "<!DOCTYPE svg PUBLIC \"-//W3C//DTD SVG 1.1//EN\" "
    "\"http://www.w3.org/Graphics/SVG/1.1/DTD/svg11-flat.dtd\">\r\n";
const std::string kTail = "</g>\r\n</svg>";

std::string svgStart(const std::string& size)
{
    return kHead + "<svg xmlns=\"http://www.w3.org/2000/svg\" " + size + " preserveAspectRatio=\"none\">\r\n<g>\r\n";
}

// Each point in `points` is written as "x,y" with a blank after it, the last one too, so callers
// must end the string with a blank.
std::string polyline(const std::string& points, const std::string& rgb)
{
    return "<polyline points=\"\r\n" + points + "\" style=\"fill:none;stroke: rgb(" + rgb + ");stroke-width:2\"/>\r\n";
}

class UepSvg : public UepDesignTest {
protected:
    void SetUp() override
    {
        UepDesignTest::SetUp();
        m_combined.reset(new UEPExp::CCombinedDesign());
    }
    void TearDown() override
    {
        // The combined design goes before the base fixture is taken down, because it still holds
        // designs made with that fixture's help.
        m_combined.reset();
        UepDesignTest::TearDown();
    }

    // Gives all stop layers of the design the same colour. Green is not set here, and the expected
    // texts show it as 0. The returned pointer is for looking only: the combined design has taken
    // the design in.
    UEPExp::CDesign* add(std::initializer_list<LayerPoints> layers, std::uint8_t red = 0, std::uint8_t blue = 0)
    {
        UEPExp::CDesign* design = makeLooseDesign(layers);
        for (UEPExp::CStopLayer* layer = design->getFirstStopLayer(); layer != nullptr; layer = layer->getNext()) {
            layer->setRed(red);
            layer->setBlue(blue);
        }
        EXPECT_EQ(m_combined->addDesign(design, 0), design);
        return design;
    }

    // Without points the outline access is passed on unset, which stands for a design without an
    // outline. Each text is also kept in m_documents for the XML test.
    std::string exportText(const std::vector<std::pair<float, float>>& outlinePoints = {})
    {
        UEPI::CIteratorAccess<UEPI::IStitchIterator*> outline;
        if (!outlinePoints.empty()) {
            auto* points = new UEPI::CSimpleStitchIterator();
            for (const auto& [x, y] : outlinePoints) {
                points->addStitch(x, y, 0);
            }
            outline.set(points);
        }
        CStringWriter writer;
        EXPECT_TRUE(m_combined->exportSvg(&writer, outline));
        m_documents.push_back(writer.text());
        return writer.text();
    }

    std::unique_ptr<UEPExp::CCombinedDesign, SCombinedDeleter> m_combined;
    std::vector<std::string> m_documents;
};

TEST_F(UepSvg, export_extentGivesTheExactText)
{
    // Ten units make a millimetre, so 1000 by 800 gives 100mm by 80mm. SVG's y axis points down,
    // so y is turned over within the height: (0,0) becomes 0,800 and (1000,800) becomes 1000,0.
    add({{{0, 0, S}, {1000, 800, S}}}, 200);
    EXPECT_EQ(exportText(), svgStart("width=\"100mm\" height=\"80mm\" viewBox=\"0 0 1000 800\"") +
                                polyline("0,800 1000,0 ", "200,0,0") + kTail);
}

TEST_F(UepSvg, export_outlineWidensTheFrameAndIsAPolygon)
{
    // The outline reaches past the design on the right, and the frame ends 2 units beyond it: 1200
    // gives 1202. The size in millimetres is cut to whole numbers, 120mm. The outline point
    // (1200,100) is drawn at y = 800 - 100 = 700.
    add({{{0, 0, S}, {1000, 800, S}}});
    EXPECT_EQ(exportText({{1200, 100}, {0, 0}}),
              svgStart("width=\"120mm\" height=\"80mm\" viewBox=\"0 0 1202 800\"") + "<polygon points=\"\r\n" +
                  "1200,700 0,800 \" style=\"fill:rgb(250,250,250);stroke:black;stroke-width:2\"/>\r\n" +
                  polyline("0,800 1000,0 ", "0,0,0") + kTail);
}

TEST_F(UepSvg, export_stopsCloseRunsAndGetCircles_jumpsAddNothing)
{
    // The jump at 10 is skipped without breaking the run. The stop at 30 is still part of the run,
    // closes it and gets a circle, so the stitch at 40 starts a polyline of its own. The second
    // layer draws nothing, yet its jump at x = 60 counts for the frame. Circles follow after the
    // polylines.
    add({{{0, 0, S}, {10, 0, J}, {20, 0, S}, {30, 0, kKindStop}, {40, 10, S}},
         {{40, 10, J}, {50, 10, S, false}, {60, 0, J}}},
        1, 2);
    EXPECT_EQ(exportText(), svgStart("width=\"6mm\" height=\"1mm\" viewBox=\"0 0 60 10\"") +
                                polyline("0,10 20,10 30,10 ", "1,0,2") + polyline("40,0 ", "1,0,2") +
                                "<circle cx=\"30\" cy=\"10\" r=\"5\" stroke=\"black\" stroke-width=\"1.5\" "
                                "fill=\"rgb(1,0,2)\"/>\r\n" +
                                kTail);
}

TEST_F(UepSvg, export_designLeftOfAndBelowTheOriginStaysInside)
{
    // The outline's left edge at -60 puts the frame's edge at -62, so 62 is added to each x: -60
    // becomes 2, -50 becomes 12 and 100 becomes 162. The height runs from -20 to 30, so y = 0 is
    // drawn at 30.
    add({{{-50, -20, S}, {100, 30, S}}});
    EXPECT_EQ(exportText({{-60, 0}}), svgStart("width=\"16mm\" height=\"5mm\" viewBox=\"0 0 162 50\"") +
                                          "<polygon points=\"\r\n2,30 \" "
                                          "style=\"fill:rgb(250,250,250);stroke:black;stroke-width:2\"/>\r\n" +
                                          polyline("12,50 162,0 ", "0,0,0") + kTail);
}

TEST_F(UepSvg, export_emptyDesignHasAViewBoxOfAtLeastOne)
{
    // The size stays 0mm, but the viewBox is raised to 1 by 1, since SVG draws nothing for a
    // viewBox without width or height.
    EXPECT_EQ(exportText(), svgStart("width=\"0mm\" height=\"0mm\" viewBox=\"0 0 1 1\"") + kTail);
}

TEST_F(UepSvg, export_nullOrBadOutputWritesNothing)
{
    add({{{0, 0, S}, {10, 10, S}}});
    EXPECT_FALSE(m_combined->exportSvg(nullptr, {}));
    CStringWriter bad(false);
    EXPECT_FALSE(m_combined->exportSvg(&bad, {}));
    EXPECT_TRUE(bad.text().empty());
}

TEST_F(UepSvg, export_documentsAreWellFormedXml)
{
    // Negative coordinates, a stop and a second layer bring polylines and a circle into the first
    // document; the second adds an outline on top.
    add({{{-5, 0, S}, {10, 10, S}, {20, 10, kKindStop}}, {{20, 10, J}, {30, 5, S}}}, 255, 10);
    exportText();
    exportText({{100, 100}, {-10, -10}});
    const testsupport::CTempFolder folder;
    for (std::size_t index = 0; index < m_documents.size(); ++index) {
        const std::string file = folder.file("picture" + std::to_string(index) + ".svg");
        // Binary mode keeps the \r\n line ends as they are. The stream is a temporary, so the file
        // is closed at the end of this statement, before xmllint reads it.
        std::ofstream(file, std::ios::binary) << m_documents[index];
        // Needs xmllint on the path. --nonet keeps it from fetching the DTD named in the head, and
        // exit code 0 means the text was parsed without an error.
        const std::string command = "xmllint --noout --nonet " + file + " 2>&1";
        EXPECT_EQ(std::system(command.c_str()), 0) << m_documents[index];
    }
}

}  // namespace
}  // namespace uep
