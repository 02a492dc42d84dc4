/*
 * Assembles, in code, the reward screen's canvas part, the 3D chest and dice that go with it, the
 * token templates and the strip of experience counters. BuildEndReward creates the hidden screen
 * first, then the models camera, chest and die reveal as root objects, and hands pointers to all
 * of them to one panel component that runs the show. BuildExpView makes the counters separately,
 * so LinkCounters has to run after both builders. The 3D objects and the tokens are put on one
 * layer, which is the layer the models camera draws.
 */
#include "game/Templates/EndRewardTemplateBuilder.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/FillMethod.h"
#include "engine/ui/Image.h"
#include "engine/ui/ImageType.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiSprites.h"
#include "game/Plugins/Utility/RigidbodyGravity.h"
#include "game/Scenes/BattleStageBuilder.h"
#include "game/UI/EndReward/BattleEndRewardPanel.h"
#include "game/UI/EndReward/CurrencyView.h"
#include "game/UI/EndReward/ElementRotator.h"
#include "game/UI/EndReward/ExpViewPanel.h"
#include "game/UI/EndReward/ExpirienceObject.h"
#include "game/UI/EndReward/KeyLockElement.h"
#include "game/UI/EndReward/ModelsCameraMount.h"
#include "game/UI/EndReward/RewardAnimator.h"
#include "game/UI/EndReward/RewardCubeAnimator.h"

