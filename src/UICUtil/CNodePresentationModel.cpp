/*
 * Supplies a list widget with the picture, text, help page and state of one catalog node. A
 * picture comes from the bitmap cache, the node's own property or the browser's callback. For
 * asynchronous nodes the callback is asked through a request: the window thread records whom to
 * ask and queues the model, the generator thread fetches the data under the lock, and the window
 * thread then applies it. The data crosses between the threads only under that lock, while the
 * pending, served and dropped marks steer the window thread's side.
 */
#include "UICUtil/CNodePresentationModel.h"

#include "UICUtil/CAsyncThumbnailGenerator.h"
#include "UICUtil/CUIStorageDeviceCatalog.h"
#include "UICUtil/CatalogNodeMatching.h"
#include "UICUtil/ICatalogCB.h"

#include "UIF/CUIFBitmapProviderCache.h"
#include "UIF/CUIFLoadableBitmapProvider.h"
#include "UIF/CUIFThumbnailBitmapProvider.h"
#include "UIF/IUIFTextProvider.h"
#include "PCC/CCatalogEntry.h"
#include "PCC/CCatalogNode.h"
#include "PARI/CVariant.h"

#include <cstdio>
#include <utility>

namespace UICUtil {

namespace {

constexpr std::int32_t kPropertyHelp = 346;

// The node's thumbnail bytes when its property holds a byte array that is not empty.
PARI::CParameterRef storedThumbnail(const PCC::CCatalogNode& node)
{
    PARI::CParameterRef property = node.getProperty(PCC::kPropertyThumbnail);
    if (!PARI::isParameterValueSet(property)) {
        return {};
    }
    const PARI::CVariant* value = property->getValue();
    if (value == nullptr || !value->isByteArray() || value->getByteArray().isEmpty()) {
        return {};
    }
    return property;
}

// Writes a property value for display: the float 2.5 gives "2.50", a bool is written as a number
// like a long, and a string is shown as it is unless it is the node's name, which loses its
// extension. Other types give an empty text.
std::string formatValue(const PARI::CVariant& value, std::int32_t id)
{
    char buffer[32] = {};
    switch (value.getType()) {
    case PARI::kVarFloat:
        std::snprintf(buffer, sizeof(buffer), "%.2f", static_cast<double>(value.getFloat()));
        return buffer;
    case PARI::kVarBool:
    case PARI::kVarLong:
        std::snprintf(buffer, sizeof(buffer), "%d", static_cast<int>(value.getLong()));
        return buffer;
    case PARI::kVarString:
        return id == PCC::kPropertyName ? CNodePresentationModel::bareName(value.getString()) : value.getString();
    default:
        return {};
    }
}

}  // namespace

CNodePresentationModel::CNodePresentationModel(CUIStorageDeviceCatalog& browser, const PCC::CCatalogNodeRef& node,
                                               const SSettings& settings)
    : m_node(node), m_settings(settings), m_browser(&browser)
{
}

CNodePresentationModel::~CNodePresentationModel()
{
    releaseThumbnail();
    UIF::replaceHeld(m_textProvider, static_cast<UIF::CUIFSimpleTextProvider*>(nullptr));
}

bool CNodePresentationModel::isFolder() const
{
    return !m_node.isNull() && !m_node->isEntry();
}

void CNodePresentationModel::holdThumbnail(UIF::IUIFBitmapProvider* provider)
{
    UIF::replaceHeld(m_thumbnail, provider);
}

void CNodePresentationModel::releaseThumbnail()
{
    holdThumbnail(nullptr);
}

// Prefers the generator's own placeholder; without a generator the same picture is looked up by
// its name.
UIF::IUIFBitmapProvider* CNodePresentationModel::placeholder()
{
    if (const CAsyncThumbnailGenerator* generator = thumbnailGenerator()) {
        return generator->placeholder();
    }
    return UIF::getBitmapProvider(CAsyncThumbnailGenerator::kPlaceholderName);
}

bool CNodePresentationModel::hasStoredThumbnail() const
{
    return !m_node.isNull() && !storedThumbnail(*m_node).isNull();
}

void CNodePresentationModel::setRequestTarget(ICatalogCB* callback, SDDI::ILogicDevice* device,
                                              const PCC::CCatalogNodeRef& folder)
{
    // fetchThumbnail holds this lock during its whole callback call, so getting it here means that
    // no call to the former callback is still running.
    OMResourceGuard guard(m_lock);
    m_requestCallback.store(callback);
    m_requestDevice = device;
    m_requestFolder = folder;
}

void CNodePresentationModel::requestThumbnail()
{
    CAsyncThumbnailGenerator* generator = thumbnailGenerator();
    // A folder has no thumbnail to make: it keeps its look's picture.
    if (!m_settings.asynchronous || generator == nullptr || m_requestPending != 0 || m_dropped != 0 ||
        hasStoredThumbnail() || isFolder()) {
        return;
    }
    // Marked pending and given its target before it is queued, since the generator thread may
    // fetch as soon as loadThumbnail has the model.
    m_requestPending = 1;
    setRequestTarget(m_browser->getCatalogCB(), m_browser->getDevice(), m_browser->getCurrentFolder());
    generator->loadThumbnail(this);
}

void CNodePresentationModel::fetchThumbnail()
{
    OMResourceGuard guard(m_lock);
    ICatalogCB* callback = m_requestCallback.load();
    // The callback is null once the request was dropped or its target cleared. Nothing is fetched
    // then, and applyThumbnail falls back to the placeholder.
    if (callback == nullptr || m_node.isNull() || !m_node->isEntry()) {
        return;
    }
    PARI::CParameterRef data =
        callback->getEntryInfo(m_requestDevice, m_requestFolder, static_cast<const PCC::CCatalogEntry&>(*m_node));
    if (PARI::isParameterValueSet(data)) {
        m_thumbnailData = data;
    }
}

void CNodePresentationModel::applyThumbnail()
{
    releaseThumbnail();
    m_requestPending = 0;
    m_thumbnailServed = 1;
    PARI::CParameterRef data;
    {
        // The lock covers only the taking of the data; the provider is made and the observers are
        // told without it.
        OMResourceGuard guard(m_lock);
        data = std::move(m_thumbnailData);
        m_thumbnailData.reset();
    }
    if (!data.isNull() && !m_node.isNull()) {
        holdThumbnail(UIF::getThumbnailProvider(m_node->getNodeName(), data.get()));
    } else {
        holdThumbnail(placeholder());
    }
    // The request's reference is the caller's.
    if (referenceCount() > 1) {
        // A count of 1 would mean that only the request still holds the model, so there would be
        // nobody to tell.
        notifyObservers();
    }
}

// Tries the sources from cheap to dear: the held picture, the cache, the node's stored thumbnail,
// then the callback. A synchronous model asks the callback right here, while an asynchronous one
// queues a request and shows the placeholder meanwhile. Null means that the model has no picture
// to offer, as for a folder without a stored thumbnail.
UIF::IUIFBitmapProvider* CNodePresentationModel::bitmapProvider()
{
    if (m_node.isNull()) {
        return m_thumbnail;
    }
    const std::string& name = m_node->getNodeName();
    if (m_thumbnail == nullptr) {
        // The cast gives null when the cache holds another kind of bitmap under the node's name,
        // so such a picture is not taken for its thumbnail.
        holdThumbnail(dynamic_cast<UIF::CUIFThumbnailBitmapProvider*>(UIF::bitmapCache().find(name)));
    }
    if (m_thumbnail != nullptr && m_thumbnail->bitmap() != nullptr) {
        return m_thumbnail;
    }
    PARI::CParameterRef data = storedThumbnail(*m_node);
    if (data.isNull() && !m_settings.asynchronous) {
        ICatalogCB* callback = m_browser->getCatalogCB();
        if (!m_node->isEntry() || callback == nullptr) {
            return nullptr;
        }
        data = callback->getEntryInfo(m_browser->getDevice(), m_browser->getCurrentFolder(),
                                      static_cast<const PCC::CCatalogEntry&>(*m_node));
        if (!PARI::isParameterValueSet(data)) {
            // Holding the placeholder lets later draws return it from the check above once it has
            // a bitmap, without asking the callback again.
            holdThumbnail(placeholder());
            return m_thumbnail;
        }
    }
    if (data.isNull() && m_settings.asynchronous) {
        // Asynchronous nodes get their pictures off the window thread.
        if (!m_node->isEntry() || thumbnailGenerator() == nullptr) {
            return nullptr;
        }
        if (m_thumbnailServed != 0 && m_thumbnail != nullptr) {
            // A served request decided already (a picture that does not
            // decode is not asked for again at every draw).
            return m_thumbnail;
        }
        requestThumbnail();
        // Returned but not held, so draws come through here until the result is applied; the
        // pending mark keeps them from queuing a second request.
        return placeholder();
    }
    if (!PARI::isParameterValueSet(data)) {
        return nullptr;
    }
    holdThumbnail(UIF::getThumbnailProvider(name, data.get()));
    return m_thumbnail;
}

std::string CNodePresentationModel::bareName(const std::string& name)
{
    std::string bare = name;
    // Only a dot exactly fourth from the end counts: "design.exp" has 10 characters and its dot at
    // 6, so 6 remain. "a.jpeg" and a bare ".exp" stay whole.
    if (bare.size() > 4 && bare[bare.size() - 4] == '.') {
        bare.resize(bare.size() - 4);
    }
    if (bare.size() > kMaxBareName) {
        bare.resize(kMaxBareName);
    }
    return bare;
}

std::string CNodePresentationModel::makeText()
{
    if (m_node.isNull() || m_settings.textParameter == -1) {
        return {};
    }
    std::string text;
    // This check can itself ask the callback or start a request. While an asynchronous request is
    // pending, a non-null placeholder counts as a picture, so the property is shown and not the
    // name.
    if (m_settings.nameWhenNoThumbnail && bitmapProvider() == nullptr) {
        text = bareName(m_node->getNodeName());
    } else {
        const PARI::CParameterRef property = m_node->getProperty(m_settings.textParameter);
        if (PARI::isParameterValueSet(property)) {
            text = formatValue(*property->getValue(), m_settings.textParameter);
        }
    }
    const auto cut = static_cast<std::size_t>(m_settings.textCut > 0 ? m_settings.textCut : 0);
    // With a cut of 5, "flower" becomes "flowe..", so the result may be longer than the original.
    // A cut of zero or less leaves the text whole.
    if (!text.empty() && cut > 0 && text.size() > cut && text.size() <= kMaxCutText) {
        text.resize(cut);
        text += "..";
    }
    return text;
}

UIF::IUIFTextProvider* CNodePresentationModel::textProvider()
{
    // The text is made once and kept for the life of the model; a later change of the node's
    // property does not alter it.
    if (m_textProvider == nullptr) {
        m_text = makeText();
        UIF::replaceHeld(m_textProvider, new UIF::CUIFSimpleTextProvider(m_text.c_str(), false));
    }
    return m_textProvider;
}

const char* CNodePresentationModel::helpPage()
{
    if (m_node.isNull()) {
        return nullptr;
    }
    const PARI::CParameterRef help = m_node->getProperty(kPropertyHelp);
    if (!PARI::isParameterValueSet(help) || !help->getValue()->isString()) {
        return nullptr;
    }
    // Copied into the model so that the returned pointer outlives the property reference; the next
    // call may overwrite it.
    m_help = help->getValue()->getString();
    return m_help.c_str();
}

bool CNodePresentationModel::isPressed()
{
    return isFolder();
}

bool CNodePresentationModel::isEnabled()
{
    if (!m_browser->isEnabled()) {
        return false;
    }
    // Required parameters are checked for entries only: a folder stays enabled whenever the
    // browser is, so it can still be opened.
    if (isFolder() || m_settings.requiredParameters == nullptr) {
        return true;
    }
    return matchesAllParameters(m_node.get(), *m_settings.requiredParameters);
}

}  // namespace UICUtil
