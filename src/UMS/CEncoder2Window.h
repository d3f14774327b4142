// One encoder position of the main shaft: the windows that begin or end there, told on the drive's thread when the shaft crosses it.
#pragma once

#include "UMS/UMSEventIds.h"
#include "oxf/OMEvent.h"
#include "oxf/OMReactive.h"
#include "oxf/OMState.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

namespace UMS {

class CManager2Encoder;
class CWindowEncoderManager;

// The shaft crossed an edge; made once per edge and direction and posted
// again and again (never deleted by the framework).
class evUMSEncoder final : public OMEvent {
public:
    evUMSEncoder(std::int32_t position, bool positive)
        : OMEvent(evUMSEncoderId), m_position(position), m_positive(positive)
    {
        setDeleteAfterConsume(false);
    }
    const char* getClassName() const override { return "evUMSEncoder"; }

    std::int32_t m_position{0};
    bool m_positive{true};
    std::uint64_t m_timeStamp{0};
    // Set while the event waits in the thread's queue.
    mutable std::atomic<bool> m_queued{false};
};

class CEncoder2Window;

// The one state: every crossing is handed to the attached windows.
class CEncoder2Window_Watching final : public OMState {
public:
    explicit CEncoder2Window_Watching(OMState& parent);
    bool handle(const OMEvent& event) override;
};

class CEncoder2Window final : public OMReactive {
public:
    // `thread` is the drive's thread (the framework's main thread is an
    // assertion).
    CEncoder2Window(std::uint32_t index, CWindowEncoderManager& manager, OMThread* thread);
    ~CEncoder2Window() override;

    // The first window attached arms the position at the manager, the last
    // one detached disarms it.
    void attach(CManager2Encoder* window);
    void detach(CManager2Encoder* window);
    bool isArmed() const { return m_armed; }
    std::size_t getWindowCount() const { return m_windows.size(); }
    std::uint32_t getIndex() const { return m_index; }

    // From the position's producer: stamps and posts the pre-built event of
    // the direction; a crossing whose event is still queued is dropped with
    // a Warning line.
    void post(bool positive);
    // On the drive's thread: the windows' `onEdge` when the manager is
    // synchronised.
    void crossed(const evUMSEncoder& event);

    const char* getReactiveName() const override { return "CEncoder2Window"; }

private:
    std::uint32_t m_index{0};
    CWindowEncoderManager& m_manager;
    std::vector<CManager2Encoder*> m_windows;
    std::atomic<bool> m_armed{false};
    std::unique_ptr<evUMSEncoder> m_forward;
    std::unique_ptr<evUMSEncoder> m_backward;
    CEncoder2Window_Watching m_watching;
};

}  // namespace UMS
