/*
 * Checks how objects live, move and die. A component that logs its own callbacks shows their
 * order, poses are compared with numbers worked out by hand, and a scene is loaded and unloaded to
 * see which objects go with it. Destruction and loading take effect as frames run, not within the
 * calls that ask for them.
 */
#include "platform/scene/scenes.h"
#include "tests/support/world_test.h"

namespace platform {
namespace {

struct Witness final : Component {
    void Describe(Fields& fields) override { fields.Add("other", other); }
    // The plus says that the reference to the other witness already holds at this point.
    void OnCreate() override { Note(other ? "create+" : "create"); }
    void OnEnable() override { Note("on"); }
    void OnStart() override { Note("start"); }
    void Update() override { Note("update"); }
    void OnDisable() override { Note("off"); }
    void OnDestroy() override { Note(other ? "destroy+" : "destroy"); }
    void Note(const std::string& call) const { log += GetObject().Name() + "." + call + " "; }

    // Reading the log empties it, so an expectation sees just the calls since the last one.
    static std::string Calls() { return std::exchange(log, ""); }
    static inline std::string log;
    Ref<Witness> other;
};
REGISTER_COMPONENT(Witness);

struct ObjectTest : WorldTest {
    // The log is static and outlives a test, so whatever an earlier one left is dropped first.
    ObjectTest() { Witness::Calls(); }
};

void ExpectNear(Vec3 actual, Vec3 expected) {
    EXPECT_LT(Distance(actual, expected), 1e-3F) << ToJson(actual);
}

TEST_F(ObjectTest, LifeCycleRunsInOrderAndDestructionWaitsForTheEndOfTheFrame) {
    const Ref<Object> a = Build(R"({"name": "A", "components": {"Witness": {"other": "B"}}, "children": [
        {"name": "B", "active": false, "components": {"Witness": {"other": "A"}}}]})");
    // A names B before B is read, yet both references hold by the first OnCreate. B is inactive,
    // so it is created but not enabled.
    EXPECT_EQ(Witness::Calls(), "A.create+ B.create+ A.on ");
    RunFrames();
    EXPECT_EQ(Witness::Calls(), "A.start A.update ");
    EXPECT_EQ(a->GetAllInChildren<Witness>().size(), 1U);

    a->Find("B")->SetActive(true);
    a->Destroy();
    ASSERT_TRUE(a);
    RunFrames();
    // Starts come before updates, and A still updates in the frame that destroys it. The plus
    // after B's destroy shows that its reference to A outlasts A's own OnDestroy.
    EXPECT_EQ(Witness::Calls(), "B.on B.start A.update B.update A.off A.destroy+ B.off B.destroy+ ");
    EXPECT_FALSE(a);
    EXPECT_EQ(world.ObjectCount(), 0);
}

TEST_F(ObjectTest, TimedDestructionCountsGameTime) {
    const Ref<Object> object = Object::Create("Fuse");
    object->Destroy(0.5F);
    RunSeconds(0.4F);
    EXPECT_TRUE(object);
    RunSeconds(0.2F);
    EXPECT_FALSE(object);
}

TEST_F(ObjectTest, PosesFollowTheirParentsAndSurviveReparenting) {
    Object* parent = Build(R"({"position": [1, 0, 0], "rotation": [0, 90, 0], "scale": 2,
                               "children": [{"position": [0, 0, 1], "rotation": [30, 0, 0]}]})");
    Object* child = parent->Child(0);
    // The child's (0, 0, 1) is doubled to (0, 0, 2), turned by 90 degrees to (2, 0, 0) and moved
    // by (1, 0, 0).
    ExpectNear(child->Position(), {3, 0, 0});
    ExpectNear(child->Forward(), {0.866F, -0.5F, 0});

    const auto version = child->PoseVersion();
    parent->SetPosition({0, 5, 0});
    EXPECT_NE(child->PoseVersion(), version);
    child->SetParent(nullptr);
    // Leaving the parent keeps the world pose: the parent's (0, 5, 0) plus the turned and scaled
    // offset (2, 0, 0).
    ExpectNear(child->LocalPosition(), {2, 5, 0});
    ExpectNear(child->LocalEulerAngles(), {30, 90, 0});
    ExpectNear(child->LocalScale(), Vec3(2));
    child->SetParent(parent);
    ExpectNear(child->LocalPosition(), {0, 0, 1});
}

TEST_F(ObjectTest, ScenesLoadLaterOwnNewObjectsAndCanFail) {
    Use<Content>().Provide("scenes/test/Yard", R"({"children": [{"name": "Gate", "tag": "Level"}]})");
    Scenes& scenes = Use<Scenes>();
    // The failure is spent on the first load of this scene; the later load of the same name
    // succeeds.
    Use<Loads>().InjectFailures("Yard");
    const LoadHandle injected = scenes.LoadAsync("test/Yard"), missing = scenes.LoadAsync("test/Nowhere");
    const LoadHandle load = scenes.LoadAsync("test/Yard");
    EXPECT_FALSE(load.IsDone());
    RunFrames(5);
    EXPECT_EQ(injected.Status(), LoadStatus::Failed);
    EXPECT_EQ(missing.Status(), LoadStatus::Failed);
    ASSERT_EQ(scenes.Count(), 1);
    ASSERT_EQ(load.LoadedScene(), &scenes.At(0));
    EXPECT_EQ(scenes.At(0).Name(), "Yard");
    EXPECT_EQ(FindObjectWithTag("Level")->Parent(), nullptr);

    // Both are made while the scene is loaded and would go with it, had one not been kept.
    const Ref<Object> inside = Object::Create("Inside"), kept = Object::Create("Kept");
    kept->KeepAcrossScenes();
    const LoadHandle unload = scenes.UnloadAsync(load.LoadedScene());
    RunFrames(5);
    EXPECT_TRUE(unload.IsDone());
    EXPECT_EQ(scenes.Count(), 0);
    EXPECT_FALSE(inside);
    EXPECT_TRUE(kept);
}

}  // namespace
}  // namespace platform
