// The sewing controller's ten virtual-function handlers and the nine steps that register them with its key-code handler.
#pragma once

#include "SWC/COperationAdapter.h"

#include <array>
#include <cstdint>
#include <memory>

namespace SWC {

class CSwcOperations;
class ISwcVirtualFunctionKeys;

// Each step's activation state is one program-wide flag (false at the
// start), shared by all controllers. Back-stepping, reverse sewing and
// reverse stepping share the virtual-function ids 2 and 3; the head-frame
// button mode chooses one of them.
class CSwcVirtualFunctionSteps {
public:
    enum class EStep : std::int32_t {
        ActionTemporaryImmediatelyInsertSecuringStitches,
        BackSteppingPressedReleased,
        FunctionChainFootControllerBackKick,
        FunctionChainSecuring,
        FunctionChainTemporaryBreakAtEnd,
        PatternTemporaryBreakAtEnd,
        ReverseSewingStartStop,
        ReverseSteppingPressedReleased,
        SegmentChange,
    };
    static constexpr std::int32_t kStepCount = 9;

    explicit CSwcVirtualFunctionSteps(ISwcVirtualFunctionKeys& keys);
    ~CSwcVirtualFunctionSteps();
    CSwcVirtualFunctionSteps(const CSwcVirtualFunctionSteps&) = delete;
    CSwcVirtualFunctionSteps& operator=(const CSwcVirtualFunctionSteps&) = delete;

    // The ten handlers, each bound to its in-operation of the registry.
    void createHandlers(CSwcOperations& operations);
    // Deletes the handlers of one step (they must be unregistered).
    void deleteHandlers(EStep step);
    bool hasHandlers() const;

    // False when the step is refused (a handler missing; reverse stepping
    // always). In a stitch-regulator mode activating the pattern break at
    // end registers nothing and answers true.
    bool activate(EStep step, bool activate, bool zrgMode);

    static bool isActive(EStep step);
    // Forgets every activation (tests that build several controllers).
    static void resetActivations();

private:
    void registerHandlers(EStep step);
    void unregisterHandlers(EStep step);

    ISwcVirtualFunctionKeys& m_keys;
    CSwcOperations* m_operations{nullptr};
    std::array<std::unique_ptr<COperationAdapter>, 10> m_handlers;
};

}  // namespace SWC
