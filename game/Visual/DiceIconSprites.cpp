/*
 * Hands the UI sprite store a maker for icon names found in the balance data, and paints a picture
 * only when its maker runs. Register walks the dice, the skill categories and the currency
 * rewards, picks a colour and a mark for a name, and gives them to Painter. Painter wraps the
 * choice in a lambda that holds a shared PaintKit, which caches the blank tile, the blank frame
 * and the glyph marks. Since the makers can run after Register has returned, whatever they capture
 * must outlive that call.
 */
#include "game/Visual/DiceIconSprites.h"

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/render/Image.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/UiSprites.h"
#include "engine/ui/UiSystem.h"
#include "game/Configs/GameBalance.h"
#include "game/Configs/RoundRewardConfig.h"

namespace {

using engine::render::Image;
using Velto::Runeclash::Data::TypeDice;

constexpr int kPixels = 64;
constexpr float kRadius = 14.0f;
constexpr float kFrame = 5.0f;
// Leaves a border of (64 - 40) / 2 = 12 pixels on each side of the mark.
constexpr int kMarkPixels = 40;

// The mark of a unit by its id (rank + 1), and of the die itself.
const char* MarkOf(int unitId) {
    switch (unitId) {
        case 1:
            return "Icon/user";
        case 2:
            return "Icon/shield";
        case 3:
            return "Icon/star";
        // Ids outside 1 to 3 get the cube, so callers pass 0 when no unit stands behind an icon.
        default:
            return "Icon/cube";
    }
}

// The white shape in the colour, with the white mark (when given, of the same size) over it.
Image Paint(const Image& shape, const glm::vec4& colour, const Image* mark) {
    // Works on a copy, so the shape cached in PaintKit stays white for the next colour.
    Image picture = shape;
    // Only the three colour channels tint; the colour's own alpha is not used.
    const float tint[3] = {colour.r, colour.g, colour.b};
    std::uint8_t* out = picture.rgba.data();
    // The loop below reads the mark at the shape's offsets, so a smaller mark would be read past
    // its end.
    const std::uint8_t* over = mark != nullptr ? mark->rgba.data() : nullptr;
    for (std::size_t i = 0; i < picture.rgba.size(); i += 4) {
        const float a = over != nullptr ? static_cast<float>(over[i + 3]) / 255.0f : 0.0f;
        for (int c = 0; c < 3; ++c) {
            const float under = static_cast<float>(out[i + c]) * std::clamp(tint[c], 0.0f, 1.0f);
            // Blends towards white by the mark's alpha. With a white shape, a tint of 0.6 and a
            // mark alpha of 51, under is 153 and a is 0.2, so the result is 153 * 0.8 + 255 * 0.2
            // = 173.4, stored as 173.
            out[i + c] = static_cast<std::uint8_t>(under * (1.0f - a) + 255.0f * a);
        }
        if (over != nullptr) {
            // The larger alpha wins: the mark shows even where the shape is transparent, and clear
            // parts of the mark don't cut holes in the shape.
            out[i + 3] = std::max(out[i + 3], over[i + 3]);
        }
    }
    return picture;
}

// The white glyph scaled to kMarkPixels in the middle of a transparent picture of the shapes' size.
Image Centred(const Image& glyph) {
    Image mark(kPixels, kPixels);
    const int offset = (kPixels - kMarkPixels) / 2;
    for (int y = 0; y < kMarkPixels; ++y) {
        for (int x = 0; x < kMarkPixels; ++x) {
            // Takes the nearest lower source pixel. A glyph 80 wide maps x = 39 to 78, and since x
            // stays below 40 the index stays below the width; a glyph that isn't square is
            // stretched to a square.
            mark.SetPixel(offset + x, offset + y,
                          glyph.Pixel(x * glyph.width / kMarkPixels, y * glyph.height / kMarkPixels));
        }
    }
    return mark;
}

// What every picture is painted from, made on the first picture asked for and shared by all of them.
class PaintKit {
public:
    // Keeps references only, so the library and the sprites must outlive the kit and the makers
    // that share it.
    PaintKit(engine::render::SpriteLibrary& library, engine::ui::UiSprites& sprites)
        : _library(library), _sprites(sprites) {}

    Image Tile(const glm::vec4& colour, const char* mark) {
        if (_tile.empty()) {
            _tile = engine::ui::UiSprites::MakeRoundedRect(kPixels, kPixels, kRadius);
        }
        return Paint(_tile, colour, Mark(mark));
    }

