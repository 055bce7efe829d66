/*
 * Builds objects from JSON templates put in place with Provide and checks the values that reach
 * their components. The fixture supplies one drum template and two data assets that refer to each
 * other; the tests place, inspect, forget or expand the drum ahead of use. Bad content must raise
 * a ContentError that names the place of the fault and leave no object behind.
 */
#include <nlohmann/json.hpp>

#include "platform/assets/data_asset.h"
#include "platform/assets/kept_content.h"
#include "platform/assets/template_builder.h"
#include "platform/assets/template_cache.h"
#include "platform/assets/template_expansion.h"
#include "platform/core/variable.h"
#include "tests/support/world_test.h"

namespace platform {
namespace {

// Refers to its own type, so that two assets can form a ring, which loading has to close without
// going round for ever.
struct TestKind final : DataAsset {
    void Describe(Fields& fields) override { fields.Add("rival", rival); }
    TestKind* rival = nullptr;
};
REGISTER_ASSET(TestKind);

// One field for each way of filling one: a plain number, a variable, a data asset and a child
// object. The strings in Describe are the keys that the JSON uses. The child is required: without
// an object named Lid the build fails.
struct TestDrum final : Component {
    void Describe(Fields& fields) override {
        fields.Add("size", size);
        fields.Add("health", health);
        fields.Add("kind", kind);
        fields.Child("lid", lid);
    }
    void OnCreate() override { isCreated = true; }

    float size = 1;
    IntReference health;
    TestKind* kind = nullptr;
    Ref<Object> lid;
    // Tells a drum that was only inspected from one that was really created.
    bool isCreated = false;
};
REGISTER_COMPONENT(TestDrum);

struct TemplatesTest : WorldTest {
    TemplatesTest() {
        // The null default of size leaves the component's own 1 in place. "$load" stands in the
        // list of children and is replaced by the items of its list, so the default [] adds no
        // child and [{"name": "Oil"}] adds one beside Lid.
        Use<Content>().Provide("templates/test/drum", R"({
            "params": {"health": 40, "size": null, "load": []}, "locals": {"health": "$health"}, "layer": "Prop",
            "components": {"TestDrum": {"size": "$size", "health": "local:health"}},
            "children": [{"name": "Lid"}, "$load"]})");
        Use<Content>().Provide("data/test/a", R"({"type": "TestKind", "rival": "test/b"})");
        Use<Content>().Provide("data/test/b", R"({"type": "TestKind", "rival": "test/a"})");
    }
};

TEST_F(TemplatesTest, PlacesTemplatesWithParametersOverridesAndOwnVariables) {
    // The second drum gets its size twice: 2 through the parameter and 3 from the bare value for
    // TestDrum, which lands in size and wins.
    Object* yard = Build(R"({"children": [
        {"template": "test/drum", "components": {"TestDrum": {"kind": "test/a"}}},
        {"template": "test/drum", "with": {"health": 5, "size": 2, "load": [{"name": "Oil"}]},
         "components": {"TestDrum": 3}, "overrides": {"Lid": {"active": false}}}]})");
    const auto drums = yard->GetAllInChildren<TestDrum>();
    ASSERT_EQ(drums.size(), 2U);
    EXPECT_EQ(drums[0]->size, 1);
    EXPECT_EQ(drums[0]->health->Get(), 40);
    // From a to b and back to a: the ring must lead to the same instance, not to a second copy.
    EXPECT_EQ(drums[0]->kind->rival->rival, drums[0]->kind);
    EXPECT_EQ(drums[1]->size, 3);
    EXPECT_EQ(drums[1]->health->Get(), 5);
    EXPECT_FALSE(drums[1]->lid->IsActive());
    // Oil names no layer and comes in through a parameter, yet it must have the layer of the drum
    // that it is put into.
    EXPECT_EQ(yard->Find("Oil")->Layer(), yard->Child(1)->Layer());
    EXPECT_EQ(FindReferencedObject(*drums[1], "lid"), drums[1]->lid);

    drums[1]->health->Set(0);
    // The new drum follows the recipe of the old one, with its parameter of 5, and not its present
    // state, where health is 0.
    EXPECT_EQ(InstantiateLike(drums[1]->GetObject(), yard)->Get<TestDrum>()->health->Get(), 5);
}

