// A stitch iterator over a list of its own, filled point by point by its caller.
#pragma once

#include "UEPI/IStitchIterator.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace UEPI {

class CSimpleStitchIterator : public IStitchIterator {
public:
    class CStitchCoord : public IStitchCoord {
    public:
        CStitchCoord(std::int32_t kind, float x, float y) : m_kind(kind), m_x(x), m_y(y) {}

        bool isNeedlePointKind() const override { return m_kind != 1 && m_kind != 9; }
        std::uint8_t getFlags() const override { return 0; }
        std::uint8_t getKind() const override { return static_cast<std::uint8_t>(m_kind); }
        void getPosition(float& x, float& y) const override;
        bool isNotKind2() const override { return m_kind != 2; }
        bool isStopKind() const override { return m_kind == 4; }

    private:
        std::int32_t m_kind{0};
        float m_x{0.0F};
        float m_y{0.0F};
    };

    CSimpleStitchIterator() = default;
    ~CSimpleStitchIterator() override;
    CSimpleStitchIterator(const CSimpleStitchIterator&) = delete;
    CSimpleStitchIterator& operator=(const CSimpleStitchIterator&) = delete;

    // Appends a coordinate and puts the position back on the first one.
    void addStitch(float x, float y, std::int32_t kind);

    void destroySelf() override { delete this; }
    std::int32_t getCount() override { return static_cast<std::int32_t>(m_points.size()); }
    IStitchCoord* peekNext() override;
    IStitchCoord* next() override;
    void reset() override { m_position = 0; }
    // Not supported: each asserts and answers false.
    bool nextMove(float& x, float& y, std::int32_t& kind) override;
    bool nextDelta(std::int8_t& dx, std::int8_t& dy, std::int32_t& kind) override;
    bool nextFloatDelta(float& dx, float& dy, std::int32_t& kind) override;

private:
    std::vector<CStitchCoord*> m_points;
    std::size_t m_position{0};
};

}  // namespace UEPI
