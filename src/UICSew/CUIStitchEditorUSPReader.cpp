/*
 * Streams the held text into the given object through a string buffer; a streamer that starts out
 * bad leaves the object untouched.
 */
#include "UICSew/CUIStitchEditorUSPReader.h"

#include "SERI/CStringBufferReader.h"
#include "SERI/CXMLENV2ObjStreamer.h"

namespace UICSew {

bool CUIStitchEditor::CUSPReader::read(SERI::IComplexType& object)
{
    SERI::CStringBufferReader reader(m_text.data(), static_cast<std::int32_t>(m_text.size()));
    SERI::CXMLENV2ObjStreamer streamer(reader);
    if (streamer.isGood()) {
        streamer.streamComplexType(object);
    }
    return streamer.isGood();
}

}  // namespace UICSew
