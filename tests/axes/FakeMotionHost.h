// A stand-in for the sewing controller and its processor as the sewing motion sees them: commands handed out from a list, parameters from two maps, and every call that matters noted as a line.
#pragma once

#include "SWC/ISwcMotionHost.h"

#include "PARI/CParameter.h"
#include "PARI/CVariant.h"
#include "USP/CUspDualLayeredCommand.h"

#include <cstdint>
#include <cstdio>
#include <deque>
#include <map>
#include <string>
#include <vector>

namespace motiontest {

// The two feeds change places on the way: this helper takes feedX before feedY, but create() takes
// feedY first. makeCommand(1, 2.0, 3.0, 4.0) therefore calls create(1, 2.0, 0.0, 4.0, 3.0, 0.0,
// false).
inline USPI::RcUspDualLayeredCommandPtr makeCommand(std::int32_t type, double x, double feedX, double feedY,
                                                    double xDifference = 0.0)
{
    return USP::CUspDualLayeredCommand::create(type, x, xDifference, feedY, feedX, 0.0, false);
}

// The argument's type selects the CVariant constructor, hence one helper for each value type. The
// id is cut to 16 bits, so ids must stay within 0..65535; 65537 would become 1.
inline PARI::CParameterRef floatParameter(std::int32_t id, float value)
{
    return PARI::CParameterRef(new PARI::CParameter(static_cast<std::uint16_t>(id), new PARI::CVariant(value)));
}

inline PARI::CParameterRef longParameter(std::int32_t id, std::int32_t value)
{
    return PARI::CParameterRef(new PARI::CParameter(static_cast<std::uint16_t>(id), new PARI::CVariant(value)));
}

inline PARI::CParameterRef boolParameter(std::int32_t id, bool value)
{
    return PARI::CParameterRef(new PARI::CParameter(static_cast<std::uint16_t>(id), new PARI::CVariant(value)));
}

inline PARI::CParameterRef listParameter(std::int32_t id, const std::vector<double>& values)
{
    // The explicit DoubleVector selects the list form of the variant and copies the values, so the
    // caller's vector may go away afterwards.
    return PARI::CParameterRef(
        new PARI::CParameter(static_cast<std::uint16_t>(id), new PARI::CVariant(PARI::CVariant::DoubleVector(values))));
}

// Six significant digits without trailing zeros: 2.0 gives "2", 0.1F widened to double gives
// "0.1", and 1234567 gives "1.23457e+06". Expected lines in tests must be written in this form.
inline std::string number(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

// The test sets the public fields, lets the motion run against them and then compares the lines
// from take(). There is no lock, so the test and the motion must not use one object from two
// threads at the same time.
class CFakeMotionHost : public SWC::ISwcMotionHost {
public:
    bool hasProcessor() override { return true; }
    bool isSupplyStopped() override { return supplyStopped; }
    void getNextUspDualLayeredCommand(USPI::RcUspDualLayeredCommandPtr& command,
                                      const USPI::RcUspDualLayeredCommandPtr& /*previous*/) override
    {
        // Cleared first, so the caller gets a null command when the list is empty and no repeat
        // command is set. Such a fetch is counted too.
        command.reset();
        ++fetches;
        if (!commands.empty()) {
            command = commands.front();
            commands.pop_front();
        } else if (repeat) {
            // A fresh copy for each fetch keeps changes made by the motion out of the template.
            command = repeat->clone();
            // Set explicitly, so the copy carries the flag whatever clone() takes over.
            command->setIsStitchInStitch(repeat->getIsStitchInStitch());
        }
        // Lets a test cross a segment border with a fetch: with segment 0 and segmentAfterFetch 1,
        // the indices report segment 0 before the first fetch and 1 after it. A test that sets
        // segment to another value must set segmentAfterFetch as well, or the fetch puts it back
        // to 0.
        segment = segmentAfterFetch;
    }
    void getCurrentElementIndices(std::int32_t& p, std::int32_t& s, std::int32_t& a) override
    {
        p = pattern;
        s = segment;
        a = action;
    }
    // The first count is fixed at 0; a test can choose just the other two.
    void getEndCounts(std::int32_t& x, std::int32_t& y, std::int32_t& z) override
    {
        x = 0;
        y = endY;
        z = endZ;
    }
    void reportStitchLength(float length, std::int32_t p, std::int32_t s) override
    {
        // A length of 2.5 in pattern 0, segment 1 is noted as "length 2.5 at 0,1".
        note("length " + number(static_cast<double>(length)) + " at " + std::to_string(p) + "," + std::to_string(s));
    }
    void processRotatedStitch(USPI::RcUspDualLayeredCommandPtr& /*command*/) override { note("rotated"); }
    // Leaves both layer commands as the caller passed them in.
    void getNextSeparatedCommands(USPI::RcUspDualLayeredCommandPtr& /*absoluteLayer*/,
                                  USPI::RcUspDualLayeredCommandPtr& /*relativeLayer*/, bool /*relative*/,
                                  const USPI::RcUspDualLayeredCommandPtr& /*previous*/, std::int32_t /*value*/,
                                  bool /*relativeRegion*/) override
    {
    }
    std::int32_t convertLayer(USPI::RcUspDualLayeredCommandPtr& /*command*/) override { return 0; }
    void alternateLayer(USPI::RcUspDualLayeredCommandPtr& /*command*/) override {}
    bool hasCombination() override { return false; }
    // The element indices are ignored, so one entry in the map answers for every element. An id
    // without an entry gives an empty reference.
    PARI::CParameterRef getElementParameter(std::int32_t paramId, std::int32_t /*p*/, std::int32_t /*s*/,
                                            std::int32_t /*a*/) override
    {
        const auto found = element.find(paramId);
        return found != element.end() ? found->second : PARI::CParameterRef();
    }
    // Notes the write but does not change the element map, so a later getElementParameter() still
    // returns the old value. Id 5 with value 1.5 on layer 0, forced, gives "write 5 1.5 layer 0
    // forced"; the two notify flags leave no trace. The parameter and its value must not be null.
    bool setElementParameter(const PARI::CParameterRef& parameter, bool /*notifyObservers*/, bool /*notifyElements*/,
                             bool forced, std::int32_t layer) override
    {
        note("write " + std::to_string(parameter->getId()) + " " + number(parameter->getValue()->getDouble()) +
             " layer " + std::to_string(layer) + (forced ? " forced" : ""));
        return true;
    }
    // Reads a map of its own, so the same id may have different values here and in
    // getElementParameter().
    PARI::CParameterRef getStoreParameter(std::int32_t paramId) override
    {
        const auto found = store.find(paramId);
        return found != store.end() ? found->second : PARI::CParameterRef();
    }
    bool isNeedleBarClutchChangePending() override { return false; }
    bool isFreeFeed() override { return false; }
    bool isProcessorReady() override { return true; }
    void insertSecuringStitches(const USPI::RcUspDualLayeredCommandPtr& /*first*/,
                                const USPI::RcUspDualLayeredCommandPtr& /*second*/,
                                const PARI::CParameterRef& /*securing*/) override
    {
        note("securing");
    }
    void reloadCommand(const USPI::RcUspDualLayeredCommandPtr& /*command*/) override { note("reload"); }
    void handOverPendingCommand(const USPI::RcUspDualLayeredCommandPtr& previous,
                                const USPI::RcUspDualLayeredCommandPtr& /*current*/, std::int32_t value) override
    {
        // Reads the previous command, which must not be null; the current one is not looked at. A
        // position of 1.5 with value 2 gives "pending reference 1.5 2".
        note("pending reference " + number(previous->getAdjustedNeedlePositionX()) + " " + std::to_string(value));
    }
    void releaseDedicatedTieUpStitches(std::int32_t count,
                                       const USPI::RcUspDualLayeredCommandPtr& /*previous*/) override
    {
        note("tie-up " + std::to_string(count));
    }
    void acknowledgeState(std::int32_t /*value*/) override {}
    std::int32_t queryState() override { return 0; }
    bool queryFlag() override { return false; }
    std::int32_t queryValue() override { return 0; }
    // Returns false without writing x or y, so the caller's variables keep their earlier contents.
    bool getStartCoordinates(double& /*x*/, double& /*y*/) override { return false; }
    void prepareStart() override {}
    void restartSegment(std::int32_t /*segment*/, bool /*flag*/) override {}
    void setBackSteppingHistorySize(std::uint16_t /*size*/) override {}
    void takeOverParameterSet() override {}

    // Null unless the test sets it. The object is not owned and must outlive its use by the
    // motion.
    const SWC::CSwcConfiguration* getConfiguration() override { return configuration; }
    void setTestPin1(bool value) override { pin1 = value; }
    void setTestPin2(bool value) override { pin2 = value; }
    void notifyEnterAbsoluteCoordsActive() override { note("absolute active"); }
    void setTieUpStitchesObservation(bool observe) override
    {
        note(std::string("tie-up observation ") + (observe ? "1" : "0"));
    }
    void handleCommandBreak(const USPI::RcUspDualLayeredCommandPtr& /*command*/, bool /*suppress*/) override {}
    bool isOrientationRotated(double /*tolerance*/) override { return false; }
    // Counted instead of noted, so a violation does not disturb a comparison of the lines.
    void notifyRangeViolation(std::int32_t /*value*/) override { ++rangeViolations; }
    void notifyNoCommand(std::int32_t /*value*/) override { note("no command"); }
    void setLastStitchFeedY(double /*feedY*/) override {}
    bool isMachineRunning() override { return running; }
    bool isStitchUpdateAllowed() override { return true; }
    void setControllerParameter(const PARI::CParameterRef& parameter) override
    {
        // Just a line again: the value does not reach the store map.
        note("controller " + std::to_string(parameter->getId()) + " " + number(parameter->getValue()->getDouble()));
    }
    float getPresserFootPressureValue() override { return 0.5F; }
    float getNeedleSwingStep() override { return 0.1F; }
    void notifyTieUpStitches(bool /*value*/) override {}
    void updateCurrentStitch(std::int32_t /*stitch*/, bool /*immediately*/) override {}
    // Remembered and reported back by isNeedleBarRangeCorrected(), so the motion sees its own
    // earlier decision.
    void setNeedleBarRangeCorrected(bool value) override { rangeCorrected = value; }
    bool isNeedleBarRangeCorrected() override { return rangeCorrected; }
    void forceNotification() override {}
    bool isNeedleBarClutchInvolved() override { return false; }
    void applyNeedleBarClutch(bool /*value*/) override {}
    void requestNeedleBarClutchUpdate(std::int32_t /*value*/) override {}
    bool isStepStitchRecognized() override { return false; }
    void forwardAxisValue(const PARI::CParameterRef& parameter) override
    {
        // Notes the id without the value, unlike the element and controller writes.
        note("forward " + std::to_string(parameter->getId()));
    }
    void setDirection(const PARI::CParameterRef& parameter) override
    {
        note("direction " + number(parameter->getValue()->getDouble()));
    }
    std::string getCombinationInfo() override { return "P0 S0 A0"; }
    std::string getTitle() override { return "test"; }

    void note(const std::string& line) { lines.push_back(line); }
    // Empties the list, so each call returns the lines noted since the previous one.
    std::vector<std::string> take()
    {
        std::vector<std::string> taken;
        taken.swap(lines);
        return taken;
    }

    // Handed out from the front, in the order the test appended them.
    std::deque<USPI::RcUspDualLayeredCommandPtr> commands;
    // Handed out, as a copy, once the list is empty.
    USPI::RcUspDualLayeredCommandPtr repeat;
    std::map<std::int32_t, PARI::CParameterRef> element;
    std::map<std::int32_t, PARI::CParameterRef> store;
    const SWC::CSwcConfiguration* configuration{nullptr};
    std::vector<std::string> lines;
    // Includes the fetches that were answered with a repeat copy or with null.
    std::int32_t fetches{0};
    std::int32_t rangeViolations{0};
    std::int32_t pattern{0};
    std::int32_t segment{0};
    std::int32_t segmentAfterFetch{0};
    std::int32_t action{0};
    std::int32_t endY{0};
    std::int32_t endZ{0};
    bool supplyStopped{false};
    bool running{false};
    bool pin2{false};
    bool rangeCorrected{false};
    bool pin1{false};
};

}  // namespace motiontest
