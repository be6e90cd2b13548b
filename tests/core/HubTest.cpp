/*
 * Checks how the framework's global access points follow the life of their scene objects. The hub
 * and the tool registry are loaded from scenes, while the singleton is made by its first use.
 */
#include "core/CoreTest.h"
#include "core/hub/Marrow.h"
#include "core/hub/MarrowManager.h"
#include "core/hub/Singleton.h"
#include "core/time/NTimeManager.h"

namespace {

using HubTest = CoreTest;

class Lighthouse : public Singleton<Lighthouse> {};

TEST_F(HubTest, TheHubOfAReloadedSceneTakesOver) {
    // The second pass replaces the first hub, so a static reference that stayed with the old one
    // would fail the comparison.
    for (int load = 0; load < 2; ++load) {
        LoadScene(R"([{"name": "Hub", "components": {"Marrow": {"timeManager": "@"}, "NTimeManager": {}}}])");
        EXPECT_EQ(Marrow::TimeManager().Get(), At("Hub")->GetComponent<NTimeManager>().Get());
        // The scene wires no ads tool, and an unwired tool reads as empty.
        EXPECT_FALSE(Marrow::Ads());
    }
    At("Hub")->Destroy();
    EXPECT_FALSE(Marrow::TimeManager());
}

TEST_F(HubTest, TheRegistryInitialisesEveryToolAndOutlivesItsScene) {
    WriteAsset("scenes/Empty.json", "{}");
    LoadScene(R"([{"name": "Registry", "components": {"MarrowManager": {}}},
                  {"name": "Rewards", "components": {"ToolDailyRewardsManager": {}}}])");
    EXPECT_EQ(std::ranges::count(logLines, "Init From Daily Reward Manager"), 1);
    EXPECT_EQ(MarrowManager::GetManager<ToolDailyRewardsManager>()->Owner().Name(), "Rewards");
    Scenes::Get().Load("Empty");
    Frames(2);
    EXPECT_TRUE(MarrowManager::Instance());
    // The registry survives the scene change but must not hand out a tool that went with the old
    // scene.
    EXPECT_FALSE(MarrowManager::GetManager<ToolDailyRewardsManager>());
}

TEST_F(HubTest, ASingletonIsMadeOnDemandAndADuplicateDestroysItself) {
    Launch();
    const Ref<Lighthouse> first = Lighthouse::Instance();
    EXPECT_EQ(first->Owner().Name(), "Controller");
    const Ref<GameObject> second = GameObject::Create("Second");
    second->AddComponent<Lighthouse>();
    // The whole object of the duplicate is gone, not just its component.
    EXPECT_FALSE(second);
    EXPECT_EQ(Lighthouse::Instance().Get(), first.Get());
}

}  // namespace
