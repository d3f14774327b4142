/*
 * Resolves resource names to bytes by walking a fixed chain of archives, each held in a slot that
 * is filled on first need. Bitmap requests go through `openReader`, which `loadBytes` and `exists`
 * build on; help pages take their own route through `readPage` and end as HTML text. Both routes
 * share the language and English slots. Parameter notices change the language or the skin: the
 * slots concerned are emptied first and the decoded bitmaps flushed after, so that redrawing reads
 * from the new archives. The first factory constructed installs itself with the toolkit and
 * removes itself when destroyed.
 */
#include "UICUtil/CUIBitmapStreamFactory.h"

#include "UICUtil/CModelLanguages.h"
#include "UICUtil/CUIBackgroundImagePresentationModel.h"
#include "UICUtil/CUIModelTextures.h"
#include "UICUtil/CUIModelThemes.h"

#include "UIF/CUIFBitmapProviderCache.h"

#include "CMDI/CCmdExecuter.h"
#include "FSAI/IAbstractFactory.h"
#include "OSSI/Assert.h"
#include "PARI/CParamInfo.h"
#include "PARI/CParameter.h"
#include "PARI/CVariant.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"
#include "UICI/CUIParameters.h"
#include "UICI/CUIThingContainer.h"

#include "kit/PegPresentationManager.h"
#include "kit/PegThing.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <iterator>
#include <utility>

namespace UICUtil {

namespace {

constexpr const char* kCUIBitmapStreamFactorySource = "CUIBitmapStreamFactory";
// The order decides which file wins when an archive holds a name with several endings: a ".png"
// hides a ".bmp", and that hides a ".gif".
constexpr const char* kPictureEndings[] = {".png", ".bmp", ".gif"};

// `text` as page text that reads as itself: a name asked for by a link must not add tags to the page.
std::string escapeForPage(const std::string& text)
{
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        case '&':
            escaped += "&amp;";
            break;
        default:
            escaped += c;
            break;
        }
    }
    return escaped;
}
// Help page pictures have an order of their own, with ".gif" before ".bmp".
constexpr const char* kPageImageEndings[] = {".png", ".gif", ".bmp"};

// Set by the factory that gets installed and cleared by its destructor; the constructor uses it to
// detect a second one.
CUIBitmapStreamFactory* g_instance = nullptr;

