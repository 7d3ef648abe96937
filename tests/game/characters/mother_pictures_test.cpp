#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <string>

#include "engine/sprite.h"
#include "game/characters/baby_character.h"
#include "game/characters/mom_character.h"
#include "game/phases/delivery/delivery_mom.h"
#include "game/shared/game_state.h"
#include "game_fixture.h"

// The rigs of the four mothers against the real pack, not against a copy of their tables.
namespace test {
namespace {

using Pictures = std::set<std::string>;

class MotherPictures : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        director().setAssetRoot(MATERNITY_PACK_DIR);
    }

    // A fresh plain layer holding what `make` builds for the mother.
    engine::Layer* build(int mother, const std::function<void(engine::Layer&)>& make) {
        game::gameState.lady = mother;
        engine::Layer* layer = run(std::make_unique<engine::Layer>());
        make(*layer);
        return layer;
    }

    // The picture of every sprite below the node; a picture that did not load fails the test.
    static Pictures picturesOf(const engine::Node& node) {
        Pictures out;
        collect(node, out);
        return out;
    }

private:
    static void collect(const engine::Node& node, Pictures& out) {
        if (const auto* sprite = dynamic_cast<const engine::Sprite*>(&node); sprite && !sprite->pictureFile().empty()) {
            EXPECT_TRUE(sprite->texture()) << sprite->pictureFile() << " is not in the pack";
            out.insert(sprite->pictureFile());
        }
        for (const auto& child : node.children()) collect(*child, out);
    }
};

struct Rig {
    const char* name;
    std::function<void(engine::Layer&)> make;
    std::size_t fewestPictures;  // a rig that built nothing, or half, shows here
};

const Rig kRigs[] = {
    {"mother", [](engine::Layer& l) { l.addChild(game::mom_character::create()); }, 16},
    {"delivery-bed mother", [](engine::Layer& l) { game::addDeliveryMom(l, game::gameState.lady); }, 15},
    {"baby in the delivery",
     [](engine::Layer& l) {
         auto* baby = l.addChild(game::baby_character::create(game::BabyScene::delivery));
         baby->baby_set(l);
         baby->buildVariant(game::gameState.lady);
     },
     10},
    {"baby in the care",
     [](engine::Layer& l) {
         auto* baby = l.addChild(game::baby_character::create(game::BabyScene::care));
         baby->baby_set(l);
         baby->buildVariant(game::gameState.lady);
     },
     10},
};

// Each rig builds for each mother, from pictures that are all in the pack, and no two
// mothers look alike.
TEST_F(MotherPictures, EachRigBuildsForEachMotherFromPicturesInThePack) {
    for (const Rig& rig : kRigs) {
        SCOPED_TRACE(rig.name);
        Pictures byMother[4];
        for (int mother = 1; mother <= 4; ++mother) {
            SCOPED_TRACE(mother);
            byMother[mother - 1] = picturesOf(*build(mother, rig.make));
            EXPECT_GE(byMother[mother - 1].size(), rig.fewestPictures);
        }
        for (int a = 0; a < 4; ++a)
            for (int b = a + 1; b < 4; ++b)
                EXPECT_NE(byMother[a], byMother[b]) << "mothers " << a + 1 << " and " << b + 1 << " look alike";
    }
}

// Face, body, ears, eyebrows and hair are each mother's own; the cloth and the blinking eyes are
// shared.
TEST_F(MotherPictures, TheMothersDifferWhereTheyShould) {
    using Part = engine::Sprite* game::mom_character::*;
    const Part own[] = {&game::mom_character::face,        &game::mom_character::body,
                        &game::mom_character::leftEar,     &game::mom_character::rightEar,
                        &game::mom_character::leftEyebrow, &game::mom_character::rightEyebrow,
                        &game::mom_character::hair};
    const Part shared[] = {&game::mom_character::cloth, &game::mom_character::leftEyeAnimation,
                           &game::mom_character::rightEyeAnimation};
    std::string pictures[4][std::size(own) + std::size(shared)];
    for (int mother = 1; mother <= 4; ++mother) {
        game::gameState.lady = mother;
        game::mom_character* mom = run(game::mom_character::create());
        for (Part part : own) ASSERT_NE(mom->*part, nullptr);
        for (Part part : shared) ASSERT_NE(mom->*part, nullptr);
        std::size_t k = 0;
        for (Part part : own) pictures[mother - 1][k++] = (mom->*part)->pictureFile();
        for (Part part : shared) pictures[mother - 1][k++] = (mom->*part)->pictureFile();
    }
    for (int a = 0; a < 4; ++a)
        for (int b = a + 1; b < 4; ++b) {
            for (std::size_t k = 0; k < std::size(own); ++k)
                EXPECT_NE(pictures[a][k], pictures[b][k]) << "part " << k << " of mothers " << a + 1 << ", " << b + 1;
            for (std::size_t k = std::size(own); k < std::size(own) + std::size(shared); ++k)
                EXPECT_EQ(pictures[a][k], pictures[b][k]) << "part " << k << " of mothers " << a + 1 << ", " << b + 1;
        }
}

}  // namespace
}  // namespace test
