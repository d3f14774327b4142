#include "UEPExp/CSvgExport.h"

#include "UEPI/CDesignExtent.h"
#include "UEPI/ICombinedDesign.h"
#include "UEPI/IStitchCoord.h"
#include "UEPI/IStitchIterator.h"
#include "UEPI/IStopLayer.h"
#include "UEPI/IStopLayerIterator.h"
#include "UEPI/IThreadData.h"
#include "FSAI/IWriter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

namespace UEPExp {

namespace {

constexpr std::uint8_t kSvgKindJump = 1;
constexpr std::uint8_t kSvgKindStop = 4;
constexpr std::uint8_t kSvgKindTrim = 5;
constexpr std::uint8_t kSvgKindRunJump = 9;
// Positions are design units; anything beyond this is clamped before it is written.
constexpr float kSvgLargestUnit = 1.0e8F;

std::int32_t truncated(float value)
{
    if (std::isnan(value)) {
        return 0;
    }
    return static_cast<std::int32_t>(std::clamp(value, -kSvgLargestUnit, kSvgLargestUnit));
}

struct SFrame {
    std::int32_t left{0};
    std::int32_t right{0};
    std::int32_t bottom{0};
    std::int32_t top{0};
};

class CSvgText {
public:
    CSvgText(FSAI::IWriter& output, const SFrame& frame) : m_output(output), m_frame(frame) {}

