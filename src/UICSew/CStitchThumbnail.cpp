/*
 * Turns a stitch snapshot into a counted parameter that holds a small BMP picture. Both kinds of
 * picture first fit the snapshot's extents to their rectangle, then hand a paint callback to
 * `render`, which checks the size, makes a temporary screen the kit's current one, runs the
 * callback and copies the pixels out. Grey stands for the empty ground while drawing and is turned
 * white before the copy. The history picture also reads its texts from the snapshot's parameters
 * while it is being painted.
 */
#include "UICSew/CStitchThumbnail.h"

#include "UICSew/CUICSewStitchSnapshot.h"
#include "UICSew/SewParamIds.h"

#include "PARI/CVariant.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"
#include "UICI/IUIWinAdapter.h"
#include "UIF/CUIFBitmapDrawer.h"
#include "UIF/CUIFBitmapStream.h"
#include "UIF/CUIFPanel.h"
#include "UIF/IUIFFontProvider.h"

#include "kit/L32Screen.h"
#include "kit/PegFont.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <memory>
#include <vector>

namespace UICSew {

namespace {

constexpr const char* kSaveView = "SaveCombiView";
constexpr PegColor kWhite = pegRgb(255, 255, 255);
constexpr std::int32_t kTextFont = 1;
constexpr std::int32_t kSmallTextFont = 0;

// Puts the kit's screen back when drawing ends, however it ends.
class CScreenSwap {
public:
    explicit CScreenSwap(L32Screen* screen) : m_previous(PegThing::screen())
    {
        PegThing::setScreen(screen);
        screen->beginDraw();
    }
    ~CScreenSwap()
    {
        // Ends drawing on whichever screen is current, so a paint callback must leave the
        // temporary screen set.
        PegThing::screen()->endDraw();
        PegThing::setScreen(m_previous);
    }
    CScreenSwap(const CScreenSwap&) = delete;
    CScreenSwap& operator=(const CScreenSwap&) = delete;

private:
    L32Screen* m_previous;
};

// The panel is never shown: it only gives the drawing its rectangle and style.
struct SPanelDeleter {
    void operator()(UIF::CUIFPanel* panel) const { delete panel; }
};

}  // namespace

PARI::CParameter* CStitchThumbnail::create(std::int32_t width, std::int32_t height, bool sideways, bool sameScale,
                                           bool useSaveView)
{
    CSnapshotMapping mapping;
    std::int32_t minX = 0;
    std::int32_t maxX = 0;
    std::int32_t minY = 0;
    std::int32_t maxY = 0;
    m_snapshot.getExtents(minX, maxX, minY, maxY, false, true);
    // `sameScale` counts only for the sideways picture; the upright one passes true whatever the
    // caller asked. Both keep a margin of one pixel.
    if (sideways) {
        mapping.fitToRectSideways(minX, minY, maxX, maxY, 1, 1, width - 2, height - 2, sameScale);
    } else {
        mapping.fitToRect(minX, minY, maxX, maxY, 1, 1, width - 2, height - 2, true);
    }
    const std::uint16_t style = CUICSewStitchSnapshot::compactThumbnails ? kStyleCompact : 0;
    return render(width, height, style, [&](UIF::CUIFPanel* panel, L32Screen& /*screen*/) {
        // When the view isn't found, the picture is drawn through the mapping as if `useSaveView`
        // were false; when it is found, the mapping goes unused.
        CUICSewStitchView* const view = useSaveView ? CUICSewStitchSnapshot::findView(kSaveView) : nullptr;
        if (view != nullptr) {
            m_snapshot.drawViewed(panel, view);
        } else {
            m_snapshot.drawContent(mapping, panel, true);
            m_snapshot.finishStitchLines(panel, true);
        }
    });
}

PARI::CParameter* CStitchThumbnail::createHistory(std::int32_t width, std::int32_t height)
{
    CSnapshotMapping mapping;
    std::int32_t minX = 0;
    std::int32_t maxX = 0;
    std::int32_t minY = 0;
    std::int32_t maxY = 0;
    m_snapshot.getExtents(minX, maxX, minY, maxY, false, true);
    // The stitches take the left third; the texts the rest.
    mapping.fitToRect(minX, minY, maxX, maxY, 5, 2, width / 3 + 6, height - 4, true);
    return render(width, height, kStyleHistory, [&](UIF::CUIFPanel* panel, L32Screen& screen) {
        m_snapshot.drawContent(mapping, panel, true);
        m_snapshot.finishStitchLines(panel, true);
        // The ground turns white before the texts are drawn, so that they land on white. The same
        // pass in `render` comes after them and is too late for that.
        UIF::CUIFBitmapDrawer(&screen, screen.getRect()).replaceColor(kBackground, kWhite);
        drawTexts(screen, width, height);
    });
}

std::string CStitchThumbnail::formatTenths(double value)
{
    char text[64];
    // Fixed notation of a huge value can need more than the 64 characters; the conversion then
    // fails and the text is empty.
    const std::to_chars_result written = std::to_chars(text, text + sizeof(text), value, std::chars_format::fixed, 1);
    return written.ec == std::errc() ? std::string(text, written.ptr) : std::string();
}

std::string CStitchThumbnail::cuttingSpaceText(float millimetres)
{
    // The clamp keeps the cast to an integer in range. A NaN passes through it, fails the
    // comparison with itself below and counts as 0, which reads "0.0".
    const double hundredths = std::clamp(std::trunc(static_cast<double>(millimetres) * -100.0), -1.0e9, 1.0e9);
    const std::int64_t h = hundredths == hundredths ? static_cast<std::int64_t>(hundredths) : 0;
    // `h` is the negated length in hundredths, so 25 - h adds a quarter millimetre before the
    // division cuts down to a multiple of 50: 1.2 mm gives 145, then 100, "1.0"; 1.3 mm gives
    // about 155, then 150, "1.5".
    return formatTenths(static_cast<double>((25 - h) / 50 * 50) / 100.0);
}

// The template is defined here and only declared in the header, so its callers must stay in this
// source file. `paint` runs before the call returns, which lets the callbacks capture locals by
// reference.
template <typename Paint>
PARI::CParameter* CStitchThumbnail::render(std::int32_t width, std::int32_t height, std::uint16_t style, Paint paint)
{
    // The upper limit also keeps the later casts of the sides to 16 bits lossless.
    if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide) {
        TCSI::trace(TCSI::Channel::UICSew, TCSI::kError, TCSI::kDefault, "CStitchThumbnail: no picture of that size");
        return nullptr;
    }
    // The temporary screen draws in 32-bit colour whatever the display is.
    std::unique_ptr<IOPI::ITempScreen32> temporary(
        UICI::IUIWinAdapter::createTemporaryScreen(IOPI::SScreenRect{0, 0, width - 1, height - 1}));
    // A null `temporary` casts to null as well, so one test covers both a missing screen and one
    // of another type. `screen` is only borrowed from `temporary`.
    auto* const screen = dynamic_cast<L32Screen*>(temporary.get());
    if (screen == nullptr) {
        TCSI::trace(TCSI::Channel::UICSew, TCSI::kError, TCSI::kDefault,
                    "CStitchThumbnail: no temporary screen from \"ioGraphicScreen\"");
        return nullptr;
    }
    std::unique_ptr<UIF::CUIFPanel, SPanelDeleter> panel(new UIF::CUIFPanel(
        0, 0, static_cast<std::int16_t>(width), static_cast<std::int16_t>(height), std::uint16_t{0}, style));
    panel->setUserValueFromInt(-1);
    // Declared outside the drawing block because the encoder reads the pixels after the kit's own
    // screen is back.
    std::vector<PegColor> pixels(static_cast<std::size_t>(width) * height);
    {
        const CScreenSwap swap(screen);
        PegBrush brush;
        brush.fillColor = kBackground;
        brush.lineColor = kBackground;
        brush.flags = PegBrush::kFill;
        brush.width = 1;
        screen->rectangle(panel->getRect(), brush);
        paint(panel.get(), *screen);
        UIF::CUIFBitmapDrawer(screen, screen->getRect()).replaceColor(kBackground, kWhite);
        for (std::int32_t y = 0; y < height; ++y) {
            // Rows are stepped by the screen's stride, which need not equal the width, and packed
            // without gaps; the mask clears the top byte of each pixel.
            const PegColor* const row = screen->getDrawBuffer() + static_cast<std::size_t>(y) * screen->getStride();
            std::transform(row, row + width, pixels.begin() + static_cast<std::ptrdiff_t>(y) * width,
                           [](PegColor pixel) { return pixel & 0x00FFFFFFu; });
        }
    }
    PegBitmap picture;
    picture.width = static_cast<std::uint16_t>(width);
    picture.height = static_cast<std::uint16_t>(height);
    // The picture borrows this memory, so `pixels` must outlive the encoding.
    picture.pixels = pixels.data();
    const std::vector<std::uint8_t> bytes = UIF::CUIFBitmapStream::encodeBitmapAsBmp(picture);
    auto* const value = new PARI::CVariant(BTI::CByteArray(bytes.data(), static_cast<std::uint32_t>(bytes.size())));
    auto* const parameter = new PARI::CParameter(static_cast<std::uint16_t>(param::VXK_THUMBNAIL), value);
    // This is the reference the caller receives and has to release.
    parameter->addRef();
    return parameter;
}

