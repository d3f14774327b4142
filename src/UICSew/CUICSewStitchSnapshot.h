// The base of every stitch picture of the sewing screens: mapping, default drawing, finishing pass, bitmap and
// text providers, class-wide colours and pattern-type icons.
#pragma once

#include "UICSew/CSnapshotMapping.h"

#include "UICI/IUIAction.h"
#include "UIF/CUIFColor.h"
#include "UIF/IUIFBitmapProvider.h"
#include "UIF/IUIFTextProvider.h"

#include "PARI/CParameter.h"
#include "PARI/EParamLayer.h"

#include <cstdint>
#include <vector>

namespace UIF {
class CUIFWidget;
}

namespace UICSew {

class CUICSewStitchView;

// Window thread only; nothing is locked. Stitch coordinates are micrometres.
// A widget that shows a snapshot carries the style bits below in its style
// word; they are read through the widget on every use.
class CUICSewStitchSnapshot {
public:
    // Content wider than the width window is not fitted; the needle range
    // only with `kStyleShowRange`; the finishing pass shades.
    static constexpr std::uint16_t kStyleCompact = 0x0001;
    static constexpr std::uint16_t kStyleShowRange = 0x0002;
    // Fixed scale falls back to fitting when the far end leaves the widget.
    static constexpr std::uint16_t kStyleFitWhenCut = 0x0040;
    static constexpr std::uint16_t kStyleGrid = 0x0080;
    // The first stitch row at the top edge, also with reverse feed.
    static constexpr std::uint16_t kStyleFirstRowAtTop = 0x0200;
    static constexpr std::uint16_t kStyleWideMargin = 0x0400;
    static constexpr std::uint16_t kStyleExtentFlag = 0x0800;
    static constexpr std::uint16_t kStyleSideways = 0x1000;
    static constexpr std::uint16_t kStyleTiled = 0x2000;
    static constexpr std::uint16_t kStyleOverlay = 0x4000;
    static constexpr std::uint16_t kStyleSidewaysSameScale = 0x8000;

    // The width window of the fixed-scale drawing, at least.
    static constexpr std::int32_t kMinDisplayWidth = 5500;

    // Told when the stitch data of a combination snapshot is replaced.
    class ISewStitchSnapshotCB {
    public:
        virtual ~ISewStitchSnapshotCB() = default;
        virtual void onStitchDataReplaced(CUICSewStitchSnapshot* combination) = 0;
    };

    // The bitmap provider a widget draws the snapshot through: it has no
    // bitmap, so the widget asks it to draw without one.
    class CDrawer : public UIF::IUIFBitmapProvider {
    public:
        explicit CDrawer(CUICSewStitchSnapshot& snapshot) : m_snapshot(snapshot) {}
        const PegBitmap* bitmap() override { return nullptr; }
        bool isAnimated() override { return false; }
        // Through the stitch view named like the widget, else the default drawing.
        void drawWithoutBitmap(PegThing* widget) override;

    private:
        CUICSewStitchSnapshot& m_snapshot;
    };

    // "<width>x<length>" of the stitches in whole millimetres.
    class CTextProviderExtent : public UIF::IUIFTextProvider {
    public:
        explicit CTextProviderExtent(CUICSewStitchSnapshot& snapshot) : m_snapshot(snapshot) {}
        const char* text() override;

    private:
        char m_text[32]{};
        CUICSewStitchSnapshot& m_snapshot;
    };

    // (pattern type, icon) pairs; the first icon of a type stays.
    class CPatternTypeIcons {
    public:
        class CIcon {
        public:
            CIcon(std::int32_t type, UIF::IUIFBitmapProvider* bitmap);
            ~CIcon();
            CIcon(const CIcon&) = delete;
            CIcon& operator=(const CIcon&) = delete;

            std::int32_t type() const { return m_type; }
            UIF::IUIFBitmapProvider* bitmap() const { return m_bitmap; }

        private:
            std::int32_t m_type;
            UIF::IUIFBitmapProvider* m_bitmap;
        };

        CPatternTypeIcons() = default;
        ~CPatternTypeIcons();
        CPatternTypeIcons(const CPatternTypeIcons&) = delete;
        CPatternTypeIcons& operator=(const CPatternTypeIcons&) = delete;

        // Nothing for a null bitmap or a type that has an icon already.
        void add(std::int32_t type, UIF::IUIFBitmapProvider* bitmap);
        // The bitmap of the first icon of the type, or null.
        UIF::IUIFBitmapProvider* find(std::int32_t type) const;

    private:
        std::vector<CIcon*> m_icons;
    };

    // Registers an icon for a pattern type in the class-wide list when run.
    class CActionSetPatternTypeIcon : public UICI::IUIAction {
    public:
        CActionSetPatternTypeIcon(std::int32_t type, UIF::IUIFBitmapProvider* bitmap, CPatternTypeIcons& icons);
        ~CActionSetPatternTypeIcon() override;
        void run(float context) override;