    Image Frame(const glm::vec4& colour) {
        if (_frame.empty()) {
            _frame = engine::ui::UiSprites::MakeRoundedRect(kPixels, kPixels, kRadius, kFrame);
        }
        return Paint(_frame, colour, nullptr);
    }

private:
    // Glyphs are drawn once each; none without the icon font's glyph.
    const Image* Mark(const char* name) {
        if (name == nullptr) {
            return nullptr;
        }
        auto found = _marks.find(name);
        if (found == _marks.end()) {
            // Ensure has to succeed before the library is searched. A failed or empty glyph is
            // stored as an empty Image, so the name is not tried again and its tiles are painted
            // without a mark.
            const Image* glyph = _sprites.Ensure(name) ? _library.Find(name) : nullptr;
            found =
                _marks.emplace(name, glyph != nullptr && !glyph->empty() ? Centred(*glyph) : Image()).first;
        }
        // The pointer stays good while other marks are added, because a std::map doesn't move its
        // elements.
        return found->second.empty() ? nullptr : &found->second;
    }

    engine::render::SpriteLibrary& _library;
    engine::ui::UiSprites& _sprites;
    Image _tile;
    Image _frame;
    std::map<std::string, Image> _marks;
};

// Gives each name its maker; the pictures are painted when first drawn.
class Painter {
public:
    explicit Painter(engine::World& world)
        : _sprites(world.Extension<engine::ui::UiSystem>().sprites()),
          _kit(std::make_shared<PaintKit>(world.Extension<engine::render::RenderSystem>().sprites(),
                                          _sprites)) {}

    void Tile(const std::string& name, const glm::vec4& colour, const char* mark) {
        // The lambda holds the kit by shared_ptr, since the Painter is a local of Register, but
        // keeps mark as a bare pointer: pass string literals or other text that lives as long as
        // the maker.
        Add(name, [kit = _kit, colour, mark] { return kit->Tile(colour, mark); });
    }

    void Frame(const std::string& name, const glm::vec4& colour) {
        Add(name, [kit = _kit, colour] { return kit->Frame(colour); });
    }

    int made() const { return _made; }

private:
    void Add(const std::string& name, std::function<Image()> make) {
        if (_sprites.AddMaker(name, std::move(make))) {
            ++_made;
        }
    }

    engine::ui::UiSprites& _sprites;
    std::shared_ptr<PaintKit> _kit;
    int _made = 0;
};

using Velto::Velto_Runeclash::Skills::SkillCategoryType;
// Register makes card backgrounds for the categories in this list only, so a new category must be
// added here and in the switches below.
constexpr SkillCategoryType kSkillCategories[] = {SkillCategoryType::General, SkillCategoryType::Orange,
                                                  SkillCategoryType::Yellow,  SkillCategoryType::Green,
                                                  SkillCategoryType::Blue,    SkillCategoryType::Purple};

}  // namespace

