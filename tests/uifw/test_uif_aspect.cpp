// Visual aspects and bitmap descriptors: shared providers, own descriptors, and what an aspect draws.
#include "UIF/CUIFVisualAspect.h"

#include <gtest/gtest.h>

namespace {

using namespace UIF;

// Follows reference counts to see how descriptors and aspects hold their providers. A descriptor
// takes a reference when a provider is set and gives it back when the provider is replaced by
// null, and a copied aspect shares the providers through descriptors of its own. The expected
// counts depend on the order of the retain, set and release calls.
CUIFPlacement placedLeft()
{
    CUIFPlacement placement;
    placement.set(0, 4, 1, 0, true);
    return placement;
}

TEST(UIFVisualAspect, setProviderAgain_keepsTheCount_resetsTheMode)
{
    auto* provider = new CUIFStreamedBitmapProvider();
    provider->retain();
    auto* descriptor = new CUIFBitmapDescriptor();
    descriptor->retain();
    descriptor->setProvider(provider, placedLeft());
    descriptor->setDrawMode(3);
    descriptor->setProvider(provider, placedLeft());
    // One reference is the test's, one the descriptor's; setting the same provider again adds
    // none.
    EXPECT_EQ(provider->referenceCount(), 2);
    EXPECT_EQ(descriptor->drawMode(), 0);
    // Gives up the descriptor's reference, leaving the test's own.
    descriptor->setProviderOnly(nullptr);
    EXPECT_EQ(provider->referenceCount(), 1);
    descriptor->release();
    provider->release();
}

TEST(UIFVisualAspect, copy_sharesProvidersInOwnDescriptors_missingOnesAreDropped)
{
    auto* provider = new CUIFStreamedBitmapProvider();
    auto* text = new CUIFSimpleTextProvider("Start", false);
    auto* source = new CUIFVisualAspect(4);
    source->retain();
    source->setFrameStyle(3);
    source->fillColor().setRgb(10, 20, 30);
    source->backgroundBitmap()->setProvider(provider, placedLeft());
    source->backgroundBitmap()->setDrawMode(2);
    source->primaryText()->set(text, placedLeft(), CUIFColor(0, 0, 0, 0), fontByIndex(1));
    // The test did not retain the provider, so the one reference belongs to the source's
    // descriptor.
    EXPECT_EQ(provider->referenceCount(), 1);

    auto* copy = new CUIFVisualAspect(*source);
    copy->retain();
    EXPECT_EQ(provider->referenceCount(), 2);
    EXPECT_EQ(text->referenceCount(), 2);
    EXPECT_NE(copy->backgroundBitmap(), source->backgroundBitmap());
    // The source has mode 2, but the copy's descriptor starts at mode 0.
    EXPECT_EQ(copy->backgroundBitmap()->drawMode(), 0);
    EXPECT_EQ(copy->stateNumber(), 4u);
    EXPECT_EQ(copy->frameStyle(), 3u);
    EXPECT_EQ(copy->primaryText()->font(), fontByIndex(1));
    EXPECT_TRUE(copy->drawsSomething());

    auto* empty = new CUIFVisualAspect(1);
    empty->retain();
    EXPECT_FALSE(empty->drawsSomething());
    *copy = *empty;
    // Assigning an aspect without providers drops the copy's references; those of the source
    // remain.
    EXPECT_EQ(provider->referenceCount(), 1);
    EXPECT_EQ(text->referenceCount(), 1);
    EXPECT_FALSE(copy->drawsSomething());
    empty->release();
    copy->release();
    source->release();
}

}  // namespace