    private:
        std::int32_t m_type;
        UIF::IUIFBitmapProvider* m_bitmap;
        CPatternTypeIcons& m_icons;
    };

    // Class-wide settings; the screen areas may set the colours on entry.
    static UIF::CUIFColor stitchLineColor;
    static UIF::CUIFColor forbiddenRangeColor;
    static bool compactThumbnails;

    CUICSewStitchSnapshot();
    CUICSewStitchSnapshot(const CUICSewStitchSnapshot&) = delete;
    CUICSewStitchSnapshot& operator=(const CUICSewStitchSnapshot&) = delete;
    virtual ~CUICSewStitchSnapshot();

    virtual void computeMapping(UIF::CUIFWidget* widget, CSnapshotMapping& mapping);
    virtual void drawContent(const CSnapshotMapping& /*mapping*/, UIF::CUIFWidget* /*widget*/, bool /*tiled*/) {}
    virtual void draw(UIF::CUIFWidget* widget);
    virtual void getExtents(std::int32_t& minX, std::int32_t& maxX, std::int32_t& minY, std::int32_t& maxY, bool flagA,
                            bool flagB) = 0;
    virtual void getStitchPosition(std::int32_t pattern, std::int32_t segment, std::int32_t repetition, std::int32_t& x,
                                   std::int32_t& y) = 0;
    virtual bool isNeedleRangeHidden() = 0;
    virtual bool allowsSidewaysFit() { return true; }
    virtual void notifyChanged() = 0;
    virtual void drawWithView(UIF::CUIFWidget* /*widget*/, CUICSewStitchView* /*view*/) {}
    virtual void setUseDefaultLayer(bool useDefault);

    // With `add` false the observer is removed; with true appended unless
    // listed. Null is ignored.
    void registerCallback(ISewStitchSnapshotCB* observer, bool add);
    // Made and retained on first use.
    CTextProviderExtent* getExtentText();
    UIF::IUIFBitmapProvider* drawer() const { return m_drawer; }
    void drawViewed(UIF::CUIFWidget* widget, CUICSewStitchView* view);
    // Shades (style bit `kStyleCompact`) or embosses the stitch lines in the
    // widget's rectangle of the screen.
    void finishStitchLines(UIF::CUIFWidget* widget, bool compact);

    // Counted `VXK_THUMBNAIL` parameters holding the encoded picture; null
    // when no picture could be made.
    PARI::CParameter* createThumbnail(std::int32_t width, std::int32_t height, bool sideways, bool sameScale,
                                      bool useSaveView);
    PARI::CParameter* createHistoryThumbnail(std::int32_t width, std::int32_t height);

    std::int32_t parameterLayer() const { return m_parameterLayer; }
    // The current parameter of `id` read at the snapshot's layer with
    // fall-through; false (nothing written) when it is not set or holds a
    // value of another kind.
    bool readBool(std::int32_t id, bool& value) const;
    bool readLong(std::int32_t id, std::int32_t& value) const;
    bool readFloat(std::int32_t id, float& value) const;
    bool readDoubles(std::int32_t id, std::vector<double>& values) const;
    const std::vector<ISewStitchSnapshotCB*>& observers() const { return m_observers; }

    // False when unchanged; a width below 1 is a contract breach (stored all the same).
    static bool setDisplayWidth(std::int32_t micrometres);
    static std::int32_t displayWidth() { return s_displayWidth; }
    static CPatternTypeIcons& patternTypeIcons();
    // A new action that retains `bitmap`.
    static CActionSetPatternTypeIcon* createActionSetPatternTypeIcon(std::int32_t type,
                                                                     UIF::IUIFBitmapProvider* bitmap);
    // The stitch view of the name, or null.
    static CUICSewStitchView* findView(const char* name);

private:
    // The forbidden needle positions and the marker anchor; answers whether
    // there is an anchor.
    bool drawNeedleRange(UIF::CUIFWidget* widget, const CSnapshotMapping& mapping, PegPoint& anchor);
    void drawGrid(UIF::CUIFWidget* widget, const CSnapshotMapping& mapping, PegColor colour);
    // Manual segment mode, or else tapering, is on.
    bool isSegmentModeActive() const;
    // The effective value at the snapshot's layer, null when not set; valid
    // while `parameter` is held.
    const PARI::CVariant* readValue(const PARI::CParameterRef& parameter) const;

    std::int32_t m_parameterLayer{PARI::kLayerTemp};
    CDrawer* m_drawer{nullptr};
    CTextProviderExtent* m_extentText{nullptr};
    std::vector<ISewStitchSnapshotCB*> m_observers;

    static std::int32_t s_displayWidth;
};

}  // namespace UICSew
