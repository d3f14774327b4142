// A design made of designs, as the embroidery screens see it.
#pragma once

#include "UEPI/CIteratorAccess.h"
#include "UEPI/IDesign.h"
#include "PARI/CParameter.h"

#include <cstdint>
#include <vector>

namespace FSAI {
class IWriter;
}
namespace PARI {
class IParameterSet;
}
namespace PCC {
class CCatalogEntry;
}
namespace SDDI {
class CDeviceCatalogReader;
}

namespace UEPI {

class IDesignIterator;
class IDesignOptimizer;
class IStitchIterator;
class IStopLayer;

// Positions in the list of held designs are design ids: n means right after
// the held design whose id is n, 0 at the end, a negative value at the front.
class ICombinedDesign : public IDesign {
public:
    // Inserts `design` (a design or combined design of this model) and answers it.
    virtual IDesign* addDesign(IDesign* design, std::int32_t position) = 0;
    // A new design of one stop layer of the points the iterator yields; null when they cannot be made.
    virtual IDesign* addDesignFromStitches(CIteratorAccess<IStitchIterator*>& stitches, std::int32_t position) = 0;
    // An id below 1 or this one's own: a clone of the whole; otherwise of the
    // held design with the id. Added at `position`; null when nothing was cloned.
    virtual IDesign* cloneDesign(std::int32_t id, std::int32_t position) = 0;
    virtual void removeDesign(std::int32_t id) = 0;
    // Parameter 79 holding the INF block of every stop layer.
    virtual PARI::CParameterRef getThreadDataParameter() = 0;
    // The first design of the walk whose id is `id`, or null.
    virtual IDesign* findDesign(std::int32_t id);
    // A walk over the held designs, groups entered.
    virtual CIteratorAccess<IDesignIterator*> getDesignIterator() = 0;
    // A walk over the designs held directly: a group is one design of it.
    virtual CIteratorAccess<IDesignIterator*> getHeldDesignIterator();
    // The points the last refused load would have needed when it was refused
    // for want of stitch memory (those it made and those it could not make);
    // 0 when the last load was not refused for that reason.
    virtual std::int32_t getLastLoadStitchDemand() { return 0; }
    // The design at `index` (from 0) of the walk, or null.
    virtual IDesign* getDesignAt(std::uint16_t index);
    // A new optimizer (the caller's to delete) of `mode` with the minimum
    // stitch length `minLengthMm` in mm.
    virtual IDesignOptimizer* createOptimizer(std::int32_t /*mode*/, double /*minLengthMm*/) { return nullptr; }
    // The stop layer at `index` (from 0) of the stop-layer walk, or null.
    virtual IStopLayer* getStopLayerAt(std::uint16_t index);
    // Groups `count` held designs from the one with the id (all up to the end
    // below 1); null when there is nothing to group.
    virtual ICombinedDesign* groupDesigns(std::int32_t /*id*/, std::int32_t /*count*/) { return nullptr; }
    virtual bool canGroup(std::int32_t /*id*/, std::int32_t /*count*/) { return false; }
    virtual bool canSplit(std::int32_t /*id*/) { return false; }
    // One ".exp" stream through `reader`, its threads from `properties`
    // (parameter 79); null, with an Error line, when nothing was loaded.
    virtual IDesign* loadDesign(SDDI::CDeviceCatalogReader& /*reader*/, const PARI::IParameterSet* /*properties*/,
                                std::int32_t /*position*/)
    {
        return nullptr;
    }
    // The design file of `entry`, of the format its name's ending selects.
    virtual IDesign* loadDesignFile(SDDI::CDeviceCatalogReader& /*reader*/, const PCC::CCatalogEntry& /*entry*/,
                                    std::int32_t /*position*/)
    {
        return nullptr;
    }
    // An embroidery font (an ".exp" stream) through `reader` as a lettering
    // design: its characters from parameter 145 of `properties` (the default
    // set without it; an Error line without a property set at all). Null,
    // with an Error line, when the stream cannot be read whole.
    virtual IDesign* loadAndAddLetteringDesign(SDDI::CDeviceCatalogReader& /*reader*/,
                                               const PARI::IParameterSet* /*properties*/, std::int32_t /*position*/)
    {
        return nullptr;
    }
    // The same with the properties of the font file's catalog entry.
    virtual IDesign* loadAndAddLetteringDesign(SDDI::CDeviceCatalogReader& /*reader*/,
                                               const PCC::CCatalogEntry& /*entry*/, std::int32_t /*position*/)
    {
        return nullptr;
    }
    virtual bool joinDesigns(std::int32_t /*first*/, std::int32_t /*second*/, bool /*append*/) { return false; }
    // Swaps the design with its predecessor (toward the front) or successor; false when there is none.
    virtual bool moveDesign(std::int32_t /*id*/, bool /*towardFront*/) { return false; }
    // The ".exp" stream of every held design; false when it cannot be written.
    virtual bool writeExpStream(std::vector<std::uint8_t>& /*out*/) { return false; }
    // As `writeExpStream`, read back point for point (a jump after a jump,
    // a design's trailing jump): the indexes of the stitches stay.
    virtual bool writeExpStreamKeepingPoints(std::vector<std::uint8_t>& out) { return writeExpStream(out); }
    virtual IDesign* mergeIntoOneDesign() { return nullptr; }
    // An SVG picture of the design with the outline's points as a polygon;
    // false, with nothing written, for a null output or one not good at the
    // start, else the output's good state after the last write. The holder
    // lets go of the outline when the export ends.
    virtual bool exportSvg(FSAI::IWriter* /*output*/, CIteratorAccess<IStitchIterator*> /*outline*/) { return false; }
    // `id` becomes the id of the design before the split one (0 for none);
    // answers the number of designs that took its place.
    virtual std::int32_t splitDesign(std::int32_t& /*id*/) { return 0; }
};

}  // namespace UEPI
