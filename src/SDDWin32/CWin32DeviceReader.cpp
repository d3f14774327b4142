/*
 * Fills an object from one file, by one of two ways chosen by the object's type. An object that
 * offers raw content gets the file's bytes without parsing; any other is streamed from a text
 * input whose format follows the file's ending. The file is first touched in `read`, so a missing
 * one shows up there and not when the reader is made.
 */
#include "SDDWin32/CWin32DeviceReader.h"

#include "FSAI/IAbstractFactory.h"
#include "SDD/CFSFileFilter.h"
#include "SDD/ReadWholeFile.h"
#include "SDDI/IRawContent.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/CTextFileInput.h"
#include "SERI/FileFormat.h"
#include "SERI/IStreamer.h"
#include "SERI/ISerContext.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

namespace SDDWin32 {

void CWin32DeviceReader::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute("FileName", m_fileName));
}

bool CWin32DeviceReader::read(SERI::IComplexType& object)
{
    if (auto* raw = dynamic_cast<SDDI::IRawContent*>(&object)) {
        FSAI::IAbstractFactory* access = FSAI::getFileAccessFactory();
        std::uint32_t size = 0;
        const std::unique_ptr<std::uint8_t[]> bytes = SDD::readWholeFile(m_fileName, access, size, 0);
        // No bytes from a file that exists: an empty file.
        if (bytes == nullptr && (access == nullptr || !access->exists(m_fileName))) {
            TCSI::trace(TCSI::Channel::SDDWin32, TCSI::kError, TCSI::kDefault,
                        "Win32DeviceReader: cannot read " + m_fileName);
            return false;
        }
        // A null buffer comes with the count 0, so an empty file clears what the object held
        // before.
        raw->rawBytes().assign(reinterpret_cast<const char*>(bytes.get()), bytes == nullptr ? 0 : size);
        return true;
    }
    // Sewing data are XML files, whatever their content looks like.
    const std::int32_t format =
        SDD::CFSFileFilter::endsWithNoCase(m_fileName, ".usd") ? SERI::kFormatXml : SERI::kFormatByName;
    SERI::CTextFileInput input(m_fileName, format);
    if (!input.isGood()) {
        TCSI::trace(TCSI::Channel::SDDWin32, TCSI::kError, TCSI::kDefault,
                    "Win32DeviceReader: cannot open " + m_fileName);
        return false;
    }
    input.streamComplexType(object);
    // The outcome of the streaming is known only from the input's state afterwards. The object has
    // been handed over by then, so false does not promise that it is unchanged.
    if (input.getState() != SERI::kStateGood) {
        TCSI::trace(TCSI::Channel::SDDWin32, TCSI::kError, TCSI::kDefault,
                    "Win32DeviceReader: " + m_fileName + " is damaged or holds no " + object.getClassName());
        return false;
    }
    return true;
}

}  // namespace SDDWin32
