// orchard-frame: scrambles or unscrambles stdin to stdout with the request frame's payload
// encoding.
#include <cstdio>
#include <iostream>
#include <iterator>
#include <string>

#include "engine/base/Usage.h"
#include "net/Util.h"

namespace {

// Reads all of stdin, encodes or decodes it with one payload key and writes the result to stdout.
// The arguments settle the mode and the key before any input is read. A frame that does not decode
// is reported on stderr with status 1, before anything reaches stdout.
const char kUsage[] =
    "usage: orchard-frame encode|decode [--key HEX]\n"
    "  encode      stdin bytes to the frame (body, checksum, 0x01) on stdout\n"
    "  decode      a frame on stdin to its body on stdout; a bad frame writes nothing, exits 1\n"
    "  --key HEX   32 hexadecimal digits instead of the build's payload key\n";

const eng::Usage kFrameUsage("orchard-frame", kUsage);

}  // namespace

int main(int argc, char** argv) {
    std::string mode;
    Util::PayloadKey key = Util::payloadKey();
    if (eng::Usage::asksForHelp(argc, argv)) return kFrameUsage.help();
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--key") {
            // The bound is tested before ++i moves to the value. Without --key the build's key
            // stays in place.
            if (i + 1 >= argc || !Util::parsePayloadKey(argv[++i], key)) {
                return kFrameUsage.fail("--key needs 32 hexadecimal digits");
            }
        } else if ((a == "encode" || a == "decode") && mode.empty()) {
            // Only the first mode word lands here; in "encode decode" the second is refused as an
            // unknown command.
            mode = a;
        } else if (a.size() > 1 && a[0] == '-') {
            return kFrameUsage.unknownOption(a);
        } else {
            return kFrameUsage.fail("unknown command " + a);
        }
    }
    if (mode.empty()) return kFrameUsage.fail("encode or decode is needed");
    std::ios::sync_with_stdio(false);
    // The extra parentheses keep this from being parsed as a function declaration. These iterators
    // take raw bytes, so whitespace is kept.
    std::string in((std::istreambuf_iterator<char>(std::cin)), std::istreambuf_iterator<char>());
    std::string out;
    if (mode == "encode") {
        out = Util::httpEnData(in, key);
    } else if (!Util::httpDeData(in, out, key)) {
        std::fprintf(stderr, "orchard-frame: not a frame of this key (%zu bytes)\n", in.size());
        return 1;
    }
    // Written by length because the data may contain zero bytes.
    std::fwrite(out.data(), 1, out.size(), stdout);
    return 0;
}
