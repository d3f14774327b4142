#include "UICUtil/CUIModelFileContainerFile.h"

#include "UICUtil/CUIBitmapStreamFactory.h"

#include "BTI/TextHelpers.h"
#include "MMU/CGenericRcPtr.h"
#include "SERI/IFileContainer.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <utility>

namespace UICUtil {

namespace {

constexpr const char* kAbortVariable = "$abort";
// The endings of thread charts, which lists show without.
constexpr const char* kCutEndings[] = {".tch", ".pch"};
constexpr std::size_t kCutLength = 4;

}  // namespace

using CFile = CUIModelFileContainer::CFile;

CFile::CFile(std::string containerName, std::string name, std::weak_ptr<CMDI::CCmdExecuterSet> scripts)
    : m_containerName(std::move(containerName)),
      m_name(std::move(name)),
      m_path(m_containerName + "|" + m_name),
      m_scripts(std::move(scripts))
{
    // Output is taken only while a script of this file runs.
    detach();
}

CFile::~CFile()
{
    if (m_textProvider != nullptr) {
        m_textProvider->release();
    }
    if (m_preview != nullptr) {
        m_preview->release();
    }
}

UIF::IUIFBitmapProvider* CFile::bitmapProvider()
{
    if (m_previewLooked) {
        return m_preview;
    }
    m_previewLooked = true;
    const std::size_t dot = m_name.rfind('.');
    if (dot == std::string::npos) {
        return nullptr;
    }
    const std::string member = m_name.substr(0, dot) + ".png";
    MMU::CRcPtr<SERI::IFileContainer> container =
        SERI::IFileContainer::CFactory::instance().openContainer(m_containerName);
    const std::uint32_t size = container ? container->getMemberSize(member) : 0;
    if (size == 0) {
        return nullptr;
    }
    m_preview = new UIF::CUIFStreamedBitmapProvider(m_containerName + "|" + member);
    m_preview->retain();
    m_preview->setTransparentColor(255, 255, 255);
    m_preview->initFromReader(
        std::make_unique<CUIBitmapStreamFactory::CStreamReader>(container->openMember(member), size, "png"));
    return m_preview;
}

std::string CFile::composedText()
{
    std::string text;
    if (bitmapProvider() != nullptr) {
        text = m_status;
    } else if (!m_status.empty()) {
        text = m_name + ": " + m_status;
    } else {
        text = m_name;
        for (const char* ending : kCutEndings) {
            if (text.size() >= kCutLength && BTI::equalsIgnoreCase(text.substr(text.size() - kCutLength), ending)) {
                text.resize(text.size() - kCutLength);
                break;
            }
        }
    }
    if (text.size() > kTextRoom) {
        text.resize(kTextRoom);
    }
    return text;
}

UIF::IUIFTextProvider* CFile::textProvider()
{
    const std::string text = composedText();
    std::memcpy(m_text, text.c_str(), text.size() + 1);
    if (m_textProvider == nullptr) {
        m_textProvider = new UIF::CUIFSimpleTextProvider(m_text, false);
        m_textProvider->retain();
    }
    return m_textProvider;
}

bool CFile::start()
{
    if (isRunning()) {
        return true;
    }
    const std::shared_ptr<CMDI::CCmdExecuterSet> scripts = m_scripts.lock();
    auto* executer = scripts ? new CMDI::CCmdExecuter() : nullptr;
    if (executer == nullptr || !executer->load(m_path)) {
        // Never run: deleted at once rather than terminated.
        delete executer;
        m_status = std::string(kFailedToLoadText) + m_path;
        notifyObservers();
        return false;
    }
    retain();
    attach();
    m_status = kRunningText;
    m_executer = executer;
    scripts->keep(*executer);
    m_session = static_cast<std::int32_t>(executer->run(this, false));
    notifyObservers();
    return true;
}

void CFile::stop()
{
    if (m_executer != nullptr) {
        m_executer->setSessionVariable(kAbortVariable, 1.0);
    }
}

void CFile::onMsgCMDOutput(const CMDI::CMsgCMDOutput& message)
{
    if (m_executer == nullptr || message.getSessionId() != m_session) {
        return;
    }
    m_status = message.getText();
    notifyObservers();
}

void CFile::finishRun()
{
    if (m_executer == nullptr) {
        return;
    }
    detach();
    CMDI::CCmdExecuter* const executer = std::exchange(m_executer, nullptr);
    executer->terminate();
    m_status.clear();
    notifyObservers();
    release();
}

void CFile::abandonRun()
{
    if (m_executer == nullptr) {
        return;
    }
    detach();
    m_executer = nullptr;
    m_status.clear();
    release();
}

}  // namespace UICUtil
