// The thread-tension calibration chart of the service screen: the factory and service calibration curves as tracks and the current thread tension as a line, drawn into a panel.
#pragma once

#include "UICUtil/CThingReference.h"

#include "PARI/CMsgPARParameterChanged.h"
#include "TTAI/CMsgTTAStepperStateChanged.h"
#include "UICI/IUIThing.h"
#include "UIF/CUIFColor.h"
#include "UIF/CUIFPresentationModel.h"
#include "UIF/CUIFValueModel.h"
#include "UIF/IUIFBitmapProvider.h"

#include <cstdint>
#include <string>
#include <vector>

namespace UIF {
class CUIFSimpleTextProvider;
}

namespace UICSrc {

// Made on the window thread; its receivers listen there. The content is
// built the first time a widget draws it; the value model's items are the
// tracks, and setting the value x switches track x on or off.
class CUICSrcModelTTACalibration : public UICI::IUIThing, public UIF::CUIFValueModel {
public:
    static constexpr std::int32_t kFactoryTrackId = 627;
    static constexpr std::int32_t kServiceTrackId = 628;
    static constexpr std::int32_t kThreadTensionId = 300;
    static constexpr std::int32_t kMargin = 15;
    static constexpr std::int32_t kTopRoom = 30;
    static constexpr std::int32_t kLabelInset = 4;

    // One curve: a vector parameter drawn over the chart's width.
    class CTrack : public UIF::CUIFDefaultPresentationModel,
                   public PARI::CMsgPARParameterChanged::CMsgPARParameterChangedReceiver {
    public:
        CTrack(CUICSrcModelTTACalibration* owner, std::int32_t id, UIF::CUIFColor colour);
        ~CTrack() override;

        void onMsgPARParameterChanged(const PARI::CMsgPARParameterChanged& message) override;
        UIF::IUIFTextProvider* textProvider() override;
        bool isSelected() override { return m_enabled; }
        // Switches the track and its listening on or off.
        void setTrackEnabled(bool enabled);
        bool trackEnabled() const { return m_enabled; }
        void forgetOwner() { m_owner = nullptr; }
        std::int32_t id() const { return m_id; }
        const std::string& name() const { return m_name; }
        UIF::CUIFColor colour() const { return m_colour; }
        // The parameter's current values (empty when it has none).
        std::vector<double> values() const;

    private:
        CUICSrcModelTTACalibration* m_owner;
        std::int32_t m_id;
        std::string m_name;
        UIF::CUIFColor m_colour;
        bool m_enabled{true};
        UIF::CUIFSimpleTextProvider* m_textProvider{nullptr};
    };

    // The current thread tension as a vertical line, with the tension
    // stepper's state as its position text.
    class CLine : public UIF::CUIFDefaultPresentationModel,
                  public PARI::CMsgPARParameterChanged::CMsgPARParameterChangedReceiver,
                  public TTAI::CMsgTTAStepperStateChanged::CMsgTTAStepperStateChangedReceiver {
    public:
        CLine(CUICSrcModelTTACalibration* owner, std::int32_t id, UIF::CUIFColor colour);
        ~CLine() override;

        void onMsgPARParameterChanged(const PARI::CMsgPARParameterChanged& message) override;
        void onMsgTTAStepperStateChanged(const TTAI::CMsgTTAStepperStateChanged& message) override;
        UIF::IUIFTextProvider* textProvider() override;
        bool isSelected() override { return m_enabled; }
        bool lineEnabled() const { return m_enabled; }
        void forgetOwner() { m_owner = nullptr; }
        const std::string& name() const { return m_name; }
        UIF::CUIFColor colour() const { return m_colour; }
        const std::string& positionText() const { return m_positionText; }
        // False when the parameter has no value.
        bool value(double& value) const;

    private:
        CUICSrcModelTTACalibration* m_owner;
        std::int32_t m_id;
        std::string m_name;
        UIF::CUIFColor m_colour;
        bool m_enabled{true};
        std::string m_positionText;
        UIF::CUIFSimpleTextProvider* m_textProvider{nullptr};
    };

    // Draws the chart into a panel (widget kind 0); nothing for another widget.
    class CDrawer : public UIF::IUIFBitmapProvider {
    public:
        explicit CDrawer(CUICSrcModelTTACalibration* owner) : m_owner(owner) {}
        const PegBitmap* bitmap() override { return nullptr; }
        void drawWithoutBitmap(PegThing* widget) override;
        void forgetOwner() { m_owner = nullptr; }

    private:
        CUICSrcModelTTACalibration* m_owner;
    };

    CUICSrcModelTTACalibration() = default;
    ~CUICSrcModelTTACalibration() override;

    bool isReady() override;
    void terminate() override;

    // The first call builds the tracks and the line.
    void setAuxiliaryState(UIF::CUIFWidget* widget) override;
    UIF::IUIFBitmapProvider* bitmapProvider() override;
    float value() override { return 0.0f; }
    float maximum() override { return static_cast<float>(m_tracks.size()) - 1.0f; }
    float minimum() override { return 0.0f; }
    float defaultValue() override { return 0.0f; }
    UIF::CUIFPresentationModel* itemModel(float index) override;
    // Switches the track at `value` (truncated) on or off.
    void setValue(float value) override;

    // Builds the content once; answers whether it is built.
    bool buildContent();
    bool isBuilt() const { return m_built; }
    std::size_t trackCount() const { return m_tracks.size(); }
    CTrack* track(std::size_t index) const { return index < m_tracks.size() ? m_tracks[index] : nullptr; }
    CLine* line() const { return m_line; }
    // Draws into `rect` (left, top, right, bottom) on the kit's screen.
    void drawChart(const PegRect& rect);

    // The colour of the track at `position`.
    static UIF::CUIFColor trackColour(std::size_t position);

private:
    void dropContent();

    bool m_built{false};
    CDrawer* m_drawer{nullptr};
    CLine* m_line{nullptr};
    std::vector<CTrack*> m_tracks;
    UICUtil::CThingReference m_reference;
};

}  // namespace UICSrc
