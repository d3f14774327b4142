// The framework events of the embroidery screens' controller. They come from the program's heap, except the
// design-changed event, which has a small pool of its own (the controller keeps at most one of it waiting); the
// framework deletes each after its dispatch. Counted payloads (token, reader, writer, node) are held until then,
// texts are copied.
#pragma once

#include "UICEby/UICEbyEventIds.h"

#include "MMU/CUntypedMemPool.h"
#include "MMU/PooledClass.h"
#include "UICI/UICIEvents.h"
#include "UICUtil/ControllerEvents.h"
#include "oxf/OMEvent.h"

#include <cstdint>

namespace UICEby {

UICUTIL_CONTROLLER_EVENT(evUICEbyTerminate, CPlainControllerEvent);
UICUTIL_CONTROLLER_EVENT(evUICEbyStart, CPlainControllerEvent);
UICUTIL_CONTROLLER_EVENT(evUICEbyNewDesign, CPlainControllerEvent);
UICUTIL_CONTROLLER_EVENT(evUICEbyStitchOut, CPlainControllerEvent);
UICUTIL_CONTROLLER_EVENT(evUICEbyEditDesign, CPlainControllerEvent);
UICUTIL_CONTROLLER_EVENT(evUICEbyAddDesign, CPlainControllerEvent);
UICUTIL_CONTROLLER_EVENT(evUICEbyStitchingStarted, CPlainControllerEvent);
UICUTIL_CONTROLLER_EVENT(evUICEbyStitchingStoppedByUser, CPlainControllerEvent);
UICUTIL_CONTROLLER_EVENT(evUICEbyHoopAttached, CPlainControllerEvent);
UICUTIL_CONTROLLER_EVENT(evUICEbyNoHoopAttached, CPlainControllerEvent);
UICUTIL_CONTROLLER_EVENT(evUICEbyModuleAttachmentChanged, CPlainControllerEvent);
UICUTIL_CONTROLLER_EVENT(evUICEbyCheckDesignOutline, CPlainControllerEvent);
UICUTIL_CONTROLLER_EVENT(evUICEbyCheckDesignTopLeft, CPlainControllerEvent);
UICUTIL_CONTROLLER_EVENT(evUICEbyCheckDesignTopRight, CPlainControllerEvent);
UICUTIL_CONTROLLER_EVENT(evUICEbyCheckDesignBottomLeft, CPlainControllerEvent);
UICUTIL_CONTROLLER_EVENT(evUICEbyCheckDesignBottomRight, CPlainControllerEvent);
UICUTIL_CONTROLLER_EVENT(evUICEbyHoopMovingNotAllowed, CPlainControllerEvent);
UICUTIL_CONTROLLER_EVENT(evUICEbyStitchingStoppedLayerFinished, CPlainControllerEvent);
UICUTIL_CONTROLLER_EVENT(evUICEbyStitchingStoppedBeginSecured, CPlainControllerEvent);
UICUTIL_CONTROLLER_EVENT(evUICEbyStitchingStoppedDesignFinished, CPlainControllerEvent);
UICUTIL_CONTROLLER_EVENT(evUICEbyEscape, CPlainControllerEvent);
UICUTIL_CONTROLLER_EVENT(evUICEbySelectTestDesign, CPlainControllerEvent);
UICUTIL_CONTROLLER_EVENT(evUICEbySelectDesignByNumber, CPlainControllerEvent);
UICUTIL_CONTROLLER_EVENT(evUICEbyUndoSkipStitches, CPlainControllerEvent);
UICUTIL_CONTROLLER_EVENT(evUICEbyOK, CPlainControllerEvent);
UICUTIL_CONTROLLER_EVENT(evUICEbyMoveHoopToThreadingPosition, CPlainControllerEvent);
UICUTIL_CONTROLLER_EVENT(evUICEbyAdjustThreadTension, CPlainControllerEvent);
UICUTIL_CONTROLLER_EVENT(evUICEbySaveDesign, CPlainControllerEvent);
UICUTIL_CONTROLLER_EVENT(evUICEbyDeleteDesign, CPlainControllerEvent);
UICUTIL_CONTROLLER_EVENT(evUICEbyError, CPlainControllerEvent);
UICUTIL_CONTROLLER_EVENT(evUICEbyThreadBreakage, CPlainControllerEvent);
UICUTIL_CONTROLLER_EVENT(evUICEbyChangeThreadBrand, CPlainControllerEvent);
UICUTIL_CONTROLLER_EVENT(evUICEbyStitchingStoppedNextStitchOutOfHoop, CPlainControllerEvent);
UICUTIL_CONTROLLER_EVENT(evUICEbyHoopPosChanged, CPlainControllerEvent);
UICUTIL_CONTROLLER_EVENT(evUICEbyChangeStitchSettings, CPlainControllerEvent);
UICUTIL_CONTROLLER_EVENT(evUICEbyRemoveBastingStitches, CPlainControllerEvent);
UICUTIL_CONTROLLER_EVENT(evUICEbyEndlessEbyFillHoop, CPlainControllerEvent);
UICUTIL_CONTROLLER_EVENT(evUICEbyCheckDesignCenter, CPlainControllerEvent);
UICUTIL_CONTROLLER_EVENT(evUICEbyHoopDataChanged, CPlainControllerEvent);
UICUTIL_CONTROLLER_EVENT(evUICEbyStartShaper, CPlainControllerEvent);
UICUTIL_CONTROLLER_EVENT(evUICEbyPositionDesign, CPlainControllerEvent);
UICUTIL_CONTROLLER_EVENT(evUICEbyMoveHoop, CPlainControllerEvent);
UICUTIL_CONTROLLER_EVENT(evUICEbyWait, CPlainControllerEvent);
UICUTIL_CONTROLLER_EVENT(evUICEbyInitStitchData, CPlainControllerEvent);

// The controller's initialise step; the token (may be null) is held by the event.
class evUICEbyInitialize final : public UICI::evUICITokenEvent {
public:
    explicit evUICEbyInitialize(UICI::CUIConfirmationToken* token) : evUICITokenEvent(evUICEbyInitializeId, token) {}
    const char* getClassName() const override { return "evUICEbyInitialize"; }
};

// The controller's de-initialise step; the token (may be null) is held by the event.
class evUICEbyDeInitialize final : public UICI::evUICITokenEvent {
public:
    explicit evUICEbyDeInitialize(UICI::CUIConfirmationToken* token) : evUICITokenEvent(evUICEbyDeInitializeId, token)
    {
    }
    const char* getClassName() const override { return "evUICEbyDeInitialize"; }
};

// The design changed. From the pool "evUICEbyDesignChanged" (the heap once it is used up).
class evUICEbyDesignChanged final : public OMEvent {
public:
    MMU_POOLED_CLASS();
    static constexpr std::uint32_t kPoolBlocks = 8;

