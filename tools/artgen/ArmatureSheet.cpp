// The armature writer: pictures first, then the description naming them.
#include "tools/artgen/ArmatureSheet.h"

#include <cstdio>

#include "tools/artgen/Canvas.h"
#include "tools/artgen/MetaPaint.h"

namespace art {
namespace {

// Draws one movement's pictures; its entry of the description.
std::string movementJson(ArtWriter& out, const std::string& folder, const std::string& name, int w,
                         int h, const MovementArt& move, bool first) {
    std::string frames;
    for (int i = 0; i < move.frames; ++i) {
        Canvas canvas(w, h);
        // Time is i / frames, so four pictures show 0, 0.25, 0.5 and 0.75. The end, 1, is left
        // out, so a looping movement does not show its first pose twice in a row.
        move.pose(canvas.cr(), double(i) / move.frames);
        std::string file = folder + "/" + name + "_" + move.name + "_" + std::to_string(i) + ".png";
        // Called while the sheet is being drawn, so the writer also packs this picture, under the
        // same name that the description lists.
        out.write(canvas, file);
        frames += (i ? ", \"" : "\"") + file + "\"";
    }
    char head[160];
    std::snprintf(head, sizeof head, "%s{\"name\": \"%s\", \"duration\": %.2f, \"loop\": %s, ",
                  first ? "" : ", ", move.name.c_str(), move.duration,
                  move.loop ? "true" : "false");
    return head + std::string("\"frames\": [") + frames + "]}";
}

}  // namespace

void writeArmature(ArtWriter& out, const std::string& folder, const std::string& name, int w, int h,
                   const std::vector<MovementArt>& movements) {
    std::string json = "{\"armature\": \"" + name + "\", \"movements\": [";
    // The sheet runs the lambda before it returns, so json holds all the movements by the time the
    // description is written below. The description must stay after this call.
    out.sheet(folder + "/" + name + "0", [&] {
        for (size_t m = 0; m < movements.size(); ++m)
            json += movementJson(out, folder, name, w, h, movements[m], m == 0);
    });
    writeText(out, folder + "/" + name + ".ExportJson", json + "]}\n");
}

}  // namespace art
