#include "ADX/CAdxEmmReader.h"

#include "ADX/IAdxEmmReaderDoneCallback.h"
#include "SDDI/IRawContent.h"
#include "SERI/CBinaryBufferReader.h"
#include "SERI/CByteStream2Obj.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

#include <limits>
#include <utility>

namespace ADX {

CAdxEmmReader::CAdxEmmReader(std::string bytes, std::shared_ptr<IAdxEmmReaderDoneCallback> callback)
    : m_bytes(std::move(bytes)), m_callback(std::move(callback))
{
}

CAdxEmmReader::~CAdxEmmReader()
{
    if (m_callback != nullptr) {
        m_callback->onCancel();
    }
}

bool CAdxEmmReader::read(SERI::IComplexType& object)
{
    bool good = true;
    if (auto* raw = dynamic_cast<SDDI::IRawContent*>(&object)) {
        raw->rawBytes() = m_bytes;
    } else if (m_bytes.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
        good = false;
    } else {
        SERI::CBinaryBufferReader input(m_bytes.data(), static_cast<std::int32_t>(m_bytes.size()));
        SERI::CByteStream2Obj streamer(input);
        streamer.streamComplexType(object);
        good = streamer.getState() == SERI::kStateGood;
    }
    if (!good) {
        TCSI::trace(TCSI::Channel::ADX, TCSI::kError, TCSI::kDefault,
                    std::string("Data exchange stitch-out: the design holds no ") + object.getClassName());
    }
    if (std::shared_ptr<IAdxEmmReaderDoneCallback> callback = std::exchange(m_callback, nullptr)) {
        callback->onReadDone();
    }
    return good;
}

}  // namespace ADX
