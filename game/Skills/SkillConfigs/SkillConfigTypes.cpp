/*
 * Turns a skill type number into the configuration object of the matching concrete class. Create
 * is one switch: the type picks the class, and the identifier, trigger, type and category go
 * unchanged into its constructor, so the new object carries the type it was chosen by. The choice
 * decides what is built later, because the concrete class's GetImplementation names the skill
 * class and its BindTo registers the configuration for that skill. No state is kept between calls,
 * so two calls with the same arguments give two separate objects. A type without a case ends in an
 * exception, not in a null pointer.
 */
#include "game/Skills/SkillConfigs/SkillConfigTypes.h"

#include <stdexcept>
#include <utility>

#include "game/Skills/SkillConfigs/AdrenalineRushSkillConfig.h"
#include "game/Skills/SkillConfigs/AdrenalineSkillConfig.h"
#include "game/Skills/SkillConfigs/AutoRepairBaseSkillConfig.h"
#include "game/Skills/SkillConfigs/AutoRepairSkillConfig.h"
#include "game/Skills/SkillConfigs/BattlefieldEnduranceSkillConfig.h"
#include "game/Skills/SkillConfigs/BigBoomSkillConfig.h"
#include "game/Skills/SkillConfigs/BlacksmithSkillConfig.h"
#include "game/Skills/SkillConfigs/BladeOfJusticeSkillConfig.h"
#include "game/Skills/SkillConfigs/ChargeSkillConfig.h"
#include "game/Skills/SkillConfigs/CooldownSkillConfig.h"
#include "game/Skills/SkillConfigs/CriticalFocusSkillConfig.h"
#include "game/Skills/SkillConfigs/DamageSkillConfig.h"
#include "game/Skills/SkillConfigs/DefendersShieldSkillConfig.h"
#include "game/Skills/SkillConfigs/DivineDefenseSkillConfig.h"
#include "game/Skills/SkillConfigs/DoubleStrikeSkillConfig.h"
#include "game/Skills/SkillConfigs/ExperienceBookSkillConfig.h"
#include "game/Skills/SkillConfigs/FireArrowsSkillConfig.h"
#include "game/Skills/SkillConfigs/FirstAidStrikeSkillConfig.h"
#include "game/Skills/SkillConfigs/FocusSkillConfig.h"
#include "game/Skills/SkillConfigs/FortressResilienceSkillConfig.h"
#include "game/Skills/SkillConfigs/GuardiansWrathSkillConfig.h"
#include "game/Skills/SkillConfigs/HandOfMidasSkillConfig.h"
#include "game/Skills/SkillConfigs/HeavyHitSkillConfig.h"
#include "game/Skills/SkillConfigs/HeavyImpactSkillConfig.h"
#include "game/Skills/SkillConfigs/HeroResolveSkillConfig.h"
#include "game/Skills/SkillConfigs/IncendiaryShellsSkillConfig.h"
#include "game/Skills/SkillConfigs/KamikadzeSkillConfig.h"
#include "game/Skills/SkillConfigs/MassExpertiseSkillConfig.h"
#include "game/Skills/SkillConfigs/MassStunSkillConfig.h"
#include "game/Skills/SkillConfigs/MidasTouchSkillConfig.h"
#include "game/Skills/SkillConfigs/MountedChargeSkillConfig.h"
#include "game/Skills/SkillConfigs/MultiShotSkillConfig.h"
#include "game/Skills/SkillConfigs/PiercingShotSkillConfig.h"
#include "game/Skills/SkillConfigs/PoisonMasterySkillConfig.h"
#include "game/Skills/SkillConfigs/RegenerationSkillConfig.h"
#include "game/Skills/SkillConfigs/RestoreBaseSkillConfig.h"
#include "game/Skills/SkillConfigs/ReviveSkillConfig.h"
#include "game/Skills/SkillConfigs/RighteousFurySkillConfig.h"
#include "game/Skills/SkillConfigs/SecondWindSkillConfig.h"
#include "game/Skills/SkillConfigs/ShieldWallSkillConfig.h"
#include "game/Skills/SkillConfigs/ShrapnelBurstSkillConfig.h"
#include "game/Skills/SkillConfigs/SniperFocusSkillConfig.h"
#include "game/Skills/SkillConfigs/SpeedMoveSkillConfig.h"
#include "game/Skills/SkillConfigs/StunChanceSkillConfig.h"
#include "game/Skills/SkillConfigs/TauntingPresenceSkillConfig.h"
#include "game/Skills/SkillConfigs/TimeWarpSkillConfig.h"
#include "game/Skills/SkillConfigs/WarcrySkillConfig.h"
#include "game/Skills/SkillConfigs/WaveBreakerSkillConfig.h"
#include "game/Skills/SkillConfigs/XpBoostSkillConfig.h"

