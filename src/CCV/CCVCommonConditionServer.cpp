#include "CCV/CCVCommonConditionServer.h"

#include "CCV/CEmbroideryToolsServer.h"
#include "CCV/CNeedleZServer.h"
#include "CCV/CParamServer.h"
#include "CCV/CTestConditionServer.h"
#include "CCVI/ConditionItems.h"

#include <cstdint>

namespace CCV {

namespace {

struct SParamServerEntry {
    std::int32_t parameterId;
    bool expected;
    std::int32_t itemId;
    std::uint32_t delayMs;
};

constexpr SParamServerEntry kParamServers[] = {
    {55, true, CCVI::kFeedDogRaised, 0},  // "VXK_FEED_DOG_IS_UP"
    {55, false, CCVI::kFeedDogLowered, 0},
    {710, false, CCVI::kFrontCoverIsClosed, 0},  // "VXK_OVERLOCK_FRONTCOVER_OPEN"
    {710, true, CCVI::kFrontCoverIsOpen, 0},
    {54, true, CCVI::kPresserFootRaised, 0},  // "VXK_PRESSER_FOOT_IS_UP"
    {54, false, CCVI::kPresserFootLowered, 600},
    {248, true, CCVI::kZrgFootAttached, 0},     // "ZRG_PRESSER_FOOT_INSTALLED"
    {325, true, CCVI::kUpperFeedActivated, 0},  // "VXK_UPPER_FEED_IS_ACTIVATED"
    {325, false, CCVI::kUpperFeedDeactivated, 0},
    {440, true, CCVI::kThreadlessStitchingActivated, 0},  // "VXK_THREADLESS_STITCHING"
    {440, false, CCVI::kThreadlessStitchingDeactivated, 0},
};

constexpr std::int32_t kPresserFootNameParam = 350;  // "VXK_PRESSER_FOOT_NAME"

}  // namespace

CCVCommonConditionServer::CCVCommonConditionServer()
{
    for (const SParamServerEntry& entry : kParamServers) {
        m_servers.push_back(
            std::make_unique<CParamServer>(entry.parameterId, entry.expected, entry.itemId, entry.delayMs));
    }
    m_servers.push_back(std::make_unique<CNeedleZServer>(true));
    m_servers.push_back(
        std::make_unique<CEmbroideryToolsServer>(CCVI::kEmbroideryToolsClearance, std::vector<std::int32_t>{0, 23}));
    m_servers.push_back(
        std::make_unique<CEmbroideryToolsServer>(CCVI::kPunchToolsClearance, std::vector<std::int32_t>{21}));
    m_servers.push_back(
        std::make_unique<CEmbroideryToolsServer>(CCVI::kCutToolsClearance, std::vector<std::int32_t>{1, 2, 3, 4}));
    m_servers.push_back(
        std::make_unique<CEmbroideryToolsServer>(CCVI::kGemlineToolsClearance, std::vector<std::int32_t>{6, 7, 8, 9}));
    m_servers.push_back(
        std::make_unique<CEmbroideryToolsServer>(CCVI::kPaintToolsClearance, std::vector<std::int32_t>{5}));
    m_servers.push_back(
        std::make_unique<CEmbroideryToolsServer>(CCVI::kCouchingToolsClearance, std::vector<std::int32_t>{22}));
    m_servers.push_back(
        std::make_unique<CEmbroideryToolsServer>(CCVI::kLoopingToolsClearance, std::vector<std::int32_t>{20}));
    m_servers.push_back(std::make_unique<CTestConditionServer>(kPresserFootNameParam, CCVI::kAttachSewPresserFoot,
                                                               kEmbroideryPresserFootName));
}

CCVCommonConditionServer::~CCVCommonConditionServer()
{
    for (auto& server : m_servers) {
        server.reset();
    }
}

}  // namespace CCV
