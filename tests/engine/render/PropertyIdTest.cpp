/*
 * Checks that a property name and its id are interchangeable keys. The first tests cover the
 * mapping between names and ids, the last one writes through one form and reads through the other
 * on a property block and on a material. The two containers differ on a miss: the block returns an
 * empty optional, the material a zero value.
 */
#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/PropertyId.h"

using namespace engine::render;

namespace {

TEST(PropertyIdTest, SameNameSameIdAndTheNameComesBack) {
    const PropertyId rim("_RimColor");
    EXPECT_EQ(PropertyId("_RimColor"), rim);
    // Guards against an id that ignores its name, which the equality above would let through.
    EXPECT_NE(PropertyId("_RimPower"), rim);
    EXPECT_EQ(rim.name(), "_RimColor");
    // Names differ by case like any other string.
    EXPECT_NE(PropertyId("_rimcolor"), rim);
}

TEST(PropertyIdTest, FixedIdsAreTheNamedProperties) {
    // Ties the ready-made ids to the string constants in Material, so the two cannot drift apart.
    EXPECT_EQ(PropertyId(Material::kColor), PropertyId::Color());
    EXPECT_EQ(PropertyId(Material::kEmissionColor), PropertyId::EmissionColor());
    EXPECT_EQ(PropertyId::Color().name(), "_Color");
    EXPECT_EQ(PropertyId::EmissionColor().name(), "_EmissionColor");
}

TEST(PropertyIdTest, NameAndIdFormsReachTheSameValues) {
    const Color red(1.0f, 0.0f, 0.0f, 1.0f);
    const Color glow(0.2f, 0.2f, 0.0f, 1.0f);

    MaterialPropertyBlock block;
    EXPECT_TRUE(block.isEmpty());
    block.SetColor("_Color", red);
    block.SetColor(PropertyId::EmissionColor(), glow);
    block.SetFloat("_Cutoff", 0.5f);
    EXPECT_EQ(block.GetColor(PropertyId::Color()), red);
    EXPECT_EQ(block.GetColor("_EmissionColor"), glow);
    // Exact comparison is fine because 0.5 has an exact binary form and is only stored, not
    // computed.
    EXPECT_EQ(block.GetFloat(PropertyId("_Cutoff")), 0.5f);
    EXPECT_FALSE(block.GetColor("_Cutoff").has_value());  // colours and numbers are apart
    EXPECT_FALSE(block.HasColor("_Unknown"));
    block.SetColor(PropertyId::Color(), glow);  // replaces, does not add
    EXPECT_EQ(block.GetColor("_Color"), glow);
    block.Clear();
    EXPECT_TRUE(block.isEmpty());
    EXPECT_FALSE(block.GetColor(PropertyId::Color()).has_value());

    Material material("M", red);
    EXPECT_EQ(material.GetColor(PropertyId::Color()), red);
    // A material built from a colour alone already answers for emission, with zero in each channel
    // including alpha.
    EXPECT_EQ(material.GetColor("_EmissionColor"), Color(0.0f, 0.0f, 0.0f, 0.0f));
    material.SetColor(PropertyId::EmissionColor(), glow);
    material.SetFloat("_Glossiness", 0.25f);
    EXPECT_EQ(material.GetColor("_EmissionColor"), glow);
    EXPECT_TRUE(material.HasProperty(PropertyId("_Glossiness")));
    EXPECT_EQ(material.GetFloat(PropertyId("_Glossiness")), 0.25f);
    // A missing number reads as 0, so HasProperty is what tells it from a stored 0.
    EXPECT_EQ(material.GetFloat("_Missing"), 0.0f);
    EXPECT_FALSE(material.HasProperty("_Missing"));
    // The overload without a name sets the main colour, the one given to the constructor.
    material.SetColor(glow);
    EXPECT_EQ(material.color(), glow);
}

}  // namespace