namespace Velto::Velto_Runeclash::Skills {

// Maps the type to a class by switch and returns the new object through a base pointer. The
// identifier is taken by value and moved on: each case returns at once, so the string is moved at
// most once per call, and a caller that passes a temporary pays for no copy. For example, type 41
// reaches the XpBoost case and yields an XpBoostSkillConfig that is also given 41 as its type. A
// new skill type needs its header included above and a case here, or a call with it throws.
std::shared_ptr<SkillConfigBase> SkillConfigTypes::Create(SkillType type, std::string uniqueId,
                                                          SkillTriggerType triggerType,
                                                          SkillCategoryType categoryType) {
    // There is no default label on purpose of the check it allows: with -Wswitch, GCC and Clang
    // can report an enumerator that has no case, and a default would silence that. Values that
    // match nothing simply leave the switch and reach the throw below it. The order of the cases
    // has no effect on the result.
    switch (type) {
        case SkillType::MidasTouch:
            // The constructor order differs from Create's own: the type is first in Create but
            // third here, after the identifier and the trigger. Every case below keeps this order.
            // The shared_ptr to the concrete class converts to one to SkillConfigBase on return,
            // and its control block still destroys the object as the concrete class.
            return std::make_shared<MidasTouchSkillConfig>(std::move(uniqueId), triggerType, type,
                                                           categoryType);
        case SkillType::FortressResilience:
            return std::make_shared<FortressResilienceSkillConfig>(std::move(uniqueId), triggerType, type,
                                                                   categoryType);
        case SkillType::WaveBreaker:
            return std::make_shared<WaveBreakerSkillConfig>(std::move(uniqueId), triggerType, type,
                                                            categoryType);
        // Not the same as the Adrenaline case further down, which makes a different class from
        // another namespace. The concrete class matters here, since AdrenalineRushSkill asks for a
        // const AdrenalineRushSkillConfig& in its Inject list and a plain SkillConfigBase would
        // not satisfy it.
        case SkillType::AdrenalineRush:
            return std::make_shared<AdrenalineRushSkillConfig>(std::move(uniqueId), triggerType, type,
                                                               categoryType);
        // CriticalFocus, SniperFocus and Focus are three separate types with a class each; none of
        // them falls through to another.
        case SkillType::CriticalFocus:
            return std::make_shared<CriticalFocusSkillConfig>(std::move(uniqueId), triggerType, type,
                                                              categoryType);
        case SkillType::TimeWarp:
            return std::make_shared<TimeWarpSkillConfig>(std::move(uniqueId), triggerType, type,
                                                         categoryType);
        // AutoRepair and AutoRepairBase are separate types. This one makes AutoRepairSkillConfig
        // from the Skills namespaces in scope, the other makes ::Velto::AutoRepairBaseSkillConfig.
        case SkillType::AutoRepair:
            return std::make_shared<AutoRepairSkillConfig>(std::move(uniqueId), triggerType, type,
                                                           categoryType);
        case SkillType::GuardiansWrath:
            return std::make_shared<GuardiansWrathSkillConfig>(std::move(uniqueId), triggerType, type,
                                                               categoryType);
        case SkillType::ExperienceBook:
            return std::make_shared<ExperienceBookSkillConfig>(std::move(uniqueId), triggerType, type,
                                                               categoryType);
        case SkillType::ShieldWall:
            return std::make_shared<ShieldWallSkillConfig>(std::move(uniqueId), triggerType, type,
                                                           categoryType);
        case SkillType::DoubleStrike:
            return std::make_shared<DoubleStrikeSkillConfig>(std::move(uniqueId), triggerType, type,
                                                             categoryType);
        // The enumerator and the class differ in name: FirstAid makes a FirstAidStrikeSkillConfig.
        // A search for only one of the two names misses this link.
        case SkillType::FirstAid:
            return std::make_shared<FirstAidStrikeSkillConfig>(std::move(uniqueId), triggerType, type,
                                                               categoryType);
        case SkillType::MassStun:
            return std::make_shared<MassStunSkillConfig>(std::move(uniqueId), triggerType, type,
                                                         categoryType);
        case SkillType::PiercingShot:
            return std::make_shared<PiercingShotSkillConfig>(std::move(uniqueId), triggerType, type,
                                                             categoryType);
        case SkillType::MultiShot:
            return std::make_shared<MultiShotSkillConfig>(std::move(uniqueId), triggerType, type,
                                                          categoryType);
        case SkillType::FireArrows:
            return std::make_shared<FireArrowsSkillConfig>(std::move(uniqueId), triggerType, type,
                                                           categoryType);
        case SkillType::SniperFocus:
            return std::make_shared<SniperFocusSkillConfig>(std::move(uniqueId), triggerType, type,
                                                            categoryType);
        case SkillType::DefendersShield:
            return std::make_shared<DefendersShieldSkillConfig>(std::move(uniqueId), triggerType, type,
                                                                categoryType);
        case SkillType::TauntingPresence:
            return std::make_shared<TauntingPresenceSkillConfig>(std::move(uniqueId), triggerType, type,
                                                                 categoryType);
        case SkillType::HeavyHit:
            return std::make_shared<HeavyHitSkillConfig>(std::move(uniqueId), triggerType, type,
                                                         categoryType);
        case SkillType::BladeOfJustice:
            return std::make_shared<BladeOfJusticeSkillConfig>(std::move(uniqueId), triggerType, type,
                                                               categoryType);
        // Kept apart from the Charge case below: the two types make different classes, so a change
        // to one configuration leaves the other as it is.
        case SkillType::MountedCharge:
            return std::make_shared<MountedChargeSkillConfig>(std::move(uniqueId), triggerType, type,
                                                              categoryType);
        case SkillType::DivineDefense:
            return std::make_shared<DivineDefenseSkillConfig>(std::move(uniqueId), triggerType, type,
                                                              categoryType);
        case SkillType::Charge:
            return std::make_shared<ChargeSkillConfig>(std::move(uniqueId), triggerType, type, categoryType);
        // This class lives under ::Velto::Assets, which does not enclose the current namespace, so
        // the bare class name would not be found. The leading :: starts the lookup at the global
        // namespace. HeroResolve and Regeneration need the same full path.
        case SkillType::RighteousFury:
            return std::make_shared<
                ::Velto::Assets::Velto_Runeclash::Scripts::Skills::SkillConfigs::RighteousFurySkillConfig>(
                std::move(uniqueId), triggerType, type, categoryType);
        case SkillType::HeroResolve:
            return std::make_shared<
                ::Velto::Assets::Velto_Runeclash::Scripts::Skills::SkillConfigs::HeroResolveSkillConfig>(
                std::move(uniqueId), triggerType, type, categoryType);
        // The names differ here as well: the type is MassSpecialization, the class
        // MassExpertiseSkillConfig.
        case SkillType::MassSpecialization:
            return std::make_shared<MassExpertiseSkillConfig>(std::move(uniqueId), triggerType, type,
                                                              categoryType);
        case SkillType::Blacksmith:
            return std::make_shared<BlacksmithSkillConfig>(std::move(uniqueId), triggerType, type,
                                                           categoryType);
        case SkillType::Warcry:
            return std::make_shared<WarcrySkillConfig>(std::move(uniqueId), triggerType, type, categoryType);
        case SkillType::Focus:
            return std::make_shared<FocusSkillConfig>(std::move(uniqueId), triggerType, type, categoryType);
        case SkillType::PoisonMastery:
            return std::make_shared<PoisonMasterySkillConfig>(std::move(uniqueId), triggerType, type,
                                                              categoryType);
        case SkillType::BattlefieldEndurance:
            return std::make_shared<BattlefieldEnduranceSkillConfig>(std::move(uniqueId), triggerType, type,
                                                                     categoryType);
        case SkillType::StunChance:
            return std::make_shared<StunChanceSkillConfig>(std::move(uniqueId), triggerType, type,
                                                           categoryType);
        case SkillType::IncendiaryShells:
            return std::make_shared<IncendiaryShellsSkillConfig>(std::move(uniqueId), triggerType, type,
                                                                 categoryType);
        case SkillType::ShrapnelBurst:
            return std::make_shared<ShrapnelBurstSkillConfig>(std::move(uniqueId), triggerType, type,
                                                              categoryType);
        case SkillType::BigBoom:
            return std::make_shared<BigBoomSkillConfig>(std::move(uniqueId), triggerType, type, categoryType);
        case SkillType::HeavyImpact:
            return std::make_shared<HeavyImpactSkillConfig>(std::move(uniqueId), triggerType, type,
                                                            categoryType);
        // From here to AutoRepairBase the classes are named through ::Velto, the outer namespace,
        // where the shown SpeedMove and XpBoost configurations are defined. The qualified name
        // pins the lookup there, so a class of the same name added to an inner namespace would not
        // be picked instead.
        case SkillType::Damage:
            return std::make_shared<::Velto::DamageSkillConfig>(std::move(uniqueId), triggerType, type,
                                                                categoryType);
        case SkillType::SpeedMove:
            return std::make_shared<::Velto::SpeedMoveSkillConfig>(std::move(uniqueId), triggerType, type,
                                                                   categoryType);
        case SkillType::Cooldown:
            return std::make_shared<::Velto::CooldownSkillConfig>(std::move(uniqueId), triggerType, type,
                                                                  categoryType);
        case SkillType::XpBoost:
            return std::make_shared<::Velto::XpBoostSkillConfig>(std::move(uniqueId), triggerType, type,
                                                                 categoryType);
        case SkillType::RestoreBase:
            return std::make_shared<::Velto::RestoreBaseSkillConfig>(std::move(uniqueId), triggerType, type,
                                                                     categoryType);
        // HandOfMidas is distinct from MidasTouch, the first case: swapping the two would still
        // compile, as both classes take the same arguments and convert to the same base pointer,
        // but the wrong configuration would come back.
        case SkillType::HandOfMidas:
            return std::make_shared<::Velto::HandOfMidasSkillConfig>(std::move(uniqueId), triggerType, type,
                                                                     categoryType);
        case SkillType::Adrenaline:
            return std::make_shared<::Velto::AdrenalineSkillConfig>(std::move(uniqueId), triggerType, type,
                                                                    categoryType);
        case SkillType::AutoRepairBase:
            return std::make_shared<::Velto::AutoRepairBaseSkillConfig>(std::move(uniqueId), triggerType,
                                                                        type, categoryType);
        // Unqualified class names resume here: lookup starts in this Skills namespace and moves
        // outward through the enclosing ones.
        case SkillType::Kamikadze:
            return std::make_shared<KamikadzeSkillConfig>(std::move(uniqueId), triggerType, type,
                                                          categoryType);
        // The enumerator is spelled SeconWind and the class SecondWindSkillConfig, so code that
        // refers to the type must use the shorter spelling.
        case SkillType::SeconWind:
            return std::make_shared<SecondWindSkillConfig>(std::move(uniqueId), triggerType, type,
                                                           categoryType);
        case SkillType::Revive:
            return std::make_shared<ReviveSkillConfig>(std::move(uniqueId), triggerType, type, categoryType);
        case SkillType::Regeneration:
            return std::make_shared<
                ::Velto::Assets::Velto_Runeclash::Scripts::Skills::SkillConfigs::RegenerationSkillConfig>(
                std::move(uniqueId), triggerType, type, categoryType);
    }
    // Reached only when no case matched, which can happen because a number cast to SkillType need
    // not equal an enumerator. The cast back to int is there so that std::to_string gets a number
    // and the message shows the raw value: an unmatched 1000 gives "1000 is no skill type". The
    // identifier has not been moved at this point and is simply discarded with the call.
    throw std::invalid_argument(std::to_string(static_cast<int>(type)) + " is no skill type");
}

}  // namespace Velto::Velto_Runeclash::Skills
