#pragma once

#include "host/Component.h"
#include "ui/BoundComponent.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Quillane::Host {
class GameObject;
}

namespace Quillane::Player::UI {

class LoadingModalUI;
class LoadingScreenUI;

// The layer above everything: the loading screen, the small indicator ("HUD") and the
// layer's own window stack. The static operations work from anywhere: before the layer
// starts, or while there is none, they are kept and applied once it starts. The first
// layer made is the one they act on, until it is destroyed.
class LoadingUI : public BoundComponent {
public:
    LoadingScreenUI* _loadingScreen = nullptr;
    LoadingModalUI* _modal = nullptr;
    Host::GameObject* _loadingHUD = nullptr;
    bool started = false;

    LoadingUI();
    ~LoadingUI() override;

    // The layer from its template under parent (a root without one), drawn above the
    // story screen.
    static LoadingUI& Create(Host::GameObject* parent = nullptr);
    static LoadingUI* Instance();
    static void Show(bool visible);
    static void ShowHud(bool visible);
    static void SetProgress(float value);
    static void SetDataSize(int loadedKB, int totalKB);
    static void ShowMessage(std::string caption, std::string message, std::function<void()> onOK);
    static void ShowList(std::string message, std::vector<std::string> options,
                         std::function<void(std::optional<std::string>)> onResult);
    static bool ScreenShown();
    static bool HudShown();

protected:
    void Bind() override;
    void Start() override;

private:
    static void UpdateVisible();
    static void Flush();
};

}  // namespace Quillane::Player::UI
