// The framework events of the embroidery screens' controller. They come from the program's heap, except the
// design-changed event, which has a small pool of its own (the controller keeps at most one of it waiting); the
// framework deletes each after its dispatch. Counted payloads (token, reader, writer, node) are held until then,
// texts are copied.
#pragma once

#include "UICEby/UICEbyEventIds.h"

#include "MMU/CUntypedMemPool.h"
#include "MMU/PooledClass.h"
#include "PCC/CCatalogNode.h"
#include "PCC/CatalogRefs.h"
#include "SDDI/CDeviceCatalogReader.h"
#include "SDDI/CDeviceCatalogWriter.h"
#include "UICI/UICIEvents.h"
#include "oxf/OMEvent.h"

#include <cstdint>
#include <string>
#include <utility>

// An event without payload: its class answers the type test only for its own id.
#define UICEBY_PLAIN_EVENT(ClassName)                                              \
    class ClassName final : public OMEvent {                                       \
    public:                                                                        \
        ClassName() : OMEvent(ClassName##Id) {}                                    \
        bool isTypeOf(OMEventId id) const override { return id == ClassName##Id; } \
        const char* getClassName() const override { return #ClassName; }           \
    }

namespace UICEby {

UICEBY_PLAIN_EVENT(evUICEbyTerminate);
UICEBY_PLAIN_EVENT(evUICEbyStart);
UICEBY_PLAIN_EVENT(evUICEbyNewDesign);
UICEBY_PLAIN_EVENT(evUICEbyStitchOut);
UICEBY_PLAIN_EVENT(evUICEbyEditDesign);
UICEBY_PLAIN_EVENT(evUICEbyAddDesign);
UICEBY_PLAIN_EVENT(evUICEbyStitchingStarted);
UICEBY_PLAIN_EVENT(evUICEbyStitchingStoppedByUser);
UICEBY_PLAIN_EVENT(evUICEbyHoopAttached);
UICEBY_PLAIN_EVENT(evUICEbyNoHoopAttached);
UICEBY_PLAIN_EVENT(evUICEbyCheckDesignOutline);
UICEBY_PLAIN_EVENT(evUICEbyCheckDesignTopLeft);
UICEBY_PLAIN_EVENT(evUICEbyCheckDesignTopRight);
UICEBY_PLAIN_EVENT(evUICEbyCheckDesignBottomLeft);
UICEBY_PLAIN_EVENT(evUICEbyCheckDesignBottomRight);
UICEBY_PLAIN_EVENT(evUICEbyHoopMovingNotAllowed);
UICEBY_PLAIN_EVENT(evUICEbyStitchingStoppedLayerFinished);
UICEBY_PLAIN_EVENT(evUICEbyStitchingStoppedBeginSecured);
UICEBY_PLAIN_EVENT(evUICEbyStitchingStoppedDesignFinished);
UICEBY_PLAIN_EVENT(evUICEbyEscape);
UICEBY_PLAIN_EVENT(evUICEbySelectTestDesign);
UICEBY_PLAIN_EVENT(evUICEbySelectDesignByNumber);
UICEBY_PLAIN_EVENT(evUICEbyUndoSkipStitches);
UICEBY_PLAIN_EVENT(evUICEbyOK);
UICEBY_PLAIN_EVENT(evUICEbyMoveHoopToThreadingPosition);
UICEBY_PLAIN_EVENT(evUICEbyAdjustThreadTension);
UICEBY_PLAIN_EVENT(evUICEbySaveDesign);
UICEBY_PLAIN_EVENT(evUICEbyDeleteDesign);
UICEBY_PLAIN_EVENT(evUICEbyError);
UICEBY_PLAIN_EVENT(evUICEbyThreadBreakage);
UICEBY_PLAIN_EVENT(evUICEbyChangeThreadBrand);
UICEBY_PLAIN_EVENT(evUICEbyStitchingStoppedNextStitchOutOfHoop);
UICEBY_PLAIN_EVENT(evUICEbyHoopPosChanged);
UICEBY_PLAIN_EVENT(evUICEbyChangeStitchSettings);
UICEBY_PLAIN_EVENT(evUICEbyRemoveBastingStitches);
UICEBY_PLAIN_EVENT(evUICEbyEndlessEbyFillHoop);
UICEBY_PLAIN_EVENT(evUICEbyCheckDesignCenter);
UICEBY_PLAIN_EVENT(evUICEbyHoopDataChanged);
UICEBY_PLAIN_EVENT(evUICEbyStartShaper);
UICEBY_PLAIN_EVENT(evUICEbyPositionDesign);
UICEBY_PLAIN_EVENT(evUICEbyMoveHoop);
UICEBY_PLAIN_EVENT(evUICEbyWait);
UICEBY_PLAIN_EVENT(evUICEbyInitStitchData);

#undef UICEBY_PLAIN_EVENT

// The controller's initialise step; the token (may be null) is held by the event.
class evUICEbyInitialize final : public UICI::evUICITokenEvent {
public:
    explicit evUICEbyInitialize(UICI::CUIConfirmationToken* token) : evUICITokenEvent(evUICEbyInitializeId, token) {}
    bool isTypeOf(OMEventId id) const override { return id == evUICEbyInitializeId; }
    const char* getClassName() const override { return "evUICEbyInitialize"; }
};

// The controller's de-initialise step; the token (may be null) is held by the event.
class evUICEbyDeInitialize final : public UICI::evUICITokenEvent {
public:
    explicit evUICEbyDeInitialize(UICI::CUIConfirmationToken* token) : evUICITokenEvent(evUICEbyDeInitializeId, token)
    {
    }
    bool isTypeOf(OMEventId id) const override { return id == evUICEbyDeInitializeId; }
    const char* getClassName() const override { return "evUICEbyDeInitialize"; }
};

// The design changed. From the pool "evUICEbyDesignChanged" (the heap once it is used up).
class evUICEbyDesignChanged final : public OMEvent {
public:
    MMU_POOLED_CLASS();
    static constexpr std::uint32_t kPoolBlocks = 8;

    evUICEbyDesignChanged() : OMEvent(evUICEbyDesignChangedId) {}
    bool isTypeOf(OMEventId id) const override { return id == evUICEbyDesignChangedId; }
    const char* getClassName() const override { return "evUICEbyDesignChanged"; }
};

// A design file was opened for reading.
class evUICEbyLoadDesign final : public OMEvent {
public:
    evUICEbyLoadDesign(SDDI::CDeviceCatalogReaderRef reader, PCC::CCatalogNodeRef node)
        : OMEvent(evUICEbyLoadDesignId), m_reader(std::move(reader)), m_node(std::move(node))
    {
    }
    bool isTypeOf(OMEventId id) const override { return id == evUICEbyLoadDesignId; }
    const char* getClassName() const override { return "evUICEbyLoadDesign"; }
    const SDDI::CDeviceCatalogReaderRef& getReader() const { return m_reader; }
    const PCC::CCatalogNodeRef& getNode() const { return m_node; }

private:
    SDDI::CDeviceCatalogReaderRef m_reader;
    PCC::CCatalogNodeRef m_node;
};

// A design file was opened for writing.
class evUICEbyWriteDesign final : public OMEvent {
public:
    evUICEbyWriteDesign(SDDI::CDeviceCatalogWriterRef writer, PCC::CCatalogNodeRef node)
        : OMEvent(evUICEbyWriteDesignId), m_writer(std::move(writer)), m_node(std::move(node))
    {
    }
    bool isTypeOf(OMEventId id) const override { return id == evUICEbyWriteDesignId; }
    const char* getClassName() const override { return "evUICEbyWriteDesign"; }
    const SDDI::CDeviceCatalogWriterRef& getWriter() const { return m_writer; }
    const PCC::CCatalogNodeRef& getNode() const { return m_node; }

private:
    SDDI::CDeviceCatalogWriterRef m_writer;
    PCC::CCatalogNodeRef m_node;
};

// An entry of the design catalog was chosen.
class evUICEbySelectCatalogEntry final : public OMEvent {
public:
    explicit evUICEbySelectCatalogEntry(PCC::CCatalogNodeRef node)
        : OMEvent(evUICEbySelectCatalogEntryId), m_node(std::move(node))
    {
    }
    bool isTypeOf(OMEventId id) const override { return id == evUICEbySelectCatalogEntryId; }
    const char* getClassName() const override { return "evUICEbySelectCatalogEntry"; }
    const PCC::CCatalogNodeRef& getNode() const { return m_node; }

private:
    PCC::CCatalogNodeRef m_node;
};

// A free entry name was found.
class evUICEbyUniqueEntryName final : public OMEvent {
public:
    explicit evUICEbyUniqueEntryName(std::string name) : OMEvent(evUICEbyUniqueEntryNameId), m_name(std::move(name)) {}
    bool isTypeOf(OMEventId id) const override { return id == evUICEbyUniqueEntryNameId; }
    const char* getClassName() const override { return "evUICEbyUniqueEntryName"; }
    const std::string& getName() const { return m_name; }

private:
    std::string m_name;
};

// Skip this many stitches (negative: backwards).
class evUICEbySkipStitches final : public OMEvent {
public:
    explicit evUICEbySkipStitches(std::int32_t count) : OMEvent(evUICEbySkipStitchesId), m_count(count) {}
    bool isTypeOf(OMEventId id) const override { return id == evUICEbySkipStitchesId; }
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
    bool isTypeOf(OMEventId id) const override { return id == evUICEbyStitchingStatusId; }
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
    bool isTypeOf(OMEventId id) const override { return id == evUICEbyStopLayerSelectedId; }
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
    bool isTypeOf(OMEventId id) const override { return id == evUICEbyNearestStitchSelectedId; }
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
    bool isTypeOf(OMEventId id) const override { return id == evUICEbyAddBastingStitchesId; }
    const char* getClassName() const override { return "evUICEbyAddBastingStitches"; }
    std::int32_t getVariant() const { return m_variant; }

private:
    std::int32_t m_variant;
};

// The controller's mode was set.
class evUICEbyMode final : public OMEvent {
public:
    explicit evUICEbyMode(std::int32_t mode) : OMEvent(evUICEbyModeId), m_mode(mode) {}
    bool isTypeOf(OMEventId id) const override { return id == evUICEbyModeId; }
    const char* getClassName() const override { return "evUICEbyMode"; }
    std::int32_t getMode() const { return m_mode; }

private:
    std::int32_t m_mode;
};

// The pool of the design-transform commands: 50 blocks of 56 bytes, made at program start.
inline constexpr std::uint32_t kTransformDesignPoolBlocks = 50;
inline constexpr std::uint32_t kTransformDesignBlockSize = 56;
MMU::CUntypedMemPool& getTransformDesignPool();

}  // namespace UICEby
