/*
 * Simulates a small scene in fixed steps and prints its state for each whole second of game time.
 * Run owns the tally and builds three objects around it: one spawns sparks on a clock, one chases
 * them, one reports. Sparks count their own burning out, the chaser counts catches, and the
 * reporter reads the totals. The components keep references or pointers to the tally and stream,
 * so these must stay alive while the world steps.
 */
#include "app/game/HeadlessDemo.h"

#include <cmath>
#include <string>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace runeclash {

namespace {

struct Tally {
    int spawned = 0;
    int burnedOut = 0;
    int eaten = 0;
};

class Spark final : public engine::Component {
public:
    // Draws from the world's seeded generator: a speed of at most 2 units a second and a life of 1
    // to 3 seconds.
    void Awake() override {
        auto& random = gameObject().world().GetRandom();
        _velocity = random.InsideUnitSphere() * 2.0f;
        _lifetime = random.Range(1.0f, 3.0f);
    }
    void Update() override {
        transform().Translate(_velocity * engine::Time::deltaTime(), true);
        _age += engine::Time::deltaTime();
        if (_age >= _lifetime) {
            ++tally->burnedOut;
            engine::Object::Destroy(&gameObject());
        }
    }
    // Must be set right after instantiation: Awake does not use it, but Update follows it without
    // a null check.
    Tally* tally = nullptr;

private:
    glm::vec3 _velocity{0.0f};
    float _lifetime = 1.0f;
    float _age = 0.0f;
};

class Spawner final : public engine::Component {
public:
    explicit Spawner(Tally& tally) : _tally(tally) {}
    void Update() override {
        _clock += engine::Time::deltaTime();
        // A loop that keeps the remainder, so the rate holds when a step is longer than the
        // interval: 0.6 s on an empty clock gives two sparks and leaves 0.1 s.
        while (_clock >= kInterval) {
            _clock -= kInterval;
            const glm::vec3 at = gameObject().world().GetRandom().InsideUnitSphere() * 5.0f;
            // The quaternion takes w first, so this is the identity: no rotation.
            Spark& spark = engine::Instantiate(_template, at, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
            spark.tally = &_tally;
            ++_tally.spawned;
        }
    }

private:
    static constexpr float kInterval = 0.25f;
    Tally& _tally;
    float _clock = 0.0f;
    engine::TemplateRef<Spark> _template{
        engine::Template{"Spark", [](engine::GameObject& root) { root.AddComponent<Spark>(); }}};
};

class Hunter final : public engine::Component {
public:
    explicit Hunter(Tally& tally) : _tally(tally) {}
    void Update() override {
        // One target is kept until it is eaten or has burned out; with no spark to find, the
        // hunter stays where it is.
        if (!_target) {
            _target = engine::World::Current().Scenes().FindObjectOfType<Spark>();
        }
        if (Spark* spark = _target.Get()) {
            const glm::vec3 toTarget = spark->transform().position() - transform().position();
            const float distance = glm::length(toTarget);
            // At normal time scale a step of 1/60 s moves the hunter 0.1 units, well under this
            // reach, so it cannot jump past a spark.
            if (distance < 0.5f) {
                ++_tally.eaten;
                engine::Object::Destroy(&spark->gameObject());
                _target.Reset();
            } else {
                // Turning comes first because the move below runs along the hunter's own z axis.
                transform().LookAt(spark->transform());
                transform().Translate(glm::vec3(0.0f, 0.0f, kSpeed * engine::Time::deltaTime()));
            }
        }
    }

private:
    static constexpr float kSpeed = 6.0f;
    Tally& _tally;
    engine::Ref<Spark> _target;
};

class Reporter final : public engine::Component {
public:
    Reporter(Tally& tally, std::ostream& out) : _tally(tally), _out(out) {}
    void LateUpdate() override {
        // The small tolerance absorbs rounding in the summed time, so 0.99999 counts as second 1.
        // The loop prints a line for each second when one step crosses several.
        while (engine::Time::time() + 1e-4f >= static_cast<float>(_nextSecond)) {
            const auto sparks = engine::World::Current().Scenes().FindObjectsOfType<Spark>();
            // Relies on Run giving an object exactly this name; the result is used unchecked.
            const glm::vec3 hunter =
                engine::World::Current().Scenes().FindGameObject("Hunter")->transform().position();
            // Positions are rounded to one decimal: 1.26 becomes 12.6, then 13, then 1.3.
            _out << "t=" << _nextSecond << "s sparks=" << sparks.size() << " spawned=" << _tally.spawned
                 << " burned_out=" << _tally.burnedOut << " eaten=" << _tally.eaten << " hunter=("
                 << std::round(hunter.x * 10.0f) / 10.0f << ", " << std::round(hunter.y * 10.0f) / 10.0f
                 << ", " << std::round(hunter.z * 10.0f) / 10.0f << ")\n";
            ++_nextSecond;
        }
    }

private:
    Tally& _tally;
    std::ostream& _out;
    int _nextSecond = 1;
};

}  // namespace

int HeadlessDemo::Run(const Options& options, std::ostream& out) {
    engine::World world(engine::WorldOptions{.seed = options.seed});
    Tally tally;
    world.Scenes().AddToBuildList("Demo", [&](engine::Scene&) {
        engine::GameObject::Create("Spawner").AddComponent<Spawner>(tally);
        engine::GameObject::Create("Hunter").AddComponent<Hunter>(tally);
        engine::GameObject::Create("Reporter").AddComponent<Reporter>(tally, out);
    });
    // Index 0 is the scene just added, the only one in the list.
    world.Scenes().LoadScene(0);
    engine::Time::SetTimeScale(options.timeScale);
    out << "runeclash headless demo: " << options.seconds << " s of game time, seed " << options.seed << "\n";
    constexpr float kDt = 1.0f / 60.0f;
    // The limit is in scaled game time, so 5 s takes about 300 steps at scale 1 and 150 at scale
    // 2. The tolerance matches the reporter's, which avoids an extra step after the last second.
    while (engine::Time::time() + 1e-4f < options.seconds) {
        world.Step(kDt);
    }
    return 0;
}

}  // namespace runeclash
