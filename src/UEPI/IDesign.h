// A design as the embroidery screens, the stitch processor and the recalculation see it.
#pragma once

#include "UEPI/CDesignTransformation.h"
#include "UEPI/CIteratorAccess.h"
#include "UEPI/CRecalculationSettings.h"
#include "UEPI/IDesignElement.h"

#include <cstdint>

class OMThread;

namespace UEPI {

class IBoxPointCollection;
class IFreeMarkerPointCollection;
class ILetteringData;
class IStitchCoord;
class IStopLayerIterator;
class IUepProgressCB;
class IUepStopWorkCB;

class IDesign : public IDesignElement {
public:
    virtual void addRef() = 0;
    virtual void setRecalculationSettings(const CRecalculationSettings& settings) = 0;
    // A copy of the design, with an id of its own when `newId`; null when it
    // cannot be made.
    virtual IDesign* clone(bool newId) = 0;
    // Both place the collection's points on the stitch extent; nothing without the collection.
    virtual void updateBoxPoints();
    virtual void updateFreeMarkerPoints();
    virtual std::int32_t getId() = 0;
    // Null when the design has no name.
    virtual const char* getName() = 0;
    virtual std::int32_t getFirstStitchIndex() = 0;
    virtual ILetteringData* getLetteringData() = 0;
    virtual IStitchCoord* getCentrePoint() = 0;
    virtual std::int32_t getDesignCount() = 0;
    virtual std::int32_t getCoordinateCount() = 0;
    // Ignored by a single design; a combined design passes it to its first design.
    virtual void passToFirstDesign(std::int32_t first, std::int32_t second) = 0;
    virtual CIteratorAccess<IStopLayerIterator*> getStopLayerIterator() = 0;
    // Makes every step fit a signed byte; false when a point could not be made.
    virtual bool normaliseStitches() = 0;
    virtual std::int32_t getSkippedRecordCount() = 0;
    virtual bool needsRecalculation() = 0;
    virtual IUepStopWorkCB* recalculate(IUepProgressCB* progress) = 0;
    virtual void refreshStitches() = 0;
    virtual void release() = 0;
    // True when an order of the stop layers was applied.
    virtual bool reorderStopLayers(bool keepOverlapOrder) = 0;
    virtual void makeFirstPointStitch() {}
    virtual void setName(const char* name) = 0;
    virtual void setStartPoint(float x, float y) = 0;
    virtual void setRecalculationContext(OMThread* context) = 0;
    // Diagnostics only; no effect on the design.
    virtual void dumpDiagnostics() = 0;
    virtual void transform(const CDesignTransformation& transformation) = 0;

    // Null without the collection or for an index outside it.
    IStitchCoord* getBoxPoint(std::int32_t index);
    IStitchCoord* getFreeMarkerPoint(std::int32_t index);
    IStitchCoord* getSelectedBoxPoint();
    void setFreeMarkerPoint(float x, float y, std::int32_t index);
    // −1 selects none; nothing without the collection.
    void selectBoxPoint(std::int32_t index);
    void selectFreeMarkerPoint(std::int32_t index);
    // Both collections, then the stitches (`transform`).
    void transformDesign(const CDesignTransformation& transformation);

protected:
    // Owned by the implementation, which makes and deletes them.
    IBoxPointCollection* m_boxPoints{nullptr};
    IFreeMarkerPointCollection* m_freeMarkerPoints{nullptr};
};

}  // namespace UEPI
