#include "UICUtil/CNG2Fonts.h"

#include "FSAI/IAbstractFactory.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

#include <atomic>
#include <mutex>
#include <vector>

namespace UICUtil {

namespace {

constexpr std::uint8_t kMagic[] = {0x34, 0x12};
// Far above any screen font; a larger file is refused rather than read.
constexpr std::int32_t kMaxFontFileSize = 16 * 1024 * 1024;

constexpr const char* kFontFiles[] = {"ui_font_small.bin", "ui_font_medium.bin", "ui_font_medium_bold.bin",
                                      "ui_font_default.bin", "ui_font_bold.bin"};
constexpr const char* kJapaneseFontFile = "ui_font_default_japanese.bin";

// The process-wide set of the provider (null until it is loaded) and the
// lock of its loading.
std::atomic<const CNG2FontSet*> g_loadedFontSet{nullptr};
std::mutex g_fontSetLoading;

void traceError(const std::string& text)
{
    TCSI::trace(TCSI::Channel::UICUtil, TCSI::kError, TCSI::kProcessing, text);
}

// The whole file, or nothing when it cannot be opened or read; sets
// `badMagic` when it opened but does not begin with the magic number.
std::vector<std::uint8_t> readFontBytes(FSAI::IAbstractFactory& files, const std::string& name, bool& badMagic)
{
    badMagic = false;
    std::unique_ptr<FSAI::IReader> reader(files.createReader(name));
    if (!reader->isGood()) {
        return {};
    }
    reader->seek(0, FSAI::kSeekFromEnd);
    const std::int32_t size = reader->tell();
    reader->seek(0, FSAI::kSeekFromStart);
    if (size < 0 || size > kMaxFontFileSize) {
        return {};
    }
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    const std::int32_t got = size > 0 ? reader->read(bytes.data(), size) : 0;
    bytes.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
    if (bytes.size() < sizeof(kMagic) || bytes[0] != kMagic[0] || bytes[1] != kMagic[1]) {
        badMagic = true;
        return {};
    }
    return bytes;
}

// Appends `extension` to `chain`; the extension is shared, not copied, so
// every font it extends holds the same segments.
void appendChain(PegFontSegment& chain, const std::shared_ptr<PegFontSegment>& extension)
{
    PegFontSegment* last = &chain;
    while (last->next != nullptr) {
        last = last->next.get();
    }
    last->next = extension;
}

}  // namespace

std::unique_ptr<PegFontSegment> loadFontFile(const std::string& name)
{
    FSAI::IAbstractFactory* files = FSAI::getFileAccessFactory();
    if (files == nullptr) {
        return nullptr;
    }
    bool badMagic = false;
    const std::vector<std::uint8_t> bytes = readFontBytes(*files, name, badMagic);
    if (badMagic) {
        traceError("Fontfile does not contain valid magic number");
    }
    std::unique_ptr<PegFontSegment> chain = pegReadFontFile(bytes.data(), bytes.size());
    if (chain == nullptr) {
        traceError("Failed to load fontfile:" + name);
    }
    return chain;
}

CNG2FontSet::CNG2FontSet()
{
    for (std::size_t i = 0; i < kFontCount; ++i) {
        m_segments[i] = loadFontFile(kFontFiles[i]);
    }
    const std::shared_ptr<PegFontSegment> japanese = loadFontFile(kJapaneseFontFile);
    for (const EFont extended : {kSmall, kDefault, kBold}) {
        if (japanese != nullptr && m_segments[extended] != nullptr) {
            appendChain(*m_segments[extended], japanese);
        }
    }
    for (std::size_t i = 0; i < kFontCount; ++i) {
        if (m_segments[i] != nullptr) {
            m_fonts[i] = std::make_unique<PegFont>(m_segments[i].get());
        }
    }
}

const PegFont* CNG2FontSet::fontOrFallback(EFont font) const
{
    return m_fonts[font] != nullptr ? m_fonts[font].get() : &PegFont::builtin16();
}

const PegFont* CNG2FontSet::fontByIndex(std::int32_t index) const
{
    switch (index) {
    case 0:
        return &PegFont::builtin13();
    case 1:
        return fontOrFallback(kSmall);
    case 3:
        return fontOrFallback(kMedium);
    case 4:
        return fontOrFallback(kMediumBold);
    case 6:
    case 7:
    case 8:
        return fontOrFallback(kBold);
    default:
        return fontOrFallback(kDefault);
    }
}

const PegFont* CNG2Fonts::fontByIndex(std::int32_t index)
{
    // Loaded once, on the first call from any thread after the file access
    // is installed, and kept until the process ends (or until
    // `forgetLoadedFontSet`). A call before that (a window drawn without the
    // data directory) gets the built-in fonts and keeps nothing, so that it
    // cannot stand in for the files later.
    const CNG2FontSet* fonts = g_loadedFontSet.load(std::memory_order_acquire);
    if (fonts == nullptr) {
        const std::lock_guard<std::mutex> hold(g_fontSetLoading);
        fonts = g_loadedFontSet.load(std::memory_order_relaxed);
        if (fonts == nullptr) {
            if (FSAI::getFileAccessFactory() == nullptr) {
                static const CNG2FontSet* const builtIn = new CNG2FontSet();
                return builtIn->fontByIndex(index);
            }
            fonts = new CNG2FontSet();
            g_loadedFontSet.store(fonts, std::memory_order_release);
        }
    }
    return fonts->fontByIndex(index);
}

void CNG2Fonts::forgetLoadedFontSet()
{
    const std::lock_guard<std::mutex> hold(g_fontSetLoading);
    delete g_loadedFontSet.exchange(nullptr, std::memory_order_acq_rel);
}

}  // namespace UICUtil
