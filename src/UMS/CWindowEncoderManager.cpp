#include "UMS/CWindowEncoderManager.h"

#include "UMS/CTrigger2Encoder.h"
#include "UMS/CWindowData.h"
#include "UMS/CWindow2Encoder.h"
#include "PLAI/IPersistenceMGR.h"
#include "SERI/CComplexMap.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

#include <cstring>

namespace UMS {

namespace {

void traceError(const std::string& text)
{
    TCSI::trace(TCSI::Channel::UMS, TCSI::kError, TCSI::kDefault, text);
}

// Stands for a window of an unknown class while the map is read, so that the
// entries after it are read too; `takeConfiguration` removes it.
class CUnknownWindow final : public CManager2Encoder {
public:
    const char* getClassName() const override { return "UnknownWindow"; }
    void describe(SERI::ISerContext& /*context*/) override {}
};

}  // namespace

CWindowEncoderManager::CWindowEncoderManager() = default;

CWindowEncoderManager::~CWindowEncoderManager()
{
    // The queries go before the windows they read.
    m_windowData.reset();
}

void CWindowEncoderManager::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute("EncoderSize", m_encoderSize, false));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("ReactionTimeUs", m_reactionTimeUs, false));
    context.streamCollection(SERI::CComplexMap("Windows", m_windows, this));
}

SERI::IComplexType* CWindowEncoderManager::create(const char* className)
{
    if (className != nullptr && std::strcmp(className, CWindow2Encoder::kClassName) == 0) {
        return new CWindow2Encoder();
    }
    if (className != nullptr && std::strcmp(className, CTrigger2Encoder::kClassName) == 0) {
        return new CTrigger2Encoder();
    }
    return new CUnknownWindow();
}

bool CWindowEncoderManager::readConfiguration()
{
    PLAI::IPersistenceMGR* persistence = PLAI::IPersistenceMGR::getInstance();
    const bool loaded = persistence != nullptr && persistence->loadObject(this);
    if (!loaded) {
        traceError(std::string("Configuration \"") + kClassName + "\" could not be read: no windows");
    }
    takeConfiguration();
    m_windowData.reset();
    m_windowData = std::make_unique<CWindowData>(this);
    return loaded;
}

void CWindowEncoderManager::takeConfiguration()
{
    if (m_encoderSize == 0) {
        traceError(std::string(kClassName) + ": EncoderSize 0 refused, 10 is kept");
        m_encoderSize = 10;
    }
    for (auto entry = m_windows.begin(); entry != m_windows.end();) {
        if (entry->second == nullptr || std::strcmp(entry->second->getClassName(), "UnknownWindow") == 0) {
            traceError("Unknown Window: " + entry->first);
            entry = m_windows.erase(entry);
            continue;
        }
        entry->second->init(this, entry->first);
        ++entry;
    }
}

CManager2Encoder* CWindowEncoderManager::findWindow(const std::string& name)
{
    const auto found = m_windows.find(name);
    if (found == m_windows.end()) {
        traceError("Unknown Window: " + name);
        return nullptr;
    }
    return found->second.get();
}

}  // namespace UMS
