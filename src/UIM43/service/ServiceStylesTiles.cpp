// The service window's style functions of its sensor tiles, state icons and plain pictures: one row table per function, read by `servicestyle::apply`.
#include "UIM43/service/ServiceStyles.h"

#include "UIM43/service/ServiceStyleRows.h"

namespace UIM43 {

namespace servicestyle {
namespace {

// Gives each sensor tile, state icon and plain picture one constant row and one public function,
// which passes the caller's widget together with its row to `servicestyle::apply`. The functions
// decide nothing themselves, so a change of look means editing a row and not a function body.
// `tileStyles` lists the same functions beside their names, so that they can also be reached
// through a string. Nothing here can be modified at run time, and the functions may be called in
// any order. A new element needs its row, its function and its list entry.
constexpr SMember kStyleTile3eLowerSwivel{2, "e", "SENSOR_LOWER_SWIVEL", nullptr, {}};
constexpr SMember kStyleTile3gBobbinWinder{2, "g", "BOBBIN", nullptr, {}};
constexpr SMember kStyleTile3aThreader{2, "a", "THREAD_PRELOAD_SENSOR", nullptr, {}};
constexpr SMember kStyleTile3lBobbinCaseCover{2, "l", "HOOKSWING", nullptr, {}};
constexpr SMember kStyleTile3jHookSwing{2, "j", "HOOK", nullptr, {}};
// Shares the letter "e" with the lower swivel tile, so the letter does not identify a row. The two
// differ only in the third value, "UPPERFEED" against "SENSOR_LOWER_SWIVEL". The same holds for
// the two "c" rows of group 3, "BOBBIN" and "THREADTENSION".
constexpr SMember kStyleTile3eDualFeed{2, "e", "UPPERFEED", nullptr, {}};
constexpr SMember kStyleTile6iTestThreader{2, "i", "AUTOEINF", nullptr, {}};
// The third value does not follow the constant's name. "HOOKSWING" stands here and in the 3l
// bobbin case cover row, while the 3j hook swing row holds "HOOK". Look up the string itself
// before changing one, because two rows may depend on it.
constexpr SMember kStyleTile6kTestHookSwing{2, "k", "HOOKSWING", nullptr, {}};
// A row keeps the letter but not the digit of its tile: 1g, 3g and 6g each store just "g". The
// digit is found only in the constant and function names, so it cannot be recovered from the row
// at run time.
constexpr SMember kStyleTile1gCustomerSettings{2, "g", "AS1-G", nullptr, {}};
constexpr SMember kStyleTile2hLight{2, "h", "LIGHT", nullptr, {}};
constexpr SMember kStyleTile6oMagneticEncoder{2, "o", "MAGNETIC_ENCODER", nullptr, {}};
constexpr SMember kStyleTile6mStartStopUnit{2, "m", "SRC_4J", nullptr, {}};
constexpr SMember kStyleTile2aDisplay{2, "a", "AS2-A", nullptr, {}};
constexpr SMember kStyleTile2bDisplay{2, "b", "AS2-B", nullptr, {}};
constexpr SMember kStyleTile4cStartStopUnit{2, "c", "SRC_3D", nullptr, {}};
constexpr SMember kStyleTile4aSignals{2, "a", "SRC_3B", nullptr, {}};
constexpr SMember kStyleTile4iSpeaker{2, "i", "AUDIO_ON", nullptr, {}};
constexpr SMember kStyleTile4dFootControl{2, "d", "AS3-D", nullptr, {}};
constexpr SMember kStyleTile3cLowerBobbin{2, "c", "BOBBIN", nullptr, {}};
// The third value cannot be worked out from the tile's own code. Tile 4f holds "AS4-H" and tile 6e
// holds "AS4-J", whereas tile 1g happens to hold "AS1-G". Copy such strings exactly and do not
// build them from the name.
constexpr SMember kStyleTile4fUpperThread{2, "f", "AS4-H", nullptr, {}};
constexpr SMember kStyleTile6eThreadCutter{2, "e", "AS4-J", nullptr, {}};
constexpr SMember kStyleTile6lCalibrateStartStop{2, "l", "SRC_4I", nullptr, {}};
constexpr SMember kStyleTile6bBalance{2, "b", "AS5-B", nullptr, {}};
constexpr SMember kStyleTile6fResetTensions{2, "f", "AS5-E", nullptr, {}};
constexpr SMember kStyleTile6gResetSettings{2, "g", "VXK_RESET_SETTINGS", nullptr, {}};
constexpr SMember kStyleTile3cLightBarrier{2, "c", "THREADTENSION", nullptr, {}};
constexpr SMember kStyleTile3hKneeLever{2, "h", "KLV", nullptr, {}};
constexpr SMember kStyleTile3bOverliftFoot{2, "b", "FOOTPRESS", nullptr, {}};
constexpr SMember kStyleTile2fKeyboardLights{2, "f", "SRC_3C", nullptr, {}};
// The indicator rows fill the members differently from the tiles: a full label comes second, and
// the third and fourth values are the pair "OFF" and "ON". Values are matched by position, so
// swapping the two strings would still compile and would exchange them for this indicator. All
// five indicators use the same pair in the same order.
constexpr SMember kStyleIndicatorDualFeedDetection{12, "Dual Feed Detection", "OFF", "ON", {}};
constexpr SMember kStyleIndicatorSignalA{12, "Signal A", "OFF", "ON", {}};
constexpr SMember kStyleIndicatorSignalB{12, "Signal B", "OFF", "ON", {}};
constexpr SMember kStyleIndicatorSignalC{12, "Signal C", "OFF", "ON", {}};
constexpr SMember kStyleIndicatorUpperThreadDetection{12, "Upper Thread Detection", "OFF", "ON", {}};
// Picture rows have no text, so their second value is null and only the third is filled. The null
// has to stay as a placeholder: without it "BOBBIN" would move into the position where tiles carry
// their letter. The string is the one that the 3g and 3c lower bobbin tiles use too.
constexpr SMember kStylePictureBobbin{14, nullptr, "BOBBIN", nullptr, {}};
constexpr SMember kStylePicturePopupPanel{14, nullptr, "PANELPOPUPANIMATION", nullptr, {}};
constexpr SMember kStylePictureInfoAS1I{14, nullptr, "AS1-I", nullptr, {}};

}  // namespace
}  // namespace servicestyle

// Stands outside the unnamed namespace, so other translation units can link to it, while its row
// stays private to this one. The row must therefore be written with the `servicestyle::`
// qualifier. The widget pointer is handed on without a check here, which leaves a null widget to
// `apply`.
void styleTile3eLowerSwivel(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleTile3eLowerSwivel);
}