// Each text stays empty when its parameter can't be read. The mode is settled last because it may
// replace the length found before it.
CStitchThumbnail::SHistoryTexts CStitchThumbnail::historyTexts() const
{
    // The stitch-width and stitch-length models are not there yet: their
    // texts read empty unless the parameters give a value.
    SHistoryTexts texts;
    texts.modeFont = kTextFont;
    float value = 0.0f;
    if (m_snapshot.readFloat(param::SEW_PATTERN_OVERALL_WIDTH, value)) {
        texts.width = formatTenths(value);
    }
    std::int32_t lengthType = 0;
    const bool hasLengthType = m_snapshot.readLong(param::SEW_SHOW_LENGTH_TYPE, lengthType);
    // A missing length type counts as 0. Any type but 0 and 2 leaves the overall length out.
    if ((!hasLengthType || lengthType == 0 || lengthType == 2) &&
        m_snapshot.readFloat(param::SEW_PATTERN_OVERALL_LENGTH, value)) {
        texts.length = formatTenths(value);
    }
    bool manual = false;
    std::int32_t mode = 0;
    // Manual sewing wins over the length control mode, which is then not read at all.
    if (m_snapshot.readBool(param::SEW_MANUAL_IS_ACTIVE, manual) && manual) {
        texts.mode = "man";
    } else if (m_snapshot.readLong(param::SEW_LENGTH_CONTROL_MODE, mode)) {
        if (mode == 1 || mode == 5) {
            texts.mode = "auto";
            // The cutting space replaces the overall length, even one left out for its length
            // type; if it can't be read, the earlier text stays.
            if (m_snapshot.readFloat(param::SEW_PATTERN_CUTTING_SPACE_LENGTH, value)) {
                texts.length = cuttingSpaceText(value);
            }
        } else if (mode == 2 || mode == 3) {
            texts.mode = "auto123";
            texts.modeFont = kSmallTextFont;
        }
    }
    return texts;
}

