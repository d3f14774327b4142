/*
 * Runs a test design on an owner thread of its own and feeds it with messages sent from a second
 * thread, so that data reaches it across threads. Tests build stitch data, send it or broadcast
 * parameters, then look at the result through `onDesign` or `queueRows`, which do their work on
 * the design's thread. Setup reports a hoop position before the design exists, and teardown
 * destroys the design before the state shared between tests is reset.
 */
#include "EmmDesignFixture.h"

#include "EMMCmd/CDesignParameters.h"
#include "EBYI/CMsgEBYHoopStatus.h"
#include "EBYI/CMsgEBYMoveHoopToPositionAndSetStitchIndex.h"
#include "EBYI/CMsgEBYStitchData.h"
#include "MACI/CMsgMACSystemModeChanged.h"
#include "PARI/CCurrentValueTable.h"
#include "PARI/CMsgPARParameterChanged.h"
#include "PARI/CParameter.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/TraceTypes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ostream>

namespace emmtest {

// Draft mode is looked up on each call, so switching it changes the factor for later calls on the
// same design.
double CTestDesign::getStitchingTimeFactor()
{
    return EMMCmd::CDesignParameters::isDraftModeEnabled() ? 1.2 : 1.5;
}

// The longer axis counts: a move of (-30, 20) records 30 and still returns 60 ms.
double CTestDesign::getStitchTime(std::int32_t dx, std::int32_t dy)
{
    stitchTimeRequests.push_back(std::max(std::abs(dx), std::abs(dy)));
    return kStitchMs;
}

void CTestDesign::computeMoveParameters(EMMCmd::CDriveSpeedItem& /*item*/)
{
    ++movesComputed;
}

// Each layer's range runs from its first to its last stitch, even across stitches of other layers:
// layers 0, 0, 1, 0 give layer 0 the range 0 to 3 and layer 1 the range 2 to 2. A layer without
// stitches keeps -1 for both. The result is allocated here and passed on as a raw pointer.
EBYI::CEBYStitches* makeStitches(const std::vector<SStitch>& stitches, const std::vector<SLayer>& layers)
{
    auto* data = new EBYI::CEBYStitches();
    data->reserve(stitches.size());
    for (const SStitch& s : stitches) {
        data->addStitch(EBYI::CEBYStitches::CStitch(s.x, s.y, s.kind, s.layer));
    }
    for (std::size_t l = 0; l < layers.size(); ++l) {
        EBYI::CEBYStitches::CLayer layer;
        layer.setMode(layers[l].mode);
        std::int32_t first = -1;
        std::int32_t last = -1;
        for (std::size_t i = 0; i < stitches.size(); ++i) {
            if (stitches[i].layer == static_cast<std::int32_t>(l)) {
                // Set only while still negative, whereas `last` moves on with every match.
                first = first < 0 ? static_cast<std::int32_t>(i) : first;
                last = static_cast<std::int32_t>(i);
            }
        }
        layer.setStitchIdxFirst(first);
        layer.setStitchIdxLast(last);
        data->addLayer(layer);
    }
    return data;
}

void EmmDesignFixture::SetUp()
{
    MessageThreadsFixture::SetUp();
    // The mode is static, so one left by an earlier test would carry over.
    MACI::CMsgMACSystemModeChanged::resetCurrentSystemMode();
    m_thread = makeOwnerThread("EBY", 13);
    m_sender = makeOwnerThread("UIM", 20);
    // The first item's previous position is the hoop's last reported one.
    sendHoopStatus(0, 0);
    m_design = makeOn<CTestDesign>(m_thread);
}

void EmmDesignFixture::TearDown()
{
    // Empty if setup stopped early. The design is destroyed on the thread it was made on, while
    // that thread still exists.
    if (m_design) {
        destroyOn(m_thread, m_design);
    }
    // Ends a capture the test left running; otherwise the next `CaptureStdout` would fail.
    takeTrace();
    TCSI::Channel::EMMCmd.setCurrentLevel(TCSI::kWarning);
    PARI::CCurrentValueTable::getInstance().releaseAll();
    MACI::CMsgMACSystemModeChanged::resetCurrentSystemMode();
    MessageThreadsFixture::TearDown();
}

// The id is narrowed to 16 bits, so it has to lie within 0 to 65535. Limits left out arrive as
// null pointers.
void EmmDesignFixture::broadcast(std::int32_t id, PARI::CVariant* value, PARI::CVariant* min, PARI::CVariant* max)
{
    runOn(m_sender, [&] {
        PARI::CMsgPARParameterChanged::CMsgPARParameterChangedSender sender;
        sender.sendMsgPARParameterChanged(
            PARI::CParameterRef(new PARI::CParameter(static_cast<std::uint16_t>(id), value, min, max)));
    });
}

void EmmDesignFixture::broadcastSpeedLimit(std::int32_t value, std::int32_t min, std::int32_t max)
{
    broadcast(EMMCmd::CDesignParameters::kSpeedLimitId, new PARI::CVariant(value), new PARI::CVariant(min),
              new PARI::CVariant(max));
}

void EmmDesignFixture::sendStitchData(EBYI::CEBYStitches* stitches)
{
    runOn(m_sender, [&] { EBYI::CMsgEBYStitchData::CMsgEBYStitchDataSender().sendMsgEBYStitchData(stitches); });
}

void EmmDesignFixture::sendHoopStatus(std::int32_t x, std::int32_t y)
{
    runOn(m_sender, [&] { EBYI::CMsgEBYHoopStatus::CMsgEBYHoopStatusSender().sendMsgEBYHoopStatus(0, 0, x, y); });
}

void EmmDesignFixture::sendHoopMove(std::int32_t x, std::int32_t y, std::uint32_t stitchIndex)
{
    runOn(m_sender, [&] {
        EBYI::CMsgEBYMoveHoopToPositionAndSetStitchIndex::CMsgEBYMoveHoopToPositionAndSetStitchIndexSender()
            .sendMsgEBYMoveHoopToPositionAndSetStitchIndex(x, y, stitchIndex);
    });
}

// The work refers to locals of the caller, as in `queueRows`, and so relies on `runOn` returning
// only when it is done.
void EmmDesignFixture::onDesign(const std::function<void(CTestDesign&)>& work)
{
    runOn(m_thread, [&] { work(*m_design); });
}

std::vector<SItem> EmmDesignFixture::queueRows()
{
    std::vector<SItem> rows;
    onDesign([&](CTestDesign& design) {
        for (const auto& item : design.getQueue()) {
            // Values are copied out, so the rows stay valid when the queue changes later.
            rows.push_back({item->getKind(), item->getStitchIndex(), item->getPositionX(), item->getPositionY()});
        }
    });
    return rows;
}

void EmmDesignFixture::beginTrace()
{
    // GoogleTest allows one capture of standard output at a time, so a repeated call just
    // continues the running one.
    if (!m_capturing) {
        testing::internal::CaptureStdout();
        m_capturing = true;
    }
}

std::string EmmDesignFixture::takeTrace()
{
    std::string text;
    if (m_capturing) {
        text = testing::internal::GetCapturedStdout();
        m_capturing = false;
    }
    return text;
}

// Lets GoogleTest print readable rows when a queue comparison fails, such as {kind 1, stitch 5,
// (10, -3)}.
std::ostream& operator<<(std::ostream& out, const SItem& item)
{
    return out << "{kind " << item.kind << ", stitch " << item.stitchIndex << ", (" << item.x << ", " << item.y << ")}";
}

}  // namespace emmtest
