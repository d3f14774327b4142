/*
 * Gives tests real designs backed by a coordinate pool of their own. `SetUp` installs the pool
 * before anything can create a coordinate, the `make` functions build designs from lists of
 * points, and `pointsOf`, `layersOf` and `walkOf` turn the result back into such lists for
 * comparison. `CTestGroup` owns the designs it holds and deletes them. `TearDown` relies on that
 * to check that no coordinate is left in the pool.
 */
#include "UepDesignFixture.h"

#include "UEPExp/CDesignIterator.h"
#include "UEPExp/CStitchIterator.h"
#include "UEPExp/CStopLayerIterator.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/TraceTypes.h"

#include <ostream>

namespace uep {

namespace {

// Reports a large budget with nothing used, so that the pool's behaviour does not depend on the
// memory of the machine running the tests.
void plentyOfMemory(std::size_t& budget, std::size_t& used)
{
    budget = 1'000'000'000;
    used = 0;
}

}  // namespace

std::ostream& operator<<(std::ostream& out, const SPoint& point)
{
    return out << "(" << point.x << ", " << point.y << " kind " << static_cast<int>(point.kind)
               << (point.shown ? "" : " hidden") << ")";
}

CTestGroup::~CTestGroup()
{
    // The next pointer is read before the delete, since the container is gone afterwards.
    UEPExp::CDesignContainer* container = m_first;
    while (container != nullptr) {
        UEPExp::CDesignContainer* next = container->getNext();
        delete container;
        container = next;
    }
}

// Takes ownership and appends at the end, so designs keep the order in which they were made. The
// next pointer is cleared first, so a container must not be in another chain.
void CTestGroup::hold(UEPExp::CDesignContainer& container)
{
    container.setOwner(this);
    container.setKept(true);
    container.setNext(nullptr);
    if (m_first == nullptr) {
        m_first = &container;
        return;
    }
    UEPExp::CDesignContainer* last = m_first;
    while (last->getNext() != nullptr) {
        last = last->getNext();
    }
    last->setNext(&container);
}

UEPI::CIteratorAccess<UEPI::IDesignIterator*> CTestGroup::getDesignIterator()
{
    // Without a container the access object is empty and no iterator is made.
    if (m_first == nullptr) {
        return {};
    }
    return UEPI::CIteratorAccess<UEPI::IDesignIterator*>(new UEPExp::CDesignIterator(m_first));
}

UEPI::CIteratorAccess<UEPI::IStitchIterator*> CTestGroup::getStitchIterator()
{
    return UEPI::CIteratorAccess<UEPI::IStitchIterator*>(
        new UEPExp::CStitchIterator(static_cast<UEPExp::CDesignContainer*>(this)));
}

UEPI::CIteratorAccess<UEPI::IStopLayerIterator*> CTestGroup::getStopLayerIterator()
{
    return UEPI::CIteratorAccess<UEPI::IStopLayerIterator*>(
        new UEPExp::CStopLayerIterator(static_cast<UEPExp::CDesignContainer*>(this)));
}

UEPExp::CDesign* CTestGroup::getFirstDesign()
{
    // Goes past containers that have no design and returns null if none has one.
    for (UEPExp::CDesignContainer* container = m_first; container != nullptr; container = container->getNext()) {
        if (UEPExp::CDesign* first = container->getFirstDesign(); first != nullptr) {
            return first;
        }
    }
    return nullptr;
}

void UepDesignTest::SetUp()
{
    CConsoleTraceTest::SetUp();
    TCSI::Channel::UEPExp.setCurrentLevel(TCSI::kWarning);
    m_pool = std::make_unique<UEPExp::CStitchCoordPool>(UEPExp::CStitchCoordPool::kLimit);
    m_pool->setMemoryQuery(&plentyOfMemory);
    // The pool is published as the global instance before the group exists, so coordinates made by
    // the test come from it.
    UEPExp::CStitchCoordPool::setInstance(m_pool.get());
    m_group = std::make_unique<CTestGroup>();
}

void UepDesignTest::TearDown()
{
    // The order matters: deleting the group frees its designs, then the pool is counted, and the
    // global pointer is cleared before the pool it refers to is destroyed.
    m_group.reset();
    EXPECT_EQ(m_pool->getUsedCount(), 0) << "coordinates left over";
    UEPExp::CStitchCoordPool::setInstance(nullptr);
    m_pool.reset();
    CConsoleTraceTest::TearDown();
}

UEPExp::CDesign* UepDesignTest::makeDesign(std::initializer_list<LayerPoints> layers)
{
    UEPExp::CDesign* design = makeLooseDesign(layers);
    m_group->hold(*design);
    return design;
}

// The group does not own this design. The test must delete it or pass it on before `TearDown`, or
// its coordinates show up in the count there.
UEPExp::CDesign* UepDesignTest::makeLooseDesign(std::initializer_list<LayerPoints> layers)
{
    auto* design = new UEPExp::CDesign(nullptr);
    for (const LayerPoints& points : layers) {
        design->appendStopLayer(makeLayer(points));
    }
    return design;
}

UEPExp::CStopLayer* UepDesignTest::makeLayer(const LayerPoints& points)
{
    auto* layer = new UEPExp::CStopLayer();
    UEPExp::CStopLayer::CAppender appender(*layer);
    for (const SPoint& point : points) {
        auto* coord = new UEPExp::CStitchCoord(point.x, point.y, point.kind);
        // Hidden points are made by clearing the flag on a new coordinate, before it joins the
        // layer.
        if (!point.shown) {
            coord->clearFlagBits(UEPI::IStitchCoord::kShownFlag);
        }
        appender.append(coord);
    }
    return layer;
}

LayerPoints UepDesignTest::pointsOf(const UEPExp::CStopLayer* layer)
{
    LayerPoints points;
    for (const UEPExp::CStitchCoord* point = layer->getFirstPoint(); point != nullptr; point = point->getNext()) {
        points.push_back(SPoint{point->getX(), point->getY(), point->getKind(), point->isShown()});
    }
    return points;
}

std::vector<LayerPoints> UepDesignTest::layersOf(const UEPExp::CDesign* design)
{
    std::vector<LayerPoints> layers;
    for (const UEPExp::CStopLayer* layer = design->getFirstStopLayer(); layer != nullptr; layer = layer->getNext()) {
        layers.push_back(pointsOf(layer));
    }
    return layers;
}

// Uses the iterator up: it runs from its current place until `next` returns null, so a second call
// needs a fresh or reset one.
LayerPoints UepDesignTest::walkOf(UEPI::IStitchIterator& iterator)
{
    LayerPoints points;
    for (UEPI::IStitchCoord* point = iterator.next(); point != nullptr; point = iterator.next()) {
        SPoint seen{0.0F, 0.0F, point->getKind(), point->hasFlags(UEPI::IStitchCoord::kShownFlag)};
        point->getPosition(seen.x, seen.y);
        points.push_back(seen);
    }
    return points;
}

bool UepDesignTest::traceHas(const std::string& text)
{
    // Newly taken text is added to what earlier calls took, so several checks in one test can look
    // for different texts in any order.
    m_trace += takeTrace();
    return m_trace.find(text) != std::string::npos;
}

}  // namespace uep
