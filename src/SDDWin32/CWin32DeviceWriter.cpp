/*
 * Stores an object in one file, as the counterpart of the reader: raw content goes through
 * `storeRawFile`, anything else through a text output that is committed at the end. Both ways
 * report a failure with the file's name.
 */
#include "SDDWin32/CWin32DeviceWriter.h"

#include "SDD/CFSFileFilter.h"
#include "SDDI/IRawContent.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/CTextFileOutput.h"
#include "SERI/FileFormat.h"
#include "SERI/ISerContext.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

namespace SDDWin32 {

void CWin32DeviceWriter::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute("FileName", m_fileName));
}

bool CWin32DeviceWriter::write(SERI::IComplexType& object)
{
    if (auto* raw = dynamic_cast<SDDI::IRawContent*>(&object)) {
        return writeRaw(raw->rawBytes());
    }
    // The same choice as in the reader, so a ".usd" file written as XML is also read back as XML.
    const std::int32_t format =
        SDD::CFSFileFilter::endsWithNoCase(m_fileName, ".usd") ? SERI::kFormatXml : SERI::kFormatByName;
    SERI::CTextFileOutput output(m_fileName, format);
    // Stays false when the output could not be opened; otherwise the result of `commit` decides.
    bool written = false;
    if (output.isGood()) {
        output.streamComplexType(object);
        written = output.commit();
    }
    if (!written) {
        TCSI::trace(TCSI::Channel::SDDWin32, TCSI::kError, TCSI::kDefault,
                    "Win32DeviceWriter: writing " + m_fileName + " failed");
    }
    return written;
}

bool CWin32DeviceWriter::writeRaw(const std::string& bytes)
{
    const bool written = SDDI::storeRawFile(m_fileName, bytes);
    // A refused system file gives two Error lines, the guard's with the reason and this one.
    if (!written) {
        TCSI::trace(TCSI::Channel::SDDWin32, TCSI::kError, TCSI::kDefault,
                    "Win32DeviceWriter: writing " + m_fileName + " failed");
    }
    return written;
}

}  // namespace SDDWin32