    evUICEbyDesignChanged() : OMEvent(evUICEbyDesignChangedId) {}
    const char* getClassName() const override { return "evUICEbyDesignChanged"; }
};

// A design file was opened for reading.
UICUTIL_CONTROLLER_EVENT(evUICEbyLoadDesign, CReaderControllerEvent);

// A design file was opened for writing.
UICUTIL_CONTROLLER_EVENT(evUICEbyWriteDesign, CWriterControllerEvent);

// An entry of the design catalog was chosen.
UICUTIL_CONTROLLER_EVENT(evUICEbySelectCatalogEntry, CNodeControllerEvent);

// A free entry name was found.
UICUTIL_CONTROLLER_EVENT(evUICEbyUniqueEntryName, CNameControllerEvent);

// Skip this many stitches (negative: backwards).
class evUICEbySkipStitches final : public OMEvent {
public:
    explicit evUICEbySkipStitches(std::int32_t count) : OMEvent(evUICEbySkipStitchesId), m_count(count) {}
    const char* getClassName() const override { return "evUICEbySkipStitches"; }
    std::int32_t getCount() const { return m_count; }

private:
    std::int32_t m_count;
};

// Progress of the stitch-out: current stitch and layer, remaining times of the layer and of the design.
class evUICEbyStitchingStatus final : public OMEvent {
public:
    evUICEbyStitchingStatus(std::uint32_t stitchIndex, std::uint32_t layerIndex, std::int32_t layerTime,
                            std::int32_t totalTime)
        : OMEvent(evUICEbyStitchingStatusId),
          m_stitchIndex(stitchIndex),
          m_layerIndex(layerIndex),
          m_layerTime(layerTime),
          m_totalTime(totalTime)
    {
    }
    const char* getClassName() const override { return "evUICEbyStitchingStatus"; }
    std::uint32_t getStitchIndex() const { return m_stitchIndex; }
    std::uint32_t getLayerIndex() const { return m_layerIndex; }
    std::int32_t getLayerTime() const { return m_layerTime; }
    std::int32_t getTotalTime() const { return m_totalTime; }

private:
    std::uint32_t m_stitchIndex;
    std::uint32_t m_layerIndex;
    std::int32_t m_layerTime;
    std::int32_t m_totalTime;
};

// The stop layer moved.
class evUICEbyStopLayerSelected final : public OMEvent {
public:
    evUICEbyStopLayerSelected(std::int32_t oldIndex, std::int32_t newIndex)
        : OMEvent(evUICEbyStopLayerSelectedId), m_oldIndex(oldIndex), m_newIndex(newIndex)
    {
    }
    const char* getClassName() const override { return "evUICEbyStopLayerSelected"; }
    std::int32_t getOldIndex() const { return m_oldIndex; }
    std::int32_t getNewIndex() const { return m_newIndex; }

private:
    std::int32_t m_oldIndex;
    std::int32_t m_newIndex;
};

// The current stitch moved to the nearest stitch; `count` is the signed distance.
class evUICEbyNearestStitchSelected final : public OMEvent {
public:
    evUICEbyNearestStitchSelected(std::int32_t oldIndex, std::int32_t newIndex, std::int32_t count)
        : OMEvent(evUICEbyNearestStitchSelectedId), m_oldIndex(oldIndex), m_newIndex(newIndex), m_count(count)
    {
    }
    const char* getClassName() const override { return "evUICEbyNearestStitchSelected"; }
    std::int32_t getOldIndex() const { return m_oldIndex; }
    std::int32_t getNewIndex() const { return m_newIndex; }
    std::int32_t getCount() const { return m_count; }

private:
    std::int32_t m_oldIndex;
    std::int32_t m_newIndex;
    std::int32_t m_count;
};

// Add basting stitches of a variant (0 or 1).
class evUICEbyAddBastingStitches final : public OMEvent {
public:
    explicit evUICEbyAddBastingStitches(std::int32_t variant)
        : OMEvent(evUICEbyAddBastingStitchesId), m_variant(variant)
    {
    }
    const char* getClassName() const override { return "evUICEbyAddBastingStitches"; }
    std::int32_t getVariant() const { return m_variant; }

private:
    std::int32_t m_variant;
};

// The controller's mode was set.
class evUICEbyMode final : public OMEvent {
public:
    explicit evUICEbyMode(std::int32_t mode) : OMEvent(evUICEbyModeId), m_mode(mode) {}
    const char* getClassName() const override { return "evUICEbyMode"; }
    std::int32_t getMode() const { return m_mode; }

private:
    std::int32_t m_mode;
};

// The pool of the design-transform commands: 50 blocks of 64 bytes, made at program start.
inline constexpr std::uint32_t kTransformDesignPoolBlocks = 50;
inline constexpr std::uint32_t kTransformDesignBlockSize = 64;
MMU::CUntypedMemPool& getTransformDesignPool();

}  // namespace UICEby
