// Designs of the design model built from small tables: stop layers with their points (and point kinds), thread
// colour and texts, added to a combined design on its window thread.
#pragma once

#include "UICEby/CUICEbyCombinedDesign.h"

#include "UEPExp/CDesign.h"
#include "UEPExp/CStitchCoord.h"
#include "UEPExp/CStopLayer.h"
#include "UEPI/ICombinedDesign.h"

#include <cstdint>
#include <string>
#include <vector>

namespace ebycombitest {

struct SPoint {
    float x;
    float y;
    std::uint8_t kind{UEPExp::kKindStitch};
    std::uint8_t flags{0};
};

struct SLayer {
    std::vector<SPoint> points;
    std::uint8_t red{0};
    std::uint8_t green{0};
    std::uint8_t blue{0};
    // The thread texts; their keywords choose the layer's type ("Cut 2", "<paint", "<punch", "<stone SS10").
    std::string name{"Default"};
    std::string number;
    std::string third;
};

inline SLayer plainLayer(const std::vector<SPoint>& points)
{
    SLayer layer;
    layer.points = points;
    return layer;
}

// `count` stitches 10 units apart along the x axis.
inline std::vector<SPoint> lineOf(std::int32_t count)
{
    std::vector<SPoint> points;
    for (std::int32_t i = 0; i < count; ++i) {
        points.push_back({static_cast<float>(i * 10), 0.0f});
    }
    return points;
}

// On the combined design's thread: a new design of the layers, appended, its share made.
inline UEPI::IDesign* addLayers(UICEby::CUICEbyCombinedDesign& combined, const std::vector<SLayer>& layers)
{
    auto* design = new UEPExp::CDesign(nullptr);
    for (const SLayer& each : layers) {
        auto* layer = new UEPExp::CStopLayer();
        {
            UEPExp::CStopLayer::CAppender appender(*layer);
            for (const SPoint& point : each.points) {
                auto* coord = new UEPExp::CStitchCoord(point.x, point.y, point.kind);
                coord->setFlagBits(point.flags);
                appender.append(coord);
            }
        }
        layer->setRed(each.red);
        layer->setGreen(each.green);
        layer->setBlue(each.blue);
        layer->setText2(each.number.c_str());
        layer->setText1(each.name.c_str());
        layer->setText3(each.third.c_str());
        design->appendStopLayer(layer);
    }
    UEPI::IDesign* const added = combined.getCombinedDesign()->addDesign(design, 0);
    combined.syncTransformationShares();
    return added;
}

}  // namespace ebycombitest