namespace {

using namespace engine::ui;
using Velto::Runeclash::UI::BattleEndRewardPanel;
using Velto::Runeclash::UI::ExpirienceObject;
using Velto::Runeclash::UI::ExpViewPanel;
using Velto::Velto_Runeclash::Skills::TypeResource;

constexpr glm::vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr glm::vec4 kGold{1.0f, 0.86f, 0.3f, 1.0f};
constexpr glm::vec4 kGreen{0.2f, 0.68f, 0.3f, 1.0f};
constexpr glm::vec4 kBarColor{0.10f, 0.12f, 0.22f, 0.96f};

// The name serves both as the template's name and as its material's name. It points at a string
// literal, so copies of this struct stay valid for the whole run.
struct TokenLook {
    const char* name;
    glm::vec4 color;
};
// The order matters twice: ColorOf indexes this table by currency, and TokenTemplates returns its
// templates in the same sequence.
constexpr std::array<TokenLook, 6> kTokens = {{{"TokenGold", {1.0f, 0.8f, 0.2f, 1.0f}},
                                               {"TokenRubin", {0.9f, 0.15f, 0.3f, 1.0f}},
                                               {"TokenBlue", {0.2f, 0.45f, 1.0f, 1.0f}},
                                               {"TokenGreen", {0.25f, 0.85f, 0.3f, 1.0f}},
                                               {"TokenPurple", {0.65f, 0.3f, 0.95f, 1.0f}},
                                               {"TokenYellow", {1.0f, 0.92f, 0.2f, 1.0f}}}};

// The dice in the balance's order, with the colour currency each counter shows (the fifth die's is blue).
constexpr std::array<TypeResource, EndRewardTemplateBuilder::kDiceModels> kCounterTypes = {
    TypeResource::Blue, TypeResource::Green, TypeResource::Purple, TypeResource::Yellow, TypeResource::Blue};
// Indexed by die, like the counter types above. The first four repeat the token colours, while the
// fifth is teal, so its model differs from the first die although both have a blue counter.
// Raising kDiceModels without adding entries still compiles: the missing colours become all zeros.
constexpr std::array<glm::vec4, EndRewardTemplateBuilder::kDiceModels> kDiceColors = {
    {{0.2f, 0.45f, 1.0f, 1.0f},
     {0.25f, 0.85f, 0.3f, 1.0f},
     {0.65f, 0.3f, 0.95f, 1.0f},
     {1.0f, 0.92f, 0.2f, 1.0f},
     {0.2f, 0.8f, 0.8f, 1.0f}}};
// Wood, silver, gold and the full chest's crystal.
constexpr std::array<glm::vec4, 4> kChestColors = {{{0.55f, 0.35f, 0.18f, 1.0f},
                                                    {0.75f, 0.78f, 0.82f, 1.0f},
                                                    {1.0f, 0.78f, 0.2f, 1.0f},
                                                    {0.5f, 0.3f, 0.95f, 1.0f}}};
constexpr float kChestDrop = 9.0f;  // how high above its spot the chest starts

// The token colour of a currency (the tokens list gold first, gems second).
glm::vec4 ColorOf(TypeResource type) {
    // Gold and gems are mapped by hand, so their numeric values don't matter. Any other currency
    // uses its enum value directly as the table index, unchecked, so it must be below 6 and match
    // the token order.
    switch (type) {
        case TypeResource::Rubin:
            return kTokens[1].color;
        case TypeResource::Gold:
            return kTokens[0].color;
        default:
            return kTokens[static_cast<std::size_t>(type)].color;
    }
}

// Adds a coloured primitive to the object. Each call makes its own material, so recolouring one
// part later leaves the others alone. Size comes from the object's scale, which callers set
// themselves.
engine::render::MeshRenderer& Box(engine::GameObject& object, const std::string& material,
                                  const glm::vec4& color,
                                  engine::render::PrimitiveType type = engine::render::PrimitiveType::Box) {
    auto mat = std::make_shared<engine::render::Material>(material, color);
    return object.AddComponent<engine::render::MeshRenderer>(type, mat);
}

// Creates a child object with a silent particle system in one of two forms: looping emits 20 a
// second with no burst, one-shot emits a single burst of 24 and no stream. At speed 3 and a
// lifetime of 0.6 a particle travels about 1.8 units. Callers that want it to start by itself set
// playOnAwake afterwards.
engine::render::ParticleSystem& Particles(engine::GameObject& parent, const std::string& name,
                                          const glm::vec4& color, bool loop) {
    engine::GameObject& object = parent.CreateChild(name);
    auto& particles = object.AddComponent<engine::render::ParticleSystem>();
    particles.playOnAwake = false;
    particles.loop = loop;
    particles.startColor = color;
    particles.startSize = 0.25f;
    particles.startSpeed = 3.0f;
    particles.startLifetime = 0.6f;
    particles.shapeRadius = 0.6f;
    particles.burstCount = loop ? 0 : 24;
    particles.rateOverTime = loop ? 20.0f : 0.0f;
    return particles;
}

// Walks the whole subtree, because a child left on another layer would be missed by the models
// camera. It reaches just the children that exist at the time, so builders call it last.
void OnRewardLayer(engine::GameObject& object) {
    object.SetLayer(EndRewardTemplateBuilder::kRewardLayer);
    for (int i = 0; i < object.transform().childCount(); ++i) {
        OnRewardLayer(object.transform().GetChild(i).gameObject());
    }
}

// Over every screen: the camera-space canvases always lie under it. The scene's cameras are not awake yet
// while the screens are built, so the camera mounts itself on the main one when it wakes. Off until the end
// reward shows: no pass of its own in every other frame.
engine::render::Camera& BuildModelsCamera() {
    engine::GameObject& object = engine::GameObject::Create(EndRewardTemplateBuilder::kModelsCameraName);
    auto& camera = object.AddComponent<engine::render::Camera>();
    // Matches the battle camera's field of view, so models placed from the battle stage's camera
    // points project to the same spot on screen.
    camera.SetFieldOfView(BattleStageBuilder::kFieldOfView);
    // With the reward layer at 8 the mask is 256: this camera draws that one layer and nothing of
    // the battle.
    camera.SetCullingMask(1u << EndRewardTemplateBuilder::kRewardLayer);
    camera.SetOverUiSortingOrder(0);
    camera.SetEnabled(false);
    object.AddComponent<Velto::Runeclash::UI::ModelsCameraMount>();
    return camera;
}

// Turns off raycasts for the object and everything below it. An object without a graphic is passed
// over, but its children are still visited. Children added after the call are not covered.
void NoTouches(engine::GameObject& object) {
    if (auto* graphic = object.GetComponent<Graphic>()) {
        graphic->SetRaycastTarget(false);
    }
    for (int i = 0; i < object.transform().childCount(); ++i) {
        NoTouches(object.transform().GetChild(i).gameObject());
    }
}

// Builds a root that stays at the landing spot and a model under it that starts kChestDrop higher,
// so the fall can be animated by the model's local position alone. The four looks are all built up
// front and hidden; the animator gets them as pairs.
Velto::Runeclash::UI::RewardAnimator& BuildChest() {
    using Velto::Runeclash::UI::RewardAnimator;
    engine::GameObject& root = engine::GameObject::Create(EndRewardTemplateBuilder::kChestName);
    root.transform().SetPosition(BattleStageBuilder::kChestPoint);
    engine::GameObject& model = root.CreateChild("ChestModel");
    model.transform().SetLocalPosition({0.0f, kChestDrop, 0.0f});
    model.transform().SetLocalScale(glm::vec3(1.0f));
    engine::GameObject& capPivot = model.CreateChild("Cap");
    // The lid's hinge. The body is 0.9 high and 1.4 deep around z 0, so this point lies on its top
    // edge at z 0.7. Turning the pivot swings the lid about that edge rather than about its own
    // middle.
    capPivot.transform().SetLocalPosition({0.0f, 0.9f, 0.7f});
    auto& chest = root.AddComponent<RewardAnimator>();
    for (std::size_t i = 0; i < kChestColors.size(); ++i) {
        const std::string n = std::to_string(i);
        engine::GameObject& body = model.CreateChild("Body" + n);
        body.transform().SetLocalPosition({0.0f, 0.45f, 0.0f});
        body.transform().SetLocalScale({2.0f, 0.9f, 1.4f});
        Box(body, "Chest" + n, kChestColors[i]);
        // No pointer to the glow is kept, so it has to start by itself. It hangs under the body
        // and is therefore hidden and shown with it.
        Particles(body, "Glow", kChestColors[i], true).playOnAwake = true;
        body.SetActive(false);
        engine::GameObject& cap = capPivot.CreateChild("Cap" + n);
        // Undoes the pivot's 0.7 so that the closed lid is centred over the body. Being 0.4 high
        // and raised by 0.2, it rests exactly on the body's top.
        cap.transform().SetLocalPosition({0.0f, 0.2f, -0.7f});
        cap.transform().SetLocalScale({2.1f, 0.4f, 1.5f});
        // The lid is the body's colour at 80 percent with alpha unchanged: wood's red of 0.55
        // becomes 0.44.
        Box(cap, "ChestCap" + n, kChestColors[i] * glm::vec4(0.8f, 0.8f, 0.8f, 1.0f));
        cap.SetActive(false);
        // Body and lid have different parents, so a look must be switched on through both halves
        // of its pair. The pair's index is the index in kChestColors.
        chest._partChest.push_back({&body, &cap});
    }
    chest._chestModel = &model.transform();
    chest._chestCap = &capPivot.transform();
    chest._vfx = &Particles(model, "OpenVfx", kGold, true);
    // Placed under the root, not the model, so the landing burst stays on the ground while the
    // chest is still above it. The opening effect moves with the model.
    chest._explosionVfx = &Particles(root, "LandVfx", {0.85f, 0.8f, 0.7f, 1.0f}, false);
    OnRewardLayer(root);
    return chest;
}

// Builds one hidden holder per die, with the mesh on a child and the rotator on the holder. The
// fade image belongs to the screen's canvas and is just referenced here, so it must exist before
// this call.
Velto::Runeclash::UI::RewardCubeAnimator& BuildCube(Image& fade) {
    using namespace Velto::Runeclash::UI;
    engine::GameObject& root = engine::GameObject::Create(EndRewardTemplateBuilder::kCubeName);
    auto& cube = root.AddComponent<RewardCubeAnimator>();
    for (int i = 0; i < EndRewardTemplateBuilder::kDiceModels; ++i) {
        engine::GameObject& holder = root.CreateChild("Die" + std::to_string(i + 1));
        auto& rotator = holder.AddComponent<ElementRotator>();
        rotator._speedRotate = 45.0f;
        rotator._rotateDirection = {0.0f, 1.0f, 0.0f};
        // Off at first, so a die needs two switches: its holder made active and its rotator
        // enabled.
        rotator.SetEnabled(false);
        engine::GameObject& die = holder.CreateChild("Model");
        Box(die, "RewardDie" + std::to_string(i + 1), kDiceColors[static_cast<std::size_t>(i)]);
        holder.SetActive(false);
        cube._elementRotators.emplace_back(&rotator);
    }
    cube._fadePanel = &fade;
    cube._outlineVFX = &Particles(root, "Outline", kWhite, false);
    cube._sparksVFX = &Particles(root, "Sparks", kWhite, false);
    engine::render::ParticleSystem& light = Particles(root, "Light", kWhite, true);
    light.playOnAwake = true;
    // The light would play on awake, so its object is kept inactive and activating it is what
    // starts the stream.
    light.gameObject().SetActive(false);
    cube._lightVFX = &light;
    // Fifteen units in front of the battle camera, on its line of sight.
    const glm::vec3 sight =
        glm::normalize(BattleStageBuilder::kCameraTarget - BattleStageBuilder::kCameraPosition);
    cube._targetPositionCube = BattleStageBuilder::kCameraPosition + sight * 15.0f;
    cube._spawnOffset = {0.0f, 1.0f, 0.0f};
    OnRewardLayer(root);
    return cube;
}

// Makes one bank of cloud just outside the screen. For the left bank the anchor is the screen's
// left edge and the pivot the bank's right edge, so at position 0 the whole 1100 width lies off
// screen; the right bank mirrors this.
RectTransform& Clouds(engine::Transform& parent, const std::string& name, bool left) {
    RectTransform& rect = UiFactory::CreateRect(parent, name, {1100.0f, 2400.0f});
    rect.SetAnchors({left ? 0.0f : 1.0f, 0.5f}, {left ? 0.0f : 1.0f, 0.5f});
    rect.SetPivot({left ? 1.0f : 0.0f, 0.5f});
    rect.SetAnchoredPosition({0.0f, 0.0f});
    for (int i = 0; i < 6; ++i) {
        Image& puff = UiFactory::CreateImage(rect.transform(), "Puff" + std::to_string(i), UiSprites::kCircle,
                                             {0.96f, 0.97f, 1.0f, 1.0f}, {760.0f, 760.0f});
        // Puffs sit 400 apart from -1000 to 1000 and are 760 wide, so they overlap without gaps.
        // On the left bank they reach x 500 while the body ends at 250, which gives the inner edge
        // its round bumps.
        puff.rectTransform().SetAnchoredPosition({(left ? 1.0f : -1.0f) * 120.0f, -1000.0f + 400.0f * i});
    }
    Image& body = UiFactory::CreateImage(rect.transform(), "Body", UiSprites::kSquare,
                                         {0.96f, 0.97f, 1.0f, 1.0f}, {800.0f, 2400.0f});
    body.rectTransform().SetAnchoredPosition({(left ? -1.0f : 1.0f) * 150.0f, 0.0f});
    return rect;
}

// Lays out the key, its track and the lock around the track's centre, with the key's travel
// running from -330 to 330. The empty one-unit rects mark the ends of the key's and the finger's
// paths, so the animation reads positions from them instead of repeating numbers.
Velto::Runeclash::UI::KeyLockElement& BuildKey(engine::Transform& parent) {
    using Velto::Runeclash::UI::KeyLockElement;
    const float half = EndRewardTemplateBuilder::kTrackHalfWidth;
    RectTransform& rect =
        UiFactory::CreateRect(parent, EndRewardTemplateBuilder::kKeyName, {2.0f * half + 160.0f, 170.0f});
    rect.SetAnchoredPosition({0.0f, EndRewardTemplateBuilder::kTrackY});
    // Scaled to nothing, so the key is invisible even when the screen is active until something
    // scales it up.
    rect.transform().SetLocalScale(glm::vec3(0.0f));
    engine::Transform& t = rect.transform();
    Image& track = UiFactory::CreateImage(t, EndRewardTemplateBuilder::kTrackName, UiSprites::kRoundedPanel,
                                          kBarColor, {2.0f * half + 160.0f, 150.0f});
    track.SetType(ImageType::Sliced);
    // The track is 820 by 150 and the fill 800 by 130, leaving a rim of 10 on every side.
    Image& fill = UiFactory::CreateImage(t, "Fill", UiSprites::kRoundedPanel, {1.0f, 0.82f, 0.25f, 1.0f},
                                         {2.0f * half + 140.0f, 130.0f});
    fill.SetType(ImageType::Sliced);
    fill.SetSlicedFill(true);
    fill.SetFillMethod(FillMethod::Horizontal);
    fill.SetFillOrigin(0);
    fill.SetFillAmount(0.0f);
    Image& lock = UiFactory::CreateImage(t, "Lock", UiSprites::kRoundedPanel, {0.55f, 0.55f, 0.6f, 1.0f},
                                         {130.0f, 150.0f});
    lock.rectTransform().SetAnchoredPosition({half + 20.0f, 0.0f});
    RectTransform& leftAnchor = UiFactory::CreateRect(t, "LeftAnchor", {1.0f, 1.0f});
    leftAnchor.SetAnchoredPosition({-half, 0.0f});
    RectTransform& rightAnchor = UiFactory::CreateRect(t, "RightAnchor", {1.0f, 1.0f});
    rightAnchor.SetAnchoredPosition({half, 0.0f});
    RectTransform& finger0 = UiFactory::CreateRect(t, "FingerFrom", {1.0f, 1.0f});
    finger0.SetAnchoredPosition({-half, -110.0f});
    RectTransform& finger1 = UiFactory::CreateRect(t, "FingerTo", {1.0f, 1.0f});
    finger1.SetAnchoredPosition({half, -110.0f});
    Image& key = UiFactory::CreateImage(t, "Key", UiSprites::kCircle, kGold, {130.0f, 130.0f});
    // Starts exactly on the left anchor; the finger below likewise starts on its own first anchor.
    // Move either together with its anchor, or it will jump when the animation begins.
    key.rectTransform().SetAnchoredPosition({-half, 0.0f});
    Image& finger =
        UiFactory::CreateImage(t, "Finger", UiSprites::kCircle, {1.0f, 1.0f, 1.0f, 0.8f}, {70.0f, 70.0f});
    finger.rectTransform().SetAnchoredPosition({-half, -110.0f});
    NoTouches(rect.gameObject());

    auto& element = rect.gameObject().AddComponent<KeyLockElement>();
    element._leftAnchor = &leftAnchor.transform();
    element._rightAnchor = &rightAnchor.transform();
    element._fingerAnchors = {&finger0.transform(), &finger1.transform()};
    element._key = &key.rectTransform().transform();
    element._finger = &finger.rectTransform().transform();
    element._lock = &lock.rectTransform().transform();
    element._slicedFilledImage = &fill;
    return element;
}

}  // namespace

