// One step of the needle: where it goes across the seam, how far the fabric moves and what kind of step it is.
#pragma once

#include "USP/RcCommandPtr.h"

#include "PARI/CParameter.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace PARI {
class CRwParamSet;
}

namespace USP {

// Commands flow from the processor to the sewing controller, shared through
// `RcCommandPtr`. Whoever wants to change a command that was handed out takes
// a private copy with `clone` first. Commands come from the paged pool of
// their size and go back to it when their last reference is dropped.
//
// Lengths are millimetres, angles degrees. Needle positions and feeds that a
// setter, `clone` or `incrementValues` stores are rounded to 0.001 mm; the
// needle position is kept within [`getMyMinAbsoluteX`, `getMyMaxAbsoluteX`].
class CCommand {
public:
    enum ECommandType : std::int32_t {
        eCombinationOrigin = 1,
        ePatternOrigin = 2,
        eSegmentOrigin = 3,
        eSew = 4,
        eMove = 5,
        eStartSkip = 6,
        eStopSkip = 7,
        eStopSkipMove = 8,
        eSewOrigin = 9,
        eSewDualLayered = 10,
        eMoveDualLayered = 11,
        eAlsoInvalidCommandType = 999,
    };

    // A feed beyond this many millimetres in either direction is refused by `create`.
    static constexpr double kMaxFeed = 1000.0;
    // The limits of the needle position where nothing narrower is known.
    static constexpr double kWideMinAbsoluteX = -10000.0;
    static constexpr double kWideMaxAbsoluteX = 10000.0;

    static void* operator new(std::size_t size);
    static void operator delete(void* block, std::size_t size) noexcept;

    // A new command with these values; `absoluteX` is stored as given (not
    // clamped). A feed beyond `kMaxFeed` becomes 0.0 with a Warning line; a
    // kind of 0 or less is an Error line and the assertion, and the command
    // is made all the same. Null only when no memory is left.
    static RcCommandPtr create(std::int32_t type, double absoluteX, double absoluteXStroke, double ffy,
                               double minAbsoluteX, double maxAbsoluteX, double ffx);

    // A copy from the pool with its own parameter set and count 0: needle
    // position rounded and clamped, feeds rounded, both angles the start
    // angle, stitch-in-stitch cleared. A null `source` is a Warning line and
    // the assertion, and answers null.
    static RcCommandPtr clone(const CCommand* source);
    RcCommandPtr clone() const { return clone(this); }

    CCommand(const CCommand&) = delete;
    CCommand& operator=(const CCommand&) = delete;
    // Destroying a command that is still referenced asserts.
    virtual ~CCommand();

    // The parameter of `id` of the command's own set; null without a set or id.
    virtual PARI::CParameterRef getParameter(std::int32_t id) const;
    virtual bool hasParameter(std::int32_t id) const;

    // Merges the step `other` that follows this one into it.
    void incrementValues(const CCommand& other);

    // Adds a copy of `parameter` to the command's set, made first when there
    // is none; a null parameter is refused (false).
    bool setParameter(const PARI::CParameterRef& parameter);
    bool hasParameterSet() const { return myParameterSet != nullptr; }

    // The name of the command's kind ("eSew", ...; "eInvalidCommandType" for
    // a value not in the table).
    void getTypeName(std::string& text) const;
    static const char* getTypeName(std::int32_t type);

    // Rounded to the grid and clamped to the limits.
    void setMyAbsoluteX(double value);
    void setMyAbsoluteXStroke(double value) { myAbsoluteXStroke = value; }
    // Rounded to the grid.
    void setMyFFX(double value);
    void setMyFFY(double value);
    // Start and end angle alike.
    void setMyAngle(double value);
    void setMyEndAngle(double value) { myEndAngle = value; }
    void setType(std::int32_t value) { myType = value; }
    void setMyThreadTension(float value) { myThreadTension = value; }
    void setMyBreakAtEnd(std::int32_t value) { myBreakAtEnd = value; }
    void setMyActionIndex(std::int32_t value) { myActionIndex = value; }
    void setMyBalanceX(float value) { myBalanceX = value; }
    void setMyBalanceY(float value) { myBalanceY = value; }
    void setMyDistortionX(float value) { myDistortionX = value; }
    void setMyDistortionY(float value) { myDistortionY = value; }
    void setMyMinAbsoluteX(double value) { myMinAbsoluteX = value; }
    void setMyMaxAbsoluteX(double value) { myMaxAbsoluteX = value; }
    void setMyIsFading(bool value) { myIsFading = value; }
    void setMyIsPatternStart(bool value) { myIsPatternStart = value; }
    void setMyIsConcatenationStitch(bool value) { myIsConcatenationStitch = value; }
    void setMyIsConnectingStitch(bool value) { myIsConnectingStitch = value; }
    void setMyIsStitchInStitch(bool value) { myIsStitchInStitch = value; }
    void setMyIsHiddenSegment(bool value) { myIsHiddenSegment = value; }
    void setMyHasMoreSplitParts(bool value) { myHasMoreSplitParts = value; }
    void setMyIsSecuringStitch(bool value) { myIsSecuringStitch = value; }
    void setMyIsNullStitch(bool value) { myIsNullStitch = value; }

