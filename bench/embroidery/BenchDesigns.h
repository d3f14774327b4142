// The design benchmarks' system (the services and a stitch-point pool with plenty of memory) and their large designs.
#pragma once

#include "OSSLinux/COSServiceMGR.h"
#include "UEPExp/CDesign.h"
#include "UEPExp/CStitchCoord.h"
#include "UEPExp/CStitchCoordPool.h"
#include "UEPExp/CStopLayer.h"

#include <cstddef>
#include <cstdint>
#include <memory>

namespace benchdesigns {

inline void plentyOfMemory(std::size_t& budget, std::size_t& used)
{
    budget = 1'000'000'000;
    used = 0;
}

class CBenchSystem {
public:
    explicit CBenchSystem(std::size_t poolBlocks) : m_pool(poolBlocks)
    {
        m_pool.setMemoryQuery(&plentyOfMemory);
        UEPExp::CStitchCoordPool::setInstance(&m_pool);
    }

private:
    OSSLinux::COSServiceMGR m_services;
    UEPExp::CStitchCoordPool m_pool;
};

// Starts the system once for the whole benchmark program, with a pool of
// `poolBlocks` points (the first call's number holds).
inline void startSystem(std::size_t poolBlocks)
{
    static CBenchSystem system(poolBlocks);
}

// Runs of stitches 5 units apart with a jump of 60 units every 50 points, in
// layers of `pointsPerLayer` points of alternating threads; fewer points when the pool refuses some.
inline UEPExp::CDesign* buildDesign(std::int32_t points, std::int32_t pointsPerLayer)
{
    auto* design = new UEPExp::CDesign(nullptr);
    UEPExp::CStopLayer* layer = nullptr;
    std::unique_ptr<UEPExp::CStopLayer::CAppender> appender;
    float x = 0.0F;
    for (std::int32_t i = 0; i < points; ++i) {
        if (i % pointsPerLayer == 0) {
            layer = new UEPExp::CStopLayer();
            layer->setRed(static_cast<std::uint8_t>((i / pointsPerLayer) % 2));
            design->appendStopLayer(layer);
            appender = std::make_unique<UEPExp::CStopLayer::CAppender>(*layer);
        }
        const bool jump = i % 50 == 0;
        x += jump ? 60.0F : 5.0F;
        if (x > 2000.0F) {
            x = 0.0F;
        }
        // A design larger than the pool ends where the pool refuses.
        if (!appender->append(new UEPExp::CStitchCoord(x, static_cast<float>(i % 400),
                                                       jump ? UEPExp::kKindJump : UEPExp::kKindStitch))) {
            break;
        }
    }
    return design;
}

}  // namespace benchdesigns
