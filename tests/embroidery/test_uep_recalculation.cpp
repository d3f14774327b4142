// A design's recalculation: the request to its service, the relay of progress and result, and the ends of a request.
#include "UepDesignFixture.h"

#include "UEPExp/CCombinedDesign.h"
#include "UEPExp/CDesign.h"
#include "UEPExp/CUepRecalculateStitchData.h"
#include "UEPI/IUepCallbacks.h"
#include "MSBI/CEbyStitchData.h"

#include "oxf/OMThread.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace uep {
namespace {

using UEPExp::CDesign;
using UEPExp::CUepRecalculateStitchData;

// Records each call in order, so a test can check how often the caller was told as well as what:
// {true} means finished came exactly once, an empty list that it has not come.
struct CCaller : UEPI::IUepProgressCB {
    std::vector<std::int32_t> percents;
    std::vector<bool> results;
    void progress(std::int32_t percent) override { percents.push_back(percent); }
    void finished(bool success) override { results.push_back(success); }
};

UEPI::CDesignTransformation scaling(double sx, double sy)
{
    UEPI::CDesignTransformation transformation;
    transformation.scale(sx, sy);
    return transformation;
}

// Records of dx, dy and a code; the test holds one reference.
MSBI::CEbyStitchData* stitchData(const std::vector<std::vector<std::int32_t>>& records)
{
    // The caller must release the returned data once. Each inner list needs three values, as they
    // are indexed without a check, and a negative delta would be stored as its low eight bits, -1
    // as 255.
    auto* data = new MSBI::CEbyStitchData(records.size());
    for (std::size_t i = 0; i < records.size(); ++i) {
        data->getRecords()[i] = {static_cast<std::uint8_t>(records[i][0]), static_cast<std::uint8_t>(records[i][1]),
                                 static_cast<std::uint8_t>(records[i][2])};
    }
    data->addRef();
    return data;
}

class UepRecalculation : public UepDesignTest {
protected:
    // Three points 10 units apart, held, bound to a context and scaled by 1.5.
    CDesign* makeScaledDesign()
    {
        CDesign* design = makeDesign({{{0, 0, J}, {10, 0, S}, {20, 0, S}}});
        design->setRecalculationContext(&m_context);
        // Moves the points to 0, 15 and 30 and leaves the design with a scale of 1.5 to be
        // recalculated.
        design->transform(scaling(1.5, 1.5));
        return design;
    }