namespace Velto {

int DiceIconSprites::Register(engine::World& world, const Velto::Runeclash::Data::GameBalance& balance) {
    Painter paint(world);
    const glm::vec4 dark(0.35f, 0.35f, 0.4f, 1.0f);
    for (const auto& die : balance.DiceIds) {
        for (const auto& config : die.DiceConfigs) {
            const glm::vec4 colour = ColourOf(config->TypeDice);
            const glm::vec4 shade(colour.r * 0.6f, colour.g * 0.6f, colour.b * 0.6f, 1.0f);
            // Stands in when the config has no units, so the reference needs no copy and the index
            // checks below fall back to id 0.
            const std::vector<Velto::Runeclash::Data::DiceUnit> noUnits;
            const auto& units = config->DiceUnitsConfig ? config->DiceUnitsConfig->Units : noUnits;
            for (const auto& unit : units) {
                for (const std::string& icon : unit.MenuIcons) {
                    paint.Tile(icon, colour, MarkOf(unit.Id));
                }
            }
            // The menu icons above are registered even for a die without an icon set.
            if (!config->DiceIconsConfig) {
                continue;
            }
            const Velto::DiceIconsConfig& icons = *config->DiceIconsConfig;
            for (std::size_t i = 0; i < icons.UnitIcons.size(); ++i) {
                // Icons pair with units by position; with three units, the fourth icon gets id 0
                // and so the cube.
                const int unitId = i < units.size() ? units[i].Id : 0;
                paint.Tile(icons.UnitIcons[i], colour, MarkOf(unitId));
            }
            for (std::size_t i = 0; i < icons.BackgroundPresents.size(); ++i) {
                const int unitId = i < units.size() ? units[i].Id : 0;
                paint.Tile(icons.BackgroundPresents[i], shade, MarkOf(unitId));
            }
            for (const std::string& border : icons.BackgroundBorders) {
                paint.Frame(border, colour);
            }
            for (const std::string& outline : icons.RareOutlines) {
                paint.Frame(outline, dark);
            }
            for (std::size_t i = 0; i < icons.CubeViewPresentIcons.size(); ++i) {
                const int unitId = i < units.size() ? units[i].Id : 0;
                paint.Tile(icons.CubeViewPresentIcons[i], colour, MarkOf(unitId));
            }
            paint.Tile(icons.IconDiceExp, colour, "Icon/level-up");
            paint.Tile(icons.ProgressBarIcon, colour, nullptr);
            paint.Tile(icons.MiniIconForSwitchButton, colour, MarkOf(0));
            paint.Tile(icons.BackgroundCard, shade, nullptr);
            paint.Tile(icons.CardStarsBack, shade, "Icon/star");
        }
    }
    for (const SkillCategoryType category : kSkillCategories) {
        paint.Tile(SkillCardBackground(category), SkillCardBackgroundColour(category), nullptr);
    }
    // The round rewards' currency icons: gold and gems by their marks, experience in its die's colour.
    if (balance.RoundReward) {
        using Velto::Runeclash::Data::TypeDice;
        using Velto::Velto_Runeclash::Skills::TypeResource;
        for (const auto& row : balance.RoundReward->CurrencyRewards()) {
            if (row.CurrencyIcon.empty()) {
                continue;
            }
            // A resource without a case here gets no picture from this loop.
            switch (row.TypeResource) {
                case TypeResource::Gold:
                    paint.Tile(row.CurrencyIcon, {0.95f, 0.72f, 0.15f, 1.0f}, "Icon/money");
                    break;
                case TypeResource::Rubin:
                    paint.Tile(row.CurrencyIcon, {0.85f, 0.2f, 0.45f, 1.0f}, "Icon/gem");
                    break;
                case TypeResource::Blue:
                    paint.Tile(row.CurrencyIcon, ColourOf(TypeDice::blue), "Icon/level-up");
                    break;
                case TypeResource::Green:
                    paint.Tile(row.CurrencyIcon, ColourOf(TypeDice::green), "Icon/level-up");
                    break;
                case TypeResource::Purple:
                    paint.Tile(row.CurrencyIcon, ColourOf(TypeDice::purple), "Icon/level-up");
                    break;
                case TypeResource::Yellow:
                    paint.Tile(row.CurrencyIcon, ColourOf(TypeDice::yellow), "Icon/level-up");
                    break;
            }
        }
    }
    return paint.made();
}

glm::vec4 DiceIconSprites::ColourOf(SkillCategoryType category) {
    switch (category) {
        case SkillCategoryType::General:
            return {0.9f, 0.72f, 0.3f, 1.0f};
        case SkillCategoryType::Yellow:
            return ColourOf(TypeDice::yellow);
        case SkillCategoryType::Green:
            return ColourOf(TypeDice::green);
        case SkillCategoryType::Blue:
            return ColourOf(TypeDice::blue);
        case SkillCategoryType::Purple:
            return ColourOf(TypeDice::purple);
        case SkillCategoryType::Orange:
            // Orange has no die colour to borrow and takes the value after the switch, as would a
            // value outside the enum.
            break;
    }
    return {0.95f, 0.55f, 0.2f, 1.0f};
}

std::string DiceIconSprites::SkillCardBackground(SkillCategoryType category) {
    switch (category) {
        case SkillCategoryType::General:
            return "card_skill_general";
        case SkillCategoryType::Orange:
            return "card_skill_orange";
        case SkillCategoryType::Yellow:
            return "card_skill_yellow";
        case SkillCategoryType::Green:
            return "card_skill_green";
        case SkillCategoryType::Blue:
            return "card_skill_blue";
        case SkillCategoryType::Purple:
            return "card_skill_purple";
    }
    return "card_skill_general";
}

glm::vec4 DiceIconSprites::SkillCardBackgroundColour(SkillCategoryType category) {
    const glm::vec4 colour = ColourOf(category);
    // The same 0.6 factor as shade in Register; General's red of 0.9 becomes 0.54.
    return {colour.r * 0.6f, colour.g * 0.6f, colour.b * 0.6f, 1.0f};
}

glm::vec4 DiceIconSprites::ColourOf(TypeDice typeDice) {
    switch (typeDice) {
        case TypeDice::blue:
            return {0.25f, 0.5f, 0.95f, 1.0f};
        case TypeDice::green:
            return {0.3f, 0.8f, 0.35f, 1.0f};
        case TypeDice::purple:
            return {0.65f, 0.35f, 0.9f, 1.0f};
        case TypeDice::yellow:
            return {0.95f, 0.8f, 0.2f, 1.0f};
        case TypeDice::teal:
            return {0.2f, 0.75f, 0.75f, 1.0f};
        case TypeDice::noUse:
            break;
    }
    // noUse and values outside the enum end here, with the same orange as the category overload.
    return {0.95f, 0.55f, 0.2f, 1.0f};
}

}  // namespace Velto
