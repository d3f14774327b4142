// The emulated main-shaft encoder "IO_MachinePosition": reports the watched positions the shaft passes, along the shorter arc.
#pragma once

#include "IOPI/IMachinePosition.h"
#include "PFE/CEmulatedPoints.h"

#include <atomic>
#include <cstdint>
#include <mutex>
#include <vector>

namespace PFE {

// "MachinePositionInputPoint": the value of "Value" is the position, 0 to
// "RangeMax" ("RangeMin" 0). A value outside the circle is reduced modulo
// RangeMax + 1. Every propagated change walks from the current position to
// the new one along the shorter arc (half a turn keeps its sign) and tells
// the position callback each watched position it enters, the target
// included, the start not, after the position reads it. Callbacks run
// inside the propagation.
class CMachinePositionInputPoint : public COutputExpression, public IOPI::IMachinePosition {
public:
    static constexpr const char* kPointId = "IO_MachinePosition";

    CMachinePositionInputPoint();
    const char* getClassName() const override { return "MachinePositionInputPoint"; }
    using SERI::IComplexType::read;

    bool read(std::int32_t& position) override;
    bool isValid(bool& valid) override;
    // Asserts (and ignores) a position outside the range.
    void watchPosition(std::int32_t position) override;
    void setPositionCB(IOPI::IInterruptCB* callback) override;
    bool reportPosition(IOPI::IInterruptCB* callback) override;
    void setCallbackThread(OMThread* /*thread*/) override {}
    // Asserts (and ignores) a position outside the range.
    void unwatchPosition(std::int32_t position) override;

    void initialize() override;
    void onValueChanged(double value) override;
    void registerIOPoints() override;

    std::uint32_t getRangeMax() const { return m_point.RangeMax; }
    std::uint32_t getRangeMin() const { return m_point.RangeMin; }

protected:
    void resolve() override;

private:
    std::uint32_t onCircle(double value) const;
    bool inRange(std::int32_t position) const;
    void mark(std::int32_t position, bool watched);

    // Changed on the users' threads and read by the propagation, both
    // under the watch lock.
    std::mutex m_watchLock;
    std::vector<bool> m_watched;
    bool m_initialized{false};
    // Moved under the network lock, a step at a time under the watch lock;
    // `read` answers it on the threads of the point's users, which take
    // neither.
    std::atomic<std::uint32_t> m_position{0};
    CNumericIOPoint m_point;
    // Changed under the network lock, read by the propagation.
    IOPI::IInterruptCB* m_callback{nullptr};
};

}  // namespace PFE
