/*
 * Shows text through two caches: the layout, made on demand, and the picture rendered from it at
 * one scale. The setters go through Change, which drops both when a value differs, as a resize
 * does, and the next drawing or measurement builds what it needs. Tag handlers run when the text
 * is set, while built-in tags are read at each layout.
 */
#include "ui/widgets/TextField.h"

#include <algorithm>
#include <cmath>

#include "ui/Root.h"
#include "ui/text/TagParser.h"

namespace felt::ui {
namespace {

// Seven steps of 0.9 leave about 0.48 of the original size.
constexpr int kShrinkSteps = 7;
constexpr float kShrinkFactor = 0.9f;

// A whole multiple of the content scale, so that a scale tween does not render the text at every frame.
float PictureScaleFor(const Brush& brush) {
    constexpr float kTolerance = 0.25f;
    const float content = Root::Instance()->ContentScale();
    // With a content scale of 2, a brush at 2.4 pixels per unit still uses 2, and one at 2.6 uses
    // 4.
    return content * std::max(1.f, std::ceil(brush.PixelsPerUnit() / content - kTolerance));
}

}  // namespace

template <class T>
void TextField::Change(T& field, T value) {
    if (field == value) return;
    field = std::move(value);
    Invalidate();
}

void TextField::SetText(std::string text) {
    const auto self = Shared(this);  // a tag's handler may let go of this field
    // Parsing comes before either string is stored, so a handler that throws leaves both as they
    // were.
    Change(mShownText, mRich ? TagParser::Default()->Parse(text) : text);
    mText = std::move(text);
}

void TextField::SetFormat(engine::TextStyle format) {
    Finite(format.size);
    Change(mFormat, std::move(format));
}

void TextField::SetRich(bool rich) {
    Change(mRich, rich);
    // The shown text depends on the flag, so the original is parsed again or shown raw.
    SetText(mText);
}

void TextField::SetWrap(bool wrap) {
    Change(mWrap, wrap);
}

void TextField::SetShrink(bool shrink) {
    Change(mShrink, shrink);
}

const engine::TextLayout& TextField::Layout() {
    if (mLayout) return *mLayout;
    auto runs =
        mRich ? TagParser::ToRuns(mShownText, mFormat) : std::vector{engine::TextRun{mShownText, mFormat}};
    for (int step = 0;; ++step) {
        mLayout.emplace(runs, Size().x, mWrap && Size().x > 0);
        // Fits reads mLayout, so each attempt has to be stored before it is tested. After the last
        // step the text is kept even if it does not fit.
        if (!mShrink || Fits() || step == kShrinkSteps) return *mLayout;
        for (engine::TextRun& run : runs) run.style.size *= kShrinkFactor;
    }
}

void TextField::Dispose() {
    Invalidate();
    Widget::Dispose();
}

void TextField::Draw(const Brush& brush) {
    if (mShownText.empty()) return;
    if (const float scale = PictureScaleFor(brush); scale != mPictureScale) {
        mPicture = Layout().Render(scale);
        mPictureScale = scale;
    }
    if (!mPicture.texture) return;

    // On whole pixels the letters stay sharp.
    const float top = (Size().y - TextSize().y) * static_cast<float>(verticalAlign) / 2;
    Brush snapped = brush;
    snapped.toScreen[3] = glm::round(brush.toScreen * glm::vec4(0, top, 0, 1));
    snapped.DrawPicture(*mPicture.texture, mPicture.bounds);
}

void TextField::Invalidate() {
    mLayout.reset();
    mPicture = {};
    // Zero matches no scale in use, so the next Draw renders again.
    mPictureScale = 0;
}

bool TextField::Fits() const {
    return mLayout->Size().x <= Size().x && mLayout->Size().y <= Size().y;
}

}  // namespace felt::ui
