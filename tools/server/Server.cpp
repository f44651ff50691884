// One request in, one answer out: paths, control, sessions, the login check, faults, the log.
#include "tools/server/Server.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cstdlib>
#include <ctime>

#include "BuildSettings.h"
#include "tools/server/HeadJpeg.h"

namespace server {

namespace {

// Routes a request to the control page, the picture page or a game method, and builds the reply. A
// game request has its frame opened and split into fields, is logged, matched to a handler and
// tied to an account; the handler fills the answer, which gets the time and a session id before it
// is sealed. Faults queued through the control page are applied last, to the finished answer. One
// mutex covers the ledger, the log and the sessions while a request uses them.
const std::string kApiPrefix = "/gamecenter/backoffice/GameApi/";
// A guest logs in with this account id and is known by its device.
const std::string kGuestAccount(32, '1');

std::string queryValue(const std::string& query, const std::string& name) {
    for (const auto& [k, v] : splitFields(query)) {
        if (k == name) return v;
    }
    return "";
}

std::string spoilLastByte(std::string bytes) {
    bytes.back() = '\x02';
    return bytes;
}

}  // namespace

Server::Server(const ServerOptions& options, Ledger& ledger, Faults& faults)
    : options_(options),
      ledger_(ledger),
      faults_(faults),
      frame_(build_settings::kPayloadKey),
      sessionRng_(std::random_device{}()) {
    // If the file cannot be opened, log_ stays null and the server runs on without a log;
    // logRequest checks for that.
    if (!options.logPath.empty()) log_ = std::fopen(options.logPath.c_str(), "a");
}

Server::~Server() {
    if (log_) std::fclose(log_);
}

int64_t Server::now() const {
    // A fixed time of 0 or more stops the clock at that value; a negative one means the system
    // clock.
    return options_.fixedTime >= 0 ? options_.fixedTime : static_cast<int64_t>(std::time(nullptr));
}

Reply Server::handle(const WireRequest& request) {
    size_t q = request.target.find('?');
    // Without a '?' q is npos, and substr then takes the whole target.
    std::string path = request.target.substr(0, q);
    std::string query = q == std::string::npos ? "" : request.target.substr(q + 1);
    if (request.verb == "GET" && path == "/control") return control(query);
    if (request.verb == "GET" && path.rfind("/head/", 0) == 0) return head(path);
    if (request.verb == "POST" && path.compare(0, kApiPrefix.size(), kApiPrefix) == 0) {
        std::string name = path.substr(kApiPrefix.size());
        // The rest of the path must be exactly one of these names, so a further directory or an
        // unknown name ends in 404.
        if (name == "post.do" || name == "friend.do" || name == "redeem.do" || name == "acc.do") {
            return method(name, request);
        }
    }
    return {404, "", 0};
}

Reply Server::head(const std::string& path) {
    // Skips "/head/", which handle has already checked is there.
    const std::string name = path.substr(6);
    // Wraps round for names shorter than four characters, so the length test has to stay first in
    // the condition below. Valid names are 1 to 10 digits and ".jpg": for "12.jpg" this is 2, and
    // the first non-digit must sit exactly there.
    const size_t digits = name.size() - 4;
    if (name.size() < 5 || name.size() > 14 || name.compare(digits, 4, ".jpg") != 0 ||
        name.find_first_not_of("0123456789") != digits)
        return {404, "", 0};
    const int64_t uid = std::atoll(name.c_str());
    {
        // Held for the lookup only, so drawing the picture does not keep other requests waiting.
        std::lock_guard<std::mutex> lock(mutex_);
        if (!ledger_.exists(uid)) return {404, "", 0};
    }
    std::string jpeg = headJpeg(uid);
    return jpeg.empty() ? Reply{500, "", 0} : Reply{200, jpeg, 0};
}

Reply Server::control(const std::string& query) {
    std::string kind = queryValue(query, "fault");
    // Handled before faultByName, whose None result stands for an unknown name below.
    if (kind == "none") {
        faults_.clear();
        return {200, "ok\n", 0};
    }
    FaultKind fault = faultByName(kind);
    int count = std::atoi(queryValue(query, "count").c_str());
    if (fault == FaultKind::None) return {400, "unknown fault\n", 0};
    // A count that is missing, zero or not a number queues the fault once.
    faults_.add(fault, queryValue(query, "method"), count > 0 ? count : 1);
    return {200, "ok\n", 0};
}

Reply Server::method(const std::string& path, const WireRequest& request) {
    std::string text;
    // A body that does not open is turned away before it reaches the log or the ledger.
    if (!frame_.open(request.body, text)) return {400, "", 0};
    Fields fields = splitFields(text);
    std::string name = field(fields, "method");
    Answer answer;
    answer.text("method", name);
    answer.flag("success", false);
    {
        // Covers the whole handler, so its several ledger calls are not mixed with those of
        // another request. Handlers must not take this mutex themselves.
        std::lock_guard<std::mutex> lock(mutex_);
        logRequest(path, fields);
        const MethodRow* row = findMethod(name, path);
        // The account is looked up only for a known method, since requester can create one. With
        // uid 0 the answer goes out with "success" false and no handler runs.
        int64_t uid = row ? requester(fields) : 0;
        if (uid > 0) {
            answer.setFlag("success", true);
            const std::string headBase =
                options_.noHeads ? ""
                                 : "http://127.0.0.1:" + std::to_string(options_.port) + "/head/";
            Call call{fields,          uid,    now(),          ledger_,
                      options_.redeem, answer, options_.share, headBase};
            row->handler(call);
            // Handlers that set no code of their own count as successful; one already set, such as
            // "001", is kept.
            if (!answer.has("errorCode")) answer.text("errorCode", "000");
        }
        answer.text("servertime", std::to_string(now()));
        answer.text("jsessionid", session(request.cookie));
    }
    // By now the handler has run, so a fault spoils only the reply while the ledger changes stay.
    // A client that sends the request again then meets the once-only marks.
    return spoil(faults_.take(name), answer.str());
}

// Checks the app id and both hashes, then returns the account, or 0 when the login does not hold.
int64_t Server::requester(const Fields& fields) {
    std::string device = field(fields, "deviceId"), account = field(fields, "accountId");
    if (field(fields, "appId") != "zelka" ||
        field(fields, "deviceHash") != stringHash(device + "zelka" + "ads") ||
        field(fields, "accountHash") != stringHash(account + "zelka" + "ads")) {
        return 0;
    }
    bool guest = account == kGuestAccount || account.empty();
    if (guest && device.empty()) return 0;
    // The prefixes keep a device id and an account id with the same text from sharing one account.
    return ledger_.accountFor(guest ? "device:" + device : "account:" + account);
}

std::string Server::session(const std::string& cookie) {
    // A cookie is kept only if this server handed it out; otherwise, or on every request when
    // rotation is on, a new id is made. The id plays no part in finding the account.
    if (!options_.rotateSession && sessions_.count(cookie)) return cookie;
    static const char kAlphabet[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::string id;
    // The "- 1" leaves out the string's closing zero byte, so the index stays within the 62
    // characters.
    for (int i = 0; i < 32; ++i) id += kAlphabet[sessionRng_() % (sizeof kAlphabet - 1)];
    sessions_.insert(id);
    return id;
}

Reply Server::spoil(FaultKind fault, const std::string& text) const {
    switch (fault) {
        case FaultKind::None:
            return {200, frame_.seal(text), 0};
        case FaultKind::Status500:
            return {500, "", 0};
        case FaultKind::Garbage:
            return {200, "<html>not a frame</html>", 0};
        case FaultKind::BadSum: {
            std::string bytes = frame_.seal(text);
            // XOR with a non-zero value is certain to change the byte, whatever it was.
            bytes[bytes.size() - 2] ^= 0x5a;
            return {200, bytes, 0};
        }
        case FaultKind::LastByte:
            return {200, spoilLastByte(frame_.seal(text)), 0};
        case FaultKind::NotJson:
            // The frame itself is sound here, so the client fails at reading the JSON and not at
            // opening the frame.
            return {200, frame_.seal("this is not json"), 0};
        case FaultKind::NoSuccess: {
            rapidjson::Document d;
            d.Parse(text.c_str());
            d.RemoveMember("success");
            rapidjson::StringBuffer buffer;
            rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
            d.Accept(writer);
            return {200, frame_.seal(buffer.GetString()), 0};
        }
        case FaultKind::Short:
            return {200, std::string(1, '\x01'), 0};
        case FaultKind::Stall:
            // Nothing waits here: the delay is handed on in the reply, and the other cases leave
            // it at 0.
            return {200, "", options_.stallSeconds};
    }
    return {500, "", 0};
}

// Writes one JSON object per line; the writer escapes line breaks inside values, so a request
// cannot spread over several lines. It runs before the method lookup and login check, so refused
// requests are logged too. The caller must hold the mutex.
void Server::logRequest(const std::string& path, const Fields& fields) {
    if (!log_) return;
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> w(buffer);
    w.StartObject();
    w.Key("path");
    std::string full = kApiPrefix + path;
    w.String(full.c_str(), static_cast<rapidjson::SizeType>(full.size()));
    w.Key("fields");
    w.StartObject();
    for (const auto& [k, v] : fields) {
        w.Key(k.c_str(), static_cast<rapidjson::SizeType>(k.size()));
        w.String(v.c_str(), static_cast<rapidjson::SizeType>(v.size()));
    }
    w.EndObject();
    w.EndObject();
    std::fprintf(log_, "%s\n", buffer.GetString());
    // Flushed each time so the line can be read while the server is still running.
    std::fflush(log_);
}

}  // namespace server
