/*
 * Shows a picture fitted to the width of its frame and reports one yes or no. The picture is
 * fitted when it is set and again when the window is shown, since the frame's width may have
 * changed in between.
 */
#include "ui/ModalAd.h"

#include "host/GameObject.h"
#include "host/ui/Image.h"
#include "host/ui/Label.h"
#include "host/ui/UiRect.h"
#include "ui/LocalizedString.h"

namespace Quillane::Player::UI {

void ModalAd::Bind() {
    if (Host::GameObject* rect = ObjectNamed("Rect")) _rect = rect->GetComponent<Host::UiRect>();
    if (Host::GameObject* picture = ObjectNamed("Picture")) _image = picture->GetComponent<Host::Image>();
    OnButton("OK", [this] { OnOK(); });
    OnButton("Close", [this] { OnClose(); });
}

void ModalAd::BindLabels() {
    if (Host::Label* caption = LabelNamed("OKText")) BindLabel(caption);
}

void ModalAd::SetTexture(std::shared_ptr<Host::Texture> picture) {
    if (_image) _image->SetTexture(std::move(picture));
    FitImage();
}

void ModalAd::FitImage() {
    if (!_image || !_rect) return;
    const auto& texture = _image->GetTexture();
    // Guards the division below; the picture then keeps the size it had.
    if (!texture || texture->Width() <= 0) return;
    Host::UiRect* picture = _image->Object().GetComponent<Host::UiRect>();
    if (!picture) return;
    // The width decides alone: a 600 × 400 picture in a rect 300 wide becomes 300 × 200, however
    // tall the rect is.
    const float w = _rect->SizeDelta().x;
    picture->SetSizeDelta(
        {w, w * static_cast<float>(texture->Height()) / static_cast<float>(texture->Width())});
}

void ModalAd::Show(bool visible_, ModalUI* owner_) {
    ModalWindow::Show(visible_, owner_);
    FitImage();
}

void ModalAd::Answer(bool result) {
    // Closing comes first, so the callback runs after the window's Close.
    Close();
    if (onResult) onResult(result);
}

void ModalAd::DestroyWindow() {
    // A second call does nothing, so the release and the unbinding happen once.
    if (destroyed) return;
    destroyed = true;
    if (_image) _image->SetTexture(nullptr);
    LocalizedString::Unregister(&Object());
    Object().Destroy();
}

}  // namespace Quillane::Player::UI
