// One stitch action of a segment: a needle position, a title, a kind and the links of its action-level properties.
#pragma once

#include "USPModel/AElement.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace USP {

// The leaf of an element tree, made by the element factory as "Action"
// (kind 0) or inserted by the tree editor (kind 1). Stored as "X", "Y",
// "Property" and the optional "FFX"; title, kind, npx and npy are not
// stored. Its blocks come from the paged pool of its size.
//
// A tree comes from files and hosts: an action read with a step that is no
// finite number or lies beyond `kMaxStepMm` is a format error (an Error
// line on "USP"), so the tree is refused before anything computes with it.
class CAction : public AElement {
public:
    // Far beyond any stitch (the machine's steps are a few millimetres) and
    // still safe for every scaling and conversion to motor steps after it.
    static constexpr float kMaxStepMm = 10000.0F;

    static void* operator new(std::size_t size);
    static void operator delete(void* block, std::size_t size) noexcept;

    CAction(IElementFactory& factory, float x, float y, std::int32_t kind);

    SERI::IInputStreamer& read(SERI::IInputStreamer& in) override;
    const char* getClassName() const override { return "Action"; }
    void describe(SERI::ISerContext& context) override;

    void collectActions(std::vector<CElementRef>& actions) override;
    // The constant text of every action; the stored title is `getTitle` into a text.
    std::string getTitle() const override { return "action (const title)"; }
    void getTitle(std::string& title) const override { title = m_title; }
    void setTitle(const std::string& title) { m_title = title; }
    std::int32_t getKind() const { return m_kind; }
    // Whether the tree editor inserted the action (its kind's low byte).
    bool isEditorInserted() const override { return (m_kind & 0xFF) != 0; }
    CElementPoint getPoint() override { return {getX(), getY()}; }
    std::int32_t getLevel() const override { return kLevelAction; }

    bool isMirroredVertically() override { return isMirroredVertically(true); }
    bool isMirroredVertically(bool inherit);
    bool hasUserSettings() override;
    bool hasSidewayMotion() override;
    CElementRef makeDeepCopy() override;

    bool checkValueRanges() override;
    bool isValid() override;
    using AElement::unlinkAll;
    bool linkAll() override;
    bool unlinkAll() override;

    bool linkBalanceFlags();
    bool linkSuppressTripleStitch();
    bool unlinkBalanceFlags();
    bool unlinkSuppressTripleStitch();

private:
    std::string m_title;
    std::int32_t m_kind{0};
};

}  // namespace USP
