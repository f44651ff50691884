// Where a friend's downloaded head picture is kept, named the same for the downloader and for
// every reader, and whether a kept file is a whole picture.
#pragma once

#include <string>
#include <string_view>

class HeadFile {
public:
    // The server's default head (build setting `defaultHeadUrl`, "" for none); tests set it.
    static std::string defaultHeadUrl_;
    // Larger downloads are refused: a head is a small picture.
    static constexpr size_t kMaxBytes = 1024 * 1024;

    // h = h * 31 + byte over every byte, 32 bits, the top bit cleared, in decimal. The request
    // frame's hash reads every second byte, so two ids one digit apart would share a file.
    static std::string nameHash(std::string_view url);
    // The writable directory's "temp/head_<hash>.jpg" for the address.
    static std::string pathFor(const std::string& url);
    // Whether the address names a picture of its own: not "", "NULL" or the server's default
    // head. Other bad addresses go to the downloader, which refuses them: failed attempts.
    static bool hasPicture(const std::string& url);
    // Only http and https are fetched.
    static bool isHttpUrl(std::string_view url);
    // Whether the file's PNG or JPEG header gives a size.
    static bool isWholePicture(const std::string& path);
    // The kept file when it is a whole picture, else "". A file whose header gives no size is
    // half written or damaged: it is removed, so that it is fetched again.
    static std::string takeCached(const std::string& url);
};
