// Creature armatures: each file read once, movements whose completion always comes.
#pragma once

#include <functional>
#include <string>

#include "engine/armature/Armature.h"

namespace creature {

// The armature `name` of "img/armature/<name>.ExportJson" (the file is read once).
eng::Armature* makeArmature(const std::string& name);
// The armature `name` of another folder's file ("img/mouse/dishu.ExportJson").
eng::Armature* makeArmature(const std::string& name, const std::string& file);
// The same, added to `parent` at `at`.
eng::Armature* attachArmature(eng::Node* parent, const std::string& name, const eng::Vec2& at);
// Plays `movement` once and calls `done` when it completes. A missing armature or movement is
// logged once and `done` runs at once: a lost file must never stall a creature's step.
void playOnce(eng::Armature* armature, const std::string& movement, std::function<void()> done);
// Loops a resting movement; a missing one is logged once and nothing plays.
void playLoop(eng::Armature* armature, const std::string& movement);

}  // namespace creature
