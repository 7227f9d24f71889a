#pragma once

#include "ui/ModalWindow.h"

#include <functional>
#include <memory>

namespace Quillane::Host {
class Image;
class Texture;
class UiRect;
}  // namespace Quillane::Host

namespace Quillane::Player::UI {

// A picture advertisement: "Rect" gives the width, "Picture" shows the picture fitted to
// it; "OK" answers true, "Close" and the back key false. The window lets go of the
// picture when it is destroyed, answered or not.
class ModalAd : public ModalWindow {
public:
    Host::UiRect* _rect = nullptr;
    Host::Image* _image = nullptr;
    std::function<void(bool)> onResult;

    void SetTexture(std::shared_ptr<Host::Texture> picture);
    // The picture's size becomes (w, w × height / width) for the rect's width w; nothing
    // for a picture without width.
    void FitImage();
    void Show(bool visible, ModalUI* owner) override;
    void OnOK() { Answer(true); }
    void OnClose() { Answer(false); }
    void Back() override { OnClose(); }
    void DestroyWindow() override;

protected:
    void Bind() override;
    void BindLabels() override;

private:
    void Answer(bool result);
};

}  // namespace Quillane::Player::UI
