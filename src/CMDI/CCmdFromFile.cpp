#include "CMDI/CCmdFromFile.h"

#include "SERI/CSimpleAttribute.h"
#include "SERI/CTextFileInput.h"
#include "SERI/ISerContext.h"
#include "SERI/FileFormat.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"
#include "TCSI/TraceTypes.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <utility>
#include <vector>

namespace CMDI {

namespace {

constexpr const char* kDefaultDirectory = "V:";

// The files being attached on this thread, outermost first: a file's script
// is attached (and its own files loaded) inside the attach of the command
// that loaded it.
thread_local std::vector<std::string> t_chain;

// One spelling per file for the chain: letters in one case, one separator,
// the data drive without a separator after it.
std::string chainKey(const std::string& directory, const std::string& name)
{
    std::string key;
    for (const char c : directory + name) {
        const char folded = c == '/' ? '\\' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (folded == '\\' && !key.empty() && key.back() == '\\') {
            continue;
        }
        key += folded;
    }
    if (key.rfind("v:\\", 0) == 0) {
        key.erase(2, 1);
    }
    return key;
}

}  // namespace

CCmdFromFile::~CCmdFromFile() = default;

void CCmdFromFile::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute("FileName", m_fileName));
}

void CCmdFromFile::onAttached()
{
    std::string directory = kDefaultDirectory;
    std::string name = m_fileName;
    if (const std::size_t slash = m_fileName.find('\\'); slash != std::string::npos) {
        directory = m_fileName.substr(0, slash + 1);
        name = m_fileName.substr(slash + 1);
    }
    const std::string key = chainKey(directory, name);
    if (m_script == nullptr && !load(directory, name, key)) {
        return;
    }
    t_chain.push_back(key);
    attachChild(m_script.get());
    t_chain.pop_back();
}

bool CCmdFromFile::load(const std::string& directory, const std::string& name, const std::string& key)
{
    std::string refusal;
    if (std::find(t_chain.begin(), t_chain.end(), key) != t_chain.end()) {
        refusal = " (it is already being loaded: a file that includes itself)";
    } else if (t_chain.size() >= kMaxNestedFiles) {
        refusal = " (more than " + std::to_string(kMaxNestedFiles) + " files nested)";
    }
    if (refusal.empty()) {
        SERI::CTextFileInput input(name, directory, SERI::kFormatByName, false);
        auto script = std::make_unique<CCmdComposite>();
        // A file read only in part runs none of it.
        if (input.isGood() && script->readScript(input)) {
            m_script = std::move(script);
            return true;
        }
    }
    TCSI::trace(TCSI::Channel::CMDI, TCSI::kError, TCSI::kDefault, "Failed to load: " + m_fileName + refusal);
    return false;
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
