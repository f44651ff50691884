// orchard-social commands.
#include "tools/social/SocialCommands.h"

#include <memory>
#include <string>
#include <vector>

#include "app/ScriptRunner.h"
#include "app/UiDump.h"
#include "engine/base/Director.h"
#include "engine/base/FileUtils.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"
#include "engine/ui/LabelAtlas.h"
#include "net/Util.h"
#include "social/AddFriendLayer.h"
#include "social/FriendLayer.h"
#include "social/MailLayer.h"
#include "store/GameDao.h"
#include "store/PrefKeys.h"
#include "store/TUserDefault.h"

namespace {

using Status = ScriptRunner::Status;
using Step = ScriptRunner::Step;
// Turns one-line commands into scripted play: a handler checks its arguments, builds a list of
// steps and hands back one Step that advances as it is called frame by frame. Small builders
// (press, until, settle, act) make the steps, sequence() chains them, and values passed between
// steps live in shared pointers the lambdas capture. The friends commands open the friends dialog,
// touch or read its widgets, print JSON and close it again. The mail commands leave their dialog
// open, so accept and ignore work on the rows an earlier mail command has shown. Waits are counted
// in frames, 60 to the second.
constexpr int kFps = 60;

// A command as steps run one after another, each for as many frames as it needs.
Step sequence(std::vector<Step> steps) {
    // The position and the list sit behind shared pointers so that copies of the closure go on
    // from the same place instead of starting again. It also means a finished sequence stays
    // finished; a handler builds a new one for its line.
    auto at = std::make_shared<size_t>(0);
    auto all = std::make_shared<std::vector<Step>>(std::move(steps));
    return [at, all](std::string& why) {
        // A step that is Done lets the next one start in the same call, so a run of act() steps
        // costs no frame. Running or Failed goes back to the caller with the position unchanged,
        // so a failure keeps the later steps, a closing one included, from running.
        while (*at < all->size()) {
            Status s = (*all)[*at](why);
            if (s != Status::Done) return s;
            ++*at;
        }
        return Status::Done;
    };
}

// Wraps work that ends in one call and reports no failure. `fn` runs when the step is reached, not
// when the command is built, so it sees what the steps before it did.
Step act(std::function<void()> fn) {
    return [fn](std::string&) {
        fn();
        return Status::Done;
    };
}

// Waits (one frame at a time) until `ready`, at most `seconds`.
Step until(std::function<bool()> ready, double seconds, std::string what) {
    auto frames = std::make_shared<long>(0);
    return [=](std::string& why) {
        // Readiness is tested before the count, so a condition that already holds costs no frame.
        // With 5 seconds the limit is 300: the first 300 calls may return Running, and call 301
        // fails with `what` as the reason if the condition still does not hold.
        if (ready()) return Status::Done;
        if (++*frames > static_cast<long>(seconds * kFps)) {
            why = what;
            return Status::Failed;
        }
        return Status::Running;
    };
}

// A touch at the widget's centre, lifted a frame later; fails when the widget is not shown.
Step press(std::function<eng::ui::Widget*()> find, std::string name) {
    auto point = std::make_shared<eng::Vec2>();
    auto down = std::make_shared<bool>(false);
    return [=](std::string& why) {
        eng::TouchDispatcher* touches = eng::Director::getInstance()->getTouchDispatcher();
        // The lift comes before the lookup and uses the stored point, so a touch that has begun is
        // ended at the same place even if the widget has moved, gone or been hidden in between.
        if (*down) {
            touches->touchEnded(0, *point);
            return Status::Done;
        }
        eng::ui::Widget* w = find();
        if (!w || !UiDump::shown(w)) {
            why = "no shown widget " + name;
            return Status::Failed;
        }
        // The centre is taken in the widget's own coordinates and then converted to world space
        // for the dispatcher: a 200 by 80 widget is touched at its local (100, 40).
        const eng::Size size = w->getContentSize();
        *point = w->convertToWorldSpace(eng::Vec2(size.width / 2, size.height / 2));
        touches->touchBegan(0, *point);
        *down = true;
        return Status::Running;
    };
}

// The lookup waits until the step runs, so a command can name a button of a dialog that an earlier
// step has yet to open.
Step pressNamed(std::string name) {
    return press([name] { return UiDump::findVisible(name); }, name);
}

// A null root, a missing widget and a widget of neither label type all give "", the same as an
// empty label.
std::string text(eng::ui::Widget* root, const std::string& name) {
    eng::ui::Widget* w = root ? eng::ui::seekWidgetByName(root, name) : nullptr;
    if (auto* l = dynamic_cast<eng::ui::Label*>(w)) return l->getStringValue();
    if (auto* a = dynamic_cast<eng::ui::LabelAtlas*>(w)) return a->getStringValue();
    return "";
}

// A picture without the data folder's prefix, "" for none.
std::string picture(eng::ui::Widget* root, const std::string& name) {
    eng::ui::Widget* w = root ? eng::ui::seekWidgetByName(root, name) : nullptr;
    std::string file;
    if (auto* b = dynamic_cast<eng::ui::Button*>(w)) file = b->getNormalFile();
    if (auto* i = dynamic_cast<eng::ui::ImageView*>(w)) file = i->getTextureFile();
    const std::string& data = eng::FileUtils::getInstance()->getWritablePath();
    // With the data folder /d/, the file /d/head/7.png is reported as head/7.png, so the output
    // does not depend on where the folder lies. A path outside the folder is left whole.
    if (file.compare(0, data.size(), data) == 0) file = file.substr(data.size());
    return file;
}

bool visible(eng::ui::Widget* root, const std::string& name) {
    eng::ui::Widget* w = root ? eng::ui::seekWidgetByName(root, name) : nullptr;
    return w && UiDump::shown(w);
}

// Stricter than visible(): the widget must be enabled as well as shown. Commands ask this before
// an optional press, because a disabled button is a result to report, whereas press() fails the
// command when its widget is not shown.
bool usable(eng::ui::Widget* root, const std::string& name) {
    auto* w =
        root ? dynamic_cast<eng::ui::Widget*>(eng::ui::seekWidgetByName(root, name)) : nullptr;
    return w && UiDump::shown(w) && UiDump::enabled(w);
}

std::string flag(const char* key, bool v) {
    return std::string("\"") + key + "\":" + (v ? "true" : "false");
}

// An empty value becomes a JSON null instead of an empty string.
std::string nullOr(const char* key, const std::string& v) {
    return v.empty() ? std::string("\"") + key + "\":null" : Util::toJsonString(key, v);
}

int key(int id) {
    return TUserDefault::GetInstance()->getIntegerForKey(id);
}

void printMe(std::ostream& out) {
    const int self = key(prefs::kAccountId);
    int friends = 0, inbox = 0;
    // The player's own id may be in the friends list and is not counted; the comparison adds 0 or
    // 1. Deleted mail is left out of the inbox count in the same way.
    for (const FriendData& f : GameDao::GetInstance()->friends()) friends += f.userId != self;
    for (const MsgData& m : GameDao::GetInstance()->inbox()) inbox += !m.deleted;
    out << "{" << Util::toJsonInt("userId", self) << ","
        << Util::toJsonInt("power", key(prefs::kPower)) << ","
        << Util::toJsonInt("bottles", key(prefs::kPowerBottle1)) << ","
        << Util::toJsonInt("giftsToday", key(prefs::kPowerGiftsToday)) << ","
        << Util::toJsonInt("friends", friends) << "," << Util::toJsonInt("inbox", inbox) << "}\n";
}

// Takes one whole number with nothing after it. "12" passes; "12 x" fails on the second read, and
// so does "12x", where the number ends at 12 and the x is left over. An empty line fails on the
// first read.
bool oneNumber(std::istringstream& args, long& value) {
    std::string extra;
    return static_cast<bool>(args >> value) && !(args >> extra);
}

// The friends dialog open with a row for every friend.
std::vector<Step> openFriends() {
    // The screen must show Button_friend, or the press fails. The dialog can exist before its rows
    // do, hence two waits, each with its own limit and message.
    return {pressNamed("Button_friend"),
            until([] { return FriendLayer::m_pInstance != nullptr; }, 5, "no friends dialog"),
            until(
                [] {
                    FriendLayer* d = FriendLayer::m_pInstance;
                    std::vector<FriendData> list;
                    // A false tryFriends() counts as not ready and is asked again on the next
                    // frame. The number of rows waited for is capped: 12 friends need 12 rows, 300
                    // friends need 210.
                    return d && GameDao::GetInstance()->tryFriends(list) &&
                           d->rows().size() >= std::min<size_t>(list.size(), 210);
                },
                30, "the friends' rows were not built")};
}

Step closeFriends() {
    // The add-friend dialog is opened from the friends dialog and is closed ahead of it. Commands
    // that did not open it share this step, so each dialog is checked first.
    return act([] {
        if (AddFriendLayer::m_pInstance) AddFriendLayer::m_pInstance->CloseFunc();
        if (FriendLayer::m_pInstance) FriendLayer::m_pInstance->CloseFunc();
    });
}

Step settle(double seconds) {
    auto frames = std::make_shared<long>(0);
    return [=](std::string&) {
        // The count goes up before the test: settle(1.6) has a limit of 96, returns Running 96
        // times and is Done on call 97. settle(0) is Done at once.
        return ++*frames > static_cast<long>(seconds * kFps) ? Status::Done : Status::Running;
    };
}

bool addLine(std::istringstream& args, Step& step, std::string& error, ScriptRunner& runner) {
    // The id stays text because it is typed digit by digit on the dialog's number buttons. The
    // digits-only check ensures that each character maps to one of the names Button_n0 to
    // Button_n9; leading zeros are typed as given.
    std::string id, extra;
    if (!(args >> id) || (args >> extra) || id.empty() ||
        id.find_first_not_of("0123456789") != std::string::npos) {
        error = "add takes a user id";
        return false;
    }
    std::vector<Step> steps = openFriends();
    steps.push_back(pressNamed("Button_Add"));
    steps.push_back(
        until([] { return AddFriendLayer::m_pInstance != nullptr; }, 5, "no add-friend dialog"));
    steps.push_back(settle(1.6));  // the dialog grows in
    steps.push_back(pressNamed("Button_Input_box"));
    // For 407 this adds presses of Button_n4, Button_n0 and Button_n7. A lift and the next touch
    // share a call, so three digits add three frames and no two touches overlap.
    for (char digit : id) steps.push_back(pressNamed(std::string("Button_n") + digit));
    steps.push_back(pressNamed("Button_sure"));
    // The search counts as answered when one of three widgets shows: the add button, the no-friend
    // picture or the nickname. Waiting for the button alone would time out on an id that has no
    // match.
    steps.push_back(until(
        [] {
            AddFriendLayer* d = AddFriendLayer::m_pInstance;
            return d && (visible(d->root(), "search_result_addfriend") ||
                         visible(d->root(), "Image_nofriend") ||
                         visible(d->root(), "search_result_nickname"));
        },
        15, "no search result"));
    auto pressed = std::make_shared<bool>(false);
    // Whether to press is decided on the first call, when the search result is there to look at.
    // An unusable button ends the step with `pressed` still false, which is reported and is no
    // failure. Once `inner` is set the test is skipped, so the second call goes straight to the
    // lift even if the button has been disabled by then.
    steps.push_back([pressed, inner = std::make_shared<Step>()](std::string& why) {
        AddFriendLayer* d = AddFriendLayer::m_pInstance;
        if (!*inner) {
            if (!usable(d->root(), "search_result_addfriend")) return Status::Done;
            *pressed = true;
            *inner = pressNamed("search_result_addfriend");
        }
        return (*inner)(why);
    });
    ScriptRunner* out = &runner;
    steps.push_back(act([id, pressed, out] {
        AddFriendLayer* d = AddFriendLayer::m_pInstance;
        eng::ui::Widget* r = d->root();
        const bool found = d->result().userId > 0;
        // This is read after the press step. "sent" stands for a button that is shown but not
        // enabled; together with pressed false it means the button was already disabled when the
        // result came.
        const char* button = !visible(r, "search_result_addfriend") ? "hidden"
                             : usable(r, "search_result_addfriend") ? "enabled"
                                                                    : "sent";
        out->out() << "{" << Util::toJsonString("add", id) << "," << flag("found", found) << ","
                   << Util::toJsonInt("userId", d->result().userId) << ","
                   << Util::toJsonString("name", text(r, "search_result_nickname")) << ","
                   << Util::toJsonString("level", text(r, "Label_4")) << ","
                   << Util::toJsonString("button", button) << "," << flag("pressed", *pressed)
                   << "}\n";
    }));
    steps.push_back(closeFriends());
    step = sequence(std::move(steps));
    return true;
}

bool recommendLine(std::istringstream& args, Step& step, std::string& error, ScriptRunner& runner) {
    std::string extra;
    if (args >> extra) {
        error = "recommend takes nothing";
        return false;
    }
    std::vector<Step> steps = openFriends();
    steps.push_back(pressNamed("Button_Add"));
    steps.push_back(
        until([] { return AddFriendLayer::m_pInstance != nullptr; }, 5, "no add-friend dialog"));
    steps.push_back(settle(1.6));
    steps.push_back(pressNamed("Button_recommend"));
    // The wait below passes on the first false from waiting(). These few frames let the press take
    // effect first, so that the state from before the request is not taken for its answer.
    steps.push_back(settle(0.1));
    steps.push_back(until([] { return !AddFriendLayer::m_pInstance->waiting(); }, 15,
                          "no recommendation came"));
    ScriptRunner* out = &runner;
    steps.push_back(act([out] {
        AddFriendLayer* d = AddFriendLayer::m_pInstance;
        eng::ui::Widget* r = d->root();
        for (size_t k = 0; k < d->recommended().size(); ++k) {
            // Widget names count from 1 and the list from 0: entry 0 is read from
            // Button_recommend_add1 and printed as row 0. An entry whose button is not shown is
            // skipped, so the printed row numbers can have gaps.
            const std::string n = std::to_string(k + 1);
            auto* row = dynamic_cast<eng::ui::Button*>(
                eng::ui::seekWidgetByName(r, "Button_recommend_add" + n));
            if (!row || !UiDump::shown(row)) continue;
            out->out() << "{" << Util::toJsonInt("row", static_cast<int64_t>(k)) << ","
                       << Util::toJsonInt("userId", d->recommended()[k].userId) << ","
                       << Util::toJsonString("name", text(r, "recommend_nickname" + n)) << ","
                       << Util::toJsonString("level", text(r, "recommend_level" + n)) << ","
                       << Util::toJsonString("hint", text(r, "recoomend_hint" + n)) << ","
                       << flag("touchable", row->isTouchEnabled()) << "}\n";
        }
    }));
    steps.push_back(closeFriends());
    step = sequence(std::move(steps));
    return true;
}

std::string rowLine(FriendList& row, size_t i, int32_t self) {
    eng::ui::Widget* ui = row.getUI();
    // The send and ask buttons are judged by whether they are shown and enabled, so another
    // player's row is put into its detail view for the reading. The earlier state is kept here and
    // the normal view is restored at the end unless the row was in detail before.
    const int before = row.state();
    if (!row.isSelf()) row.showDetail();
    // The player's own row has no send or ask to report and gives null. For others "done" covers a
    // hidden button as well as a disabled one. The values carry their own quotes because they are
    // pasted into the line as raw JSON.
    auto state = [&](const char* name) -> std::string {
        if (row.isSelf()) return "null";
        return usable(ui, name) ? "\"enabled\"" : "\"done\"";
    };
    std::string place = visible(ui, "AtlasLabel_11")
                            ? Util::toJsonString("place", text(ui, "AtlasLabel_11"))
                            : "\"place\":null";
    std::string line =
        "{" + Util::toJsonInt("row", static_cast<int64_t>(i)) + "," +
        Util::toJsonInt("userId", row.data().userId) + "," + flag("me", row.data().userId == self) +
        "," + Util::toJsonString("name", text(ui, "Label_nickname")) + "," +
        Util::toJsonString("level", text(ui, "AtlasLabel_szgk")) + "," +
        Util::toJsonString("stars", text(ui, "AtlasLabel_xxs")) + "," +
        Util::toJsonString("badge", picture(ui, "Image_nonum")) + "," + place + "," +
        Util::toJsonString("head", picture(ui, "Image_head portrait")) +
        ",\"send\":" + state("Button_Send out") + ",\"ask\":" + state("Button_Ask for") + "}";
    // This has to follow the building of the line, since the button states above are read from the
    // detail view.
    if (before != FriendList::kDetail) row.showNormal();
    return line;
}

bool friendsLine(std::istringstream& args, Step& step, std::string& error, ScriptRunner& runner) {
    std::string extra;
    if (args >> extra) {
        error = "friends takes nothing";
        return false;
    }
    std::vector<Step> steps = openFriends();
    steps.push_back(until(
        [] {
            // The head pictures are part of the output, so the rows are printed once each head has
            // settled. One that does not settle within 20 seconds fails the command before
            // anything is printed; an empty list passes at once.
            for (const auto& row : FriendLayer::m_pInstance->rows())
                if (!row->head().settled()) return false;
            return true;
        },
        20, "the friends' heads did not settle"));
    ScriptRunner* out = &runner;
    steps.push_back(act([out] {
        const int32_t self = key(prefs::kAccountId);
        const auto& rows = FriendLayer::m_pInstance->rows();
        for (size_t i = 0; i < rows.size(); ++i) out->out() << rowLine(*rows[i], i, self) << "\n";
    }));
    steps.push_back(closeFriends());
    step = sequence(std::move(steps));
    return true;
}

bool powerLine(const char* command, const char* button, std::istringstream& args, Step& step,
               std::string& error, ScriptRunner& runner) {
    long id = 0;
    if (!oneNumber(args, id)) {
        error = std::string(command) + " takes a user id";
        return false;
    }
    std::vector<Step> steps = openFriends();
    // The row is looked up again at each use instead of being kept as a pointer across frames. It
    // gives null when the dialog is gone or has no row for the id.
    auto rowOf = [id] {
        return FriendLayer::m_pInstance ? FriendLayer::m_pInstance->rowOf(static_cast<int32_t>(id))
                                        : nullptr;
    };
    // There is no wait here: openFriends() has already waited for the rows, so an id that is
    // missing now fails at once with a message that names it.
    steps.push_back([rowOf, id](std::string& why) {
        if (rowOf()) return Status::Done;
        why = "no row of " + std::to_string(id);
        return Status::Failed;
    });
    // The row itself is touched first, so the button is looked at in the state this touch leaves
    // the row in. rowLine() reaches the detail view by a direct call instead.
    steps.push_back(press(
        [rowOf] { return eng::ui::seekWidgetByName(rowOf()->getUI(), "Image_Friend information"); },
        "the row"));
    auto pressed = std::make_shared<bool>(false);
    // As in addLine(), an unusable button ends the step with `pressed` false and the command still
    // succeeds. The button is sought inside this row's own widget because rows share their widget
    // names, and a search by name over the whole screen could land on another player's row.
    steps.push_back([rowOf, button, pressed, inner = std::make_shared<Step>()](std::string& why) {
        if (!*inner) {
            if (!usable(rowOf()->getUI(), button)) return Status::Done;
            *pressed = true;
            std::string name = button;
            *inner = press(
                [rowOf, name] { return eng::ui::seekWidgetByName(rowOf()->getUI(), name); }, name);
        }
        return (*inner)(why);
    });
    ScriptRunner* out = &runner;
    steps.push_back(act([out, command, id, pressed] {
        out->out() << "{" << Util::toJsonString(command, std::to_string(id)) << ","
                   << flag("pressed", *pressed) << "}\n";
    }));
    steps.push_back(closeFriends());
    step = sequence(std::move(steps));
    return true;
}

std::string mailRow(MsgList& row, size_t i) {
    eng::ui::Widget* ui = row.getUI();
    // A hidden agree button gives null, while a shown one gives its picture. Whether it can still
    // be pressed is a separate field, agreeEnabled.
    const std::string agree = visible(ui, "Button_agree")
                                  ? Util::toJsonString("agree", picture(ui, "Button_agree"))
                                  : "\"agree\":null";
    // The closing brace must stay the last character: answerLine() removes it to append a field of
    // its own.
    return "{" + Util::toJsonInt("row", static_cast<int64_t>(i)) + "," +
           Util::toJsonInt("from", row.mail().fromId) + "," +
           Util::toJsonInt("type", row.mail().type) + "," +
           Util::toJsonInt("mailId", row.mail().mailId) + "," +
           Util::toJsonInt("state", row.state()) + "," +
           Util::toJsonString("name", text(ui, "Label_6")) + "," +
           Util::toJsonString("text", text(ui, "Label_3")) + "," + agree + "," +
           flag("agreeEnabled", usable(ui, "Button_agree")) + "," +
           flag("ignore", visible(ui, "Button_ignore")) + "," +
           nullOr("status", visible(ui, "Image_suc") ? picture(ui, "Image_suc") : "") + "," +
           Util::toJsonString("head", picture(ui, "Image_2")) + "}";
}

bool mailLine(std::istringstream& args, Step& step, std::string& error, ScriptRunner& runner) {
    std::string tab, extra;
    if (!(args >> tab) || (args >> extra) || (tab != "friend" && tab != "gift")) {
        error = "mail takes friend or gift";
        return false;
    }
    const int wanted = tab == "friend" ? 0 : 1;
    std::vector<Step> steps;
    // An open dialog is used as it is, so mail can be run twice in a row. `inner` is tested before
    // the dialog: the second call must still lift the touch, even if the dialog has appeared by
    // then.
    steps.push_back([inner = std::make_shared<Step>()](std::string& why) {
        if (!*inner) {
            if (MailLayer::m_pInstance) return Status::Done;
            *inner = pressNamed("Button_mail");
        }
        return (*inner)(why);
    });
    steps.push_back(until([] { return MailLayer::m_pInstance != nullptr; }, 5, "no mail dialog"));
    steps.push_back(settle(1.6));
    // The tab button is pressed only when the other tab is showing. The tab is compared once,
    // before the touch, and the next call ends that touch.
    steps.push_back([wanted, inner = std::make_shared<Step>()](std::string& why) {
        if (!*inner) {
            if (MailLayer::m_pInstance->tab() == wanted) return Status::Done;
            *inner = pressNamed(wanted == 0 ? "Button_make_friends" : "Button_gift");
        }
        return (*inner)(why);
    });
    steps.push_back(until(
        [] {
            // Rows are read when three things hold: MailLayer::update is clear, the dialog reports
            // its rows built, and each row's head has settled. Reading earlier could print a
            // partial list or a head that is still to change.
            MailLayer* d = MailLayer::m_pInstance;
            if (!d || MailLayer::update || !d->allRowsBuilt()) return false;
            for (const auto& row : d->rows())
                if (!row->head().settled()) return false;
            return true;
        },
        20, "the mail rows or their heads did not settle"));
    ScriptRunner* out = &runner;
    steps.push_back(act([out, tab] {
        MailLayer* d = MailLayer::m_pInstance;
        eng::ui::Widget* r = d->root();
        out->out() << "{" << Util::toJsonString("tab", tab) << ","
                   << Util::toJsonInt("rows", d->rows().size()) << ","
                   << flag("agreeAll", usable(r, "Button_All agree")) << ","
                   << flag("ignoreAll", usable(r, "Button_Ignore all")) << ","
                   << flag("askFor", usable(r, "Button_Ask for")) << ","
                   << flag("noFriends", visible(r, "Image_no friends")) << ","
                   << flag("noGift", visible(r, "Image_no gift")) << "}\n";
        for (size_t i = 0; i < d->rows().size(); ++i)
            out->out() << mailRow(*d->rows()[i], i) << "\n";
    }));
    // No closing step is added, unlike in the friends commands: accept and ignore need these rows.
    // A script can run `mail friend + accept 12 3 + close`, with a sender and type taken from the
    // printed rows.
    step = sequence(std::move(steps));
    return true;
}

bool answerLine(const char* button, std::istringstream& args, Step& step, std::string& error,
                ScriptRunner& runner) {
    long from = 0, type = 0;
    std::string extra;
    if (!(args >> from >> type) || (args >> extra)) {
        error = "takes a sender id and a mail type";
        return false;
    }
    // The chosen row is kept as an index that the later steps share, -1 until one is found.
    // rowAt() checks it against the current list, so a closed dialog or a shorter list gives null
    // instead of an access out of range.
    auto index = std::make_shared<long>(-1);
    auto pressed = std::make_shared<bool>(false);
    auto rowAt = [index]() -> MsgList* {
        MailLayer* d = MailLayer::m_pInstance;
        return d && *index >= 0 && *index < static_cast<long>(d->rows().size())
                   ? d->rows()[size_t(*index)].get()
                   : nullptr;
    };
    std::vector<Step> steps;
    // Takes the first row that matches both sender and type and is not marked by isSuccMsg(); with
    // two equal mails the earlier row is answered. It opens nothing and does not wait, so a closed
    // mail dialog ends in the same failure as a missing row.
    steps.push_back([index, from, type](std::string& why) {
        MailLayer* d = MailLayer::m_pInstance;
        for (size_t i = 0; d && i < d->rows().size(); ++i) {
            const MsgList& row = *d->rows()[i];
            if (!row.isSuccMsg() && row.mail().fromId == from && row.mail().type == type) {
                *index = static_cast<long>(i);
                return Status::Done;
            }
        }
        why = "no open row from " + std::to_string(from) + " of type " + std::to_string(type);
        return Status::Failed;
    });
    steps.push_back([rowAt, button, pressed, inner = std::make_shared<Step>()](std::string& why) {
        if (!*inner) {
            if (!usable(rowAt()->getUI(), button)) return Status::Done;
            *pressed = true;
            std::string name = button;
            *inner = press(
                [rowAt, name] { return eng::ui::seekWidgetByName(rowAt()->getUI(), name); }, name);
        }
        return (*inner)(why);
    });
    ScriptRunner* out = &runner;
    steps.push_back(act([out, rowAt, index, pressed] {
        std::string line = mailRow(*rowAt(), size_t(*index));
        // Drops the closing brace of the finished object so that `pressed` can be added:
        // {"row":0,...} becomes {"row":0,...,"pressed":true}. The row is read after the press and
        // shows its state at that moment.
        line.pop_back();
        out->out() << line << "," << flag("pressed", *pressed) << "}\n";
    }));
    step = sequence(std::move(steps));
    return true;
}

}  // namespace

