/*
 * Builds a card at once when its slot is first attached, and on later attaches gives the deck a
 * function that builds it on demand. Each build runs under a key recording, and the slot keeps the
 * result for the next deferred attach to hold and colour the pictures. Slot records outlast the
 * trees; held pictures and the tree token do not.
 */
#include "UIM43/shared/CDeferredCards.h"

#include "UIF/CUIFCardDeck.h"
#include "UIF/CUIFWidget.h"

#include <algorithm>
#include <string_view>
#include <unordered_set>
#include <utility>

namespace UIM43 {

CDeferredCards::~CDeferredCards()
{
    releasePictures();
}

void CDeferredCards::startTree()
{
    // The number is never read: pending card functions keep only a weak pointer to this token, so
    // replacing or resetting it expires them.
    m_tree = std::make_shared<int>(0);
}

void CDeferredCards::endTree()
{
    m_tree.reset();
    releasePictures();
}

void CDeferredCards::attach(CTreeBuilder& builder, UIF::CUIFCardDeck* deck, std::size_t slot, CardBuild build,
                            std::optional<std::int32_t> userValue)
{
    // Slots may come in any order: slot 4 on an empty list makes five entries, the skipped ones
    // unrecorded.
    if (slot >= m_cards.size()) {
        m_cards.resize(slot + 1);
    }
    if (!m_cards[slot].recorded) {
        std::vector<UIF::SPictureKey> keys;
        UIF::CUIFWidget* card = nullptr;
        {
            // The inner block ends the recording before the keys are read.
            const UIF::CPictureKeyRecording recording(keys);
            card = build(builder);
        }
        m_cards[slot].keys = lastOfEach(keys);
        m_cards[slot].recorded = true;
        if (userValue) {
            CTreeBuilder::attachCard(deck, card, *userValue);
        } else {
            CTreeBuilder::attach(deck, card);
        }
        return;
    }
    holdPictures(m_cards[slot].keys);
    // The function keeps the slot number, not a reference to its record, since a later attach may
    // resize m_cards.
    auto make = [this, slot, encoders = builder.encoders(), build = std::move(build),
                 tree = std::weak_ptr<int>(m_tree)]() -> UIF::CUIFWidget* {
        // Gone with the tree (or the window): nothing is built any more.
        if (tree.expired()) {
            return nullptr;
        }
        CTreeBuilder cardBuilder(encoders);
        std::vector<UIF::SPictureKey> keys;
        UIF::CUIFWidget* card = nullptr;
        {
            const UIF::CPictureKeyRecording recording(keys);
            card = build(cardBuilder);
        }
        // cardBuilder is local, so selections still queued in it would be lost on return.
        cardBuilder.makeSelectActions();
        m_cards[slot].keys = lastOfEach(keys);
        return card;
    };
    std::optional<float> cardValue;
    if (userValue) {
        cardValue = static_cast<float>(*userValue);
    }
    deck->addCardMadeWhenNeeded(std::move(make), cardValue);
}

std::vector<UIF::SPictureKey> CDeferredCards::lastOfEach(const std::vector<UIF::SPictureKey>& keys)
{
    // Only a picture's last key counts: from the end, the first of each.
    std::vector<UIF::SPictureKey> kept;
    std::unordered_set<std::string_view> seen;
    // For keys A1, B1, A2 the backward walk keeps A2, B1, and the reversal gives B1, A2.
    for (auto key = keys.rbegin(); key != keys.rend(); ++key) {
        if (seen.insert(key->name).second) {
            kept.push_back(*key);
        }
    }
    std::reverse(kept.begin(), kept.end());
    return kept;
}

void CDeferredCards::holdPictures(const std::vector<UIF::SPictureKey>& keys)
{
    for (const UIF::SPictureKey& key : keys) {
        UIF::CUIFLoadableBitmapProvider* const picture = UIF::getBitmapProvider(key.name);
        if (picture == nullptr) {
            continue;
        }
        // One reference per list entry: a picture used by two cards is retained twice and released
        // twice.
        picture->retain();
        picture->setTransparentColor(key.red, key.green, key.blue);
        m_held.push_back(picture);
    }
}

void CDeferredCards::releasePictures()
{
    for (UIF::CUIFLoadableBitmapProvider* const picture : m_held) {
        picture->release();
    }
    m_held.clear();
}

}  // namespace UIM43