    // The tests call onProgress and onResult on the service themselves, so none of them has to
    // wait for work on this thread.
    OMThread m_context{"UepRecalcTest", 15, 0, 10};
};

TEST_F(UepRecalculation, aScaledDesign_sendsItsUnscaledStitches_andStoresTheResultBeforeTheCallerHears)
{
    CDesign* design = makeScaledDesign();
    CCaller caller;
    UEPI::IUepStopWorkCB* handle = design->recalculate(&caller);
    CUepRecalculateStitchData* service = design->getRecalculationService();
    ASSERT_NE(service, nullptr);
    // The handle returned for stopping is the service itself, seen through its stop interface.
    EXPECT_EQ(handle, service);
    // Ids of open requests are above 0; 0 means that none is open, as checked once the result is
    // in.
    const std::int32_t id = service->getCurrentRequestId();
    EXPECT_GT(id, 0);
    // The service works on the stitches as last calculated; the scale says what to apply.
    EXPECT_EQ(layersOf(design), (std::vector<LayerPoints>{{{0, 0, J}, {10, 0, S}, {20, 0, S}}}));
    EXPECT_DOUBLE_EQ(design->getScaleX(), 1.5);
    EXPECT_TRUE(caller.results.empty());

    service->onProgress(id + 1, 10);  // another request's
    service->onProgress(id, 40);
    EXPECT_EQ(caller.percents, std::vector<std::int32_t>{40});

    // The records are relative moves that add up to 0, 15 and 30. The stored layer has one point
    // more than there are records, because it begins with a start point at (0, 0).
    MSBI::CEbyStitchData* data = stitchData({{0, 0, 1}, {15, 0, 0}, {15, 0, 0}});
    // The id does not match the open request, so the caller hears nothing and the request stays
    // open for the real result.
    service->onResult(id + 1, data);
    EXPECT_TRUE(caller.results.empty());
    service->onResult(id, data);
    EXPECT_EQ(caller.results, std::vector<bool>{true});
    EXPECT_EQ(layersOf(design), (std::vector<LayerPoints>{{{0, 0, J}, {0, 0, J}, {15, 0, S}, {30, 0, S}}}));
    // The new stitches are already made for the scaled size, so the scale falls back to 1 and
    // nothing is left to recalculate.
    EXPECT_DOUBLE_EQ(design->getScaleX(), 1.0);
    EXPECT_FALSE(design->needsRecalculation());
    EXPECT_EQ(service->getCurrentRequestId(), 0);
    EXPECT_EQ(data->getRefCount(), 1);  // the design's relay gave its reference back
    data->release();
}

TEST_F(UepRecalculation, aSecondRequest_endsTheFirstForItsCallerOnly_andDoesNotShrinkTheStitchesAgain)
{
    CDesign* design = makeScaledDesign();
    CCaller first;
    CCaller second;
    design->recalculate(&first);
    CUepRecalculateStitchData* service = design->getRecalculationService();
    const std::int32_t firstId = service->getCurrentRequestId();
    // Replaces the open request: the first caller is told false during this call, and the same
    // service goes on under a higher id.
    design->recalculate(&second);
    EXPECT_EQ(design->getRecalculationService(), service);
    const std::int32_t secondId = service->getCurrentRequestId();
    EXPECT_GT(secondId, firstId);
    EXPECT_EQ(first.results, std::vector<bool>{false});
    EXPECT_TRUE(second.results.empty());
    // Starting the first request already took the scale out of the points. Dividing by 1.5 once
    // more would turn 20 into about 13.3.
    EXPECT_EQ(layersOf(design), (std::vector<LayerPoints>{{{0, 0, J}, {10, 0, S}, {20, 0, S}}}));

    MSBI::CEbyStitchData* data = stitchData({{0, 0, 1}, {15, 0, 0}});
    service->onResult(firstId, data);  // late: not taken
    EXPECT_TRUE(second.results.empty());
    // The same data is taken now because its id matches. The first caller's list must stay as it
    // was, or it would have been told twice.
    service->onResult(secondId, data);
    EXPECT_EQ(second.results, std::vector<bool>{true});
    EXPECT_EQ(first.results, std::vector<bool>{false});
    data->release();
}

TEST_F(UepRecalculation, aDesignScaledAfterAnEndedRequest_isUnscaledByItsWholeScale)
{
    CDesign* design = makeDesign({{{0, 0, J}, {10, 0, S}, {20, 0, S}}});
    design->setRecalculationContext(&m_context);
    design->transform(scaling(2.0, 2.0));
    CCaller caller;
    // Using the returned handle directly relies on the context set above; without a context
    // recalculate returns null.
    design->recalculate(&caller)->stopWork();
    EXPECT_EQ(layersOf(design), (std::vector<LayerPoints>{{{0, 0, J}, {10, 0, S}, {20, 0, S}}}));
    design->transform(scaling(2.0, 2.0));  // scale 4
    UEPI::IUepStopWorkCB* handle = design->recalculate(&caller);
    // The first request brought the points back to 10 and 20, and the second scaling made them 20
    // and 40. The division is by the whole scale of 4, not by the last factor of 2, which gives 5
    // and 10.
    EXPECT_EQ(layersOf(design), (std::vector<LayerPoints>{{{0, 0, J}, {5, 0, S}, {10, 0, S}}}));
    EXPECT_DOUBLE_EQ(design->getScaleX(), 4.0);
    handle->stopWork();  // the caller goes before the design
}

TEST_F(UepRecalculation, theStopWorkHandle_endsTheRequest_andTheResultIsNotStored)
{
    CDesign* design = makeScaledDesign();
    CCaller caller;
    UEPI::IUepStopWorkCB* handle = design->recalculate(&caller);
    ASSERT_NE(handle, nullptr);
    handle->stopWork();
    EXPECT_EQ(caller.results, std::vector<bool>{false});
    // Stopping closes the request but keeps the service object. The scale also stays at 1.5, so
    // the design still counts as needing recalculation and can be asked again.
    EXPECT_EQ(design->getRecalculationService()->getCurrentRequestId(), 0);
    EXPECT_DOUBLE_EQ(design->getScaleX(), 1.5);
    EXPECT_TRUE(design->needsRecalculation());
}

// Both ways drop the service while a request is open, but they differ for the caller: clear
// reports a failed end, while taking the context away ends the request silently.
TEST_F(UepRecalculation, endsOfTheService)
{
    struct SCase {
        const char* name;
        // A plain function pointer is enough because the lambdas capture nothing.
        void (*end)(CDesign& design);
        std::vector<bool> callerHears;
    };
    const std::vector<SCase> cases{
        {"clear tells the caller", [](CDesign& design) { design.clear(); }, {false}},
        {"a null context does not", [](CDesign& design) { design.setRecalculationContext(nullptr); }, {}},
    };
    for (const SCase& c : cases) {
        CDesign* design = makeScaledDesign();
        CCaller caller;
        design->recalculate(&caller);
        c.end(*design);
        EXPECT_EQ(design->getRecalculationService(), nullptr) << c.name;
        EXPECT_EQ(caller.results, c.callerHears) << c.name;
    }
}

TEST_F(UepRecalculation, theSameContext_keepsTheService_andNoContextCompletesAtOnce)
{
    CDesign* design = makeScaledDesign();
    CCaller caller;
    design->recalculate(&caller);
    CUepRecalculateStitchData* service = design->getRecalculationService();
    // Setting the context that is already in place must not restart anything: the service object
    // is the same and the open request has not been ended.
    design->setRecalculationContext(&m_context);
    EXPECT_EQ(design->getRecalculationService(), service);
    EXPECT_TRUE(caller.results.empty());

    design->setRecalculationContext(nullptr);
    CCaller later;
    // Without a context there is nothing to wait for: finished(true) arrives inside the call, no
    // service is made, and the null return means there is no work to stop.
    EXPECT_EQ(design->recalculate(&later), nullptr);
    EXPECT_EQ(later.results, std::vector<bool>{true});
    EXPECT_EQ(design->getRecalculationService(), nullptr);
}

TEST_F(UepRecalculation, aCombinedDesign_reportsItsDesignsAsOneJob)
{
    auto* combined = new UEPExp::CCombinedDesign();
    combined->addRef();
    std::vector<CDesign*> designs;
    for (float x : {0.0F, 100.0F}) {
        CDesign* design = makeLooseDesign({{{x, 0, J}, {x + 10, 0, S}, {x + 20, 0, S}}});
        combined->addDesign(design, 0);
        designs.push_back(design);
    }
    // Comes after the designs were added and is passed on to each of them, so each gets its own
    // service for the request below.
    combined->setRecalculationContext(&m_context);
    for (CDesign* design : designs) {
        EXPECT_EQ(design->getRecalculationContext(), &m_context);
    }
    combined->transform(scaling(2.0, 2.0));
    CCaller caller;
    // The combined design is itself the stop handle, since the work is spread over two services.
    EXPECT_EQ(combined->recalculate(&caller), combined);

    MSBI::CEbyStitchData* data = stitchData({{0, 0, 1}, {20, 0, 0}});
    CUepRecalculateStitchData* firstService = designs[0]->getRecalculationService();
    CUepRecalculateStitchData* secondService = designs[1]->getRecalculationService();
    ASSERT_NE(firstService, nullptr);
    ASSERT_NE(secondService, nullptr);
    firstService->onProgress(firstService->getCurrentRequestId(), 50);
    firstService->onResult(firstService->getCurrentRequestId(), data);
    secondService->onProgress(secondService->getCurrentRequestId(), 50);
    // Progress is the average over the designs: (50 + 0) / 2 = 25. The first design's result then
    // counts as 100, so the second report gives (100 + 50) / 2 = 75. The result itself sends no
    // percentage.
    EXPECT_EQ(caller.percents, (std::vector<std::int32_t>{25, 75}));
    EXPECT_TRUE(caller.results.empty());
    // The caller hears one finished call, after the last design's result; the first result alone
    // left its list empty.
    secondService->onResult(secondService->getCurrentRequestId(), data);
    EXPECT_EQ(caller.results, std::vector<bool>{true});
    EXPECT_FALSE(combined->needsRecalculation());
    data->release();
    // Kept until the end because the design and service pointers above are used without references
    // of their own in this test.
    combined->release();
}

}  // namespace
}  // namespace uep
