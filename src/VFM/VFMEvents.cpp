/*
 * Supplies the pool definition for the event class that declares itself pooled.
 */
#include "VFM/VFMEvents.h"

MMU_DEFINE_POOLED_CLASS(VFM::VFMevAudioFeedback, "VFMevAudioFeedback", 32);
