// orchard-frame: scrambles or unscrambles stdin to stdout with the request frame's payload
// encoding.
#include <cstdio>
#include <iostream>
#include <iterator>
#include <string>

#include "net/Util.h"

namespace {

const char kUsage[] =
    "usage: orchard-frame encode|decode [--key HEX]\n"
    "  encode      stdin bytes to the frame (body, checksum, 0x01) on stdout\n"
    "  decode      a frame on stdin to its body on stdout; a bad frame writes nothing, exits 1\n"
    "  --key HEX   32 hexadecimal digits instead of the build's payload key\n";

int bad(const char* why) {
    std::fprintf(stderr, "orchard-frame: %s (see --help)\n", why);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::string mode;
    Util::PayloadKey key = Util::payloadKey();
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--help") {
            std::fputs(kUsage, stdout);
            return 0;
        }
        if (a == "--key") {
            if (i + 1 >= argc || !Util::parsePayloadKey(argv[++i], key)) {
                return bad("--key needs 32 hexadecimal digits");
            }
        } else if ((a == "encode" || a == "decode") && mode.empty()) {
            mode = a;
        } else {
            return bad("unknown argument");
        }
    }
    if (mode.empty()) return bad("encode or decode is needed");
    std::ios::sync_with_stdio(false);
    std::string in((std::istreambuf_iterator<char>(std::cin)), std::istreambuf_iterator<char>());
    std::string out;
    if (mode == "encode") {
        out = Util::httpEnData(in, key);
    } else if (!Util::httpDeData(in, out, key)) {
        std::fprintf(stderr, "orchard-frame: not a frame of this key (%zu bytes)\n", in.size());
        return 1;
    }
    std::fwrite(out.data(), 1, out.size(), stdout);
    return 0;
}
