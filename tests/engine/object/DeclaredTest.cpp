/*
 * Works with Lantern while it is only declared here, its definition being in another source file.
 * Hanger holds a reference to one, read from JSON like any other field, and the DeclaredAs,
 * DeclaredObject and DeclaredCast helpers turn it into Glow, into Object and back.
 */
#include "engine/assets/ContentCheck.h"
#include "engine/object/Declared.h"
#include "engine/object/Lantern.h"
#include "support/EngineTest.h"

using testing::HasSubstr;

namespace {

/// Holds a lantern that it knows only by name.
struct Hanger : Component {
    // An ordinary field could need the complete type, which this file lacks.
    static void Describe(Schema<Hanger>& s) { s.DeclaredField("lantern", &Hanger::lantern); }
    Ref<Lantern> lantern;
};

// Never defined or registered, so that a cast to it has nothing to go by.
class Unseen;

class Declared : public EngineTest {
protected:
    Declared() {
        registry.Add<Hanger>();
        AddLantern(registry);
    }
};

}  // namespace

TEST_F(Declared, AFieldOfAnUnseenTypeIsReadCopiedAndConverted) {
    WriteAsset("templates/Porch.json", R"({"children": [{"name": "Lamp", "components": {"Lantern": {"brightness": 7}}},
        {"name": "Nail", "components": {"Hanger": {"lantern": "@Lamp"}}}]})");
    LoadScene(R"([{"name": "Shed", "extends": "Porch"}])");
    Instantiate(Assets().Require<GameObject>("Porch"));

    // Shed extends the template and the other is instantiated from it. Each Nail must refer to the
    // Lamp beside it, not to the template's.
    for (const std::string_view porch : {"Shed", "Porch(Clone)"}) {
        const std::string at(porch);
        const Ref<Lantern> lantern = At(at + "/Nail")->GetComponent<Hanger>()->lantern;
        const Ref<Glow> glow = At(at + "/Lamp")->GetComponent<Glow>();
        ASSERT_TRUE(lantern) << porch;
        EXPECT_EQ(DeclaredAs<Glow>(lantern).Get(), glow.Get()) << porch;
        EXPECT_EQ(DeclaredAs<Glow>(lantern)->Brightness(), 7);
        // Glow is unrelated to Object, so the dynamic_cast crosses over through the complete
        // object.
        EXPECT_EQ(DeclaredObject(lantern), dynamic_cast<Object*>(glow.Get()));
        EXPECT_EQ(DeclaredCast<Lantern>(DeclaredObject(lantern)), lantern);
    }
    // An object of another type gives an empty reference, whereas an unregistered target type is
    // an error and throws.
    EXPECT_EQ(DeclaredCast<Lantern>(At("Shed/Nail").Get()), Ref<Lantern>());
    EXPECT_EQ(DeclaredCast<Lantern>(nullptr), Ref<Lantern>());
    EXPECT_THROW(DeclaredCast<Unseen>(At("Shed/Nail").Get()), std::logic_error);
}

TEST_F(Declared, TheContentCheckNamesTheUnseenTypeThatAReferenceMisses) {
    // Lamp exists here but has no Lantern on it.
    WriteAsset("scenes/Barn.json", R"({"children": [{"name": "Lamp"},
        {"name": "Nail", "components": {"Hanger": {"lantern": "@Lamp"}}}]})");

    const auto problems = ContentCheck::Run(Launch().GetAssets(), ContentCheck::Scope::ContentOnly).problems;
    ASSERT_EQ(problems.size(), 1U);
    EXPECT_THAT(problems[0], HasSubstr("expected a reference to Lantern"));
}
