// A headless attempt: set-up, the opening sequence and the script commands.
#include "tools/sim/SimSession.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "board/BoardDialogs.h"
#include "board/BoardOverlays.h"
#include "board/GameLayer.h"
#include "board/HeadlessLevel.h"
#include "engine/base/Director.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/nodes/Scene.h"
#include "engine/platform/headless/HeadlessRunner.h"
#include "level/LevelManager.h"
#include "platform/DeiceInfo.h"
#include "platform/GlobalSchedule.h"
#include "platform/desktop/DesktopJavaSide.h"
#include "screens/level/LevelFlow.h"
#include "screens/level/LevelOverlays.h"
#include "store/DBUtil.h"
#include "store/GameDao.h"
#include "store/PrefKeys.h"
#include "store/TUserDefault.h"
#include "tools/sim/BoardDump.h"
#include "tools/sim/SimBoard.h"
#include "tools/sim/SimDialogs.h"

namespace {

// Both limits are repeated as text in the error messages below and have to be changed together
// with them.
constexpr double kSettleSeconds = 60;
constexpr double kEndSeconds = 120;

// mkdtemp replaces the X's in `pattern` with a unique ending and creates the folder. The result
// ends in a slash because callers append file names directly; it is empty when the folder cannot
// be made.
std::string makeTempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "orchard-sim-XXXXXX").string();
    return mkdtemp(&pattern[0]) ? pattern + "/" : std::string();
}

// Only digits count, so "12a" and "-5" are taken as file paths.
bool isNumber(const std::string& text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

}  // namespace

SimSession::~SimSession() {
    // The clean exit's last database step: "game.db" holds the attempt when the sim returns.
    GameDao::lastDatabaseStep();
    // The board goes before the director is reset and the level hooks are removed. The log sink
    // captures this session, so it must be cleared before the object is gone. The folders come
    // last because the database may lie in one of them, and the error code keeps a failed removal
    // from throwing out of the destructor.
    board_ = nullptr;
    eng::Director::getInstance()->reset();
    LevelFlow::uninstall();
    LevelOverlays::uninstall();
    eng::setLogSink(nullptr);
    std::error_code ec;
    for (auto& dir : tempDirs_) std::filesystem::remove_all(dir, ec);
}

// A level file is put where the loader finds level `number`, in an asset root of its own in
// front of the others.
bool SimSession::prepareLevel(const SimOptions& options, int& number, std::string& error) {
    // The range is left to start, which tests numbers from both branches: level "0" succeeds here
    // and is refused there.
    if (isNumber(options.level)) {
        number = std::atoi(options.level.c_str());
        return true;
    }
    number = options.number;
    std::string text;
    if (!eng::FileUtils::readFile(options.level, text)) {
        error = "cannot read the level file " + options.level;
        return false;
    }
    std::string root = makeTempDir();
    // Recorded before the file is written, so the destructor also removes the folder when a later
    // step fails.
    tempDirs_.push_back(root);
    char name[64];
    // The number is padded to three digits: 7 gives level/GameString007.xml.
    std::snprintf(name, sizeof name, "level/GameString%03d.xml", number);
    if (root.empty() || !eng::FileUtils::createDirectories(root + "level") ||
        !eng::FileUtils::writeFileAtomically(root + name, text)) {
        error = "cannot place the level file in a temporary folder";
        return false;
    }
    // Being first in the search order, the copy hides a file of the same name in the asset roots.
    // start must have set its own paths already, as setting them afterwards would drop this one.
    auto paths = eng::FileUtils::getInstance()->getSearchPaths();
    paths.insert(paths.begin(), root);
    eng::FileUtils::getInstance()->setSearchPaths(paths);
    return true;
}