void styleTile3gBobbinWinder(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleTile3gBobbinWinder);
}

void styleTile3aThreader(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleTile3aThreader);
}

void styleTile3lBobbinCaseCover(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleTile3lBobbinCaseCover);
}

void styleTile3jHookSwing(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleTile3jHookSwing);
}

void styleTile3eDualFeed(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleTile3eDualFeed);
}

void styleTile6iTestThreader(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleTile6iTestThreader);
}

void styleTile6kTestHookSwing(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleTile6kTestHookSwing);
}

void styleTile1gCustomerSettings(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleTile1gCustomerSettings);
}

void styleTile2hLight(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleTile2hLight);
}

void styleTile6oMagneticEncoder(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleTile6oMagneticEncoder);
}

void styleTile6mStartStopUnit(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleTile6mStartStopUnit);
}

void styleTile2aDisplay(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleTile2aDisplay);
}

void styleTile2bDisplay(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleTile2bDisplay);
}

void styleTile4cStartStopUnit(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleTile4cStartStopUnit);
}

void styleTile4aSignals(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleTile4aSignals);
}

void styleTile4iSpeaker(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleTile4iSpeaker);
}

void styleTile4dFootControl(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleTile4dFootControl);
}

// Tile 3c exists twice, here and as `styleTile3cLightBarrier`. Both have the same signature and
// store the same letter, so calling the wrong one compiles and shows up only in the third value of
// the row.
void styleTile3cLowerBobbin(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleTile3cLowerBobbin);
}

void styleTile4fUpperThread(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleTile4fUpperThread);
}

void styleTile6eThreadCutter(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleTile6eThreadCutter);
}

void styleTile6lCalibrateStartStop(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleTile6lCalibrateStartStop);
}

void styleTile6bBalance(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleTile6bBalance);
}

void styleTile6fResetTensions(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleTile6fResetTensions);
}

void styleTile6gResetSettings(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleTile6gResetSettings);
}

void styleTile3cLightBarrier(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleTile3cLightBarrier);
}

void styleTile3hKneeLever(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleTile3hKneeLever);
}

