#include "UICUtil/CUIModelFileContainer.h"

#include "UICUtil/CUIModelFileContainerFile.h"

#include "CMDI/CCmdExecuter.h"
#include "FSAI/CFileEnumeratorRef.h"
#include "MMU/CGenericRcPtr.h"
#include "SERI/IFileContainer.h"

#include <cctype>
#include <cmath>
#include <utility>

namespace UICUtil {

namespace {

bool equalsIgnoringCase(const std::string& a, const std::string& b)
{
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

}  // namespace

UIF::IUIFBitmapProvider* CUIModelFileContainer::CModelSelectedFile::bitmapProvider()
{
    CFile* const file = selected();
    return file != nullptr ? file->bitmapProvider() : nullptr;
}

UIF::IUIFTextProvider* CUIModelFileContainer::CModelSelectedFile::textProvider()
{
    CFile* const file = selected();
    return file != nullptr ? file->textProvider() : nullptr;
}

bool CUIModelFileContainer::CModelSelectedFile::isPressed()
{
    CFile* const file = selected();
    return file != nullptr && file->isPressed();
}

bool CUIModelFileContainer::CModelSelectedFile::isVisible()
{
    return selected() != nullptr;
}

CUIModelFileContainer::CFile* CUIModelFileContainer::CModelSelectedFile::selected() const
{
    return m_container != nullptr ? m_container->getSelectedFile() : nullptr;
}

float CUIModelFileContainer::CModelStartStopScript::value()
{
    CFile* const file = m_container != nullptr ? m_container->getSelectedFile() : nullptr;
    if (file == nullptr) {
        return -1.0f;
    }
    return file->isRunning() ? 1.0f : 0.0f;
}

void CUIModelFileContainer::CModelStartStopScript::setValue(float value)
{
    CFile* const file = m_container != nullptr ? m_container->getSelectedFile() : nullptr;
    if (file == nullptr || value == this->value()) {
        return;
    }
    startOrStop(file);
}

bool CUIModelFileContainer::CModelStartStopScript::isEnabled()
{
    return m_container != nullptr && m_container->getSelectedFile() != nullptr;
}

CUIModelFileContainer::CUIModelFileContainer(std::string containerName, std::string pattern)
    : m_containerName(std::move(containerName)),
      m_pattern(std::move(pattern)),
      m_scripts(std::make_shared<CMDI::CCmdExecuterSet>())
{
    load();
}

CUIModelFileContainer::~CUIModelFileContainer()
{
    // The running scripts go with the set and tell their files nothing; the
    // files then drop the reference their run held.
    m_scripts.reset();
    for (CFile* file : m_files) {
        file->abandonRun();
    }
    for (CFile* file : m_earlierFiles) {
        file->abandonRun();
        file->release();
    }
    clear();
    if (m_selectedModel != nullptr) {
        m_selectedModel->forgetContainer();
        m_selectedModel->release();
    }
    if (m_startStopModel != nullptr) {
        m_startStopModel->forgetContainer();
        m_startStopModel->release();
    }
}

void CUIModelFileContainer::clear()
{
    for (CFile* file : m_files) {
        file->removeObserver(this);
        // A script still running uses the executer set: the container keeps
        // its file until it goes, so that the run can be abandoned then.
        if (file->isRunning()) {
            m_earlierFiles.push_back(file);
        } else {
            file->release();
        }
    }
    m_files.clear();
    m_selected = -1;
}

void CUIModelFileContainer::load()
{
    clear();
    MMU::CRcPtr<SERI::IFileContainer> container =
        SERI::IFileContainer::CFactory::instance().openContainer(m_containerName);
    if (!container) {
        return;
    }
    const FSAI::CFileEnumeratorRef members = container->createEnumerator(m_pattern);
    while (members.get() != nullptr && members->hasNext()) {
        const FSAI::CFileEntry entry = members->next();
        if (entry.isFolder()) {
            continue;
        }
        auto* file = new CFile(m_containerName, entry.name, m_scripts);
        file->retain();
        file->addObserver(this);
        m_files.push_back(file);
    }
}

UIF::CUIFPresentationModel* CUIModelFileContainer::itemModel(float index)
{
    if (!(index >= 0.0f) || index >= static_cast<float>(m_files.size())) {
        return nullptr;
    }
    return m_files[static_cast<std::size_t>(index)];
}

void CUIModelFileContainer::notifySelection()
{
    notifyObservers();
    if (m_selectedModel != nullptr) {
        m_selectedModel->notifyObservers();
    }
}

void CUIModelFileContainer::startOrStop(CFile* file)
{
    if (file->isRunning()) {
        file->stop();
    } else {
        file->start();
    }
}

void CUIModelFileContainer::setValue(float value)
{
    if (!std::isfinite(value)) {
        return;
    }
    const auto index = static_cast<std::int32_t>(value);
    if (!m_runOnSelect) {
        m_selected = index;
        notifySelection();
        return;
    }
    if (index < 0 || static_cast<std::size_t>(index) >= m_files.size()) {
        return;
    }
    CFile* const running = getSelectedFile();
    if (running != nullptr && running->isRunning() && index != m_selected) {
        return;
    }
    m_selected = index;
    startOrStop(m_files[static_cast<std::size_t>(index)]);
    notifySelection();
}

void CUIModelFileContainer::modelChanged()
{
    if (m_selectedModel != nullptr) {
        m_selectedModel->notifyObservers();
    }
    if (m_startStopModel != nullptr) {
        m_startStopModel->notifyObservers();
    }
}

void CUIModelFileContainer::setPattern(const std::string& pattern)
{
    if (pattern == m_pattern) {
        return;
    }
    m_pattern = pattern;
    load();
}

bool CUIModelFileContainer::selectByName(const std::string& name)
{
    for (std::size_t i = 0; i < m_files.size(); ++i) {
        if (equalsIgnoringCase(m_files[i]->name(), name)) {
            m_selected = static_cast<std::int32_t>(i);
            notifySelection();
            return true;
        }
    }
    return false;
}

UIF::CUIFPresentationModel* CUIModelFileContainer::getModelSelectedFile(bool model)
{
    if (!model) {
        return getSelectedFile();
    }
    if (m_selectedModel == nullptr) {
        m_selectedModel = new CModelSelectedFile(this);
        m_selectedModel->retain();
    }
    return m_selectedModel;
}

CUIModelFileContainer::CModelStartStopScript* CUIModelFileContainer::getModelStartStopScript()
{
    if (m_startStopModel == nullptr) {
        m_startStopModel = new CModelStartStopScript(this);
        m_startStopModel->retain();
    }
    return m_startStopModel;
}

CUIModelFileContainer::CFile* CUIModelFileContainer::getSelectedFile() const
{
    if (m_selected < 0 || static_cast<std::size_t>(m_selected) >= m_files.size()) {
        return nullptr;
    }
    return m_files[static_cast<std::size_t>(m_selected)];
}

std::string CUIModelFileContainer::getSelectedName() const
{
    const CFile* const file = getSelectedFile();
    return file != nullptr ? file->name() : std::string();
}

std::string CUIModelFileContainer::getSelectedPath() const
{
    const CFile* const file = getSelectedFile();
    return file != nullptr ? file->path() : std::string();
}

}  // namespace UICUtil