// "png" followed by a 40 x 30 picture of 4-bit palette colours: a grey frame
// with a red cross, shown where a picture is missing.
constexpr std::uint8_t kPlaceholder[] = {
    0x70, 0x6E, 0x67, 0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x48, 0x44, 0x52,
    0x00, 0x00, 0x00, 0x28, 0x00, 0x00, 0x00, 0x1E, 0x04, 0x03, 0x00, 0x00, 0x00, 0xAC, 0xF3, 0x41, 0xEE, 0x00, 0x00,
    0x00, 0x09, 0x50, 0x4C, 0x54, 0x45, 0xE0, 0xE0, 0xE0, 0x60, 0x60, 0x60, 0xC8, 0x00, 0x00, 0x0C, 0x79, 0xA3, 0xB1,
    0x00, 0x00, 0x00, 0xC4, 0x74, 0x45, 0x58, 0x74, 0x43, 0x6F, 0x6D, 0x6D, 0x65, 0x6E, 0x74, 0x00, 0x50, 0x69, 0x63,
    0x74, 0x75, 0x72, 0x65, 0x20, 0x6E, 0x6F, 0x74, 0x20, 0x66, 0x6F, 0x75, 0x6E, 0x64, 0x2E, 0x20, 0x50, 0x69, 0x63,
    0x74, 0x75, 0x72, 0x65, 0x20, 0x6E, 0x6F, 0x74, 0x20, 0x66, 0x6F, 0x75, 0x6E, 0x64, 0x2E, 0x20, 0x50, 0x69, 0x63,
    0x74, 0x75, 0x72, 0x65, 0x20, 0x6E, 0x6F, 0x74, 0x20, 0x66, 0x6F, 0x75, 0x6E, 0x64, 0x2E, 0x20, 0x50, 0x69, 0x63,
    0x74, 0x75, 0x72, 0x65, 0x20, 0x6E, 0x6F, 0x74, 0x20, 0x66, 0x6F, 0x75, 0x6E, 0x64, 0x2E, 0x20, 0x50, 0x69, 0x63,
    0x74, 0x75, 0x72, 0x65, 0x20, 0x6E, 0x6F, 0x74, 0x20, 0x66, 0x6F, 0x75, 0x6E, 0x64, 0x2E, 0x20, 0x50, 0x69, 0x63,
    0x74, 0x75, 0x72, 0x65, 0x20, 0x6E, 0x6F, 0x74, 0x20, 0x66, 0x6F, 0x75, 0x6E, 0x64, 0x2E, 0x20, 0x50, 0x69, 0x63,
    0x74, 0x75, 0x72, 0x65, 0x20, 0x6E, 0x6F, 0x74, 0x20, 0x66, 0x6F, 0x75, 0x6E, 0x64, 0x2E, 0x20, 0x50, 0x69, 0x63,
    0x74, 0x75, 0x72, 0x65, 0x20, 0x6E, 0x6F, 0x74, 0x20, 0x66, 0x6F, 0x75, 0x6E, 0x64, 0x2E, 0x20, 0x50, 0x69, 0x63,
    0x74, 0x75, 0x72, 0x65, 0x20, 0x6E, 0x6F, 0x74, 0x20, 0x66, 0x6F, 0x75, 0x6E, 0x64, 0x2E, 0x20, 0x50, 0x69, 0x63,
    0x74, 0x75, 0x72, 0x65, 0x20, 0x6E, 0x6F, 0x74, 0x20, 0x66, 0x6F, 0x75, 0x6E, 0x64, 0xC9, 0x65, 0xFD, 0x01, 0x00,
    0x00, 0x00, 0x7F, 0x49, 0x44, 0x41, 0x54, 0x78, 0xDA, 0x85, 0x92, 0xD1, 0x11, 0xC0, 0x20, 0x08, 0x43, 0x53, 0x26,
    0xB0, 0x9D, 0xA0, 0x65, 0xFF, 0x21, 0x2B, 0x08, 0x54, 0xBD, 0xDC, 0xD5, 0x2F, 0x7D, 0x86, 0x88, 0x00, 0x4E, 0xB2,
    0x70, 0xDD, 0xD8, 0x96, 0x3C, 0x68, 0xBA, 0x51, 0xD1, 0x03, 0x4D, 0x74, 0x85, 0x7A, 0x77, 0x08, 0x59, 0xA4, 0xFD,
    0x64, 0x10, 0xB3, 0x81, 0xC5, 0x39, 0x9C, 0x0D, 0x4C, 0xE0, 0x70, 0x32, 0xF0, 0xDD, 0x80, 0x65, 0x30, 0x62, 0x02,
    0xA6, 0xC1, 0xB8, 0x0C, 0x18, 0x06, 0x61, 0x93, 0xD0, 0x35, 0xA9, 0x2F, 0x68, 0x20, 0x9D, 0x0B, 0xF6, 0xD0, 0xCA,
    0xE1, 0x83, 0xD0, 0xCA, 0xF6, 0x07, 0xB2, 0x70, 0xFA, 0x10, 0x4B, 0x89, 0x25, 0x4F, 0xBF, 0xC9, 0x0A, 0xC2, 0x4A,
    0x47, 0x8B, 0xCC, 0xDA, 0xC1, 0x1A, 0x47, 0x5B, 0xCC, 0x86, 0x81, 0x8E, 0x0D, 0x1B, 0xB0, 0x17, 0x63, 0x8B, 0x0E,
    0x15, 0x4E, 0xDD, 0x50, 0xAB, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60, 0x82,
};
// Three bytes of type tag plus 413 bytes of PNG data. An edit that adds or loses a byte stops the
// build here.
static_assert(sizeof(kPlaceholder) == 416);

