/*
 * Holds a design's stitches and layers in an object that deletes itself when its last reference is
 * released. A producer reserves room and then appends stitches and layers; readers fetch them by
 * index and get a substitute for an index out of range. A stitch keeps its layer index in a single
 * byte, so `getLayerIndexOfStitch` falls back on the layers' stitch ranges where that byte cannot
 * tell layers apart.
 */
#include "EBYI/CEBYStitches.h"

#include "OSSI/IOSServiceMGR.h"
#include "SERI/CComplexAttribute.h"
#include "SERI/CComplexCollection.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"
#include "TCSI/Assert.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

#include <atomic>
#include <cmath>
#include <new>
#include <stdexcept>

namespace EBYI {

namespace {

constexpr const char* kCEBYStitchesSource = "CEBYStitches";

// Truncates towards zero and keeps the low 16 bits, as the producer's
// conversion of a design coordinate does; what no integer holds becomes 0.
std::int16_t truncateTo16Bits(double value)
{
    // Tested before the cast, which is undefined for values outside the 32-bit range. The lower
    // bound is one further out because -2147483648.5 still truncates to a valid integer.
    if (!std::isfinite(value) || value >= 2147483648.0 || value <= -2147483649.0) {
        return 0;
    }
    const auto wide = static_cast<std::int32_t>(value);
    // 40000.7 becomes 40000 and then wraps to -25536; -1.7 becomes -1.
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(static_cast<std::uint32_t>(wide) & 0xFFFFU));
}

}  // namespace

// Layer indexes from `kMaxStoredLayerIndex` upwards are all stored as that value, which therefore
// means "this layer or a later one".
CEBYStitches::CStitch::CStitch(double x, double y, std::uint8_t kind, std::int32_t layerIndex)
    : m_kind(kind),
      m_layerIndex(static_cast<std::uint8_t>(layerIndex >= kMaxStoredLayerIndex ? kMaxStoredLayerIndex : layerIndex)),
      m_x(truncateTo16Bits(x)),
      m_y(truncateTo16Bits(y))
{
}

// `addLayer` copies through this constructor, so a new member has to be added here too, or copies
// would carry its default value.
CEBYStitches::CLayer::CLayer(const CLayer& other)
    : SERI::IComplexType(),
      m_designTime(other.m_designTime),
      m_layerTime(other.m_layerTime),
      m_mode(other.m_mode),
      m_paramSet(other.m_paramSet),
      m_stitchIdxFirst(other.m_stitchIdxFirst),
      m_stitchIdxLast(other.m_stitchIdxLast)
{
}

void CEBYStitches::CLayer::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::int32_t>("DesignTimeS", m_designTime));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::int32_t>("LayerTimeS", m_layerTime));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::int32_t>("Mode", m_mode));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::int32_t>("StitchIdxFirst", m_stitchIdxFirst));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::int32_t>("StitchIdxLast", m_stitchIdxLast));
    context.streamComplexAttribute(SERI::CComplexAttribute("ParamSet", m_paramSet));
}

CEBYStitches::~CEBYStitches() = default;

void CEBYStitches::describe(SERI::ISerContext& context)
{
    // Only the layers are streamed, not the stitches; the factory makes the layer objects while
    // the list is read.
    context.streamCollection(
        SERI::CComplexCollection<std::vector<std::unique_ptr<CLayer>>>("Layers", m_layers, &m_layerFactory));
}

void CEBYStitches::addRef()
{
    OSSI::increment16(m_refCount);
}

void CEBYStitches::release()
{
    // Checked before the decrement, so a surplus release at a count of 0 changes nothing.
    if (!VXK_CHECK(getRefCount() != 0, kCEBYStitchesSource, 60)) {
        return;
    }
    // Decides on the decrement's own result, since a separate read could already see another
    // thread's change. A caller must not use the object after giving up its reference.
    if (OSSI::decrement16(m_refCount) == 0) {
        delete this;
    }
}

std::uint16_t CEBYStitches::getRefCount() const
{
    return std::atomic_ref<const std::uint16_t>(m_refCount).load();
}