// The list is made once, on the first call, and the same one is returned afterwards, so the
// reference stays valid.
const std::vector<engine::TemplateRef<ExpirienceObject>>& EndRewardTemplateBuilder::TokenTemplates() {
    static const std::vector<engine::TemplateRef<ExpirienceObject>> templates = [] {
        std::vector<engine::TemplateRef<ExpirienceObject>> made;
        for (const TokenLook& look : kTokens) {
            // The builder function outlives this loop, so it captures its own copy of the look.
            const TokenLook copy = look;
            made.emplace_back(engine::Template(copy.name, [copy](engine::GameObject& root) {
                root.transform().SetLocalScale(glm::vec3(0.6f));
                Box(root, copy.name, copy.color, engine::render::PrimitiveType::Sphere);
                auto& body = root.AddComponent<engine::physics::Rigidbody>();
                // Kinematic bodies ignore forces, so a token stays where it is put until this is
                // switched off for the throw.
                body.SetIsKinematic(true);
                auto& gravity = root.AddComponent<Velto::Utility::RigidbodyGravity>();
                // A negative strength along the upward direction pulls the token down.
                gravity._gravity = -30.0f;
                gravity._direction = {0.0f, 1.0f, 0.0f};
                auto& token = root.AddComponent<ExpirienceObject>();
                token._force = 9.0f;
                token._torque = 5.0f;
                token._jumpPower = 3.0f;
                // The two bounds of the throw direction: up to 0.5 sideways either way, and always
                // upwards, between 1 and 1.4.
                token._dirFrom = {-0.5f, 1.0f, -0.5f};
                token._dirTo = {0.5f, 1.4f, 0.5f};
                OnRewardLayer(root);
            }));
        }
        return made;
    }();
    return templates;
}

