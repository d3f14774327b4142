// The cards of a window's decks that are built when their deck first shows them, and the pictures held for them meanwhile with the key colours their looks give.
#pragma once

#include "UIM43/shared/CTreeBuilder.h"

#include "UIF/CUIFLoadableBitmapProvider.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace UIF {
class CUIFCardDeck;
class CUIFWidget;
}  // namespace UIF

namespace UIM43 {

// Window thread only; one per window, over the trees it builds one after
// the other. A card's first build is done with the window's first tree, as
// any card, and records the key colours it gives the cached pictures. In
// every later tree the card waits until its deck first shows it (or its
// widget is asked for); meanwhile the window holds the card's pictures with
// those key colours, since the providers are shared per name: whatever else
// shows one of them looks as if the card had been built with the tree.
class CDeferredCards {
public:
    // Makes a card's widget with the builder it is given.
    using CardBuild = std::function<UIF::CUIFWidget*(CTreeBuilder&)>;

    CDeferredCards() = default;
    CDeferredCards(const CDeferredCards&) = delete;
    CDeferredCards& operator=(const CDeferredCards&) = delete;
    ~CDeferredCards();

    // A tree is being built: the cards attached from now on are its.
    void startTree();
    // The tree goes: its cards not built yet stay empty, and the pictures
    // held for them are let go.
    void endTree();

    // Attaches card `slot` (each of the window's deferred cards has its own
    // slot) to `deck`, with its user value when given. `build` makes the
    // card: with `builder` in the window's first tree, else with a builder
    // of its own over the same encoders (its select actions made right
    // after) when the deck first needs it. `startTree` comes first.
    void attach(CTreeBuilder& builder, UIF::CUIFCardDeck* deck, std::size_t slot, CardBuild build,
                std::optional<std::int32_t> userValue = std::nullopt);

private:
    struct SCard {
        bool recorded{false};
        std::vector<UIF::SPictureKey> keys;
    };

    // The keys of one build, each picture's last key once, in their order.
    static std::vector<UIF::SPictureKey> lastOfEach(const std::vector<UIF::SPictureKey>& keys);
    void holdPictures(const std::vector<UIF::SPictureKey>& keys);
    void releasePictures();

    std::shared_ptr<int> m_tree;
    std::vector<SCard> m_cards;
    std::vector<UIF::CUIFLoadableBitmapProvider*> m_held;
};

}  // namespace UIM43