// Does nothing for a dialog that is not open, so it can be called at any point. It serves the
// close command and the program's shutdown alike.
void closeOpenDialogs() {
    if (AddFriendLayer::m_pInstance) AddFriendLayer::m_pInstance->CloseFunc();
    if (FriendLayer::m_pInstance) FriendLayer::m_pInstance->CloseFunc();
    if (MailLayer::m_pInstance) MailLayer::m_pInstance->CloseFunc();
}

void addSocialCommands(ScriptRunner& runner) {
    // Handlers keep this pointer to reach the runner's output, so the runner must stay at the same
    // address for as long as its commands can run.
    ScriptRunner* r = &runner;
    // A handler checks its line and fills `step`; returning false with `error` set refuses the
    // line. The values are read inside the step, so `me` shows the state left by the commands
    // before it.
    runner.addCommand("me", [r](std::istringstream& args, Step& step, std::string& error) {
        std::string extra;
        if (args >> extra) {
            error = "me takes nothing";
            return false;
        }
        step = act([r] { printMe(r->out()); });
        return true;
    });
    runner.addCommand("sync", [](std::istringstream& args, Step& step, std::string& error) {
        long seconds = 60;
        std::string rest;
        if (args >> rest) {
            char* end = nullptr;
            seconds = std::strtol(rest.c_str(), &end, 10);
            // `*end` has to be read before the second `args >> rest`, which overwrites the text
            // that `end` points into. "5x" is refused by the first test, "-1" by the second and "5
            // 6" by the last. Without an argument the wait is 60 seconds, or 3600 frames.
            if (*end || seconds < 0 || (args >> rest)) {
                error = "sync takes seconds";
                return false;
            }
        }
        step = settle(static_cast<double>(seconds));
        return true;
    });
    runner.addCommand("add", [r](std::istringstream& a, Step& s, std::string& e) {
        return addLine(a, s, e, *r);
    });
    runner.addCommand("recommend", [r](std::istringstream& a, Step& s, std::string& e) {
        return recommendLine(a, s, e, *r);
    });
    runner.addCommand("friends", [r](std::istringstream& a, Step& s, std::string& e) {
        return friendsLine(a, s, e, *r);
    });
    runner.addCommand("send", [r](std::istringstream& a, Step& s, std::string& e) {
        return powerLine("send", "Button_Send out", a, s, e, *r);
    });
    runner.addCommand("ask", [r](std::istringstream& a, Step& s, std::string& e) {
        return powerLine("ask", "Button_Ask for", a, s, e, *r);
    });
    runner.addCommand("mail", [r](std::istringstream& a, Step& s, std::string& e) {
        return mailLine(a, s, e, *r);
    });
    runner.addCommand("accept", [r](std::istringstream& a, Step& s, std::string& e) {
        return answerLine("Button_agree", a, s, e, *r);
    });
    runner.addCommand("ignore", [r](std::istringstream& a, Step& s, std::string& e) {
        return answerLine("Button_ignore", a, s, e, *r);
    });
    runner.addCommand("close", [](std::istringstream& args, Step& step, std::string& error) {
        std::string extra;
        if (args >> extra) {
            error = "close takes nothing";
            return false;
        }
        // The short wait gives the closed dialogs six frames before the next command looks for
        // buttons on the screen.
        step = sequence({act(closeOpenDialogs), settle(0.1)});
        return true;
    });
}
