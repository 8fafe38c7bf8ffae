#include "scenes/ProjectRoot.h"

#include "app/BalanceContent.h"
#include "app/ScopeContext/ProjectRootScopeContext.h"
#include "balance/BalanceContainer.h"
#include "balance/UnitIconsInfo.h"
#include "battle/BattleEntityObjectsContainer.h"
#include "battle/templates/BattleTemplates.h"
#include "economy/ResourcesInfo.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/di/RootScope.h"
#include "merge/MergeEntityShapeInfo.h"
#include "persistence/Storage.h"
#include "persistence/StorageSettings.h"
#include "scenes/UnitPictures.h"
#include "scenes/resources/ResourcesDisplayBuilder.h"
#include "services/analytics/AnalyticsOutput.h"
#include "services/audio/AudioTemplates.h"
#include "services/audio/GameSounds.h"
#include "testsuite/GameplayTestSuiteBuilder.h"
#include "ui/Modals/ModalsInfo.h"
#include "ui/Settings/SettingsModal.h"
#include "ui/Settings/SettingsModalTemplate.h"

#include <memory>

namespace Game::Scenes {

using App::InfoReference;

namespace {

/// Every resource id with the picture of its name, and the template of the flying label.
std::shared_ptr<Economy::ResourcesInfo> ShippedResourcesInfo() {
    auto info = std::make_shared<Economy::ResourcesInfo>();
    info->resourceUI = ResourceUITemplateName;
    for (const char* id : {"coin", "star", "wood", "potion", "book", "gem"}) {
        info->resources.push_back({id, id, ResourceUITemplateName});
    }
    return info;
}

} // namespace

std::vector<InfoReference> ProjectRoot::ShippedInfos() {
    std::shared_ptr<Balance::BalanceContainer> balance = App::BalanceContent::LoadShipped();
    // The catalogue of the entity templates the location scene registers.
    balance->tables.push_back(Battle::BattleTemplates::CreateObjectsContainer());
    balance->tables.push_back(UnitIconsAsset());
    balance->tables.push_back(UnitShapePicturesAsset());
    // The settings window opens in every scene; the scenes add their own modal templates.
    auto modals = std::make_shared<UI::ModalsInfo>();
    UI::SettingsModalTemplate::AddTo(*modals);
    return {
        InfoReference::Of(
            std::make_shared<Persistence::Storage>(Persistence::StorageSettings::LoadDefault())),
        InfoReference::Of(std::move(balance)),
        InfoReference::Of(std::move(modals)),
        InfoReference::Of(ShippedResourcesInfo()),
    };
}

App::ProjectRootScopeContext& ProjectRoot::Create(std::vector<InfoReference> infos) {
    // The sounds and the audio set-up come first: the audio controller is made while the scope is built.
    Services::GameSounds::LoadShipped();
    Services::AudioTemplates::RegisterAll();
#ifdef TW_BUILD_NUMBER
    Engine::Resources::Register(UI::SettingsModal::BuildNumberResource,
                                std::make_shared<const std::string>(TW_BUILD_NUMBER));
#endif
    TestSuite::GameplayTestSuiteBuilder::EnsureBuilt();
    Engine::GameObject& object = Engine::GameObject::Create(App::ProjectRootScopeContext::ObjectName);
    object.DontDestroyOnLoad();
    auto& context = object.AddComponent<App::ProjectRootScopeContext>();
    context.infos = std::move(infos);
    context.audioController = Services::AudioTemplates::AudioControllerTemplate;
    context.analyticsService = Services::AnalyticsOutput::Create();
    context.Build();
    return context;
}

void ProjectRoot::EnsureBuilt() {
    if (Engine::DI::RootScope::Find(Engine::Runtime::Require()) != nullptr) {
        return;
    }
    // The testers' console captures from the start: also what loading the shipped content reports.
    TestSuite::GameplayTestSuiteBuilder::EnsureBuilt();
    Create(ShippedInfos());
}

} // namespace Game::Scenes