bool endsWith(const std::string& text, const char* ending)
{
    const std::string tail(ending);
    // The size test comes first because the subtraction would wrap around for a text shorter than
    // the ending.
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

bool isBitmapName(const std::string& name)
{
    // The comparison is case-sensitive, so "a.png" counts as a picture while "a.PNG" is looked up
    // as a page.
    return endsWith(name, ".gif") || endsWith(name, ".png") || endsWith(name, ".bmp");
}

std::string imagePage(const std::string& source)
{
    return "<body><img src=\"" + source + "\"/></body>";
}

std::string notFoundPage(const std::string& name)
{
    return "<body><font color=red>Page " + escapeForPage(name) + " not found!</font></body>";
}

std::string lowerCase(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

CUIBitmapStreamFactory::CStreamReader::CStreamReader(MMU::CRcPtr<FSAI::IReader> reader, std::uint32_t size,
                                                     std::string type)
    : m_reader(std::move(reader)), m_size(size), m_type(std::move(type))
{
    // Loose files arrive with size 0 and are measured by seeking to the end. The reader must be
    // put back to the start, or the first read would find nothing. A failing `tell` (negative)
    // leaves the size at 0.
    if (m_size == 0 && m_reader && m_reader->isGood()) {
        m_reader->seek(0, FSAI::kSeekFromEnd);
        const std::int32_t end = m_reader->tell();
        m_reader->seek(0, FSAI::kSeekFromStart);
        m_size = end > 0 ? static_cast<std::uint32_t>(end) : 0;
    }
}

CUIBitmapStreamFactory::CStreamReader::~CStreamReader() = default;

std::uint32_t CUIBitmapStreamFactory::CStreamReader::read(std::uint8_t* buffer, std::uint32_t count)
{
    if (!m_reader || buffer == nullptr || count == 0) {
        return 0;
    }
    // The reader counts in signed 32-bit numbers, so a larger request is cut to INT_MAX and the
    // caller gets fewer bytes than asked for. A negative result, an error, is reported as 0 bytes.
    const std::int32_t got = m_reader->read(buffer, static_cast<std::int32_t>(std::min<std::uint32_t>(count, INT_MAX)));
    return got > 0 ? static_cast<std::uint32_t>(got) : 0;
}

CUIBitmapStreamFactory::CUIBitmapStreamFactory() : m_scripts(std::make_unique<CMDI::CCmdExecuterSet>())
{
    // A second factory leaves here with `m_installed` still false, so its destructor does not
    // uninstall the first one.
    if (!VXK_CHECK(g_instance == nullptr, kCUIBitmapStreamFactorySource, 545)) {
        return;
    }
    g_instance = this;
    m_installed = true;
    UIF::setBitmapStreamFactory(this);
}

CUIBitmapStreamFactory::~CUIBitmapStreamFactory()
{
    // Both listeners are ended here because `deinitialize` stops the language one and leaves the
    // style one running.
    setListening(kLanguageId, false);
    setListening(kGuiStyleId, false);
    m_parameters.reset();
    CUIBackgroundImagePresentationModel::releaseInstance();
    if (m_installed) {
        UIF::setBitmapStreamFactory(nullptr);
        g_instance = nullptr;
    }
}

const std::uint8_t* CUIBitmapStreamFactory::placeholder(std::uint32_t& size)
{
    size = sizeof(kPlaceholder);
    return kPlaceholder;
}

SERI::IFileContainer* CUIBitmapStreamFactory::archive(ContainerRef& slot, const std::string& name)
{
    // Once the slot is filled, `name` is no longer looked at, so whoever changes an archive's name
    // must reset its slot first, as `selectSkin`, `setLanguage` and `reload` do. A failed open
    // leaves the slot empty, and the next call tries again. The returned pointer is borrowed from
    // the slot and ends with its reset.
    if (!slot && !name.empty()) {
        slot = SERI::IFileContainer::CFactory::instance().openContainer(name);
    }
    return slot ? slot.get() : nullptr;
}

bool CUIBitmapStreamFactory::isArchiveOpen(const std::string& name) const
{
    // Pairs each slot with the name it would be opened under now. With English as the language two
    // slots share one name, and either being open is enough.
    const std::pair<const ContainerRef*, std::string> slots[] = {
        {&m_skin, m_skinName},
        {&m_graphics, kGraphicsArchive},
        {&m_thumbnails, kThumbnailsArchive},
        {&m_languageArchive, languageArchiveName()},
        {&m_englishArchive, englishArchiveName()},
    };
    return std::any_of(std::begin(slots), std::end(slots),
                       [&](const auto& slot) { return *slot.first && slot.second == name; });
}

std::string CUIBitmapStreamFactory::englishArchiveName()
{
    return "ui_language_english.zip";
}

std::string CUIBitmapStreamFactory::languageArchiveName() const
{
    // The language value is matched without regard to case: "German" gives
    // "ui_language_german.zip", and "Undefined" falls back to the English archive.
    std::string language = lowerCase(m_language);
    if (language == "undefined") {
        language = "english";
    }
    return "ui_language_" + language + ".zip";
}

std::unique_ptr<CUIBitmapStreamFactory::CStreamReader> CUIBitmapStreamFactory::findInArchive(
    SERI::IFileContainer* container, const std::string& name)
{
    if (container == nullptr) {
        return nullptr;
    }
    for (const char* ending : kPictureEndings) {
        const std::string member = name + ending;
        const std::uint32_t size = container->getMemberSize(member);
        // Size 0 stands for a missing member, so an empty file in the archive is passed over too
        // and the next ending is tried.
        if (size == 0) {
            continue;
        }
        MMU::CRcPtr<FSAI::IReader> reader = container->openMember(member);
        if (reader) {
            // Skipping the dot turns ".png" into the type "png", the tag that `loadBytes` puts
            // before the data.
            return std::make_unique<CStreamReader>(std::move(reader), size, std::string(ending + 1));
        }
    }
    return nullptr;
}

std::unique_ptr<CUIBitmapStreamFactory::CStreamReader> CUIBitmapStreamFactory::findLooseFile(const std::string& name)
{
    FSAI::IAbstractFactory* files = FSAI::getFileAccessFactory();
    if (files == nullptr) {
        return nullptr;
    }
    for (const char* ending : {".png", ".gif"}) {
        MMU::CRcPtr<FSAI::IReader> reader(files->createReader(kLooseFolder + name + ending));
        if (reader && reader->isGood()) {
            // Size 0 makes the stream reader measure the file itself.
            return std::make_unique<CStreamReader>(std::move(reader), 0, std::string(ending + 1));
        }
    }
    return nullptr;
}

std::unique_ptr<UIF::CUIFStreamedBitmapProvider::IStreamReader> CUIBitmapStreamFactory::openReader(const char* name)
{
    if (name == nullptr || *name == '\0') {
        return nullptr;
    }
    std::string wanted(name);
    const std::string prefix(kLanguagePrefix);
    // For "language::logo" the name becomes "logo" and the language archive gets the first try;
    // without the prefix the skin would win over it.
    if (wanted.compare(0, prefix.size(), prefix) == 0) {
        // Without the prefix from here on, so that a picture the language
        // lacks is still found in the other archives.
        wanted.erase(0, prefix.size());
        if (auto found = findInArchive(archive(m_languageArchive, languageArchiveName()), wanted)) {
            return found;
        }
    }
    // Skin before general graphics lets a skin replace any picture of the same name. Before a
    // style is known the skin name is empty, `archive` returns null and the step finds nothing.
    if (auto found = findInArchive(archive(m_skin, m_skinName), wanted)) {
        return found;
    }
    if (auto found = findInArchive(archive(m_graphics, kGraphicsArchive), wanted)) {
        return found;
    }
    if (auto found = findInArchive(archive(m_thumbnails, kThumbnailsArchive), wanted)) {
        return found;
    }
    const std::string language = languageArchiveName();
    // This is the first language lookup for names without the prefix. For prefixed names it
    // repeats the earlier try.
    if (auto found = findInArchive(archive(m_languageArchive, language), wanted)) {
        return found;
    }
    // When the language archive is the English one it has just been searched, so it is not opened
    // a second time in the other slot.
    if (language != englishArchiveName()) {
        if (auto found = findInArchive(archive(m_englishArchive, englishArchiveName()), wanted)) {
            return found;
        }
    }
    return findLooseFile(wanted);
}

bool CUIBitmapStreamFactory::exists(const char* name)
{
    // Finding out means really opening the resource, so this costs as much as `openReader` and may
    // open archives on the way.
    return openReader(name) != nullptr;
}

const std::uint8_t* CUIBitmapStreamFactory::loadBytes(const char* name, std::uint32_t& size)
{
    auto reader = openReader(name);
    if (reader != nullptr) {
        // The cast holds because `openReader` gets its non-null results from `findInArchive` and
        // `findLooseFile`, which both make a `CStreamReader`.
        auto& found = static_cast<CStreamReader&>(*reader);
        std::vector<std::uint8_t> bytes;
        if (found.readAll(bytes) && !bytes.empty()) {
            const std::string type = found.type();
            // The result is the type tag followed by the file: a 413-byte PNG becomes 416 bytes
            // beginning with "png", the same layout as the placeholder. The buffer is a member and
            // is reused, so an earlier pointer ends with the next successful load.
            m_lastBytes.assign(type.begin(), type.end());
            m_lastBytes.insert(m_lastBytes.end(), bytes.begin(), bytes.end());
            size = static_cast<std::uint32_t>(m_lastBytes.size());
            return m_lastBytes.data();
        }
    }
    TCSI::trace(TCSI::Channel::UICUtil, TCSI::kWarning, TCSI::kProcessing,
                std::string("CUIBitmapStreamFactory bitmap not found: ") + (name != nullptr ? name : ""));
    return placeholder(size);
}

bool CUIBitmapStreamFactory::readPageText(MMU::CRcPtr<FSAI::IReader> reader, std::uint32_t size,
                                          const std::string& name, std::string& text)
{
    CStreamReader stream(std::move(reader), size, "");
    // Checked before reading, so an oversized page never takes up memory: 1048576 bytes still
    // pass, one more does not. Returning true with the not-found text ends the search in
    // `readPage`, whereas false, for a failed read, lets it go on to the next place.
    if (stream.size() > kMaxPageSize) {
        TCSI::trace(
            TCSI::Channel::UICUtil, TCSI::kError, TCSI::kProcessing,
            "CUIBitmapStreamFactory help page too big: " + name + " (" + std::to_string(stream.size()) + " bytes)");
        text = notFoundPage(name);
        return true;
    }
    std::vector<std::uint8_t> bytes;
    if (!stream.readAll(bytes)) {
        return false;
    }
    text.assign(bytes.begin(), bytes.end());
    return true;
}

bool CUIBitmapStreamFactory::findPagePicture(SERI::IFileContainer* container, const std::string& name,
                                             std::string& text)
{
    if (container == nullptr || name.size() <= 4) {
        return false;
    }
    // Cuts off the last four characters, so "help.htm" becomes "help" and is tried as "help.png",
    // "help.gif" and "help.bmp". Names of four characters or fewer were refused above, as no base
    // would be left.
    const std::string base = name.substr(0, name.size() - 4);
    for (const char* ending : kPageImageEndings) {
        if (container->getMemberSize(base + ending) != 0) {
            text = imagePage(base + ending);
            return true;
        }
    }
    return false;
}

bool CUIBitmapStreamFactory::readPage(const std::string& name, std::string& text)
{
    auto readMember = [&](SERI::IFileContainer* container) {
        if (container == nullptr) {
            return false;
        }
        const std::uint32_t size = container->getMemberSize(name);
        // Size 0 means the member is not there, and the short circuit then avoids opening it.
        return size != 0 && readPageText(container->openMember(name), size, name, text);
    };
    const std::string languageName = languageArchiveName();
    const bool english = languageName == englishArchiveName();
    SERI::IFileContainer* language = archive(m_languageArchive, languageName);
    // In the user's language even a picture of the page is preferred to text from the English
    // archive.
    if (readMember(language) || findPagePicture(language, name, text)) {
        return true;
    }
    if (!english && readMember(archive(m_englishArchive, englishArchiveName()))) {
        return true;
    }
    // The service scripts' archive is opened for this lookup only.
    ContainerRef scripts;
    if (readMember(archive(scripts, kServiceScriptsArchive))) {
        return true;
    }
    if (FSAI::IAbstractFactory* files = FSAI::getFileAccessFactory()) {
        MMU::CRcPtr<FSAI::IReader> reader(files->createReader(kLooseFolder + name));
        if (reader && reader->isGood() && readPageText(std::move(reader), 0, name, text)) {
            return true;
        }
    }
    // The English picture is the last resort, after text was sought everywhere. The lookup above
    // has already tried to open this archive, so the slot is read directly; if that failed it is
    // null and counts as not found.
    return !english && findPagePicture(m_englishArchive.get(), name, text);
}

UIF::IUIFTextProvider* CUIBitmapStreamFactory::streamForName(const char* page)
{
    if (page == nullptr || *page == '\0') {
        return nullptr;
    }
    const std::string name(page);
    std::string text;
    if (isBitmapName(name)) {
        // The page is made without checking that the picture exists; a missing one shows up when
        // the toolkit asks for the bitmap.
        text = imagePage(name);
    } else if (!readPage(name, text)) {
        TCSI::trace(TCSI::Channel::UICUtil, TCSI::kWarning, TCSI::kProcessing,
                    "CUIBitmapStreamFactory page not found: " + name);
        text = notFoundPage(name);
    }
    return new UIF::CUIFSimpleTextProvider(text.c_str(), true);
}

void CUIBitmapStreamFactory::runScript(const char* name)
{
    if (name == nullptr || *name == '\0') {
        return;
    }
    m_scripts->run(name);
}

void CUIBitmapStreamFactory::reload(const char* name)
{
    m_skin.reset();
    m_graphics.reset();
    m_thumbnails.reset();
    m_languageArchive.reset();
    m_englishArchive.reset();
    // This name lasts until the next style notice, when `selectSkin` replaces it.
    m_skinName = name != nullptr ? name : "";
    flushBitmaps();
}

void CUIBitmapStreamFactory::flushBitmaps(bool redraw)
{
    UIF::bitmapCache().releaseAllBitmaps(redraw);
    // Without `redraw`, or with no screen yet, the bitmaps are freed and nothing is invalidated.
    if (PegPresentationManager* screen = redraw ? PegThing::presentation() : nullptr) {
        screen->invalidate();
    }
}

void CUIBitmapStreamFactory::setLanguage(const char* language)
{
    const std::string wanted = language != nullptr ? language : "";
    // This also ends the circle: the request sent below can come back as a parameter notice that
    // calls this method again, now with the stored language. The comparison respects case, so
    // "english" after "English" counts as a change.
    if (wanted == m_language) {
        return;
    }
    // Stored before the slots are emptied and the request goes out, because the archive name is
    // derived from it and the check above relies on it.
    m_language = wanted;
    m_languageArchive.reset();
    m_englishArchive.reset();
    flushBitmaps();
    sendMsgPARChangeParameter(
        PARI::CParameterRef(new PARI::CParameter(static_cast<std::uint16_t>(kLanguageId), new PARI::CVariant(wanted))));
}

std::int32_t CUIBitmapStreamFactory::skinNumber(std::int32_t styleValue)
{
    // Examples: 250 gives 2, 100 gives 1 and 99 stays 99; 0 and negative values give 1.
    const std::int32_t number = styleValue >= 100 ? styleValue / 100 : styleValue;
    return number <= 0 ? 1 : number;
}

void CUIBitmapStreamFactory::selectSkin(std::int32_t styleValue)
{
    m_skinName = "ui_skin_" + std::to_string(skinNumber(styleValue)) + ".zip";
    // The slot must be emptied before `archive` is called, or the old skin would stay open under
    // the new name.
    m_skin.reset();
    archive(m_skin, m_skinName);
    // The first notice comes before anything was drawn with the skin.
    // The background model redraws by itself when it exists.
    if (m_styleNoticed) {
        flushBitmaps(!CUIBackgroundImagePresentationModel::exists());
    }
    m_styleNoticed = true;
}

void CUIBitmapStreamFactory::onMsgPARParameterChanged(const PARI::CMsgPARParameterChanged& message)
{
    const PARI::CParameterRef& parameter = message.getParameter();
    // A notice without a value leaves the current language and skin as they are.
    if (!PARI::isParameterValueSet(parameter)) {
        return;
    }
    const PARI::CVariant* value = parameter->getValue();
    switch (parameter->getId()) {
    case kLanguageId:
        if (value->isString()) {
            setLanguage(value->getString().c_str());
        }
        break;
    // The value's type is tested before it is read, so a style that is not numeric is ignored,
    // like a language that is not a string.
    case kGuiStyleId:
        if (value->isNumeric()) {
            selectSkin(value->getLong());
        }
        break;
    default:
        break;
    }
}

UIF::CUIFValueModel* CUIBitmapStreamFactory::createLanguagesModel()
{
    return new CModelLanguages();
}

UIF::CUIFValueModel* CUIBitmapStreamFactory::createThemesModel()
{
    return new CUIModelThemes();
}

UIF::CUIFValueModel* CUIBitmapStreamFactory::createTexturesModel()
{
    return new CUIModelTextures();
}

UIF::CUIFPresentationModel* CUIBitmapStreamFactory::backgroundImageModel()
{
    // Unlike the three models above, which are new on each call, this one is shared. No reference
    // is added for the caller; the one that keeps it is given back in the destructor.
    return CUIBackgroundImagePresentationModel::getInstance();
}

UIF::CUIFValueModel* CUIBitmapStreamFactory::parameterModel(const char* name)
{
    const std::int16_t id = name != nullptr ? PARI::CParamInfo::getId(name) : std::int16_t{-1};
    // A null name is mapped to -1 and so takes the same way out as an unknown one, before the
    // parameter set is made. Id 0 is accepted.
    if (id < 0) {
        return nullptr;
    }
    if (!m_parameters) {
        m_parameters = std::make_unique<UICI::CUIParameters>();
    }
    return m_parameters->adapter(id);
}

void CUIBitmapStreamFactory::initialize(UICI::CUIConfirmationToken* token)
{
    setListening(kLanguageId, true);
    setListening(kGuiStyleId, true);
    // Beyond following the two parameters, the factory leaves its life cycle to the container; the
    // methods below pass their calls on in the same way.
    container().initialize(token);
}

void CUIBitmapStreamFactory::deinitialize(UICI::CUIConfirmationToken* token)
{
    // The style stays followed until the factory goes.
    setListening(kLanguageId, false);
    container().deinitialize(token);
}

bool CUIBitmapStreamFactory::attachThread(OMThread* thread)
{
    return container().attachThread(thread);
}

void CUIBitmapStreamFactory::start()
{
    container().start();
}

}  // namespace UICUtil