bool SimSession::start(const SimOptions& options, std::string& error) {
    eng::setLogToStderr(false);
    // The latest line with "rejected" in it is kept so that newBoard can add the reason to its
    // error.
    eng::setLogSink([this](const std::string& line) {
        if (line.find("rejected") != std::string::npos) lastRejection_ = line;
    });
    auto* files = eng::FileUtils::getInstance();
    files->setSearchPaths({options.assets.empty() ? ORCHARD_SOURCE_ASSETS : options.assets,
                           ORCHARD_GENERATED_ASSETS});
    std::string data = options.dataDir;
    // The assignment inside the call both sets `data` and records the folder for removal. A folder
    // given by the caller is not recorded, so its database and preferences outlive the session.
    if (data.empty()) tempDirs_.push_back(data = makeTempDir());
    if (data.empty()) {
        error = "cannot make a temporary data folder";
        return false;
    }
    files->setWritablePath(data);
    int number = 0;
    if (!prepareLevel(options, number, error)) return false;
    // This comes before the database and the preferences are touched, so a bad number leaves them
    // alone. The 301 in the message is written out and has to follow kMaxLevel.
    if (number < 1 || number > GameLayer::kMaxLevel) {
        error = "level number " + std::to_string(number) + " is outside 1 to 301";
        return false;
    }
    // The game's own start-up as far as a level needs it: the device's identifier from the
    // desktop side, the database beside the preferences, the level flow and the global tick.
    DBUtil::dbPath = data + "game.db";
    DeiceInfo* device = DeiceInfo::GetInstance();
    javaSide_ = std::make_unique<DesktopJavaSide>(DesktopOptions());
    device->setJavaSide(javaSide_.get());
    TUserDefault* prefs = TUserDefault::GetInstance();
    prefs->initData(device->getDeviceID());
    levelNumber_ = number;
    // The stored level is raised but not lowered: with 20 stored, playing level 35 stores 35,
    // while a stored 50 stays.
    if (prefs->getIntegerForKey(prefs::kLevel) < number) {
        prefs->setIntegerForKeyT(prefs::kLevel, number);
    }
    if (!g_levelmanager_) g_levelmanager_ = new LevelManager(GameLayer::kMaxLevel);
    GameDao::setBridge({device->getDeviceID(), device->getNickName(), device->getHeadImageUrl()});
    // The level is looked up at each call, and one without data has a target score of 0.
    GameDao::setTargetScore([](int level) {
        const ChengyuInfo* info = g_levelmanager_ ? g_levelmanager_->GetLevel(level) : nullptr;
        return info ? info->score : 0;
    });
    GameDao::GetInstance();
    LevelFlow::install();
    // No map here: the code the board leaves with is printed as the map would receive it.
    BoardDialogs::get().mapReturnCode = [this](int code) {
        if (out_) *out_ << "{\"map\":" << code << "}\n";
    };
    GlobalSchedule::start(1.0f, 0.0f);
    LevelOverlays::install();
    // A tutorial is made for its level's own board: a level file played under a tutorial
    // level's number plays without it.
    if (!isNumber(options.level)) BoardOverlays::get().openGuide = nullptr;
    // All the set-up above is done once; later attempts call newBoard alone, with another seed.
    return newBoard(options.seed, error);
}

bool SimSession::newBoard(long seed, std::string& error) {
    // The seed is set before the board is opened, so that it is in force while the board is built.
    GameLayer::setFixedSeed(seed);
    board_ = HeadlessLevel::open<SimBoard>(levelNumber_);
    // A board object exists even when its level could not be loaded, and the missing levelInfo is
    // what tells. board_ then still holds that unplayable board, so a caller must stop on false.
    if (!board_->levelInfo) {
        error = "level " + std::to_string(board_->curLevel) + " cannot be played" +
                (lastRejection_.empty() ? "" : ": " + lastRejection_);
        return false;
    }
    if (!HeadlessLevel::playOpening(board_.get(), kSettleSeconds)) {
        error = "the opening sequence did not end within 60 s";
        return false;
    }
    return true;
}

// A finished attempt counts as settled whatever the board is doing, so an `idle` after the last
// move does not run into its time limit. Otherwise rest alone is not enough: playerMoved has to be
// clear too.
bool SimSession::settled() const {
    if (board_->attempt.levelOver || board_->attempt.levelResult != Attempt::kResultNone)
        return true;
    return board_->atRest() && !board_->attempt.playerMoved;
}

bool SimSession::run(const std::vector<SimCommand>& commands, std::ostream& out,
                     std::string& error) {
    // The map callback set in start writes through this pointer; codes that arrive before it is
    // set are dropped. The stream must outlive any later step of the board.
    out_ = &out;
    for (const SimCommand& command : commands) {
        std::string why;
        // The first failure ends the script, and what earlier commands printed stays in `out`.
        if (!runCommand(command, out, why)) {
            error = "line " + std::to_string(command.line) + ": " + why;
            return false;
        }
    }
    return true;
}

bool SimSession::press(const std::string& name, std::string& why) {
    eng::ui::Widget* w = findPressable(eng::Director::getInstance()->getRunningScene(), name);
    if (!w) {
        why = "press: no visible, enabled widget " + name;
        return false;
    }
    // A dialog may still be growing: the finger lifts where the centre is a frame later.
    eng::RefPtr<eng::ui::Widget> keep(w);
    // Half the content size is the centre in the widget's own space: 80 by 40 gives (40, 20),
    // which is then mapped to the world. It is worked out again at each call because the widget
    // can move between the two touches, and `keep` holds it alive meanwhile.
    auto centre = [w] {
        return w->convertToWorldSpace(
            eng::Vec2(w->getContentSize().width / 2, w->getContentSize().height / 2));
    };
    eng::HeadlessRunner::touchBegan(centre());
    eng::HeadlessRunner::step();
    eng::HeadlessRunner::touchEnded(centre());
    eng::HeadlessRunner::step();
    return true;
}

