// The machine's recorded measurement series ("TR_" vector parameters) as tracks that a list switches on and a panel draws together as curves.
#pragma once

#include "PARI/CMsgPARParameterChanged.h"
#include "UIF/CUIFPresentationModel.h"
#include "UIF/CUIFValueModel.h"
#include "UIF/IUIFBitmapProvider.h"

#include "kit/PegTypes.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class PegThing;

namespace UIF {
class CUIFSimpleTextProvider;
}

namespace UICUtil {

// Made and used on the window thread. The value is 0 and the items are the
// tracks; `setValue` (i) switches track i on or off. A panel bound to the
// tracker draws the enabled tracks through its bitmap provider; a list bound
// to it shows and toggles them.
class CUIParamTracker : public UIF::CUIFValueModel {
public:
    // Curves are drawn inside the widget by these margins (the top one leaves room for the labels' first line).
    static constexpr int kMarginSide = 15;
    static constexpr int kMarginTop = 30;
    static constexpr int kMarginBottom = 15;
    static constexpr int kLabelGap = 4;

    // One traced parameter. Listens to its parameter only while enabled.
    class CTrack : public UIF::CUIFDefaultPresentationModel,
                   public PARI::CMsgPARParameterChanged::CMsgPARParameterChangedReceiver {
    public:
        CTrack(CUIParamTracker* tracker, std::int32_t id);
        ~CTrack() override;
        CTrack(const CTrack&) = delete;
        CTrack& operator=(const CTrack&) = delete;

        bool isSelected() override { return m_enabled; }
        UIF::IUIFTextProvider* textProvider() override;
        void onMsgPARParameterChanged(const PARI::CMsgPARParameterChanged& message) override;
        const char* getClassName() const override { return "CUIParamTracker::CTrack"; }

        void toggle();
        // The tracker is going: changes no longer reach it.
        void detach() { m_tracker = nullptr; }

        std::int32_t id() const { return m_id; }
        const char* name() const { return m_name; }
        PegColor color() const { return m_color; }
        bool enabled() const { return m_enabled; }

    private:
        std::int32_t m_id;
        PegColor m_color;
        const char* m_name;
        bool m_enabled{false};
        CUIParamTracker* m_tracker;
        UIF::CUIFSimpleTextProvider* m_text{nullptr};
    };

    // Draws the tracker's curves on the widget it is drawn for.
    class CDrawer : public UIF::IUIFBitmapProvider {
    public:
        explicit CDrawer(CUIParamTracker* tracker) : m_tracker(tracker) {}
        const PegBitmap* bitmap() override { return nullptr; }
        void drawWithoutBitmap(PegThing* widget) override;
        void detach() { m_tracker = nullptr; }

    private:
        CUIParamTracker* m_tracker;
    };

    // A track for every parameter id whose value is a vector of longs or
    // doubles and whose name begins with "TR_", in ascending id order.
    CUIParamTracker();
    ~CUIParamTracker() override;
    CUIParamTracker(const CUIParamTracker&) = delete;
    CUIParamTracker& operator=(const CUIParamTracker&) = delete;

    float value() override { return 0.0f; }
    float minimum() override { return 0.0f; }
    float maximum() override { return static_cast<float>(m_tracks.size()) - 1.0f; }
    // The track at the truncated index; none outside the list.
    UIF::CUIFPresentationModel* itemModel(float index) override;
    // Toggles the track at the truncated index (none past the end), then notifies.
    void setValue(float index) override;
    UIF::IUIFBitmapProvider* bitmapProvider() override;

    // Only on a plain panel (widget kind 0): the enabled tracks with at least
    // two values, on their common range, which always holds 0 to 1.
    void drawCurves(PegThing* widget);
    // The range the enabled tracks are drawn on: 0 to 1 widened by every
    // enabled track of two values or more.
    void commonRange(double& low, double& high) const;
    // A track's label: its name and the range it is drawn on.
    static std::string labelText(const char* name, double low, double high);

    std::size_t trackCount() const { return m_tracks.size(); }
    CTrack* track(std::size_t index) const { return m_tracks[index]; }

    // The colour of a track by its id.
    static PegColor colorOf(std::int32_t id);
    // The parameter's effective value as numbers; false unless it is a
    // vector of longs or doubles.
    static bool readValues(std::int32_t id, std::vector<double>& values);

private:
    void drawTrack(PegThing* widget, const CTrack& track, int index, double low, double high);

    std::vector<CTrack*> m_tracks;
    CDrawer* m_drawer{nullptr};
};

}  // namespace UICUtil
