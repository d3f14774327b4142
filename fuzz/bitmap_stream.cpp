// Fuzz target: a bitmap stream from outside (a stored picture or a resource), decoded by every tag's decoder and
// exported again, and the same bytes as an animated GIF, with the machine's screen as the kit's screen.

#include "UIF/CUIFAnimatedGifProvider.h"
#include "UIF/CUIFBitmapStream.h"
#include "UIF/IUIFBitmapProvider.h"
#include "support/CFuzzEnvironment.h"

#include "kit/L32Screen.h"
#include "kit/PegThing.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace {

// The machine's screen, made once: the pictures' limits follow its size, as in the program.
struct SScreen {
    SScreen() { PegThing::setScreen(&screen); }
    L32Screen screen{PegRect(0, 0, 479, 271)};
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzzsupport::CFuzzEnvironment::instance();
    static SScreen shown;
    // The input as it comes, and its body behind each of the four tags.
    std::vector<std::vector<std::uint8_t>> streams{std::vector<std::uint8_t>(data, data + size)};
    for (const char* tag : {"peg", "png", "gif", "bmp"}) {
        std::vector<std::uint8_t> tagged(tag, tag + 3);
        tagged.insert(tagged.end(), data, data + size);
        streams.push_back(std::move(tagged));
    }
    for (const std::vector<std::uint8_t>& stream : streams) {
        auto* provider = new UIF::CUIFStreamedBitmapProvider();
        provider->retain();
        provider->setTransparentColorIndex(255);
        if (provider->initFromStream(stream.data(), stream.size())) {
            const PegBitmap* bitmap = provider->bitmap();
            UIF::CUIFBitmapStream::encodeBitmapAsPeg(*bitmap);
            UIF::CUIFBitmapStream::encodeBitmapAsBmp(*bitmap);
        }
        provider->release();
    }
    // The same bytes as an animated GIF, run through its frames twice.
    auto* gif = new UIF::CUIFAnimatedGifProvider();
    gif->retain();
    if (gif->loadFromBytes(data, size)) {
        gif->isAnimated();
        gif->bitmap();
    }
    gif->release();
    return 0;
}
