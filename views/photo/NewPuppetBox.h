#pragma once
// The custom-puppet editor's working box: `contGroup` at the box's place on
// the screen holds, bottom to top and all at its origin, the photo layer
// `fotoContExt` (with the photo holder `fotoCont`), the outline layer
// `maskCont`, the result layer `resultCont` (the test puppet) and the
// accessories layer `accessoriCont`. Above it, `cornice`: the white surround
// that hides (and takes the presses on) whatever overflows the box, and the
// frame line round the box, or in the body step round the body grid.
#include <QRectF>
#include <QSizeF>
#include <memory>

namespace platform {
class DisplayContainer;
class Shape;
}  // namespace platform

namespace views {

class NewPuppetBox {
public:
    // At set-up: makes the box at `box` with the grid's frame at `gridFrame`
    // and puts it on `screen` (`screenSize` in units), the layers below the
    // surround. Until then every part is null.
    void make(platform::DisplayContainer& screen, const QRectF& box, const QRectF& gridFrame, QSizeF screenSize);

    // Which layers and which frame line show in step `passo`.
    void showForStep(int passo);
    // The outline step shows only box-sized pictures: without the surround
    // a handle's drag frame fills no white.
    void showSurround(bool shown);

    const std::shared_ptr<platform::DisplayContainer>& contGroup() const { return contGroup_; }
    const std::shared_ptr<platform::DisplayContainer>& fotoContExt() const { return fotoContExt_; }
    const std::shared_ptr<platform::DisplayContainer>& fotoCont() const { return fotoCont_; }
    const std::shared_ptr<platform::DisplayContainer>& maskCont() const { return maskCont_; }
    const std::shared_ptr<platform::DisplayContainer>& resultCont() const { return resultCont_; }
    const std::shared_ptr<platform::DisplayContainer>& accessoriCont() const { return accessoriCont_; }
    const std::shared_ptr<platform::DisplayContainer>& cornice() const { return cornice_; }
    const std::shared_ptr<platform::Shape>& boxFrame() const { return boxFrame_; }
    const std::shared_ptr<platform::Shape>& gridFrame() const { return gridFrame_; }

private:
    void makeLayers(platform::DisplayContainer& screen, const QRectF& box);
    void makeSurround(platform::DisplayContainer& screen, const QRectF& box, const QRectF& gridFrame,
                      QSizeF screenSize);

    std::shared_ptr<platform::DisplayContainer> contGroup_, fotoContExt_, fotoCont_, maskCont_, resultCont_,
        accessoriCont_;
    std::shared_ptr<platform::DisplayContainer> cornice_;
    std::shared_ptr<platform::Shape> surround_, boxFrame_, gridFrame_;
};

}  // namespace views
