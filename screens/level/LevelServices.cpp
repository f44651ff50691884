// Values of the level dialogs that no other part keeps yet.
#include "screens/level/LevelServices.h"

#include "platform/GlobalSchedule.h"
#include "store/PrefKeys.h"
#include "store/TUserDefault.h"

namespace {
constexpr int64_t kUnlimitedSeconds = 3600;
}  // namespace

namespace LevelServices {

bool insideUnlimitedHour() {
    int64_t start = TUserDefault::GetInstance()->getIntegerForKey(prefs::kUnlimitedPowerStart);
    return start > 0 && GlobalSchedule::getCurrentTime() - start <= kUnlimitedSeconds;
}

}  // namespace LevelServices
