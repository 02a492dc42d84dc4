#pragma once

#include <memory>

#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/di/IInstaller.h"
#include "engine/save/SaveStore.h"
#include "game/Configs/GameBalance.h"
#include "game/Configs/SkillBuyConfig.h"

namespace engine::services {
class IAnalyticsService;
class IStoreService;
}  // namespace engine::services

// The project scope's registrations: the services that live as long as the application. Carries the two
// authored assets (the balance and the skill purchase costs) and the save file they are saved in.
class ProjectInstaller : public engine::di::IInstaller {
public:
    // Throws std::invalid_argument when an asset or the store is missing.
    ProjectInstaller(std::shared_ptr<Velto::Runeclash::Data::GameBalance> balance,
                     std::shared_ptr<Velto::Velto_Runeclash::Skills::SkillBuyConfig> spellBuyConfig,
                     std::shared_ptr<engine::save::SaveStore> saveStore);

    // The in-app store the game buys through; without one, a local store with no products, kept in memory.
    void SetStoreService(std::shared_ptr<engine::services::IStoreService> store) {
        _store = std::move(store);
    }

    // The analytics service events go to; without one, a NullAnalyticsService that keeps them in memory.
    void SetAnalyticsService(std::shared_ptr<engine::services::IAnalyticsService> analytics) {
        _analytics = std::move(analytics);
    }

    void InstallBindings(engine::di::ContainerBuilder& builder) override;

    // The step run once the project container has been built.
    void Create(engine::di::Container& container);

private:
    std::shared_ptr<Velto::Runeclash::Data::GameBalance> _balance;
    std::shared_ptr<Velto::Velto_Runeclash::Skills::SkillBuyConfig> _spellBuyConfig;
    std::shared_ptr<engine::save::SaveStore> _saveStore;
    std::shared_ptr<engine::services::IStoreService> _store;
    std::shared_ptr<engine::services::IAnalyticsService> _analytics;
};
