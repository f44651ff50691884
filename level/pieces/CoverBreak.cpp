// Break effects of tiles and covers, and the obstacles' frame animations.
#include "level/pieces/CoverBreak.h"

#include <vector>

#include "board/CellSprite.h"
#include "board/GameObject.h"
#include "engine/actions/Actions.h"
#include "engine/textures/Texture2D.h"
#include "level/pieces/ObstacleAnimations.h"

namespace obstacle {

// Defines the obstacles' frame animations and the effects shown when a tile or cover breaks, and
// plays them. Each effect pairs a sheet or still picture with optional falling, fading and
// growing. play puts a temporary sprite on a layer, runs those parts together, then calls back and
// removes the sprite. effectLayerOf picks a layer for such effects, and showPicture swaps the
// picture of a sprite that stays.
const SheetAnimation kCloudLoop{
    "mark_armorcloud_cloud", "img/eff/armorcloud/cloud.png", 130, 4, 2, 0.1f};
const SheetAnimation kArmourCloudLoop{
    "mark_armorcloud_armorcloud", "img/eff/armorcloud/armorcloud.png", 130, 4, 2, 0.1f};
const SheetAnimation kBossLoop{
    "mark_armorcloud_boss", "img/eff/armorcloud/armorcloud_boss.png", 150, 4, 2, 0.1f};
const SheetAnimation kDuyeLoop{"mark_duye_eff", "img/eff/duye_eff.png", 74, 6, 6, 0.1f};
const SheetAnimation kBlockBreak{"mark_blockbreak", "img/eff/blockbreak.png", 90, 6, 6, 0.12f};
const SheetAnimation kArmourCloudBirth{
    "mark_armorcloud_birth", "img/eff/armorcloud/armorcloud_birth.png", 130, 5, 3, 0.1f};
const SheetAnimation kBossHit{
    "mark_armorcloud_boss_hit", "img/eff/armorcloud/armorcloud_boss_hit.png", 150, 3, 3, 0.1f};
const SheetAnimation kDuyeGenerate{
    "mark_duye_generate_eff", "img/eff/duye_generate.png", 70, 5, 5, 0.1f};

namespace {
// Has to stay above kBossDead, which copies it: objects in one source file are initialised from
// top to bottom.
const SheetAnimation kBossDeadFrames{
    "mark_armorcloud_boss_dead", "img/eff/armorcloud/armorcloud_boss_dead.png", 150, 10, 10, 0.1f};

// A frame count of 0 makes play show the picture as a plain sprite, without a frame animation.
SheetAnimation still(const char* picture) {
    return {"", picture, 70, 0, 1, 0};
}
// For the sheets with five frames of size 70: a delay of 0.05 plays them in a quarter of a second,
// 0.08 in 0.4 seconds.
SheetAnimation fiveFrames(const char* name, const char* sheet, float delay) {
    return {name, sheet, 70, 5, 5, delay};
}

// Boxes and mushroom covers fall apart downwards, webs tear where they are, clouds burst.
CoverBreak falling(SheetAnimation frames, float drop) {
    // Only the distance is set here; the drop time and the fade keep the defaults of CoverBreak
    // unless the caller changes them.
    CoverBreak b{frames};
    b.drop = drop;
    return b;
}
CoverBreak growing(SheetAnimation frames, float scale, bool easeOut) {
    // With drop left alone, growth is the only movement this adds to the frames.
    CoverBreak b{frames};
    b.growTo = scale;
    b.easeOut = easeOut;
    return b;
}
}  // namespace

const CoverBreak kBox1Break =
    falling(fiveFrames("mark_s1_destroy_eff", "img/eff/s1_destroy_effect.png", 0.05f), 60);
const CoverBreak kBox2Break = falling(still("img/eff/s2_destroy_effect.png"), 70);
const CoverBreak kBox3Break = falling(still("img/eff/s3_destroy_effect.png"), 70);
const CoverBreak kBox4Break =
    falling(fiveFrames("mark_s4_destroy_eff", "img/eff/s4_destroy_effect.png", 0.05f), 70);
const CoverBreak kBox5Break = falling(still("img/eff/s5_destroy_effect.png"), 70);
const CoverBreak kWeb6Break{
    fiveFrames("mark_s6_destroy_eff", "img/eff/s6_destroy_effect.png", 0.08f)};
const CoverBreak kWeb7Break{
    fiveFrames("mark_s7_destroy_eff", "img/eff/s7_destroy_effect.png", 0.08f)};
const CoverBreak kMogu1Break =
    falling(fiveFrames("mark_m1_destroy_eff", "img/eff/m1_destroy_effect.png", 0.05f), 60);
const CoverBreak kMogu2Break =
    falling(fiveFrames("mark_m2_destroy_eff", "img/eff/m2_destroy_effect.png", 0.05f), 60);
// Growth takes 0.3 seconds in play and the six frames 0.6, so the cloud reaches its size halfway
// through and finishes its frames at that size.
const CoverBreak kCloudDead =
    growing({"mark_cloud_dead", "img/eff/armorcloud/cloud_dead.png", 130, 6, 6, 0.1f}, 1.3f, true);
const CoverBreak kArmourCloudDead =
    growing({"mark_armorcloud_dead", "img/eff/armorcloud/armorcloud_dead.png", 130, 3, 3, 0.1f},
            1.2f, false);
const CoverBreak kBossDead = growing(kBossDeadFrames, 1.2f, false);
const CoverBreak kDuyeDead{{"mark_duye_dead_eff", "img/eff/duye_dead.png", 70, 2, 2, 0.1f}};
const CoverBreak kRainbow1Break{
    fiveFrames("mark_rainbow_1_destory_eff", "img/rainbow/mark_rainbow_1_destory.png", 0.05f)};
const CoverBreak kRainbow2Break{
    fiveFrames("mark_rainbow_2_destory_eff", "img/rainbow/mark_rainbow_2_destory.png", 0.05f)};
const CoverBreak kGem2Break{fiveFrames("mark_rainbow_gem_2_destory_eff",
                                       "img/rainbow/mark_rainbow_gem_2_destory.png", 0.05f)};
// The block's pieces drop 60 points while its six frames play.
const CoverBreak kBlockBreakEffect = [] {
    // Starts from the loop-independent kBlockBreak frames defined above, so both uses show the
    // same sheet.
    CoverBreak b = falling(kBlockBreak, 60);
    // Six frames of 0.12 seconds last 0.72, so the fall ends with the last frame. A new frame
    // delay needs a new time here.
    b.dropTime = 0.72f;
    b.fade = false;
    return b;
}();

}  // namespace obstacle

