// The module's view of the design being stitched: turns the stitch data into a short look-ahead queue of drive-speed items.
#pragma once

#include "EMMCmd/CDesignTimes.h"
#include "EMMCmd/CDriveSpeedItem.h"
#include "EMMCmd/CLayerSetAnnouncer.h"
#include "EBYI/CEBYStitches.h"
#include "EBYI/CMsgEBYMoveHoopToPositionAndSetStitchIndex.h"
#include "EBYI/CMsgEBYStitchData.h"
#include "EBYI/CMsgEBYStitchingStopped.h"
#include "EBYI/CMsgEBYTraceBufferElement.h"
#include "EBYI/CMsgEBYTriggerThreadTensionStrategy.h"
#include "EBYI/IEbyDesign.h"
#include "PARI/CMsgPARParameterChanged.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace IOPI {
class IMachinePosition;
}

namespace EMMCmd {

class CDriveSpeedUtility;
class CEfSignalUtility;
class CEstimateDriveSpeed;
class IAdjustThreadTension;
class ICalculateThreadTension;

// The generic part of the module design data: a module generation derives
// from it and supplies the operations that depend on the module's mechanics
// (the generation operations below). Everything runs on the thread the
// object is made on, the embroidery manager's; the receivers are bound to it.
//
// Positions are design coordinates in tenths of a millimetre. The queue
// holds at most `kMaxQueuedItems` items filled from the stitch data; the
// scripts load it, read its front, advance it once per stitch and empty it.
class CEbyDesign
    : public EBYI::IEbyDesign,
      public EBYI::CMsgEBYStitchData::CMsgEBYStitchDataReceiver,
      public EBYI::CMsgEBYMoveHoopToPositionAndSetStitchIndex::CMsgEBYMoveHoopToPositionAndSetStitchIndexReceiver,
      public EBYI::CMsgEBYTriggerThreadTensionStrategy::CMsgEBYTriggerThreadTensionStrategyReceiver,
      public EBYI::CMsgEBYTraceBufferElement::CMsgEBYTraceBufferElementReceiver,
      public PARI::CMsgPARParameterChanged::CMsgPARParameterChangedReceiver,
      public EBYI::CMsgEBYStitchingStopped::CMsgEBYStitchingStoppedSender {
public:
    static constexpr std::size_t kMaxQueuedItems = 10;
    // Items the thread-tension trigger looks at, and the raise when one of them stops.
    static constexpr std::size_t kStopLookAhead = 5;
    static constexpr double kTensionRaise = 0.2;
    // Ordinary stitches after the start before the stop for a manual thread cut.
    static constexpr std::uint32_t kManualCutStitches = 8;

    // Where the jump after the end of the design goes: the hoop's last move
    // to a stitch.
    struct SRestartPosition {
        std::uint32_t stitchIndex{0};
        std::int32_t x{0};
        std::int32_t y{0};
    };

    CEbyDesign();
    CEbyDesign(const CEbyDesign&) = delete;
    CEbyDesign& operator=(const CEbyDesign&) = delete;
    ~CEbyDesign() override;

    // EBYI::IEbyDesign
    void updateBuffer() override;
    void initialize(SYMI::CTokenRef token) override;
    void prepareTermination(SYMI::CTokenRef token) override;
    bool doReadConfiguration() override;
    bool doResolveRelations() override;
    void emptyBuffer() override;
    CDriveSpeedItem* getBufferItem(std::uint32_t index) override;
    CDriveSpeedItem* getFirstBufferItem() override;
    std::int32_t getCurrentLayerIndex() override;
    std::int32_t getRemainingLayerTime() override;
    std::int32_t getStitchCount() override;
    std::int32_t getCurrentStitchIndex() override;
    std::int32_t getStitchX(std::int32_t index) override;
    std::int32_t getStitchY(std::int32_t index) override;
    std::int32_t getRemainingDesignTime() override;
    void loadBuffer() override;
    void processBuffer() override;

    // Generation operations.
    virtual double getStitchingTimeFactor() = 0;
    virtual std::int32_t getGenerationValue() = 0;
    virtual double getTimeScale() { return 1.0; }
    // Milliseconds for one stitch of |dx|, |dy|.
    virtual double getStitchTime(std::int32_t dx, std::int32_t dy) = 0;
    virtual double getDraftTimeRatio() { return 1.0; }
    virtual double getColourChangeTime() = 0;
    virtual bool registerGenerationConfiguration() { return true; }
    virtual bool resolveGenerationRelations() { return true; }
    virtual void updateQueueSpeeds(CDriveSpeedQueue& /*queue*/) {}
    virtual void computeMoveParameters(CDriveSpeedItem& /*item*/) {}

    // For the tie-on and tie-off commands: `item` goes before the item at
    // `index` (false and nothing inserted when there is none) or to the
    // front. The queue owns it.
    bool insertBufferItem(std::uint32_t index, std::unique_ptr<CDriveSpeedItem> item);
    void pushFrontBufferItem(std::unique_ptr<CDriveSpeedItem> item);

    // Seconds at the set speed for `seconds` at the highest speed.
    static double getTimeAtSetSpeed(double seconds);

    // Message handlers.
    void onMsgEBYStitchData(const EBYI::CMsgEBYStitchData& message) override;
    void onMsgEBYMoveHoopToPositionAndSetStitchIndex(
        const EBYI::CMsgEBYMoveHoopToPositionAndSetStitchIndex& message) override;
    void onMsgEBYTriggerThreadTensionStrategy(const EBYI::CMsgEBYTriggerThreadTensionStrategy& message) override;
    void onMsgEBYTraceBufferElement(const EBYI::CMsgEBYTraceBufferElement& message) override;
    void onMsgPARParameterChanged(const PARI::CMsgPARParameterChanged& message) override;

    // Collaborators; the design data own what they are given.
    void setAdjustThreadTension(std::unique_ptr<IAdjustThreadTension> adjustment);
    void setCalculateThreadTension(std::unique_ptr<ICalculateThreadTension> calculation);
    void setSignalUtility(std::unique_ptr<CEfSignalUtility> utility);
    CDriveSpeedUtility& getDriveSpeedUtility() { return *m_driveSpeedUtility; }
    CEfSignalUtility& getSignalUtility() { return *m_signalUtility; }
    CEstimateDriveSpeed& getDriveSpeedEstimate() { return *m_driveSpeedEstimate; }

    const CDriveSpeedQueue& getQueue() const { return m_queue; }
    std::uint32_t getNextStitch() const { return m_nextStitch; }
    std::int32_t getManualCutStopIndex() const { return m_manualCutStopIndex; }
    const std::optional<SRestartPosition>& getRestartPosition() const { return m_restartPosition; }
    // Stitch data that hold at least one stitch record.
    bool hasDesignData() const;
    const EBYI::CEBYStitchesRef& getStitchData() const { return m_stitchData; }

protected:
    CDriveSpeedQueue& queue() { return m_queue; }
    // For a generation that advances the queue its own way.
    void setNextStitch(std::uint32_t index) { m_nextStitch = index; }
    // The item for the stitch at the next stitch index, not yet queued.
    std::unique_ptr<CDriveSpeedItem> createNextItem();
    // The jump after the end of the design, appended to the queue.
    void appendRestartJump();
    // The configured thread-tension calculation's pass over the queue.
    void processQueueTension();
    bool hasCalculateThreadTension() const { return m_calculateThreadTension != nullptr; }
    // Hands the calculation over (for a generation that reads it from its
    // configuration and gives it back with `setCalculateThreadTension`).
    std::unique_ptr<ICalculateThreadTension> takeCalculateThreadTension();

private:
    // The item kind of the stitch record at `index` (3 past the end, with its Error line).
    std::int32_t getItemKindOf(std::uint32_t index) const;
    void placeItem(CDriveSpeedItem& item);
    void followJump(CDriveSpeedItem& item);
    void fillBuffer();
    // The restart target: the restart position, or stitch 0 without one.
    SRestartPosition getRestartTarget() const;
    void armManualCutStop();
    // The raise of the data-not-found exception.
    void reportMissingDesignData() const;
    void traceIndexExceeds(std::uint32_t index) const;
    void writeDiagnosticLine(const CDriveSpeedItem& item);

    CDriveSpeedQueue m_queue;
    std::uint32_t m_nextStitch{0};
    // The layer whose set was announced last: its stitch data (kept, so
    // that new data at the same address are not taken for it) and index.
    EBYI::CEBYStitchesRef m_announcedStitches;
    std::size_t m_announcedLayerIndex{0};
    std::int32_t m_manualCutStopIndex{-1};
    EBYI::CEBYStitchesRef m_stitchData;
    std::unique_ptr<CDriveSpeedUtility> m_driveSpeedUtility;
    std::unique_ptr<CEfSignalUtility> m_signalUtility;
    std::unique_ptr<CEstimateDriveSpeed> m_driveSpeedEstimate;
    std::optional<SRestartPosition> m_restartPosition;
    std::unique_ptr<IAdjustThreadTension> m_adjustThreadTension;
    std::unique_ptr<ICalculateThreadTension> m_calculateThreadTension;
    IOPI::IMachinePosition* m_machinePosition{nullptr};
    CDesignTimes m_times;
    CLayerSetAnnouncer m_announcer;
};

}  // namespace EMMCmd
