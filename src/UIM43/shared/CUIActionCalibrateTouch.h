// The touch calibration dialogue: a full-screen window shows a cross at three points one after the other, the touch control takes a touch at each and then judges the calibration.
#pragma once

#include "UIM43/shared/CUIActionCalibrateTouchStates.h"

#include "UICUtil/CThingReference.h"

#include "MACI/CMsgMACEnterInitialMode.h"
#include "PARI/CMsgPARChangeParameter.h"
#include "PARI/CMsgPARSaveParameterSettings.h"
#include "PDCI/ITouchCalibrationCB.h"
#include "UICI/IUIAction.h"
#include "UICI/IUIBehavior.h"
#include "kit/PegWindow.h"
#include "oxf/OMReactive.h"

#include <cstddef>
#include <cstdint>
#include <new>

class PegMessageWindow;

namespace PDCI {
class ITouchCalibrationService;
}

namespace UICI {
class CUIParameters;
}

namespace UIM43 {

// The setup and the service areas own one each, made on the window thread
// and registered as their thing (the build step takes the area's
// reference, the end gives it back). The machine runs on the window thread
// from `attachThread` on; the touch control's callbacks only queue events.
// The last release ends the machine instead of deleting the object; the
// framework deletes it then. Without a touch control `run` does nothing.
//
// A calibration started by the setup area for run mode UICalibration
// (`setStartedByRunMode`) records a success in parameter 273 and saves the
// settings; either outcome then asks for the initial mode. A failure shows
// "Calibration failed!" first and goes on once the user closed that box. One
// that cannot start (no touch control, a refused request) asks for the
// initial mode at once, so the machine never stays in that run mode.
class CUIActionCalibrateTouch : public OMReactive,
                                public UICI::IUIAction,
                                public PDCI::ITouchCalibrationCB,
                                public UICI::IUIBehavior,
                                public PARI::CMsgPARChangeParameter::CMsgPARChangeParameterSender,
                                public PARI::CMsgPARSaveParameterSettings::CMsgPARSaveParameterSettingsSender,
                                public MACI::CMsgMACEnterInitialMode::CMsgMACEnterInitialModeSender {
public:
    static constexpr std::int32_t kPointCount = 3;
    // Distance of the crosses from the screen's edges.
    static constexpr std::int32_t kEdgeDistance = 40;
    static constexpr std::int32_t kCrossArm = 30;
    static constexpr std::int32_t kCircleRadius = 6;
    static constexpr std::int32_t kMarkOffset = 8;
    static constexpr std::int32_t kMarkSize = 22;
    static constexpr std::int32_t kKnobContrast = 1;
    static constexpr std::int32_t kKnobBrightness = 2;
    static constexpr std::int32_t kContrastId = 74;
    static constexpr std::int32_t kBrightnessId = 75;
    static constexpr float kKnobDegreesPerRange = 500.0f;
    static constexpr std::int32_t kCalibrationDoneId = 273;
    // The message window's style: OK button.
    static constexpr std::uint16_t kFailureBoxStyle = 48;
    static constexpr std::uint16_t kWindowStyle = 1;
    static constexpr const char* kFailureTitle = "Touch Calibration";
    static constexpr const char* kFailureText = "Calibration failed!";
    static constexpr const char* kNoTouchControl = "CUIActionCalibrateTouch: no TouchControl available!";

    // The full-screen window with the cross; no cross until the first point.
    class CCalibrateWindow : public PegWindow {
    public:
        explicit CCalibrateWindow(const PegRect& rect);
        void setCross(std::int32_t x, std::int32_t y);
        std::int32_t crossX() const { return m_crossX; }
        std::int32_t crossY() const { return m_crossY; }
        void draw(const PegRect& invalid) override;

    private:
        std::int32_t m_crossX{-1};
        std::int32_t m_crossY{-1};
    };

    struct SPoint {
        std::int32_t x{0};
        std::int32_t y{0};
    };

    CUIActionCalibrateTouch();
    ~CUIActionCalibrateTouch() override;

    // Both the framework and the toolkit's small objects have allocators:
    // this object comes from the heap and goes as a reactive object.
    static void* operator new(std::size_t size);
    void operator delete(CUIActionCalibrateTouch* object, std::destroying_delete_t);
    // Only for a constructor that throws.
    static void operator delete(void* block) noexcept;

    void setParameters(UICI::CUIParameters* parameters) { m_parameters = parameters; }
    void setStartedByRunMode() { m_startedByRunMode = true; }
    bool isStartedByRunMode() const { return m_startedByRunMode; }

    // The action: queues the request to calibrate.
    void run(float context) override;
    // The last release: ends the machine, which deletes the object.
    void destroySelf() override;

    void onCalibrationResult(bool ok) override;
    void onCalibrationPoint(bool ok) override;

    bool isReady() override;
    void initialize(UICI::CUIConfirmationToken* token) override;
    void deinitialize(UICI::CUIConfirmationToken* token) override;
    bool activate() override;
    void terminate() override;
    bool attachThread(OMThread* thread) override;
    void start() override {}

    const char* getReactiveName() const override { return "CUIActionCalibrateTouch"; }

    PDCI::ITouchCalibrationService* calibrationService() const { return m_service; }
    CCalibrateWindow* calibrationWindow() const { return m_window; }
    PegMessageWindow* failureBox() const { return m_failureBox; }
    SPoint point(std::int32_t n) const { return m_points[n - 1]; }

    // The states' actions.
    bool hasCalibrationService() const { return m_service != nullptr; }
    void openCalibrationWindow();
    void showPoint(std::int32_t n);
    void playKeyFeedback();
    void askForVerdict();
    void finishCalibration(bool ok);
    // A request that starts no calibration: a run mode waiting for one hears
    // of its failure now.
    void refuseCalibration();
    // Terminate: closes what a calibration under way holds and ends the machine.
    void endCalibrationMachine();

    CUIActionCalibrateTouch_initialized m_initialized;
    CUIActionCalibrateTouch_idle m_idle;
    CUIActionCalibrateTouch_calibrate m_calibrate;
    CUIActionCalibrateTouch_point m_point1;
    CUIActionCalibrateTouch_point m_point2;
    CUIActionCalibrateTouch_point m_point3;
    CUIActionCalibrateTouch_waitForConfirmation m_waitForConfirmation;

private:
    // The end of `finishCalibration`, once a failure box was closed.
    void reportToRunMode(bool ok);
    // Takes the calibration's window off the screen, when it shows.
    void closeCalibrationWindow();
    template <typename Event> void raise(std::int32_t assertionLine);

    bool m_startedByRunMode{false};
    SPoint m_points[kPointCount]{};
    UICI::CUIParameters* m_parameters{nullptr};
    PDCI::ITouchCalibrationService* m_service{nullptr};
    // Owned by the kit's tree while it hangs there.
    CCalibrateWindow* m_window{nullptr};
    PegMessageWindow* m_failureBox{nullptr};
    UICUtil::CThingReference m_reference;
};

}  // namespace UIM43
