// The main drive's position windows on the shaft encoder ("UMS_WindowEncoderManager"): the windows by name and the encoder size.
#pragma once

#include "UMS/CManager2Encoder.h"
#include "CCVI/CMsgCCVConditionItemStateChanged.h"
#include "IOPI/IInterruptCB.h"
#include "SERI/IComplexType.h"
#include "SERI/IComplexTypeFactory.h"

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

class OMThread;

namespace IOPI {
class IDigitalInput;
class IDigitalOutput;
class IMachinePosition;
}  // namespace IOPI

namespace UMS {

class CActualPosition;
class CEncoder2Window;
class CEncoderCrossings;
class CMinTimeCB;
class CPropagatePosParam;
class CSyncLostObserver;
class CSyncObserver;
class CWindow2Msg;
class CWindowData;

// On the main drive's thread. "EncoderSize", "ReactionTimeUs" and "Windows"
// (by name: "UMS_Window2Encoder" or "UMS_Trigger2Encoder"). A window of an
// unknown class, or a name asked for that no window has, is the Error line
// "Unknown Window: <name>".
//
// The machine position reports every watched position the shaft enters: a
// forward report q is the crossing of the edge at q, a backward one that of
// the edge at q + 1 (mod N). An armed edge at p therefore watches p and
// p - 1 (watches are counted per position).
//
// The window named "ProbeWindow", when one is configured, drives the output
// "doProbe1" (when the point exists) to its in-window state, for measuring
// the reaction of the windows on the real shaft.
class CWindowEncoderManager : public SERI::IComplexType,
                              public SERI::IComplexTypeFactory,
                              public IOPI::IInterruptCB,
                              public CCVI::CMsgCCVConditionItemStateChanged::CMsgCCVConditionItemStateChangedSender {
public:
    static constexpr const char* kClassName = "UMS_WindowEncoderManager";
    static constexpr const char* kProbeOutputName = "doProbe1";
    static constexpr const char* kProbeWindowName = "ProbeWindow";
    // Condition item 51: the encoder is synchronised.
    static constexpr std::int32_t kSyncConditionItem = 51;
    using WindowMap = std::map<std::string, std::unique_ptr<CManager2Encoder>>;

    CWindowEncoderManager();
    ~CWindowEncoderManager() override;

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    std::uint16_t getObjectId() const override { return 1; }
    void setObjectId(std::uint16_t /*objectId*/) override {}
    SERI::IComplexType* create(const char* className) override;

    // Loads the configuration; an Error line when it cannot be read, a
    // size of 0 or windows of unknown classes (they are left out). Then
    // every window is bound under its name and the window queries of other
    // components (`UMSI::IWindowData`) are installed.
    bool readConfiguration();
    // After the configuration was streamed in: drops what it cannot use and
    // binds the windows.
    void takeConfiguration();

    // Takes "IO_MachinePosition", "diUmsAbDirection" and "diSpeed2" (false
    // when one is missing; the rest is set up all the same), makes the edges,
    // the synchronisation observers, the message front end, the position's
    // publisher and the position query on `thread`.
    bool initialize(OMThread* thread);
    // The edges and the keeper of their crossings on `thread`, then every
    // window is bound to them again.
    void createEdges(OMThread* thread);
    // Null before the edges exist or for a position not below N.
    CEncoder2Window* getEdge(std::uint32_t index) const;
    void enableEdgeInterrupt(std::uint32_t index);
    void disableEdgeInterrupt(std::uint32_t index);
    // +1 forward, -1 backward, 0 while the shaft stands (or without inputs).
    std::int32_t getDirection() const;
    // "diUmsAbDirection" reads forward.
    bool isDirectionInputSet() const;
    bool readPosition(std::uint32_t& position) const;
    // Every active window tests `position`; from now on edges reach the
    // windows, and a loss of the synchronisation is watched.
    void synchronize(std::uint32_t position, bool positive);
    bool isSynchronized() const { return m_synchronized; }
    // The encoder lost its synchronisation: the drive is blocked
    // ("Sync Error"), condition item 51 is not fulfilled.
    void raiseSyncError();
    // After a window's notification, `entered` being the position its edge
    // reported: keeps the largest distance the shaft has gone on meanwhile
    // and, at Info, traces and restarts it.
    void recordDeviation(std::uint32_t entered);
    // Crossings were lost: every window takes the shaft's position afresh
    // at its next edge.
    void forgetWindowStates();
    // On the drive's thread: the crossings kept so far reach their windows
    // now, so that a window that tests the shaft's position next holds no
    // crossing older than it.
    void catchUpCrossings();
    // From the machine position's producer: an armed edge's crossing is kept
    // for the drive's thread (`CEncoderCrossings`).
    void onPosition(std::int32_t position, bool forward) override;
    void onInterrupt() override;

    // Null, with the "Unknown Window" line, when no window has the name.
    CManager2Encoder* findWindow(const std::string& name);
    std::uint32_t getEncoderSize() const { return m_encoderSize; }
    std::uint32_t getReactionTimeUs() const { return m_reactionTimeUs; }
    std::int32_t getCommandedSpeed() const { return m_commandedSpeed; }
    void setCommandedSpeed(std::int32_t rpm) { m_commandedSpeed = rpm; }
    const WindowMap& getWindows() const { return m_windows; }
    // The minimal-time manager; null until it is set.
    void setMinTimeCallback(CMinTimeCB* callback) { m_minTimeCallback = callback; }
    CMinTimeCB* getMinTimeCallback() const { return m_minTimeCallback; }
    CSyncObserver* getSyncObserver() const { return m_syncObserver.get(); }
    CSyncLostObserver* getSyncLostObserver() const { return m_syncLostObserver.get(); }
    CEncoderCrossings* getCrossings() const { return m_crossings.get(); }

private:
    std::uint32_t m_encoderSize{10};
    std::uint32_t m_reactionTimeUs{2300};
    std::int32_t m_commandedSpeed{0};
    WindowMap m_windows;
    std::unique_ptr<CWindowData> m_windowData;
    std::atomic<bool> m_synchronized{false};
    CMinTimeCB* m_minTimeCallback{nullptr};
    std::int32_t m_largestDeviation{0};
    IOPI::IMachinePosition* m_machinePosition{nullptr};
    IOPI::IDigitalInput* m_directionInput{nullptr};
    IOPI::IDigitalInput* m_speedInput{nullptr};
    IOPI::IDigitalOutput* m_probe{nullptr};
    std::vector<std::unique_ptr<CEncoder2Window>> m_edges;
    std::unique_ptr<CEncoderCrossings> m_crossings;
    std::vector<std::uint16_t> m_watches;
    std::unique_ptr<CSyncObserver> m_syncObserver;
    std::unique_ptr<CSyncLostObserver> m_syncLostObserver;
    std::unique_ptr<CWindow2Msg> m_window2Msg;
    std::unique_ptr<CPropagatePosParam> m_propagatePosParam;
    std::unique_ptr<CActualPosition> m_actualPosition;
};

}  // namespace UMS
