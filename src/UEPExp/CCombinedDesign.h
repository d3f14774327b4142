// A combined design: the ordered designs (and groups of designs) the embroidery screens place, edit and stitch together.
#pragma once

#include "UEPExp/CBoxPointCollection.h"
#include "UEPExp/CDesignContainer.h"
#include "UEPExp/CFreeMarkerPointCollection.h"
#include "UEPI/ICombinedDesign.h"
#include "UEPI/IUepCallbacks.h"

#include <cstdint>
#include <string>
#include <vector>

class OMThread;

namespace UEPExp {

class CDesign;

// Held designs have this one as owner and their keep flag set; letting one
// go clears both (and its next link), and deletes it unless it is still
// referenced. Every `IDesign` operation works on all held designs.
class CCombinedDesign : public UEPI::ICombinedDesign, public UEPI::IUepStopWorkCB, public CDesignContainer {
public:
    CCombinedDesign();
    // Lets go of every held design.
    ~CCombinedDesign() override;
    CCombinedDesign(const CCombinedDesign&) = delete;
    CCombinedDesign& operator=(const CCombinedDesign&) = delete;

    // IDesignElement
    void clear() override;
    void getExtent(UEPI::CDesignExtent& extent, bool stitchesOnly) override;
    UEPI::CIteratorAccess<UEPI::IStitchIterator*> getStitchIterator() override;

    // IDesign
    void addRef() override { incrementRefCount(); }
    void setRecalculationSettings(const UEPI::CRecalculationSettings& settings) override;
    // Null, with a Warning line, when the free coordinates are fewer than its count.
    UEPI::IDesign* clone(bool newId) override;
    std::int32_t getId() override { return CDesignContainer::getId(); }
    // Empty when none was set.
    const char* getName() override { return m_name.c_str(); }
    std::int32_t getFirstStitchIndex() override;
    UEPI::ILetteringData* getLetteringData() override { return nullptr; }
    UEPI::IStitchCoord* getCentrePoint() override;
    std::int32_t getDesignCount() override;
    std::int32_t getCoordinateCount() override;
    void passToFirstDesign(std::int32_t first, std::int32_t second) override;
    UEPI::CIteratorAccess<UEPI::IStopLayerIterator*> getStopLayerIterator() override;
    bool normaliseStitches() override;
    std::int32_t getSkippedRecordCount() override;
    bool needsRecalculation() override;
    // Completes at once when no design needs recalculation; otherwise each
    // design that needs it asks its service, and the caller hears of all of
    // them as one job.
    UEPI::IUepStopWorkCB* recalculate(UEPI::IUepProgressCB* progress) override;
    void refreshStitches() override;
    void release() override;
    bool reorderStopLayers(bool keepOverlapOrder) override;
    void makeFirstPointStitch() override {}
    void setName(const char* name) override;
    void setStartPoint(float x, float y) override;
    void setRecalculationContext(OMThread* context) override;
    void dumpDiagnostics() override {}
    void transform(const UEPI::CDesignTransformation& transformation) override;

    // ICombinedDesign
    UEPI::IDesign* addDesign(UEPI::IDesign* design, std::int32_t position) override;
    UEPI::IDesign* addDesignFromStitches(UEPI::CIteratorAccess<UEPI::IStitchIterator*>& stitches,
                                         std::int32_t position) override;
    UEPI::IDesign* cloneDesign(std::int32_t id, std::int32_t position) override;
    void removeDesign(std::int32_t id) override;
    PARI::CParameterRef getThreadDataParameter() override;
    UEPI::CIteratorAccess<UEPI::IDesignIterator*> getDesignIterator() override;
    UEPI::CIteratorAccess<UEPI::IDesignIterator*> getHeldDesignIterator() override;
    std::int32_t getLastLoadStitchDemand() override { return m_lastLoadDemand; }
    UEPI::IDesignOptimizer* createOptimizer(std::int32_t mode, double minLengthMm) override;
    UEPI::ICombinedDesign* groupDesigns(std::int32_t id, std::int32_t count) override;
    bool canGroup(std::int32_t id, std::int32_t count) override;
    bool canSplit(std::int32_t id) override;
    UEPI::IDesign* loadDesign(SDDI::CDeviceCatalogReader& reader, const PARI::IParameterSet* properties,
                              std::int32_t position) override;
    UEPI::IDesign* loadDesignFile(SDDI::CDeviceCatalogReader& reader, const PCC::CCatalogEntry& entry,
                                  std::int32_t position) override;
    UEPI::IDesign* loadAndAddLetteringDesign(SDDI::CDeviceCatalogReader& reader, const PARI::IParameterSet* properties,
                                             std::int32_t position) override;
    UEPI::IDesign* loadAndAddLetteringDesign(SDDI::CDeviceCatalogReader& reader, const PCC::CCatalogEntry& entry,
                                             std::int32_t position) override;
    bool joinDesigns(std::int32_t first, std::int32_t second, bool append) override;
    bool moveDesign(std::int32_t id, bool towardFront) override;
    // Normalises first (steps of at most 127).
    bool writeExpStream(std::vector<std::uint8_t>& out) override;
    bool writeExpStreamKeepingPoints(std::vector<std::uint8_t>& out) override;
    bool exportSvg(FSAI::IWriter* output, UEPI::CIteratorAccess<UEPI::IStitchIterator*> outline) override;
    UEPI::IDesign* mergeIntoOneDesign() override;
    std::int32_t splitDesign(std::int32_t& id) override;

