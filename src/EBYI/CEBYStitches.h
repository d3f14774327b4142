// The stitch data of one embroidery design: stitch records in stitching order and the layers that partition them.
#pragma once

#include "EBYI/CEBYStitchFactory.h"
#include "PARI/CCountedRef.h"
#include "PARI/CReadParamSet.h"
#include "SERI/IComplexType.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace EBYI {

// Shared by reference between the screens, the messages and the module
// data; the stitch array is never copied. Only the layers are stored: an
// object read back has its layers and no stitches.
class CEBYStitches : public SERI::IComplexType {
public:
    // What a stitch record is.
    enum EStitchKind : std::uint8_t {
        kStitch = 0,
        kJump = 1,
        kEndOfLayer = 2,
        kEndOfDesign = 3,
        kTrim = 4,
        kAutoTrim = 5,
        kSequin = 6,
        kLooping = 7,
        kTacking = 8,
        kLongStitch = 9,
    };

    // Layer indices of this and above are all stored as this value; the
    // layer ranges then tell the stitch's layer.
    static constexpr std::int32_t kMaxStoredLayerIndex = 255;

    // One stitch record: six bytes, positions in tenths of a millimetre.
    class CStitch {
    public:
        CStitch() = default;
        // `x` and `y` are truncated towards zero to 16 bits; a layer index of
        // 255 or more is stored as 255 (a negative one keeps its low byte).
        CStitch(double x, double y, std::uint8_t kind, std::int32_t layerIndex);

        std::uint8_t getKind() const { return m_kind; }
        std::uint8_t getLayerIndex() const { return m_layerIndex; }
        std::int16_t getX() const { return m_x; }
        std::int16_t getY() const { return m_y; }

    private:
        std::uint8_t m_kind{0};
        std::uint8_t m_layerIndex{0};
        std::int16_t m_x{0};
        std::int16_t m_y{0};
    };

    // A colour or tool block: its stitch range, its mode, its times and the
    // parameters that apply while it is stitched.
    class CLayer : public SERI::IComplexType {
    public:
        static constexpr const char* kClassName = "CLayer";

        CLayer() = default;
        // Copies all six members, the parameter set by content.
        CLayer(const CLayer& other);
        CLayer& operator=(const CLayer&) = delete;

        const char* getClassName() const override { return kClassName; }
        // "DesignTimeS", "LayerTimeS", "Mode", "StitchIdxFirst", "StitchIdxLast", "ParamSet".
        void describe(SERI::ISerContext& context) override;
        std::uint16_t getObjectId() const override { return 1; }
        void setObjectId(std::uint16_t /*objectId*/) override {}

        std::int32_t getDesignTime() const { return m_designTime; }
        void setDesignTime(std::int32_t seconds) { m_designTime = seconds; }
        std::int32_t getLayerTime() const { return m_layerTime; }
        void setLayerTime(std::int32_t seconds) { m_layerTime = seconds; }
        std::int32_t getMode() const { return m_mode; }
        void setMode(std::int32_t mode) { m_mode = mode; }
        std::int32_t getStitchIdxFirst() const { return m_stitchIdxFirst; }
        void setStitchIdxFirst(std::int32_t index) { m_stitchIdxFirst = index; }
        std::int32_t getStitchIdxLast() const { return m_stitchIdxLast; }
        void setStitchIdxLast(std::int32_t index) { m_stitchIdxLast = index; }
        const PARI::CReadParamSet& getParamSet() const { return m_paramSet; }
        PARI::CReadParamSet& getParamSet() { return m_paramSet; }

    private:
        std::int32_t m_designTime{0};
        std::int32_t m_layerTime{0};
        std::int32_t m_mode{0};
        PARI::CReadParamSet m_paramSet;
        std::int32_t m_stitchIdxFirst{0};
        std::int32_t m_stitchIdxLast{0};
    };

    static constexpr const char* kClassName = "CEBYStitches";

    CEBYStitches() = default;
    CEBYStitches(const CEBYStitches&) = delete;
    CEBYStitches& operator=(const CEBYStitches&) = delete;
    ~CEBYStitches() override;

    const char* getClassName() const override { return kClassName; }
    // "Layers" only: the stitches live in memory.
    void describe(SERI::ISerContext& context) override;
    std::uint16_t getObjectId() const override { return 1; }
    void setObjectId(std::uint16_t /*objectId*/) override {}

    void addRef();
    // The last release deletes the object.
    void release();
    std::uint16_t getRefCount() const;

    // Makes room for `count` stitches once; answers how many records found
    // no room (0 when all did, and for every call after the first that did).
    std::size_t reserve(std::size_t count);
    void addStitch(CStitch stitch);
    void addLayer(const CLayer& layer);
    // Past the end: an Error line on "EBYI" and the last record. On an
    // object without stitches (a caller's fault) a zero record.
    const CStitch& getStitch(std::size_t index) const;
    // Past the end: reported through the assertion function, and an empty layer.
    CLayer& getLayer(std::size_t index);
    const CLayer& getLayer(std::size_t index) const;
    // The stored index while below 255; otherwise the layer whose range
    // holds the stitch (255 with 255 layers or fewer, the layer count when
    // no range holds it).
    std::size_t getLayerIndexOfStitch(std::size_t index) const;

    std::size_t getStitchCount() const { return m_stitches.size(); }
    std::size_t getLayerCount() const { return m_layers.size(); }
    std::size_t getStitchCapacity() const { return m_stitches.capacity(); }

private:
    std::vector<CStitch> m_stitches;
    bool m_reserved{false};
    std::uint16_t m_refCount{0};
    CEBYStitchFactory m_layerFactory;
    std::vector<std::unique_ptr<CLayer>> m_layers;
};

static_assert(sizeof(CEBYStitches::CStitch) == 6, "a stitch record is six bytes");

using CEBYStitchesRef = PARI::CCountedRef<CEBYStitches>;

}  // namespace EBYI