    void write(const std::string& text)
    {
        if (!text.empty()) {
            m_output.write(text.data(), static_cast<std::int32_t>(text.size()));
        }
    }
    // "x,y " of a point relative to the frame.
    std::string point(float x, float y) const
    {
        return std::to_string(pictureX(x)) + "," + std::to_string(pictureY(y)) + " ";
    }
    std::int32_t pictureX(float x) const
    {
        return static_cast<std::int32_t>(static_cast<std::int64_t>(truncated(x)) - m_frame.left);
    }
    std::int32_t pictureY(float y) const
    {
        return static_cast<std::int32_t>(static_cast<std::int64_t>(m_frame.top) - truncated(y));
    }

private:
    FSAI::IWriter& m_output;
    SFrame m_frame;
};

std::string rgbOf(UEPI::IThreadData* thread)
{
    if (thread == nullptr) {
        return "0,0,0";
    }
    return std::to_string(thread->getRed()) + "," + std::to_string(thread->getGreen()) + "," +
           std::to_string(thread->getBlue());
}

SFrame frameOf(UEPI::ICombinedDesign& design, UEPI::IStitchIterator* outline)
{
    UEPI::CDesignExtent extent;
    design.getExtent(extent, false);
    SFrame frame{std::min(0, extent.getLeft()), extent.getRight(), std::min(0, extent.getBottom()), extent.getTop()};
    if (outline != nullptr) {
        outline->reset();
        for (UEPI::IStitchCoord* point = outline->next(); point != nullptr; point = outline->next()) {
            float x = 0.0F;
            float y = 0.0F;
            point->getPosition(x, y);
            const std::int32_t px = truncated(x);
            const std::int32_t py = truncated(y);
            frame.right = px > frame.right ? px + 2 : frame.right;
            frame.top = py > frame.top ? py + 2 : frame.top;
            frame.left = px < frame.left ? px - 2 : frame.left;
            frame.bottom = py < frame.bottom ? py - 2 : frame.bottom;
        }
    }
    return frame;
}

bool isNeedlePoint(const UEPI::IStitchCoord& point)
{
    const std::uint8_t kind = point.getKind();
    return (point.getFlags() & UEPI::IStitchCoord::kShownFlag) != 0 && kind != kSvgKindJump && kind != kSvgKindRunJump;
}

bool isStop(const UEPI::IStitchCoord& point)
{
    return point.getKind() == kSvgKindStop || point.getKind() == kSvgKindTrim;
}

void writePolylines(CSvgText& text, UEPI::IStopLayer& layer)
{
    const std::string closing =
        "\" style=\"fill:none;stroke: rgb(" + rgbOf(layer.getThreadData()) + ");stroke-width:2\"/>\r\n";
    std::string buffer;
    bool open = false;
    const auto close = [&]() {
        if (open) {
            text.write(buffer);
            text.write(closing);
            buffer.clear();
            open = false;
        }
    };
    UEPI::CIteratorAccess<UEPI::IStitchIterator*> points = layer.getStitchIterator();
    for (UEPI::IStitchCoord* point = points.isNull() ? nullptr : points->next(); point != nullptr;
         point = points->next()) {
        if (isNeedlePoint(*point)) {
            if (!open) {
                text.write("<polyline points=\"\r\n");
                open = true;
            }
            float x = 0.0F;
            float y = 0.0F;
            point->getPosition(x, y);
            buffer += text.point(x, y);
        }
        if (isStop(*point)) {
            close();
        }
    }
    close();
}

void writeCircles(CSvgText& text, UEPI::IStopLayer& layer)
{
    const std::string fill = rgbOf(layer.getThreadData());
    UEPI::CIteratorAccess<UEPI::IStitchIterator*> points = layer.getStitchIterator();
    for (UEPI::IStitchCoord* point = points.isNull() ? nullptr : points->next(); point != nullptr;
         point = points->next()) {
        if (!isStop(*point)) {
            continue;
        }
        float x = 0.0F;
        float y = 0.0F;
        point->getPosition(x, y);
        text.write("<circle cx=\"" + std::to_string(text.pictureX(x)) + "\" cy=\"" + std::to_string(text.pictureY(y)) +
                   "\" r=\"5\" stroke=\"black\" stroke-width=\"1.5\" fill=\"rgb(" + fill + ")\"/>\r\n");
    }
}

}  // namespace

bool CSvgExport::write(UEPI::ICombinedDesign& design, FSAI::IWriter* output,
                       UEPI::CIteratorAccess<UEPI::IStitchIterator*>& outline)
{
    if (output == nullptr || !output->isGood()) {
        return false;
    }
    const SFrame frame = frameOf(design, outline.get());
    CSvgText text(*output, frame);
    const std::int64_t width = static_cast<std::int64_t>(frame.right) - frame.left;
    const std::int64_t height = static_cast<std::int64_t>(frame.top) - frame.bottom;
    text.write("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\r\n");
    text.write(
        "<!DOCTYPE svg PUBLIC \"-//W3C//DTD SVG 1.1//EN\" "
        "\"http://www.w3.org/Graphics/SVG/1.1/DTD/svg11-flat.dtd\">\r\n");
    text.write("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(width / 10) + "mm\" height=\"" +
               std::to_string(height / 10) + "mm\" viewBox=\"0 0 " + std::to_string(std::max<std::int64_t>(width, 1)) +
               " " + std::to_string(std::max<std::int64_t>(height, 1)) + "\" preserveAspectRatio=\"none\">\r\n");
    text.write("<g>\r\n");
    if (!outline.isNull()) {
        outline->reset();
        std::string buffer;
        for (UEPI::IStitchCoord* point = outline->next(); point != nullptr; point = outline->next()) {
            if (buffer.empty()) {
                text.write("<polygon points=\"\r\n");
            }
            float x = 0.0F;
            float y = 0.0F;
            point->getPosition(x, y);
            buffer += text.point(x, y);
        }
        if (!buffer.empty()) {
            text.write(buffer);
            text.write("\" style=\"fill:rgb(250,250,250);stroke:black;stroke-width:2\"/>\r\n");
        }
    }
    for (int pass = 0; pass < 2; ++pass) {
        UEPI::CIteratorAccess<UEPI::IStopLayerIterator*> layers = design.getStopLayerIterator();
        for (UEPI::IStopLayer* layer = layers.isNull() ? nullptr : layers->next(); layer != nullptr;
             layer = layers->next()) {
            if (pass == 0) {
                writePolylines(text, *layer);
            } else {
                writeCircles(text, *layer);
            }
        }
    }
    text.write("</g>\r\n</svg>");
    return output->isGood();
}

}  // namespace UEPExp