// Creates root objects as well as the screen, so each call adds another camera, chest and die
// reveal. Hiding or moving the returned panel's object does not affect them, as they are not its
// children.
BattleEndRewardPanel& EndRewardTemplateBuilder::BuildEndReward(engine::Transform& parent) {
    RectTransform& rect = UiFactory::CreateStretched(parent, kEndRewardName);
    // Hidden before anything is added, so nothing built beneath it is active in the scene until
    // the screen is shown.
    rect.gameObject().SetActive(false);
    engine::Transform& t = rect.transform();

    Image& fade =
        UiFactory::CreateImage(t, kFadeName, UiSprites::kSquare, {0.0f, 0.0f, 0.0f, 0.0f}, {100.0f, 100.0f});
    // Anchored to all four corners with no extra size, the fade covers its parent at any
    // resolution; this replaces the 100 by 100 given above. It starts fully transparent.
    fade.rectTransform().SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    fade.rectTransform().SetSizeDelta({0.0f, 0.0f});
    RectTransform& left = Clouds(t, "LeftClouds", true);
    RectTransform& right = Clouds(t, "RightClouds", false);
    auto& key = BuildKey(t);

    Text& title = UiFactory::CreateText(t, kTitleName, "New die!", 96, kGold, {1000.0f, 160.0f});
    title.SetAlignment(TextAnchor::MiddleCenter);
    title.rectTransform().SetAnchoredPosition({0.0f, 640.0f});
    title.gameObject().SetActive(false);
    Button& pickUp = UiFactory::CreateButton(t, kPickUpName, "Pick up", {460.0f, 150.0f}, kGreen);
    RectTransform::Of(pickUp.gameObject()).SetAnchoredPosition({0.0f, -640.0f});
    pickUp.gameObject().SetActive(false);
    // Only the pick-up button takes touches here, so the key's swipe starts anywhere else.
    NoTouches(fade.gameObject());
    NoTouches(left.gameObject());
    NoTouches(right.gameObject());
    NoTouches(title.gameObject());

    engine::render::Camera& modelsCamera = BuildModelsCamera();
    auto& panel = rect.gameObject().AddComponent<BattleEndRewardPanel>();
    panel._modelsCamera = &modelsCamera;
    panel._rewardAnimator = &BuildChest();
    panel._keyLockElement = &key;
    // The die reveal and this screen share the one fade image.
    panel._rewardCubeAnimator = &BuildCube(fade);
    panel._leftCloudsPanel = &left;
    panel._rightCloudsPanel = &right;
    panel._targetPositionX = 960.0f;
    panel._tittle = &title.rectTransform().transform();
    panel._pickUpButton = &pickUp;
    panel._tokenTemplates = TokenTemplates();
    return panel;
}