namespace {

// The twin and the mode go together: props that have no armed state leave both null and are always
// pressed by `button`.
struct PropButtons {
    const char* name;
    const char* button;
    const char* twin;
    bool Attempt::*mode;
};
const PropButtons kPropButtons[] = {
    {"hammer", "Button_hammer", "Button_hammer2", &Attempt::hammerMode},
    {"magic", "Button_magic", "Button_magic2", &Attempt::magicMode},
    {"addstep", "Button_five_step", nullptr, nullptr},
    {"supermagic", "Button_super_magic", "Button_super_magic2", &Attempt::superMagicMode},
    {"addtime", "Button_fifteen_second", nullptr, nullptr},
    {"shuffle", "Button_fresh", nullptr, nullptr},
    {"swap", "Button_swap", "Button_swap2", &Attempt::swapMode},
};

// A widget a player could press: it and every parent shown, and it enabled.
bool pressable(eng::ui::Widget* w) {
    if (!w || !w->isEnabled()) return false;
    for (eng::Node* n = w; n; n = n->getParent()) {
        if (!n->isVisible()) return false;
    }
    return true;
}

// A frame is stepped after the touch and again after the lift, so each is played out before the
// next touch of a prop. Different points make a drag.
void touchAt(const eng::Vec2& from, const eng::Vec2& to) {
    eng::HeadlessRunner::touchBegan(from);
    eng::HeadlessRunner::step();
    eng::HeadlessRunner::touchEnded(to);
    eng::HeadlessRunner::step();
}

}  // namespace

// A button that is missing, hidden or disabled is passed over and the script goes on, whereas
// `press` fails when it finds no widget.
void SimSession::useProp(const SimCommand& command) {
    SimBoard* board = board_.get();
    const PropButtons* prop = nullptr;
    for (const PropButtons& p : kPropButtons) {
        if (command.name == p.name) prop = &p;
    }
    if (!prop) return;
    // The mode is read before the button is touched, since it decides which of the two buttons to
    // touch.
    bool armed = prop->mode && board->attempt.*prop->mode;
    eng::ui::Widget* w = board->hud.get(armed && prop->twin ? prop->twin : prop->button);
    if (!pressable(w)) return;
    eng::Vec2 centre = w->convertToWorldSpace(
        eng::Vec2(w->getContentSize().width / 2, w->getContentSize().height / 2));
    touchAt(centre, centre);
    const int* a = command.args;
    if (command.cellCount == 0) return;
    eng::Vec2 first = board->cellPos[a[0]][a[1]];
    // Two cells for magic are one drag: "prop magic 2 3 2 4" touches cellPos[2][3] and lifts at
    // cellPos[2][4].
    if (command.name == "magic" && command.cellCount == 2) {
        touchAt(first, board->cellPos[a[2]][a[3]]);
        return;
    }
    touchAt(first, first);
    // swap takes two separate touches instead. The parser lets it have no cells or two, so a[2]
    // and a[3] are given whenever this is reached.
    if (command.name == "swap") touchAt(board->cellPos[a[2]][a[3]], board->cellPos[a[2]][a[3]]);
}

// Cell indexes are used unchecked here because parseSimScript has limited them to 0 to 8; commands
// built any other way must keep to that range.
bool SimSession::runCommand(const SimCommand& command, std::ostream& out, std::string& why) {
    const int* a = command.args;
    SimBoard* board = board_.get();
    switch (command.kind) {
        case SimCommand::kIdle:
            if (eng::HeadlessRunner::runUntil([this] { return settled(); }, kSettleSeconds)) break;
            why = "idle: the board did not settle within 60 s";
            return false;
        case SimCommand::kEnd:
            // This waits for the result to open, which is more than `idle` asks: that one ends as
            // soon as the level is over.
            if (eng::HeadlessRunner::runUntil([board] { return board->levelEnd.resultOpened(); },
                                              kEndSeconds)) {
                break;
            }
            why = "end: no result opened within 120 s";
            return false;
        case SimCommand::kPress:
            return press(command.name, why);
        case SimCommand::kProp:
            useProp(command);
            break;
        case SimCommand::kSwap:
            // The swipe runs from the first cell's centre towards the second's.
            eng::HeadlessRunner::touchBegan(board->cellPos[a[0]][a[1]]);
            // No frame is stepped between touch and lift or after them, so a script follows a swap
            // with `frames` or `idle` to let time pass.
            eng::HeadlessRunner::touchEnded(board->cellPos[a[2]][a[3]]);
            break;
        case SimCommand::kTap:
            eng::HeadlessRunner::tap(board->cellPos[a[0]][a[1]]);
            break;
        case SimCommand::kTouch:
            // These are coordinates as given, not cells. Touch and release are separate commands
            // so that frames can run while the finger is down.
            eng::HeadlessRunner::touchBegan(eng::Vec2(a[0], a[1]));
            break;
        case SimCommand::kRelease:
            eng::HeadlessRunner::touchEnded(eng::Vec2(a[0], a[1]));
            break;
        case SimCommand::kFrames:
            eng::HeadlessRunner::frames(a[0]);
            break;
        case SimCommand::kDump:
            out << boardDump(*board_) << "\n";
            break;
    }
    return true;
}
