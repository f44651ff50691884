// The armature writer: pictures first, then the description naming them.
#include "tools/artgen/ArmatureSheet.h"

#include <cstdio>

#include "tools/artgen/Canvas.h"
#include "tools/artgen/MetaPaint.h"

namespace art {

void writeArmature(ArtWriter& out, const std::string& folder, const std::string& name, int w, int h,
                   const std::vector<MovementArt>& movements) {
    std::string json = "{\"armature\": \"" + name + "\", \"movements\": [";
    for (size_t m = 0; m < movements.size(); ++m) {
        const MovementArt& move = movements[m];
        std::string frames;
        for (int i = 0; i < move.frames; ++i) {
            Canvas canvas(w, h);
            move.pose(canvas.cr(), double(i) / move.frames);
            std::string file =
                folder + "/" + name + "_" + move.name + "_" + std::to_string(i) + ".png";
            out.write(canvas, file);
            frames += (i ? ", \"" : "\"") + file + "\"";
        }
        char head[160];
        std::snprintf(head, sizeof head, "%s{\"name\": \"%s\", \"duration\": %.2f, \"loop\": %s, ",
                      m ? ", " : "", move.name.c_str(), move.duration,
                      move.loop ? "true" : "false");
        json += head + std::string("\"frames\": [") + frames + "]}";
    }
    writeText(out, folder + "/" + name + ".ExportJson", json + "]}\n");
}

}  // namespace art