// Prefers the effect layer of the owning cell, and falls back to the sprite's own parent when
// there is no owner or its cell has no effect layer.
eng::Node* obstacle::effectLayerOf(const CellSprite& sprite) {
    GameObject* cell = sprite.getOwner();
    return cell && cell->getLayers().effect ? cell->getLayers().effect : sprite.getParent();
}

void obstacle::showPicture(eng::Sprite* sprite, const std::string& file) {
    eng::Texture2D* t = eng::TextureCache::getInstance()->addImage(file);
    sprite->setTexture(t);
    // The rectangle is set along with the texture, so the whole new picture shows whatever size
    // the former one had.
    sprite->setTextureRect(eng::Rect(0, 0, t->getContentSize().width, t->getContentSize().height));
}

// The effect itself is constant and can be played many times at once: each call makes its own
// sprite and actions.
void CoverBreak::play(eng::Node* layer, const eng::Vec2& at, std::function<void()> ended) const {
    bool animated = frames.frameCount > 0;
    eng::Sprite* sprite = animated ? frames.sprite() : eng::Sprite::create(frames.sheet);
    sprite->setPosition(at);
    if (layer) layer->addChild(sprite);
    std::vector<eng::FiniteTimeAction*> parts;
    if (animated) parts.push_back(frames.once());
    // The y axis points up, so a positive drop needs a negative step.
    if (drop > 0) parts.push_back(eng::MoveBy::create(dropTime, eng::Vec2(0, -drop)));
    // Fades to an opacity of 100 out of 255, not to nothing; the sprite disappears when it is
    // removed at the end.
    if (drop > 0 && fade) parts.push_back(eng::FadeTo::create(dropTime, 100));
    if (growTo > 0) {
        eng::ActionInterval* grow = eng::ScaleTo::create(0.3f, growTo);
        // Easing changes only the pace of the growth, fast at first and then slow; its length and
        // final size stay the same.
        parts.push_back(easeOut ? eng::EaseExponentialOut::create(grow) : grow);
    }
    // The parts start together and the sequence waits for the longest. Only then does ended run,
    // just before the sprite is removed. Each effect defined above has frames or a drop, so parts
    // holds at least one action.
    sprite->runAction(eng::Sequence::create({
        eng::Spawn::create(parts),
        eng::CallFunc::create(std::move(ended)),
        eng::RemoveSelf::create(),
    }));
}