    // IUepStopWorkCB
    void stopWork() override;

    // CDesignContainer
    UEPI::ICombinedDesign* asCombinedDesign() override { return this; }
    UEPI::IDesign* asIDesign() override { return this; }
    CDesign* getFirstDesign() override;
    void trimDesign() override;
    void mergeStitchlessLayers() override;

    // Inserts the chain `chain` (linked by next) at `position`; every
    // container of it is held from then on. Null asserts.
    virtual void insertDesignContainer(CDesignContainer* chain, std::int32_t position);
    virtual void keep() { setKept(true); }
    // Deletes it when nothing references it any more.
    virtual void unkeep();

    // The load of a stream already in memory: `fileName` selects the format
    // (null: an ".exp" stream), `properties` may carry the threads.
    UEPI::IDesign* loadDesignBytes(const std::uint8_t* bytes, std::size_t size, const char* fileName,
                                   const PARI::IParameterSet* properties, std::int32_t position);
    // The lettering load of a font stream already in memory (`properties` may be null).
    UEPI::IDesign* loadLetteringBytes(const std::uint8_t* bytes, std::size_t size, const char* fileName,
                                      const PARI::IParameterSet* properties, std::int32_t position);
    // The characters of a font whose properties do not name them.
    static const char* defaultFontCharacters();
    CDesignContainer* getFirstHeld() const { return m_first; }
    OMThread* getRecalculationContext() const { return m_context; }

private:
    // With an id taken before.
    explicit CCombinedDesign(std::int32_t id);
    // Both streams: every design normalised (steps of at most 127), then written.
    bool writeStream(std::vector<std::uint8_t>& out, bool keepEveryPoint);
    // The held container with the id (its own id: the first), and the one before it.
    CDesignContainer* findHeld(std::int32_t id, CDesignContainer** before = nullptr) const;
    // Unlinks `container` (held) from the list.
    void unlink(CDesignContainer* container);
    // Lets go of a container that is no longer in the list.
    static void letGo(CDesignContainer* container);
    UEPI::IDesign* load(const std::uint8_t* bytes, std::size_t size, const char* fileName,
                        const PARI::IParameterSet* properties, std::int32_t position, bool topLevel, bool passContext);
    // The designs of a stream (linked by next, not yet held), or null with
    // an Error line and `m_lastLoadDemand` set when the pool ran short.
    CDesignContainer* readDesignChain(const std::uint8_t* bytes, std::size_t size, const char* fileName,
                                      OMThread* context);
    // A load at the top level applies the threads of `properties`, marks the trims and merges stitchless layers.
    UEPI::IDesign* finishLoad(CDesignContainer* loaded, const PARI::IParameterSet* properties, bool topLevel);
    // Steps of at most 127 and the trims marked, over all held designs.
    bool normaliseAndMarkTrims();

    CDesignContainer* m_first{nullptr};
    std::string m_name;
    std::int32_t m_lastTrimDistance{-1};
    std::int32_t m_lastLoadDemand{0};
    OMThread* m_context{nullptr};
    std::vector<UEPI::IUepStopWorkCB*> m_running;
    // What `m_boxPoints` and `m_freeMarkerPoints` point to.
    CBoxPointCollection m_ownBoxPoints;
    CFreeMarkerPointCollection m_ownFreeMarkerPoints;
};

}  // namespace UEPExp
