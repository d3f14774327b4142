// The fabric under the needle on the simulator panel: the stitch track the simulated machine sews, moved by the feed
// dog, the hoop and the user's drags.
#pragma once

#include "EBYI/CMsgEBYHoopStatus.h"
#include "MACI/CMsgMACSystemModeChanged.h"
#include "PFEI/CMsgPFEChangeItemValue.h"
#include "PFEI/CMsgPFEItemInitialized.h"
#include "PFEI/CMsgPFEItemValueChanged.h"

#include "UIF/CUIFValueModel.h"
#include "UIF/IUIFActionCB.h"
#include "UIF/IUIFBitmapProvider.h"

#include "UICSim/CSimHoopView.h"

#include "kit/PegTypes.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class PegThing;

namespace UICSim {

// Lives on the panel's (UI) thread. The emulator reports seven items; every
// needle-down adds a stitch point at the needle, the feed dog and the hoop move
// the points away from it. The track follows the movements themselves (a needle
// that went down and up again between two frames is a stitch), so the item
// observers take every value as it is sent, on the sending thread, and keep it;
// the panel's thread takes the kept values in their order with its next
// wake-up, which a kept value does not hasten. The track is in the unit of the
// feed-dog positions: fabric positions (m) are multiplied by 1000, hoop
// positions (tenths) divided by 10. A drag sends the emulator new fabric
// positions; the track follows only when the emulator reports them.
//
// In Embroidery, while the hoop status names a hoop the machine knows, the
// area shows the hoop instead (`CSimHoopView`): every needle-down there is a
// stitch at the hoop's position. The track goes on meanwhile, unseen.
class CSimFabricObserver : public PFEI::CMsgPFEChangeItemValue::CMsgPFEChangeItemValueSender,
                           public EBYI::CMsgEBYHoopStatus::CMsgEBYHoopStatusReceiver {
public:
    static constexpr std::size_t kMaxTrackPoints = 800;
    // Values kept for the panel's thread; beyond this (the thread fell far
    // behind), a value replaces the last kept one of its item.
    static constexpr std::size_t kMaxKeptValues = 4096;
    static constexpr double kFabricToTrack = 1000.0;
    static constexpr double kHoopToTrack = 10.0;
    // Pointer pixels per m of fabric movement.
    static constexpr double kPointerPerFabric = 6000.0;
    static constexpr float kDefaultScale = 9.0f;

    // The item indices (the observers are made in another order, the needle first).
    enum EItem : std::uint32_t {
        kFeedDogX = 0,
        kFeedDogY = 1,
        kFeedDogZ = 2,
        kNeedleBar = 3,
        kNeedlePosition = 4,
        kFabricX = 5,
        kFabricY = 6,
    };
    static const char* itemIdOf(std::uint32_t index);

    // x and z: movement since the previous point; y: the needle position
    // when the needle went down.
    struct SStitchPoint {
        float x{0.0f};
        float y{0.0f};
        float z{0.0f};
    };

    // Where marks lie, in track units from the needle's rest point: `u`
    // to the right, `v` upwards.
    struct SExtent {
        float left{0.0f};
        float right{0.0f};
        float bottom{0.0f};
        float top{0.0f};
        bool empty{true};

        void add(float u, float v);
        SExtent unite(const SExtent& other) const;
    };

    // A widget's drawing frame: the needle's rest point in pixels and the
    // pixels per track unit.
    struct SFrame {
        float centreX{0.0f};
        int needleY{0};
        float scale{kDefaultScale};

        SFrame(const PegRect& area, float widgetScale);
        // The pixels of `extent` with room for the marks drawn around its
        // points; the whole of `area` when a figure is not finite.
        PegRect pixelsOf(const SExtent& extent, const PegRect& area) const;
    };
    // Room in pixels around the points for the needle marker and the dots.
    static constexpr int kMarkMargin = 5;

    // One emulator item: its announcement (filtered by item id) and its
    // value reports, handed to the owner with the item's index (the values on
    // the sending thread, see `keepValue`).
    class CPFEObserver : public PFEI::CMsgPFEItemValueChanged::CMsgPFEItemValueChangedReceiver,
                         public PFEI::CMsgPFEItemInitialized::CMsgPFEItemInitializedReceiver {
    public:
        CPFEObserver(std::string itemId, std::uint32_t index, CSimFabricObserver& owner);
        ~CPFEObserver() override;
        CPFEObserver(const CPFEObserver&) = delete;
        CPFEObserver& operator=(const CPFEObserver&) = delete;

        void onMsgPFEItemInitialized(const PFEI::CMsgPFEItemInitialized::CItemFields& fields) override;
        void onMsgPFEItemValueChanged(const PFEI::CMsgPFEItemValueChanged& message) override;

        const std::string& itemId() const { return m_itemId; }
        std::uint32_t index() const { return m_index; }

    private:
        std::string m_itemId;
        std::uint32_t m_index;
        CSimFabricObserver& m_owner;
    };

    // The fabric area's model: setting any value clears the track; its
    // bitmap provider draws the track. Outlives its owner only as an inert
    // model (a widget may still hold it).
    class CFabric : public UIF::CUIFValueModel {
    public:
        class CDrawer : public UIF::IUIFBitmapProvider {
        public:
            explicit CDrawer(CSimFabricObserver* owner) : m_owner(owner) {}
            const PegBitmap* bitmap() override { return nullptr; }
            void drawWithoutBitmap(PegThing* widget) override;
            void detach() { m_owner = nullptr; }

        private:
            CSimFabricObserver* m_owner;
        };

        explicit CFabric(CSimFabricObserver* owner) : m_owner(owner) {}
        ~CFabric() override;
        CFabric(const CFabric&) = delete;
        CFabric& operator=(const CFabric&) = delete;

        float value() override { return 0.0f; }
        float minimum() override { return 0.0f; }
        float maximum() override { return 1.0f; }
        float defaultValue() override { return 0.0f; }
        bool isEnabled() override { return true; }
        bool isVisible() override { return true; }
        bool isPressed() override { return false; }
        bool isSelected() override { return false; }
        UIF::IUIFBitmapProvider* bitmapProvider() override;
        void setValue(float value) override;
        void detach();

    private:
        CDrawer* m_drawer{nullptr};
        CSimFabricObserver* m_owner;
    };

    // Press, release and pointer-move position actions of the fabric area.
    class CPointerAction : public UIF::IUIFActionPosCB {
    public:
        enum EKind : std::uint8_t { kPressed, kReleased, kMoved };
        CPointerAction(CSimFabricObserver* owner, EKind kind) : m_owner(owner), m_kind(kind) {}
        void run(UIF::CUIFWidget* widget, std::uint16_t x, std::uint16_t y) override;
        void detach() { m_owner = nullptr; }

    private:
        CSimFabricObserver* m_owner;
        EKind m_kind;
    };

    static constexpr std::int32_t kRunModeEmbroidery = 1;

    // The hoops from the machine's hoop descriptions.
    CSimFabricObserver();
    // The hoops from `hoops`.
    explicit CSimFabricObserver(CSimHoopView::HoopLookup hoops);
    ~CSimFabricObserver() override;
    CSimFabricObserver(const CSimFabricObserver&) = delete;
    CSimFabricObserver& operator=(const CSimFabricObserver&) = delete;

    // Made on the first call; until then fabric positions and pointer
    // actions are ignored.
    CFabric* fabricModel();
    UIF::IUIFActionPosCB* pressedAction() const { return m_pressed; }
    UIF::IUIFActionPosCB* releasedAction() const { return m_released; }
    UIF::IUIFActionPosCB* movedAction() const { return m_moved; }

    void onItemAnnounced(std::uint32_t index, double value);
    void onItemValue(std::uint32_t index, double value);
    // Any thread: keeps the value of `message` for the panel's thread and,
    // unless one is on its way, sends that thread a wake-up to take the kept values.
    void keepValue(std::uint32_t index, const PFEI::CMsgPFEItemValueChanged& message);
    // The panel's thread: takes the kept values in their order (`onItemValue`).
    void takeKeptValues();
    void onMsgEBYHoopStatus(const EBYI::CMsgEBYHoopStatus& message) override;
    void onRunMode(std::int32_t runMode);
    void onPointerPressed(std::int32_t x, std::int32_t y);
    void onPointerReleased();
    void onPointerMoved(std::int32_t x, std::int32_t y);
    // Empties the track; sums, positions and the needle state stay.
    void clearTrack();
    // Draws the track and the needle into `widget`'s rectangle with `scale`
    // pixels per track unit.
    void draw(PegThing* widget, float scale) const;
    // The extents of the stitch points and of the needle's marks (the
    // needle and the line from the newest point to it).
    SExtent trackExtent() const;
    SExtent needleExtent() const;

    const std::deque<SStitchPoint>& track() const { return m_track; }
    // The hoop, its stitches and the needle's place in it.
    const CSimHoopView& hoopView() const { return m_hoopView; }
    // The area shows the hoop: in Embroidery with a known hoop.
    bool showsHoop() const { return m_runMode == kRunModeEmbroidery && m_hoopView.hasHoop(); }
    bool isNeedleDown() const { return m_needleDown; }
    const std::vector<std::unique_ptr<CPFEObserver>>& itemObservers() const { return m_observers; }

private:
    // A change of the drawing: the fabric's widgets redraw where the marks
    // were and are; the stitch points count only when `trackMoved`.
    class CChangedMarks : public UIF::IUIFChangedArea {
    public:
        explicit CChangedMarks(const SExtent& extent) : m_extent(extent) {}
        PegRect changedIn(const UIF::CUIFWidget& widget) const override;

    private:
        SExtent m_extent;
    };

    // A change of the hoop's picture, in hoop coordinates.
    class CChangedHoopMarks : public UIF::IUIFChangedArea {
    public:
        CChangedHoopMarks(const CSimHoopView& view, const CSimHoopView::SBox& box) : m_view(view), m_box(box) {}
        PegRect changedIn(const UIF::CUIFWidget& widget) const override;

    private:
        const CSimHoopView& m_view;
        CSimHoopView::SBox m_box;
    };

    class CModeReceiver : public MACI::CMsgMACSystemModeChanged::CMsgMACSystemModeChangedReceiver {
    public:
        explicit CModeReceiver(CSimFabricObserver& owner) : m_owner(owner) {}
        void onMsgMACSystemModeChanged(const MACI::CMsgMACSystemModeChanged& message) override
        {
            m_owner.onRunMode(message.getRunMode());
        }

    private:
        CSimFabricObserver& m_owner;
    };

    // Reached only by the wake-ups `keepValue` posts to it (entered under no
    // item id); deferrable: they are taken with the thread's next frame.
    class CKeptValuesReceiver : public PFEI::CMsgPFEItemValueChanged::CMsgPFEItemValueChangedReceiver {
    public:
        explicit CKeptValuesReceiver(CSimFabricObserver& owner) : m_owner(owner) { setDeferrable(true); }
        void onMsgPFEItemValueChanged(const PFEI::CMsgPFEItemValueChanged& /*message*/) override
        {
            m_owner.takeKeptValues();
        }

    private:
        CSimFabricObserver& m_owner;
    };
    struct SKeptValue {
        std::uint32_t index;
        double value;
    };

    // The track segments of one drawing in their order, in pixels: each a
    // white line from (x1, y1) to (x2, y2) and a black dot at its start, both
    // opaque. A segment drawn again later in the same drawing paints every
    // pixel it paints, and paints it last, so only its last copy is drawn:
    // a swing in place repeats a few segments hundreds of times. Kept across
    // drawings so a frame allocates nothing.
    class CTrackSegments {
    public:
        struct SSegment {
            int x1;
            int y1;
            int x2;
            int y2;
            // Drawn again later: this copy changes no pixel.
            bool repeated;
        };

        void clear() { m_segments.clear(); }
        void add(int x1, int y1, int x2, int y2) { m_segments.push_back(SSegment{x1, y1, x2, y2, false}); }
        // Marks each segment that occurs again later.
        void markRepeated();
        const std::vector<SSegment>& segments() const { return m_segments; }

    private:
        std::vector<SSegment> m_segments;
        // Open addressing over `m_segments`: indices, -1 where free.
        std::vector<std::int32_t> m_slots;
    };

    void notifyFabric(bool trackMoved);
    // Redraws the whole area (the picture changed between track and hoop).
    void notifyWhole();
    void notifyHoop(const CSimHoopView::SBox& box);
    // Calls `visit(u, v)` for each stitch point, newest first, where the
    // drawing puts it (`SExtent`'s units).
    template <typename Visit> void walkTrack(const Visit& visit) const;
    // Adds `delta` to the newest point (x or z), or starts the track with it.
    void shiftNewest(float SStitchPoint::*axis, float delta);

    bool m_needleDown{false};
    double m_fabricX{0.0};
    double m_fabricY{0.0};
    double m_feedDogX{0.0};
    double m_feedDogY{0.0};
    double m_feedDogZ{0.0};
    double m_hoopX{0.0};
    double m_hoopY{0.0};
    double m_feedXSum{0.0};
    double m_feedYSum{0.0};
    double m_hoopXSum{0.0};
    double m_hoopYSum{0.0};
    double m_needlePosition{0.0};
    std::int32_t m_lastPointerX{0};
    std::int32_t m_lastPointerY{0};
    bool m_buttonDown{false};
    CPointerAction* m_pressed{nullptr};
    CPointerAction* m_released{nullptr};
    CPointerAction* m_moved{nullptr};
    CFabric* m_fabric{nullptr};
    // Declared before the observers, which post to it: destroyed after them.
    CKeptValuesReceiver m_keptValuesReceiver{*this};
    std::mutex m_keptMutex;
    std::vector<SKeptValue> m_kept;    // guarded by m_keptMutex
    bool m_takeKeptPosted{false};      // guarded by m_keptMutex
    std::vector<SKeptValue> m_taking;  // the panel's thread only
    std::vector<std::unique_ptr<CPFEObserver>> m_observers;
    std::deque<SStitchPoint> m_track;
    // The extents as of the last change (the track's is also the current
    // one: it is taken again whenever the track moves).
    SExtent m_shownTrack;
    SExtent m_shownNeedle;
    CSimHoopView m_hoopView;
    std::int32_t m_runMode{0};
    CModeReceiver m_modeReceiver{*this};
    // The drawing's scratch (the drawing thread only).
    mutable CTrackSegments m_drawnSegments;
};

}  // namespace UICSim