    std::int32_t getType() const { return myType; }
    double getMyAbsoluteX() const { return myAbsoluteX; }
    double getMyAbsoluteXStroke() const { return myAbsoluteXStroke; }
    double getMyAngle() const { return myAngle; }
    double getMyEndAngle() const { return myEndAngle; }
    float getMyBalanceX() const { return myBalanceX; }
    float getMyBalanceY() const { return myBalanceY; }
    std::int32_t getMyBreakAtEnd() const { return myBreakAtEnd; }
    std::int32_t getMyActionIndex() const { return myActionIndex; }
    float getMyDistortionX() const { return myDistortionX; }
    float getMyDistortionY() const { return myDistortionY; }
    double getMyFFX() const { return myFFX; }
    double getMyFFY() const { return myFFY; }
    bool getMyIsFading() const { return myIsFading; }
    bool getMyIsPatternStart() const { return myIsPatternStart; }
    bool getMyIsConcatenationStitch() const { return myIsConcatenationStitch; }
    bool getMyIsConnectingStitch() const { return myIsConnectingStitch; }
    bool getMyIsStitchInStitch() const { return myIsStitchInStitch; }
    bool getMyIsHiddenSegment() const { return myIsHiddenSegment; }
    bool getMyHasMoreSplitParts() const { return myHasMoreSplitParts; }
    bool getMyIsSecuringStitch() const { return myIsSecuringStitch; }
    bool getMyIsNullStitch() const { return myIsNullStitch; }
    double getMyMinAbsoluteX() const { return myMinAbsoluteX; }
    double getMyMaxAbsoluteX() const { return myMaxAbsoluteX; }
    float getMyThreadTension() const { return myThreadTension; }
    std::uint32_t getReferenceCount() const { return myReferenceCount; }

    // Commands alive in the process (made and not yet given back).
    static std::int32_t getLiveCount() { return s_liveCount.load(std::memory_order_relaxed); }

private:
    friend class RcCommandPtr;

    CCommand();

    // Asserts instead of overflowing.
    void takeReference();
    // The last reference gives the command back to its pool. A null command
    // or one without references asserts.
    static void dropReference(CCommand* command);

    double clampAbsoluteX(double value) const;

    std::unique_ptr<PARI::CRwParamSet> myParameterSet;
    std::int32_t myType{0};
    double myAbsoluteX{0.0};
    double myAbsoluteXStroke{0.0};
    double myAngle{0.0};
    double myEndAngle{0.0};
    float myBalanceX{0.0F};
    float myBalanceY{0.0F};
    std::int32_t myBreakAtEnd{0};
    std::int32_t myActionIndex{-1};
    float myDistortionX{0.0F};
    float myDistortionY{0.0F};
    double myFFX{0.0};
    double myFFY{0.0};
    bool myIsFading{false};
    bool myIsPatternStart{false};
    bool myIsConcatenationStitch{false};
    bool myIsConnectingStitch{false};
    bool myIsStitchInStitch{false};
    bool myIsHiddenSegment{false};
    bool myHasMoreSplitParts{false};
    bool myIsSecuringStitch{false};
    bool myIsNullStitch{false};
    double myMinAbsoluteX{0.0};
    double myMaxAbsoluteX{0.0};
    float myThreadTension{-1.0F};
    std::uint32_t myReferenceCount{0};

    static std::atomic<std::int32_t> s_liveCount;
};

}  // namespace USP