void styleTile3bOverliftFoot(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleTile3bOverliftFoot);
}

void styleTile2fKeyboardLights(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleTile2fKeyboardLights);
}

// Takes no state argument: the row carries both "OFF" and "ON", and choosing between them is not
// done in this function.
void styleIndicatorDualFeedDetection(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleIndicatorDualFeedDetection);
}

void styleIndicatorSignalA(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleIndicatorSignalA);
}

void styleIndicatorSignalB(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleIndicatorSignalB);
}

void styleIndicatorSignalC(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleIndicatorSignalC);
}

void styleIndicatorUpperThreadDetection(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleIndicatorUpperThreadDetection);
}

void stylePictureBobbin(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStylePictureBobbin);
}

void stylePicturePopupPanel(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStylePicturePopupPanel);
}

void stylePictureInfoAS1I(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStylePictureInfoAS1I);
}

namespace servicestyle {

// Returns a read-only view of one shared array, so repeated calls yield the same entries in the
// same order, and a caller has nothing to free.
std::span<const SEntry> tileStyles()
{
    // `static` is essential, because the returned span only points at the entries; an ordinary
    // local array would be gone once the function returned. Each string repeats the function's
    // identifier by hand, and the compiler does not compare the two. After a rename, change both
    // halves, or the old string will go on leading to the renamed function.
    static constexpr SEntry kEntries[] = {
        {"styleTile3eLowerSwivel", &styleTile3eLowerSwivel},
        {"styleTile3gBobbinWinder", &styleTile3gBobbinWinder},
        {"styleTile3aThreader", &styleTile3aThreader},
        {"styleTile3lBobbinCaseCover", &styleTile3lBobbinCaseCover},
        {"styleTile3jHookSwing", &styleTile3jHookSwing},
        {"styleTile3eDualFeed", &styleTile3eDualFeed},
        {"styleTile6iTestThreader", &styleTile6iTestThreader},
        {"styleTile6kTestHookSwing", &styleTile6kTestHookSwing},
        {"styleTile1gCustomerSettings", &styleTile1gCustomerSettings},
        {"styleTile2hLight", &styleTile2hLight},
        {"styleTile6oMagneticEncoder", &styleTile6oMagneticEncoder},
        {"styleTile6mStartStopUnit", &styleTile6mStartStopUnit},
        {"styleTile2aDisplay", &styleTile2aDisplay},
        {"styleTile2bDisplay", &styleTile2bDisplay},
        {"styleTile4cStartStopUnit", &styleTile4cStartStopUnit},
        {"styleTile4aSignals", &styleTile4aSignals},
        {"styleTile4iSpeaker", &styleTile4iSpeaker},
        {"styleTile4dFootControl", &styleTile4dFootControl},
        {"styleTile3cLowerBobbin", &styleTile3cLowerBobbin},
        {"styleTile4fUpperThread", &styleTile4fUpperThread},
        {"styleTile6eThreadCutter", &styleTile6eThreadCutter},
        {"styleTile6lCalibrateStartStop", &styleTile6lCalibrateStartStop},
        {"styleTile6bBalance", &styleTile6bBalance},
        {"styleTile6fResetTensions", &styleTile6fResetTensions},
        {"styleTile6gResetSettings", &styleTile6gResetSettings},
        {"styleTile3cLightBarrier", &styleTile3cLightBarrier},
        {"styleTile3hKneeLever", &styleTile3hKneeLever},
        {"styleTile3bOverliftFoot", &styleTile3bOverliftFoot},
        {"styleTile2fKeyboardLights", &styleTile2fKeyboardLights},
        {"styleIndicatorDualFeedDetection", &styleIndicatorDualFeedDetection},
        {"styleIndicatorSignalA", &styleIndicatorSignalA},
        {"styleIndicatorSignalB", &styleIndicatorSignalB},
        {"styleIndicatorSignalC", &styleIndicatorSignalC},
        {"styleIndicatorUpperThreadDetection", &styleIndicatorUpperThreadDetection},
        {"stylePictureBobbin", &stylePictureBobbin},
        {"stylePicturePopupPanel", &stylePicturePopupPanel},
        {"stylePictureInfoAS1I", &stylePictureInfoAS1I},
    };
    // The span takes its length from the array, 37 entries at present, so an added line is
    // included without a count to update.
    return kEntries;
}

}  // namespace servicestyle

}  // namespace UIM43
