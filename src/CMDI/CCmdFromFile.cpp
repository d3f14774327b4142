#include "CMDI/CCmdFromFile.h"

#include "SERI/CSimpleAttribute.h"
#include "SERI/CTextFileInput.h"
#include "SERI/ISerContext.h"
#include "SERI/FileFormat.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"
#include "TCSI/TraceTypes.h"

#include <utility>

namespace CMDI {

namespace {

constexpr const char* kDefaultDirectory = "V:";

}  // namespace

CCmdFromFile::~CCmdFromFile() = default;

void CCmdFromFile::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute("FileName", m_fileName));
}

void CCmdFromFile::onAttached()
{
    if (m_script == nullptr) {
        std::string directory = kDefaultDirectory;
        std::string name = m_fileName;
        if (const std::size_t slash = m_fileName.find('\\'); slash != std::string::npos) {
            directory = m_fileName.substr(0, slash + 1);
            name = m_fileName.substr(slash + 1);
        }
        SERI::CTextFileInput input(name, directory, SERI::kFormatByName, false);
        auto script = std::make_unique<CCmdComposite>();
        // A file read only in part runs none of it.
        if (!input.isGood() || !script->readScript(input)) {
            TCSI::trace(TCSI::Channel::CMDI, TCSI::kError, TCSI::kDefault, "Failed to load: " + m_fileName);
            return;
        }
        m_script = std::move(script);
    }
    attachChild(m_script.get());
}

void CCmdFromFile::doExecute()
{
    if (m_script == nullptr) {
        notifyFailed();
        return;
    }
    executeChild(m_script.get());
}

}  // namespace CMDI
