/*
 * Writes a text listing to a file and reports success only after the commit. `doExecute` handles
 * the file and gets the text from the virtual `makeFileContent`, so a derived command can change
 * the content and keep the file handling. `makeListing` is static and needs no command object.
 * Each failure on the way is traced and ends the command.
 */
#include "PARI/CCmdPARParametersToTextfile.h"

#include "PARI/CCurrentValueTable.h"
#include "PARI/CParamInfo.h"
#include "PARI/ParameterCommandValues.h"
#include "FSAI/IAbstractFactory.h"
#include "FSAI/SystemFiles.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"
#include "TCSI/TraceTypes.h"

#include <memory>

namespace PARI {

namespace {

// Longer texts are cut to this many characters.
constexpr std::size_t kMaxTextLength = 60;

void traceError(const std::string& text)
{
    TCSI::trace(TCSI::Channel::PARI, TCSI::kError, TCSI::kDefault, text);
}

}  // namespace

void CCmdPARParametersToTextfile::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Filename", m_filename));
}

void CCmdPARParametersToTextfile::doExecute()
{
    FSAI::IAbstractFactory* files = FSAI::getFileAccessFactory();
    if (files == nullptr) {
        traceError("could not get FSAI::IAbstractFactory");
        notifyFailed();
        return;
    }
    // Must stay ahead of `openWriter`, since opening is the first step that touches the file to be
    // replaced.
    if (FSAI::isSystemFile(m_filename)) {
        traceError("refused: \"" + m_filename + "\" is a file the system keeps for itself");
        notifyFailed();
        return;
    }
    // The `unique_ptr` owns the writer, so each return below also destroys it.
    std::unique_ptr<FSAI::IWriter> writer(files->openWriter(0, m_filename, true));
    if (writer == nullptr || !writer->isGood()) {
        traceError("could not open \"" + m_filename + "\"");
        notifyFailed();
        return;
    }
    // Built only once the writer is good, so a name that cannot be opened costs no listing.
    const std::string listing = makeFileContent();
    writer->write(listing.data(), static_cast<std::int32_t>(listing.size()));
    // A listing that did not reach the file is not reported as written.
    if (!writer->commit()) {
        traceError("could not write \"" + m_filename + "\"");
        notifyFailed();
        return;
    }
    notifySuccessful();
}

std::string CCmdPARParametersToTextfile::makeListing()
{
    std::string listing;
    for (std::size_t position = 0; position < CParamInfo::getCount(); ++position) {
        const char* name = CParamInfo::getNameAt(position);
        // The table itself: a listing of every parameter reads none of them.
        const CParameterRef parameter = CCurrentValueTable::getInstance().get(CParamInfo::getId(name));
        // Skips parameters without a value, which also protects the dereference of `getValue`
        // below. They leave no line at all, not an empty one.
        if (!isParameterValueSet(parameter)) {
            continue;
        }
        listing += name;
        listing += ": ";
        // Only the value is shortened, not the name. A value formatted as 12 gives the name
        // followed by ": 12".
        listing += formatListedValue(*parameter->getValue(kLayerTemp, true), kMaxTextLength);
        listing += "\r\n";
    }
    return listing;
}

}  // namespace PARI
