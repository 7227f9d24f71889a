#pragma once

#include "host/Component.h"
#include "ui/BoundComponent.h"

#include <string>

namespace Quillane::Host {
class Label;
class Slider;
}  // namespace Quillane::Host

namespace Quillane::Player::UI {

// The full loading screen: its "Title" (a key of the text table), a progress bar
// ("Progress") and the downloaded size ("DataSize"), the last two shown once something
// set them.
class LoadingScreenUI : public BoundComponent {
public:
    Host::Label* _dataSize = nullptr;
    Host::Slider* _progressBar = nullptr;

    // Hiding, or showing a screen that is not shown yet, hides bar and label; showing a
    // shown screen keeps them.
    void Show(bool visible);
    void SetProgress(float value);
    void SetDataSize(int loadedKB, int totalKB);

    // "a MB / b MB" with each size in MB rounded to 2 decimals, ties to even, written
    // shortest with a decimal point ("1.5MB / 10MB").
    static std::string DataSizeText(int loadedKB, int totalKB);
    static std::string Megabytes(long long kilobytes);

protected:
    void Bind() override;
};

}  // namespace Quillane::Player::UI
