// An embroidery design: a list of stop layers of stitch coordinates, with its extents, scaling and recalculation settings.
#pragma once

#include "UEPExp/CBoxPointCollection.h"
#include "UEPExp/CDesignContainer.h"
#include "UEPExp/CFreeMarkerPointCollection.h"
#include "UEPExp/CStitchCoord.h"
#include "UEPI/CDesignExtent.h"
#include "UEPI/CRecalculationSettings.h"
#include "UEPI/IDesign.h"
#include "UEPI/IUepCallbacks.h"
#include "SERI/ISerializable.h"

#include <cstdint>
#include <string>

class OMThread;

namespace MSBI {
class CEbyStitchData;
}

namespace UEPExp {

class CExpRecordReader;
class CStopLayer;
class CUepRecalculateStitchData;

// As a serialisable object its class name is "CDesign" (`getName() const`;
// the design's own name is `IDesign::getName`, the non-const overload).
class CDesign : public UEPI::IDesign, public SERI::ISerializable, public CDesignContainer {
public:
    // Hands a recalculation's progress on to the caller's callback; on
    // success it first stores the service's result in the design.
    class CRecalculateStitchDataProgressCB : public UEPI::IUepProgressCB {
    public:
        // `design` must not be null.
        explicit CRecalculateStitchDataProgressCB(CDesign* design);

        void progress(std::int32_t percent) override;
        void finished(bool success) override;

        void setCaller(UEPI::IUepProgressCB* caller) { m_caller = caller; }
        void setService(CUepRecalculateStitchData* service) { m_service = service; }

    private:
        CDesign* m_design;
        CUepRecalculateStitchData* m_service{nullptr};
        UEPI::IUepProgressCB* m_caller{nullptr};
    };

    // Scalings within these bounds keep the stitches as they are.
    static constexpr double kSmallestPlainScale = 0.9;
    static constexpr double kLargestPlainScale = 1.21;
    // Steps longer than this in x or y are split (the range of a signed byte).
    static constexpr float kStepLimit = 127.0F;
    // A clone needs this many free coordinates beyond its own.
    static constexpr std::int32_t kCloneReserve = 1000;

    // Empty, with no reference; `context` is the thread of its recalculation.
    explicit CDesign(OMThread* context);
    // Clears the design (`clear`) first.
    ~CDesign() override;
    CDesign(const CDesign&) = delete;
    CDesign& operator=(const CDesign&) = delete;

    // IDesignElement
    // Deletes every stop layer with its points, ends the recalculation
    // service, empties both extents, scale back to 1.
    void clear() override;
    // Recomputed first when empty.
    void getExtent(UEPI::CDesignExtent& extent, bool stitchesOnly) override;
    UEPI::CIteratorAccess<UEPI::IStitchIterator*> getStitchIterator() override;

    // IDesign
    void addRef() override;
    void setRecalculationSettings(const UEPI::CRecalculationSettings& settings) override { m_settings = settings; }
    // Null when the free coordinates are fewer than this design's count + 1000, or a layer cannot be copied.
    UEPI::IDesign* clone(bool newId) override;
    std::int32_t getId() override { return CDesignContainer::getId(); }
    const char* getName() override { return m_name.empty() ? nullptr : m_name.c_str(); }
    std::int32_t getFirstStitchIndex() override;
    UEPI::ILetteringData* getLetteringData() override { return nullptr; }
    UEPI::IStitchCoord* getCentrePoint() override;
    std::int32_t getDesignCount() override { return 1; }
    std::int32_t getCoordinateCount() override;
    void passToFirstDesign(std::int32_t /*first*/, std::int32_t /*second*/) override {}
    UEPI::CIteratorAccess<UEPI::IStopLayerIterator*> getStopLayerIterator() override;
    bool normaliseStitches() override;
    std::int32_t getSkippedRecordCount() override { return m_skippedRecords; }
    bool needsRecalculation() override;
    // Completes at once (success, null) without need or context; otherwise
    // the stitches go unscaled to the recalculation service, whose stop-work
    // handle is answered.
    UEPI::IUepStopWorkCB* recalculate(UEPI::IUepProgressCB* progress) override;
    void refreshStitches() override;
    // Deletes the design at 0 unless it is kept.
    void release() override;
    bool reorderStopLayers(bool keepOverlapOrder) override;
    void makeFirstPointStitch() override;
    // Null changes nothing.
    void setName(const char* name) override;
    void setStartPoint(float x, float y) override;
    // Null ends the recalculation service; the caller of a request in
    // progress is not told.
    void setRecalculationContext(OMThread* context) override;
    void dumpDiagnostics() override {}
    // The design must have an owner; its scale factors must be positive.
    void transform(const UEPI::CDesignTransformation& transformation) override;

