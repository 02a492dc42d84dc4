/*
 * Shows one die face and, if asked, a preview of its next level. The two longer Show overloads
 * first call the short one, which hides the preview, and then turn it on with either a text or an
 * icon. A viewer can therefore be reused in any order of calls.
 */
#include "game/UI/Upgrade/UpgradeViewer.h"

#include "engine/core/GameObject.h"

namespace Velto::Runeclash::UI {

void UpgradeViewer::Show(const std::string& background, const std::string& icon, int spawnCount) {
    if (_background.Get() != nullptr) {
        _background->SetSprite(background);
    }
    if (_image.Get() != nullptr) {
        _image->SetSprite(icon);
    }
    if (_statText.Get() != nullptr) {
        _statText->SetText(std::to_string(spawnCount));
    }
    // Without this a reused viewer would keep the preview of an earlier call.
    ShowNext(false);
}

void UpgradeViewer::Show(const std::string& background, const std::string& icon, int spawnCount, int more) {
    Show(background, icon, spawnCount);
    ShowNext(true);
    if (_nextStatText.Get() != nullptr) {
        // The icon overload switches this text off, so it has to be switched on again here.
        _nextStatText->gameObject().SetActive(true);
        _nextStatText->SetText("+" + std::to_string(more));
    }
    if (_nextImage.Get() != nullptr) {
        _nextImage->gameObject().SetActive(false);
    }
}

void UpgradeViewer::Show(const std::string& background, const std::string& icon, int spawnCount,
                         const std::string& nextIcon) {
    Show(background, icon, spawnCount);
    ShowNext(true);
    if (_nextStatText.Get() != nullptr) {
        _nextStatText->gameObject().SetActive(false);
    }
    if (_nextImage.Get() != nullptr) {
        _nextImage->gameObject().SetActive(true);
        _nextImage->SetSprite(nextIcon);
    }
}

// Reads the object's own active flag, and is false when the preview has no transform assigned.
bool UpgradeViewer::NextShown() const {
    return _nextUpgradeTransform.Get() != nullptr && _nextUpgradeTransform->gameObject().activeSelf();
}

void UpgradeViewer::ShowNext(bool value) {
    if (_nextUpgradeTransform.Get() != nullptr) {
        _nextUpgradeTransform->gameObject().SetActive(value);
    }
}

}  // namespace Velto::Runeclash::UI