// Builds the strip with a hidden cell per die. Strip and cells are hidden separately, so showing
// the strip alone displays no counter.
ExpViewPanel& EndRewardTemplateBuilder::BuildExpView(engine::Transform& parent) {
    RectTransform& strip = UiFactory::CreateRect(parent, kExpViewName, {1040.0f, 130.0f});
    strip.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    strip.SetAnchoredPosition({0.0f, -120.0f});
    strip.gameObject().SetActive(false);
    Image& back = UiFactory::CreatePanel(strip.transform(), "Back", kBarColor, {1040.0f, 130.0f});
    back.SetRaycastTarget(false);
    auto& panel = strip.gameObject().AddComponent<ExpViewPanel>();
    for (int i = 0; i < kDiceModels; ++i) {
        const TypeResource type = kCounterTypes[static_cast<std::size_t>(i)];
        RectTransform& cell =
            UiFactory::CreateRect(strip.transform(), "Counter" + std::to_string(i + 1), {200.0f, 110.0f});
        // Centres fall at -416, -208, 0, 208 and 416. Cells are 200 wide, so gaps are 8 and the
        // outer edges at 516 just fit the strip's half width of 520.
        cell.SetAnchoredPosition({-416.0f + 208.0f * static_cast<float>(i), 0.0f});
        Image& icon = UiFactory::CreateImage(cell.transform(), "Icon", UiSprites::kCircle, ColorOf(type),
                                             {70.0f, 70.0f});
        // The icon spans -90 to -20 and the amount -20 to 100, so they touch without overlapping
        // and the text ends at the cell's edge.
        icon.rectTransform().SetAnchoredPosition({-55.0f, 0.0f});
        Text& amount = UiFactory::CreateText(cell.transform(), "Amount", "0", 44, kWhite, {120.0f, 80.0f});
        amount.SetAlignment(TextAnchor::MiddleLeft);
        amount.rectTransform().SetAnchoredPosition({40.0f, 0.0f});
        NoTouches(cell.gameObject());
        auto& view = cell.gameObject().AddComponent<Velto::Runeclash::UI::CurrencyView>();
        // Two cells carry the blue type, so the type does not identify a cell; the position in
        // _expViews does.
        view._typeResource = type;
        view._presentIcon = &icon.rectTransform().transform();
        view._expCountText = &amount;
        cell.gameObject().SetActive(false);
        panel._expViews.emplace_back(&view);
    }
    return panel;
}

// Gives the panel the same views in the same order, without creating any. Clearing first makes a
// repeated call replace the list instead of doubling it.
void EndRewardTemplateBuilder::LinkCounters(BattleEndRewardPanel& panel, ExpViewPanel& counters) {
    panel._currencyViews.clear();
    for (const auto& view : counters._expViews) {
        panel._currencyViews.push_back(view);
    }
}
