// Keeps the index of the stitch where stitching out stopped in the EEPROM, so that an interrupted design can be resumed.
#pragma once

#include "EBY/CEbyIndexSaver.h"
#include "EBYI/CMsgEBYStitchingStarted.h"
#include "EBYI/CMsgEBYStitchingStopped.h"
#include "EBYI/CMsgEBYWriteStitchIndexToEeprom.h"

#include <cstdint>
#include <optional>

namespace EBY {

// Bound to the thread that makes it (the embroidery manager's);
// `saveOnPowerDown` is also called on the power-down observer's thread. The
// writes of a stop and of a request while stitching run on the index saver's
// thread, so that the stitch loop, which runs on the manager's thread, never
// waits for the EEPROM; the power-down's and the orderly end's writes are made
// at once.
class CEbyWriteToEeprom : public EBYI::CMsgEBYStitchingStarted::CMsgEBYStitchingStartedReceiver,
                          public EBYI::CMsgEBYStitchingStopped::CMsgEBYStitchingStoppedReceiver,
                          public EBYI::CMsgEBYWriteStitchIndexToEeprom::CMsgEBYWriteStitchIndexToEepromReceiver {
public:
    // Fixed-data word of the EEPROM image that holds the index; -1 when
    // there is nothing to resume.
    static constexpr std::int32_t kStitchIndexWord = 14;
    static constexpr std::int32_t kNothingToResume = -1;
    static constexpr std::int32_t kStopReasonEndOfDesign = 1;

    CEbyWriteToEeprom();

    // Writes `index` and reads it back; a different value read is an Error
    // line, nothing is retried.
    void writeStitchIndex(std::int32_t index);
    // The power-down's save: as on a stop with the last stop reason
    // delivered; without one, the index of the design being stitched.
    void saveOnPowerDown();
    // The orderly end's save, once the stitch loop has ended: while a run
    // has not had the stitch it reached kept, in a stitching mode, that stitch
    // ("EBY_STITCH_INDEX"). The screens take the design back as they end,
    // before the embroidery component does, so the index is taken from the
    // parameter and not from the design; the loop, finding the design gone,
    // may announce its stop before the end comes, and that stop keeps nothing.
    // Otherwise the write a stop asked for, when the saver's thread has not made
    // it yet: that thread ends with the component and drops it.
    void saveOnTermination();

    void onMsgEBYStitchingStarted(const EBYI::CMsgEBYStitchingStarted& message) override;

    void onMsgEBYStitchingStopped(const EBYI::CMsgEBYStitchingStopped& message) override;
    // While stitching: the current index, as on a stop that is not the end.
    void onMsgEBYWriteStitchIndexToEeprom(const EBYI::CMsgEBYWriteStitchIndexToEeprom& message) override;

    // The last announced system mode is one that stitches out: Embroidery
    // with sub-mode 0, or Service with sub-mode 152 or 153.
    static bool isStitchingMode();

    // Returns once the writes asked for so far are made.
    void waitUntilWritten() { m_saver.waitUntilWritten(); }

private:
    // The index to keep: -1 for a design stitched to its end, else the
    // current index; nothing without a design, with an empty one or outside
    // the stitching modes.
    static std::optional<std::int32_t> indexToSave(bool endOfDesign);

    CEbyIndexSaver m_saver;
    // A run of the stitch loop began and no stop has kept the stitch it
    // reached yet.
    bool m_reachedUnkept{false};
};

}  // namespace EBY
