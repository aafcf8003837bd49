#pragma once

#include <optional>
#include <string>

#include "engine/text/TextLayout.h"
#include "ui/Widget.h"

namespace felt::ui {

enum class VerticalAlign { Top, Middle, Bottom };

// Text in a box, which does not clip it. It is laid out when it is first drawn or measured, and again only
// after a change.
class TextField : public Widget {
public:
    VerticalAlign verticalAlign = VerticalAlign::Top;

    // As it was set, tags and all.
    const std::string& Text() const { return mText; }
    void SetText(std::string text);

    const engine::TextStyle& Format() const { return mFormat; }
    void SetFormat(engine::TextStyle format);

    // Whether tags in the text are read.
    bool IsRich() const { return mRich; }
    void SetRich(bool rich);

    // A field without a width never wraps.
    bool Wraps() const { return mWrap; }
    void SetWrap(bool wrap);

    // Whether the letters get smaller, down to half their size, until the text fits the box.
    bool Shrinks() const { return mShrink; }
    void SetShrink(bool shrink);

    const engine::TextLayout& Layout();
    Vec2 TextSize() { return Layout().Size(); }

    void Dispose() override;

private:
    void Draw(const Brush& brush) override;
    void OnResized(Vec2) override { Invalidate(); }

    void Invalidate();
    bool Fits() const;

    template <class T>
    void Change(T& field, T value);

    std::string mText;
    std::string mShownText;  // with the tag parser's replacements
    engine::TextStyle mFormat;
    bool mRich = false;
    bool mWrap = true;
    bool mShrink = false;
    std::optional<engine::TextLayout> mLayout;
    engine::TextLayout::Picture mPicture;
    float mPictureScale = 0;
};

}  // namespace felt::ui
