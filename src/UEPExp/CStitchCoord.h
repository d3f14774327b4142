// One stitch coordinate of a design: a link of its stop layer's point list, from the stitch-coordinate pool.
#pragma once

#include "UEPI/IStitchCoord.h"

#include <cstddef>
#include <cstdint>

namespace UEPExp {

// Kinds of a point.
inline constexpr std::uint8_t kKindStitch = 0;
inline constexpr std::uint8_t kKindJump = 1;
inline constexpr std::uint8_t kKindStop = 4;
inline constexpr std::uint8_t kKindTrim = 5;
inline constexpr std::uint8_t kKindCommand = 6;
inline constexpr std::uint8_t kKindMode7 = 7;
inline constexpr std::uint8_t kKindMode8 = 8;
inline constexpr std::uint8_t kKindRunJump = 9;

class CStitchCoord final : public UEPI::IStitchCoord {
public:
    // Made with `new`, a coordinate takes a block of the stitch-coordinate
    // pool; `new` answers null when the pool refuses. A coordinate held by
    // value (box points) uses no block.
    static void* operator new(std::size_t size) noexcept;
    static void operator delete(void* block) noexcept;

    CStitchCoord() = default;
    CStitchCoord(float x, float y, std::uint8_t kind) : m_x(x), m_y(y), m_kind(kind) {}
    CStitchCoord(const CStitchCoord&) = delete;
    CStitchCoord& operator=(const CStitchCoord&) = delete;

    // Neither a jump nor a jump inside a run.
    bool isNeedlePointKind() const override { return m_kind != kKindJump && m_kind != kKindRunJump; }
    std::uint8_t getFlags() const override { return m_flags; }
    std::uint8_t getKind() const override { return m_kind; }
    void getPosition(float& x, float& y) const override;
    bool isNotKind2() const override { return m_kind != 2; }
    bool isStopKind() const override { return m_kind == kKindStop || m_kind == kKindTrim; }

    // A new coordinate with the same position, flags and kind, not linked; null when none can be made.
    CStitchCoord* copy() const;

    CStitchCoord* getNext() const { return m_next; }
    void setNext(CStitchCoord* next) { m_next = next; }
    // The link itself, for the walks that unlink points.
    CStitchCoord*& nextSlot() { return m_next; }
    float getX() const { return m_x; }
    float getY() const { return m_y; }
    void setPosition(float x, float y)
    {
        m_x = x;
        m_y = y;
    }
    void setKind(std::uint8_t kind) { m_kind = kind; }
    void setFlags(std::uint8_t flags) { m_flags = flags; }
    void setFlagBits(std::uint8_t mask) { m_flags = static_cast<std::uint8_t>(m_flags | mask); }
    void clearFlagBits(std::uint8_t mask) { m_flags = static_cast<std::uint8_t>(m_flags & ~mask); }
    bool isShown() const { return (m_flags & kShownFlag) != 0; }

private:
    CStitchCoord* m_next{nullptr};
    float m_x{0.0F};
    float m_y{0.0F};
    std::uint8_t m_flags{kShownFlag};
    std::uint8_t m_kind{kKindStitch};
};

}  // namespace UEPExp