// Returns how many stitches lack room, 0 meaning success: if 1000 are asked for and the capacity
// stays 0, the result is 1000. A short reservation leaves `m_reserved` false, so it can be tried
// again; after a success later calls return 0 without looking at `count`.
std::size_t CEBYStitches::reserve(std::size_t count)
{
    if (m_reserved) {
        return 0;
    }
    if (m_stitches.capacity() < count) {
        // A design too large for the memory leaves the reservation short; the
        // producer then does not build the object.
        try {
            m_stitches.reserve(count);
        } catch (const std::bad_alloc&) {
        } catch (const std::length_error&) {
        }
    }
    if (m_stitches.capacity() >= count) {
        m_reserved = true;
        return 0;
    }
    return count - m_stitches.capacity();
}

void CEBYStitches::addStitch(CStitch stitch)
{
    m_stitches.push_back(stitch);
}

void CEBYStitches::addLayer(const CLayer& layer)
{
    m_layers.push_back(std::make_unique<CLayer>(layer));
}

// With 10 stitches, index 12 yields stitch 9 and an Error line; with none, a shared default stitch
// is returned. A reference into the list may dangle after the next `addStitch`, as the vector can
// reallocate.
const CEBYStitches::CStitch& CEBYStitches::getStitch(std::size_t index) const
{
    static const CStitch kNoStitch;
    if (index < m_stitches.size()) {
        return m_stitches[index];
    }
    if (!VXK_CHECK(!m_stitches.empty(), kCEBYStitchesSource, 170)) {
        return kNoStitch;
    }
    if (TCSI::isTraceLevelEnabled(TCSI::Channel::EBYI, TCSI::kError)) {
        TCSI::openTraceLine(TCSI::Channel::EBYI, TCSI::kError, TCSI::kDefault)
            ->writeText("CStitch::getStitch(): index ")
            .writeULong(static_cast<std::uint32_t>(index))
            .writeText(" exceeds stitch-count of ")
            .writeULong(static_cast<std::uint32_t>(m_stitches.size()))
            .writeText(". Taking last stitch.");
    }
    return m_stitches.back();
}

CEBYStitches::CLayer& CEBYStitches::getLayer(std::size_t index)
{
    if (!VXK_CHECK(index < m_layers.size(), kCEBYStitchesSource, 191)) {
        // A fresh empty layer each time, so a caller's writes to it are lost
        // instead of spoiling a shared one.
        static thread_local CLayer noLayer;
        // The substitute lives as long as its thread, so it is reset on each use; a reference kept
        // from an earlier bad index sees the reset too.
        noLayer.setDesignTime(0);
        noLayer.setLayerTime(0);
        noLayer.setMode(0);
        noLayer.setStitchIdxFirst(0);
        noLayer.setStitchIdxLast(0);
        noLayer.getParamSet() = PARI::CReadParamSet();
        return noLayer;
    }
    return *m_layers[index];
}

const CEBYStitches::CLayer& CEBYStitches::getLayer(std::size_t index) const
{
    // The non-const overload changes no member, so casting constness away leaves this object as it
    // was.
    return const_cast<CEBYStitches*>(this)->getLayer(index);
}

std::size_t CEBYStitches::getLayerIndexOfStitch(std::size_t index) const
{
    const std::size_t stored = getStitch(index).getLayerIndex();
    // Below the limit the stored byte is the exact layer index.
    if (stored < static_cast<std::size_t>(kMaxStoredLayerIndex)) {
        return stored;
    }
    // No layer exists at the limit or beyond, so the returned value lies past the last layer.
    if (m_layers.size() <= static_cast<std::size_t>(kMaxStoredLayerIndex)) {
        return static_cast<std::size_t>(kMaxStoredLayerIndex);
    }
    const auto wanted = static_cast<std::int64_t>(index);
    // The search starts at the first layer the byte cannot identify; both ends of a range are
    // inclusive and the first match wins.
    for (std::size_t layer = static_cast<std::size_t>(kMaxStoredLayerIndex); layer < m_layers.size(); ++layer) {
        if (m_layers[layer]->getStitchIdxFirst() <= wanted && m_layers[layer]->getStitchIdxLast() >= wanted) {
            return layer;
        }
    }
    // The layer count stands for "no layer found", so callers must compare it before using it as
    // an index.
    return m_layers.size();
}

}  // namespace EBYI
