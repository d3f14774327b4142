/*
 * Carries one property layer of an element tree as a byte string, to and from streams and to and
 * from the tree itself. `fillFrom` serializes the layer into the string, and `applyTo` runs the
 * same kind of layer streamer over the bytes to put the values back. `read` and `write` only move
 * the bytes, headed by their length, and do not look inside. `removeSetting` is the one operation
 * that decodes and encodes the content without an element tree.
 */
#include "USPModel/CPropertyStream.h"

#include "USPModel/CCombinationLayerStreamer.h"
#include "USPModel/CPropertyLayerStreamer.h"
#include "USPModel/ElementTrace.h"
#include "SERI/CBinaryBufferReader.h"
#include "SERI/CBinaryBufferWriter.h"
#include "SERI/CByteStream2Obj.h"
#include "SERI/CObj2ByteStream.h"
#include "SERI/CXMLENV2ObjStreamer.h"
#include "SERI/IInputStreamer.h"
#include "SERI/IOutputStreamer.h"

#include <algorithm>
#include <array>
#include <limits>

namespace USP {

namespace {

// Filling and applying hand the same collection name to the layer streamer, so both sides describe
// the same collection.
constexpr const char* kLayerName = "Properties";

}  // namespace

SERI::IInputStreamer& CPropertyStream::read(SERI::IInputStreamer& in)
{
    // The old content goes first, so a read that is refused below leaves an empty stream and not
    // the previous bytes.
    m_data.clear();
    m_length = 0;
    // The file dialect has no raw bytes: a stream is never kept in it.
    if (dynamic_cast<SERI::CXMLENV2ObjStreamer*>(&in) != nullptr) {
        traceElementError("PropertyStream: cannot be read from the XML file dialect");
        in.setFormatError("PropertyStream");
        return in;
    }
    in.readULong(m_length);
    if (m_length == std::numeric_limits<std::uint32_t>::max()) {
        traceElementError("PropertyStream: invalid length");
        in.setFormatError("PropertyStream");
        m_length = 0;
        return in;
    }
    // The string grows by the bytes that really arrive, not by the announced length, so a huge
    // length on a short input allocates little. A length of 1300 is fetched as 512, 512 and 276.
    std::array<char, kReadBlock> block{};
    std::uint32_t missing = m_length;
    while (missing > 0 && in.isGood()) {
        const std::int32_t wanted = static_cast<std::int32_t>(std::min<std::uint32_t>(missing, kReadBlock));
        const std::int32_t got = in.readRaw(block.data(), wanted);
        // Without this exit a reader that stays good but delivers nothing would keep the loop
        // running for ever.
        if (got <= 0) {
            break;
        }
        m_data.append(block.data(), static_cast<std::size_t>(got));
        missing -= static_cast<std::uint32_t>(got);
    }
    if (missing > 0) {
        traceElementError("PropertyStream: the input ends before the announced length");
        // An error the input already carries is kept; the format error is set only when the data
        // simply ran out.
        if (in.getState() == SERI::kStateGood) {
            in.setFormatError("PropertyStream");
        }
        m_data.clear();
        m_length = 0;
    }
    return in;
}

SERI::IOutputStreamer& CPropertyStream::write(SERI::IOutputStreamer& out)
{
    // The length is taken from the bytes and not from the last read, because `setContent` replaces
    // the bytes alone.
    m_length = static_cast<std::uint32_t>(m_data.size());
    if (out.isGood()) {
        out.writeULong(m_length);
    }
    if (out.isGood()) {
        out.writeRaw(m_data.data(), static_cast<std::int32_t>(m_length));
    }
    return out;
}

void CPropertyStream::fillFrom(const CElementRef& root, PARI::EParamLayer layer)
{
    m_data.clear();
    // The writer works directly on `m_data`, so the old bytes must be cleared before it is made.
    SERI::CBinaryBufferWriter writer(m_data);
    SERI::CObj2ByteStream out(writer);
    CPropertyLayerStreamer streamer(kLayerName, root, layer);
    out.streamCollection(streamer);
    // The flush has to come before the size is taken, since the writer may still hold bytes that
    // are not in the string yet.
    writer.flush();
    m_length = static_cast<std::uint32_t>(m_data.size());
}

void CPropertyStream::applyTo(const CElementRef& root, PARI::EParamLayer layer) const
{
    SERI::CBinaryBufferReader reader(m_data.data(), static_cast<std::int32_t>(m_data.size()));
    SERI::CByteStream2Obj in(reader);
    CPropertyLayerStreamer streamer(kLayerName, root, layer);
    in.streamCollection(streamer);
}

bool CPropertyStream::removeSetting(std::int32_t parameterId)
{
    // The layers are decoded into memory first and written out again from there; the parameter to
    // leave out is given to the streamer at its construction.
    CCombinationLayerStreamer layers(parameterId);
    {
        SERI::CBinaryBufferReader reader(m_data.data(), static_cast<std::int32_t>(m_data.size()));
        SERI::CByteStream2Obj in(reader);
        in.streamCollection(layers);
        // Bytes left over mean the content was not such a collection.
        if (!in.isGood() || in.getPosition() != static_cast<std::int32_t>(m_data.size())) {
            return false;
        }
    }
    // The new form is built in a string of its own, and `m_data` is replaced only after the reader
    // over it has gone out of scope.
    std::string rewritten;
    SERI::CBinaryBufferWriter writer(rewritten);
    SERI::CObj2ByteStream out(writer);
    out.streamCollection(layers);
    writer.flush();
    const bool good = out.isGood();
    m_data = std::move(rewritten);
    m_length = static_cast<std::uint32_t>(m_data.size());
    return good;
}

}  // namespace USP
