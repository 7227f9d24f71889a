/*
 * Shows loading progress as a bar and as a count of megabytes. Show starts with both hidden, and
 * SetProgress and SetDataSize each reveal their own part when a value arrives, so a load that
 * reports neither shows neither.
 */
#include "ui/LoadingScreenUI.h"

#include "host/GameObject.h"
#include "host/ui/Label.h"
#include "host/ui/Slider.h"
#include "host/ui/UiTemplate.h"
#include "ui/LocalizedString.h"

namespace Quillane::Player::UI {

void LoadingScreenUI::Bind() {
    if (Host::GameObject* label = Host::UiTemplate::Find(Object(), "DataSize"))
        _dataSize = label->GetComponent<Host::Label>();
    if (Host::GameObject* bar = Host::UiTemplate::Find(Object(), "Progress"))
        _progressBar = bar->GetComponent<Host::Slider>();
    // The title is a key of the text table, shown in the reader's language.
    if (Host::GameObject* title = Host::UiTemplate::Find(Object(), "Title"))
        if (Host::Label* label = title->GetComponent<Host::Label>()) LocalizedString::Register(label);
}

void LoadingScreenUI::Show(bool visible) {
    // Showing a screen that is already active changes nothing, so a repeated call does not hide a
    // bar in use.
    if (!visible || !Object().ActiveSelf()) {
        Object().SetActive(visible);
        if (_dataSize) _dataSize->Object().SetActive(false);
        if (_progressBar) _progressBar->Object().SetActive(false);
    }
}

void LoadingScreenUI::SetProgress(float value) {
    if (!_progressBar) return;
    _progressBar->Object().SetActive(true);
    _progressBar->SetValue(value, false);
}

void LoadingScreenUI::SetDataSize(int loadedKB, int totalKB) {
    if (!_dataSize) return;
    _dataSize->Object().SetActive(true);
    _dataSize->SetText(DataSizeText(loadedKB, totalKB));
}

std::string LoadingScreenUI::Megabytes(long long kilobytes) {
    // KB / 1024 is a dyadic fraction, so hundredths in integers round exactly.
    const bool negative = kilobytes < 0;
    const long long k = negative ? -kilobytes : kilobytes;
    // 1536 KB gives 153600 / 1024 = 150 hundredths, written as "1.5".
    long long hundredths = k * 100 / 1024;
    const long long remainder = k * 100 % 1024;
    // A tie goes to the even hundredth: 128 KB is 12.5 hundredths and stays at 12, 384 KB is 37.5
    // and becomes 38.
    if (remainder > 512 || (remainder == 512 && hundredths % 2 == 1)) ++hundredths;
    std::string text = std::to_string(hundredths / 100);
    const long long fraction = hundredths % 100;
    // Trailing zeros are left out: a fraction of 5 gives ".05", 50 gives ".5" and 0 gives nothing.
    if (fraction != 0) {
        text += '.';
        text += static_cast<char>('0' + fraction / 10);
        if (fraction % 10 != 0) text += static_cast<char>('0' + fraction % 10);
    }
    // -3 KB rounds to 0 and gets no minus sign.
    return negative && hundredths != 0 ? "-" + text : text;
}

std::string LoadingScreenUI::DataSizeText(int loadedKB, int totalKB) {
    return Megabytes(loadedKB) + "MB / " + Megabytes(totalKB) + "MB";
}

}  // namespace Quillane::Player::UI
