// The events of the key-code handler: its end and a requested key click.
#pragma once

#include "VFMI/VFMEventIds.h"
#include "MMU/PlainEvent.h"
#include "MMU/PooledClass.h"
#include "oxf/OMEvent.h"

namespace VFM {

// No component sends it; the handler's machine ends on it.
MMU_PLAIN_EVENT(VFMevTerminate, VFMI::VFMevTerminateId, 8);

// A key click for a function that fired on a press (true) or a release.
class VFMevAudioFeedback : public OMEvent {
public:
    MMU_POOLED_CLASS();

    explicit VFMevAudioFeedback(bool pressed) : OMEvent(VFMI::VFMevAudioFeedbackId), m_pressed(pressed) {}

    const char* getClassName() const override { return "VFMevAudioFeedback"; }
    bool isPressed() const { return m_pressed; }

private:
    bool m_pressed{false};
};

}  // namespace VFM