    // ISerializable
    // The ".exp" stream: every byte the streamer holds, read as `readDesigns`
    // does (the designs that follow in it linked as this one's next). Skipped
    // records or missing coordinates make the streamer's format error.
    SERI::IInputStreamer& read(SERI::IInputStreamer& in) override;
    const char* getName() const override { return "CDesign"; }
    // A single design is not written (its combined design writes the
    // stream): the streamer's write error, with an Error line.
    SERI::IOutputStreamer& write(SERI::IOutputStreamer& out) override;

    // CDesignContainer
    CDesign* asDesign() override { return this; }
    UEPI::IDesign* asIDesign() override { return this; }
    CDesign* getFirstDesign() override { return this; }
    // Drops the jumps before the first stitch and after the last one.
    void trimDesign() override;
    // Stop layers without a stitch give their points to a neighbour.
    void mergeStitchlessLayers() override;

    virtual void keep() { setKept(true); }
    // Deletes the design when nothing references it any more.
    virtual void unkeep();

    // A new design with this one's context, scaling, settings, name and owner, and no stop layers.
    CDesign* cloneEmpty() const;
    // Replaces the points with recalculated stitch data (records of dx, dy
    // and a code); false, with an Error line, when they do not fit or the
    // design has no point to place them by.
    bool storeCalculatedStitches(const MSBI::CEbyStitchData& data);

    // Reads one design of an ".exp" stream into this one (cleared first);
    // `x` and `y` carry the absolute position in and out. Answers the design
    // that follows in the same stream (made, linked as this one's next, not
    // yet read) or null. A point or layer that cannot be made drains the
    // stream into the skipped records. Other formats replace it.
    virtual CDesign* readExpStream(CExpRecordReader& stream, std::int32_t& x, std::int32_t& y);
    // Counts the records left in the stream as skipped; the design is short
    // of coordinates from then on, even when no record was left.
    void drainStream(CExpRecordReader& stream);
    // A point of the stream could not be made: the design misses it.
    bool isShortOfCoordinates() const { return m_shortOfCoordinates; }
    // The whole stream from (0, 0): this design and every one that follows,
    // linked by next. A cut last record is left out, with a Warning naming
    // `source`.
    void readDesigns(CExpRecordReader& stream, const char* source);
    // Applies an INF block to the threads of this design's stop layers and
    // those of the designs after it; a block of 26 bytes or fewer is refused
    // with a Warning line.
    void setupThreadDataFromINFData(const std::uint8_t* block, std::size_t size);
    void addSkippedRecords(std::int32_t count) { m_skippedRecords += count; }

    CStopLayer* getFirstStopLayer() const { return m_firstStopLayer; }
    void setFirstStopLayer(CStopLayer* layer) { m_firstStopLayer = layer; }
    // Appends `layer` (owned from then on) behind the last stop layer.
    void appendStopLayer(CStopLayer* layer);
    double getScaleX() const { return m_scaleX; }
    double getScaleY() const { return m_scaleY; }
    const UEPI::CRecalculationSettings& getRecalculationSettings() const { return m_settings; }
    OMThread* getRecalculationContext() const { return m_context; }
    // Made on the first recalculation; null before and after it ended.
    CUepRecalculateStitchData* getRecalculationService() const { return m_service; }
    // Both extents to be computed again.
    void invalidateExtents();
    // Neighbouring stop layers of the same thread become one (a last stitch of the first becomes a trim).
    void joinSameThreadNeighbours();

private:
    CStitchCoord* getFirstPoint() const;
    void deleteStopLayers();
    void releaseService();

    UEPI::CDesignExtent m_stitchExtent;
    UEPI::CDesignExtent m_fullExtent;
    std::string m_name;
    double m_scaleX{1.0};
    double m_scaleY{1.0};
    UEPI::CRecalculationSettings m_settings;
    std::int32_t m_skippedRecords{0};
    bool m_shortOfCoordinates{false};
    // The points were brought back to their unscaled form for a request
    // whose result has not replaced them yet, and not scaled since.
    bool m_stitchesUnscaled{false};
    OMThread* m_context{nullptr};
    CStopLayer* m_firstStopLayer{nullptr};
    CRecalculateStitchDataProgressCB* m_progressRelay{nullptr};
    CUepRecalculateStitchData* m_service{nullptr};
    // The collections `m_boxPoints` and `m_freeMarkerPoints` point to: held
    // here, so that a design costs no allocations of its own beyond itself.
    CBoxPointCollection m_ownBoxPoints;
    CFreeMarkerPointCollection m_ownFreeMarkerPoints;
};

}  // namespace UEPExp
