// The level files as the report sees them: which elements each level uses, which level
// introduces each, and the measured plays turned into the curve's levels.
#pragma once

#include <string>
#include <vector>

#include "tools/report/Curve.h"
#include "tools/report/SimPool.h"

class LevelSurvey {
public:
    // Reads every level file from 1 to `last` that loads; the others use nothing.
    explicit LevelSurvey(int last);
    const FirstUses& firstUses() const { return firstUses_; }
    // The measured levels in level order, with their introductions.
    std::vector<CurveLevel> curveLevels(const std::vector<LevelPlay>& plays) const;

private:
    std::vector<std::vector<std::string>> introduces_;  // by level number
    FirstUses firstUses_;
};

// {"level":57,"wins":62,"games":100,"wins20":13,"role":"peak","introduces":["jam"],"ok":true}
std::string levelJson(const CurveLevel& level);
