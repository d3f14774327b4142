// What a list widget shows of one node of the file browser's list: its thumbnail, text and help page, enabled and pressed.
#pragma once

#include "UIF/CUIFPresentationModel.h"

#include "PCC/CCatalogNode.h"
#include "PCC/CatalogRefs.h"
#include "PARI/CParameter.h"
#include "oxf/OMProtected.h"

#include <atomic>
#include <cstdint>
#include <string>

namespace PARI {
class IParameterSet;
}

namespace SDDI {
class ILogicDevice;
}

namespace UIF {
class IUIFBitmapProvider;
class CUIFSimpleTextProvider;
}  // namespace UIF

namespace UICUtil {

class CUIStorageDeviceCatalog;
class ICatalogCB;

// Made by the browser for one list index and cached until its next refresh;
// the browser outlives it. Thumbnails of asynchronous nodes (folders of PC
// cards) are made by the thumbnail generator on its own thread: the model
// shows the placeholder until the receiver applies the result.
//
// A request carries the browser's catalog callback, device and folder as they
// were when it was made (copied on the window thread, guarded by the model's
// lock); the browser takes them back when it drops or rebinds the model, so
// the generator never asks a callback the browser let go.
class CNodePresentationModel : public UIF::CUIFDefaultPresentationModel {
public:
    // Texts longer than this are shown whole, never cut.
    static constexpr std::size_t kMaxCutText = 96;
    // A name without its extension keeps at most this many characters.
    static constexpr std::size_t kMaxBareName = 99;

    struct SSettings {
        std::int32_t index{0};
        bool asynchronous{false};
        bool nameWhenNoThumbnail{false};
        // The browser's set; null: none required.
        const PARI::IParameterSet* requiredParameters{nullptr};
        // -1: no text.
        std::int32_t textParameter{76};
        // 0: no cut.
        std::int32_t textCut{0};
    };

    CNodePresentationModel(CUIStorageDeviceCatalog& browser, const PCC::CCatalogNodeRef& node,
                           const SSettings& settings);
    ~CNodePresentationModel() override;

    UIF::IUIFBitmapProvider* bitmapProvider() override;
    UIF::IUIFTextProvider* textProvider() override;
    const char* helpPage() override;
    bool isPressed() override;
    bool isEnabled() override;

    // Gives the held thumbnail back (the browser's refresh, before it lets go).
    void releaseThumbnail();
    // Window thread: asks the thumbnail generator for the thumbnail when the
    // model is asynchronous, its node is an entry without a stored one and
    // none is pending.
    void requestThumbnail();
    // Window thread: what later requests and the pending one ask (null:
    // nobody). Waits for a call of the former callback under way, so the
    // callback may go once this returns.
    void setRequestTarget(ICatalogCB* callback, SDDI::ILogicDevice* device, const PCC::CCatalogNodeRef& folder);
    // Window thread, without waiting: the pending request asks nobody (the
    // browser let go of the model; its callback stays).
    // A dropped model asks for no thumbnail any more.
    void dropRequest()
    {
        m_dropped = 1;
        m_requestCallback.store(nullptr);
    }
    // Generator thread, under the lock: asks the request's callback and keeps
    // a thumbnail with a value.
    void fetchThumbnail();
    // Window thread: shows the fetched thumbnail (or the placeholder) and
    // tells the observers.
    void applyThumbnail();
    bool isRequestPending() const { return m_requestPending != 0; }
    OMProtected& getLock() { return m_lock; }
    const PCC::CCatalogNodeRef& getNode() const { return m_node; }
    std::int32_t getIndex() const { return m_settings.index; }

    // The name less an extension of three letters ("design.exp" gives "design").
    static std::string bareName(const std::string& name);
    // The text by the rules of the list: property, number formats, cut.
    std::string makeText();

private:
    bool isFolder() const;
    // Holds `provider` (retained) instead of the one held.
    void holdThumbnail(UIF::IUIFBitmapProvider* provider);
    UIF::IUIFBitmapProvider* placeholder();
    bool hasStoredThumbnail() const;

    OMProtected m_lock;
    PCC::CCatalogNodeRef m_node;
    SSettings m_settings;
    PARI::CParameterRef m_thumbnailData;
    std::uint8_t m_requestPending{0};
    // A request was answered: its picture (or the placeholder) stays.
    std::uint8_t m_thumbnailServed{0};
    // The browser let go of the model (window thread only).
    std::uint8_t m_dropped{0};
    UIF::CUIFSimpleTextProvider* m_textProvider{nullptr};
    std::string m_text;
    std::string m_help;
    CUIStorageDeviceCatalog* m_browser{nullptr};
    UIF::IUIFBitmapProvider* m_thumbnail{nullptr};
    // What the request asks: the device and folder under `m_lock`; the
    // callback is read under it too, and cleared without it by `dropRequest`.
    std::atomic<ICatalogCB*> m_requestCallback{nullptr};
    SDDI::ILogicDevice* m_requestDevice{nullptr};
    PCC::CCatalogNodeRef m_requestFolder;
};

}  // namespace UICUtil
