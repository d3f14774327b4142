// The design optimizer: reads a design's points through a short window, marks stitches shorter than a minimum and smooths them.
#pragma once

#include "UEPI/IDesignOptimizer.h"

#include <cstdint>

namespace UEPExp {

class CNormCoord;
class CStitchIterator;

// Modes: 1 marks short stitches (flag 0x02) and moves nothing; 2 to 4 move
// one end of a short stitch along its neighbouring stitch (flag 0x01, 0x04
// when still short) and write the moves back; 3 marks nothing. With `apply`
// the hand-out marks (1, 2, 4) and writes back: 1 flags, 2 and 4 flags,
// position and kind, 3 position and kind. Other modes only hand the points
// out. A stitch joins two needle points of one stop layer: a move to or
// from a jump is none, and a jump point never moves. The window holds at
// most ten entries: it fills while the pool "CNormCoord" keeps more than
// ten blocks free.
class CDesignOptimizer : public UEPI::IDesignOptimizer {
public:
    static constexpr std::uint8_t kFlagMoved = 0x01;
    static constexpr std::uint8_t kFlagShort = 0x02;
    static constexpr std::uint8_t kFlagStillShort = 0x04;

    // `minLengthMm` in mm.
    CDesignOptimizer(std::int32_t mode, double minLengthMm);
    ~CDesignOptimizer() override;
    CDesignOptimizer(const CDesignOptimizer&) = delete;
    CDesignOptimizer& operator=(const CDesignOptimizer&) = delete;

    bool nextAbsolute(float& x, float& y, std::int32_t& code, bool apply) override;
    bool nextRelative(std::int8_t& dx, std::int8_t& dy, std::int32_t& code, bool apply) override;
    bool start(UEPI::IStitchIterator* stitches) override;

    // In design units (0.1 mm).
    double getMinLength() const { return m_minLength; }
    std::int32_t getMode() const { return m_mode; }

private:
    // Pulls points while the pool keeps more than ten blocks free.
    void fill();
    // One point into the window; false when there is none.
    bool pullOne();
    void processWindow();
    // False when the stitch is still short after moving.
    bool smooth(CNormCoord& entry);
    // Moves `moved` toward `target` until its stitch to `otherEnd` is long enough.
    bool moveToward(CNormCoord& moved, CNormCoord& target, CNormCoord& otherEnd);
    // The bend at an entry, 10 when it lacks a neighbour; more after a move.
    static double deviationOf(CNormCoord& entry);
    // The head's hand-out: the point it stands on and the point it goes to
    // (the same at the end); false with an empty window. Removes the head
    // and pulls one more point.
    bool handOut(bool apply, float& fromX, float& fromY, float& toX, float& toY, std::int32_t& code);
    bool marksShortStitches() const { return m_mode == 1 || m_mode == 2 || m_mode == 4; }
    bool smooths() const { return m_mode >= 2 && m_mode <= 4; }
    void writeBack(CNormCoord& entry) const;
    void emptyWindow();
    void setIterator(CStitchIterator* iterator);

    double m_minLength;
    std::int32_t m_mode;
    std::int32_t m_nextIndex{0};
    CNormCoord* m_head{nullptr};
    CNormCoord* m_tail{nullptr};
    CStitchIterator* m_iterator{nullptr};
};

}  // namespace UEPExp
