// The combination starter: where sewing of the loaded combination starts again, and which patterns carry the length-control parameters.
#pragma once

#include "SWC/ASwcObject.h"

#include "PARI/CParameter.h"

#include <cstdint>
#include <memory>

class OMReactive;
class OMThread;

namespace USPI {
struct CElementAddress;
class IUniversalSewingProcessor;
}  // namespace USPI

namespace SWC {

class ISewingController;

// One instance, owned by the controller; everything runs on the component's
// thread. Its machine (ROOT > working, with history > regularSewing) only
// defers a restart until the current event was handled (`releaseRewind`).
class CSwcCombinationStarter : public ASwcObject {
public:
    CSwcCombinationStarter(ISewingController* controller, OMThread* thread);
    ~CSwcCombinationStarter() override;

    // Forwards to the processor's `setControlLinkValue`; nothing without a
    // processor or a parameter.
    virtual void setControlLinkValue(const PARI::CParameterRef& parameter, const USPI::CElementAddress* position,
                                     bool notifyObservers, bool notifyElements, bool forced, std::int32_t layer);
    virtual bool startBehavior();
    // Restarts the worker at a position at once.
    virtual void restartAt(std::int32_t pattern, std::int32_t segment, std::int32_t action, std::int32_t flag = 0);
    // The same after the current event, through the machine.
    void releaseRewind(std::int32_t pattern, std::int32_t segment, std::int32_t action);
    // 0 the combination, 1 the pattern, 2 the segment, 3 the action of the
    // actual position; any other kind does nothing.
    virtual void restartCombination(std::int32_t kind);
    void restartAtFirstPattern();
    void startAtLmsPattern();
    void startAtManualPattern();
    void startAtMmCounterPattern();
    void startAtStitchCounterPattern();
    void readLengthControlMode();
    void applyLengthControlMode();
    virtual void findLengthControlPatterns();
    void changeLengthControlMode(const PARI::CParameterRef& parameter);

    std::int32_t getStartPatternIndex() const { return m_startPattern; }
    std::int32_t getLengthControlMode() const { return m_lengthControlMode; }
    std::int32_t getLmsPatternIndex() const { return m_lmsPattern; }
    std::int32_t getManualPatternIndex() const { return m_manualPattern; }
    std::int32_t getMmCounterPatternIndex() const { return m_mmCounterPattern; }
    std::int32_t getStitchCounterPatternIndex() const { return m_stitchCounterPattern; }
    OMReactive& getMachine();

protected:
    ISewingController* m_controller;
    OMThread* m_thread;

private:
    class CMachine;

    USPI::IUniversalSewingProcessor* processor() const;
    void startAt(std::int32_t index);
    void publish(const PARI::CParameterRef& parameter);
    std::int32_t& indexOf(std::int32_t paramId);

    std::int32_t m_startPattern{-1};
    std::int32_t m_lengthControlMode{-1};
    std::int32_t m_lmsPattern{-1};
    std::int32_t m_manualPattern{-1};
    std::int32_t m_mmCounterPattern{-1};
    std::int32_t m_stitchCounterPattern{-1};
    std::unique_ptr<CMachine> m_machine;
};

}  // namespace SWC
