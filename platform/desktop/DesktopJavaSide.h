// The Java side on a desktop, in C++: a device id kept in the data folder, the application state
// of the command line, payments and logins answered through the same callbacks the Java side
// uses, after the call. Every method it does not know is missing.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "platform/JavaSide.h"
#include "platform/desktop/DesktopHeadLoader.h"
#include "platform/desktop/DesktopOptions.h"

class DesktopJavaSide : public JavaSide {
public:
    explicit DesktopJavaSide(DesktopOptions options);
    ~DesktopJavaSide() override;
    // The stand-in with the default options, used until the start-up chooses a side.
    static DesktopJavaSide* standard();
    // The file of the data folder that keeps the desktop's device id, made on first use.
    static constexpr const char* kDeviceIdFile = "device.id";

    std::optional<std::string> call(const JavaCall& c) override;

private:
    using Method = std::function<std::optional<std::string>(const JavaCall&)>;

    std::string deviceId();
    std::optional<std::string> buyCoin(const JavaCall& c);
    std::optional<std::string> accountLogin();
    std::optional<std::string> openInput();
    static std::optional<std::string> checkClipboard();
    // Only once a login has succeeded does the desktop have an outside account.
    std::optional<std::string> accountValue(const std::string& value) const;

    DesktopOptions options_;
    DesktopHeadLoader heads_;
    std::map<std::string, Method> methods_;
    bool loggedIn_ = false;
};
