/*
 * Builds the baby's sprites on a host node from per-scene tables and starts the motions that run
 * from then on. baby_set has to come first, because it stores the host that addPart needs;
 * buildVariant then adds eyeballs and hair and starts breathing and the expression timer. Table
 * values are in design space, while the rest positions kept in the parts are in host coordinates.
 */
#include "game/characters/baby_character.h"

#include "engine/actions.h"
#include "engine/director.h"
#include "engine/log.h"
#include "game/characters/baby_parts.h"
#include "game/shared/log_tag.h"
#include "game/toolkit/by_lady.h"
#include "game/toolkit/design_space.h"
#include "game/toolkit/services.h"

namespace game {

namespace bp = baby_parts;

// The screen factors are read once here, before any part is built; a baby made with the
// constructor alone keeps factors of 1.
std::unique_ptr<baby_character> baby_character::create(BabyScene scene) {
    auto baby = std::make_unique<baby_character>(scene);
    const DesignSpace ds = DesignSpace::read();
    baby->sx_ = ds.sx;
    baby->sy_ = ds.sy;
    return baby;
}

// Converts design-space values to host coordinates: with factors of 0.5, a part at x 344 lands at
// 172. The host owns the sprite, so the returned pointer is only borrowed.
engine::Sprite* baby_character::addPart(const char* file, engine::Vec2 at, int z, float scale) {
    auto sprite = engine::Sprite::create(file);
    sprite->setScale(scale * sx_, scale * sy_);
    sprite->setPosition(at.x * sx_, at.y * sy_);
    return host_->addChild(std::move(sprite), z);
}

// Creation order decides the drawing order among parts of equal z-order.
void baby_character::baby_set(engine::Node& host) {
    host_ = &host;
    const auto build = [this](const bp::PartRow& row) {
        const char* picture = row.picture.of(scene_);
        // Leaves the part's sprite null, which later steps test before they touch the part.
        if (!picture) return;
        BabyPart& part = this->*row.part;
        part.sprite = addPart(picture, row.at.of(scene_), row.z.of(scene_), row.scale.of(scene_));
        // Read back after placement, so rest already includes the screen factors and must not be
        // multiplied by them again.
        part.rest = part.sprite->position();
    };
    for (const bp::PartRow& row : bp::commonParts()) build(row);
    injuryMark = addPart(bp::kInjuryMark.picture, bp::kInjuryMark.at.of(scene_), bp::kInjuryMark.z.of(scene_), 1);
    if (scene_ == BabyScene::care) {
        for (const bp::PartRow& row : bp::careOnlyParts()) build(row);
    } else {
        cordPiece = addPart(bp::kCordPiece.picture, bp::kCordPiece.at.of(scene_), bp::kCordPiece.z.of(scene_), 1);
    }
    for (std::size_t k = 0; k < tears.size(); ++k) {
        auto tear = engine::ParticleSystem::create(bp::kTearsDefinition);
        const engine::Vec2 at = bp::kTearPoints[k].of(scene_);
        tear->setPosition(at.x * sx_, at.y * sy_);
        tears[k] = host_->addChild(std::move(tear), bp::kTearsZ.of(scene_));
    }
    holdExpressionPictures();
    if (scene_ == BabyScene::delivery) schedule<&baby_character::BlinkingEyeExpression>(8.0);
}

void baby_character::buildVariant(int lady) {
    if (isLady(lady)) buildVariantParts(lady);
}

void baby_character::buildVariantParts(int baby) {
    const bp::Variant& v = bp::variant(baby);
    const auto build = [this](BabyPart& part, const char* picture, engine::Vec2 at, int z) {
        part.sprite = addPart(picture, at, z, 1);
        part.rest = part.sprite->position();
    };
    build(leftEyeball, v.leftEyeball, bp::kLeftEyeballAt, bp::kEyeballZ.of(scene_));
    build(rightEyeball, v.rightEyeball, bp::kRightEyeballAt, bp::kEyeballZ.of(scene_));
    build(hair, v.hair, bp::kHairAt, bp::kHairZ.of(scene_));

    // Comes after the builds because breathing skips parts that have no sprite yet.
    Character_Breathing();
    if (baby != 4) BlinkingEyeExpression();
    schedule<&baby_character::RandomExpression>(bp::style(scene_).randomInterval);
}

void baby_character::Character_Breathing() {
    engine::log(kLogTag, "breathing...");
    const bp::Style& s = bp::style(scene_);
    for (const bp::BreathRow& row : bp::breathing()) {
        engine::Sprite* sprite = (this->*row.part).sprite;
        if (!sprite) continue;
        // Without the stop, each call would add another endless breath to the part; it also cuts
        // short whatever an expression still plays there. The diaper's running actions go on in a
        // scene whose style says so.
        if (row.part != &baby_character::diaper || s.stopsDiaperToBreathe) sprite->stopAllActions();
        const engine::Vec2 in = row.inhale.of(scene_), out = row.exhale.of(scene_);
        const float inScale = row.inhaleScale.of(scene_), outScale = row.exhaleScale.of(scene_);
        // One round takes 5 s and aims at absolute points, so it ends at the exhale point wherever
        // the part began.
        sprite->runAction(engine::repeatForever(
            engine::sequence(engine::spawn(engine::moveTo(2.0, {in.x * sx_, in.y * sy_}),
                                           engine::scaleTo(2.0, inScale * sx_, inScale * sy_)),
                             engine::spawn(engine::moveTo(3.0, {out.x * sx_, out.y * sy_}),
                                           engine::scaleTo(3.0, outScale * sx_, outScale * sy_)))));
    }
    for (BabyPart* blob : {&firstMucus, &secondMucus})
        if (blob->sprite) blob->sprite->stopAllActions();
}

void baby_character::cry() { audio().playEffect("BABY CRY NEW.mp3", bp::style(scene_).cryLoops); }

}  // namespace game