void CStitchThumbnail::drawTexts(L32Screen& screen, std::int32_t width, std::int32_t height)
{
    const SHistoryTexts texts = historyTexts();
    const PegFont* const font = UIF::fontByIndex(kTextFont);
    if (font == nullptr) {
        return;
    }
    const int h = font->getHeight();
    // The texts start right of the stitches: at a width of 120 this is 60.
    const int x = width * 5 / 12 + 10;
    const auto put = [&](const std::string& text, int y, const PegFont& with) {
        if (!text.empty()) {
            screen.text(PegPoint{static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)}, text, with, kTextColour);
        }
    };
    // Without a mode, width and length are each centred in their half, moved one pixel towards the
    // middle: at height 64 with a font 14 high, the rows are 10 and 40.
    if (texts.mode.empty()) {
        put(texts.width, (height / 2 - h) / 2 + 1, *font);
        put(texts.length, (height / 2 - h) / 2 - 1 + height / 2, *font);
        return;
    }
    const PegFont* const modeFont = UIF::fontByIndex(texts.modeFont);
    put(texts.width, 2, *font);
    // A missing mode font drops only the mode text; width and length are still drawn at the top
    // and bottom.
    if (modeFont != nullptr) {
        put(texts.mode, (height - modeFont->getHeight()) / 2, *modeFont);
    }
    put(texts.length, height - h, *font);
}

}  // namespace UICSew
