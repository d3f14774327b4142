/*
 * Builds a live combined design on a window thread named "UI" and gives tests the means to fill
 * it, measure it and watch its notifications. Setting up resets the static settings, installs a
 * stitch pool and starts the thread; makeDesign has to run before designs are added, because the
 * adders go straight through m_design. Each added design is built, appended and given its
 * transformation share in one piece of work on that thread. Tearing down ends the design and the
 * manager first and drops the pool last, since the stitches came from it.
 */
#include "CombinedDesignFixture.h"

#include "UICEby/CDesignTransformationShare.h"

#include "UEPExp/CStitchCoord.h"
#include "UEPExp/CStopLayer.h"
#include "UEPExp/CUepExpMGR.h"
#include "UEPI/ICombinedDesign.h"
#include "UEPI/IUepMGR.h"

#include <gtest/gtest.h>

namespace ebycombitest {

namespace {

void appendLayer(UEPExp::CDesign& design, const std::vector<SXY>& points)
{
    auto* layer = new UEPExp::CStopLayer();
    UEPExp::CStopLayer::CAppender appender(*layer);
    for (const SXY& point : points) {
        appender.append(new UEPExp::CStitchCoord(point.x, point.y, UEPExp::kKindStitch));
    }
    design.appendStopLayer(layer);
}

// Reports a budget of one billion with nothing used, so that the pool's own limit, not the memory
// of the machine, bounds the stitches of a test.
void plentyOfMemory(std::size_t& budget, std::size_t& used)
{
    budget = 1'000'000'000;
    used = 0;
}

}  // namespace

void CObserverLog::onDesignChanged(bool full, std::int32_t reason)
{
    lines.push_back("changed " + std::to_string(full ? 1 : 0) + " " + std::to_string(reason));
}

void CObserverLog::onStopLayerChanged(std::int32_t oldLayer, std::int32_t newLayer)
{
    lines.push_back("layer " + std::to_string(oldLayer) + " " + std::to_string(newLayer));
}

bool CTestCombinedDesign::getHoopCentre(SPosition& centre) const
{
    if (useHoopModel) {
        return CUICEbyCombinedDesign::getHoopCentre(centre);
    }
    if (hasHoop) {
        centre = hoopCentre;
    }
    return hasHoop;
}

// Without the hoop model a size is answered only when hoopSize.x is above 0. With the default
// hoopSize of zeros the centre is still answered while this returns false and leaves size
// untouched.
bool CTestCombinedDesign::getHoopSize(SPosition& size) const
{
    if (useHoopModel) {
        return CUICEbyCombinedDesign::getHoopSize(size);
    }
    if (hasHoop && hoopSize.x > 0) {
        size = hoopSize;
        return true;
    }
    return false;
}

void CTestLettering::setArc(std::int32_t mode, double curvature)
{
    calls.push_back("arc " + std::to_string(mode) + " " + std::to_string(curvature));
}

void CombinedDesignFixture::SetUp()
{
    MessageThreadsFixture::SetUp();
    UICEby::CUICEbyCombinedDesign::resetSettings();
    useStitchPool(UEPExp::CStitchCoordPool::kLimit);
    m_ui = makeOwnerThread("UI");
}

void CombinedDesignFixture::useStitchPool(std::int32_t limit)
{
    auto pool = std::make_unique<UEPExp::CStitchCoordPool>(limit);
    pool->setMemoryQuery(&plentyOfMemory);
    // The new pool becomes the instance before the move below destroys the previous one, so a
    // second call does not leave the instance pointing at a destroyed pool.
    UEPExp::CStitchCoordPool::setInstance(pool.get());
    m_pool = std::move(pool);
}

void CombinedDesignFixture::TearDown()
{
    // A test that did not call makeDesign has nothing to end here. Otherwise the observer goes
    // before terminate, on the thread that made the design.
    if (m_design != nullptr) {
        ui([this] {
            m_design->removeDesignObserver(&m_log);
            m_design->terminate();
        });
        m_design = nullptr;
    }
    UEPI::IUepMGR::destroyInstance();
    UICEby::CUICEbyCombinedDesign::resetSettings();
    MessageThreadsFixture::TearDown();
    UEPExp::CStitchCoordPool::setInstance(nullptr);
    m_pool.reset();
}

void CombinedDesignFixture::makeDesign(bool withManager)
{
    if (withManager) {
        UEPI::IUepMGR::setInstance(new UEPExp::CUepExpMGR);
    }
    ui([&] {
        m_design = new CTestCombinedDesign;
        EXPECT_TRUE(m_design->isReady());
        // The answer of activate depends on the manager, which is why it is installed above,
        // before the design is made.
        EXPECT_EQ(m_design->activate(), withManager);
        m_design->addDesignObserver(&m_log);
    });
}

UEPI::IDesign* CombinedDesignFixture::addDesign(const std::vector<std::vector<SXY>>& layers)
{
    UEPI::IDesign* added = nullptr;
    ui([&] {
        auto* design = new UEPExp::CDesign(nullptr);
        for (const std::vector<SXY>& layer : layers) {
            appendLayer(*design, layer);
        }
        added = m_design->getCombinedDesign()->addDesign(design, 0);
        m_design->syncTransformationShares();
    });
    return added;
}

UEPI::IDesign* CombinedDesignFixture::addLettering(const std::vector<SXY>& points)
{
    UEPI::IDesign* added = nullptr;
    ui([&] {
        auto* design = new CLetteringStandIn;
        appendLayer(*design, points);
        added = m_design->getCombinedDesign()->addDesign(design, 0);
        m_design->syncTransformationShares();
    });
    return added;
}

UEPI::IDesign* CombinedDesignFixture::addSquare(float x, float y, float size)
{
    return addDesign({{{x, y}, {x + size, y}, {x + size, y + size}, {x, y + size}}});
}

UICEby::CDesignTransformationShare* CombinedDesignFixture::shareOf(UEPI::IDesign* design)
{
    return m_design->getTransformationShare(design);
}

UEPI::CDesignExtent CombinedDesignFixture::boxOf(UEPI::IDesign* design)
{
    UEPI::CDesignExtent box;
    ui([&] { box = m_design->getBoundingBox(design); });
    return box;
}

}  // namespace ebycombitest
