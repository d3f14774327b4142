/*
 * Finds or makes a picture provider by name and decodes its picture when bitmap() finds none held.
 * Loading goes through one factory shared by the whole program, and until it is set bitmap() gives
 * null and tries again on the next call. The key recordings nest per thread, each one keeping the
 * one it displaced.
 */
#include "UIF/CUIFLoadableBitmapProvider.h"

#include "UIF/CUIFBitmapProviderCache.h"
#include "UIF/IUIFBitmapStreamFactory.h"

#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

namespace UIF {

namespace {
IUIFBitmapStreamFactory* g_factory = nullptr;
thread_local std::vector<SPictureKey>* t_keyRecording = nullptr;
}  // namespace

CPictureKeyRecording::CPictureKeyRecording(std::vector<SPictureKey>& keys) : m_outer(t_keyRecording)
{
    t_keyRecording = &keys;
}

CPictureKeyRecording::~CPictureKeyRecording()
{
    // Puts the outer recording back, so nested recordings must end in reverse order and on the
    // thread that began them.
    t_keyRecording = m_outer;
}

std::vector<SPictureKey>* CPictureKeyRecording::current()
{
    return t_keyRecording;
}

IUIFBitmapStreamFactory* bitmapStreamFactory()
{
    return g_factory;
}

void setBitmapStreamFactory(IUIFBitmapStreamFactory* factory)
{
    g_factory = factory;
}

CUIFLoadableBitmapProvider::~CUIFLoadableBitmapProvider() = default;

CUIFLoadableBitmapProvider* getBitmapProvider(const std::string& name)
{
    // A cached provider of another class fails the cast and counts as not found.
    if (auto* cached = dynamic_cast<CUIFLoadableBitmapProvider*>(bitmapCache().find(name))) {
        return cached;
    }
    return new CUIFLoadableBitmapProvider(name);
}

const PegBitmap* CUIFLoadableBitmapProvider::bitmap()
{
    if (hasBitmap()) {
        return CUIFStreamedBitmapProvider::bitmap();
    }
    if (g_factory == nullptr) {
        return nullptr;
    }
    std::unique_ptr<IStreamReader> reader = g_factory->openReader(name().c_str());
    // Noted before the move below, which leaves `reader` null whether or not the picture was
    // there.
    const bool found = reader != nullptr;
    if (initFromReader(std::move(reader))) {
        TCSI::trace(TCSI::Channel::UIF, TCSI::kInfo, TCSI::kProcessing, "Load Image: " + name());
    } else {
        // A picture that is there but does not decode is not read a second time: its placeholder stands for it.
        std::uint32_t size = 0;
        const std::uint8_t* bytes =
            found ? g_factory->placeholderBytes(size) : g_factory->loadBytes(name().c_str(), size);
        if (bytes != nullptr) {
            initFromStream(bytes, size);
        }
    }
    return CUIFStreamedBitmapProvider::bitmap();
}

bool CUIFLoadableBitmapProvider::freeResources()
{
    return releaseBitmap();
}

}  // namespace UIF
