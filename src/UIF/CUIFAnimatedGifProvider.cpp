/*
 * Decodes a whole GIF into full-size frames and plays them by copying one after another into a
 * composite bitmap, which draw puts on the screen. Loading stores the file bytes and calls
 * restart, which checks the size limits, decodes and shows frame 0. While m_timer exists, its
 * expiry calls tick, which notifies the owner's listeners and, if there are some, advances the
 * frame and sets the timer for the next delay. After the last frame the stored file is decoded
 * anew.
 */
#include "UIF/CUIFAnimatedGifProvider.h"

#include "UIF/CUIFBitmapStream.h"
#include "UIF/CUIFLoadableBitmapProvider.h"
#include "UIF/IUIFBitmapCB.h"

#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

#include "kit/L32Screen.h"
#include "kit/PegMessageQueue.h"
#include "kit/PegPng.h"

#include <stb/stb_image.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <string>

namespace UIF {

namespace {

constexpr std::int32_t kTickMs = 50;
// All frames of a movie are decoded at once: their pixels together stay
// below this.
constexpr std::size_t kMaxMoviePixels = std::size_t{64} * 1024 * 1024;

// Skips the data sub-blocks at `pos`; false when the file ends first.
bool skipSubBlocks(const std::vector<std::uint8_t>& file, std::size_t& pos)
{
    while (pos < file.size()) {
        const std::size_t length = file[pos];
        // A sub-block is a length byte and that many bytes; length 0 ends the list. In a cut file
        // pos may land beyond the end, which stops the loop.
        pos += 1 + length;
        if (length == 0) {
            return true;
        }
    }
    return false;
}

// The number of images in a GIF file, counted from its blocks without
// decoding them; a file that ends early counts the images it has begun.
std::size_t countGifImages(const std::vector<std::uint8_t>& file)
{
    constexpr std::size_t kScreenDescriptorEnd = 13;
    if (file.size() < kScreenDescriptorEnd) {
        return 0;
    }
    std::size_t pos = kScreenDescriptorEnd;
    if ((file[10] & 0x80) != 0) {
        // A colour table has 3 bytes for each of 2^(n+1) entries, n being the low three bits: n =
        // 7 gives 3 << 8 = 768 bytes.
        pos += std::size_t{3} << ((file[10] & 0x07) + 1);
    }
    std::size_t images = 0;
    while (pos < file.size()) {
        const std::uint8_t block = file[pos++];
        if (block == 0x21) {
            ++pos;  // label
            if (!skipSubBlocks(file, pos)) {
                break;
            }
        } else if (block == 0x2C) {
            // Nine descriptor bytes follow the 0x2C; the last of them holds the flag and size of a
            // local colour table.
            if (pos + 9 > file.size()) {
                break;
            }
            const std::uint8_t packed = file[pos + 8];
            pos += 9;
            if ((packed & 0x80) != 0) {
                pos += std::size_t{3} << ((packed & 0x07) + 1);
            }
            ++pos;  // LZW code size
            ++images;
            if (!skipSubBlocks(file, pos)) {
                break;
            }
        } else {
            // The trailer byte 0x3B ends the count here, as does an unknown block type.
            break;
        }
    }
    return images;
}

// The play and pause symbols, each taken once from the bitmap cache and held
// for the rest of the program.
CUIFLoadableBitmapProvider* symbolProvider(bool playing)
{
    static CUIFLoadableBitmapProvider* const pause = [] {
        CUIFLoadableBitmapProvider* provider = getBitmapProvider("pause_movie");
        provider->retain();
        return provider;
    }();
    static CUIFLoadableBitmapProvider* const play = [] {
        CUIFLoadableBitmapProvider* provider = getBitmapProvider("play_movie");
        provider->retain();
        return provider;
    }();
    return playing ? pause : play;
}

}  // namespace

int CUIFAnimatedGifProvider::CTimer::message(const PegMessage& message)
{
    if (message.type == PegMsg::kTimer && message.data == kTimerId) {
        m_provider->tick();
    }
    // tick may have moved this object into m_stoppedTimer, which keeps it alive for the base call
    // here.
    return PegThing::message(message);
}

CUIFAnimatedGifProvider::CUIFAnimatedGifProvider(IUIFBitmapProvider* owner) : m_owner(owner)
{
}

CUIFAnimatedGifProvider::~CUIFAnimatedGifProvider()
{
    // Within a destructor the virtual call runs this class's unload, not an override.
    unload();
}

std::int32_t CUIFAnimatedGifProvider::ticksForDelay(std::uint16_t hundredths)
{
    const std::int32_t ms = static_cast<std::int32_t>(hundredths) * 10;
    // Rounds up: 7 hundredths are 70 ms and (70 + 49) / 50 = 2 ticks, while a delay of 0 gives 0
    // and is raised to 1.
    const std::int32_t ticks = (ms + kTickMs - 1) / kTickMs;
    return ticks < 1 ? 1 : ticks;
}

bool CUIFAnimatedGifProvider::isAnimated()
{
    // Only the first frame's delay decides. restart adds a delay with each frame, so a non-empty
    // m_frames makes index 0 valid.
    return !m_frames.empty() && m_version89a != 0 && m_delays[0] != 0;
}

void CUIFAnimatedGifProvider::draw(PegThing* /*widget*/, const CUIFPlacement& placement, std::int32_t /*mode*/,
                                   const PegRect& rect, PegRect& remaining)
{
    L32Screen* screen = PegThing::screen();
    if (m_composite == nullptr || screen == nullptr) {
        return;
    }
    const PegBitmap& picture = m_composite->bitmap();
    const PegRect item = placement.place(rect, picture.width, picture.height, &remaining);
    screen->bitmap(PegPoint{item.left, item.top}, picture);
    // One side above 130 is enough for the symbol: a 131 x 50 movie gets it, a 130 x 130 movie
    // does not.
    if (!isAnimated() || !IUIFBitmapCB::askAllowsPlayPause(owner()) ||
        (picture.width <= kSymbolMinSide && picture.height <= kSymbolMinSide)) {
        return;
    }
    CUIFLoadableBitmapProvider* symbol = symbolProvider(isPlaying());
    symbol->setTransparentColor(255, 255, 255);
    // Decoding the symbol may let the bitmap cache free pictures, this movie
    // among them: from here on only locals are used.
    const PegBitmap* mark = symbol->bitmap();
    if (mark == nullptr) {
        return;
    }
    screen->bitmap(PegPoint{static_cast<std::int16_t>(item.right - mark->width - kSymbolMargin),
                            static_cast<std::int16_t>(item.bottom - mark->height - kSymbolMargin)},
                   *mark);
}

const PegBitmap* CUIFAnimatedGifProvider::bitmap()
{
    return m_composite != nullptr ? &m_composite->bitmap() : nullptr;
}

void CUIFAnimatedGifProvider::unload()
{
    IUIFBitmapCB::forgetBitmapProvider(this);
    // This destroys the timer object, so unload must not run from inside the timer's message
    // handler.
    m_timer.reset();
    m_stoppedTimer.reset();
    m_composite.reset();
    m_frames.clear();
    m_delays.clear();
    m_file.clear();
    m_frameIndex = -1;
    m_finished = 0;
}

bool CUIFAnimatedGifProvider::loadFromBytes(const std::uint8_t* bytes, std::size_t size)
{
    unload();
    if (bytes == nullptr || size == 0) {
        return false;
    }
    m_file.assign(bytes, bytes + size);
    return restart();
}

bool CUIFAnimatedGifProvider::loadFromReader(std::unique_ptr<CUIFStreamedBitmapProvider::IStreamReader> reader)
{
    unload();
    if (reader == nullptr) {
        return false;
    }
    std::vector<std::uint8_t> file;
    reader->readAll(file);
    reader.reset();
    m_file = std::move(file);
    return restart();
}

// Keeps m_file and m_timer, unlike unload, so tick can call it while the timer's handler is
// running. When it fails there are no frames, and later ticks do nothing.
bool CUIFAnimatedGifProvider::restart()
{
    m_composite.reset();
    m_frames.clear();
    m_delays.clear();
    m_frameIndex = -1;
    m_finished = 0;
    // Six bytes are needed for the signature compare, and the decoder takes the length as an int.
    if (m_file.size() < 6 || m_file.size() > static_cast<std::size_t>(INT_MAX)) {
        return false;
    }
    m_version89a = std::memcmp(m_file.data(), "GIF89a", 6) == 0 ? 1 : 0;
    const int length = static_cast<int>(m_file.size());
    int width = 0;
    int height = 0;
    int channels = 0;
    // Frames no larger than a picture may be, which together are no more pixels than the largest picture (nor
    // `kMaxMoviePixels`): larger movies are refused before decoding.
    const PegPictureLimits limits = CUIFBitmapStream::pictureLimits();
    const PegPictureFault fault = pegCheckPicture(m_file.data(), m_file.size(), limits, width, height);
    if (fault == PegPictureFault::kTooLarge) {
        TCSI::trace(TCSI::Channel::UIF, TCSI::kError, TCSI::kProcessing,
                    "UIF::CUIFAnimatedGifProvider: movie refused: larger than " + std::to_string(limits.maxWidth) +
                        " x " + std::to_string(limits.maxHeight) + " (" + std::to_string(width) + " x " +
                        std::to_string(height) + ")");
    }
    if (fault != PegPictureFault::kNone) {
        return false;
    }
    const std::size_t framePixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    // Counts at least one image, so that a file with none found is still measured as one frame.
    const std::size_t images = std::max<std::size_t>(1, countGifImages(m_file));
    const std::size_t budget = std::min(
        kMaxMoviePixels, static_cast<std::size_t>(limits.maxWidth) * static_cast<std::size_t>(limits.maxHeight));
    // For 1920 x 1080 frames of 2,073,600 pixels, 32 fit within 67,108,864 and 33 do not, unless
    // the picture limits set a smaller budget.
    if (framePixels * images > budget) {
        TCSI::trace(TCSI::Channel::UIF, TCSI::kError, TCSI::kProcessing,
                    "UIF::CUIFAnimatedGifProvider: movie refused: " + std::to_string(images) + " frames of " +
                        std::to_string(width) + " x " + std::to_string(height) + " are more than " +
                        std::to_string(budget) + " pixels");
        return false;
    }
    int* delays = nullptr;
    int frames = 0;
    stbi_uc* data = stbi_load_gif_from_memory(m_file.data(), length, &delays, &width, &height, &frames, &channels, 4);
    if (data == nullptr || frames <= 0) {
        stbi_image_free(data);
        stbi_image_free(delays);
        return false;
    }
    const std::size_t pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    for (int f = 0; f < frames; ++f) {
        std::vector<PegColor> frame(pixels);
        const stbi_uc* source = data + static_cast<std::size_t>(f) * pixels * 4;
        for (std::size_t i = 0; i < pixels; ++i) {
            const stbi_uc* p = source + i * 4;
            // Pixels the GIF leaves transparent show the kit's transparent colour.
            frame[i] = p[3] == 0 ? PegBmp::kTransparentColor : pegRgb(p[0], p[1], p[2]);
        }
        m_frames.push_back(std::move(frame));
        // The decoder reports milliseconds; frames keep hundredths.
        const int ms = delays != nullptr ? delays[f] : 0;
        // 40 ms becomes 4; negative delays become 0, and anything above 655350 ms becomes the
        // 16-bit limit of 65535.
        m_delays.push_back(static_cast<std::uint16_t>(ms < 0 ? 0 : ms > 655350 ? 65535 : ms / 10));
    }
    stbi_image_free(data);
    stbi_image_free(delays);
    m_composite = std::make_unique<PegOwnedBitmap>(width, height, true, true);
    showFrame(0);
    // A timer exists here when a playing movie restarts; after a load there is none, since unload
    // dropped it.
    if (m_timer != nullptr) {
        schedule(ticksForDelay(m_delays[0]));
        IUIFBitmapCB::notifyBitmapChanged(owner());
    }
    return true;
}

void CUIFAnimatedGifProvider::showFrame(std::size_t index)
{
    m_frameIndex = static_cast<std::int32_t>(index);
    const std::vector<PegColor>& frame = m_frames[index];
    std::copy(frame.begin(), frame.end(), m_composite->bitmap().pixels);
}

// Needs m_timer set. Without a message queue nothing is scheduled, and the movie counts as playing
// but stands still.
void CUIFAnimatedGifProvider::schedule(std::int32_t ticks)
{
    if (PegThing::messageQueue() != nullptr) {
        m_timer->setTimer(kTimerId, ticks, 0);
    }
}

void CUIFAnimatedGifProvider::tick()
{
    if (m_frames.empty()) {
        return;
    }
    // The notice goes out before the next frame is copied in, so a listener that draws at once
    // still gets the current picture.
    IUIFBitmapCB::notifyBitmapChanged(owner());
    if (IUIFBitmapCB::listenerCount(owner()) == 0) {
        // The timer is inside its own message handler: it stops and is kept
        // until the provider goes or a new one replaces it.
        if (m_timer != nullptr) {
            m_timer->killTimer(kTimerId);
            m_stoppedTimer = std::move(m_timer);
        }
        return;
    }
    // With three frames, ticks show 1 and 2, the next sets m_finished and waits one tick, and the
    // one after that restarts at frame 0.
    if (m_finished != 0) {
        restart();
        return;
    }
    const std::size_t next = static_cast<std::size_t>(m_frameIndex) + 1;
    if (next < m_frames.size()) {
        showFrame(next);
        // tick is public and can run without a timer; it then advances without scheduling.
        if (m_timer != nullptr) {
            schedule(ticksForDelay(m_delays[next]));
        }
        return;
    }
    // Past the last frame: frame 0 again one tick later.
    m_finished = 1;
    if (m_timer != nullptr) {
        schedule(1);
    }
}

void CUIFAnimatedGifProvider::startAnimation(IUIFBitmapCB* /*listener*/)
{
    if (m_timer != nullptr || !isAnimated()) {
        return;
    }
    m_timer = std::make_unique<CTimer>(this);
    // A stopped movie goes on from m_frameIndex, with the full delay of that frame.
    schedule(ticksForDelay(m_delays[static_cast<std::size_t>(m_frameIndex < 0 ? 0 : m_frameIndex)]));
}

void CUIFAnimatedGifProvider::toggleAnimation(IUIFBitmapCB* /*listener*/)
{
    if (!IUIFBitmapCB::askAllowsPlayPause(owner())) {
        return;
    }
    if (m_timer != nullptr) {
        // Pausing deletes the timer but keeps m_frameIndex. Listeners are told now because
        // isPlaying, and with it the symbol, has changed; on resuming, the first tick tells them.
        m_timer.reset();
        IUIFBitmapCB::notifyBitmapChanged(owner());
    } else if (isAnimated()) {
        m_timer = std::make_unique<CTimer>(this);
        schedule(1);
    }
}

}  // namespace UIF