TEST_F(TemplatesTest, InspectingCreatesNothing) {
    const TestDrum* drum = InspectTemplate("test/drum").Get<TestDrum>();
    EXPECT_EQ(drum->health->Get(), 40);
    EXPECT_FALSE(drum->isCreated);
    EXPECT_EQ(world.ObjectCount(), 0);
}

TEST_F(TemplatesTest, AForgottenTemplateIsReadAnew) {
    InspectTemplate("test/drum");
    ForgetTemplate("test/drum");
    Use<Content>().Provide("templates/test/drum", R"({ "name": "Anew" })");
    EXPECT_EQ(InspectTemplate("test/drum").Name(), "Anew");
}

TEST_F(TemplatesTest, ATemplateExpandedAheadIsTheOneItsFirstUseFindsAndABrokenOneIsLeftForIt) {
    Use<Content>().Provide("templates/test/broken", R"({"template": "test/none"})");
    const auto isExpanded = [] { return detail::ExpandedTemplates().contains("templates/test/drum"); };
    // One template is tried in a frame, and absent ones cost none: the broken one takes the first
    // frame and the drum the second. If the two absent ones counted, the drum would have to wait
    // for the fourth.
    ExpandAhead({"test/absent", "test/broken", "test/absent", "test/drum"});
    RunFrames(1);
    EXPECT_FALSE(isExpanded());
    RunFrames(1);
    ASSERT_TRUE(isExpanded());

    const Json* ahead = &TemplateBuilder::Expanded("templates/test/drum").Raw();
    EXPECT_EQ(*ahead, ExpandTemplate("templates/test/drum"));
    EXPECT_EQ(Instantiate<TestDrum>("test/drum")->health->Get(), 40);
    // An equal address shows that the first use took the expansion made ahead instead of making
    // another.
    EXPECT_EQ(&TemplateBuilder::Expanded("templates/test/drum").Raw(), ahead);
    // The failure during the work ahead was kept quiet, so it has to come up here, where the
    // template is really wanted.
    EXPECT_THAT([] { Instantiate("test/broken"); },
                testing::ThrowsMessage<ContentError>(testing::HasSubstr("templates/test/none.json: no such file")));
}

TEST_F(TemplatesTest, BadContentNamesTheFileThePlaceAndWhatWasExpected) {
    const auto drum = [](const std::string& fields) {
        return R"({"children": [{"template": "test/drum", "components": {"TestDrum": {)" + fields + "}}}]}";
    };
    // Each text is paired with a part of the message it must cause. The part gives the path to the
    // fault where there is one, and the line for text that is not JSON at all, as in the last
    // case.
    const std::pair<std::string, std::string> cases[] = {
        {drum(R"("sise": 1)"), "children[drum from test/drum].components.TestDrum.sise: unknown field"},
        {drum(R"("size": "big")"), "TestDrum.size: expected a number"},
        {drum(R"("lid": "Cap")"), "TestDrum.lid: expected an object \"Cap\""},
        {drum(R"("kind": "test/c")"), "expected a TestKind in data/test/c.json"},
        {drum(R"("health": "nowhere")"), "no variable \"nowhere\""},
        {R"({"components": {"TestDrum": {}}})", "components.TestDrum: lid: expected an object \"Lid\""},
        {R"({"components": {"Nothing": {}}})", "components.Nothing: unknown component type"},
        {R"({"tag": "Odd"})", "tag: expected a tag"},
        {R"({"template": "test/none"})", "templates/test/none.json: no such file"},
        {R"({"template": "test/drum", "with": {"colour": 1}})", "has no parameter \"colour\""},
        {R"({"template": "test/drum", "overrides": {"Cap": {}}})", "expected an object \"Cap\""},
        {R"({"children": 3})", "children: expected a list"},
        {"{\n,}", "line 2"},
    };
    for (const auto& [text, message] : cases) {
        EXPECT_THAT([&] { Build(text); }, testing::ThrowsMessage<ContentError>(testing::AllOf(
                                              testing::StartsWith("templates/inline/"), testing::HasSubstr(message))));
    }
    // A template that contains itself must end in an error instead of expanding without end.
    Use<Content>().Provide("templates/test/loop", R"({"children": [{"template": "test/loop"}]})");
    EXPECT_THROW(Instantiate("test/loop"), ContentError);
    EXPECT_FALSE(HasTemplate("../tags"));
    // After all the failed builds above, nothing half built may remain in the world.
    EXPECT_EQ(world.ObjectCount(), 0);
}

}  // namespace
}  // namespace platform
