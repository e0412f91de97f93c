#pragma once
// Wraps one drawn button face: shows it, can write a caption into the face's
// `titolo` field, and highlights it while pressed: a hidden 0xFFCC00 box
// behind the face (corner radius `boxCornerRadius`), or without box a colour
// offset that tints the face towards 0xFFCC00. It performs no action: the
// owner listens on the wrapper for presses or clicks (its children take no
// pointer input, so the wrapper is the target of every press on it).
//
// `caption`, `captionUppercase`, `creaBox` and `boxCornerRadius` take effect
// when creation completes: when the owner calls `completeCreation()` after
// setting them up, else on the first frame after the wrapper was made. Later
// changes have no effect.
#include "platform/Lifetime.h"
#include "platform/display/ColorTransform.h"
#include "platform/display/DisplayContainer.h"
#include "platform/display/Shape.h"

#include <QString>

namespace Code {

class TastoManager : public platform::DisplayContainer {
public:
    static constexpr QRgb kHighlightColour = 0xFFCC00;
    static constexpr int kDefaultCornerRadius = 25;

    // With a face class, the face is made at once (logged and left out when
    // the class cannot be made) inside a plain component that becomes the
    // first element; else the first element at creation complete is the face.
    explicit TastoManager(const QString& caption = QString(), const QString& classeBottone = QString(),
                          bool creaBox = true);
    static std::shared_ptr<TastoManager> create(const QString& caption = QString(),
                                                const QString& classeBottone = QString(), bool creaBox = true)
    {
        return std::make_shared<TastoManager>(caption, classeBottone, creaBox);
    }

    const QString& caption() const { return caption_; }
    void setCaption(const QString& c) { caption_ = c; }
    bool captionUppercase() const { return captionUppercase_; }
    void setCaptionUppercase(bool v) { captionUppercase_ = v; }
    bool creaBox() const { return creaBox_; }
    void setCreaBox(bool v) { creaBox_ = v; }
    int boxCornerRadius() const { return boxCornerRadius_; }
    void setBoxCornerRadius(int r) { boxCornerRadius_ = r; }

    void completeCreation();
    bool isCreationComplete() const { return creationComplete_; }

    // A disabled wrapper takes no press.
    bool enabled() const { return enabled_; }
    void setEnabled(bool v);

    const platform::DisplayObjectPtr& bottone() const { return bottone_; }
    const std::shared_ptr<platform::Shape>& rect() const { return rect_; }
    bool isHighlighted() const { return highlighted_; }

    // The tint of a pressed face without box: red +255, green +204.
    static platform::ColorTransform pressedTint() { return platform::ColorTransform::withOffsets(255, 204, 0, 0); }

private:
    void showHighlight();
    void hideHighlight();
    void applyCaption();
    void makeBox();

    QString caption_;
    QString classeBottone_;
    bool captionUppercase_ = true;
    bool creaBox_ = true;
    int boxCornerRadius_ = kDefaultCornerRadius;
    bool creationComplete_ = false;
    bool feedbackOn_ = false;  // there is a face to highlight
    bool highlighted_ = false;
    bool enabled_ = true;
    platform::DisplayObjectPtr bottone_;
    std::shared_ptr<platform::Shape> rect_;
    platform::Lifetime lifetime_;
};

}  // namespace Code
