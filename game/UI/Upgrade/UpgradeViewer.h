#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Velto::Runeclash::UI {

// One face of the die on its page: the face's unit and count, and what the next level brings to it.
class UpgradeViewer final : public engine::Component {
public:
    static constexpr const char* kFormatDiff = "+{0}";

    // Authored.
    engine::Ref<engine::ui::Image> _background;
    engine::Ref<engine::ui::Image> _image;
    engine::Ref<engine::ui::Text> _statText;
    engine::Ref<engine::ui::Image> _nextImage;
    engine::Ref<engine::ui::Text> _nextStatText;
    engine::Ref<engine::ui::RectTransform> _nextUpgradeTransform;

    // The face now; the next-level part hidden.
    void Show(const std::string& background, const std::string& icon, int spawnCount);
    // Plus the next-level part with "+more" and no next icon.
    void Show(const std::string& background, const std::string& icon, int spawnCount, int more);
    // Plus the next-level part with the next unit's icon and no text.
    void Show(const std::string& background, const std::string& icon, int spawnCount,
              const std::string& nextIcon);

    bool NextShown() const;

private:
    void ShowNext(bool value);
};

}  // namespace Velto::Runeclash::UI
