#include "DSS/CDisplaySnapShot.h"

#include "DSS/DSSEvents.h"
#include "UUII/CUUIWinThread.h"
#include "UUII/IUUIMGR.h"
#include "BTI/ITypedReader.h"
#include "BTI/ITypedWriter.h"
#include "IOPI/IGraphicScreen.h"
#include "IOPI/IIOPointMGR.h"
#include "IOPI/IOPointCasts.h"
#include "MMU/CGenericRcPtr.h"
#include "SPDI/IProtokollPort.h"
#include "TCSI/COutsideDoor.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"
#include "kit/L32Screen.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

namespace DSS {

namespace {

constexpr std::size_t kBlockSize = 1024;

// Feeds `bytes` into the stream, writing each full output block.
bool deflateInto(z_stream& stream, const std::uint8_t* bytes, std::size_t count, int flush, BTI::ITypedWriter& writer,
                 std::array<std::uint8_t, kBlockSize>& block)
{
    stream.next_in = const_cast<Bytef*>(bytes);
    stream.avail_in = static_cast<uInt>(count);
    for (;;) {
        const int result = deflate(&stream, flush);
        if (result == Z_STREAM_ERROR) {
            return false;
        }
        if (stream.avail_out == 0) {
            writer.writeRaw(block.data(), static_cast<std::int32_t>(block.size()));
            stream.next_out = block.data();
            stream.avail_out = static_cast<uInt>(block.size());
            continue;
        }
        if (flush == Z_FINISH ? result == Z_STREAM_END : stream.avail_in == 0) {
            return true;
        }
        if (result == Z_BUF_ERROR) {
            return false;
        }
    }
}

}  // namespace

CDisplaySnapShot::CDisplaySnapShot(OMThread* thread) : OMReactive(thread), m_initialized(getRootState())
{
    getRootState().setDefault(m_initialized);
}

CDisplaySnapShot::~CDisplaySnapShot()
{
    unregisterChannel();
}

bool CDisplaySnapShot::registerChannel(SPDI::ISerialProtokollMGR* manager)
{
    return m_channel.open(manager, kChannelId, this, *this);
}

void CDisplaySnapShot::unregisterChannel()
{
    m_channel.close();
}

void CDisplaySnapShot::protokollReceived()
{
    m_channel.noticeReceived(
        [this] { return TCSI::postOrTrace(*this, new evDSSSerialProtokollReceived(), TCSI::Channel::DSS); });
}

void CDisplaySnapShot::serveRequests()
{
    m_channel.receiveEach([this](BTI::ITypedReader& reader) { serveRequest(reader); });
}

void CDisplaySnapShot::serveRequest(BTI::ITypedReader& request)
{
    std::int32_t command = -1;
    request.readLong(command);
    if (!request.isGood()) {
        TCSI::trace(TCSI::Channel::DSS, TCSI::kError, TCSI::kDefault, "Request without a command ignored");
        return;
    }
    SPDI::IProtokollPort* port = m_channel.getPort();
    MMU::CRcPtr<BTI::ITypedWriter> writer;
    switch (command) {
    case kSnapshot:
        port->createWriter(writer);
        writeSnapshot(*writer);
        writer->flush();
        return;
    case kTap: {
        std::int32_t pointer = 0;
        std::int32_t x = 0;
        std::int32_t y = 0;
        request.readLong(pointer).readLong(x).readLong(y);
        if (!request.isGood()) {
            TCSI::trace(TCSI::Channel::DSS, TCSI::kError, TCSI::kDefault,
                        "Tap request without pointer, x and y ignored");
            return;
        }
        // 0: the touch is on its way; 1: refused (the window is behind with
        // its touches), so the host may tap again a moment later.
        const bool taken = tap(pointer, x, y);
        port->createWriter(writer);
        writer->writeLong(taken ? 0 : 1);
        writer->flush();
        return;
    }
    case kQuestion:
        port->createWriter(writer);
        writer->writeLong(kQuestionAnswer);
        writer->flush();
        return;
    default:
        TCSI::trace(TCSI::Channel::DSS, TCSI::kError, TCSI::kDefault, "unknown command " + std::to_string(command));
        return;
    }
}

bool CDisplaySnapShot::tap(std::int32_t pointer, std::int32_t x, std::int32_t y)
{
    // The host's x and y may be anything: a point on the screen is made of
    // them first, so that no sum or difference of positions can overflow.
    PegRect root;
    if (UUII::CUUIWinThread* thread = UUII::CUUIWinThread::find(); thread == nullptr || !thread->getRootRect(root)) {
        int width = 0;
        int height = 0;
        UUII::getSharedScreenSize(width, height);
        root = PegRect(0, 0, width - 1, height - 1);
    }
    x = root.left + std::clamp<std::int32_t>(x, 0, std::max(root.width() - 1, 0));
    y = root.top + std::clamp<std::int32_t>(y, 0, std::max(root.height() - 1, 0));
    // A host may tap faster than the window thread reads: a tap (two touch
    // messages) leaves the pool's reserve alone and keeps it above its low
    // mark (each change into and out of low is reported as an exception, and
    // a flood would make a storm of them), else it is refused.
    static TCSI::COutsideDoor door(TCSI::Channel::DSS, "Host tap");
    constexpr std::uint32_t kTapMessages = 2;
    const MMU::CUntypedMemPool& pool = PDCI::CMsgPDCPointingStateChanged::getClassPool();
    if (!door.admit(pool, kTapMessages)) {
        return false;
    }
    sendMsgPDCPointingStateChanged(PDCI::CMsgPDCPointingStateChanged::kPressed, pointer, x, y);
    sendMsgPDCPointingStateChanged(PDCI::CMsgPDCPointingStateChanged::kReleased, pointer, x, y);
    return true;
}

void CDisplaySnapShot::writeSnapshot(BTI::ITypedWriter& writer)
{
    PegCapture capture;
    UUII::CUUIWinThread* thread = UUII::CUUIWinThread::find();
    if (thread == nullptr || !thread->captureScreen(capture)) {
        // No window: the frame buffer of the graphic screen, when it gives one.
        std::uint32_t* data = nullptr;
        std::int32_t width = 0;
        std::int32_t height = 0;
        IOPI::IIOPointMGR* points = IOPI::IIOPointMGR::getInstance();
        IOPI::IGraphicScreen* screen = nullptr;
        if (points != nullptr && points->existsIOPoint(IOPI::IGraphicScreen::kPointName)) {
            screen = IOPI::toGraphicScreen(points->getIOPoint(IOPI::IGraphicScreen::kPointName));
        }
        if (screen == nullptr || !screen->getFrameBuffer(data, width, height) || data == nullptr || width <= 0 ||
            height <= 0) {
            writer.writeLong(0).writeLong(0).writeLong(1);
            return;
        }
        writer.writeLong(width).writeLong(height).writeLong(1);
        writer.flush();
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(data);
        std::size_t left = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
        while (left > kBlockSize) {
            writer.writeRaw(bytes, static_cast<std::int32_t>(kBlockSize));
            writer.flush();
            bytes += kBlockSize;
            left -= kBlockSize;
        }
        writer.writeRaw(bytes, static_cast<std::int32_t>(left));
        return;
    }
    const PegBitmap& picture = capture.picture.bitmap();
    writer.writeUChar(picture.flags);
    writer.writeUChar(picture.bitsPerPixel);
    writer.writeUShort(picture.width);
    writer.writeUShort(picture.height);
    writer.writeULong(picture.transparentColor);

    z_stream stream{};
    std::array<std::uint8_t, kBlockSize> block{};
    if (deflateInit(&stream, Z_DEFAULT_COMPRESSION) != Z_OK) {
        ::assertionFailed("CDisplaySnapShot", 1);
        return;
    }
    stream.next_out = block.data();
    stream.avail_out = static_cast<uInt>(block.size());
    // Pixels little-endian, row by row: blue, green, red, then the unused byte.
    std::vector<std::uint8_t> row(static_cast<std::size_t>(picture.width) * 4);
    bool good = true;
    for (int y = 0; y < picture.height && good; ++y) {
        const PegColor* source = picture.pixels + static_cast<std::size_t>(y) * picture.width;
        for (int x = 0; x < picture.width; ++x) {
            row[x * 4 + 0] = static_cast<std::uint8_t>(source[x]);
            row[x * 4 + 1] = static_cast<std::uint8_t>(source[x] >> 8);
            row[x * 4 + 2] = static_cast<std::uint8_t>(source[x] >> 16);
            row[x * 4 + 3] = static_cast<std::uint8_t>(source[x] >> 24);
        }
        good = deflateInto(stream, row.data(), row.size(), Z_NO_FLUSH, writer, block);
    }
    good = good && deflateInto(stream, nullptr, 0, Z_FINISH, writer, block);
    if (!good) {
        ::assertionFailed("CDisplaySnapShot", 2);
    }
    writer.writeRaw(block.data(), static_cast<std::int32_t>(block.size() - stream.avail_out));
    deflateEnd(&stream);
}

}  // namespace DSS
